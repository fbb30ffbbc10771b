#pragma once
// What the fuzz targets share: a broken promise stops the run as a crash, so that libFuzzer
// keeps the input that caused it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Image.h"

inline void Eis(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// The image bytes from first to last (exclusive) are what they were.
inline bool Ongewijzigd(const eeprom::Image& now, const eeprom::Image& before, std::size_t first,
                        std::size_t last) {
    return std::equal(now.begin() + static_cast<std::ptrdiff_t>(first),
                      now.begin() + static_cast<std::ptrdiff_t>(last),
                      before.begin() + static_cast<std::ptrdiff_t>(first));
}

// The bytes as upper-case hexadecimal digits, high nibble first.
inline std::string HexTekst(const eeprom::Image& image, std::size_t offset, std::size_t bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (std::size_t i = 0; i < bytes; ++i) {
        s += kDigits[image[offset + i] >> 4];
        s += kDigits[image[offset + i] & 0x0F];
    }
    return s;
}
