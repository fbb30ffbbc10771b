#pragma once
// Files of the command line: results written to standard output, messages to standard error.
// Images and named files are read and written as every run does (ImageBestanden).

#include <iosfwd>
#include <string>

#include "ImageBestanden.h"

namespace cli {

// Writes tekst to standard output (uit): answers code, or, when it cannot be written, says why
// on fout and answers the exit code of a failed output.
[[nodiscard]] int SchrijfResultaat(const std::string& tekst, std::ostream& uit, std::ostream& fout,
                                   int code);

// Writes a message on standard error (fout) as "korvain9-cli: melding", ending the line. The
// names it quotes come from outside (a port, a file, a ledger row): every control character
// in it is shown visibly, so that nothing reaches the terminal as an escape sequence.
void MeldFout(std::ostream& fout, const std::string& melding);

}  // namespace cli
