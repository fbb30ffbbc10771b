#pragma once
// The channel grid: a string grid of 14 columns with one fixed title row (row 0, shown as
// the header) and one row per channel position. Cells are addressed as (column, row) with
// row 1 the first position, as everywhere else in the program.
//
// Every cell has its own width and height; the 2-pixel grid lines lie between the cells, on
// their right and bottom edge, so a column takes its cell width plus one grid line.
//
// The grid keeps the texts of all 469 positions whatever the row count: a 2K image shows
// 108 rows, yet positions 109..469 keep their decoded texts for the export.

#include <array>
#include <vector>

#include <QAbstractTableModel>
#include <QTableView>

#include "ChannelCodec.h"

class TGridModel;

class TStringGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kColCount = eeprom::kColumns;
    static constexpr int kMaxRows = eeprom::kMaxPositions + 1;
    // The height of a cell, without its grid line.
    static constexpr int kCelHoogte = 19;

    explicit TStringGrid(QWidget* parent = nullptr);

    [[nodiscard]] int RowCount() const;  // title row included
    void SetRowCount(int rows);
    [[nodiscard]] int ColCount() const { return kColCount; }

    [[nodiscard]] QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // Replaces rows 1..rows.size() at once (one repaint).
    void SetRows(const std::vector<eeprom::ChannelRow>& rows);

    // The selected cell; row >= 1.
    [[nodiscard]] int Col() const;
    [[nodiscard]] int Row() const;
    void Select(int col, int row);

    // What a cell holds, for screen readers: "TX-frequentie van positie 12" (the row is the
    // channel position; column 0 holds the channel's own number).
    [[nodiscard]] static QString CelNaam(int col, int row);

    // A column's cell width, without the grid line beside it.
    void SetCelBreedte(int col, int breedte);
    [[nodiscard]] int CelBreedte(int col) const;

    // The cell's own rectangle, without its grid lines, in the coordinates of widget w.
    [[nodiscard]] QRect CellRect(int col, int row, const QWidget* w) const;

    // Moves the selection to the next (or previous) cell in reading order, wrapping from
    // the last row to row 1 and back.
    void MoveInReadingOrder(bool forward);

    // A rectangle of cells: columns kolom1..kolom2, rows rij1..rij2 (row 1 the first position).
    struct Bereik {
        int kolom1 = 0;
        int rij1 = 1;
        int kolom2 = 0;
        int rij2 = 1;
        [[nodiscard]] int Rijen() const { return rij2 - rij1 + 1; }
        [[nodiscard]] int Kolommen() const { return kolom2 - kolom1 + 1; }
        [[nodiscard]] bool EenCel() const { return Rijen() == 1 && Kolommen() == 1; }
        [[nodiscard]] bool HeleRijen() const { return kolom1 == 0 && kolom2 == kColCount - 1; }
    };
    // The selected range (Shift+click, Shift+arrows, dragging, Ctrl+A); the selected cell alone
    // when nothing more is selected.
    [[nodiscard]] Bereik Selectie() const;
    // Selects the range as the program does: the selected cell becomes its top-left cell, and
    // no editor opens.
    void SelecteerBereik(const Bereik& bereik);
    // Widens the selection to its whole rows (Shift+Space).
    void SelecteerHeleRijen();

signals:
    // A cell was selected with the mouse or the keyboard moved the selection; never raised
    // when the program moves the selection.
    void CellSelected(int col, int row);
    // The selected range changed, by the user or the program.
    void SelectieGewijzigd();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    // Puts the row the vertical scroll bar names whole at the top.
    void HeleRijBoven();

    TGridModel* model_;
    bool inMousePress_ = false;
    // Set while the user moves the selection (keys, Tab): only then does a change
    // of the selected cell count as a cell selected. The program moving it (rows removed,
    // Select) opens no editor.
    bool doorGebruiker_ = false;
};

// The grid's storage: title row and kMaxRows - 1 data rows, of which RowCount - 1 are shown.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    [[nodiscard]] int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    [[nodiscard]] const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    void SetRows(const std::vector<eeprom::ChannelRow>& rows);

private:
    std::vector<std::array<QString, eeprom::kColumns>> cells_;
    int rowCount_ = 2;
};
