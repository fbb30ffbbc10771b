#pragma once
// The channel table as aligned text for the terminal, under the grid's own two title rows.

#include <string>
#include <vector>

#include "ChannelCodec.h"

namespace cli {

// Aligned text: the grid's header sections, its column titles, one line per position.
[[nodiscard]] std::string TabelTekst(const std::vector<eeprom::ChannelRow>& rijen);

}  // namespace cli
