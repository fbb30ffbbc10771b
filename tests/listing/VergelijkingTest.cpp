/*
 * Tests the comparison of two images: the raw list of differing addresses up to a length, its
 * capped text form, and VergelijkImages, which names each difference by setting, by position and
 * column, or by address. Each case builds an image from testimages, changes bytes or fields,
 * compares, and checks the text that VerschillenTekst makes of the result. Images of different
 * kinds are compared over what both hold, with the kind itself reported as one difference.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "TestImages.h"
#include "Vergelijking.h"

namespace {

using eeprom::Image;
using eeprom::ImageKind;

// Only addresses below the given length count, so the 2K length keeps 0 and 2047 and drops 2048
// and 8191.
TEST(VerschillendeAdressen, EveryDifferingAddressBelowTheLength) {
    Image a{};
    Image b{};
    b[0] = 1;
    b[2047] = 0xFF;
    b[2048] = 5;
    b[8191] = 9;
    // Results come in ascending address order: entry 1 is 2047 and entry 3 is 8191.
    const auto alle = listing::VerschillendeAdressen(a, b, eeprom::kImageSize);
    ASSERT_EQ(alle.size(), 4u);
    EXPECT_EQ(alle[1].adres, 2047u);
    EXPECT_EQ(alle[1].a, 0x00);
    EXPECT_EQ(alle[1].b, 0xFF);
    EXPECT_EQ(alle[3].adres, 8191u);
    EXPECT_EQ(listing::VerschillendeAdressen(a, b, eeprom::kImageSize2K).size(), 2u);
    EXPECT_TRUE(listing::VerschillendeAdressen(a, a, eeprom::kImageSize).empty());

    // What a radio was given against what it read back: the bytes both hold.
    const std::vector<std::uint8_t> gegeven(b.begin(), b.begin() + 2048);
    std::vector<std::uint8_t> terug(a.begin(), a.begin() + 2048);
    // The two-vector form puts the first buffer's byte in a and the second's in b, so at 2047 it
    // reads FF against 00.
    const auto terugGelezen = listing::VerschillendeAdressen(gegeven, terug);
    ASSERT_EQ(terugGelezen.size(), 2u);
    EXPECT_EQ(terugGelezen[1].adres, 2047u);
    EXPECT_EQ(terugGelezen[1].a, 0xFF);
    EXPECT_EQ(terugGelezen[1].b, 0x00);
    // With terug one byte shorter, address 2047 lies outside the bytes both hold and is no longer
    // compared.
    terug.resize(2047);
    EXPECT_EQ(listing::VerschillendeAdressen(gegeven, terug).size(), 1u);
}

TEST(AdresLijst, AtMostTwentyThenTheCount) {
    std::vector<listing::AdresVerschil> v;
    // Twenty-five differences from 0x1FE0: the list shows the first twenty, 0x1FE0 to 0x1FF3, then
    // one count line, 21 lines in all.
    for (std::size_t i = 0; i < 25; ++i) v.push_back({0x1FE0 + i, 0x00, 0x12});
    const std::string lijst = listing::AdresLijst(v);
    // Each line is 23 characters with its newline, so the first two take 46.
    EXPECT_EQ(lijst.substr(0, 46), "adres 0x1FE0: 00 -> 12\nadres 0x1FE1: 00 -> 12\n");
    EXPECT_EQ(std::count(lijst.begin(), lijst.end(), '\n'), 21);
    EXPECT_NE(lijst.find("adres 0x1FF3: 00 -> 12\n25 adressen verschillen.\n"), std::string::npos);
    EXPECT_EQ(lijst.find("0x1FF4"), std::string::npos);
    // A single difference takes the singular count line.
    EXPECT_EQ(listing::AdresLijst({v[0]}), "adres 0x1FE0: 00 -> 12\n1 adres verschilt.\n");
}

// Known differences, each named the way a person reads the image: by the listing's label, by
// position and column, or by address where no field shows the difference.
TEST(VergelijkImages, NamesEachDifference) {
    // Each case below starts from its own copy of this empty 8K image.
    const Image leeg8 = testimages::Leeg(ImageKind::K8);
    const struct {
        const char* naam;
        std::function<void(Image&)> wijzig;
        std::string verwacht;
    } gevallen[] = {
        {"nothing", [](Image&) {}, ""},
        {"a frequency", [](Image& b) { eeprom::SchrijfKanaalVeld(b, 1, 12, "145.65000"); },
         "positie 12, TX freq.: 000.00000 -> 145.65000\n"},
        {"two cells in one byte, and an emptied cell",
         [](Image& b) {
             // Squelch and Power share a byte, yet each cell is reported on its own line.
             eeprom::SchrijfKanaalVeld(b, 3, 1, "25dB");
             eeprom::SchrijfKanaalVeld(b, 4, 1, "10");
             // A scan byte the column cannot show is reported as an emptied cell, not by address.
             b[eeprom::RecordOffset(469) + eeprom::rec::kScan] = 0x0F;
         },
         "positie 1, Squelch: 12dB -> 25dB\npositie 1, Power: (leeg) -> 10\n"
         "positie 469, Scannen Optie: Geen -> (leeg)\n"},
        {"a setting and a flag",
         [](Image& b) {
             b[0x05] = 0x12;
             b[0x28] ^= 0x80;
         },
         "ToonGever: AAAAAFFF -> 12AAAFFF\nAutoOff: Nee -> Ja\n"},
        {"the trailer and the uninterpreted settings bytes",
         [](Image& b) {
             // Address lines come out sorted by address, whatever order the bytes were written in.
             b[0x1FF9] = 0x12;
             b[0x78] = 0x00;
             b[0xD3] = 0x25;
         },
         "adres 0x0078: FF -> 00\nadres 0x00D3: 24 -> 25\nadres 0x1FF9: 1A -> 12\n"},
        {"bits no field decodes",
         [](Image& b) {
             b[0x29] |= 0x80;  // transmitter bit 7
             b[0xBC] = 0x0E;   // hardware bits 4-7
             b[0x34] = 0x1A;   // VerzamelToon's high nibble
             b[eeprom::RecordOffset(2) + eeprom::rec::kRaster] = 0x05;  // raster byte, low nibble
             b[eeprom::RecordOffset(3)] = 0x10;                         // channel's first digit
         },
         "adres 0x0029: 34 -> B4\nadres 0x0034: 0A -> 1A\nadres 0x00BC: FE -> 0E\n"
         "adres 0x00F0: 00 -> 05\nadres 0x00F6: 00 -> 10\n"},
        {"a stored value that shows the same text",
         [](Image& b) {
             // These bytes change while their fields still show the same text, so they fall back
             // to address lines.
             b[0x25] = 0x90;  // high nibble 9 is "off" like 0
             b[eeprom::RecordOffset(5) + eeprom::rec::kTxFreq] = 0x0F;  // F shows as 0
         },
         "adres 0x0025: 00 -> 90\nadres 0x011A: 00 -> 0F\n"},
        {"a field and a hidden bit in the same byte",
         [](Image& b) {
             // The byte changes both a shown field and bits no field shows, so it gets a field
             // line and an address line.
             b[0x25] = 0x95;  // AanzetKanaal's first digit, and a high nibble that shows nothing
         },
         "AanzetKanaal: 000 -> 500\nadres 0x0025: 00 -> 95\n"},
        {"the channel-number nibble", [](Image& b) { b[eeprom::RecordOffset(7)] = 0x01; },
         "positie 7, Kanaal: 000 -> 100\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Image b = leeg8;
        g.wijzig(b);
        const auto v = listing::VergelijkImages(leeg8, ImageKind::K8, b, ImageKind::K8);
        EXPECT_EQ(listing::VerschillenTekst(v), g.verwacht);
    }
}

// Whatever single bit of the settings area or of a channel record changes, the comparison
// reports it, and a change that a field shows is reported by that field and not again by
// address.
TEST(VergelijkImages, EverySingleBitIsReportedOnce) {
    // Every bit of the settings area and of record 9 in a seeded image is flipped one at a time.
    const Image a = testimages::Willekeurig(3);
    std::vector<std::size_t> adressen;
    for (std::size_t i = 0; i < eeprom::kSettingsSize; ++i) adressen.push_back(i);
    for (std::size_t k = 0; k < eeprom::kRecordSize; ++k)
        adressen.push_back(eeprom::RecordOffset(9) + k);
    for (const std::size_t adres : adressen) {
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(std::to_string(adres) + " bit " + std::to_string(bit));
            Image b = a;
            b[adres] ^= static_cast<std::uint8_t>(1u << bit);
            const auto v = listing::VergelijkImages(a, ImageKind::K8, b, ImageKind::K8);
            ASSERT_FALSE(v.empty());
            std::size_t velden = 0;
            std::size_t adresRegels = 0;
            for (const listing::Verschil& d : v) {
                if (d.soort == listing::Verschil::Soort::Adres) {
                    ++adresRegels;
                    EXPECT_EQ(d.adres, adres);
                } else {
                    ++velden;
                }
            }
            // A flip is either named by fields with no address line, or by exactly one address
            // line at the flipped address.
            EXPECT_TRUE(velden == 0 ? adresRegels == 1 : adresRegels == 0)
                << listing::VerschillenTekst(v);
        }
    }
}

TEST(VergelijkImages, DifferentKindsCompareWhatBothHold) {
    const Image a = testimages::Leeg(ImageKind::K8);
    Image b = testimages::Leeg(ImageKind::K2);
    eeprom::SchrijfKanaalVeld(b, 1, 108, "430.00000");
    // The size line comes first, then the settings and channel fields that differ between what
    // both images hold.
    const auto v = listing::VergelijkImages(a, ImageKind::K8, b, ImageKind::K2);
    EXPECT_EQ(listing::VerschillenTekst(v),
              "grootte: 8K -> 2K\nKanaalUitvoering: Nee -> Ja\n"
              "positie 108, TX freq.: 000.00000 -> 430.00000\n");
    // The kind alone is a difference.
    EXPECT_EQ(listing::VergelijkImages(b, ImageKind::K2, b, ImageKind::K8).size(), 1u);
}

}  // namespace
