// The checks of the doctor against fake systems: each trouble a user meets with a USB-serial
// adapter on Linux laid out in a tree, and the verdict of every check with what it says.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Dokter.h"
#include "NepSysteem.h"

namespace {

using poorten::TControle;
using poorten::TDiagnose;
using poorten::TOordeel;

using nep::kCh340;
using nep::kFtdi;
using nep::kPico;

// brltty's rules as Debian 12 ships them (shortened): generic adapters among the displays.
const char* const kBrlttyRegels =
    "# Device: 1A86:7523\n"
    "# Generic Identifier\n"
    "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", GOTO=\"brltty_usb_run\"\n"
    "# Device: 10C4:EA60\n"
    "ENV{PRODUCT}==\"10c4/ea60/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"sk\", GOTO=\"brltty_usb_run\"\n"
    "# Device: 0403:6001 (only a comment here)\n";

// Lays out an installed brltty: an empty program file and its udev rules under /usr/lib. The rules
// match 1a86:7523 and 10c4:ea60 in rule lines, while 0403:6001 appears only in a comment, so the
// FTDI case expects no match.
void Brltty(NepSysteem& s) {
    s.Schrijf("/usr/bin/brltty", "");
    s.Schrijf("/usr/lib/udev/rules.d/85-brltty.rules", kBrlttyRegels);
}

// One case of the table: the fake system it builds, the port argument given to Onderzoek (a COM
// number as text, or a device path), the six expected verdict letters in check order, and the
// index of the check whose finding and advice are matched as substrings.
struct Geval {
    const char* naam;
    std::function<void(NepSysteem&)> opzet;
    const char* poort;
    // The verdicts of apparaat, toegang, in gebruik, brltty, ModemManager, sandbox:
    // G good, L worth knowing, F failed, N not applicable.
    const char* oordelen;
    int controle;           // the check whose texts are looked at (0 to 5)
    const char* bevinding;  // a part of what it found
    const char* advies;     // a part of its advice ("" when it gives none)
};

// Maps a verdict to its letter for the oordelen string. NietVanToepassing breaks out of the switch
// and shares the final 'N', which any value outside the four enumerators also gets.
char Letter(TOordeel o) {
    switch (o) {
        case TOordeel::Goed:
            return 'G';
        case TOordeel::LetOp:
            return 'L';
        case TOordeel::Fout:
            return 'F';
        case TOordeel::NietVanToepassing:
            break;
    }
    return 'N';
}

// Each case starts from a fresh NepSysteem, whose defaults put the user in dialout both in
// /etc/group and in the session, so only the trouble a case adds should turn a verdict away from
// G. A missing device makes access and in-use N, as the FNN prefix shows.
const Geval kGevallen[] = {
    {"ftdi in orde", [](NepSysteem& s) { s.VoegToe(kFtdi); }, "1", "GGGGGG", 0,
     "COM1 is /dev/ttyUSB0: FT232R USB UART (ftdi_sio, 0403:6001)", ""},
    {"geen apparaat, wel een elders", [](NepSysteem& s) { s.VoegToe(kFtdi); }, "3", "FNNGGG", 0,
     "COM3: /dev/ttyUSB2 en /dev/ttyS2 bestaan niet",
     "Aanwezig: /dev/ttyUSB0 (FT232R USB UART (ftdi_sio, 0403:6001)) = COM1"},
    {"niets aangesloten", [](NepSysteem&) {}, "1", "FNNGGG", 0, "bestaan niet",
     "Er is geen enkele seriële poort aanwezig"},
    {"adapter zonder COM-nummer krijgt een link voorgesteld",
     [](NepSysteem& s) {
         // The FTDI is renamed ttyUSB5, so no COM2 follows from its number. The advice must name
         // its by-path link, which VoegToe builds from usbPoort 2 and the usb-serial -port0 suffix
         // as pci-0000:00:14.0-usb-0:2:1.0-port0.
         NepSysteem::Adapter a = kFtdi;
         a.naam = "ttyUSB5";
         s.VoegToe(a);
     },
     "2", "FNNGGG", 0, "bestaan niet",
     "ln -sfn /dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0 "},
    {"link in de poortenmap wijst naar niets",
     [](NepSysteem& s) { s.PoortLink("com2", "/dev/pts/9"); }, "2", "FNNGGG", 0,
     "/com2 wijst naar /dev/pts/9, dat niet bestaat", ""},
    {"ttyS zonder UART", [](NepSysteem& s) { s.VoegUartToe(0, 0); }, "1", "FNNGGG", 0,
     "daar zit geen seriële poort (UART) achter", ""},
    {"ttyS met UART", [](NepSysteem& s) { s.VoegUartToe(0, 4); }, "1", "GGGGGG", 0,
     "COM1 is /dev/ttyS0: seriële poort van de computer", ""},
    {"geen lid van dialout",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // dialout is left out of both lists, so neither /etc/group nor the session's Groups line
         // carries it.
         s.ZetGroepen({"plugdev"}, {"plugdev"});
     },
     "1", "GFGGGG", 1, "u (alice) bent geen lid van de groep dialout",
     "sudo usermod -aG dialout alice"},
    {"lid, maar niet opnieuw aangemeld",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // The user is in /etc/group but not in /proc/self/status, so the running session does not
         // yet have the group.
         s.ZetGroepen({"dialout"}, {});
     },
     "1", "GFGGGG", 1, "maar deze sessie nog niet", "Meld u af en weer aan"},
    {"in de sessie maar niet in het groepbestand telt",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // Only the session counts for access: the session gid alone gives G.
         s.ZetGroepen({}, {"dialout"});
     },
     "1", "GGGGGG", 1, "mag /dev/ttyUSB0 openen (rw-rw----, groep dialout)", ""},
    {"voor iedereen open",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         s.ZetGroepen({}, {});
         // With 0666 every user may open the node, so access is G even with no groups at all.
         s.ZetModus("/dev/ttyUSB0", 0666);
     },
     "1", "GGGGGG", 1, "rw-rw-rw-", ""},
    {"alleen root",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // 0600 leaves only the owner, the test process, whose uid differs from the fake user's.
         s.ZetModus("/dev/ttyUSB0", 0600);
     },
     "1", "GFGGGG", 1, "mag door geen gewone gebruiker geopend worden",
     "KERNEL==\"ttyUSB[0-9]*\", GROUP=\"dialout\", MODE=\"0660\""},
    {"een ander programma houdt de poort",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         s.Proces(4321, "minicom", {"/dev/ttyUSB0"});
         // A second process that holds only a pseudo-terminal checks that unrelated open files are
         // not reported.
         s.Proces(99, "bash", {"/dev/pts/1"});
     },
     "1", "GGFGGG", 2, "in gebruik door minicom (pid 4321)", "kill 4321"},
    {"een slot in /proc/locks verraadt een onzichtbare houder",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // Process 777 gets no fd links, so only the lock line below can tie it to the port.
         s.Proces(777, "korvain9");
         // The lock line names the node by its device major and minor in hex and by its inode,
         // taken from the real file in the tree, in the field layout of /proc/locks.
         struct stat st {};
         ::stat((s.Wortel() + "/dev/ttyUSB0").c_str(), &st);
         char regel[128];
         std::snprintf(regel, sizeof regel, "1: FLOCK  ADVISORY  WRITE 777 %02x:%02x:%llu 0 EOF\n",
                       ::major(st.st_dev), ::minor(st.st_dev),
                       static_cast<unsigned long long>(st.st_ino));
         s.Schrijf("/proc/locks", regel);
     },
     "1", "GGFGGG", 2, "in gebruik door korvain9 (pid 777)", "kill 777"},
    {"brltty neemt de CH340",
     [](NepSysteem& s) {
         s.VoegToe(kCh340);
         Brltty(s);
     },
     "1", "GGGFGG", 3, "neemt met /usr/lib/udev/rules.d/85-brltty.rules deze adapter (1a86:7523)",
     "sudo apt remove brltty"},
    {"brltty heeft de poort al weggenomen", [](NepSysteem& s) { Brltty(s); }, "1", "FNNFGG", 3,
     "gewone USB-seriële adapters (CH340, CP210x)",
     "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules"},
    {"brltty laat de FTDI met rust (alleen een commentaar noemt hem)",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         Brltty(s);
     },
     "1", "GGGGGG", 3, "nemen deze adapter niet", ""},
    {"brltty-regel uitgeschakeld",
     [](NepSysteem& s) {
         s.VoegToe(kCh340);
         Brltty(s);
         // A rule of the same name in /etc/udev/rules.d, linked to /dev/null, masks the one under
         // /usr/lib, so the brltty check is expected to be G.
         s.Link("/etc/udev/rules.d/85-brltty.rules", "/dev/null");
     },
     "1", "GGGGGG", 3, "zijn udev-regel is uitgeschakeld", ""},
    {"oudere brltty-regel met ATTRS",
     [](NepSysteem& s) {
         s.VoegToe(kCh340);
         // No /usr/bin/brltty is written here: the rules file alone, under /lib and in the ATTRS
         // form, is expected to give F.
         s.Schrijf("/lib/udev/rules.d/85-brltty.rules",
                   "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", RUN+=\"brltty\"\n");
     },
     "1", "GGGFGG", 3, "deze adapter (1a86:7523)", "sudo apt remove brltty"},
    {"ModemManager en een CDC-ACM-poort",
     [](NepSysteem& s) {
         s.VoegToe(kPico);
         // The link makes COM1 the ACM device, which has no ttyUSB number of its own.
         s.PoortLink("com1", "/dev/ttyACM0");
         s.Proces(612, "ModemManager");
     },
     "1", "GGGGFG", 4, "ModemManager draait (pid 612) en negeert /dev/ttyACM0 niet",
     "echo 'ATTRS{idVendor}==\"2e8a\", ATTRS{idProduct}==\"000a\", "
     "ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
     "/etc/udev/rules.d/99-korvain9-modemmanager.rules"},
    {"ModemManager en een USB-seriële chip",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         s.Proces(612, "ModemManager");
     },
     "1", "GGGGLG", 4, "bij dit soort adapter doet het dat meestal niet", "ID_MM_DEVICE_IGNORE"},
    {"ModemManager negeert de poort al",
     [](NepSysteem& s) {
         s.VoegToe(kPico);
         s.Proces(612, "ModemManager");
         // The udev data file is named after the Pico's device number 166:0 and sets
         // ID_MM_DEVICE_IGNORE, so the ModemManager check is G. This case passes a device path
         // instead of a number.
         s.Schrijf("/run/udev/data/c166:0", "E:ID_MM_CANDIDATE=1\nE:ID_MM_DEVICE_IGNORE=1\n");
     },
     "/dev/ttyACM0", "GGGGGG", 4, "laat /dev/ttyACM0 met rust", ""},
    {"flatpak zonder apparaten",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         s.Schrijf("/.flatpak-info",
                   "[Application]\nname=nl.korvain.Editor\n\n[Context]\nshared=network;ipc;\n");
     },
     "1", "GGGGGF", 5, "flatpak nl.korvain.Editor zonder toegang tot apparaten",
     "flatpak override --user --device=all nl.korvain.Editor"},
    {"flatpak met alle apparaten",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         s.Schrijf("/.flatpak-info",
                   "[Application]\nname=nl.korvain.Editor\n[Context]\n"
                   "devices=all;\n");
     },
     "1", "GGGGGG", 5, "met toegang tot alle apparaten", ""},
    {"snap",
     [](NepSysteem& s) {
         s.VoegToe(kFtdi);
         // Only SNAP_NAME is set in /proc/self/environ. The expected verdict is L, not F.
         s.ZetOmgeving("SNAP_NAME", "korvain9");
     },
     "1", "GGGGGL", 5, "als snap korvain9", "sudo snap connect korvain9:raw-usb"},
    {"een apparaatpad in plaats van een nummer", [](NepSysteem& s) { s.VoegToe(kPico); },
     "/dev/serial/by-id/none", "FNNGGG", 0, "/dev/serial/by-id/none bestaat niet",
     "Aanwezig: /dev/ttyACM0 (Pico (cdc_acm, 2e8a:000a)). Om dat apparaat te gebruiken: "
     "--poort /dev/ttyACM0"},
};

// Runs every case on its own tree. An ASSERT failure returns from the whole test, so the later
// cases are then not run.
TEST(Dokter, EachTroubleGetsItsVerdictAndAdvice) {
    for (const Geval& g : kGevallen) {
        SCOPED_TRACE(g.naam);
        NepSysteem s;
        g.opzet(s);
        const TDiagnose d =
            poorten::Onderzoek(g.poort, poorten::TSysteemWortel(s.Wortel()), s.PoortenMap());
        ASSERT_EQ(d.controles.size(), 6u);
        std::string oordelen;
        for (const TControle& c : d.controles) oordelen += Letter(c.oordeel);
        EXPECT_EQ(oordelen, g.oordelen);
        // Gezond must be true exactly when no check failed.
        EXPECT_EQ(d.Gezond(), oordelen.find('F') == std::string::npos);
        const TControle& c = d.controles[static_cast<std::size_t>(g.controle)];
        EXPECT_NE(c.bevinding.find(g.bevinding), std::string::npos) << c.bevinding;
        // advies is never null in the table, so its first character tells an empty expectation
        // apart. With none expected, advice must be present exactly when the check failed.
        if (*g.advies) {
            EXPECT_NE(c.advies.find(g.advies), std::string::npos) << c.advies;
        } else {
            EXPECT_EQ(c.oordeel == TOordeel::Fout, !c.advies.empty()) << c.advies;
        }
        // Every failed check says what to do.
        for (const TControle& k : d.controles) {
            if (k.oordeel == TOordeel::Fout) {
                EXPECT_FALSE(k.advies.empty()) << k.onderwerp;
            }
        }
    }
}

// Asks for COM1 on an empty system. The six subjects must come in this fixed order, the same order
// the letter strings in kGevallen follow.
TEST(Dokter, TheChecksComeInTheirOrder) {
    NepSysteem s;
    const TDiagnose d =
        poorten::Onderzoek("1", poorten::TSysteemWortel(s.Wortel()), s.PoortenMap());
    std::string onderwerpen;
    for (const TControle& c : d.controles) onderwerpen += c.onderwerp + ";";
    EXPECT_EQ(onderwerpen, "apparaat;toegang;in gebruik;brltty;ModemManager;sandbox;");
}

}  // namespace
