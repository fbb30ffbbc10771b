// korvain9-cli poorten and dokter as processes: the port list of a fake bench as a user reads it
// and as a script parses it, the doctor's exit codes, and the doctor's radio check against the
// radio simulator (answering, silent, with another password).
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "CliProces.h"
#include "NepSysteem.h"
#include "RadioSim.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using nep::kFtdi;

CliUitkomst Draai(const NepSysteem& s, const std::vector<std::string>& args) {
    return LopendeCli(
               args, s.Wortel(), std::string(),
               {"KORVAIN9_SYSTEEMWORTEL=" + s.Wortel(), "KORVAIN9_PORTS_DIR=" + s.PoortenMap()})
        .Wacht();
}

void Bank(NepSysteem& s) {
    s.VoegToe(kFtdi);
    s.VoegToe({"ttyACM0", "cdc_acm", "2e8a", "000a", "Raspberry Pi", "Pico", "", 5, "", "166:0"});
    s.PoortLink("com2", "/dev/ttyACM0");
    s.Proces(4321, "minicom", {"/dev/ttyACM0"});
}

TEST(Poorten, TheListAsAUserReadsIt) {
    NepSysteem s;
    Bank(s);
    const CliUitkomst u = Draai(s, {"poorten"});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    const std::string m = s.PoortenMap();
    EXPECT_EQ(u.uit,
              "COM1 = /dev/ttyUSB0\n"
              "    via:            COM1: ttyUSB-nummer\n"
              "    soort:          USB-serieel, stuurprogramma ftdi_sio\n"
              "    USB:            0403:6001 \u00b7 FTDI \u00b7 FT232R USB UART\n"
              "    serienummer:    A10K3XYZ\n"
              "    aansluiting:    pci-0000:00:14.0-usb-0:2:1.0-port0\n"
              "    by-id:          /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0\n"
              "    toegang:        ja: u (alice) mag /dev/ttyUSB0 openen (rw-rw----, groep "
              "dialout)\n"
              "    in gebruik:     nee\n"
              "\n"
              "COM2 = /dev/ttyACM0\n"
              "    via:            COM2: link com2 in de poortenmap\n"
              "    soort:          USB-serieel, stuurprogramma cdc_acm\n"
              "    USB:            2e8a:000a \u00b7 Raspberry Pi \u00b7 Pico\n"
              "    serienummer:    (geen)\n"
              "    aansluiting:    pci-0000:00:14.0-usb-0:5:1.0\n"
              "    link:           " +
                  m +
                  "/com2\n"
                  "    toegang:        ja: u (alice) mag /dev/ttyACM0 openen (rw-rw----, groep "
                  "dialout)\n"
                  "    in gebruik:     ja, door minicom (pid 4321)\n"
                  "\n"
                  "Poortenmap: " +
                  m + "\n");
}

// A USB device names its maker, product and serial number itself, and any program names
// itself: escape sequences in them are shown as text, never sent to the terminal.
TEST(Poorten, EscapesFromTheSystemAreShownNotObeyed) {
    NepSysteem s;
    s.VoegToe({"ttyUSB0", "ftdi_sio", "0403", "6001", "FT\x1B[2JDI", "UART\x07", "A1\x1B]0;x", 2,
               "", "188:0"});
    s.Proces(4321, "mini\x1B[31mcom", {"/dev/ttyUSB0"});
    const CliUitkomst u = Draai(s, {"poorten"});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit.find('\x1B'), std::string::npos) << u.uit;
    EXPECT_EQ(u.uit.find('\x07'), std::string::npos) << u.uit;
    for (const char* z : {"FT\\x1B[2JDI", "UART\\x07", "A1\\x1B]0;x", "mini\\x1B[31mcom"}) {
        EXPECT_NE(u.uit.find(z), std::string::npos) << z;
    }
}

// The doctor quotes the same names in its findings (the program that holds the port): shown
// as well, never obeyed.
TEST(Dokter, EscapesFromTheSystemAreShownNotObeyed) {
    NepSysteem s;
    s.VoegToe(kFtdi);
    s.Proces(4321, "mini\x1B[31mcom", {"/dev/ttyUSB0"});
    const CliUitkomst u = Draai(s, {"dokter", "--poort", "1"});
    EXPECT_EQ(u.code, 1) << u.fout;
    EXPECT_EQ(u.uit.find('\x1B'), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("mini\\x1B[31mcom"), std::string::npos) << u.uit;
}

TEST(Poorten, TheListAsAScriptReadsIt) {
    NepSysteem s;
    Bank(s);
    s.ZetGroepen({"dialout"}, {});
    const CliUitkomst u = Draai(s, {"poorten", "--json"});
    EXPECT_EQ(u.code, 0) << u.fout;
    QJsonParseError fout{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(u.uit), &fout);
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << u.uit;
    const QJsonObject wortel = doc.object();
    EXPECT_EQ(wortel["poortenmap"].toString().toStdString(), s.PoortenMap());
    const QJsonArray poorten = wortel["poorten"].toArray();
    ASSERT_EQ(poorten.size(), 2);
    const QJsonObject ftdi = poorten[0].toObject();
    EXPECT_EQ(ftdi["apparaat"].toString(), "/dev/ttyUSB0");
    EXPECT_EQ(ftdi["soort"].toString(), "usb");
    EXPECT_EQ(ftdi["com"].toArray()[0].toObject()["nummer"].toInt(), 1);
    EXPECT_EQ(ftdi["com"].toArray()[0].toObject()["via"].toString(), "ttyUSB-nummer");
    EXPECT_EQ(ftdi["stuurprogramma"].toString(), "ftdi_sio");
    EXPECT_EQ(ftdi["usb"].toObject()["vendor"].toString(), "0403");
    EXPECT_EQ(ftdi["usb"].toObject()["serienummer"].toString(), "A10K3XYZ");
    EXPECT_EQ(ftdi["aansluiting"].toString(), "pci-0000:00:14.0-usb-0:2:1.0-port0");
    EXPECT_FALSE(ftdi["toegang"].toObject()["mag"].toBool());
    EXPECT_TRUE(ftdi["toegang"].toObject()["advies"].toString().contains("Meld u af"));
    EXPECT_TRUE(ftdi["in_gebruik"].toArray().isEmpty());
    const QJsonObject pico = poorten[1].toObject();
    EXPECT_TRUE(pico["usb"].toObject()["serienummer"].isNull());
    EXPECT_EQ(pico["links"].toArray()[0].toString().toStdString(), s.PoortenMap() + "/com2");
    EXPECT_EQ(pico["in_gebruik"].toArray()[0].toObject()["pid"].toInt(), 4321);
    EXPECT_EQ(pico["in_gebruik"].toArray()[0].toObject()["naam"].toString(), "minicom");
}

TEST(Dokter, ExitCodeAndReportOfTheChecks) {
    const struct {
        const char* naam;
        std::vector<std::string> args;
        void (*opzet)(NepSysteem&);
        int code;
        const char* regel;  // a line of the report
    } gevallen[] = {
        {"in orde", {"dokter"}, [](NepSysteem& s) { Bank(s); }, 0, "Alles in orde."},
        {"vastgehouden",
         {"dokter", "--poort", "2"},
         [](NepSysteem& s) { Bank(s); },
         1,
         "  [FOUT]    in gebruik: /dev/ttyACM0 is in gebruik door minicom (pid 4321)."},
        {"geen groep",
         {"dokter"},
         [](NepSysteem& s) {
             Bank(s);
             s.ZetGroepen({}, {});
         },
         1,
         "            wat te doen: Voeg uzelf toe aan de groep: sudo usermod -aG dialout alice; "
         "meld u daarna af en weer aan."},
        {"geen apparaat",
         {"dokter", "--poort", "4"},
         [](NepSysteem& s) { Bank(s); },
         1,
         "  [FOUT]    apparaat: COM4: /dev/ttyUSB3 en /dev/ttyS3 bestaan niet."},
        // The radio is not tried where the port cannot be opened.
        {"geen apparaat, geen radio",
         {"dokter", "--poort", "4", "--radio"},
         [](NepSysteem& s) { Bank(s); },
         1,
         "  [N.V.T.]  radio: niet geprobeerd: de poort kan niet geopend worden (de controle "
         "apparaat is mislukt)."},
        {"geen poort", {"dokter", "--poort", "9"}, [](NepSysteem&) {}, 2, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NepSysteem s;
        g.opzet(s);
        const CliUitkomst u = Draai(s, g.args);
        EXPECT_EQ(u.code, g.code) << u.uit << u.fout;
        if (g.code == 2) {
            EXPECT_EQ(u.fout,
                      "korvain9-cli: dokter: '9' is geen poort: kies 1 tot 4, COM1 tot COM4 of "
                      "een apparaat\n");
            continue;
        }
        EXPECT_EQ(u.fout, "");
        EXPECT_NE(u.uit.find(std::string(g.regel) + "\n"), std::string::npos) << u.uit;
    }
}

// On the running system a port must be what opening takes: a character device of the tty
// class answering tcgetattr. Anything else fails the device check, the checks of a port's
// rights and holders do not apply (every daemon holds /dev/null), and the radio is not tried.
TEST(Dokter, APathThatIsNoSerialPortFailsTheDeviceCheck) {
    TijdelijkeMap tijdelijk("korvain9-dokter");
    const fs::path map = tijdelijk.Pad();
    const std::string bestand = (map / "radio.bin").string();
    const std::string fifo = (map / "fifo").string();
    std::ofstream(bestand) << "x";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string pad;
        std::string bevinding;  // the beginning of what the device check found
    } gevallen[] = {
        {bestand, bestand + " is een gewoon bestand, geen seriële poort."},
        {fifo, fifo + " is een FIFO (named pipe), geen seriële poort."},
        {map.string(), map.string() + " is een map, geen seriële poort."},
        // Their class (mem) where sysfs tells it, else their answer to tcgetattr.
        {"/dev/zero", "/dev/zero is een apparaat"},
        {"/dev/null", "/dev/null is een apparaat"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        const CliUitkomst u =
            LopendeCli({"dokter", "--poort", g.pad, "--radio"}, map.string()).Wacht();
        EXPECT_EQ(u.code, 1) << u.uit << u.fout;
        EXPECT_EQ(u.fout, "");
        const std::size_t apparaat = u.uit.find("  [FOUT]    apparaat: " + g.bevinding);
        ASSERT_NE(apparaat, std::string::npos) << u.uit;
        const std::string regel = u.uit.substr(apparaat, u.uit.find('\n', apparaat) - apparaat);
        EXPECT_NE(regel.find("geen seriële poort."), std::string::npos) << regel;
        for (const std::string& n :
             {std::string("  [N.V.T.]  toegang: geen seriële poort."),
              std::string("  [N.V.T.]  in gebruik: geen seriële poort."),
              std::string(
                  "  [N.V.T.]  radio: niet geprobeerd: de poort kan niet geopend worden (de "
                  "controle apparaat is mislukt).")}) {
            EXPECT_NE(u.uit.find(n + "\n"), std::string::npos) << n << "\n" << u.uit;
        }
        EXPECT_EQ(u.uit.find("Alles in orde"), std::string::npos) << u.uit;
    }
    // The FIFO was not opened: nothing waits on it (a FIFO opened for reading alone would
    // block), and it is still there as it was.
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// The radio's answer: the read request, the acknowledgement, and at once the closing bytes of
// a cancelled read; nothing else reaches the radio and nothing is stored.
TEST(Dokter, TheRadioAnswersOrNot) {
    const Bytes kVerzoek = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x20, 0x00};
    const Bytes kSluit = {0xF9, 0x27, 0xFF};
    const struct {
        const char* naam;
        std::vector<std::string> sim;
        int code;
        const char* regel;
    } gevallen[] = {
        {"antwoordt", {}, 0, "  [OK]      radio: de radio antwoordde na "},
        {"zwijgt",
         {"--geen-antwoord"},
         3,
         "  [FOUT]    radio: de radio antwoordde niet binnen 2 s (10 bytes terug)."},
        {"ander paswoord",
         {"--paswoord", "11111111"},
         3,
         "            wat te doen: Staat de radio aan en zit de kabel goed? Klopt het paswoord "
         "(--paswoord)? Een radio met een ander systeempaswoord zwijgt."},
        {"verkeerde bevestiging",
         {"--ack-omgewisseld"},
         3,
         "  [FOUT]    radio: de radio antwoordde zonder de bevestiging F8 46."},
    };
    const fs::path map = fs::temp_directory_path();
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RadioSim sim(Bytes(8192, 0x5A), g.sim, /*getimed=*/true);
        ASSERT_TRUE(sim.Klaar());
        const CliUitkomst u =
            LopendeCli({"dokter", "--poort", sim.Poort(), "--radio"}, map.string()).Wacht();
        EXPECT_EQ(u.code, g.code) << u.uit << u.fout;
        EXPECT_NE(u.uit.find(g.regel), std::string::npos) << u.uit;
        Bytes verwacht = kVerzoek;
        verwacht.insert(verwacht.end(), kSluit.begin(), kSluit.end());
        EXPECT_TRUE(sim.WachtOpOntvangen(verwacht.size(), std::chrono::seconds(10)));
        EXPECT_TRUE(sim.Ontvangen() == verwacht);
    }
}

}  // namespace
