#pragma once
// The find bar under the channel grid (Ctrl+F): finds a text in any cell or in one column,
// case-blind, a decimal comma standing for the point ("145,6" finds 145.60000 as "145.6"
// does). F3 and Shift+F3 go to the next and previous match in reading order, wrapping; the
// bar shows how many cells match.

#include <utility>
#include <vector>

#include <QFrame>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TStringGrid;

class TZoekBalk : public QFrame {
    Q_OBJECT
public:
    TZoekBalk(TStringGrid* grid, QWidget* parent);

    // Shows the bar with the focus in its text field.
    void Toon();
    // Selects the next (previous) matching cell after (before) the selected one, wrapping.
    // False when no cell matches.
    bool Ga(bool vooruit);
    // The matching cells, (column, row) in reading order.
    [[nodiscard]] std::vector<std::pair<int, int>> Treffers() const;
    // Whether the cell's text holds the text searched for.
    [[nodiscard]] static bool Past(const QString& cel, const QString& gezocht);

    QLineEdit* Tekst = nullptr;
    QComboBox* Kolom = nullptr;  // "Alle kolommen", then the fourteen columns
    QLabel* Aantal = nullptr;    // "3 gevonden", "Niet gevonden"
    QPushButton* Vorige = nullptr;
    QPushButton* Volgende = nullptr;
    QPushButton* Sluiten = nullptr;

signals:
    // A match is to be selected; the main window commits an open editor first.
    void Selecteer(int kolom, int rij);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WerkAantalBij();

    TStringGrid* grid_;
};
