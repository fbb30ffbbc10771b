// Text and records from the clipboard into the channel table, and the range's cells out to it.
#include <string>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "KanaalCsv.h"
#include "KanaalPlakken.h"
#include "RecordBewerking.h"

namespace {

using namespace eeprom;

// A table of distinct records the writers can take: position p has channel number p and the
// frequencies 145.p and 430.p; the rest of each record is a pattern.
Image Basis() {
    // Every byte first gets the low eight bits of i * 13, so bytes the field writers below leave
    // alone differ from their neighbours and any stray change to them shows up.
    Image image;
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13);
    for (int p = 1; p <= kMaxPositions; ++p) {
        SchrijfKanaalVeld(image, 0, p, std::to_string(p));
        // The fraction is p % 1000, left-padded to five digits: position 7 gives 145.00007 and
        // position 469 gives 145.00469, so each position's TX text is distinct.
        const std::string f = std::to_string(p % 1000);
        SchrijfKanaalVeld(image, 1, p,
                          "145." + std::string(5 - std::min<std::size_t>(5, f.size()), '0') + f);
        // The RX frequency is the same 430.00000 for every position, so a pasted 430 there matches
        // what is already stored.
        SchrijfKanaalVeld(image, 2, p, "430.00000");
    }
    return image;
}

// The column index is into the decoded row, without the position, so column 0 is the channel
// number (e.g. "007") and column 1 the TX frequency.
std::string Cel(const Image& image, int kolom, int positie) {
    return DecodeerKanaal(image, positie)[static_cast<std::size_t>(kolom)];
}

TEST(PlakTekst, SpreadsheetCellsStartAtTheCurrentCell) {
    struct Geval {
        const char* naam;
        std::string tekst;
        int kolom, rij;
        // Expected cells: (column, position, text).
        std::vector<std::tuple<int, int, std::string>> cellen;
        int geschreven;
    };
    // Each case pastes at (kolom, rij). Tabs or semicolons split cells and line ends split rows.
    // In the first case, "0430" lands on RX at position 6, which already reads 430.00000, so four
    // cells are checked but only three are counted as written.
    const Geval gevallen[] = {
        {"tabs en decimale komma's",
         "145,5\t145,6\r\n438.125\t0430\r\n",
         1,
         5,
         {{1, 5, "145.50000"}, {2, 5, "145.60000"}, {1, 6, "438.12500"}, {2, 6, "430.00000"}},
         3},
        {"puntkomma's, een kanaalnummer als getal",
         "7;;;18dB(r)\n",
         0,
         9,
         {{0, 9, "007"}, {3, 9, "18dB(r)"}},
         2},
        {"lege cel schrijft niets",
         "\t12dB\t\t12,5(6,25)",
         2,
         20,
         {{2, 20, "430.00000"}, {3, 20, "12dB"}, {5, 20, "12,5(6,25)"}},
         2},
        {"aangehaalde cellen", "\"Ja\"\t\"Nee\"", 6, 4, {{6, 4, "Ja"}, {7, 4, "Nee"}}, 2},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Image image = Basis();
        const PlakUitkomst u = PlakTekst(image, ImageKind::K8, g.tekst, g.kolom, g.rij);
        ASSERT_TRUE(u.ok) << PlakWeigeringenTekst(u.weigeringen);
        for (const auto& [kolom, positie, tekst] : g.cellen) {
            EXPECT_EQ(Cel(image, kolom, positie), tekst) << kolom << "," << positie;
        }
        EXPECT_EQ(u.geschreven, g.geschreven);
    }
}

// A first line of column names overrides the current cell (5, 100). The Positie column picks each
// line's position, and the other names pick their columns, in any order.
TEST(PlakTekst, AHeaderOfColumnNamesMapsByNameAndPositie) {
    Image image = Basis();
    const Image voor = image;
    const std::string tekst =
        "Positie\tRX freq.\tKanaal\tCTCSS-toon TX\r\n"
        "12\t145,6\t7\t77\r\n"
        "3\t\t42\t\r\n";
    const PlakUitkomst u = PlakTekst(image, ImageKind::K8, tekst, 5, 100);
    ASSERT_TRUE(u.ok) << PlakWeigeringenTekst(u.weigeringen);
    EXPECT_EQ(Cel(image, 2, 12), "145.60000");
    EXPECT_EQ(Cel(image, 0, 12), "007");
    EXPECT_EQ(Cel(image, 10, 12), "77.0");
    EXPECT_EQ(Cel(image, 0, 3), "042");
    EXPECT_EQ(Cel(image, 2, 3), "430.00000");
    // Only those fields changed: every other byte as before.
    for (std::size_t i = 0; i < image.size(); ++i) {
        // Position 12's whole record and the first two bytes of record 3 may change. Those two
        // bytes take the new channel number 042, since record 3's other cells were empty.
        const bool veld12 = i >= RecordOffset(12) && i < RecordOffset(13);
        const bool veld3 = i >= RecordOffset(3) && i < RecordOffset(3) + 2;
        if (!veld12 && !veld3) {
            ASSERT_EQ(image[i], voor[i]) << i;
        }
    }
    // rij1 and rij2 are the lowest and highest positions written, 3 and 12, although 12 came first
    // in the text.
    EXPECT_EQ(u.rij1, 3);
    EXPECT_EQ(u.rij2, 12);

    // Without "Positie" the named columns start at the current row.
    const PlakUitkomst v = PlakTekst(image, ImageKind::K8, "Squelch;Kanaal\n18dB(r);5\n", 9, 30);
    ASSERT_TRUE(v.ok) << PlakWeigeringenTekst(v.weigeringen);
    EXPECT_EQ(Cel(image, 3, 30), "18dB(r)");
    EXPECT_EQ(Cel(image, 0, 30), "005");
}

// One bad cell keeps every cell from being written. Good cells such as "145" at position 6 give no
// message, and the messages come in text order.
TEST(PlakTekst, AllOrNothingWithEveryRefusalNamed) {
    struct Geval {
        const char* naam;
        std::string tekst;
        int kolom, rij;
        ImageKind soort;
        std::vector<std::string> meldingen;
    };
    const Geval gevallen[] = {
        {"slechte waarden",
         "14x\t145,5\tluid\r\n145\t1234,5\t12dB\r\n",
         1,
         5,
         ImageKind::K8,
         {"positie 5, TX freq.: \"14x\" is geen frequentie",
          "positie 5, Squelch: \"luid\" staat niet in de lijst",
          "positie 6, RX freq.: \"1234,5\" is geen frequentie: meer dan 3 cijfers"}},
        {"voorbij de laatste positie",
         "1\r\n2\r\n3\r\n",
         0,
         107,
         ImageKind::K2,
         {"regel 3: valt voorbij de laatste positie (108)"}},
        {"voorbij de laatste kolom",
         "Geen\t0",
         13,
         1,
         ImageKind::K8,
         {"positie 1: \"0\" valt voorbij de laatste kolom"}},
        {"positie buiten de tabel en dubbel",
         "Positie\tKanaal\n0\t1\n4\t2\n4\t3\n",
         0,
         1,
         ImageKind::K8,
         {"regel 2: \"0\" is geen positie van 1 tot 469", "positie 4: staat al op regel 3"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Image image = Basis();
        const Image voor = image;
        const PlakUitkomst u = PlakTekst(image, g.soort, g.tekst, g.kolom, g.rij);
        EXPECT_FALSE(u.ok);
        EXPECT_TRUE(image == voor);
        ASSERT_EQ(u.weigeringen.size(), g.meldingen.size()) << PlakWeigeringenTekst(u.weigeringen);
        for (std::size_t i = 0; i < g.meldingen.size(); ++i) {
            // rfind with start 0 checks only that the message begins with the expected text, so
            // the tails that list choices or hints need not be matched.
            EXPECT_EQ(u.weigeringen[i].Tekst().rfind(g.meldingen[i], 0), 0u)
                << u.weigeringen[i].Tekst();
        }
    }
}

// KopieTekst without names gives bare cells, tab-separated, with CRLF rows. With names it adds a
// header line and a Positie column counted from blok.rij1.
TEST(KopieTekst, CopiedCellsPasteBackUnchangedAndWithNamesAtTheirPositions) {
    const Image image = Basis();
    CelBlok blok;
    blok.kolom1 = 0;
    blok.rij1 = 7;
    for (int p = 7; p <= 8; ++p) {
        const ChannelRow rij = DecodeerKanaal(image, p);
        blok.cellen.push_back({rij[0], rij[1], rij[2]});
    }
    EXPECT_EQ(KopieTekst(blok, false),
              "007\t145.00007\t430.00000\r\n008\t145.00008\t430.00000\r\n");
    EXPECT_EQ(KopieTekst(blok, true),
              "Positie\tKanaal\tTX freq.\tRX freq.\r\n"
              "7\t007\t145.00007\t430.00000\r\n8\t008\t145.00008\t430.00000\r\n");

    // Back where it came from: nothing to write.
    Image terug = image;
    // Pasted at its origin, every cell equals the stored text, so nothing is counted as written.
    const PlakUitkomst u = PlakTekst(terug, ImageKind::K8, KopieTekst(blok, false), 0, 7);
    ASSERT_TRUE(u.ok);
    EXPECT_EQ(u.geschreven, 0);
    EXPECT_TRUE(terug == image);
    // With the names, pasted anywhere: at positions 7 and 8 again.
    const PlakUitkomst v = PlakTekst(terug, ImageKind::K8, KopieTekst(blok, true), 3, 200);
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.rij1, 7);
    EXPECT_TRUE(terug == image);
}

TEST(PlakRecords, WholeRecordsByteForByteOrNothing) {
    Image image = Basis();
    // The uninterpreted nibble of the raster byte and unknown codes travel too.
    image[RecordOffset(2) + rec::kRaster] = 0x3A;
    image[RecordOffset(3) + rec::kScan] = 0xEE;
    const std::string bytes = RecordBytes(image, 2, 3);
    // Two records give 34 bytes, so each record is 17 bytes, taken raw, without decoding any
    // field.
    ASSERT_EQ(bytes.size(), 34u);
    Image doel = Basis();
    Image verwacht = doel;
    SchrijfRecord(verwacht, 10, LeesRecord(image, 2));
    SchrijfRecord(verwacht, 11, LeesRecord(image, 3));
    const PlakUitkomst u = PlakRecords(doel, ImageKind::K8, bytes, 10);
    ASSERT_TRUE(u.ok);
    EXPECT_TRUE(doel == verwacht);
    EXPECT_EQ(u.rij2, 11);

    const Image voor = doel;
    // On a 2K image the two records would need positions 108 and 109, one past the last, so the
    // paste is refused.
    const PlakUitkomst voorbij = PlakRecords(doel, ImageKind::K2, bytes, 108);
    EXPECT_FALSE(voorbij.ok);
    EXPECT_EQ(voorbij.weigeringen.at(0).Tekst(),
              "positie 108: 2 records passen niet: ze lopen voorbij de laatste positie (108)");
    // Twenty bytes fall short of the pair's 34 and are refused, and neither refusal changes doel.
    EXPECT_FALSE(PlakRecords(doel, ImageKind::K8, bytes.substr(0, 20), 1).ok);
    EXPECT_TRUE(doel == voor);
}

}  // namespace
