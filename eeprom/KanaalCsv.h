#pragma once
// The channel table as a CSV file, both ways: written as the grid shows it, and read back
// into an image through the grid's own writer, all or nothing. The command line's csv-uit and
// csv-in and the editor's CSV export and import are this code.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"

namespace eeprom {

// "Positie", then the fourteen channel columns: "Kanaal", "TX freq.", ... "Scannen Optie"
// (the grid's title, preceded by its header section where two columns share a title). The
// CSV header, and the names of the columns wherever they stand outside the grid.
[[nodiscard]] const std::array<std::string_view, kColumns + 1>& KolomNamen();

// The position a "Positie" field names: digits, leading zeros and blanks allowed; 0 when it
// names none.
[[nodiscard]] int LeesPositie(std::string_view tekst);

// Name of channel column c (0..13).
[[nodiscard]] std::string_view KanaalKolomNaam(int c);

// Positions 1 to ChannelCount(soort), decoded.
[[nodiscard]] std::vector<ChannelRow> DecodeerTabel(const Image& image, ImageKind soort);

enum class CsvVorm {
    Gewoon,     // RFC 4180: comma, CR LF, UTF-8 without a byte order mark, the grid's texts
    Rekenblad,  // for a Dutch spreadsheet: semicolon, CR LF, a UTF-8 byte order mark, and
                // decimal commas in the frequency and CTCSS tone columns
};

// The header KolomNamen(), then one record per row, position 1 first.
[[nodiscard]] std::string TabelCsv(const std::vector<ChannelRow>& rijen,
                                   CsvVorm vorm = CsvVorm::Gewoon);

// One refused line or cell of a CSV being read.
struct CsvWeigering {
    int regel = 0;          // line of the file, from 1
    int kolom = 0;          // column of the file, from 1; 0 when the whole line is refused
    std::string reden;      // what is wrong; a cell's text in it is shown safely and cut short
    std::string kolomNaam;  // the column's name in a file with another header; empty: the table's

    // "regel 5, kolom 4 (Squelch): ..." or "regel 5: ...".
    [[nodiscard]] std::string Tekst() const;
};

struct CsvInvoerUitkomst {
    bool ok = false;
    std::vector<CsvWeigering> weigeringen;  // every refusal, in the file's order
    int geschreven = 0;                     // cells written
};

// Reads the CSV's cells into image, whose kind is soort. The separator comes from the header
// line, which must hold exactly KolomNamen(); the rows may name any subset of the positions,
// in any order, each at most once; rows with only empty fields are skipped, and so are empty
// fields after the fifteenth (a spreadsheet's used range may be wider than the table). Every cell
// is read with LeesKanaalCel, and one that means the grid's current text is not written. Every
// refusal is collected. All or nothing: on any refusal image is exactly as it was.
[[nodiscard]] CsvInvoerUitkomst SchrijfCsv(Image& image, ImageKind soort, std::string_view csv);

// The refusals one per line (each ending in a line end) with inspringing in front: the first
// max, then how many more there are.
[[nodiscard]] std::string WeigeringenTekst(const std::vector<CsvWeigering>& weigeringen,
                                           std::string_view inspringing = "", std::size_t max = 20);

// "1 cel gewijzigd", "3 cellen gewijzigd": what a read CSV did.
[[nodiscard]] std::string AantalCellenTekst(int geschreven);
// "1 weigering", "45 weigeringen".
[[nodiscard]] std::string AantalWeigeringenTekst(std::size_t n);
// What a list of `totaal` refusals that shows only the first `getoond` says after them:
// "en nog 25 weigeringen, 45 in totaal".
[[nodiscard]] std::string MeerWeigeringenTekst(std::size_t totaal, std::size_t getoond);

}  // namespace eeprom
