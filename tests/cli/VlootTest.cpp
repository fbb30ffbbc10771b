// The parts of a fleet run that need no radio: radios.csv, the port list, the report and the
// exit code.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include "Image.h"
#include "RadioTabel.h"
#include "SettingsMap.h"
#include "Vloot.h"
#include "VlootRapport.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Every table in these tests is read with VlootPort as the port argument, so port cells such as 1
// or com2 are expected back in the uppercase COMn form that the assertions check.
std::optional<RadioTabel> Lees(const std::string& tekst, std::string& fout) {
    return RadioTabel::Lees(tekst, &VlootPoort, fout);
}

// Builds a blank K8 image that holds only the given call code, so that a label-keyed table has a
// value to match. A failed write is reported by EXPECT_TRUE, but the image is still returned.
eeprom::Image MetOproepCode(const std::string& code) {
    eeprom::Image image{};
    eeprom::MaakLeegImage(image, eeprom::ImageKind::K8);
    eeprom::SettingsModel m;
    EXPECT_TRUE(eeprom::SchrijfTekstVeld(image, m.OproepCode, eeprom::veld::kOproepCode, code));
    return image;
}

TEST(RadioTabel, ByPortEveryFormOfAPortAndEmptyCellsSetNothing) {
    std::string fout;
    const auto t = Lees(
        "Poort,Ident,ToetsPiep\r\n1,12345678,Ja\r\ncom2,,Nee\r\n"
        "/dev/ttyUSB3,abcdef00,\r\n",
        fout);
    ASSERT_TRUE(t.has_value()) << fout;
    EXPECT_TRUE(t->OpPoort());
    EXPECT_EQ(t->SleutelNaam(), "Poort");
    ASSERT_EQ(t->Regels().size(), 3u);
    EXPECT_EQ(t->Regels()[0].sleutel, "COM1");
    EXPECT_EQ(t->Regels()[1].sleutel, "COM2");
    EXPECT_EQ(t->Regels()[2].sleutel, "/dev/ttyUSB3");
    const eeprom::Image leeg{};
    ASSERT_NE(t->Zoek("COM2", leeg), nullptr);
    EXPECT_EQ(t->Zoek("COM2", leeg)->regel, 3);
    EXPECT_EQ(t->Zoek("COM3", leeg), nullptr);
    EXPECT_EQ(t->SleutelWaarde("COM2", leeg), "COM2");

    // Row 2 sets the flag only; row 3 the code only.
    for (const auto& [regel, ident, piep] : std::vector<std::tuple<std::size_t, std::string, bool>>{
             {1, "FFFFFFFF", false}, {2, "ABCDEF00", true}}) {
        // Each image starts from the blank K8 contents with the key beep switched on. An empty
        // cell must leave a value as it was, so an unchanged Ident reads FFFFFFFF and an empty
        // ToetsPiep cell leaves the beep on.
        eeprom::Image image{};
        eeprom::MaakLeegImage(image, eeprom::ImageKind::K8);
        image[eeprom::veld::kAlgemeneVlaggen] = 0x40;  // the key beep on
        // Regels()[1] is the com2 row: its Ident cell is empty and its Nee turns the beep off.
        // Regels()[2] has the lowercase ident abcdef00, which is stored as ABCDEF00.
        RadioTabel::PasToe(t->Regels()[regel], image);
        eeprom::SettingsModel m;
        eeprom::DecodeerInstellingen(image, m);
        EXPECT_EQ(m.Ident, ident) << regel;
        EXPECT_EQ(m.ToetsPiep, piep) << regel;
    }
}

// Two spreadsheet exports must give the same two rows. The first uses semicolons, a UTF-8
// byte-order mark, trailing empty columns, an all-empty row and a quoted cell. The second uses
// tabs and a blank line. The waarden list holds only the non-empty cells, without their quotes, so
// the second row has exactly one value.
TEST(RadioTabel, ASpreadsheetsFileItsSeparatorEmptyColumnsAndRows) {
    for (const char* tekst :
         {"\xEF\xBB\xBFPoort;Ident;;\r\n1;12345678;;\r\n;;;\r\n2;\"ABCDEF00\";;\r\n",
          "Poort\tIdent\n1\t12345678\n\n2\tABCDEF00\n"}) {
        SCOPED_TRACE(tekst);
        std::string fout;
        const auto t = Lees(tekst, fout);
        ASSERT_TRUE(t.has_value()) << fout;
        ASSERT_EQ(t->Regels().size(), 2u);
        EXPECT_EQ(t->Regels()[1].sleutel, "COM2");
        ASSERT_EQ(t->Regels()[1].waarden.size(), 1u);
        EXPECT_EQ(t->Regels()[1].waarden[0].second, "ABCDEF00");
    }
}

// The lowercase header oproepcode is accepted as the OproepCode setting, so the table is keyed on
// the value the radio holds rather than on its port. Zoek then reads the call code from the image
// and ignores COM1. The lowercase cell abcdef01 still matches the radio's ABCDEF01, and a radio
// holding ABCDEF02 matches no row.
TEST(RadioTabel, ByLabelMatchesTheValueTheRadioHolds) {
    std::string fout;
    const auto t = Lees("oproepcode,ZenderPLL\nabcdef01,00001234\n12345678,00005678\n", fout);
    ASSERT_TRUE(t.has_value()) << fout;
    EXPECT_FALSE(t->OpPoort());
    EXPECT_EQ(t->SleutelNaam(), "OproepCode");
    const eeprom::Image radio = MetOproepCode("ABCDEF01");
    const RadioRegel* r = t->Zoek("COM1", radio);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->regel, 2);
    EXPECT_EQ(t->SleutelWaarde("COM1", radio), "ABCDEF01");
    EXPECT_EQ(t->Zoek("COM1", MetOproepCode("ABCDEF02")), nullptr);
}

// Any one bad cell rejects the whole file. Lees returns no table, and the message must contain the
// listed text. Header errors name the column by number, while data errors name it by header, for
// example kolom Ident. In the duplicate-key cases, 1 and COM1 become the same port after
// normalization, and the later line is named first.
TEST(RadioTabel, RefusesTheWholeFileWithLineColumnAndReason) {
    const struct {
        const char* tekst;
        const char* fout;
    } gevallen[] = {
        {"", "geen kopregel"},
        {"Kanaal,Ident\n",
         "regel 1, kolom 1: 'Kanaal' is geen instelling uit de listing en niet Poort"},
        {"Poort,Poort\n", "regel 1, kolom 2: 'Poort' is geen instelling uit de listing"},
        // A slip in a column's name gets the label meant, whatever the case; the key column
        // may also have meant Poort. Two labels equally close get no guess.
        {"Poort,Oproepcode2\n",
         "regel 1, kolom 2: 'Oproepcode2' is geen instelling uit de listing; bedoelde u "
         "'OproepCode'?"},
        {"Port,Ident\n",
         "regel 1, kolom 1: 'Port' is geen instelling uit de listing en niet Poort; bedoelde u "
         "'Poort'?"},
        {"Poort,toetspiepp\n",
         "'toetspiepp' is geen instelling uit de listing; bedoelde u "
         "'ToetsPiep'?"},
        {"Poort,Ident,ident\n", "regel 1, kolom Ident: deze kolom staat er twee keer"},
        {"OproepCode,OproepCode\n", "deze kolom staat er twee keer"},
        {"Poort,KanaalUitvoering\n", "wordt niet per radio gezet"},
        {"Poort,Ident\n1,1234\n", "regel 2, kolom Ident: '1234': 8 hexadecimale cijfers verwacht"},
        {"Poort,ToetsPiep\n1,ja\n2,waar\n", "regel 3, kolom ToetsPiep: 'waar': Ja of Nee verwacht"},
        {"Poort,Ident\n1\n", "regel 2: 1 kolommen, de kopregel heeft er 2"},
        {"Poort,Ident\n1,00000001\nCOM1,00000002\n",
         "regel 3 en regel 2 hebben dezelfde sleutel Poort 'COM1'"},
        {"OproepCode,Ident\nabcdef00,00000001\nABCDEF00,00000002\n",
         "regel 3 en regel 2 hebben dezelfde sleutel OproepCode 'ABCDEF00'"},
        {"Poort,Ident\n9,00000001\n", "regel 2, kolom Poort: '9' is geen poort"},
        {"Poort,Ident\n ,00000001\n", "regel 2, kolom Poort: de sleutel is leeg"},
        {"OproepCode,Ident\n12,00000001\n",
         "regel 2, kolom OproepCode: '12': 8 hexadecimale cijfers verwacht"},
        {"Poort,Ident\n\"1,00000001\n", "regel 2: het aanhalingsteken"},
        {"Poort,Ident\n1,AB\x1B[31m\n",
         "kolom Ident: 'AB\\x1B[31m': 8 hexadecimale cijfers verwacht"},
    };
    // Only a substring of the message is compared, so each case pins just the part it is about.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        std::string fout;
        EXPECT_FALSE(Lees(g.tekst, fout).has_value());
        EXPECT_NE(fout.find(g.fout), std::string::npos) << fout;
    }
}

// The port list is trimmed around each comma. Numbers become COMn, com is uppercased, and absolute
// paths, including ones with colons, are kept as given.
TEST(LeesPoorten, EveryFormOnceAtMostSixteen) {
    std::string fout;
    const auto p = LeesPoorten(" 1, COM2 ,com3,/dev/ttyUSB9,/dev/serial/by-path/pci-0:1", fout);
    ASSERT_TRUE(p.has_value()) << fout;
    EXPECT_EQ(*p, (std::vector<std::string>{"COM1", "COM2", "COM3", "/dev/ttyUSB9",
                                            "/dev/serial/by-path/pci-0:1"}));
    // A relative path is made absolute against the working directory, so the expected value is
    // built from getcwd.
    std::vector<char> map(4096);
    ASSERT_NE(::getcwd(map.data(), map.size()), nullptr);
    EXPECT_EQ(LeesPoorten("poorten/com1", fout)->front(),
              std::string(map.data()) + "/poorten/com1");

    // Two names of one device.
    const fs::path tmp =
        fs::temp_directory_path() / ("korvain9-poorten-" + std::to_string(::getpid()));
    fs::create_directories(tmp);
    std::ofstream(tmp / "tty").put('x');
    fs::create_symlink(tmp / "tty", tmp / "link");
    std::string zestien;
    for (int i = 0; i < 16; ++i) zestien += "/dev/x" + std::to_string(i) + ",";
    const struct {
        std::string lijst;
        const char* fout;
    } gevallen[] = {
        {"1,COM1", "--poorten: COM1 en COM1 zijn dezelfde poort"},
        {"COM2,2", "--poorten: COM2 en 2 zijn dezelfde poort"},
        {(tmp / "tty").string() + "," + (tmp / "link").string(), "zijn dezelfde poort ("},
        {"1,,2", "--poorten: een lege plaats in de lijst"},
        {"", "--poorten: een lege plaats in de lijst"},
        {"5", "--poorten: '5' is geen poort"},
        {"ttyUSB0", "--poorten: 'ttyUSB0' is geen poort"},
        {zestien + "/dev/x16", "--poorten: 17 poorten; hoogstens 16"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.lijst);
        std::string f;
        EXPECT_FALSE(LeesPoorten(g.lijst, f).has_value());
        EXPECT_NE(f.find(g.fout), std::string::npos) << f;
    }
    EXPECT_TRUE(LeesPoorten(zestien.substr(0, zestien.size() - 1), fout).has_value()) << fout;
    fs::remove_all(tmp);
}

// Builds a result in which only the outcome is set. The exit code and the summary look at nothing
// else.
VlootResultaat Uitkomst(VlootUitkomst u) {
    VlootResultaat r;
    r.uitkomst = u;
    return r;
}

// The cases rank the outcomes. Any Verbinding gives 3, even alongside differences. Otherwise any
// Verschilt, GeenRegel, DubbeleRegel or Geweigerd gives 1, and only checked or dry-run radios give
// 0. A nonzero signal overrides all of these with 128 plus the signal, so SIGINT (2) gives 130,
// SIGTERM (15) gives 143 and SIGHUP (1) gives 129.
TEST(VlootAfsluitcode, LinkBeforeDifferenceBeforeSuccess) {
    using U = VlootUitkomst;
    const struct {
        std::vector<U> uitkomsten;
        int signaal;
        int code;
    } gevallen[] = {
        {{U::Gecontroleerd, U::Gecontroleerd}, 0, 0},
        {{U::Proef, U::Proef}, 0, 0},
        {{U::Gecontroleerd, U::Verschilt}, 0, 1},
        {{U::GeenRegel, U::Gecontroleerd}, 0, 1},
        {{U::Gecontroleerd, U::DubbeleRegel}, 0, 1},
        {{U::Geweigerd}, 0, 1},
        {{U::Verschilt, U::Verbinding, U::GeenRegel}, 0, 3},
        {{U::Proef, U::Verbinding}, 0, 3},
        {{U::Onderbroken, U::Gecontroleerd}, SIGINT, 130},
        {{U::Onderbroken}, SIGTERM, 143},
        {{U::Verbinding, U::Onderbroken}, SIGHUP, 129},
    };
    for (const auto& g : gevallen) {
        std::vector<VlootResultaat> radios;
        for (const U u : g.uitkomsten) radios.push_back(Uitkomst(u));
        EXPECT_EQ(VlootAfsluitcode(radios, g.signaal), g.code)
            << g.uitkomsten.size() << " " << g.signaal;
    }
}

// Builds one checked radio with a key and 125.4 seconds, and one radio with a connection failure,
// no key and a long by-path port. The long port tests how the columns widen.
std::vector<VlootResultaat> Twee() {
    VlootResultaat a = Uitkomst(VlootUitkomst::Gecontroleerd);
    a.poort = "COM1";
    a.apparaat = "/dev/ttyUSB0";
    a.sleutel = "ABCDEF01";
    a.tekst = "geprogrammeerd en gecontroleerd";
    a.seconden = 125.4;
    VlootResultaat b = Uitkomst(VlootUitkomst::Verbinding);
    b.poort = "/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0";
    b.apparaat = "/dev/ttyUSB1";
    b.tekst = "geen antwoord";
    b.seconden = 2.2;
    return {a, b};
}

TEST(VlootTekst, OneRowPerPortInColumns) {
    VlootRun run;
    run.sleutel = "OproepCode";
    const std::string t = VlootTekst(run, Twee());
    std::vector<std::string> regels;
    for (std::size_t b = 0, e; (e = t.find('\n', b)) != std::string::npos; b = e + 1) {
        regels.push_back(t.substr(b, e - b));
    }
    ASSERT_EQ(regels.size(), 3u) << t;
    EXPECT_EQ(regels[0].rfind("Poort ", 0), 0u);
    EXPECT_EQ(regels[1].rfind("COM1 ", 0), 0u);
    // Every column begins where its title does; the time stands flush right.
    for (const char* kolom : {"Apparaat", "OproepCode", "Uitkomst"}) {
        const std::size_t k = regels[0].find(kolom);
        ASSERT_NE(k, std::string::npos) << kolom;
        EXPECT_EQ(regels[1].substr(k, 4), std::string(kolom) == "Apparaat"   ? "/dev"
                                          : std::string(kolom) == "Uitkomst" ? "gepr"
                                                                             : "ABCD");
        // The long port in row 2 must not push any later column out of line, so the character just
        // before each column start is still a space.
        EXPECT_EQ(regels[2][k - 1], ' ');
    }
    // The device column is twelve characters wide plus a two-space gap, so the radio without a key
    // shows a dash as its key cell.
    EXPECT_EQ(regels[2].substr(regels[2].find("/dev/ttyUSB1") + 14, 2), "- ");  // no key
    // The seconds are shown as m:ss and rounded, so 125.4 becomes 2:05 and 2.2 becomes 0:02.
    // Because the time column is right-aligned, all three lines have the same length.
    EXPECT_EQ(regels[1].substr(regels[1].size() - 4), "2:05");
    EXPECT_EQ(regels[2].substr(regels[2].size() - 4), "0:02");
    EXPECT_EQ(regels[0].size(), regels[1].size());
    EXPECT_EQ(regels[1].size(), regels[2].size());

    // Without a key name the key column is left out altogether.
    run.sleutel.clear();
    EXPECT_EQ(VlootTekst(run, Twee()).find("OproepCode"), std::string::npos);
}

// Keyed on the port, each radio's key is its port: the column stands once.
TEST(VlootTekst, KeyedOnThePortThePortColumnStandsOnce) {
    VlootRun run;
    run.sleutel = "Poort";
    std::vector<VlootResultaat> radios = Twee();
    radios[0].sleutel = radios[0].poort;
    const std::string t = VlootTekst(run, radios);
    const std::string kop = t.substr(0, t.find('\n'));
    EXPECT_EQ(kop.find("Poort"), 0u) << kop;
    EXPECT_EQ(kop.find("Poort", 1), std::string::npos) << kop;
    EXPECT_EQ(t.find("COM1", t.find("COM1") + 1), std::string::npos) << t;

    // In a dry run, each radio's text is printed as a block headed by port, device and text, ahead
    // of the table.
    run.proef = true;
    radios[0].uitkomst = VlootUitkomst::Proef;
    radios[0].tekst = "proef: geen wijzigingen";
    const std::string proef = VlootTekst(run, radios);
    EXPECT_EQ(proef.rfind("COM1 (/dev/ttyUSB0): proef: geen wijzigingen\n", 0), 0u) << proef;
}

// Each change is indented under its radio as "old -> new". A setting is shown by name, and a
// channel field is prefixed with its position (3 here). A blank line separates the blocks from the
// table header.
TEST(VlootTekst, ADryRunListsTheChangesPerRadio) {
    VlootRun run;
    run.proef = true;
    std::vector<VlootResultaat> radios = Twee();
    radios[0].uitkomst = VlootUitkomst::Proef;
    radios[0].tekst = "proef: 2 wijzigingen";
    radios[0].wijzigingen = {
        {listing::Verschil::Soort::Instelling, "Groepsoproep", 0, -1, 0, "AAAAAFFF", "12345678"},
        {listing::Verschil::Soort::Kanaal, "TX freq.", 3, 1, 0, "145.00000", "145.02500"}};
    const std::string verwacht =
        "COM1 (/dev/ttyUSB0): proef: 2 wijzigingen\n"
        "  Groepsoproep: AAAAAFFF -> 12345678\n"
        "  positie 3, TX freq.: 145.00000 -> 145.02500\n\n"
        "Poort ";
    EXPECT_EQ(VlootTekst(run, radios).substr(0, verwacht.size()), verwacht);
}

// The line under the table counts every outcome that occurred, whichever way the run ended.
TEST(VlootSamenvatting, CountsTheOutcomesThatOccurred) {
    using U = VlootUitkomst;
    const struct {
        std::vector<U> uitkomsten;
        const char* tekst;
    } gevallen[] = {
        {{U::Gecontroleerd, U::Gecontroleerd}, "2 radio's: 2 gecontroleerd.\n"},
        {{U::Verbinding}, "1 radio: 1 met een verbindingsfout.\n"},
        {{U::Verbinding, U::GeenRegel, U::Gecontroleerd, U::Verschilt, U::Verbinding},
         "5 radio's: 1 gecontroleerd, 1 verschilt na programmeren, 1 niet geprogrammeerd (geen "
         "regel in radios.csv), 2 met een verbindingsfout.\n"},
        {{U::Proef, U::Onderbroken}, "2 radio's: 1 gelezen als proef, 1 onderbroken.\n"},
    };
    for (const auto& g : gevallen) {
        std::vector<VlootResultaat> radios;
        for (const U u : g.uitkomsten) radios.push_back(Uitkomst(u));
        EXPECT_EQ(VlootSamenvatting(radios), g.tekst);
    }
}

// The cells hold Latin-1 bytes, the bytes FF FE, a quote, a backslash and a newline, yet VlootJson
// must still yield valid UTF-8 JSON. The quote, backslash and newline must survive the round trip,
// and the UTF-8 é in the backup path must be kept as it is.
TEST(VlootJson, ValidUtf8WhateverACellHolds) {
    VlootRun run;
    run.plan = "plan-\xE9t\xE9.bin";  // Latin-1 bytes, not UTF-8
    run.sha256 = "00ff";
    run.id = "run-1";
    run.sleutel = "Poort";
    std::vector<VlootResultaat> radios = Twee();
    radios[0].sleutel = "\xFF\xFE\"\\\n";
    radios[0].backups = {"/tmp/b\xC3\xA9.bin"};
    radios[1].uitkomst = VlootUitkomst::Proef;
    radios[1].wijzigingen = {{listing::Verschil::Soort::Adres, "", 0, -1, 0x1FF9, "00", "12"}};
    const std::string json = VlootJson(run, radios, 3);

    // The bytes are decoded as UTF-8 on their own first, so invalid UTF-8 is caught apart from the
    // JSON parse below.
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString tekst = decoder.decode(QByteArray::fromStdString(json));
    EXPECT_FALSE(decoder.hasError());
    QJsonParseError fout{};
    const QJsonObject doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(json), &fout).object();
    ASSERT_EQ(fout.error, QJsonParseError::NoError) << json;
    EXPECT_EQ(doc["afsluitcode"].toInt(), 3);
    EXPECT_EQ(doc["plan"].toObject()["sha256"].toString(), "00ff");
    EXPECT_EQ(doc["sleutel"].toString(), "Poort");
    const QJsonArray lijst = doc["radios"].toArray();
    ASSERT_EQ(lijst.size(), 2);
    const QJsonObject a = lijst[0].toObject();
    EXPECT_EQ(a["poort"].toString(), "COM1");
    EXPECT_EQ(a["uitkomst"].toString(), "gecontroleerd");
    EXPECT_EQ(a["verschillen"].toInt(-1), 0);
    EXPECT_DOUBLE_EQ(a["seconden"].toDouble(), 125.4);
    EXPECT_TRUE(a["sleutel"].toString().endsWith("\"\\\n"));
    EXPECT_EQ(a["backups"].toArray()[0].toString(), QString::fromUtf8("/tmp/b\xC3\xA9.bin"));
    const QJsonObject b = lijst[1].toObject();
    // The radio with no key has a JSON null key. Its address change is written as a 0x hex string,
    // and the third argument to VlootJson shows up as afsluitcode.
    EXPECT_TRUE(b["sleutel"].isNull());
    const QJsonObject w = b["wijzigingen"].toArray()[0].toObject();
    EXPECT_EQ(w["soort"].toString(), "adres");
    EXPECT_EQ(w["adres"].toString(), "0x1FF9");
    EXPECT_EQ(w["b"].toString(), "12");
}

}  // namespace
}  // namespace cli
