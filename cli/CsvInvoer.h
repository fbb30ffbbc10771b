#pragma once
// Writing a CSV of the channel table into an image, through the grid's own writer: a cell is
// written only where its text differs from what the image shows, and a text that the column
// cannot take is refused by name instead of being passed on.

#include <string>
#include <string_view>

#include "Image.h"

namespace cli {

struct CsvInvoerUitkomst {
    bool ok = false;
    std::string fout;    // the first refusal: "regel 5, kolom 4 (Squelch): ..."
    int geschreven = 0;  // cells written
};

// Writes the CSV's cells into image, whose kind is soort. The header must be exactly the one
// the CSV export writes; the rows may name any subset of the positions, in any order, each
// at most once. All or nothing: on a refusal image is exactly as it was.
[[nodiscard]] CsvInvoerUitkomst SchrijfCsv(eeprom::Image& image, eeprom::ImageKind soort,
                                           std::string_view csv);

}  // namespace cli
