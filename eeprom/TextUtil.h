#pragma once
// Small text helpers shared by the codecs.

#include <string_view>

namespace eeprom {

// The text without leading and trailing blanks and control characters (everything up to
// and including the space character).
[[nodiscard]] constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

}  // namespace eeprom
