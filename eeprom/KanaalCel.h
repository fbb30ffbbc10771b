#pragma once
// What a cell of the channel table's CSV means, read as a person or a spreadsheet writes it.
// A spreadsheet turns "007" into 7, "145.50000" into 145,5 in a Dutch locale and "77.0" into
// 77; each such form is read for the grid text it stands for. A cell that means what the
// grid shows already is reported as such, so that it is not written: writing it would clear
// bits that the grid's text does not show.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Image.h"

namespace eeprom {

struct CelLezing {
    enum class Uitkomst {
        Gelijk,     // means the grid's current text: nothing to write
        Nieuw,      // means another value: tekst is the grid text to write
        Geweigerd,  // no value of the column: reden says why, naming the cell's text
    };
    Uitkomst uitkomst = Uitkomst::Gelijk;
    std::string tekst;
    std::string reden;
};

// Reads the cell of channel column kolom (0..13) against the grid's current text of that cell.
//  - "Kanaal": digits, leading zeros dropped ("7" = "007", "0" = "000"), at most three left.
//  - frequencies: a decimal number of megahertz with "." or "," as the decimal mark, at most
//    three digits before it and five after ("145,5" = "145.50000", "0" = "000.00000").
//  - CTCSS tones: "Geen" or a number of the table ("77" and "77,0" = "77.0").
//  - "Ja"/"Nee" and the list columns: their texts exactly, where the text has a decimal mark
//    also with the other one ("12.5(5)" = "12,5(5)").
// Blanks around a number are ignored. The cell's text in a refusal is shown with
// ToonbareTekst, so any bytes at all are safe to pass.
[[nodiscard]] CelLezing LeesKanaalCel(int kolom, std::string_view cel, std::string_view huidig);

// The cells of one row read into the record at positie, as a CSV row or a paste is: velden[i]
// is the text for channel column kolommen[i] (a column below 0 skips the field). Each is read
// with LeesKanaalCel against the record's text as decoded before the row, and a new value is
// written. weiger(i, reden) is told every refused field. Answers the cells written.
int LeesRijIn(Image& image, int positie, const std::vector<int>& kolommen,
              const std::vector<std::string>& velden,
              const std::function<void(std::size_t, const std::string&)>& weiger);

}  // namespace eeprom
