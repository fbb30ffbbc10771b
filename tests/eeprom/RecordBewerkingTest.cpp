// The record operations as tables of cases: the table before (one letter per record), the
// command, the table after, compared over every byte of the image.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "RecordBewerking.h"

namespace {

using namespace eeprom;

// A record whose every byte is the letter: not erased, and told apart from every other.
Record Letter(char c) {
    Record r;
    r.fill(static_cast<std::uint8_t>(c));
    return r;
}

// The settings area and the bytes after the table hold a pattern; the table holds the records
// named by tabel ('.' = erased) from position 1 on, and erased records after them, or, with
// vol, letters up to its last position.
Image Tabel(ImageKind soort, const std::string& tabel, bool vol = false) {
    Image image;
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const int n = ChannelCount(soort);
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        Record r = GewistRecord();
        if (i < tabel.size()) {
            if (tabel[i] != '.') r = Letter(tabel[i]);
        } else if (vol) {
            r = Letter(static_cast<char>('a' + p % 26));
        }
        SchrijfRecord(image, p, r);
    }
    return image;
}

void ZelfdeBytes(const Image& uit, const Image& verwacht) {
    for (std::size_t i = 0; i < uit.size(); ++i) {
        if (uit[i] != verwacht[i]) {
            const int p =
                i >= kTableOffset ? static_cast<int>((i - kTableOffset) / kRecordSize) + 1 : 0;
            ADD_FAILURE() << "byte " << i << " (positie " << p << "): 0x" << std::hex << int{uit[i]}
                          << " in plaats van 0x" << int{verwacht[i]};
            return;
        }
    }
}

struct Geval {
    const char* naam;
    ImageKind soort;
    std::string voor;
    bool vol;  // the table full up to its last position
    std::function<bool(Image&, ImageKind)> opdracht;
    bool gelukt;
    std::string na;  // ignored when refused: the image stays as it was
};

class RecordOpdracht : public testing::TestWithParam<Geval> {};

TEST_P(RecordOpdracht, TableBeforeAndAfter) {
    const Geval& g = GetParam();
    Image image = Tabel(g.soort, g.voor, g.vol);
    const Image voor = image;
    EXPECT_EQ(g.opdracht(image, g.soort), g.gelukt);
    ZelfdeBytes(image, g.gelukt ? Tabel(g.soort, g.na, g.vol) : voor);
}

using K = ImageKind;
const auto kInvoegen = [](int p) { return [p](Image& i, K s) { return VoegRecordsIn(i, s, p); }; };
const auto kVerwijderen = [](int a, int b) {
    return [a, b](Image& i, K s) { return VerwijderRecords(i, s, a, b); };
};
const auto kVerschuif = [](int a, int b, int stap) {
    return [a, b, stap](Image& i, K s) { return VerschuifRecords(i, s, a, b, stap); };
};
const auto kDupliceer = [](int a, int b) {
    return [a, b](Image& i, K s) { return DupliceerRecords(i, s, a, b); };
};

// A full table of 108 (2K) or 469 (8K) records, with the last one erased or not.
std::string Vol(K soort, bool laatsteGewist, const std::string& begin) {
    std::string t = begin;
    while (static_cast<int>(t.size()) < ChannelCount(soort) - 1) t += 'x';
    t += laatsteGewist ? '.' : 'Z';
    return t;
}
std::string VolIngevoegd(K soort, const std::string& begin) {
    std::string t = begin;
    while (static_cast<int>(t.size()) < ChannelCount(soort)) t += 'x';
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordOpdracht,
    testing::Values(
        Geval{"InvoegenMidden", K::K8, "ABCD", false, kInvoegen(2), true, "A.BCD"},
        Geval{"InvoegenBovenaan", K::K8, "ABCD", false, kInvoegen(1), true, ".ABCD"},
        // The last record erased: it is what drops off; everything else shifts.
        Geval{"InvoegenLaatsteGewist8K", K::K8, Vol(K::K8, true, "AB"), false, kInvoegen(2), true,
              VolIngevoegd(K::K8, "A.B")},
        Geval{"InvoegenLaatsteGewist2K", K::K2, Vol(K::K2, true, "AB"), false, kInvoegen(1), true,
              VolIngevoegd(K::K2, ".AB")},
        Geval{"InvoegenLaatsteNietGewist8K", K::K8, Vol(K::K8, false, "AB"), false, kInvoegen(2),
              false, ""},
        Geval{"InvoegenLaatsteNietGewist2K", K::K2, Vol(K::K2, false, "AB"), false, kInvoegen(2),
              false, ""},
        Geval{"InvoegenOpLaatstePositie", K::K8, "AB", false, kInvoegen(469), true, "AB"},
        Geval{"VerwijderenBlok", K::K8, "ABCDE", false, kVerwijderen(2, 3), true, "ADE"},
        Geval{"VerwijderenLaatste", K::K8, "ABC", false, kVerwijderen(3, 3), true, "AB"},
        Geval{"VerwijderenVolleTabel", K::K2, Vol(K::K2, false, "AB"), false, kVerwijderen(1, 1),
              true, Vol(K::K2, false, "AB").substr(1) + "."},
        Geval{"VerwijderenBuitenTabel", K::K2, "ABC", false, kVerwijderen(108, 109), false, ""},
        Geval{"Omhoog", K::K8, "ABCDE", false, kVerschuif(3, 4, -1), true, "ACDBE"},
        Geval{"Omlaag", K::K8, "ABCDE", false, kVerschuif(2, 3, 1), true, "ADBCE"},
        Geval{"OmhoogBovenaan", K::K8, "ABC", false, kVerschuif(1, 2, -1), false, ""},
        Geval{"OmlaagOnderaan2K", K::K2, "ABC", true, kVerschuif(107, 108, 1), false, ""},
        Geval{"Dupliceren", K::K8, "ABCD", false, kDupliceer(2, 3), true, "ABCBCD"},
        Geval{"DupliceerLaatste", K::K8, "AB", false, kDupliceer(2, 2), true, "ABB"},
        Geval{"DupliceerVolleTabel", K::K2, Vol(K::K2, false, "AB"), false, kDupliceer(1, 1), false,
              ""},
        // Two copies need two erased records at the end; one is not enough.
        Geval{"DupliceerTweeMetEenVrij", K::K2, Vol(K::K2, true, "AB"), false, kDupliceer(1, 2),
              false, ""}),
    [](const testing::TestParamInfo<Geval>& i) { return std::string(i.param.naam); });

// The record with the channel number and the two frequencies given as the grid shows them.
Record Kanaal(const std::string& nr, const std::string& tx, const std::string& rx, char rest) {
    Image image{};
    Record r = Letter(rest);
    SchrijfRecord(image, 1, r);
    SchrijfKanaalVeld(image, 0, 1, nr);
    SchrijfKanaalVeld(image, 1, 1, tx);
    SchrijfKanaalVeld(image, 2, 1, rx);
    return LeesRecord(image, 1);
}

TEST(SorteerRecords, ByEachKeyBothWaysStableWithErasedAtTheEnd) {
    const Record a = Kanaal("3", "145.60000", "145.00000", 'a');
    const Record b = Kanaal("1", "145.60000", "144.80000", 'b');
    const Record c = Kanaal("2", "438.12500", "430.12500", 'c');
    const Record d = Kanaal("1", "144.80000", "144.80000", 'd');
    const Record e = GewistRecord();
    struct Sort {
        const char* naam;
        SorteerSleutel sleutel;
        bool oplopend;
        std::vector<Record> na;
    };
    const Sort gevallen[] = {
        {"kanaal op", SorteerSleutel::Kanaal, true, {b, d, c, a, e}},
        {"kanaal af", SorteerSleutel::Kanaal, false, {a, c, b, d, e}},
        {"tx op", SorteerSleutel::TxFrequentie, true, {d, a, b, c, e}},
        {"tx af", SorteerSleutel::TxFrequentie, false, {c, a, b, d, e}},
        {"rx op", SorteerSleutel::RxFrequentie, true, {b, d, a, c, e}},
        {"rx af", SorteerSleutel::RxFrequentie, false, {c, a, b, d, e}},
    };
    for (const Sort& s : gevallen) {
        SCOPED_TRACE(s.naam);
        Image image = Tabel(ImageKind::K8, "XY");
        // Positions 3..7 hold a, e (erased), b, c, d; position 8 stays out of the block.
        const std::vector<Record> voor = {a, e, b, c, d};
        for (std::size_t i = 0; i < voor.size(); ++i)
            SchrijfRecord(image, 3 + static_cast<int>(i), voor[i]);
        SchrijfRecord(image, 8, Letter('Q'));
        Image verwacht = image;
        for (std::size_t i = 0; i < s.na.size(); ++i)
            SchrijfRecord(verwacht, 3 + static_cast<int>(i), s.na[i]);
        ASSERT_TRUE(SorteerRecords(image, ImageKind::K8, 3, 7, s.sleutel, s.oplopend));
        ZelfdeBytes(image, verwacht);
    }
}

TEST(SorteerRecords, WholeTableOfA2KImageLeavesTheBytesPastItAlone) {
    Image image = Tabel(ImageKind::K2, "", true);
    const Image voor = image;
    ASSERT_TRUE(SorteerRecords(image, ImageKind::K2, 1, 108, SorteerSleutel::TxFrequentie, true));
    for (std::size_t i = kImageSize2K; i < kImageSize; ++i) ASSERT_EQ(image[i], voor[i]) << i;
    for (std::size_t i = 0; i < kTableOffset; ++i) ASSERT_EQ(image[i], voor[i]) << i;
    EXPECT_FALSE(SorteerRecords(image, ImageKind::K2, 1, 109, SorteerSleutel::Kanaal, true));
}

TEST(HernummerRecords, ChannelNumberBecomesThePositionAndNothingElseChanges) {
    Image image = Tabel(ImageKind::K8, "ABCDEFGHIJKLMNOP");
    Image verwacht = image;
    ASSERT_TRUE(HernummerRecords(image, ImageKind::K8, 9, 12));
    for (int p = 9; p <= 12; ++p) {
        const auto o = RecordOffset(p);
        verwacht[o] = 0x00;
        verwacht[o + 1] = static_cast<std::uint8_t>(p / 10 * 16 + p % 10);
    }
    ZelfdeBytes(image, verwacht);
    EXPECT_EQ(DecodeerKanaal(image, 12)[0], "012");
    // Position 469 of an 8K image: three digits.
    ASSERT_TRUE(HernummerRecords(image, ImageKind::K8, 469, 469));
    EXPECT_EQ(DecodeerKanaal(image, 469)[0], "469");
}

}  // namespace
