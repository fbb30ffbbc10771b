#pragma once
// "E&xport": the text listing of the program-wide settings model and the main window's grid,
// written to a file the user chooses. The formatting itself is ListingTekst.h; this side only
// reads the grid and asks for the file.

#include <functional>
#include <string>

#include "ListingTekst.h"
#include "SettingsMap.h"

class TForm1;

namespace listing {

// The text of the grid cell (col, row), already in the listing's single-byte character set.
using CelLezer = std::function<std::string(int col, int row)>;

// The listing of the cells that cel reads, rows 1 to kListingRegels.
[[nodiscard]] std::string ListingTekst(const eeprom::SettingsModel& model, const CelLezer& cel);

// Asks for the file, then writes the listing of the program-wide settings model and the main
// window's grid. A cancelled question writes nothing; a failure names its cause in the
// general error box and leaves an existing file as it was.
void Export1Click(TForm1& form);

}  // namespace listing
