#pragma once
// The text listing's formatter: every value of the settings model, one per line, then the
// channel table. It reads only the settings model and the rows of cell texts it is given, never
// an image, and knows nothing of windows: "E&xport" feeds it the grid's texts, the command
// line a fresh decode of a file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ChannelCodec.h"
#include "SettingsMap.h"

namespace listing {

// Number of channel lines: always every position of an 8K image, whatever the kind, so a
// 2K image also lists the positions the grid keeps hidden.
constexpr int kListingRegels = 469;

// One settings line: its label name and the value it shows, as the listing writes it.
struct InstellingRegel {
    std::string_view naam;
    std::string (*waarde)(const eeprom::SettingsModel&);
};

// The 80 settings lines in listing order.
[[nodiscard]] const std::array<InstellingRegel, 80>& InstellingRegels();

// The whole listing as bytes, ready to be written: lines end in CR LF, the cell texts are
// taken as they are (already in the listing's single-byte character set). rijen[0] is
// position 1; positions beyond the rows given are listed with empty cells.
[[nodiscard]] std::string ListingTekst(const eeprom::SettingsModel& model,
                                       const std::vector<eeprom::ChannelRow>& rijen);

}  // namespace listing
