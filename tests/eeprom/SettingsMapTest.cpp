/*
 * Tests the settings map: decoding a settings area into a SettingsModel, the helpers that check
 * hex digits and input length, and the writers that put one value into both the image and the
 * model. Decoding is checked against the blank 8K image from MaakLeegImage, an all-0xFF image and
 * bytes set by hand, and must give equal models twice without changing the image. Each writer runs
 * on an image of 0x77 bytes and the whole image is compared, so a writer that touches any byte not
 * listed fails. The last test writes through several writers and decodes again to see the values
 * come back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Image.h"
#include "SettingsMap.h"

namespace eeprom {
namespace {

// The blank image an 8K radio gets from MaakLeegImage, shared by the defaults test and the
// round-trip test.
Image DefaultImage() {
    Image image{};
    MaakLeegImage(image, ImageKind::K8);
    return image;
}

TEST(SettingsMap, DefaultBlockDecodesToDefaults) {
    SettingsModel m;
    DecodeerInstellingen(DefaultImage(), m);
    EXPECT_EQ(m.SoftWareVersie, "03");
    EXPECT_EQ(m.FaBrieksCode, "051048");
    EXPECT_EQ(m.JaarTal, "01");
    EXPECT_EQ(m.ToonGever, "AAAAAFFF");
    EXPECT_EQ(m.QuitOntv, "FFFFFFFF");
    EXPECT_EQ(m.OproepCode, "AAAAAFFF");
    EXPECT_EQ(m.Groepsoproep, "AAAAAFFF");
    EXPECT_EQ(m.QuitGever, "AAAAAFFF");
    EXPECT_EQ(m.Ident, "FFFFFFFF");
    EXPECT_EQ(m.TweedeOproepSoort, 1);
    EXPECT_EQ(m.TweedeOproepCode, "0950FFFF");
    EXPECT_EQ(m.ZendTijdBegrenzing, "0060");
    EXPECT_EQ(m.AantalKanaalDigits, 3);
    EXPECT_FALSE(m.AanzetGelijkUitzetKanaal);
    EXPECT_EQ(m.AanzetKanaal, "000");
    EXPECT_FALSE(m.AanzetGelijkUitzetVolume);
    EXPECT_EQ(m.AanZetVolume, "4");
    // 0x28 = 0x11
    EXPECT_TRUE(m.ProgrammeerViaFront);
    EXPECT_FALSE(m.FollowMe);
    EXPECT_FALSE(m.BewaarOproepen);
    EXPECT_FALSE(m.VolgTelegram);
    EXPECT_TRUE(m.IdentificatieOntvager1);
    EXPECT_FALSE(m.IdentificatieOntvager2);
    EXPECT_FALSE(m.ToetsPiep);
    EXPECT_FALSE(m.AutoOff);
    // 0x29 = 0x34
    EXPECT_FALSE(m.DraagGolfBlokking1);
    EXPECT_FALSE(m.DraagGolfBlokking2);
    EXPECT_TRUE(m.ZenderVoorLoop);
    EXPECT_FALSE(m.QuiteringVerwacht);
    EXPECT_TRUE(m.PTTIdentificatie);
    EXPECT_TRUE(m.IdentificatieVoorTweedeOproep);
    EXPECT_FALSE(m.IdentificatieNaTweedeOproep);
    EXPECT_EQ(m.VoorloopToon, "FFFF");
    EXPECT_EQ(m.VoorloopDuur, "0015");
    EXPECT_EQ(m.Wachttijd, "0000");
    EXPECT_EQ(m.AantalHerhalingen, "00");
    // 0x31 = 0x57
    EXPECT_TRUE(m.Scannen);
    EXPECT_TRUE(m.SelectiefOproepen);
    EXPECT_TRUE(m.GroepsOproepen);
    EXPECT_FALSE(m.VerzamelOproep);
    EXPECT_TRUE(m.QuiteringZenden);
    EXPECT_FALSE(m.OproepToon);
    EXPECT_TRUE(m.LuidSprekerAan);
    EXPECT_FALSE(m.SignaLeren);
    EXPECT_EQ(m.RustTijd, "0010");
    EXPECT_EQ(m.VerzamelToon, "A");
    EXPECT_EQ(m.VerzamelDuur, "0010");
    EXPECT_EQ(m.AantalTonen, "05");
    EXPECT_EQ(m.ToonDuur, "0001");
    EXPECT_EQ(m.LuidsprekerOpenTijd, "0255");
    const std::array<std::string, 10> toonCodes = {"00511FFF", "00511FFF", "00611FFF", "00711FFF",
                                                   "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF",
                                                   "FFFFFFFF", "FFFFFFFF"};
    const std::array<std::string, 10> enkelTonen = {"2400", "1060", "1160", "1270", "1400",
                                                    "1530", "1670", "1830", "2000", "2200"};
    EXPECT_EQ(m.ToonCode, toonCodes);
    EXPECT_EQ(m.EnkelToon, enkelTonen);
    EXPECT_EQ(m.AlgemeenPaswoord, "D2D2D2D2");
    EXPECT_EQ(m.VerTraging, "0020");
    EXPECT_EQ(m.KanaalWachttijd, "0010");
    // 0xBC = 0xFE
    EXPECT_FALSE(m.KanaalUitvoering);
    EXPECT_TRUE(m.AantalLusFilters);
    EXPECT_TRUE(m.SoortLusFilter);
    EXPECT_FALSE(m.LuidSprekerOpen);
    EXPECT_EQ(m.ZenderPLL, "00000000");
    EXPECT_EQ(m.ZoekToonTijd, "0020");
    EXPECT_EQ(m.KanaalPaswoord, "D2D2D2D2");
}

TEST(SettingsMap, DecodingEdgeCases) {
    Image image{};
    image.fill(0xFF);
    SettingsModel m;
    DecodeerInstellingen(image, m);
    // A byte shown as two decimal nibbles: 0xFF gives 15 and 15, so "1515" rather than "FF".
    EXPECT_EQ(m.SoftWareVersie, "1515");
    EXPECT_EQ(m.ZendTijdBegrenzing, "FFFF");
    // The second call kind is read as an unsigned byte, so 0xFF gives 255.
    EXPECT_EQ(m.TweedeOproepSoort, 255);
    EXPECT_FALSE(m.AanzetGelijkUitzetKanaal);  // high nibble F is not 8

    // The switch-on channel spans two bytes: the low nibble of 0x25 is the first digit and 0x26
    // the other two, so 0x85 0x12 reads 512. Only a high nibble of exactly 8 sets the flag; 0xF5
    // clears it and leaves the channel as it was.
    image[0x25] = 0x85;
    image[0x26] = 0x12;
    DecodeerInstellingen(image, m);
    EXPECT_TRUE(m.AanzetGelijkUitzetKanaal);
    EXPECT_EQ(m.AanzetKanaal, "512");
    image[0x25] = 0xF5;
    DecodeerInstellingen(image, m);
    EXPECT_FALSE(m.AanzetGelijkUitzetKanaal);
    EXPECT_EQ(m.AanzetKanaal, "512");

    // 0xF7 clears bit 3 and keeps bits 0 to 2, so all four hardware flags read true,
    // LuidSprekerOpen included.
    image[0xBC] = 0xF7;
    DecodeerInstellingen(image, m);
    EXPECT_TRUE(m.KanaalUitvoering);
    EXPECT_TRUE(m.AantalLusFilters);
    EXPECT_TRUE(m.SoortLusFilter);
    EXPECT_TRUE(m.LuidSprekerOpen);

    // 0x0A shows each nibble in decimal as well: 0 and 10 give "010".
    image[0x00] = 0x0A;
    DecodeerInstellingen(image, m);
    EXPECT_EQ(m.SoftWareVersie, "010");
}

TEST(SettingsMap, DecodeIsRepeatableAndNeverWrites) {
    Image image;
    // A pattern of i * 13 + 1 gives neighbouring bytes different values, so the decoder reads a
    // mix of set and cleared bits.
    for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 1);
    const Image before = image;
    SettingsModel a, b;
    DecodeerInstellingen(image, a);
    DecodeerInstellingen(image, b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(image, before);
}

// HexWaarde gives 0 for a character that is no hex digit, as 'g' shows. ControleerLengte strips
// blanks and tabs and accepts only when exactly the given count is left: " 123 " keeps 3
// characters and is refused with the old value untouched, " 1234\t" stores "1234".
TEST(SettingsMap, HexWaardeAndLengthCheck) {
    EXPECT_EQ(HexWaarde('0'), 0);
    EXPECT_EQ(HexWaarde('9'), 9);
    EXPECT_EQ(HexWaarde('A'), 10);
    EXPECT_EQ(HexWaarde('F'), 15);
    EXPECT_EQ(HexWaarde('g'), 0);

    std::string value = "oud";
    EXPECT_FALSE(ControleerLengte(value, " 123 ", 4));
    EXPECT_EQ(value, "oud");
    EXPECT_TRUE(ControleerLengte(value, " 1234\t", 4));
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(LengteMelding(4), "4 Karakters ingeven.");
    EXPECT_EQ(LengteMelding(8), "8 Karakters ingeven.");
}

// Each writer against an image filled with 0x77: the model value and exactly the bytes
// named change, nothing else.
struct WriterCase {
    const char* name;
    // Runs one writer on the image and model and returns whether the input was accepted.
    std::function<bool(Image&, SettingsModel&)> write;
    bool accepted;
    // The only bytes allowed to differ from 0x77 afterwards, each with its expected value; empty
    // means the image stays as it was.
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    // Checks the model afterwards; for a refused input it checks the marker "x" or an empty string
    // is still there.
    std::function<bool(const SettingsModel&)> model;
};

TEST(SettingsMap, Writers) {
    const WriterCase cases[] = {
        {"hex text",
         [](Image& i, SettingsModel& m) {
             // Eight hex characters are packed two per byte into 0x05 to 0x08.
             return SchrijfTekstVeld(i, m.ToonGever, veld::kToonGever, "12AB34CD");
         },
         true,
         {{0x05, 0x12}, {0x06, 0xAB}, {0x07, 0x34}, {0x08, 0xCD}},
         [](const SettingsModel& m) { return m.ToonGever == "12AB34CD"; }},
        {"hex text wrong length",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.ToonGever, veld::kToonGever, "12AB");
         },
         false,
         {},
         [](const SettingsModel& m) { return m.ToonGever == "x"; }},
        {"digit text 2 bytes",
         [](Image& i, SettingsModel& m) {
             // Decimal digits are packed as nibbles too: "0300" becomes 0x03 0x00.
             return SchrijfTekstVeld(i, m.LuidsprekerOpenTijd, veld::kLuidsprekerOpenTijd, "0300");
         },
         true,
         {{0x3A, 0x03}, {0x3B, 0x00}},
         [](const SettingsModel& m) { return m.LuidsprekerOpenTijd == "0300"; }},
        {"one byte",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.AantalTonen, veld::kAantalTonen, "07");
         },
         true,
         {{0x37, 0x07}},
         [](const SettingsModel& m) { return m.AantalTonen == "07"; }},
        {"software 0A",
         [](Image& i, SettingsModel& m) {
             // The model keeps the text as typed, "0A", while decoding the same 0x0A byte gives
             // "010".
             return SchrijfTekstVeld(i, m.SoftWareVersie, veld::kSoftWareVersie, "0A");
         },
         true,
         {{0x00, 0x0A}},
         [](const SettingsModel& m) { return m.SoftWareVersie == "0A"; }},
        {"tone code row 9",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.ToonCode[9], veld::ToonCode(9), "00511FFF");
         },
         true,
         {{0x60, 0x00}, {0x61, 0x51}, {0x62, 0x1F}, {0x63, 0xFF}},
         [](const SettingsModel& m) { return m.ToonCode[9] == "00511FFF"; }},
        {"single tone row 3",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.EnkelToon[3], veld::EnkelToon(3), "1270");
         },
         true,
         {{0x6A, 0x12}, {0x6B, 0x70}},
         [](const SettingsModel& m) { return m.EnkelToon[3] == "1270"; }},
        {"year",
         [](Image& i, SettingsModel& m) { return SchrijfJaarTal(i, m, "97"); },
         true,
         {{0x04, 0x97}},
         [](const SettingsModel& m) { return m.JaarTal == "97"; }},
        {"year one digit",
         [](Image& i, SettingsModel& m) { return SchrijfJaarTal(i, m, "9_"); },
         false,
         {},
         [](const SettingsModel& m) { return m.JaarTal == "x"; }},
        {"year blank",
         [](Image& i, SettingsModel& m) { return SchrijfJaarTal(i, m, "  "); },
         false,
         {},
         [](const SettingsModel& m) { return m.JaarTal == "x"; }},
        {"second call kind",
         [](Image& i, SettingsModel& m) {
             // -1 is stored as 0xFF and kept as -1 in the model, whereas decoding 0xFF gives 255.
             SchrijfTweedeOproepSoort(i, m, 4);
             return true;
         },
         true,
         {{0x1D, 0x04}},
         [](const SettingsModel& m) { return m.TweedeOproepSoort == 4; }},
        {"second call kind none",
         [](Image& i, SettingsModel& m) {
             SchrijfTweedeOproepSoort(i, m, -1);
             return true;
         },
         true,
         {{0x1D, 0xFF}},
         [](const SettingsModel& m) { return m.TweedeOproepSoort == -1; }},
        {"channel digits",
         [](Image& i, SettingsModel& m) {
             // The stored count is one more than the argument: 1 writes 0x02 and -1 writes 0x00,
             // the model taking the stored value.
             SchrijfAantalKanaalDigits(i, m, 1);
             return true;
         },
         true,
         {{0x24, 0x02}},
         [](const SettingsModel& m) { return m.AantalKanaalDigits == 2; }},
        {"channel digits none",
         [](Image& i, SettingsModel& m) {
             SchrijfAantalKanaalDigits(i, m, -1);
             return true;
         },
         true,
         {{0x24, 0x00}},
         [](const SettingsModel& m) { return m.AantalKanaalDigits == 0; }},
        {"0x25 flag keeps first digit",
         [](Image& i, SettingsModel& m) {
             // Only the high nibble is set to 8; the low nibble 7, the channel's first digit,
             // stays.
             SchrijfAanzetGelijkUitzetKanaal(i, m, true);
             return true;
         },
         true,
         {{0x25, 0x87}},
         [](const SettingsModel& m) { return m.AanzetGelijkUitzetKanaal; }},
        {"0x25 flag off",
         [](Image& i, SettingsModel& m) {
             // Clearing sets the high nibble to 0 and again keeps the low nibble.
             SchrijfAanzetGelijkUitzetKanaal(i, m, false);
             return true;
         },
         true,
         {{0x25, 0x07}},
         [](const SettingsModel& m) { return !m.AanzetGelijkUitzetKanaal; }},
        {"switch-on channel",
         [](Image& i, SettingsModel& m) { return SchrijfAanzetKanaal(i, m, "512"); },
         true,
         {{0x25, 0x75}, {0x26, 0x12}},
         [](const SettingsModel& m) { return m.AanzetKanaal == "512"; }},
        {"switch-on channel refused",
         [](Image& i, SettingsModel& m) { return SchrijfAanzetKanaal(i, m, "51"); },
         false,
         {},
         [](const SettingsModel& m) { return m.AanzetKanaal == "x"; }},
        {"volume",
         [](Image& i, SettingsModel& m) {
             // The volume writer sets the byte's high nibble from the model's flag, 8 when it is
             // set, with the volume in the low nibble: 0x86 here, 0x09 in the next case, unlike
             // the channel writer, which keeps the old high nibble (0x77 to 0x75).
             m.AanzetGelijkUitzetVolume = true;
             return SchrijfAanZetVolume(i, m, "6");
         },
         true,
         {{0x27, 0x86}},
         [](const SettingsModel& m) { return m.AanZetVolume == "6"; }},
        {"volume not equal",
         [](Image& i, SettingsModel& m) {
             m.AanzetGelijkUitzetVolume = false;
             return SchrijfAanZetVolume(i, m, "9");
         },
         true,
         {{0x27, 0x09}},
         [](const SettingsModel& m) { return m.AanZetVolume == "9"; }},
        {"collective tone",
         [](Image& i, SettingsModel& m) { return SchrijfVerzamelToon(i, m, "B"); },
         true,
         {{0x34, 0x0B}},
         [](const SettingsModel& m) { return m.VerzamelToon == "B"; }},
        {"general flags",
         [](Image& i, SettingsModel& m) {
             // The first and last of eight flags set bits 0 and 7: 0x81.
             SchrijfAlgemeneVlaggen(i, m, {true, false, false, false, false, false, false, true});
             return true;
         },
         true,
         {{0x28, 0x81}},
         [](const SettingsModel& m) { return m.ProgrammeerViaFront && m.AutoOff && !m.FollowMe; }},
        {"transmitter flags bit 7 cleared",
         [](Image& i, SettingsModel& m) {
             // Seven flags for bits 0 to 6; bit 7 of 0x77 ends cleared, giving 0x42.
             SchrijfZenderVlaggen(i, m, {false, true, false, false, false, false, true});
             return true;
         },
         true,
         {{0x29, 0x42}},
         [](const SettingsModel& m) {
             return m.DraagGolfBlokking2 && m.IdentificatieNaTweedeOproep;
         }},
        {"receiver flags",
         [](Image& i, SettingsModel& m) {
             SchrijfOntvangerVlaggen(i, m, {true, true, true, true, true, true, true, true});
             return true;
         },
         true,
         {{0x31, 0xFF}},
         [](const SettingsModel& m) { return m.SignaLeren && m.Scannen; }},
        {"hardware 8K speaker open",
         [](Image& i, SettingsModel& m) {
             // Starting from 0x77, both hardware cases end with bits 4 to 7 set: bit 0 follows
             // KanaalUitvoering and bit 3 is cleared when the speaker is open.
             m.KanaalUitvoering = false;
             SchrijfHardwareByte(i, m, true);
             return true;
         },
         true,
         {{0xBC, 0xF6}},
         [](const SettingsModel& m) { return m.LuidSprekerOpen; }},
        {"hardware 2K speaker closed",
         [](Image& i, SettingsModel& m) {
             m.KanaalUitvoering = true;
             SchrijfHardwareByte(i, m, false);
             return true;
         },
         true,
         {{0xBC, 0xFF}},
         [](const SettingsModel& m) { return !m.LuidSprekerOpen; }},
        // A character that is no hexadecimal digit is refused like a text of the wrong length,
        // not stored as 0; a lowercase digit is stored as its value.
        {"hex text, a letter past F",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.ToonGever, veld::kToonGever, "12G4ABCD");
         },
         false,
         {},
         [](const SettingsModel& m) { return m.ToonGever == "x"; }},
        {"hex text, a blank inside",
         [](Image& i, SettingsModel& m) {
             return SchrijfTekstVeld(i, m.ToonGever, veld::kToonGever, "12 4ABCD");
         },
         false,
         {},
         [](const SettingsModel& m) { return m.ToonGever == "x"; }},
        {"hex text, lowercase",
         [](Image& i, SettingsModel& m) {
             // The bytes hold the digit values, but the model keeps the lowercase text as it was
             // given.
             return SchrijfTekstVeld(i, m.ToonGever, veld::kToonGever, "ab12cd34");
         },
         true,
         {{0x05, 0xAB}, {0x06, 0x12}, {0x07, 0xCD}, {0x08, 0x34}},
         [](const SettingsModel& m) { return m.ToonGever == "ab12cd34"; }},
        {"switch-on channel, a letter",
         [](Image& i, SettingsModel& m) { return SchrijfAanzetKanaal(i, m, "5X2"); },
         false,
         {},
         [](const SettingsModel& m) { return m.AanzetKanaal == "x"; }},
        {"volume, a sign",
         [](Image& i, SettingsModel& m) { return SchrijfAanZetVolume(i, m, "-"); },
         false,
         {},
         [](const SettingsModel& m) { return m.AanZetVolume.empty(); }},
        {"collective tone, a letter past F",
         [](Image& i, SettingsModel& m) { return SchrijfVerzamelToon(i, m, "G"); },
         false,
         {},
         [](const SettingsModel& m) { return m.VerzamelToon.empty(); }},
    };
    // Every case starts from the same 0x77 image, and the expected image differs only in the
    // listed bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        image.fill(0x77);
        Image expected = image;
        for (const auto& [at, b] : c.bytes) expected[at] = b;
        SettingsModel m;
        // The "x" marker shows whether a refused write left these three fields alone; the other
        // string fields start empty, which the volume and collective-tone cases check instead.
        m.ToonGever = m.JaarTal = m.AanzetKanaal = "x";
        EXPECT_EQ(c.write(image, m), c.accepted);
        EXPECT_EQ(image, expected);
        EXPECT_TRUE(c.model(m));
    }
}

// Values written one after another into the blank image must come back from a fresh decode, so no
// writer undoes another's bytes; 0x25 carries both the switch-on channel's first digit and the
// equal-channel flag.
TEST(SettingsMap, WrittenValuesDecodeBack) {
    Image image = DefaultImage();
    SettingsModel m;
    DecodeerInstellingen(image, m);
    ASSERT_TRUE(SchrijfTekstVeld(image, m.KanaalPaswoord, veld::kKanaalPaswoord, "0123ABCD"));
    ASSERT_TRUE(SchrijfAanzetKanaal(image, m, "345"));
    SchrijfAanzetGelijkUitzetKanaal(image, m, true);
    SchrijfHardwareByte(image, m, true);
    SettingsModel again;
    DecodeerInstellingen(image, again);
    EXPECT_EQ(again.KanaalPaswoord, "0123ABCD");
    EXPECT_EQ(again.AanzetKanaal, "345");
    EXPECT_TRUE(again.AanzetGelijkUitzetKanaal);
    EXPECT_TRUE(again.LuidSprekerOpen);
}

}  // namespace
}  // namespace eeprom
