#pragma once
// Comma-separated values as RFC 4180 has them: fields with a comma, a quote or a line end
// are quoted, quotes inside doubled, records end in CR LF. The reader also takes what
// spreadsheets write: LF line ends, a UTF-8 byte order mark, quoted fields anywhere.

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// One field, quoted when it has to be.
[[nodiscard]] std::string CsvVeld(std::string_view tekst);

// One record: the fields joined by commas, then CR LF.
[[nodiscard]] std::string CsvRegel(const std::vector<std::string>& velden);

struct CsvRecord {
    int regel = 0;  // the line of the file the record begins on, counted from 1
    std::vector<std::string> velden;
};

struct CsvInhoud {
    std::vector<CsvRecord> records;
    std::string fout;  // empty when the whole text was read; otherwise what is wrong
    int foutRegel = 0;
};

// Splits the text into records. Empty lines are skipped. Stops at the first fault: a quote
// inside an unquoted field, something other than a comma or a line end after a closing
// quote, or a quoted field that is never closed.
[[nodiscard]] CsvInhoud LeesCsv(std::string_view tekst);

}  // namespace cli
