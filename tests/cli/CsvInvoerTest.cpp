#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "CsvInvoer.h"
#include "KanaalTabel.h"
#include "TestImages.h"

namespace {

using eeprom::ImageKind;

const std::string kKop =
    "Positie,Kanaal,TX freq.,RX freq.,Squelch,Power,Raster,CTCSS TX,CTCSS RX,Tooncode "
    "Standaard,Tooncode Herhaal,CTCSS-toon TX,CTCSS-toon RX,Scannen Toon,Scannen Optie\r\n";

// The CSV row of position p as the image shows it, with column c (0..13) replaced by tekst.
std::vector<std::string> Rij(const eeprom::Image& image, int p) {
    const eeprom::ChannelRow r = eeprom::DecodeerKanaal(image, p);
    std::vector<std::string> v{std::to_string(p)};
    v.insert(v.end(), r.begin(), r.end());
    return v;
}

std::string Regel(const std::vector<std::string>& velden) {
    std::string s;
    for (std::size_t i = 0; i < velden.size(); ++i) {
        if (i) s += ',';
        const bool quote = velden[i].find_first_of(",\"") != std::string::npos;
        s += quote ? "\"" + velden[i] + "\"" : velden[i];
    }
    return s + "\r\n";
}

TEST(SchrijfCsv, HeaderMatchesTheExport) {
    const eeprom::Image image = testimages::Leeg(ImageKind::K2);
    EXPECT_EQ(cli::TabelCsv(cli::DecodeerTabel(image, ImageKind::K2)).substr(0, kKop.size()), kKop);
}

// The export of any image, read back into that same image, changes no byte: every text the
// decoder shows is taken as it is, however odd (ten-character frequencies, empty cells).
TEST(SchrijfCsv, RoundTripOverRandomImages) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const ImageKind soort = seed % 4 == 0 ? ImageKind::K2 : ImageKind::K8;
        SCOPED_TRACE(seed);
        const eeprom::Image origineel = testimages::Willekeurig(seed, soort);
        eeprom::Image image = origineel;
        const std::string csv = cli::TabelCsv(cli::DecodeerTabel(image, soort));
        const cli::CsvInvoerUitkomst r = cli::SchrijfCsv(image, soort, csv);
        ASSERT_TRUE(r.ok) << r.fout;
        EXPECT_EQ(r.geschreven, 0);
        EXPECT_TRUE(image == origineel);
    }
}

// The channel table of one image carried into another through the CSV: afterwards the second
// shows what the first showed, for every position.
TEST(SchrijfCsv, CarriesAChannelPlanIntoAnotherImage) {
    for (const ImageKind soort : {ImageKind::K8, ImageKind::K2}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(seed);
            const eeprom::Image plan = testimages::GeldigeKanalen(seed, soort);
            eeprom::Image doel = testimages::Willekeurig(seed + 100, soort);
            const eeprom::Image doelVoor = doel;
            const cli::CsvInvoerUitkomst r =
                cli::SchrijfCsv(doel, soort, cli::TabelCsv(cli::DecodeerTabel(plan, soort)));
            ASSERT_TRUE(r.ok) << r.fout;
            EXPECT_GT(r.geschreven, 0);
            EXPECT_EQ(cli::DecodeerTabel(doel, soort), cli::DecodeerTabel(plan, soort));
            // The settings area is no part of the channel table.
            EXPECT_TRUE(
                std::equal(doel.begin(), doel.begin() + eeprom::kSettingsSize, doelVoor.begin()));
        }
    }
}

// One edited cell per column gives exactly the bytes the grid's writer gives for that text.
TEST(SchrijfCsv, OneCellPerColumnAsTheGridWriter) {
    const struct {
        int kolom;
        const char* tekst;
    } gevallen[] = {
        {0, "7"},       {0, "123"},   {1, "145.62500"},  {2, "438.01250"},
        {3, "18dB(r)"}, {4, "10"},    {5, "12,5(6,25)"}, {6, "Ja"},
        {7, "Ja"},      {8, "CCITT"}, {9, "E"},          {10, "67.0"},
        {11, "250.3"},  {11, "Geen"}, {12, "F"},         {13, "Versie 3"},
    };
    // Random bytes around the field show that its neighbours in the same byte stay.
    const eeprom::Image basis = testimages::Willekeurig(7);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.kolom) + " " + g.tekst);
        const auto k = static_cast<std::size_t>(g.kolom) + 1;
        int p = 200;
        while (Rij(basis, p)[k] == g.tekst) ++p;  // a position where the text is an edit
        std::vector<std::string> rij = Rij(basis, p);
        rij[k] = g.tekst;

        eeprom::Image viaCsv = basis;
        const cli::CsvInvoerUitkomst r = cli::SchrijfCsv(viaCsv, ImageKind::K8, kKop + Regel(rij));
        ASSERT_TRUE(r.ok) << r.fout;
        EXPECT_EQ(r.geschreven, 1);

        eeprom::Image viaGrid = basis;
        eeprom::SchrijfKanaalVeld(viaGrid, g.kolom, p, g.tekst);
        EXPECT_TRUE(viaCsv == viaGrid);
    }
}

// Rows may be a subset in any order, from a spreadsheet: LF line ends, a byte order mark,
// every field quoted.
TEST(SchrijfCsv, SubsetInAnyOrderFromASpreadsheet) {
    const eeprom::Image basis = testimages::Leeg(ImageKind::K8);
    std::vector<std::string> r469 = Rij(basis, 469);
    r469[2] = "145.65000";
    std::vector<std::string> r3 = Rij(basis, 3);
    r3[6] = "12,5(5)";
    auto spreadsheet = [](std::vector<std::string> v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ",\"" : "\"") + v[i] + "\"";
        return s + "\n";
    };
    std::string kop = kKop.substr(0, kKop.size() - 2) + "\n";
    const std::string csv = "\xEF\xBB\xBF" + kop + spreadsheet(r469) + "\n" + spreadsheet(r3);

    eeprom::Image image = basis;
    const cli::CsvInvoerUitkomst r = cli::SchrijfCsv(image, ImageKind::K8, csv);
    ASSERT_TRUE(r.ok) << r.fout;
    EXPECT_EQ(r.geschreven, 2);
    eeprom::Image verwacht = basis;
    eeprom::SchrijfKanaalVeld(verwacht, 1, 469, "145.65000");
    eeprom::SchrijfKanaalVeld(verwacht, 5, 3, "12,5(5)");
    EXPECT_TRUE(image == verwacht);
}

// The first refused cell is named by line, column and reason, and the image is untouched,
// even when rows before it were good.
TEST(SchrijfCsv, RefusalsNameLineColumnAndReason) {
    // Every cell shows a text of its column, so each replacement below is an edit.
    const eeprom::Image basis = testimages::GeldigeKanalen(11, ImageKind::K8);
    const std::string goed = [&] {
        std::vector<std::string> r = Rij(basis, 1);
        r[2] = "145.62500";
        return Regel(r);
    }();
    auto met = [&](int p, int kolom, const std::string& tekst) {
        std::vector<std::string> r = Rij(basis, p);
        r.at(static_cast<std::size_t>(kolom)) = tekst;
        return Regel(r);
    };
    const struct {
        const char* naam;
        std::string csv;
        ImageKind soort;
        std::string fout;
    } gevallen[] = {
        {"empty file", "", ImageKind::K8,
         "regel 1: de kopregel moet precies zijn: " + kKop.substr(0, kKop.size() - 2)},
        {"header of another program", "Nr,Kanaal\r\n" + goed, ImageKind::K8,
         "regel 1: de kopregel moet precies zijn: " + kKop.substr(0, kKop.size() - 2)},
        {"too few fields", kKop + goed + "2,000\r\n", ImageKind::K8,
         "regel 3: 15 velden verwacht, 2 gevonden"},
        {"broken quoting", kKop + goed + "\"2,000\r\n", ImageKind::K8,
         "regel 3: het aanhalingsteken van dit veld wordt niet gesloten"},
        {"position beyond a 2K image", kKop + met(1, 0, "109"), ImageKind::K2,
         "regel 2, kolom 1 (Positie): \"109\" is geen positie van 1 tot 108"},
        {"position zero", kKop + met(1, 0, "0"), ImageKind::K8,
         "regel 2, kolom 1 (Positie): \"0\" is geen positie van 1 tot 469"},
        {"position not a number", kKop + met(1, 0, "een"), ImageKind::K8,
         "regel 2, kolom 1 (Positie): \"een\" is geen positie van 1 tot 469"},
        {"position twice", kKop + goed + "\r\n" + goed, ImageKind::K8,
         "regel 4, kolom 1 (Positie): positie 1 staat al op regel 2"},
        {"channel number too long", kKop + met(1, 1, "1234"), ImageKind::K8,
         "regel 2, kolom 2 (Kanaal): \"1234\" is geen kanaalnummer van 1 tot 3 cijfers"},
        {"channel number with a blank inside", kKop + met(1, 1, "1 2"), ImageKind::K8,
         "regel 2, kolom 2 (Kanaal): \"1 2\" is geen kanaalnummer van 1 tot 3 cijfers"},
        {"frequency as a spreadsheet shortens it", kKop + goed + met(2, 2, "145.625"),
         ImageKind::K8,
         "regel 3, kolom 3 (TX freq.): \"145.625\" is geen frequentie van de vorm ddd.ddddd"},
        {"frequency with a comma", kKop + met(1, 3, "145,62500"), ImageKind::K8,
         "regel 2, kolom 4 (RX freq.): \"145,62500\" is geen frequentie van de vorm ddd.ddddd"},
        {"frequency with a letter", kKop + met(1, 3, "14a.62500"), ImageKind::K8,
         "regel 2, kolom 4 (RX freq.): \"14a.62500\" is geen frequentie van de vorm ddd.ddddd"},
        {"unknown list text", kKop + met(1, 4, "13dB"), ImageKind::K8,
         "regel 2, kolom 5 (Squelch): \"13dB\" staat niet in de lijst: 12dB, 18dB, 25dB, "
         "12dB(r), 18dB(r), 25dB(r)"},
        {"list text in another case", kKop + met(1, 14, "geen"), ImageKind::K8,
         "regel 2, kolom 15 (Scannen Optie): \"geen\" staat niet in de lijst: Geen, Versie 1, "
         "Versie 2, Versie 3"},
        {"switch in lower case", kKop + met(1, 8, "ja"), ImageKind::K8,
         "regel 2, kolom 9 (CTCSS RX): \"ja\" is geen Ja of Nee"},
        {"emptied list cell", kKop + met(1, 9, ""), ImageKind::K8,
         "regel 2, kolom 10 (Tooncode Standaard): \"\" staat niet in de lijst: ZVEI 1, "
         "ZVEI 2, ZVEI S, CCIR, EEA, EIA, CCITT"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        eeprom::Image image = basis;
        if (g.soort == ImageKind::K2) image = testimages::GeldigeKanalen(11, ImageKind::K2);
        const eeprom::Image voor = image;
        const cli::CsvInvoerUitkomst r = cli::SchrijfCsv(image, g.soort, g.csv);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.fout, g.fout);
        EXPECT_TRUE(image == voor);
    }
}

}  // namespace
