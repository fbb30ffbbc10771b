#pragma once
// The main window's status bar: time, date, the edited position and the lock keys.

#include <array>

#include <QDate>
#include <QStatusBar>
#include <QTimer>

class QLabel;

// "Zondag 6 december 2026": day name, day, month name, year, from the program's own names in the
// user's language (Dutch unless asked otherwise; never from the system locale).
[[nodiscard]] QString NederlandseDatum(const QDate& date);

class TStandaardWindow : public QStatusBar {
    Q_OBJECT
public:
    explicit TStandaardWindow(QWidget* parent = nullptr);

    [[nodiscard]] QLabel* Panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
    void ZetPositie(int row);               // panel 2: "Positie: " + row
    void ZetPositie(int van, int tot);      // panel 2: "Positie: 12-40" for a range of rows
    void ZetMelding(const QString& tekst);  // panel 6: what the last command did

    // Refreshes the time and the date (the one-second timer calls this).
    void Ververs();

private:
    std::array<QLabel*, 7> panels_{};
    QTimer klok_;
};
