#pragma once
// A channel plan onto a radio: the image a radio of a fleet is to get. It starts from what the
// radio holds, takes from the plan every channel record whole and what every settings field
// shows except the ones the radio keeps, and leaves every byte and bit that no field shows (the
// settings bytes and bits the program does not interpret, the 8K trailer, the nibble of a flag
// that reads the same either way) as the radio had it: the program never overwrites what it
// does not understand.

#include <string_view>
#include <vector>

#include "Image.h"
#include "InstellingVelden.h"

namespace eeprom {

// The fields a radio keeps unless told otherwise: its identification, its own selective-call
// codes, its transmitter PLL value and the fitted loop filters.
[[nodiscard]] const std::vector<std::string_view>& StandaardBehoud();

// The kind of EEPROM a radio has, by what it answered: bit 0 of the hardware byte.
[[nodiscard]] ImageKind RadioSoort(const Image& gelezen);

// The image for a radio of kind `soort` that holds `radio`, from `plan` of the same kind,
// keeping the fields in `behoud`. The kind bit (KanaalUitvoering) is always the radio's.
[[nodiscard]] Image VoegSamen(const Image& radio, const Image& plan, ImageKind soort,
                              const std::vector<const InstellingVeld*>& behoud);

}  // namespace eeprom
