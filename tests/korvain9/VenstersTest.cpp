// The editor as it starts, with every window its start-up makes: the program's own main runs,
// and once its main window is up each of its windows is shown in turn and checked as a user on
// this desktop sees it, and so are Qt's file, print and page dialogs. Runs on an X server:
// plain, under a platform theme with large type and dark or high-contrast colour schemes, and
// at scale factors 1.5 and 2 on a small screen.
//
// The environment tells a run what to expect and where pictures go:
//   KORVAIN_TEST_THEMA=donker     the platform theme's dark scheme and its 14-point DejaVu Sans
//   KORVAIN_SCHERMAFDRUK_SOORT=S  save every window as it shows on the screen as PNG, named
//                                 after the window and S (hoofdvenster-S.png, algemeen-S.png),
//   KORVAIN_SCHERMAFDRUK_MAP=DIR  in this folder rather than the build's folder of results
//   KORVAIN_SCHERMAFDRUK_VENSTERS=hoofdvenster,algemeen  only of these windows
#include <cstdint>
#include <fstream>
#include <map>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Leesbaarheid.h"
#include "Pasvorm.h"
#include "Taal.h"
#include "Uiterlijk.h"
#include "VensterWacht.h"
#include "VoorbeeldImage.h"

// The editor's own main, built into this test under this name.
int KorvainMain(int argc, char* argv[]);

namespace {

constexpr auto kWacht = 20000;  // ms, for a window to show on a busy machine

struct Run {
    int vensters = 0;     // windows of the program checked
    bool gedaan = false;  // the checks ran to their end
};
Run gRun;

bool IsProgrammaVenster(const QWidget* w) {
    const Qt::WindowType soort = w->windowType();
    return w->isWindow() && (soort == Qt::Window || soort == Qt::Dialog) &&
           !TVensterWacht::IsQtDialoog(w);
}

QString Naam(const QWidget* venster) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(venster->metaObject()->className()), venster->windowTitle());
}

// Every text control of a window shows the program's face, whatever the desktop set.
void ControleerLettertype(const QWidget* venster) {
    const QString familie = QFontInfo(TUiterlijk::Lettertype()).family();
    for (const QWidget* w : venster->findChildren<QWidget*>()) {
        const bool tekst = qobject_cast<const QLabel*>(w) ||
                           qobject_cast<const QAbstractButton*>(w) ||
                           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
        if (!tekst || !w->isVisibleTo(venster)) continue;
        EXPECT_EQ(QFontInfo(w->font()).family(), familie)
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
}

// The window as it shows on the screen, read back from the X server: what the user sees.
QImage Schermbeeld(QWidget* venster) {
    // Everything painted has reached the server before the picture is taken.
    venster->repaint();
    QCoreApplication::processEvents();
    return venster->screen()->grabWindow(venster->winId()).toImage();
}

// The contrast of a text as drawn: the background is the most frequent colour of its area, the
// text the pixel that stands out most from it (where a glyph covers a pixel whole).
double GetekendContrast(const QImage& beeld, const QRect& gebied, QColor* tekst, QColor* achter) {
    std::map<QRgb, int> aantal;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y) {
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            ++aantal[beeld.pixel(x, y) | 0xff000000u];
    }
    if (aantal.empty()) return 0;
    QRgb meest = aantal.begin()->first;
    for (const auto& [kleur, n] : aantal) {
        if (n > aantal[meest]) meest = kleur;
    }
    *achter = QColor::fromRgb(meest);
    double beste = 1;
    *tekst = *achter;
    for (const auto& [kleur, n] : aantal) {
        const double c = leesbaarheid::Contrast(QColor::fromRgb(kleur), *achter);
        if (c > beste) {
            beste = c;
            *tekst = QColor::fromRgb(kleur);
        }
    }
    return beste;
}

// A name for the pictures of a window.
QString AfdrukNaam(const QWidget* venster) {
    const QString klasse = QString::fromLatin1(venster->metaObject()->className());
    if (klasse == QStringLiteral("TForm1")) return QStringLiteral("hoofdvenster");
    if (klasse == QStringLiteral("TForm3")) return QStringLiteral("algemeen");
    return klasse.toLower();
}

// Saves the picture of a window (as it shows now, unless given) under its name and the run's.
void BewaarSchermafdruk(QWidget* venster, const QImage& gegeven = {},
                        const QString& naam = QString()) {
    const QString soort = qEnvironmentVariable("KORVAIN_SCHERMAFDRUK_SOORT");
    if (soort.isEmpty()) return;
    QString map = qEnvironmentVariable("KORVAIN_SCHERMAFDRUK_MAP");
    if (map.isEmpty()) map = QStringLiteral(KORVAIN_ARTEFACTEN);
    const QString alleen = qEnvironmentVariable("KORVAIN_SCHERMAFDRUK_VENSTERS");
    if (!alleen.isEmpty() && !alleen.split(QLatin1Char(',')).contains(AfdrukNaam(venster))) return;
    QDir().mkpath(map);
    const QString pad =
        QStringLiteral("%1/%2-%3.png").arg(map, naam.isEmpty() ? AfdrukNaam(venster) : naam, soort);
    const QImage beeld = gegeven.isNull() ? Schermbeeld(venster) : gegeven;
    EXPECT_TRUE(beeld.save(pad)) << pad.toStdString();
}

// The area a control draws its text in, in its own coordinates, and that text; nothing for a
// control without text or of another kind.
std::pair<QRect, QString> TekstGebied(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return {l->contentsRect(), l->text()};
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // Beside a check box's or radio button's indicator; inside a button's bevel.
        QStyleOptionButton optie;
        optie.initFrom(b);
        QStyle::SubElement deel = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(b)) deel = QStyle::SE_CheckBoxContents;
        if (qobject_cast<const QRadioButton*>(b)) deel = QStyle::SE_RadioButtonContents;
        if (!qobject_cast<const QPushButton*>(b) && deel == QStyle::SE_PushButtonContents)
            return {};
        return {b->style()->subElementRect(deel, &optie, b), b->text()};
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        // Within the frame.
        const int rand = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        return {e->rect().adjusted(rand, rand, -rand, -rand), e->text()};
    }
    return {};
}

// Every text that can be read (labels, buttons, check boxes, edit fields) stands out from what
// it is drawn on, measured on the screen. An empty label (a status or a cause still to come)
// shows a sample text for the measurement.
void ControleerContrast(QWidget* venster) {
    std::vector<std::pair<QLabel*, QString>> leeg;
    for (QLabel* l : venster->findChildren<QLabel*>()) {
        if (l->text().isEmpty() && l->pixmap().isNull() && l->movie() == nullptr) {
            leeg.emplace_back(l, l->text());
            l->setText(QStringLiteral("8192 : bytes gelezen. Gecontroleerd: de radio antwoordt"));
        }
    }
    const QImage beeld = Schermbeeld(venster);
    // The picture with the sample texts, to look at them.
    if (!leeg.empty())
        BewaarSchermafdruk(venster, beeld, AfdrukNaam(venster) + QStringLiteral("-teksten"));
    const qreal schaal = beeld.devicePixelRatio();
    for (const QWidget* w : venster->findChildren<QWidget*>()) {
        const auto [rect, tekst] = TekstGebied(w);
        // A disabled control need not stand out.
        if (tekst.isEmpty() || !w->isVisibleTo(venster) || !w->isEnabled()) continue;
        // Only a text that shows whole: one partly scrolled out of view is measured at the scale
        // and in the colour schemes where its window fits.
        if ((w->visibleRegion().boundingRect() & rect) != rect) continue;
        const QRectF gebied(QPointF(w->mapTo(venster, rect.topLeft())) * schaal,
                            QSizeF(rect.size()) * schaal);
        QColor voor, achter;
        const double contrast =
            GetekendContrast(beeld, gebied.toRect() & beeld.rect(), &voor, &achter);
        EXPECT_GE(contrast, leesbaarheid::kMinimumContrast)
            << w->metaObject()->className() << " " << w->objectName().toStdString() << " \""
            << tekst.toStdString() << "\" " << voor.name().toStdString() << " on "
            << achter.name().toStdString();
    }
    for (const auto& [l, tekst] : leeg) l->setText(tekst);
}

// The whole window, frame included, lies within the screen's free area; the main window's
// status bar too. Every button can be reached: it shows whole, or is scrolled into view whole
// in the scroll area a window gets whose contents do not fit, and only then.
void ControleerScherm(QWidget* venster) {
    const QRect vrij = venster->screen()->availableGeometry();
    EXPECT_TRUE(vrij.contains(venster->frameGeometry()))
        << "window " << venster->frameGeometry().x() << "," << venster->frameGeometry().y() << " "
        << venster->frameGeometry().width() << "x" << venster->frameGeometry().height()
        << ", free area " << vrij.width() << "x" << vrij.height();
    if (const auto* hoofd = qobject_cast<const QMainWindow*>(venster)) {
        const QStatusBar* balk = hoofd->statusBar();
        const QRect rect(balk->mapToGlobal(QPoint(0, 0)), balk->size());
        EXPECT_TRUE(vrij.contains(rect)) << "status bar off the screen";
    }
    QScrollArea* vlak = TVensterWacht::Schuifvlak(venster);
    if (vlak != nullptr) {
        const QSize inhoud = vlak->widget()->size(), te_zien = vlak->viewport()->size();
        EXPECT_TRUE(inhoud.width() > te_zien.width() || inhoud.height() > te_zien.height())
            << "a scroll area around contents that fit: " << inhoud.width() << "x"
            << inhoud.height();
    }
    for (QPushButton* knop : venster->findChildren<QPushButton*>()) {
        if (!knop->isVisibleTo(venster)) continue;
        if (vlak != nullptr) {
            vlak->ensureWidgetVisible(knop, 0, 0);
            QCoreApplication::processEvents();
        }
        const QRect plaats(knop->mapTo(venster, QPoint(0, 0)), knop->size());
        const QRect binnen = vlak != nullptr ? QRect(vlak->viewport()->mapTo(venster, QPoint(0, 0)),
                                                     vlak->viewport()->size())
                                             : venster->rect();
        EXPECT_TRUE(binnen.contains(plaats))
            << "button \"" << knop->text().toStdString() << "\" at " << plaats.x() << ","
            << plaats.y() << " outside " << binnen.width() << "x" << binnen.height();
    }
    if (vlak != nullptr) {
        vlak->horizontalScrollBar()->setValue(0);
        vlak->verticalScrollBar()->setValue(0);
    }
}

// Words that are Dutch and never English: a text of a window in English that holds one was
// left out of the catalogue (or set before the catalogue was loaded).
bool IsNederlands(const QString& tekst) {
    static const QSet<QString> woorden = {
        QStringLiteral("het"),          QStringLiteral("een"),
        QStringLiteral("van"),          QStringLiteral("niet"),
        QStringLiteral("geen"),         QStringLiteral("wordt"),
        QStringLiteral("naar"),         QStringLiteral("met"),
        QStringLiteral("voor"),         QStringLiteral("bij"),
        QStringLiteral("uit"),          QStringLiteral("ook"),
        QStringLiteral("nog"),          QStringLiteral("alle"),
        QStringLiteral("deze"),         QStringLiteral("dit"),
        QStringLiteral("dat"),          QStringLiteral("wat"),
        QStringLiteral("maar"),         QStringLiteral("aan"),
        QStringLiteral("zijn"),         QStringLiteral("kanaal"),
        QStringLiteral("kanalen"),      QStringLiteral("positie"),
        QStringLiteral("instellingen"), QStringLiteral("paswoord"),
        QStringLiteral("bestand"),      QStringLiteral("opslaan"),
        QStringLiteral("annuleren"),    QStringLiteral("sluiten"),
        QStringLiteral("zender"),       QStringLiteral("ontvanger"),
        QStringLiteral("lezen"),        QStringLiteral("programmeren"),
        QStringLiteral("poort"),        QStringLiteral("poorten"),
        QStringLiteral("vloot"),        QStringLiteral("logboek"),
        QStringLiteral("frequentie"),   QStringLiteral("vermogen"),
        QStringLiteral("algemeen"),     QStringLiteral("bewerken"),
        QStringLiteral("zoeken"),       QStringLiteral("vorige"),
        QStringLiteral("volgende"),     QStringLiteral("afsluiten"),
        QStringLiteral("afdrukken"),    QStringLiteral("huidig"),
        QStringLiteral("vergelijk"),    QStringLiteral("reservekopie"),
        QStringLiteral("stoppen"),      QStringLiteral("opnieuw"),
        QStringLiteral("fout"),         QStringLiteral("gelukt"),
        QStringLiteral("mislukt"),      QStringLiteral("werkplaats"),
        QStringLiteral("kopiëren"),     QStringLiteral("bestanden"),
        QStringLiteral("venster"),      QStringLiteral("toets"),
    };
    QString zonderOpmaak = tekst;
    zonderOpmaak.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    zonderOpmaak.remove(QLatin1Char('&'));
    // File names and paths are the user's (or the program's own, such as logboek.sqlite).
    zonderOpmaak.remove(
        QRegularExpression(QStringLiteral("\\S*/\\S*|\\S+\\.(sqlite|bin|csv|json|txt)\\b")));
    for (const QString& woord : zonderOpmaak.toLower().split(
             QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts)) {
        if (woorden.contains(woord)) return true;
    }
    return false;
}

// Every text a user reads or hears of the window that is Dutch, with where it is.
QStringList NederlandseTeksten(QWidget* venster) {
    QStringList uit;
    const auto neem = [&uit](const QObject* o, const char* soort, const QString& t) {
        if (IsNederlands(t))
            uit << QStringLiteral("%1 %2: %3").arg(o->objectName(), QLatin1String(soort), t);
    };
    neem(venster, "title", venster->windowTitle());
    QList<QWidget*> widgets = venster->findChildren<QWidget*>();
    widgets.prepend(venster);
    for (QWidget* w : widgets) {
        neem(w, "tooltip", w->toolTip());
        neem(w, "accessible name", w->accessibleName());
        neem(w, "accessible description", w->accessibleDescription());
        if (auto* l = qobject_cast<QLabel*>(w)) neem(w, "label", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) neem(w, "button", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) neem(w, "group", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) neem(w, "placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) neem(w, "tab", t->tabText(i));
        }
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
            for (int k = 0; k < v->model()->columnCount(); ++k)
                neem(w, "column", v->model()->headerData(k, Qt::Horizontal).toString());
        }
    }
    for (const QAction* a : venster->findChildren<QAction*>()) {
        neem(a, "action", a->text());
        neem(a, "action tooltip", a->toolTip());
    }
    return uit;
}

// In English, no text of the window is Dutch.
void ControleerEngels(QWidget* venster) {
    const QStringList nederlands = NederlandseTeksten(venster);
    EXPECT_TRUE(nederlands.isEmpty()) << "Dutch in English:\n"
                                      << nederlands.join(QLatin1Char('\n')).toStdString();
}

void ControleerVenster(QWidget* venster) {
    SCOPED_TRACE(Naam(venster).toStdString());
    const bool wasZichtbaar = venster->isVisible();
    venster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster, kWacht));
    // Layouts still to be redone (the status bar clock's panel, a new file name) are redone
    // before anything is painted: measure what will be painted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QStringList fouten = pasvorm::Misvormingen(venster);
    EXPECT_TRUE(fouten.isEmpty()) << fouten.join(QLatin1Char('\n')).toStdString();
    ControleerLettertype(venster);
    ControleerContrast(venster);
    ControleerScherm(venster);
    if (taal::Actief() == "en") ControleerEngels(venster);
    BewaarSchermafdruk(venster);
    if (!wasZichtbaar) venster->hide();
    ++gRun.vensters;
}

// Qt's own dialogs follow the desktop's font; a message box shows its whole title.
void ControleerQtDialogen(QWidget* hoofd) {
    const QFont bureaublad = TUiterlijk::Bureaublad();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorell Korvain 9 eeprom software"),
                    QStringLiteral("Kan."), QMessageBox::Ok, hoofd);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, kWacht));
    EXPECT_EQ(QFontInfo(box.font()).family(), QFontInfo(bureaublad).family());
    EXPECT_GE(box.width(), TVensterWacht::TitelBreedte(&box));
    box.hide();

    QFileDialog dialoog(hoofd, QStringLiteral("Open"));
    dialoog.setOption(QFileDialog::DontUseNativeDialog);
    dialoog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialoog, kWacht));
    EXPECT_EQ(QFontInfo(dialoog.font()).family(), QFontInfo(bureaublad).family());
    {
        SCOPED_TRACE("file dialog");
        ControleerScherm(&dialoog);
        BewaarSchermafdruk(&dialoog);
    }
    dialoog.hide();

    // The print and page dialogs, as "Afdrukken" and "Printerinstellingen" open them.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog afdrukken(&printer, hoofd);
    QPageSetupDialog pagina(&printer, hoofd);
    for (QDialog* d : {static_cast<QDialog*>(&afdrukken), static_cast<QDialog*>(&pagina)}) {
        SCOPED_TRACE(d->metaObject()->className());
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d, kWacht));
        ControleerScherm(d);
        BewaarSchermafdruk(d);
        // The print dialog grows by its options when asked: it still fits.
        for (QPushButton* knop : d->findChildren<QPushButton*>()) {
            if (!knop->isVisible() || !knop->text().endsWith(QStringLiteral(">>"))) continue;
            knop->click();
            EXPECT_FALSE(knop->text().endsWith(QStringLiteral(">>"))) << "no options shown";
            // The window system confirms the larger size, then the dialog is fitted again.
            const QRect vrij = d->screen()->availableGeometry();
            EXPECT_TRUE(QTest::qWaitFor([&] { return vrij.contains(d->frameGeometry()); }, kWacht));
            ControleerScherm(d);
            BewaarSchermafdruk(d, {}, AfdrukNaam(d) + QStringLiteral("-opties"));
        }
        d->hide();
    }
}

// Opens the radio simulator's image, as "&Open" does, so that windows show real values.
void OpenVoorbeeld(QWidget* hoofd, const QString& pad) {
    QAction* open = nullptr;
    for (QAction* a : hoofd->findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("&Open")) open = a;
    }
    ASSERT_NE(open, nullptr);
    berichten::ZetBestandHook([pad](const berichten::BestandsVraag&) { return pad; });
    open->trigger();
    berichten::ZetBestandHook({});
}

void Controleer() {
    QWidget* hoofd = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) hoofd = w;
    }
    if (hoofd == nullptr) {
        ADD_FAILURE() << "no main window shown";
        QCoreApplication::exit(1);
        return;
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoofd, kWacht));
    if (qEnvironmentVariable("KORVAIN_TEST_THEMA") == QStringLiteral("donker")) {
        // The theme is in force: its dark scheme and its large font are the desktop's.
        EXPECT_LT(leesbaarheid::Luminantie(QApplication::palette().color(QPalette::Window)), 0.1);
        EXPECT_EQ(TUiterlijk::Bureaublad().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(TUiterlijk::Bureaublad().pointSize(), 14);
    }

    QTemporaryDir map(QDir::tempPath() + QStringLiteral("/korvain9-XXXXXX"));
    const QString pad = map.filePath(QStringLiteral("radio.bin"));
    {
        const std::vector<std::uint8_t> image = VoorbeeldImage(eeprom::ImageKind::K8);
        std::ofstream f(pad.toStdString(), std::ios::binary);
        f.write(reinterpret_cast<const char*>(image.data()),
                static_cast<std::streamsize>(image.size()));
    }
    OpenVoorbeeld(hoofd, pad);

    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (IsProgrammaVenster(w)) ControleerVenster(w);
    }
    ControleerQtDialogen(hoofd);
    gRun.gedaan = true;
    QCoreApplication::exit(0);
}

// Runs the checks once the program's event loop turns, with every window made.
void PlanControle() {
    QTimer::singleShot(0, [] {
        Controleer();
        // A fatal check returned early: end the program all the same.
        if (!gRun.gedaan) QCoreApplication::exit(1);
    });
}
Q_COREAPP_STARTUP_FUNCTION(PlanControle)

TEST(Vensters, EveryWindowFitsReadsAndStaysOnTheScreen) {
    char naam[] = "korvain9";
    char* argv[] = {naam, nullptr};
    int argc = 1;
    EXPECT_EQ(KorvainMain(argc, argv), 0);
    EXPECT_TRUE(gRun.gedaan);
    // The main window and the six dialogs, at least.
    EXPECT_GE(gRun.vensters, 7);
}

}  // namespace
