#pragma once
// The little JSON the command line writes: strings, whole numbers, flat objects in arrays.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// text as a JSON string, quotes included. Bytes of 0x80 and above are passed through as
// they are (the decoded texts are ASCII); control characters are escaped.
[[nodiscard]] std::string JsonTekst(std::string_view text);

// A JSON array of the given values, already written as JSON, one per line, ending in a
// line end: "[\n  v1,\n  v2\n]\n", or "[]\n" when there are none.
[[nodiscard]] std::string JsonLijst(const std::vector<std::string>& waarden);

}  // namespace cli
