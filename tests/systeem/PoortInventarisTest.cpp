// The port inventory and the window's device line against a fake bench: adapters of every
// common kind, on-board ports with and without a UART, and a ports folder with links to an
// adapter, to a pseudo-terminal and to nothing.
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "NepSysteem.h"
#include "PoortInventaris.h"
#include "VaSerialDevice.h"

namespace {

using poorten::TInventaris;
using poorten::TPoortInfo;
using poorten::TPoortSoort;
using poorten::TSysteemWortel;

// A bench with four adapters on sockets 2 to 5, ttyS0 with a UART and ttyS1 without, a
// pseudo-terminal node, and three links in the ports folder: to the Pico, to a missing pts/9 and
// to pts/3. minicom holds ttyUSB1.
void Bank(NepSysteem& s) {
    s.VoegToe({"ttyUSB0", "ftdi_sio", "0403", "6001", "FTDI", "FT232R USB UART", "A10K3XYZ", 2, "",
               "188:0"});
    s.VoegToe({"ttyUSB1", "ch341", "1a86", "7523", "", "", "", 3, "", "188:1"});
    s.VoegToe({"ttyUSB2", "cp210x", "10c4", "ea60", "Silicon Labs",
               "CP2102 USB to UART Bridge Controller", "0001", 4, "", "188:2"});
    s.VoegToe(
        {"ttyACM0", "cdc_acm", "2e8a", "000a", "Raspberry Pi", "Pico", "E66058", 5, "", "166:0"});
    s.VoegUartToe(0, 4);
    s.VoegUartToe(1, 0);
    s.Schrijf("/dev/pts/3", "");
    s.PoortLink("com2", "/dev/ttyACM0");
    s.PoortLink("com4", "/dev/pts/9");
    s.PoortLink("werkbank", "/dev/pts/3");
    s.Proces(4321, "minicom", {"/dev/ttyUSB1"});
}

std::string ComTekst(const TPoortInfo& p) {
    std::string s;
    // Renders each COM number with how it was reached, such as "COM1 via ttyUSB-nummer;". The text
    // stays empty for a device without a COM number.
    for (const auto& c : p.com) s += "COM" + std::to_string(c.nummer) + " via " + c.Hoe() + ";";
    return s;
}

TEST(PoortInventaris, EveryDeviceWithItsComNumberAndHowItIsReached) {
    NepSysteem s;
    Bank(s);
    const TInventaris inv = poorten::LeesInventaris(TSysteemWortel(s.Wortel()), s.PoortenMap());
    // The expected order puts COM-numbered entries first, by number, then the rest. ttyUSB1 gets
    // no COM because link com2 claims COM2 ahead of its number, and ttyS1 is absent because it has
    // no UART.
    const struct {
        const char* apparaat;
        const char* com;
        TPoortSoort soort;
        const char* driver;
        std::size_t links;
    } verwacht[] = {
        {"/dev/ttyUSB0", "COM1 via ttyUSB-nummer;", TPoortSoort::Usb, "ftdi_sio", 0},
        {"/dev/ttyACM0", "COM2 via link com2 in de poortenmap;", TPoortSoort::Usb, "cdc_acm", 1},
        {"/dev/ttyUSB2", "COM3 via ttyUSB-nummer;", TPoortSoort::Usb, "cp210x", 0},
        {"/dev/pts/9", "COM4 via link com4 in de poortenmap;", TPoortSoort::Ontbreekt, "", 1},
        {"/dev/pts/3", "", TPoortSoort::PseudoTerminal, "", 1},
        {"/dev/ttyS0", "", TPoortSoort::Uart, "serial", 0},
        {"/dev/ttyUSB1", "", TPoortSoort::Usb, "ch341", 0},
    };
    ASSERT_EQ(inv.poorten.size(), std::size(verwacht));
    for (std::size_t i = 0; i < inv.poorten.size(); ++i) {
        const TPoortInfo& p = inv.poorten[i];
        SCOPED_TRACE(verwacht[i].apparaat);
        EXPECT_EQ(p.id.apparaat, verwacht[i].apparaat);
        EXPECT_EQ(ComTekst(p), verwacht[i].com);
        EXPECT_EQ(p.soort, verwacht[i].soort);
        EXPECT_EQ(p.id.stuurprogramma, verwacht[i].driver);
        EXPECT_EQ(p.links.size(), verwacht[i].links);
        // Only the minicom process holds anything.
        EXPECT_EQ(p.houders.size(), p.id.apparaat == "/dev/ttyUSB1" ? 1u : 0u);
    }
    EXPECT_EQ(inv.poorten[6].houders.at(0).naam, "minicom");
    EXPECT_EQ(inv.poorten[6].houders.at(0).pid, 4321);
    // COM4 points at the entry for the missing pts/9 target. Nothing claims COM5.
    EXPECT_EQ(inv.Com(4), &inv.poorten[3]);
    EXPECT_EQ(inv.Com(5), nullptr);
}

TEST(PoortInventaris, AccessIsJudgedForEachDevice) {
    NepSysteem s;
    Bank(s);
    // dialout is in /etc/group but not in the session, so the 0660 adapter and UART nodes should
    // report NietAangemeld.
    s.ZetGroepen({"dialout"}, {});
    // With 0620 only the group may write, so the pseudo-terminal expects GeenRechten rather than
    // NietAangemeld.
    s.ZetModus("/dev/pts/3", 0620);
    const TInventaris inv = poorten::LeesInventaris(TSysteemWortel(s.Wortel()), s.PoortenMap());
    for (const TPoortInfo& p : inv.poorten) {
        SCOPED_TRACE(p.id.apparaat);
        // The missing pts/9 cannot be judged.
        if (!p.id.bestaat) {
            EXPECT_EQ(p.toegang.reden, poorten::TToegangReden::Onbekend);
        } else if (p.soort == TPoortSoort::PseudoTerminal) {
            // Only the group may write, and the user's session is not in it.
            EXPECT_EQ(p.toegang.reden, poorten::TToegangReden::GeenRechten);
        } else {
            EXPECT_EQ(p.toegang.reden, poorten::TToegangReden::NietAangemeld);
        }
    }
}

// COM0 is expected to be no port at all, unlike COM4, whose link leads to a missing device.
TEST(ApparaatRegel, NamesWhatTheChosenPortIsNow) {
    NepSysteem s;
    Bank(s);
    const TSysteemWortel w(s.Wortel());
    const struct {
        int n;
        const char* regel;
    } gevallen[] = {
        {1, "COM1 = /dev/ttyUSB0 \u00b7 FT232R USB UART \u00b7 serienr. A10K3XYZ"},
        {2, "COM2 = /dev/ttyACM0 \u00b7 Pico \u00b7 serienr. E66058"},
        {3, "COM3 = /dev/ttyUSB2 \u00b7 CP2102 USB to UART Bridge Controller \u00b7 serienr. 0001"},
        {4, "COM4: geen apparaat aangesloten"},
        {0, "COM0: geen poort"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(poorten::ApparaatRegel(g.n, s.PoortenMap(), w), g.regel);
    }
}

TEST(ApparaatRegel, FollowsPluggingAndUnplugging) {
    NepSysteem s;
    const TSysteemWortel w(s.Wortel());
    // The steps share one tree and run in order, each building on the state the previous step
    // left.
    const struct {
        const char* wat;
        std::function<void()> doe;
        const char* regel;
    } stappen[] = {
        {"leeg", [] {}, "COM2: geen apparaat aangesloten"},
        {"ttyS1 zonder UART", [&] { s.VoegUartToe(1, 0); }, "COM2: geen apparaat aangesloten"},
        {"ttyS1 krijgt een UART", [&] { s.VoegUartToe(1, 4); },
         "COM2 = /dev/ttyS1 \u00b7 seriële poort van de computer"},
        {"een CH340 zonder teksten gaat voor",
         [&] {
             // A USB adapter numbered 1 is expected to win COM2 over ttyS1. With no product texts,
             // the line falls back to the driver and vendor:product.
             s.VoegToe({"ttyUSB1", "ch341", "1a86", "7523", "", "", "", 3, "", "188:1"});
         },
         "COM2 = /dev/ttyUSB1 \u00b7 ch341 1a86:7523"},
        {"de simulator meldt zich aan",
         [&] {
             s.Schrijf("/dev/pts/4", "");
             // The link then takes precedence over both numbered devices.
             s.PoortLink("com2", "/dev/pts/4");
         },
         "COM2 = /dev/pts/4 \u00b7 pseudo-terminal"},
        {"de simulator stopt", [&] { s.Verwijder("/dev/pts/4"); },
         "COM2: geen apparaat aangesloten"},
        {"zijn link gaat weg", [&] { s.Verwijder("/home/alice/.korvain9/ports/com2"); },
         "COM2 = /dev/ttyUSB1 \u00b7 ch341 1a86:7523"},
        {"de adapter wordt uitgetrokken",
         [&] {
             s.Verwijder("/dev/ttyUSB1");
             s.Verwijder("/sys/class/tty/ttyUSB1");
         },
         "COM2 = /dev/ttyS1 \u00b7 seriële poort van de computer"},
    };
    // Once pts/4 is gone, the dangling link still holds COM2 and gives no device. Only removing
    // the link falls back to ttyUSB1, and after that to ttyS1.
    for (const auto& stap : stappen) {
        SCOPED_TRACE(stap.wat);
        stap.doe();
        EXPECT_EQ(poorten::ApparaatRegel(2, s.PoortenMap(), w), stap.regel);
    }
}

// The inventory's COM rule and the serial component's are the same rule.
TEST(PoortInventaris, ComNumbersLeadWhereTheSerialComponentOpens) {
    NepSysteem s;
    // A link to /dev/null gives COM2 a target outside the numbered devices.
    s.PoortLink("com2", "/dev/null");
    ::setenv("KORVAIN9_PORTS_DIR", s.PoortenMap().c_str(), 1);
    // The environment variable set just above points the serial component at the same ports
    // folder.
    const TSysteemWortel echt;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // Both rules must resolve each of COM1 to COM4 to the same path.
        EXPECT_EQ(poorten::ComToewijzing(n, s.PoortenMap(), echt).pad,
                  VaResolveDeviceName("COM" + std::to_string(n)));
    }
    ::unsetenv("KORVAIN9_PORTS_DIR");
}

}  // namespace
