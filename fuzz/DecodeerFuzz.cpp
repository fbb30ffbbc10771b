// Decoding the settings and every channel row of any image: never fails, never changes the
// image, and gives the same result twice.
#include <algorithm>
#include <cstdint>

#include "ChannelCodec.h"
#include "FuzzEis.h"
#include "SettingsMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eeprom::Image image{};
    std::copy(data, data + std::min(size, eeprom::kImageSize), image.begin());
    const eeprom::Image before = image;

    eeprom::SettingsModel first, second;
    eeprom::DecodeerInstellingen(image, first);
    eeprom::DecodeerInstellingen(image, second);
    Eis(first == second, "settings decode the same twice");
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        const eeprom::ChannelRow row = eeprom::DecodeerKanaal(image, p);
        Eis(row[1].find('.') != std::string::npos && row[2].find('.') != std::string::npos,
            "a frequency has its point");
    }
    Eis(image == before, "decoding never changes the image");
    return 0;
}
