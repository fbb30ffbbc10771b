#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "Csv.h"
#include "KanaalCsv.h"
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
    EXPECT_EQ(eeprom::TabelCsv(eeprom::DecodeerTabel(image, ImageKind::K2)).substr(0, kKop.size()),
              kKop);
}

// The export of any image, read back into that same image, changes no byte: every text the
// decoder shows is taken as it is, however odd (ten-character frequencies, empty cells).
TEST(SchrijfCsv, RoundTripOverRandomImages) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const ImageKind soort = seed % 4 == 0 ? ImageKind::K2 : ImageKind::K8;
        SCOPED_TRACE(seed);
        const eeprom::Image origineel = testimages::Willekeurig(seed, soort);
        eeprom::Image image = origineel;
        const std::string csv = eeprom::TabelCsv(eeprom::DecodeerTabel(image, soort));
        const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, soort, csv);
        ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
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
            const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(
                doel, soort, eeprom::TabelCsv(eeprom::DecodeerTabel(plan, soort)));
            ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
            EXPECT_GT(r.geschreven, 0);
            EXPECT_EQ(eeprom::DecodeerTabel(doel, soort), eeprom::DecodeerTabel(plan, soort));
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
        const eeprom::CsvInvoerUitkomst r =
            eeprom::SchrijfCsv(viaCsv, ImageKind::K8, kKop + Regel(rij));
        ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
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
    const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, ImageKind::K8, csv);
    ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
    EXPECT_EQ(r.geschreven, 2);
    eeprom::Image verwacht = basis;
    eeprom::SchrijfKanaalVeld(verwacht, 1, 469, "145.65000");
    eeprom::SchrijfKanaalVeld(verwacht, 5, 3, "12,5(5)");
    EXPECT_TRUE(image == verwacht);
}

std::string Teksten(const std::vector<eeprom::CsvWeigering>& weigeringen) {
    std::string uit;
    for (const eeprom::CsvWeigering& w : weigeringen) uit += w.Tekst() + "\n";
    return uit;
}

// Each refused line or cell is named by line, column and reason, and the image is untouched,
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
    const std::string kopFout =
        "regel 1: de kopregel moet precies zijn: " + kKop.substr(0, kKop.size() - 2) +
        " (met een komma, puntkomma of tab tussen de namen)\n";
    const struct {
        const char* naam;
        std::string csv;
        ImageKind soort;
        std::string fout;
    } gevallen[] = {
        {"empty file", "", ImageKind::K8, kopFout},
        {"header of another program", "Nr,Kanaal\r\n" + goed, ImageKind::K8, kopFout},
        {"too few fields", kKop + goed + "2,000\r\n", ImageKind::K8,
         "regel 3: 15 velden verwacht, 2 gevonden\n"},
        {"broken quoting", kKop + goed + "\"2,000\r\n", ImageKind::K8,
         "regel 3: het aanhalingsteken van dit veld wordt niet gesloten\n"},
        {"position beyond a 2K image", kKop + met(1, 0, "109"), ImageKind::K2,
         "regel 2, kolom 1 (Positie): \"109\" is geen positie van 1 tot 108\n"},
        {"position zero", kKop + met(1, 0, "0"), ImageKind::K8,
         "regel 2, kolom 1 (Positie): \"0\" is geen positie van 1 tot 469\n"},
        {"position not a number", kKop + met(1, 0, "een"), ImageKind::K8,
         "regel 2, kolom 1 (Positie): \"een\" is geen positie van 1 tot 469\n"},
        {"position twice", kKop + goed + "\r\n" + goed, ImageKind::K8,
         "regel 4, kolom 1 (Positie): positie 1 staat al op regel 2\n"},
        {"channel number too long", kKop + met(1, 1, "1234"), ImageKind::K8,
         "regel 2, kolom 2 (Kanaal): \"1234\" is geen kanaalnummer: hoogstens 3 cijfers\n"},
        {"channel number with a blank inside", kKop + met(1, 1, "1 2"), ImageKind::K8,
         "regel 2, kolom 2 (Kanaal): \"1 2\" is geen kanaalnummer: alleen cijfers, "
         "hoogstens 3\n"},
        {"frequency read as thousands", kKop + goed + met(2, 2, "14562500"), ImageKind::K8,
         "regel 3, kolom 3 (TX freq.): \"14562500\" is geen frequentie: meer dan 3 cijfers voor "
         "de komma. Een rekenblad dat de punt als scheiding van duizendtallen leest, maakt van "
         "145.50000 het getal 14550000: open het bestand met de kolommen als tekst, of "
         "exporteer in rekenbladvorm (csv-uit --rekenblad, of \"CSV exporteren\" in de "
         "editor)\n"},
        {"frequency with a letter", kKop + met(1, 3, "14a.62500"), ImageKind::K8,
         "regel 2, kolom 4 (RX freq.): \"14a.62500\" is geen frequentie: een getal in MHz, "
         "zoals 145.50000 of 145,5, zonder scheiding van duizendtallen\n"},
        {"unknown list text", kKop + met(1, 4, "13dB"), ImageKind::K8,
         "regel 2, kolom 5 (Squelch): \"13dB\" staat niet in de lijst: 12dB, 18dB, 25dB, "
         "12dB(r), 18dB(r), 25dB(r)\n"},
        {"list text in another case", kKop + met(1, 14, "geen"), ImageKind::K8,
         "regel 2, kolom 15 (Scannen Optie): \"geen\" staat niet in de lijst: Geen, Versie 1, "
         "Versie 2, Versie 3\n"},
        {"switch in lower case", kKop + met(1, 8, "ja"), ImageKind::K8,
         "regel 2, kolom 9 (CTCSS RX): \"ja\" is geen Ja of Nee\n"},
        {"emptied list cell", kKop + met(1, 9, ""), ImageKind::K8,
         "regel 2, kolom 10 (Tooncode Standaard): \"\" staat niet in de lijst: ZVEI 1, "
         "ZVEI 2, ZVEI S, CCIR, EEA, EIA, CCITT\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        eeprom::Image image = basis;
        if (g.soort == ImageKind::K2) image = testimages::GeldigeKanalen(11, ImageKind::K2);
        const eeprom::Image voor = image;
        const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, g.soort, g.csv);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.geschreven, 0);
        EXPECT_EQ(Teksten(r.weigeringen), g.fout);
        EXPECT_TRUE(image == voor);
    }
}

// One run names every refusal, in the file's order, also after lines that were refused as a
// whole; the list shows the first twenty and then how many more there are.
TEST(SchrijfCsv, AllRefusalsAtOnce) {
    const eeprom::Image basis = testimages::GeldigeKanalen(12, ImageKind::K8);
    // Lines 2 to 13 hold positions 1 to 12: every even position has two refused cells, line 6
    // too few fields, and every line a good edit, which is not written either.
    std::string csv = kKop;
    for (int p = 1; p <= 12; ++p) {
        std::vector<std::string> r = Rij(basis, p);
        r[2] = "145.62500";
        if (p == 5) {
            csv += "5,000\r\n";
            continue;
        }
        if (p % 2 == 0) {
            r[4] = "13dB";
            r[12] = "78";
        }
        csv += Regel(r);
    }
    eeprom::Image image = basis;
    const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, ImageKind::K8, csv);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.geschreven, 0);
    EXPECT_TRUE(image == basis);
    ASSERT_EQ(r.weigeringen.size(), 13u);
    EXPECT_EQ(r.weigeringen[0].Tekst(),
              "regel 3, kolom 5 (Squelch): \"13dB\" staat niet in de "
              "lijst: 12dB, 18dB, 25dB, 12dB(r), 18dB(r), 25dB(r)");
    EXPECT_EQ(r.weigeringen[2].Tekst(),
              "regel 5, kolom 5 (Squelch): \"13dB\" staat niet in de "
              "lijst: 12dB, 18dB, 25dB, 12dB(r), 18dB(r), 25dB(r)");
    EXPECT_EQ(r.weigeringen[4].Tekst(), "regel 6: 15 velden verwacht, 2 gevonden");
    EXPECT_EQ(r.weigeringen[12].regel, 13);
    EXPECT_EQ(r.weigeringen[12].kolom, 13);

    // Twenty lines, then the count.
    std::vector<eeprom::CsvWeigering> veel;
    for (int i = 1; i <= 45; ++i) veel.push_back({i + 1, 5, "\"x\" staat niet in de lijst", {}});
    const std::string tekst = eeprom::WeigeringenTekst(veel, "  ");
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), 21);
    EXPECT_NE(tekst.find("  regel 21, kolom 5 (Squelch): \"x\" staat niet in de lijst\n  en nog "
                         "25 weigeringen, 45 in totaal\n"),
              std::string::npos)
        << tekst;
    EXPECT_EQ(tekst.find("regel 22,"), std::string::npos);
    EXPECT_EQ(eeprom::WeigeringenTekst({veel[0]}),
              "regel 2, kolom 5 (Squelch): \"x\" staat niet "
              "in de lijst\n");
}

// A spreadsheet rewrites numbers in its own form. A cell that still means what the grid shows
// is not written, so bits the grid's text does not show (the high nibble of a channel number,
// an erased frequency nibble shown as 0) stay as they are.
TEST(SchrijfCsv, ACellThatMeansTheGridsTextIsNotRewritten) {
    const struct {
        const char* naam;
        std::size_t offset;  // within the record at position 3
        std::uint8_t byte;
        int kolom;
        const char* rekenblad;  // what the spreadsheet makes of the cell
    } gevallen[] = {
        {"channel high nibble", 0, 0xA0, 0, "7"},
        {"erased channel nibble", 1, 0xF7, 0, "97"},
        {"erased frequency nibble", 5, 0xF0, 1, "145,625"},
        {"frequency in English form", 5, 0xF0, 1, "145.625"},
        {"CTCSS tone", 14, 0x0F, 10, "77"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        eeprom::Image image = testimages::Leeg(ImageKind::K8);
        eeprom::SchrijfKanaalVeld(image, 0, 3, "007");
        eeprom::SchrijfKanaalVeld(image, 1, 3, "145.62500");
        image[eeprom::RecordOffset(3) + g.offset] = g.byte;
        const eeprom::Image voor = image;

        std::vector<std::string> rij = Rij(image, 3);
        rij[static_cast<std::size_t>(g.kolom) + 1] = g.rekenblad;
        const eeprom::CsvInvoerUitkomst r =
            eeprom::SchrijfCsv(image, ImageKind::K8, kKop + Regel(rij));
        ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
        EXPECT_EQ(r.geschreven, 0);
        EXPECT_TRUE(image == voor);
    }
}

TEST(TabelCsv, RekenbladForm) {
    eeprom::ChannelRow r = eeprom::DecodeerKanaal(testimages::Leeg(ImageKind::K8), 1);
    r[1] = "145.62500";
    r[5] = "12,5(5)";
    r[10] = "77.0";
    r[11] = "Geen";
    EXPECT_EQ(eeprom::TabelCsv({r}, eeprom::CsvVorm::Rekenblad),
              "\xEF\xBB\xBFPositie;Kanaal;TX freq.;RX freq.;Squelch;Power;Raster;CTCSS TX;CTCSS "
              "RX;Tooncode Standaard;Tooncode Herhaal;CTCSS-toon TX;CTCSS-toon RX;Scannen "
              "Toon;Scannen Optie\r\n"
              "1;000;\"145,62500\";\"000,00000\";12dB;;\"12,5(5)\";Nee;Nee;;0;\"77,0\";Geen;0;"
              "Geen\r\n");
    // The plain form as it always was.
    EXPECT_EQ(eeprom::TabelCsv({r}),
              kKop + "1,000,145.62500,000.00000,12dB,,\"12,5(5)\",Nee,Nee,,0,77.0,Geen,0,Geen\r\n");
}

// What a spreadsheet does to every field it takes for a number: leading zeros of the whole
// part and trailing zeros of the fraction go, and the decimal mark becomes its locale's.
std::string AlsRekenblad(std::string_view csv, char decimaal) {
    const eeprom::CsvInhoud inhoud = eeprom::LeesCsv(csv);
    std::string uit;
    for (const eeprom::CsvRecord& rec : inhoud.records) {
        std::vector<std::string> velden;
        for (std::string v : rec.velden) {
            const std::size_t teken = v.find_first_of(".,");
            const bool getal = !v.empty() &&
                               v.find_first_not_of("0123456789.,") == std::string::npos &&
                               (teken == std::string::npos ||
                                v.find_first_of(".,", teken + 1) == std::string::npos) &&
                               std::isdigit(static_cast<unsigned char>(v[0]));
            if (getal) {
                std::string geheel = v.substr(0, teken);
                std::string breuk = teken == std::string::npos ? "" : v.substr(teken + 1);
                geheel.erase(0, std::min(geheel.find_first_not_of('0'), geheel.size() - 1));
                while (!breuk.empty() && breuk.back() == '0') breuk.pop_back();
                v = breuk.empty() ? geheel : geheel + decimaal + breuk;
            }
            velden.push_back(v);
        }
        uit += eeprom::CsvRegel(velden, decimaal == ',' ? ';' : ',');
    }
    return uit;
}

// Both forms, straight or through a spreadsheet's number forms, come back as the same image
// with nothing written, for any bytes at all.
TEST(SchrijfCsv, BothFormsRoundTripAlsoThroughASpreadsheet) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const ImageKind soort = seed % 3 == 0 ? ImageKind::K2 : ImageKind::K8;
        const eeprom::Image origineel = seed % 2 ? testimages::Willekeurig(seed, soort)
                                                 : testimages::GeldigeKanalen(seed, soort);
        const std::vector<eeprom::ChannelRow> rijen = eeprom::DecodeerTabel(origineel, soort);
        const std::string gewoon = eeprom::TabelCsv(rijen);
        const std::string rekenblad = eeprom::TabelCsv(rijen, eeprom::CsvVorm::Rekenblad);
        const struct {
            const char* naam;
            std::string csv;
        } vormen[] = {
            {"plain", gewoon},
            {"rekenblad", rekenblad},
            {"plain through an English spreadsheet", AlsRekenblad(gewoon, '.')},
            {"rekenblad through a Dutch spreadsheet", AlsRekenblad(rekenblad, ',')},
        };
        for (const auto& v : vormen) {
            SCOPED_TRACE(std::to_string(seed) + " " + v.naam);
            eeprom::Image image = origineel;
            const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(image, soort, v.csv);
            ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
            EXPECT_EQ(r.geschreven, 0);
            EXPECT_TRUE(image == origineel);
        }
        // Into an empty image, the spreadsheet's forms give the same channel table.
        if (seed % 2 == 0) {
            eeprom::Image leeg = testimages::Leeg(soort);
            const eeprom::CsvInvoerUitkomst r =
                eeprom::SchrijfCsv(leeg, soort, AlsRekenblad(rekenblad, ','));
            ASSERT_TRUE(r.ok) << eeprom::WeigeringenTekst(r.weigeringen);
            EXPECT_EQ(eeprom::DecodeerTabel(leeg, soort), rijen);
        }
    }
}

// A spreadsheet's empty rows (every field empty) are no channels, and empty columns after the
// table are no fields; a filled sixteenth field is still refused.
TEST(SchrijfCsv, EmptyRowsAndColumnsOfASpreadsheetAreSkipped) {
    const eeprom::Image leeg = testimages::Leeg(ImageKind::K8);
    // A line's fields with extra ones before its line end.
    auto met = [](std::string regel, const std::string& extra) {
        return regel.insert(regel.size() - 2, extra);
    };
    std::vector<std::string> r2 = Rij(leeg, 2);
    r2[2] = "145,5";
    std::vector<std::string> r5 = Rij(leeg, 5);
    r5[1] = "12";
    eeprom::Image image = leeg;
    const eeprom::CsvInvoerUitkomst ok =
        eeprom::SchrijfCsv(image, ImageKind::K8,
                           met(kKop, ",,") + ",,,,,,,,,,,,,,,,\r\n" + Regel(r2) +
                               met(Regel(r5), ",,") + ",,,,,,,,,,,,,,\r\n");
    ASSERT_TRUE(ok.ok) << eeprom::WeigeringenTekst(ok.weigeringen);
    EXPECT_EQ(ok.geschreven, 2);
    EXPECT_EQ(eeprom::DecodeerKanaal(image, 2)[1], "145.50000");
    EXPECT_EQ(eeprom::DecodeerKanaal(image, 5)[0], "012");

    eeprom::Image extra = leeg;
    const eeprom::CsvInvoerUitkomst te =
        eeprom::SchrijfCsv(extra, ImageKind::K8, kKop + met(Regel(r5), ",notitie"));
    EXPECT_FALSE(te.ok);
    EXPECT_EQ(Teksten(te.weigeringen), "regel 2: 15 velden verwacht, 16 gevonden\n");
    EXPECT_TRUE(extra == leeg);
}

}  // namespace
