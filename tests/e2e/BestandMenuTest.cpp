// The menu "&Bestand" with its CSV and comparison entries, and the window "Verschillen", as a
// user reaches them with the keyboard in the real program on a real X server. The screenshots
// stay among the test results (the build folder) for a person to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <QColor>
#include <QImage>

#include "ChannelCodec.h"
#include "ImageFile.h"
#include "Logboek.h"
#include "NepSysteem.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "XvfbSessie.h"

// After Qt: the X11 headers define macros that clash with Qt's names.
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;

// How many pixels of the two pictures differ inside the rectangle.
int Verschillend(const QImage& a, const QImage& b, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < a.height() && y < b.height(); ++y) {
        for (int x = r.left(); x <= r.right() && x < a.width() && x < b.width(); ++x) {
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return n;
}

// How many pixels inside the rectangle have the grid's maroon.
int Kastanjebruin(const QImage& beeld, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < beeld.height(); ++y) {
        for (int x = r.left(); x <= r.right() && x < beeld.width(); ++x) {
            n += beeld.pixelColor(x, y) == QColor(0x80, 0x00, 0x00) ? 1 : 0;
        }
    }
    return n;
}

// Waits for a condition, at most 20 s.
template <typename Voorwaarde>
bool WachtTot(Voorwaarde&& voorwaarde) {
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < einde) {
        if (voorwaarde()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(BestandMenu, EntriesAndTheVerschillenWindow) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-menu");
    const fs::path& map = tijdelijk.Pad();
    // The file to compare with: the empty 8K image with a channel, a setting and a trailer byte
    // changed.
    eeprom::Image ander = testimages::Leeg(eeprom::ImageKind::K8);
    eeprom::SchrijfKanaalVeld(ander, 1, 12, "145.65000");
    eeprom::SchrijfKanaalVeld(ander, 10, 12, "77.0");
    eeprom::SchrijfKanaalVeld(ander, 8, 469, "ZVEI 2");
    ander[0x28] ^= 0x80;
    ander[0x1FF9] = 0x12;
    ASSERT_TRUE(
        eeprom::BewaarImageBestand((map / "ander.bin").string(), ander, eeprom::ImageKind::K8).ok);

    const auto editor = x.Start({KORVAIN9_BIN}, map.string());
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));

    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string scherm = std::string(KORVAIN_ARTEFACTEN) + "/menu-bestand.png";
    const std::string verschillen = std::string(KORVAIN_ARTEFACTEN) + "/verschillen.png";

    // "&Bestand" > "&Leeg" > "8K": the editing state, in which the new entries are enabled.
    ASSERT_TRUE(x.LaadLeeg(hoofd)) << "no image after \"&Leeg\" > \"8K\"";

    // The empty image shows: maroon cells in the grid's first rows (screen coordinates).
    ASSERT_TRUE(WachtTot([&] {
        return x.Schermafdruk(scherm) && Kastanjebruin(QImage(QString::fromStdString(scherm)),
                                                       QRect(40, 170, 100, 60)) > 2000;
    })) << "no channel rows after \"&Leeg\" > \"8K\", see "
        << scherm;
    // The menu opens over the panels below the menu bar.
    const QImage zonderMenu(QString::fromStdString(scherm));
    const QRect menuPlek(24, 34, 110, 110);
    ASSERT_TRUE(x.Toets(hoofd, XK_b, true));
    ASSERT_TRUE(WachtTot([&] {
        return x.Schermafdruk(scherm) &&
               Verschillend(zonderMenu, QImage(QString::fromStdString(scherm)), menuPlek) > 5000;
    })) << "no menu to be seen in "
        << scherm;

    // "&Vergelijk met...", then the file typed into the file dialog.
    ASSERT_TRUE(x.Toets(hoofd, XK_v));
    unsigned long dialoog = 0;
    ASSERT_TRUE(x.WachtOpVenster("Vergelijk met", std::chrono::seconds(20), &dialoog))
        << "no file dialog";
    for (const unsigned long toets : {XK_a, XK_n, XK_d, XK_e, XK_r, XK_period, XK_b, XK_i, XK_n}) {
        ASSERT_TRUE(x.Toets(dialoog, toets));
    }
    ASSERT_TRUE(x.Toets(dialoog, XK_Return));

    unsigned long venster = 0;
    const auto titel = x.WachtOpVenster("Verschillen (", std::chrono::seconds(20), &venster);
    ASSERT_TRUE(titel.has_value()) << "no window Verschillen";
    EXPECT_EQ(*titel, "Verschillen (5)");
    // Wait until it is painted: its list's white background shows.
    ASSERT_TRUE(WachtTot([&] {
        if (!x.Schermafdruk(verschillen, venster)) return false;
        const QImage beeld(QString::fromStdString(verschillen));
        return beeld.width() > 200 && beeld.pixelColor(beeld.width() / 2, 250) == Qt::white;
    })) << "the window is not painted, see "
        << verschillen;
}

// The window is laid out and drawn: a light background (not what lies beneath it, such as the
// grid's maroon, before it is painted) with many pixels of text and buttons on it. The picture
// is saved as PNG on the way.
bool Getekend(XvfbSessie& x, unsigned long venster, const std::string& png) {
    if (!x.Schermafdruk(png, venster)) return false;
    const QImage beeld(QString::fromStdString(png));
    if (beeld.width() < 300 || beeld.height() < 80) return false;  // not yet laid out
    const QRgb achtergrond = beeld.pixel(beeld.width() - 3, 3);
    if (qGray(achtergrond) < 200) return false;
    QImage vlak(beeld.size(), QImage::Format_RGB32);
    vlak.fill(achtergrond);
    return Verschillend(beeld.convertToFormat(QImage::Format_RGB32), vlak, beeld.rect()) > 1000;
}

// "CSV exporteren..." first asks the form (Korvain 9 or CHIRP), which Escape closes.
// "CSV importeren..." of a CHIRP file ends in one message saying what it did.
TEST(BestandMenu, CsvFormQuestionAndChirpImportMessage) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-chirp");
    const fs::path& map = tijdelijk.Pad();
    {
        std::ofstream f(map / "chirp.csv", std::ios::binary);
        f << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
             "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
             "RPT2CALL,DVCODE\r\n"
             "0,NOORD,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,50W,,,,,"
             "\r\n"
             "1,STAD,430.075000,+,1.600000,TSQL,88.5,71.0,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,"
             ",,,\r\n";
    }
    const auto editor = x.Start({KORVAIN9_BIN}, map.string());
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string vraagPng = std::string(KORVAIN_ARTEFACTEN) + "/csv-vorm-vraag.png";
    const std::string meldingPng = std::string(KORVAIN_ARTEFACTEN) + "/chirp-import-melding.png";

    // "&Bestand" > "&Leeg" > "8K", then "&Bestand" > "CSV &exporteren...".
    ASSERT_TRUE(x.LaadLeeg(hoofd)) << "no image after \"&Leeg\" > \"8K\"";
    ASSERT_TRUE(x.Toets(hoofd, XK_b, true));
    ASSERT_TRUE(x.Toets(hoofd, XK_e));
    unsigned long vraag = 0;
    ASSERT_TRUE(x.WachtOpVenster("CSV exporteren", std::chrono::seconds(20), &vraag))
        << "no question of the form";
    ASSERT_TRUE(WachtTot([&] { return Getekend(x, vraag, vraagPng); }))
        << "the question is not drawn, see " << vraagPng;
    ASSERT_TRUE(x.Toets(vraag, XK_Escape));
    ASSERT_TRUE(x.WachtTotWeg(vraag, std::chrono::seconds(20)));

    // "&Bestand" > "CSV &importeren...", the file typed into the file dialog.
    ASSERT_TRUE(x.Toets(hoofd, XK_b, true));
    ASSERT_TRUE(x.Toets(hoofd, XK_i));
    unsigned long dialoog = 0;
    ASSERT_TRUE(x.WachtOpVenster("CSV importeren", std::chrono::seconds(20), &dialoog))
        << "no file dialog";
    for (const unsigned long toets : {XK_c, XK_h, XK_i, XK_r, XK_p, XK_period, XK_c, XK_s, XK_v}) {
        ASSERT_TRUE(x.Toets(dialoog, toets));
    }
    ASSERT_TRUE(x.Toets(dialoog, XK_Return));
    ASSERT_TRUE(x.WachtTotWeg(dialoog, std::chrono::seconds(20)));
    // The message has the dialog's title: wait for a window other than the dialog, which may
    // still be there, hidden, for a moment.
    unsigned long melding = 0;
    ASSERT_TRUE(WachtTot([&] {
        return x.WachtOpVenster("CSV importeren", std::chrono::milliseconds(50), &melding) &&
               melding != dialoog;
    })) << "no message after the import";
    ASSERT_TRUE(WachtTot([&] { return Getekend(x, melding, meldingPng); }))
        << "the message is not drawn, see " << meldingPng;
    ASSERT_TRUE(x.Toets(melding, XK_Return));
    EXPECT_TRUE(x.WachtTotWeg(melding, std::chrono::seconds(20)));
}

// "&Werkplaats" > "&Logboek..." shows the ledger of this bench; Enter on a row opens it in full.
TEST(WerkplaatsMenu, TheLedgerAndARowInFull) {
    XvfbSessie x;
    ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
    const TijdelijkeMap tijdelijk("korvain9-werkplaats");
    const fs::path& map = tijdelijk.Pad();
    {
        logboek::TLogboek l(logboek::TLogboekAdres::SQLite(
            (map / "data" / "korvain9" / "logboek.sqlite").string()));
        ASSERT_TRUE(l.Open()) << l.Fout();
        for (int n = 1; n <= 12; ++n) {
            logboek::TLogboekRij r;
            r.uuid = "0000000" + std::to_string(n % 10) + "-1111-4222-8333-00000000000" +
                     std::to_string(n / 10);
            r.tijd =
                "2026-05-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "T09:30:00.000Z";
            r.programma = "korvain9";
            r.host = "bank2";
            r.poort = "COM" + std::to_string(1 + n % 4);
            r.richting = n % 3 == 0 ? "geprogrammeerd" : "gelezen";
            r.soort = "8K";
            r.uitkomst = n % 5 == 0 ? "geen antwoord" : "gelukt";
            r.fabriekscode = "051048";
            r.oproepcode = "AAAA" + std::to_string(n) + "FFF";
            r.ident = "1000000" + std::to_string(n % 10);
            r.softwareversie = "03";
            r.backup = "2026-05-01_093000_COM1_8K_gelezen.bin";
            ASSERT_TRUE(l.Schrijf(r)) << l.Fout();
        }
    }
    const auto editor = x.Start(
        {KORVAIN9_BIN}, map.string(),
        {"XDG_DATA_HOME=" + (map / "data").string(), "XDG_STATE_HOME=" + (map / "state").string(),
         "XDG_CONFIG_HOME=" + (map / "config").string()});
    ASSERT_TRUE(editor->Gestart());
    unsigned long hoofd = 0;
    ASSERT_TRUE(x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
    // The ledger's picture also goes where "make screenshots" asks, for the README.
    const char* afdrukMap = ::getenv("KORVAIN_SCHERMAFDRUK_MAP");
    const fs::path uit = afdrukMap && *afdrukMap ? afdrukMap : KORVAIN_ARTEFACTEN;
    fs::create_directories(uit);
    fs::create_directories(KORVAIN_ARTEFACTEN);
    const std::string logboekPng = (uit / "logboek.png").string();
    const std::string rijPng = std::string(KORVAIN_ARTEFACTEN) + "/logboek-rij.png";

    unsigned long venster = 0;
    ASSERT_TRUE(WachtTot([&] {
        // The keys may come before the window takes them: asked again until the window is up.
        if (!x.Toets(hoofd, XK_w, true) || !x.Toets(hoofd, XK_l)) return false;
        return x.WachtOpVenster("Logboek", std::chrono::milliseconds(500), &venster).has_value();
    })) << "no window Logboek";
    ASSERT_TRUE(WachtTot([&] { return Getekend(x, venster, logboekPng); }))
        << "the ledger is not drawn, see " << logboekPng;

    // The newest row is chosen; "&Details..." opens it in full.
    ASSERT_TRUE(x.Toets(venster, XK_d, true));
    unsigned long rij = 0;
    const auto titel = x.WachtOpVenster("Overdracht ", std::chrono::seconds(20), &rij);
    ASSERT_TRUE(titel.has_value()) << "no window for the row";
    EXPECT_EQ(*titel, "Overdracht 12");
    // Drawn, also at its foot, which lies beyond the windows below it.
    ASSERT_TRUE(WachtTot([&] {
        if (!Getekend(x, rij, rijPng)) return false;
        const QImage beeld(QString::fromStdString(rijPng));
        return qGray(beeld.pixel(3, beeld.height() - 3)) >= 200;
    })) << "the row is not drawn, see "
        << rijPng;
}

// "&Werkplaats" > "&Poorten en diagnose..." on a machine whose first adapter the user may not
// open and whose second another program holds; then the read/program window on a port that
// leads nowhere, whose cause line gets the link "Diagnose...". At the default scale (its
// picture also for the README) and at scale 2.
TEST(WerkplaatsMenu, PortsAndDiagnosisAtBothScales) {
    for (const int schaal : {1, 2}) {
        SCOPED_TRACE("schaal " + std::to_string(schaal));
        XvfbSessie x(schaal == 1 ? "1024x768x24" : "2048x1600x24");
        ASSERT_TRUE(x.Draait()) << "Xvfb could not be started";
        const TijdelijkeMap tijdelijk("korvain9-poorten");
        const fs::path& map = tijdelijk.Pad();
        NepSysteem systeem;
        systeem.VoegToe(nep::kFtdi);
        NepSysteem::Adapter tweede = nep::kCh340;
        tweede.naam = "ttyUSB1";
        tweede.nummer = "188:1";
        systeem.VoegToe(tweede);
        systeem.ZetModus("/dev/ttyUSB1", 0666);
        systeem.ZetGroepen({"plugdev"}, {"plugdev"});
        systeem.Proces(4321, "minicom", {"/dev/ttyUSB1"});
        fs::create_directories(systeem.PoortenMap());

        std::vector<std::string> omgeving = {"XDG_DATA_HOME=" + (map / "data").string(),
                                             "XDG_STATE_HOME=" + (map / "state").string(),
                                             "XDG_CONFIG_HOME=" + (map / "config").string(),
                                             "KORVAIN9_SYSTEEMWORTEL=" + systeem.Wortel(),
                                             "KORVAIN9_PORTS_DIR=" + systeem.PoortenMap()};
        if (schaal != 1) omgeving.push_back("QT_SCALE_FACTOR=" + std::to_string(schaal));
        const auto editor = x.Start({KORVAIN9_BIN}, map.string(), omgeving);
        ASSERT_TRUE(editor->Gestart());
        unsigned long hoofd = 0;
        ASSERT_TRUE(
            x.WachtOpVenster("Korvain 9 EEPROM software", std::chrono::seconds(30), &hoofd));
        const char* afdrukMap = ::getenv("KORVAIN_SCHERMAFDRUK_MAP");
        fs::create_directories(KORVAIN_ARTEFACTEN);
        const fs::path uit =
            schaal == 1 && afdrukMap && *afdrukMap ? afdrukMap : KORVAIN_ARTEFACTEN;
        fs::create_directories(uit);
        const std::string achtervoegsel = schaal == 1 ? "" : "-schaal" + std::to_string(schaal);
        const std::string poortenPng = (uit / ("poorten" + achtervoegsel + ".png")).string();
        const std::string diagnosePng =
            std::string(KORVAIN_ARTEFACTEN) + "/programmeren-diagnose" + achtervoegsel + ".png";

        unsigned long venster = 0;
        ASSERT_TRUE(WachtTot([&] {
            if (!x.Toets(hoofd, XK_w, true) || !x.Toets(hoofd, XK_p)) return false;
            return x.WachtOpVenster("Poorten en diagnose", std::chrono::milliseconds(500), &venster)
                .has_value();
        })) << "no window Poorten en diagnose";
        ASSERT_TRUE(WachtTot([&] { return Getekend(x, venster, poortenPng); }))
            << "the ports are not drawn, see " << poortenPng;
        ASSERT_TRUE(x.Toets(venster, XK_Escape));
        ASSERT_TRUE(x.WachtTotWeg(venster, std::chrono::seconds(20)));

        // COM1 now leads nowhere: reading it fails, and the cause line points at the doctor.
        fs::create_symlink("/dev/korvain9-bestaat-niet", systeem.PoortenMap() + "/com1");
        ASSERT_TRUE(x.Toets(hoofd, XK_a, true));
        unsigned long programmeer = 0;
        ASSERT_TRUE(x.WachtOpVenster("Programmeer of lees de Korvain 9", std::chrono::seconds(20),
                                     &programmeer))
            << "no read/program window";
        ASSERT_TRUE(x.Toets(programmeer, XK_l, true));
        const unsigned long melding = x.ZichtbaarVenster("Quorell Korvain 9");
        ASSERT_NE(melding, 0ul) << "no message after the failed read";
        ASSERT_TRUE(x.Toets(melding, XK_Return));
        ASSERT_TRUE(x.WachtTotWeg(melding, std::chrono::seconds(20)));
        QImage vorige;
        ASSERT_TRUE(WachtTot([&] {
            if (!x.Schermafdruk(diagnosePng, programmeer)) return false;
            const QImage nu(QString::fromStdString(diagnosePng));
            const bool rustig = !vorige.isNull() && Verschillend(nu, vorige, nu.rect()) == 0;
            vorige = nu;
            return rustig;
        })) << "the read/program window does not settle, see "
            << diagnosePng;

        // "Diagnose...", right-aligned beside "&Terug", opens the ports' window; the whole
        // screen is kept too, to see it over the read/program window, which stays on top of
        // the editor.
        const std::string gekozenPng =
            std::string(KORVAIN_ARTEFACTEN) + "/poorten-diagnose" + achtervoegsel + ".png";
        const std::string schermPng =
            std::string(KORVAIN_ARTEFACTEN) + "/poorten-diagnose-scherm" + achtervoegsel + ".png";
        ASSERT_TRUE(x.Klik(programmeer, (528 - 20) * schaal, (219 + 12) * schaal));
        const unsigned long diagnose = x.ZichtbaarVenster("Poorten en diagnose");
        ASSERT_NE(diagnose, 0ul) << "the link did not open the ports' window";
        ASSERT_TRUE(WachtTot([&] { return Getekend(x, diagnose, gekozenPng); }))
            << "the ports are not drawn, see " << gekozenPng;
        EXPECT_TRUE(x.Schermafdruk(schermPng));
    }
}

}  // namespace
