/*
 * Builds the status bar of seven labelled panels and keeps its time and date current. The
 * constructor makes the panels, fixes their widths, starts a one-second timer that calls Ververs,
 * and shows the lock keys. The main window writes the position into panel 2 and the last command's
 * result into panel 6. NederlandseDatum builds the date from the program's own translatable names.
 */
#include "StandaardWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTime>

#include "ToetsStatus.h"

QString NederlandseDatum(const QDate& date) {
    // QT_TRANSLATE_NOOP only marks the names for the translation tools; they are translated when
    // used below. Index 0 is Sunday so that dayOfWeek() % 7 picks the entry: Sunday 7 gives 0,
    // Monday 1 gives 1.
    static const char* const kDagen[] = {QT_TRANSLATE_NOOP("StandaardWindow", "Zondag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Maandag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Dinsdag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Woensdag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Donderdag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Vrijdag"),
                                         QT_TRANSLATE_NOOP("StandaardWindow", "Zaterdag")};
    // month() runs from 1 to 12, so month() - 1 indexes this table: December 12 gives 11.
    static const char* const kMaanden[] = {QT_TRANSLATE_NOOP("StandaardWindow", "januari"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "februari"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "maart"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "april"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "mei"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "juni"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "juli"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "augustus"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "september"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "oktober"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "november"),
                                           QT_TRANSLATE_NOOP("StandaardWindow", "december")};
    // Qt counts Monday as 1 and Sunday as 7.
    const int dag = date.dayOfWeek() % 7;
    // Day name, day, month name, year: a language may order them its own way.
    return QCoreApplication::translate("StandaardWindow", "%1 %2 %3 %4")
        .arg(QCoreApplication::translate("StandaardWindow", kDagen[dag]),
             QString::number(date.day()),
             QCoreApplication::translate("StandaardWindow", kMaanden[date.month() - 1]),
             QString::number(date.year()));
}

TStandaardWindow::TStandaardWindow(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // Each panel starts sunken and 50 wide. Only the last panel, 6, gets stretch 1 and takes
    // whatever room is left.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(50);
        addWidget(label, i + 1 == panels_.size() ? 1 : 0);
        panels_[i] = label;
    }
    // Panel 6 drops the fixed width set in the loop so that it can stretch, with 50 kept as its
    // minimum.
    panels_[6]->setMinimumWidth(50);
    panels_[6]->setMaximumWidth(QWIDGETSIZE_MAX);
    // Panel 2 holds the position and shows "Positie: " with no number until ZetPositie is first
    // called.
    panels_[2]->setFixedWidth(100);
    panels_[2]->setText(tr("Positie: "));

    connect(&klok_, &QTimer::timeout, this, &TStandaardWindow::Ververs);
    klok_.start(1000);
    // Called once directly, so that time and date show at once instead of after the first second.
    Ververs();

    // The lock keys are read once, when the window is made.
    const ToetsStatus toetsen = LeesToetsStatus();
    const QFontMetrics fm(font());
    const struct {
        int panel;
        const char* tekst;
        bool aan;
    } sloten[] = {
        {3, "CAPS", toetsen.caps}, {4, "NUM", toetsen.num}, {5, "SCROLL", toetsen.scroll}};
    // Panels 3-5 are sized to their text plus 10 whether the key is on or off, so a key that is
    // off leaves an empty panel of the same width.
    for (const auto& s : sloten) {
        const QString tekst = QString::fromLatin1(s.tekst);
        panels_[static_cast<std::size_t>(s.panel)]->setFixedWidth(fm.horizontalAdvance(tekst) + 10);
        panels_[static_cast<std::size_t>(s.panel)]->setText(s.aan ? tekst : QString());
    }
}

void TStandaardWindow::ZetPositie(int row) {
    panels_[2]->setText(tr("Positie: %1").arg(row));
}

void TStandaardWindow::ZetPositie(int van, int tot) {
    // Equal ends show as one row: 12 and 12 give "Positie: 12", while 12 and 40 give "Positie:
    // 12-40".
    if (van == tot) {
        ZetPositie(van);
        return;
    }
    panels_[2]->setText(tr("Positie: %1-%2").arg(van).arg(tot));
}

void TStandaardWindow::ZetMelding(const QString& tekst) {
    panels_[6]->setText(tekst);
}

void TStandaardWindow::Ververs() {
    QString formaat = QLocale::system().timeFormat(QLocale::LongFormat);
    // 't' is the time-zone field of a Qt time format. Removing it and closing the double space
    // turns "HH:mm:ss t" into "HH:mm:ss ", which trimmed() then cleans.
    formaat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QString tijd = QTime::currentTime().toString(formaat.trimmed());
    panels_[0]->setText(tijd);
    panels_[0]->setMinimumWidth(50);
    // The width follows the text each second, with a floor of 50, since the time text may differ
    // in width from one second to the next.
    panels_[0]->setFixedWidth(std::max(50, QFontMetrics(font()).horizontalAdvance(tijd) + 10));
    const QString datum = NederlandseDatum(QDate::currentDate());
    panels_[1]->setText(datum);
    panels_[1]->setFixedWidth(QFontMetrics(font()).horizontalAdvance(datum) + 10);
}
