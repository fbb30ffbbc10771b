#pragma once
// "Bedoelde u ...?": the known word closest to what was typed, for an unknown command or
// option. Typing slips are counted as edits (a letter too many, too few, another, or two
// swapped); a suggestion is only made when it is close and the only one that close.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The number of edits between a and b (insertions, deletions, substitutions and swaps of two
// neighbouring characters).
[[nodiscard]] std::size_t Afstand(std::string_view a, std::string_view b);

// The one candidate within reach of `getypt`: one edit for words of up to five characters, two
// for longer ones. Nothing when none is that close, when two are equally close, or when the
// word (without its leading dashes) is shorter than three characters. `hoofdletters`: whether
// case counts; where it does not (settings labels), the candidate is answered as written.
[[nodiscard]] std::optional<std::string> Suggestie(std::string_view getypt,
                                                   const std::vector<std::string_view>& kandidaten,
                                                   bool hoofdletters = true);

// "; bedoelde u 'lees'?" for the suggestion, else empty.
[[nodiscard]] std::string BedoeldeU(std::string_view getypt,
                                    const std::vector<std::string_view>& kandidaten,
                                    bool hoofdletters = true);

}  // namespace cli
