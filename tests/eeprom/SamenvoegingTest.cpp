// A plan onto a radio, over the whole settings map. What a label shows is learnt from the
// decoder and the listing's own lines (flip a bit, see which line changes), not from the
// table under test; the bits no label shows are written down here as the radio's layout has
// them.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"
#include "InstellingVelden.h"
#include "ListingTekst.h"
#include "Samenvoeging.h"
#include "SettingsMap.h"

namespace eeprom {
namespace {

constexpr std::size_t kBits = kSettingsSize * 8;
using BitSet = std::vector<bool>;  // one entry per bit of the settings area, 8 x address + bit

std::vector<std::string> Waarden(const Image& image) {
    SettingsModel m;
    DecodeerInstellingen(image, m);
    std::vector<std::string> w;
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) w.push_back(r.waarde(m));
    return w;
}

std::string Waarde(const Image& image, std::string_view label) {
    SettingsModel m;
    DecodeerInstellingen(image, m);
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) {
        if (r.naam == label) return r.waarde(m);
    }
    ADD_FAILURE() << "geen regel " << label;
    return {};
}

Image Willekeurig(unsigned zaad, ImageKind soort) {
    std::mt19937 rng(zaad);
    Image image{};
    for (std::size_t i = 0; i < ImageBytes(soort); ++i) image[i] = static_cast<std::uint8_t>(rng());
    image[kHardwareByte] =
        static_cast<std::uint8_t>((image[kHardwareByte] & 0xFE) | (soort == ImageKind::K2 ? 1 : 0));
    return image;
}

// Every bit of each byte the other way round.
Image Omgekeerd(const Image& image, ImageKind soort) {
    Image uit{};
    for (std::size_t i = 0; i < ImageBytes(soort); ++i)
        uit[i] = static_cast<std::uint8_t>(~image[i]);
    return uit;
}

bool BitVan(const Image& image, std::size_t bit) {
    return ((image[bit / 8] >> (bit % 8)) & 1) != 0;
}

// Per listing label, the bits whose flip changes its line: in a random image, and in one of
// 0x88 bytes, where a nibble compared with 8 is at the one value every flip changes.
const std::map<std::string, BitSet>& Getoond() {
    static const std::map<std::string, BitSet> kaart = [] {
        std::map<std::string, BitSet> k;
        Image basis88{};
        basis88.fill(0x88);
        for (const Image& basis : {Willekeurig(7, ImageKind::K8), basis88}) {
            const std::vector<std::string> voor = Waarden(basis);
            for (std::size_t bit = 0; bit < kBits; ++bit) {
                Image anders = basis;
                anders[bit / 8] = static_cast<std::uint8_t>(anders[bit / 8] ^ (1u << (bit % 8)));
                const std::vector<std::string> na = Waarden(anders);
                for (std::size_t r = 0; r < na.size(); ++r) {
                    BitSet& bits = k[std::string(listing::InstellingRegels()[r].naam)];
                    bits.resize(kBits);
                    if (na[r] != voor[r]) bits[bit] = true;
                }
            }
        }
        return k;
    }();
    return kaart;
}

// The bits of the settings area that no field interprets, as the layout gives them.
BitSet Onbekend() {
    BitSet b(kBits);
    auto zet = [&b](std::size_t adres, std::uint8_t masker) {
        for (int i = 0; i < 8; ++i) {
            if (masker & (1u << i)) b[adres * 8 + static_cast<std::size_t>(i)] = true;
        }
    };
    zet(0x29, 0x80);  // transmitter flags, bit 7
    zet(0x34, 0xF0);  // the collective call tone's high nibble
    zet(0xBC, 0xF0);  // hardware byte, bits 4 to 7
    for (std::size_t a = 0x78; a <= 0xB3; ++a) zet(a, 0xFF);
    for (std::size_t a = 0xC7; a <= 0xD3; ++a) zet(a, 0xFF);
    return b;
}

BitSet Bits(const InstellingVeld& veld) {
    BitSet b(kBits);
    for (const VeldBits& v : veld.bits) {
        for (int i = 0; i < 8; ++i) {
            if (v.masker & (1u << i)) b[v.adres * 8 + static_cast<std::size_t>(i)] = true;
        }
    }
    return b;
}

TEST(InstellingVelden, EveryListingLineInOrderWithTheBitsItShows) {
    const auto& regels = listing::InstellingRegels();
    const auto& velden = InstellingVelden();
    ASSERT_EQ(velden.size(), regels.size());
    for (std::size_t i = 0; i < velden.size(); ++i) {
        SCOPED_TRACE(std::string(regels[i].naam));
        EXPECT_EQ(velden[i].label, regels[i].naam);
        EXPECT_EQ(Bits(velden[i]), Getoond().at(std::string(regels[i].naam)));
    }
}

TEST(InstellingVelden, TheBitsNoLineShowsAreTheUninterpretedOnes) {
    BitSet getoond(kBits);
    for (const auto& [label, bits] : Getoond()) {
        for (std::size_t i = 0; i < kBits; ++i) {
            if (bits[i]) getoond[i] = true;
        }
    }
    const BitSet onbekend = Onbekend();
    for (std::size_t i = 0; i < kBits; ++i) {
        EXPECT_NE(getoond[i], onbekend[i]) << "adres " << i / 8 << " bit " << i % 8;
    }
}

TEST(InstellingVelden, LabelsAreFoundWhateverTheirCase) {
    ASSERT_NE(ZoekInstelling("oproepcode"), nullptr);
    EXPECT_EQ(ZoekInstelling("oproepcode")->label, "OproepCode");
    EXPECT_EQ(ZoekInstelling("INSCHAKELKAN = UITSCHAKELKAN")->label,
              "Inschakelkan = uitschakelkan");
    EXPECT_EQ(ZoekInstelling("Oproep"), nullptr);
    EXPECT_EQ(ZoekInstelling(""), nullptr);
}

// --- The merge ---------------------------------------------------------------------------

struct Geval {
    std::string naam;
    std::vector<std::string> behoud;
};

std::vector<Geval> Gevallen() {
    std::vector<Geval> g{{"geen", {}}, {"standaard", {}}};
    for (const std::string_view l : StandaardBehoud()) g[1].behoud.emplace_back(l);
    for (const listing::InstellingRegel& r : listing::InstellingRegels()) {
        g.push_back({"alleen " + std::string(r.naam), {std::string(r.naam)}});
    }
    return g;
}

// The merge of `plan` onto `radio` keeping `geval`'s labels: every line of the listing shows
// the radio's value for a kept label and the plan's otherwise, and every bit that changed is
// one the result shows on a line taken from the plan: flipping it back changes that line and
// no kept one. A bit that no line shows (in this image: the nibble of a flag that reads the
// same either way too) stays the radio's.
void ControleerSamenvoeging(const Image& radio, const Image& plan, ImageKind soort,
                            const Geval& geval) {
    std::vector<const InstellingVeld*> behoud;
    for (const std::string& label : geval.behoud) {
        behoud.push_back(ZoekInstelling(label));
        ASSERT_NE(behoud.back(), nullptr) << label;
    }
    const Image uit = VoegSamen(radio, plan, soort, behoud);

    const auto& regels = listing::InstellingRegels();
    std::vector<bool> gehouden;
    for (const listing::InstellingRegel& r : regels) {
        gehouden.push_back(r.naam == "KanaalUitvoering" ||
                           std::find(geval.behoud.begin(), geval.behoud.end(), r.naam) !=
                               geval.behoud.end());
    }
    const std::vector<std::string> waarden = Waarden(uit);
    const std::vector<std::string> vanRadio = Waarden(radio);
    const std::vector<std::string> vanPlan = Waarden(plan);
    for (std::size_t r = 0; r < regels.size(); ++r) {
        EXPECT_EQ(waarden[r], gehouden[r] ? vanRadio[r] : vanPlan[r]) << regels[r].naam;
    }
    for (std::size_t bit = 0; bit < kBits; ++bit) {
        if (BitVan(uit, bit) == BitVan(radio, bit)) continue;
        Image terug = uit;
        terug[bit / 8] = static_cast<std::uint8_t>(terug[bit / 8] ^ (1u << (bit % 8)));
        const std::vector<std::string> na = Waarden(terug);
        bool getoond = false;
        for (std::size_t r = 0; r < regels.size(); ++r) {
            if (na[r] == waarden[r]) continue;
            if (gehouden[r])
                ADD_FAILURE() << "adres " << bit / 8 << " bit " << bit % 8
                              << " van de gehouden regel " << regels[r].naam
                              << " kwam van het plan";
            getoond = true;
        }
        if (!getoond) {
            ADD_FAILURE() << "adres " << bit / 8 << " bit " << bit % 8
                          << ": geen regel toont het, en toch kwam het van het plan";
        }
    }
    // The channel table whole from the plan; an 8K radio's trailer its own.
    const std::size_t tabelEinde = RecordOffset(ChannelCount(soort) + 1);
    for (std::size_t a = kSettingsSize; a < ImageBytes(soort); ++a) {
        const Image& bron = a < tabelEinde ? plan : radio;
        if (uit[a] != bron[a]) {
            ADD_FAILURE() << "adres " << a;
            break;
        }
    }
}

// A plan whose every bit differs from the radio's, with each label kept on its own.
void ControleerElkLabel(ImageKind soort) {
    const Image radio = Willekeurig(11, soort);
    const Image plan = Omgekeerd(radio, soort);
    for (const Geval& geval : Gevallen()) {
        SCOPED_TRACE(geval.naam);
        ControleerSamenvoeging(radio, plan, soort, geval);
    }
}

TEST(Samenvoeging, EveryLabelKeptAndNotKept8K) {
    ControleerElkLabel(ImageKind::K8);
}

TEST(Samenvoeging, EveryLabelKeptAndNotKept2K) {
    ControleerElkLabel(ImageKind::K2);
}

// Radios and plans of random settings, as a fleet has them: the flags' nibbles are mostly
// neither 8 nor each other's.
TEST(Samenvoeging, RandomRadiosTakeOnlyWhatShows) {
    const std::vector<Geval> gevallen = Gevallen();
    for (unsigned zaad = 0; zaad < 6; ++zaad) {
        for (const ImageKind soort : {ImageKind::K8, ImageKind::K2}) {
            for (const Geval& geval : {gevallen[0], gevallen[1]}) {
                SCOPED_TRACE(std::to_string(zaad) + " " + geval.naam);
                ControleerSamenvoeging(Willekeurig(200 + zaad, soort),
                                       Willekeurig(300 + zaad, soort), soort, geval);
            }
        }
    }
}

// The two nibble flags read "Ja" only for the nibble 8: a flag the plan reads the same keeps
// the radio's nibble, one that changes gets 8, or loses bit 7 only.
TEST(Samenvoeging, AFlagsNibbleStaysTheRadiosUnlessItsLineChanges) {
    const struct {
        std::uint8_t radio, plan, uit;
    } gevallen[] = {
        {0xB9, 0x1A, 0xBA},  // "Nee" both: the radio's nibble, the plan's low digit
        {0x09, 0x8A, 0x8A},  // "Nee" -> "Ja"
        {0xF9, 0x8A, 0x8A}, {0x89, 0x1A, 0x0A},  // "Ja" -> "Nee": bit 7 cleared, nothing else
        {0x89, 0xFA, 0x0A}, {0x89, 0x8A, 0x8A},  // "Ja" both
        {0x79, 0x7A, 0x7A},
    };
    const std::pair<std::size_t, const char*> vlaggen[] = {{0x25, "Inschakelkan = uitschakelkan"},
                                                           {0x27, "Inschakelvol = uitschakelvol"}};
    for (const auto& [adres, label] : vlaggen) {
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::to_string(adres) + ": " + std::to_string(g.radio) + " -> " +
                         std::to_string(g.plan));
            Image radio = Willekeurig(21, ImageKind::K8);
            Image plan = Willekeurig(22, ImageKind::K8);
            radio[adres] = g.radio;
            plan[adres] = g.plan;
            EXPECT_EQ(int(VoegSamen(radio, plan, ImageKind::K8, {})[adres]), int(g.uit));
            // A value given per radio does the same to the flag's nibble.
            const bool ja = (g.plan >> 4) == 8;
            ASSERT_FALSE(SchrijfInstelling(radio, *ZoekInstelling(label), ja ? "Ja" : "Nee"));
            EXPECT_EQ(int(radio[adres]), (g.uit & 0xF0) | (g.radio & 0x0F));
        }
    }
}

TEST(Samenvoeging, TheTrailerAndTableBoundsOf8K) {
    // The table ends at 8184; the seven bytes after it are the radio's.
    EXPECT_EQ(RecordOffset(ChannelCount(ImageKind::K8) + 1), kTrailerOffset);
    EXPECT_EQ(RecordOffset(ChannelCount(ImageKind::K2) + 1), kImageSize2K);
}

TEST(Samenvoeging, TheRadiosKindIsBit0OfTheHardwareByte) {
    Image image{};
    for (const auto& [byte, soort] :
         std::vector<std::pair<std::uint8_t, ImageKind>>{{0xFE, ImageKind::K8},
                                                         {0xFF, ImageKind::K2},
                                                         {0x01, ImageKind::K2},
                                                         {0x00, ImageKind::K8},
                                                         {0xF6, ImageKind::K8},
                                                         {0xF7, ImageKind::K2}}) {
        image[kHardwareByte] = byte;
        EXPECT_EQ(RadioSoort(image), soort) << int(byte);
    }
}

// --- A value per radio --------------------------------------------------------------------

struct Invoer {
    std::string label;
    std::string tekst;
    std::string verwacht;  // the listing's line afterwards; empty: refused
};

TEST(SchrijfInstelling, WritesTheListingsFormIntoTheFieldAlone) {
    const std::vector<Invoer> gevallen{
        {"OproepCode", "12345678", "12345678"},
        {"OproepCode", "abcdef01", "ABCDEF01"},
        {"OproepCode", " 12345678 ", "12345678"},
        {"OproepCode", "1234567", ""},
        {"OproepCode", "123456789", ""},
        {"OproepCode", "1234567G", ""},
        {"OproepCode", "", ""},
        {"SoftWareVersie", "0A", "010"},
        {"SoftWareVersie", "1515", ""},
        {"FaBrieksCode", "051048", "051048"},
        {"JaarTal", "07", "07"},
        {"JaarTal", "7A", ""},
        {"JaarTal", "7", ""},
        {"ZenderPLL", "00C0FFEE", "00C0FFEE"},
        {"AanzetKanaal", "512", "512"},
        {"AanzetKanaal", "51", ""},
        {"AanZetVolume", "9", "9"},
        {"AanZetVolume", "10", ""},
        {"VerzamelToon", "b", "B"},
        {"TweedeOproepSoort", "0", "0"},
        {"TweedeOproepSoort", "255", "255"},
        {"TweedeOproepSoort", "256", ""},
        {"TweedeOproepSoort", "-1", ""},
        {"AantalKanaalDigits", "2", "2"},
        {"AantalKanaalDigits", "x", ""},
        {"ToetsPiep", "Ja", "Ja"},
        {"ToetsPiep", "nee", "Nee"},
        {"ToetsPiep", "1", ""},
        {"LuidSprekerOpen", "Ja", "Ja"},
        {"LuidSprekerOpen", "Nee", "Nee"},
        {"AantalLusFilters", "Nee", "Nee"},
        {"Inschakelkan = uitschakelkan", "Ja", "Ja"},
        {"Inschakelvol = uitschakelvol", "Nee", "Nee"},
        {"KanaalUitvoering", "Ja", ""},
        {"KanaalUitvoering", "Nee", ""},
        {"EnkelToon9", "2200", "2200"},
    };
    for (const Invoer& g : gevallen) {
        SCOPED_TRACE(g.label + " <- '" + g.tekst + "'");
        for (const unsigned zaad : {1u, 2u, 3u}) {
            const Image voor = Willekeurig(zaad, ImageKind::K8);
            Image image = voor;
            const InstellingVeld* veld = ZoekInstelling(g.label);
            ASSERT_NE(veld, nullptr);
            const std::optional<std::string> fout = SchrijfInstelling(image, *veld, g.tekst);
            if (g.verwacht.empty()) {
                EXPECT_TRUE(fout.has_value());
                EXPECT_EQ(image, voor);
                continue;
            }
            ASSERT_FALSE(fout.has_value()) << *fout;
            EXPECT_EQ(Waarde(image, g.label), g.verwacht);
            // Only bits the label shows may change.
            const BitSet& getoond = Getoond().at(std::string(veld->label));
            for (std::size_t bit = 0; bit < kImageSize * 8; ++bit) {
                if (BitVan(image, bit) == BitVan(voor, bit)) continue;
                EXPECT_TRUE(bit < kBits && getoond[bit])
                    << "adres " << bit / 8 << " bit " << bit % 8;
            }
        }
    }
}

TEST(SchrijfInstelling, TheReasonNamesWhatIsExpected) {
    Image image{};
    const auto fout = SchrijfInstelling(image, *ZoekInstelling("OproepCode"), "12");
    ASSERT_TRUE(fout.has_value());
    EXPECT_EQ(*fout, "8 hexadecimale cijfers verwacht");
    EXPECT_EQ(*SchrijfInstelling(image, *ZoekInstelling("JaarTal"), "2x"), "2 cijfers verwacht");
    EXPECT_EQ(*SchrijfInstelling(image, *ZoekInstelling("Scannen"), "waar"), "Ja of Nee verwacht");
}

}  // namespace
}  // namespace eeprom
