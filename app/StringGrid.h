#pragma once
// The channel grid: a string grid of 14 columns with one fixed title row (row 0, shown as
// the header) and one row per channel position. Cells are addressed as (column, row) with
// row 1 the first position, as everywhere else in the program.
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

    // The cell's rectangle in the coordinates of widget w.
    [[nodiscard]] QRect CellRect(int col, int row, const QWidget* w) const;

    // Moves the selection to the next (or previous) cell in reading order, wrapping from
    // the last row to row 1 and back.
    void MoveInReadingOrder(bool forward);

signals:
    // A cell was selected with the mouse or the keyboard moved the selection.
    void CellSelected(int col, int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TGridModel* model_;
    bool inMousePress_ = false;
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
