#pragma once
// The text listing: every value of the settings model, one per line, then the channel table
// as the grid shows it. Nothing reads a listing back; it is meant for people and printers
// that only take plain text, so it is single-byte text (Latin-1) with CR LF line ends.

#include <functional>
#include <string>

#include "SettingsMap.h"

class TForm1;

namespace listing {

// Number of channel lines: always every position of an 8K image, whatever the kind, so a
// 2K image also lists the positions the grid keeps hidden.
constexpr int kListingRegels = 469;

// The text of the grid cell (col, row), already in the listing's single-byte character set.
using CelLezer = std::function<std::string(int col, int row)>;

// The whole listing as bytes, ready to be written. Reads only the model and the cells.
[[nodiscard]] std::string ListingTekst(const eeprom::SettingsModel& model, const CelLezer& cel);

// "E&xport": asks for the file, then writes the listing of the program-wide settings model
// and the main window's grid. A cancelled question writes nothing; a failure names its cause
// in the general error box and leaves an existing file as it was.
void Export1Click(TForm1& form);

}  // namespace listing
