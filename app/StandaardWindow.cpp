#include "StandaardWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTime>

#include "ToetsStatus.h"

QString NederlandseDatum(const QDate& date) {
    static const char* const kDagen[] = {"Zondag",    "Maandag", "Dinsdag", "Woensdag",
                                         "Donderdag", "Vrijdag", "Zaterdag"};
    static const char* const kMaanden[] = {"januari",   "februari", "maart",    "april",
                                           "mei",       "juni",     "juli",     "augustus",
                                           "september", "oktober",  "november", "december"};
    // Qt counts Monday as 1 and Sunday as 7.
    const int dag = date.dayOfWeek() % 7;
    return QStringLiteral("%1 %2 %3 %4")
        .arg(QString::fromLatin1(kDagen[dag]))
        .arg(date.day())
        .arg(QString::fromLatin1(kMaanden[date.month() - 1]))
        .arg(date.year());
}

TStandaardWindow::TStandaardWindow(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setFixedWidth(50);
        addWidget(label, i + 1 == panels_.size() ? 1 : 0);
        panels_[i] = label;
    }
    panels_[6]->setMinimumWidth(50);
    panels_[6]->setMaximumWidth(QWIDGETSIZE_MAX);
    panels_[2]->setFixedWidth(100);
    panels_[2]->setText(QStringLiteral("Positie: "));

    connect(&klok_, &QTimer::timeout, this, &TStandaardWindow::Ververs);
    klok_.start(1000);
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
    for (const auto& s : sloten) {
        const QString tekst = QString::fromLatin1(s.tekst);
        panels_[static_cast<std::size_t>(s.panel)]->setFixedWidth(fm.horizontalAdvance(tekst) + 10);
        panels_[static_cast<std::size_t>(s.panel)]->setText(s.aan ? tekst : QString());
    }
}

void TStandaardWindow::ZetPositie(int row) {
    panels_[2]->setText(QStringLiteral("Positie: %1").arg(row));
}

void TStandaardWindow::ZetPositie(int van, int tot) {
    if (van == tot) {
        ZetPositie(van);
        return;
    }
    panels_[2]->setText(QStringLiteral("Positie: %1-%2").arg(van).arg(tot));
}

void TStandaardWindow::ZetMelding(const QString& tekst) {
    panels_[6]->setText(tekst);
}

void TStandaardWindow::Ververs() {
    QString formaat = QLocale::system().timeFormat(QLocale::LongFormat);
    formaat.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    const QString tijd = QTime::currentTime().toString(formaat.trimmed());
    panels_[0]->setText(tijd);
    panels_[0]->setMinimumWidth(50);
    panels_[0]->setFixedWidth(std::max(50, QFontMetrics(font()).horizontalAdvance(tijd) + 10));
    const QString datum = NederlandseDatum(QDate::currentDate());
    panels_[1]->setText(datum);
    panels_[1]->setFixedWidth(QFontMetrics(font()).horizontalAdvance(datum) + 10);
}
