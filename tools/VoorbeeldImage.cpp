#include "VoorbeeldImage.h"

#include <array>

#include "ChannelCodec.h"
#include "SettingsMap.h"

namespace {

// One channel as the grid shows it, column 0 ("Kanaal") to 13 ("Optie").
using Kanaal = std::array<const char*, eeprom::kColumns>;

// A mobile set for a small business fleet and the 2 m band: simplex and repeater channels,
// some with CTCSS, one with selective calling.
constexpr Kanaal kKanalen[] = {
    {"1", "145.50000", "145.50000", "12dB", "10", "12,5(6,25)", "Nee", "Nee", "ZVEI 1", "E", "Geen",
     "Geen", "0", "Geen"},
    {"2", "145.00000", "145.60000", "12dB(r)", "10", "12,5(6,25)", "Ja", "Nee", "ZVEI 1", "E",
     "77.0", "Geen", "0", "Geen"},
    {"3", "145.17500", "145.77500", "12dB(r)", "5", "12,5(6,25)", "Ja", "Ja", "ZVEI 1", "E", "88.5",
     "88.5", "1", "Geen"},
    {"10", "164.82500", "169.42500", "18dB", "5", "20(5)", "Nee", "Nee", "ZVEI 1", "E", "Geen",
     "Geen", "0", "Versie 1"},
    {"11", "164.85000", "169.45000", "18dB", "5", "20(5)", "Ja", "Ja", "CCIR", "E", "123.0",
     "123.0", "2", "Versie 1"},
    {"20", "146.52500", "146.52500", "25dB", "1", "12,5(6,25)", "Nee", "Nee", "ZVEI 1", "E", "Geen",
     "Geen", "0", "Geen"},
};

}  // namespace

std::vector<std::uint8_t> VoorbeeldImage(eeprom::ImageKind kind) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    eeprom::SettingsModel model;
    eeprom::MaakLeegImage(image, kind);
    eeprom::SchakelImageSoort(image, soort, model, kind);
    int positie = 1;
    for (const Kanaal& kanaal : kKanalen) {
        for (int kolom = 0; kolom < eeprom::kColumns; ++kolom)
            eeprom::SchrijfKanaalVeld(image, kolom, positie,
                                      kanaal[static_cast<std::size_t>(kolom)]);
        ++positie;
    }
    return {image.begin(), image.begin() + static_cast<std::ptrdiff_t>(eeprom::ImageBytes(kind))};
}
