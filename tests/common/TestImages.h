#pragma once
// Images for the command line's tests: random bytes, and random channel tables of texts the
// grid's editors can write.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"
#include "SettingsMap.h"
#include "ValueTables.h"

namespace testimages {

// Every byte random; the kind's own bytes only, the rest zero as after start-up.
inline eeprom::Image Willekeurig(unsigned seed, eeprom::ImageKind soort = eeprom::ImageKind::K8) {
    std::mt19937 rng(seed);
    eeprom::Image image{};
    for (std::size_t i = 0; i < eeprom::ImageBytes(soort); ++i) {
        image[i] = static_cast<std::uint8_t>(rng());
    }
    return image;
}

// A radio's bytes for the fleet tests: every byte random, the kind bit as the kind has it, the
// general password D2D2D2D2 (the simulator's).
inline std::vector<std::uint8_t> WillekeurigeRadio(unsigned zaad, eeprom::ImageKind soort) {
    std::mt19937 rng(zaad);
    std::vector<std::uint8_t> b(eeprom::ImageBytes(soort));
    for (auto& x : b) x = static_cast<std::uint8_t>(rng());
    b[eeprom::kHardwareByte] = static_cast<std::uint8_t>((b[eeprom::kHardwareByte] & 0xFE) |
                                                         (soort == eeprom::ImageKind::K2 ? 1 : 0));
    std::fill(b.begin() + 0xB4, b.begin() + 0xB8, 0xD2);
    return b;
}

// The empty image of the kind, as "&Leeg" makes it.
inline eeprom::Image Leeg(eeprom::ImageKind soort) {
    eeprom::Image image{};
    eeprom::ImageKind k = eeprom::ImageKind::K8;
    eeprom::SettingsModel model;
    eeprom::MaakLeegImage(image, soort);
    eeprom::SchakelImageSoort(image, k, model, soort);
    return image;
}

// An empty image whose every channel cell holds a random text of its column, written
// through the grid's writer.
inline eeprom::Image GeldigeKanalen(unsigned seed, eeprom::ImageKind soort) {
    std::mt19937 rng(seed);
    eeprom::Image image = Leeg(soort);
    auto cijfers = [&rng](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rng() % 10);
        return s;
    };
    for (int p = 1; p <= eeprom::ChannelCount(soort); ++p) {
        eeprom::SchrijfKanaalVeld(image, 0, p, cijfers(3));
        eeprom::SchrijfKanaalVeld(image, 1, p, cijfers(3) + "." + cijfers(5));
        eeprom::SchrijfKanaalVeld(image, 2, p, cijfers(3) + "." + cijfers(5));
        eeprom::SchrijfKanaalVeld(image, 6, p, rng() % 2 ? "Ja" : "Nee");
        eeprom::SchrijfKanaalVeld(image, 7, p, rng() % 2 ? "Ja" : "Nee");
        for (int c : {3, 4, 5, 8, 9, 10, 11, 12, 13}) {
            const auto lijst = eeprom::ColumnListTexts(c);
            eeprom::SchrijfKanaalVeld(image, c, p, lijst[rng() % lijst.size()]);
        }
    }
    return image;
}

}  // namespace testimages
