#pragma once
// Comma-separated values as RFC 4180 has them: fields with a separator, a quote or a line
// end are quoted, quotes inside doubled, records end in CR LF. The reader also takes what
// spreadsheets write: a semicolon or a tab instead of the comma, LF or lone CR line ends, a
// UTF-8 byte order mark, quoted fields anywhere.
//
// Any file of this program's with a fixed header (the channel table, a fleet's list of
// radios) uses the same rules: the separator is the first comma, semicolon or tab of the
// header line, whose names hold none of the three.

#include <string>
#include <string_view>
#include <vector>

namespace eeprom {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// One field, quoted when it holds a quote, a line end or any of the three separators.
[[nodiscard]] std::string CsvVeld(std::string_view tekst, char scheiding = ',');

// One record: the fields joined by the separator, then CR LF.
[[nodiscard]] std::string CsvRegel(const std::vector<std::string>& velden, char scheiding = ',');

// The separator of a text whose first line is a header: the first comma, semicolon or tab
// outside quotes on the first line that is not empty (after a byte order mark). A comma when
// the line has none of them.
[[nodiscard]] char HerkenScheiding(std::string_view tekst);

struct CsvRecord {
    int regel = 0;  // the line of the file the record begins on, counted from 1
    std::vector<std::string> velden;
};

struct CsvInhoud {
    char scheiding = ',';
    std::vector<CsvRecord> records;
    std::string fout;  // empty when the whole text was read; otherwise what is wrong
    int foutRegel = 0;
};

// Splits the text into records, with the given separator. A byte order mark at the start is
// skipped, empty lines are skipped. Stops at the first fault: a quote inside an unquoted
// field, something other than the separator or a line end after a closing quote, or a quoted
// field that is never closed; the records before it are kept.
[[nodiscard]] CsvInhoud LeesCsv(std::string_view tekst, char scheiding);

// The same with the separator taken from the header line (HerkenScheiding).
[[nodiscard]] CsvInhoud LeesCsv(std::string_view tekst);

}  // namespace eeprom
