// The window "Poorten en diagnose": the ports of fake systems as a list that follows adapters
// coming and going, the checks of a port in exactly the words of korvain9-cli dokter, a fix
// copied to the clipboard, "Radio testen" against the radio simulator, and the read/program
// window's link "Diagnose..." opening the window at its port.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Dokter.h"
#include "DokterTekst.h"
#include "HexEdit.h"
#include "MainFixture.h"
#include "NepSysteem.h"
#include "PoortenVenster.h"
#include "Programmeer.h"
#include "PtyTestSupport.h"
#include "RadioSim.h"
#include "ToonbareTekst.h"
#include "WachtTot.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

using nep::kFtdi;
using nep::kPico;
// A second and a third adapter beside the first.
const NepSysteem::Adapter kCh340 = [] {
    NepSysteem::Adapter a = nep::kCh340;
    a.naam = "ttyUSB1";
    a.nummer = "188:1";
    return a;
}();
const NepSysteem::Adapter kCp2102{"ttyUSB2", "cp210x", "10c4", "ea60", "Silicon Labs",
                                  "CP2102",  "0001",   5,      "",     "188:2"};

// brltty's rules as Debian ships them (shortened): the CH340 among the braille displays.
void Brltty(NepSysteem& s, const std::string& naam = "85-brltty.rules") {
    s.Schrijf("/usr/bin/brltty", "");
    s.Schrijf("/usr/lib/udev/rules.d/" + naam,
              "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
}

// The list as the user reads it: one row per port, its four columns.
std::vector<std::vector<std::string>> Rijen(const TPoortenVenster& v) {
    std::vector<std::vector<std::string>> rijen;
    for (int i = 0; i < v.Lijst->topLevelItemCount(); ++i) {
        std::vector<std::string> rij;
        for (int k = 0; k < TPoortenVenster::AantalKolommen; ++k)
            rij.push_back(v.Lijst->topLevelItem(i)->text(k).toStdString());
        rijen.push_back(rij);
    }
    return rijen;
}

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::istringstream s(tekst);
    for (std::string r; std::getline(s, r);) regels.push_back(r);
    return regels;
}

// A window over a fake system, shown.
struct NepVenster {
    NepSysteem systeem;
    std::unique_ptr<TPoortenVenster> venster;

    void Open(const std::function<void(NepSysteem&)>& opzet) {
        opzet(systeem);
        venster = std::make_unique<TPoortenVenster>(
            nullptr, [] { return QStringLiteral("D2D2D2D2"); },
            poorten::TSysteemWortel(systeem.Wortel()), systeem.PoortenMap());
    }
    // What dokter says of the same port on the same system.
    [[nodiscard]] std::string Dokter(const std::string& poort) const {
        return poorten::DokterTekst(poorten::Onderzoek(
            poort, poorten::TSysteemWortel(systeem.Wortel()), systeem.PoortenMap()));
    }
};

TEST(PoortenVenster, TheInventoryOfAFakeSystemFollowsAdapters) {
    NepVenster n;
    n.Open([](NepSysteem& s) {
        s.VoegToe(kFtdi);
        s.VoegToe(kCh340);
        s.Proces(4321, "minicom", {"/dev/ttyUSB1"});
        s.VoegToe(kCp2102);
        s.ZetModus("/dev/ttyUSB2", 0600);
        s.VoegToe(kPico);
    });
    n.venster->Toon();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(n.venster.get()));
    const std::vector<std::vector<std::string>> verwacht = {
        {"COM1", "/dev/ttyUSB0", "FTDI FT232R USB UART \u00b7 serienr. A10K3XYZ", "vrij"},
        {"COM2", "/dev/ttyUSB1", "USB Serial", "in gebruik door minicom (pid 4321)"},
        {"COM3", "/dev/ttyUSB2", "Silicon Labs CP2102 \u00b7 serienr. 0001", "geen toegang"},
        {"COM4", "", "", "ontbreekt"},
        {"geen COM-nummer", "/dev/ttyACM0", "Raspberry Pi Pico \u00b7 serienr. E66058", "vrij"},
    };
    EXPECT_EQ(Rijen(*n.venster), verwacht);
    // The first port is chosen and its checks shown.
    ASSERT_TRUE(n.venster->Gekozen().has_value());
    EXPECT_EQ(n.venster->Gekozen()->com, 1);
    EXPECT_EQ(n.venster->Titel->text(), "COM1 = /dev/ttyUSB0");

    // An adapter plugged in becomes COM4 without a click; the chosen port stays chosen.
    n.venster->ToonPoort(3);
    NepSysteem::Adapter vierde = kFtdi;
    vierde.naam = "ttyUSB3";
    vierde.nummer = "188:3";
    vierde.usbPoort = 6;
    vierde.byId.clear();
    vierde.serienummer = "B20";
    n.systeem.VoegToe(vierde);
    WACHT_TOT_GELIJK(Rijen(*n.venster).at(3),
                     (std::vector<std::string>{"COM4", "/dev/ttyUSB3",
                                               "FTDI FT232R USB UART \u00b7 serienr. B20", "vrij"}),
                     10000);
    EXPECT_EQ(n.venster->Gekozen()->com, 3);
    EXPECT_EQ(n.venster->Titel->text(), "COM3 = /dev/ttyUSB2");

    // The first one pulled out: COM1 is missing, and so is its row's device.
    for (const char* pad : {"/dev/ttyUSB0", "/sys/class/tty/ttyUSB0",
                            "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0",
                            "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0"})
        n.systeem.Verwijder(pad);
    WACHT_TOT_GELIJK(Rijen(*n.venster).at(0),
                     (std::vector<std::string>{"COM1", "", "", "ontbreekt"}), 10000);

    // Closed, it stops looking.
    n.venster->hide();
    EXPECT_FALSE(n.venster->Bewaking->isActive());
}

// For each trouble, the window's checks are dokter's lines, word for word: the verdict, what
// was found, what to do, and the closing line.
TEST(PoortenVenster, FindingsInTheDoctorsWords) {
    const struct {
        const char* naam;
        std::function<void(NepSysteem&)> opzet;
        int poort;
        const char* onderwerp;  // the check that fails
        const char* advies;     // a part of its fix
    } gevallen[] = {
        {"geen lid van dialout",
         [](NepSysteem& s) {
             s.VoegToe(kFtdi);
             s.ZetGroepen({"plugdev"}, {"plugdev"});
         },
         1, "toegang", "sudo usermod -aG dialout alice"},
        {"lid, maar niet opnieuw aangemeld",
         [](NepSysteem& s) {
             s.VoegToe(kFtdi);
             s.ZetGroepen({"dialout"}, {});
         },
         1, "toegang", "Meld u af en weer aan"},
        {"brltty neemt de adapter",
         [](NepSysteem& s) {
             s.VoegToe(nep::kCh340);
             Brltty(s);
         },
         1, "brltty", "sudo apt remove brltty"},
        {"ModemManager en een CDC-ACM-poort",
         [](NepSysteem& s) {
             s.VoegToe(kPico);
             s.PoortLink("com2", "/dev/ttyACM0");
             s.Proces(612, "ModemManager");
         },
         2, "ModemManager", "ID_MM_DEVICE_IGNORE"},
        {"een ander programma houdt de poort",
         [](NepSysteem& s) {
             s.VoegToe(kFtdi);
             s.Proces(4321, "minicom", {"/dev/ttyUSB0"});
         },
         1, "in gebruik", "kill 4321"},
        {"geen apparaat", [](NepSysteem& s) { s.VoegToe(kFtdi); }, 3, "apparaat",
         "Aanwezig: /dev/ttyUSB0"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NepVenster n;
        n.Open(g.opzet);
        n.venster->ToonPoort(g.poort);
        ASSERT_TRUE(n.venster->Gekozen().has_value());
        ASSERT_EQ(n.venster->Gekozen()->com, g.poort);

        const std::vector<std::string> dokter = Regels(n.Dokter(std::to_string(g.poort)));
        ASSERT_FALSE(dokter.empty());
        EXPECT_EQ(dokter.front(), n.venster->Titel->text().toStdString());
        EXPECT_EQ(dokter.back(), n.venster->Samenvatting->text().toStdString());
        // Every other line of dokter, in order: a check, and under it its fix.
        std::size_t regel = 1;
        bool gevonden = false;
        for (const TPoortenVenster::TBevindingRij& r : n.venster->Bevindingen()) {
            ASSERT_LT(regel, dokter.size() - 1);
            std::string kop = "  " + r.oordeel->text().toStdString();
            kop.resize(12, ' ');
            EXPECT_EQ(dokter[regel++], kop + r.tekst->text().toStdString());
            ASSERT_EQ(r.advies == nullptr, r.kopieer == nullptr);
            if (r.advies) {
                ASSERT_LT(regel, dokter.size() - 1);
                EXPECT_EQ(dokter[regel++], "            " + r.advies->text().toStdString());
            }
            if (r.tekst->text().startsWith(QString::fromUtf8(g.onderwerp) + ": ")) {
                gevonden = true;
                EXPECT_EQ(r.oordeel->text(), "[FOUT]");
                ASSERT_NE(r.advies, nullptr);
                EXPECT_TRUE(r.advies->text().contains(QString::fromUtf8(g.advies)))
                    << r.advies->text().toStdString();
            }
        }
        EXPECT_EQ(regel, dokter.size() - 1) << "dokter has more lines than the window";
        EXPECT_TRUE(gevonden) << "no check " << g.onderwerp;
    }
}

// A fix's button puts it on the clipboard as it is shown: a name from the system that holds a
// terminal's control characters reaches the clipboard made visible, never raw.
TEST(PoortenVenster, TheFixIsCopiedToTheClipboard) {
    const struct {
        const char* naam;
        std::function<void(NepSysteem&)> opzet;
        const char* onderwerp;
        std::string fix;
    } gevallen[] = {
        {"geen lid van dialout",
         [](NepSysteem& s) {
             s.VoegToe(kFtdi);
             s.ZetGroepen({"plugdev"}, {"plugdev"});
         },
         "toegang", "sudo usermod -aG dialout alice"},
        {"een regelbestand met stuurtekens in zijn naam",
         [](NepSysteem& s) {
             s.VoegToe(nep::kCh340);
             Brltty(s, "85-brltty\x1b]0;x\x07.rules");
         },
         "brltty", "/etc/udev/rules.d/85-brltty\\x1B]0;x\\x07.rules"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NepVenster n;
        n.Open(g.opzet);
        n.venster->ToonPoort(1);
        QApplication::clipboard()->setText(QStringLiteral("iets anders"));
        const TPoortenVenster::TBevindingRij* rij = nullptr;
        for (const auto& r : n.venster->Bevindingen()) {
            if (r.tekst->text().startsWith(QString::fromUtf8(g.onderwerp) + ": ")) rij = &r;
        }
        ASSERT_NE(rij, nullptr);
        ASSERT_NE(rij->kopieer, nullptr);
        QTest::mouseClick(rij->kopieer, Qt::LeftButton);
        const QString klembord = QApplication::clipboard()->text();
        EXPECT_EQ(QStringLiteral("wat te doen: ") + klembord, rij->advies->text());
        EXPECT_TRUE(klembord.contains(QString::fromStdString(g.fix))) << klembord.toStdString();
        EXPECT_FALSE(klembord.contains(QChar(0x1b)));
        EXPECT_FALSE(klembord.contains(QChar(0x07)));
    }
}

// "Radio testen" sends the read request with the read/program window's password and ends the
// read the moment the radio acknowledges; the window stays usable meanwhile. What it reports
// is dokter --radio's check.
TEST(PoortenVenster, RadioTestAgainstTheSimulator) {
    const Bytes kSluit = {0xF9, 0x27, 0xFF};
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        const char* oordeel;
        const char* tekst;   // the start of what the check found
        const char* advies;  // a part of its fix ("" when none)
    } gevallen[] = {
        {"antwoordt op het paswoord van het venster",
         {"--paswoord", "1A2B3C4D"},
         "[OK]",
         "radio: de radio antwoordde na ",
         ""},
        {"ander paswoord",
         {"--paswoord", "11111111"},
         "[FOUT]",
         "radio: de radio antwoordde niet binnen 2 s",
         "Klopt het paswoord (Systeempaswoord)?"},
        {"zwijgt",
         {"--paswoord", "1A2B3C4D", "--geen-antwoord"},
         "[FOUT]",
         "radio: de radio antwoordde niet binnen 2 s (10 bytes terug).",
         "Staat de radio aan en zit de kabel goed?"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        PortsDir poortenMap;
        std::vector<std::string> opties = {"--poort", "1"};
        opties.insert(opties.end(), g.sim.begin(), g.sim.end());
        RadioSim sim(Bytes(8192, 0x5A), opties);
        ASSERT_TRUE(sim.Klaar());
        TPoortenVenster venster(nullptr, [] { return QStringLiteral("1A2B3C4D"); });
        venster.ToonPoort(1);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        EXPECT_EQ(venster.Paswoord->text(), "1A2B3C4D");
        const std::size_t voor = venster.Bevindingen().size();

        QTest::mouseClick(venster.RadioTesten, Qt::LeftButton);
        // The click returned before the radio answered: the test is under way.
        EXPECT_FALSE(venster.RadioTesten->isEnabled());
        EXPECT_EQ(venster.Status->text(), "De radio op COM1 wordt geprobeerd...");
        WACHT_TOT(venster.RadioTesten->isEnabled(), 20000);
        ASSERT_EQ(venster.Bevindingen().size(), voor + 1);
        const TPoortenVenster::TBevindingRij& radio = venster.Bevindingen().back();
        EXPECT_EQ(radio.oordeel->text(), g.oordeel);
        EXPECT_TRUE(radio.tekst->text().startsWith(QString::fromUtf8(g.tekst)))
            << radio.tekst->text().toStdString();
        if (*g.advies) {
            ASSERT_NE(radio.advies, nullptr);
            EXPECT_TRUE(radio.advies->text().contains(QString::fromUtf8(g.advies)))
                << radio.advies->text().toStdString();
        } else {
            EXPECT_EQ(radio.advies, nullptr);
        }
        EXPECT_TRUE(venster.Status->text().isEmpty());

        // The request with the window's password, then at once the closing bytes of a read:
        // nothing else reaches the radio.
        Bytes verwacht = {0xF9, 0x0F, 0x1A, 0x2B, 0x3C, 0x4D, 0x00, 0x00, 0x20, 0x00};
        verwacht.insert(verwacht.end(), kSluit.begin(), kSluit.end());
        EXPECT_TRUE(sim.WachtOpOntvangen(verwacht.size(), std::chrono::seconds(10)));
        EXPECT_TRUE(sim.Ontvangen() == verwacht);
    }
}

// The read/program window's cause line points at the doctor for a port that would not open;
// its link "Diagnose..." opens the ports' window at that port.
TEST(PoortenVenster, TheDiagnoseLinkOpensTheWindowAtItsPort) {
    PortsDir poortenMap;
    poortenMap.Link(3, poortenMap.Path() + "/weg");
    berichten::ZetBerichtHook([](const berichten::Bericht&) { return QMessageBox::Ok; });
    TForm7 programmeer;
    TPoortenVenster venster;
    QObject::connect(&programmeer, &TForm7::DiagnoseGevraagd, &venster,
                     &TPoortenVenster::ToonPoort);
    programmeer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programmeer));
    EXPECT_FALSE(programmeer.Diagnose->isVisible());

    programmeer.ComboBox1->setCurrentIndex(2);
    QTest::mouseClick(programmeer.Button2, Qt::LeftButton);
    WACHT_TOT(programmeer.Diagnose->isVisible(), 10000);
    // The cause line is as it was; the link is beside "&Terug".
    EXPECT_TRUE(programmeer.Label4->text().endsWith(" Meer: korvain9-cli dokter --poort 3"))
        << programmeer.Label4->text().toStdString();
    EXPECT_EQ(programmeer.Diagnose->geometry().top(), programmeer.Button4->geometry().top());
    EXPECT_GT(programmeer.Diagnose->geometry().left(), programmeer.Button4->geometry().right());

    const int breedte =
        programmeer.Diagnose->fontMetrics().horizontalAdvance(QStringLiteral("Diagnose..."));
    QTest::mouseClick(
        programmeer.Diagnose, Qt::LeftButton, {},
        QPoint(programmeer.Diagnose->width() - breedte / 2, programmeer.Diagnose->height() / 2));
    WACHT_TOT(venster.isVisible(), 5000);
    ASSERT_TRUE(venster.Gekozen().has_value());
    EXPECT_EQ(venster.Gekozen()->com, 3);
    EXPECT_EQ(venster.Titel->text(), "COM3");
    ASSERT_FALSE(venster.Bevindingen().empty());
    EXPECT_EQ(venster.Bevindingen().front().oordeel->text(), "[FOUT]");
    EXPECT_TRUE(venster.Bevindingen().front().tekst->text().contains("wijst naar"))
        << venster.Bevindingen().front().tekst->text().toStdString();

    // Opened anew, the window has no cause line, and no link.
    programmeer.hide();
    programmeer.show();
    EXPECT_TRUE(programmeer.Label4->text().isEmpty());
    EXPECT_FALSE(programmeer.Diagnose->isVisible());
    berichten::ZetBerichtHook({});
}

// The radio is tried with the password the read/program window would send: its field while it
// shows, else what showing it would put there (the image's general password, or the radio's
// standard one without an image). The ports' window takes it each time it opens.
class PoortenPaswoord : public MainFixture {};

TEST_F(PoortenPaswoord, TheReadProgramWindowsPasswordWhenTheWindowOpens) {
    TForm7 programmeer;
    TPoortenVenster venster(nullptr, [&] { return programmeer.Paswoord(); });
    const auto Geopend = [&] {
        venster.Toon();
        const QString p = venster.Paswoord->text();
        venster.hide();
        return p.toStdString();
    };
    EXPECT_EQ(Geopend(), "D2D2D2D2");

    form->Leeg(eeprom::ImageKind::K8);
    Instellingen.AlgemeenPaswoord = "1A2B3C4D";
    EXPECT_EQ(Geopend(), "1A2B3C4D");

    programmeer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&programmeer));
    EXPECT_EQ(programmeer.HexEdit1->text(), "1A2B3C4D");
    programmeer.HexEdit1->SetText(QStringLiteral("11112222"));
    EXPECT_EQ(Geopend(), "11112222");
}

// "&Werkplaats" ends with the ports' window, on a letter of its own.
class PoortenMenu : public MainFixture {};

TEST_F(PoortenMenu, TheLastEntryOfWerkplaats) {
    const QMenu* werkplaats = nullptr;
    for (const QAction* a : form->menuBar()->actions()) {
        if (a->text() == "&Werkplaats") werkplaats = a->menu();
    }
    ASSERT_NE(werkplaats, nullptr);
    ASSERT_FALSE(werkplaats->actions().isEmpty());
    EXPECT_EQ(werkplaats->actions().last(), form->Poorten1);
    EXPECT_EQ(form->Poorten1->text(), "&Poorten en diagnose...");
    QStringList letters;
    for (const QAction* a : werkplaats->actions()) {
        const QString letter = a->text().mid(a->text().indexOf('&') + 1, 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
        letters << letter;
    }
}

}  // namespace
