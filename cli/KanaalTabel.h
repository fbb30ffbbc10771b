#pragma once
// The channel table as the grid shows it, for the command line: one row of cell texts per
// position of the image's kind, with column names that stay unique outside the grid (the
// grid's title, preceded by its header section where two columns share a title).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"

namespace cli {

// "Positie", then the fourteen channel columns: "Kanaal", "TX freq.", ... "Scannen Optie".
// The CSV header, the JSON keys and the names in a comparison.
[[nodiscard]] const std::array<std::string_view, eeprom::kColumns + 1>& KolomNamen();

// Name of channel column c (0..13).
[[nodiscard]] std::string_view KanaalKolomNaam(int c);

// Positions 1 to ChannelCount(soort), decoded.
[[nodiscard]] std::vector<eeprom::ChannelRow> DecodeerTabel(const eeprom::Image& image,
                                                            eeprom::ImageKind soort);

// Aligned text: the grid's header sections, its column titles, one line per position.
[[nodiscard]] std::string TabelTekst(const std::vector<eeprom::ChannelRow>& rijen);

// A JSON array, one object per position, keyed by KolomNamen(); "Positie" is a number.
[[nodiscard]] std::string TabelJson(const std::vector<eeprom::ChannelRow>& rijen);

// The CSV: the header KolomNamen(), then one record per position.
[[nodiscard]] std::string TabelCsv(const std::vector<eeprom::ChannelRow>& rijen);

}  // namespace cli
