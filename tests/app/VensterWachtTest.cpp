// The program's windows on a desktop that sets its own fonts and colours: they keep the
// program's face, Qt's dialogs take the desktop's, meaningful colours stay readable, message
// boxes show their whole title and windows stay within the screen.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Leesbaarheid.h"
#include "Uiterlijk.h"
#include "VensterWacht.h"

namespace {

using leesbaarheid::Contrast;
using leesbaarheid::kMinimumContrast;
using leesbaarheid::Leesbaar;

// WCAG's own reference values.
TEST(Leesbaarheid, ContrastRatioAsWcagDefinesIt) {
    const struct {
        QColor a, b;
        double verhouding;
    } gevallen[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::white, 1.0},
        {QColor(0x00, 0x00, 0xff), Qt::white, 8.59},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x80, 0x00, 0x00), Qt::white, 10.95},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.a.name().toStdString() + " / " + g.b.name().toStdString());
        EXPECT_NEAR(Contrast(g.a, g.b), g.verhouding, 0.01);
        EXPECT_NEAR(Contrast(g.b, g.a), g.verhouding, 0.01);
    }
}

// Blue stays blue where it can be read, and becomes just light or dark enough where not.
TEST(Leesbaarheid, AMeaningfulColourIsMadeReadableOnEveryBackground) {
    const QColor blauw(Qt::blue);
    const struct {
        const char* naam;
        QColor achtergrond;
        bool blijftBlauw;
    } gevallen[] = {
        {"light grey (Fusion)", QColor(0xef, 0xef, 0xef), true},
        {"white", Qt::white, true},
        {"dark scheme", QColor(0x2d, 0x2d, 0x2d), false},
        {"black", Qt::black, false},
        {"mid grey", QColor(0x80, 0x80, 0x80), false},
        {"navy", QColor(0x00, 0x00, 0x80), false},
        {"blue itself", blauw, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QColor kleur = Leesbaar(blauw, g.achtergrond);
        EXPECT_GE(Contrast(kleur, g.achtergrond), kMinimumContrast) << kleur.name().toStdString();
        EXPECT_EQ(kleur == blauw, g.blijftBlauw) << kleur.name().toStdString();
        // Still a blue: no channel above the blue one.
        EXPECT_GE(kleur.blue(), std::max(kleur.red(), kleur.green())) << kleur.name().toStdString();
    }
}

// A label's colour follows a change of colour scheme while the program runs, both ways.
TEST(Leesbaarheid, ALabelStaysReadableWhenTheSchemeChanges) {
    QWidget venster;
    auto* label = new QLabel(QStringLiteral("?"), &venster);
    leesbaarheid::ZetTekstKleur(label, Qt::blue);
    const auto kleur = [&] {
        return label->palette().color(QPalette::Active, QPalette::WindowText);
    };

    QPalette licht = venster.palette();
    licht.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    venster.setPalette(licht);
    EXPECT_EQ(kleur(), QColor(Qt::blue));

    QPalette donker = licht;
    donker.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    venster.setPalette(donker);
    EXPECT_GE(Contrast(kleur(), leesbaarheid::Achtergrond(label)), kMinimumContrast);
    EXPECT_NE(kleur(), QColor(Qt::blue));

    venster.setPalette(licht);
    EXPECT_EQ(kleur(), QColor(Qt::blue));
}

// A desktop that sets its font for the whole application after start-up, and fonts for kinds
// of widgets, as platform themes do: the program's windows keep the program's face, Qt's own
// dialogs show the desktop's font.
TEST(VensterWacht, TheProgramsWindowsKeepTheirFaceWhateverTheDesktopSets) {
    const QFont programma = TUiterlijk::Lettertype();
    const QFont oud = TUiterlijk::Bureaublad();
    QMainWindow venster;
    auto* label = new QLabel(QStringLiteral("Bestand: "), &venster);
    venster.setCentralWidget(label);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));

    const QFont groot(QStringLiteral("DejaVu Sans"), 14);
    QApplication::setFont(groot);
    QApplication::setFont(groot, "QLabel");
    QTest::qWait(0);
    EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(programma).family());
    EXPECT_EQ(label->font().pointSize(), programma.pointSize());
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QFontInfo(programma).family());
    EXPECT_EQ(TUiterlijk::Bureaublad().family(), groot.family());
    EXPECT_EQ(TUiterlijk::Bureaublad().pointSize(), 14);

    // A window made afterwards gets the face as well; a message box the desktop's font.
    QWidget later;
    auto* knop = new QPushButton(QStringLiteral("&Terug"), &later);
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later));
    EXPECT_EQ(QFontInfo(knop->font()).family(), QFontInfo(programma).family());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Waarschuwing!"), QStringLiteral("Tekst"),
                    QMessageBox::Ok, &venster);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(QFontInfo(box.font()).family(), QFontInfo(groot).family());
    EXPECT_EQ(box.font().pointSize(), 14);
    box.hide();

    // The desktop's earlier font back, for the tests after this one.
    QApplication::setFont(oud);
    QTest::qWait(0);
    EXPECT_EQ(TUiterlijk::Bureaublad(), oud);
    EXPECT_EQ(QApplication::font(), programma);
}

// Under a narrow window manager the title of a message box was cut ("Quorell K...software"):
// the box is at least as wide as its title needs, and never wider than the screen.
TEST(VensterWacht, AMessageBoxIsWideEnoughForItsTitle) {
    const QString titels[] = {QStringLiteral("Quorell Korvain 9 eeprom software"),
                              QStringLiteral("Fout!!"), QString(300, QLatin1Char('W'))};
    for (const QString& titel : titels) {
        SCOPED_TRACE(titel.toStdString());
        int breedte = 0, binnen = 0, nodig = 0, scherm = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            if (!QTest::qWaitForWindowExposed(box)) return;
            breedte = box->frameGeometry().width();
            binnen = box->width();
            nodig = TVensterWacht::TitelBreedte(box);
            scherm = box->screen()->availableGeometry().width();
            box->accept();
        });
        berichten::Toon(nullptr, QStringLiteral("Kan bestand niet openen."), titel);
        ASSERT_GT(breedte, 0) << "no message box came up";
        EXPECT_GE(breedte, std::min(nodig, scherm * 9 / 10));
        EXPECT_LE(binnen, scherm);
    }
}

// A window larger than the screen's free area is made to fit, and a window the program placed
// is moved back so that its title bar can be reached.
TEST(VensterWacht, AWindowNeverOpensLargerThanTheScreen) {
    const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* naam;
        QRect plaats;
        bool vast;          // a fixed size
        bool blijftGelijk;  // placed and sized as it was
    } gevallen[] = {
        {"fits", QRect(vrij.topLeft() + QPoint(20, 40), QSize(300, 200)), false, true},
        {"too wide and too high", QRect(vrij.topLeft() + QPoint(13, 11), vrij.size() * 2), false,
         false},
        {"right of the screen", QRect(vrij.topRight() + QPoint(-50, 40), QSize(300, 200)), false,
         false},
        {"above the screen", QRect(vrij.topLeft() + QPoint(20, -150), QSize(300, 200)), false,
         false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QWidget venster;
        venster.setGeometry(g.plaats);
        if (g.vast) venster.setFixedSize(g.plaats.size());
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        const QRect nu = venster.frameGeometry();
        if (g.blijftGelijk) {
            EXPECT_EQ(venster.geometry(), g.plaats);
            continue;
        }
        // The title bar is always reachable.
        EXPECT_GE(nu.top(), vrij.top());
        EXPECT_GE(nu.left(), vrij.left());
        EXPECT_TRUE(vrij.contains(nu))
            << nu.x() << "," << nu.y() << " " << nu.width() << "x" << nu.height();
    }
}

// A window whose layout cannot follow a smaller size (a fixed size, children at fixed places)
// and that is larger than the screen's free area shows its contents unchanged in a scroll
// area that fits, every control reachable; a window that fits stays as it is.
TEST(VensterWacht, AFixedLayoutTooLargeForTheScreenScrolls) {
    const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* naam;
        QSize maat;
        bool vast;
        bool metLayout;  // a layout rather than children at fixed places
        bool schuift;
    } gevallen[] = {
        {"fits", QSize(300, 200), true, false, false},
        {"fixed, too high", QSize(300, vrij.height() + 200), true, false, true},
        {"fixed, too wide and too high", vrij.size() + QSize(100, 100), true, false, true},
        {"fixed places, not a fixed size", QSize(300, vrij.height() + 200), false, false, true},
        {"a fixed size with a layout", QSize(300, vrij.height() + 200), true, true, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QDialog venster;
        auto* veld = new QLineEdit(&venster);
        auto* verborgen = new QLabel(QStringLiteral("later"), &venster);
        verborgen->hide();
        auto* knop = new QPushButton(QStringLiteral("&Terug"), &venster);
        const QRect knopPlaats(10, g.maat.height() - 35, 80, 25);
        if (g.metLayout) {
            auto* layout = new QVBoxLayout(&venster);
            layout->addWidget(veld);
            layout->addWidget(verborgen);
            layout->addStretch(1);
            layout->addWidget(knop);
        } else {
            veld->setGeometry(10, 10, 100, 22);
            verborgen->setGeometry(10, 40, 100, 22);
            knop->setGeometry(knopPlaats);
        }
        if (g.vast) {
            venster.setFixedSize(g.maat);
        } else {
            venster.resize(g.maat);
        }
        // Where the button is at the window's own size, laid out as it will be.
        if (g.metLayout) venster.layout()->activate();
        const QRect knopVoor = knop->geometry();
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        QScrollArea* vlak = TVensterWacht::Schuifvlak(&venster);
        if (!g.schuift) {
            EXPECT_EQ(vlak, nullptr);
            EXPECT_EQ(venster.size(), g.maat);
            EXPECT_EQ(knop->parentWidget(), &venster);
            continue;
        }
        ASSERT_NE(vlak, nullptr);
        EXPECT_TRUE(vrij.contains(venster.frameGeometry()));
        EXPECT_EQ(venster.minimumSize() == venster.maximumSize(), g.vast) << "fixed stays fixed";
        // The contents as they were: their full size, every control at its place, what was
        // hidden still hidden.
        EXPECT_EQ(vlak->widget()->size(), g.maat);
        EXPECT_TRUE(vlak->widget()->isAncestorOf(knop));
        EXPECT_EQ(knop->geometry(), knopVoor);
        EXPECT_TRUE(knop->isVisible());
        EXPECT_TRUE(veld->isVisible());
        EXPECT_FALSE(verborgen->isVisible());
        // The button at the bottom comes into view when it gets the focus.
        const auto inBeeld = [&](const QWidget* w) {
            const QRect plaats(w->mapTo(vlak->viewport(), QPoint(0, 0)), w->size());
            return vlak->viewport()->rect().contains(plaats);
        };
        EXPECT_FALSE(inBeeld(knop));
        knop->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inBeeld(knop); }));
        veld->setFocus(Qt::BacktabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return inBeeld(veld); }));
        // Shown again, it stays within the screen and keeps its contents in the area.
        venster.hide();
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        EXPECT_EQ(TVensterWacht::Schuifvlak(&venster), vlak);
        EXPECT_TRUE(vrij.contains(venster.frameGeometry()));
    }
}

// A window that fitted when it was shown before and no longer does when it is shown again (a
// smaller screen, a larger fixed size) gets a scroll area that fills it, as at its first show.
TEST(VensterWacht, AWindowShownAgainTooLargeScrollsToo) {
    const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool metLayout : {true, false}) {
        SCOPED_TRACE(metLayout ? "a layout" : "children at fixed places");
        QDialog venster;
        auto* knop = new QPushButton(QStringLiteral("&Terug"), &venster);
        if (metLayout) {
            auto* layout = new QVBoxLayout(&venster);
            layout->addStretch(1);
            layout->addWidget(knop);
        }
        venster.setFixedSize(300, 200);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        ASSERT_EQ(TVensterWacht::Schuifvlak(&venster), nullptr);
        venster.hide();

        venster.setFixedSize(300, vrij.height() + 200);
        if (!metLayout) knop->setGeometry(10, venster.height() - 35, 80, 25);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        const QScrollArea* vlak = TVensterWacht::Schuifvlak(&venster);
        ASSERT_NE(vlak, nullptr);
        EXPECT_TRUE(vrij.contains(venster.frameGeometry()));
        EXPECT_EQ(vlak->geometry(), venster.rect());
        EXPECT_TRUE(knop->isVisible());
    }
}

// A shown window whose layout grows larger than the screen (a dialog showing more options)
// gets the scroll area then, and stays within the screen.
TEST(VensterWacht, AShownWindowThatGrowsPastTheScreenIsFittedAgain) {
    const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog venster;
    auto* layout = new QVBoxLayout(&venster);
    auto* opties = new QWidget;
    opties->setMinimumSize(100, 100);
    layout->addWidget(opties);
    auto* knop = new QPushButton(QStringLiteral("&Terug"));
    layout->addWidget(knop);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    EXPECT_EQ(TVensterWacht::Schuifvlak(&venster), nullptr);

    opties->setMinimumSize(100, vrij.height() + 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TVensterWacht::Schuifvlak(&venster) != nullptr; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return vrij.contains(venster.frameGeometry()); }))
        << venster.frameGeometry().width() << "x" << venster.frameGeometry().height();
    EXPECT_TRUE(knop->isVisible());
    EXPECT_GE(opties->height(), vrij.height() + 100) << "the contents keep their minimum";
}

// Qt's own dialogs lay themselves out: one larger than the screen is made smaller, never put
// in a scroll area.
TEST(VensterWacht, QtsOwnDialogsAreMadeToFit) {
    const QRect vrij = QGuiApplication::primaryScreen()->availableGeometry();
    QFileDialog dialoog(nullptr, QStringLiteral("Open"));
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.resize(vrij.size() * 2);
    dialoog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialoog));
    EXPECT_EQ(TVensterWacht::Schuifvlak(&dialoog), nullptr);
    EXPECT_TRUE(vrij.contains(dialoog.frameGeometry()))
        << dialoog.frameGeometry().width() << "x" << dialoog.frameGeometry().height();
}

}  // namespace
