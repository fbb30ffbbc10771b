// A settings window's writes through the field table: where a window rebuilds more of a byte
// than the field's own bits, and how the same value reads when the listing writes it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "Image.h"
#include "InstellingVelden.h"

namespace eeprom {
namespace {

using Fout = std::optional<std::string>;

struct Geval {
    const char* naam;
    const char* label;
    std::uint8_t voor;  // the field's first byte before the write
    std::function<Fout(Image&, const InstellingVeld&)> venster;
    std::uint8_t na;         // that byte after the window's write
    const char* lijstTekst;  // the same value in the listing's form
    std::uint8_t lijstNa;    // that byte after the listing's write of it
};

TEST(VensterSchrijven, EachRuleAgainstTheListingsWrite) {
    const Geval gevallen[] = {
        {"no selection is 0xFF", "TweedeOproepSoort", 0x01,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterGetal(i, v, -1); }, 0xFF,
         "255", 0xFF},
        {"a selection past 255 keeps its low bits", "AantalKanaalDigits", 0x01,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterGetal(i, v, 258); }, 0x02,
         "2", 0x02},
        {"a flag nibble reading Nee becomes 0", "Inschakelkan = uitschakelkan", 0x35,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, false); }, 0x05,
         "Nee", 0x35},
        {"a flag nibble reading Ja stays 8", "Inschakelvol = uitschakelvol", 0x84,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, true); }, 0x84,
         "Ja", 0x84},
        {"the transmitter flag byte loses bit 7", "DraagGolfBlokking1", 0x80,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, true); }, 0x01,
         "Ja", 0x81},
        {"the collective tone's high nibble becomes 0", "VerzamelToon", 0xA5,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterTekst(i, v, " B "); }, 0x0B,
         "B", 0xAB},
        {"the hardware byte rebuilt around an open speaker, 2K", "LuidSprekerOpen", 0x09,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, true); }, 0xF7,
         "Ja", 0x01},
        {"the hardware byte rebuilt around a closed speaker, 8K", "LuidSprekerOpen", 0x00,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, false); }, 0xFE,
         "Nee", 0x08},
        {"a plain text field writes its own bits", "JaarTal", 0x01,
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterTekst(i, v, "97"); }, 0x97,
         "97", 0x97},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const InstellingVeld* veld = ZoekInstelling(g.label);
        ASSERT_NE(veld, nullptr);
        const std::size_t adres = veld->bits.front().adres;
        Image begin;
        begin.fill(0x5A);
        begin[adres] = g.voor;

        Image venster = begin;
        EXPECT_FALSE(g.venster(venster, *veld).has_value());
        Image verwacht = begin;
        verwacht[adres] = g.na;
        EXPECT_EQ(venster, verwacht);

        Image lijst = begin;
        EXPECT_FALSE(SchrijfInstelling(lijst, *veld, g.lijstTekst).has_value());
        EXPECT_EQ(int{lijst[adres]}, int{g.lijstNa});
    }
}

// The image kind is set by a window, never by a listing text.
TEST(VensterSchrijven, TheKindBitAlone) {
    const InstellingVeld& soort = *ZoekInstelling("KanaalUitvoering");
    Image image;
    image.fill(0x00);
    image[kHardwareByte] = 0x08;
    EXPECT_FALSE(SchrijfVensterVlag(image, soort, true).has_value());
    EXPECT_EQ(image[kHardwareByte], 0x09);
    EXPECT_FALSE(SchrijfVensterVlag(image, soort, false).has_value());
    EXPECT_EQ(image[kHardwareByte], 0x08);
    EXPECT_TRUE(SchrijfInstelling(image, soort, "Ja").has_value());
}

// A value of the wrong kind or form is refused with its reason, and the image stays.
TEST(VensterSchrijven, RefusedValuesWriteNothing) {
    struct Weigering {
        const char* label;
        std::function<Fout(Image&, const InstellingVeld&)> schrijf;
        const char* reden;
    };
    const Weigering gevallen[] = {
        {"OproepCode",
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterTekst(i, v, "12"); },
         "8 hexadecimale cijfers verwacht"},
        {"JaarTal",
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterTekst(i, v, "9_"); },
         "2 cijfers verwacht"},
        {"Scannen",
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterTekst(i, v, "1"); },
         "dit veld neemt geen tekst"},
        {"ToonGever",
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterGetal(i, v, 1); },
         "dit veld neemt geen getal"},
        {"ToonGever",
         [](Image& i, const InstellingVeld& v) { return SchrijfVensterVlag(i, v, true); },
         "dit veld is geen vlag"},
    };
    for (const Weigering& w : gevallen) {
        SCOPED_TRACE(w.reden);
        Image image;
        image.fill(0x5A);
        const Image voor = image;
        const Fout fout = w.schrijf(image, *ZoekInstelling(w.label));
        ASSERT_TRUE(fout.has_value());
        EXPECT_EQ(*fout, w.reden);
        EXPECT_EQ(image, voor);
    }
}

}  // namespace
}  // namespace eeprom
