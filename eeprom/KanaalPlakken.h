#pragma once
// The channel table on the clipboard, both ways. Out: the cells of a range as tab-separated
// text, as every spreadsheet pastes it, and whole records as their 17 bytes each. In: text
// from a spreadsheet or from this program, every cell read with the same rules as the CSV
// reader and the grid's editors (LeesKanaalCel), or records byte for byte. A paste is all or
// nothing: when any cell is refused or the paste runs past the table, the image stays as it was
// and every refusal is named.

#include <string>
#include <string_view>
#include <vector>

#include "Image.h"

namespace eeprom {

// A rectangle of cells as the grid shows them, row by row, and where it lies.
struct CelBlok {
    int kolom1 = 0;  // channel column of the first cell of each row
    int rij1 = 1;    // position of the first row
    std::vector<std::vector<std::string>> cellen;
};

// One line per row, the cells separated by tabs, each line ending in CR LF. With kolomNamen a
// first line of the CSV's column names, and a column "Positie" in front.
[[nodiscard]] std::string KopieTekst(const CelBlok& blok, bool kolomNamen);

// The records at rij1..rij2 as their bytes, 17 a record.
[[nodiscard]] std::string RecordBytes(const Image& image, int rij1, int rij2);

// One refused cell or line of a paste: where it would have gone and why.
struct PlakWeigering {
    int positie = 0;  // 0 when the line names no position
    int kolom = -1;   // channel column 0..13; -1 for the whole line
    int regel = 0;    // line of the pasted text, from 1
    std::string reden;

    // "positie 12, TX freq.: '14x' is ..." or "regel 3: ...".
    [[nodiscard]] std::string Tekst() const;
};

struct PlakUitkomst {
    bool ok = false;
    std::vector<PlakWeigering> weigeringen;
    int geschreven = 0;  // cells (or records) written
    // The cells the paste covers, for the selection afterwards.
    int kolom1 = 0, rij1 = 1, kolom2 = 0, rij2 = 1;
};

// Pastes text at cell (kolom, rij): lines of cells separated by tabs, or by semicolons when
// the text has no tab. A first line made only of column names of the CSV (any of them, in any
// order) maps the columns by name, and a "Positie" column puts each line at its position;
// otherwise the cells start at (kolom, rij). An empty cell leaves its field as it is.
[[nodiscard]] PlakUitkomst PlakTekst(Image& image, ImageKind soort, std::string_view tekst,
                                     int kolom, int rij);

// Writes whole records (17 bytes each) from position rij on.
[[nodiscard]] PlakUitkomst PlakRecords(Image& image, ImageKind soort, std::string_view bytes,
                                       int rij);

// The refusals one per line, the first max, then how many more there are.
[[nodiscard]] std::string PlakWeigeringenTekst(const std::vector<PlakWeigering>& weigeringen,
                                               std::size_t max = 20);

}  // namespace eeprom
