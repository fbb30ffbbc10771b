#pragma once
// Small text helpers shared by the codecs.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace eeprom {

// The text without leading and trailing blanks and control characters (everything up to
// and including the space character).
[[nodiscard]] constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The same letters, whatever their case (ASCII).
[[nodiscard]] inline bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace eeprom
