#pragma once
// Files of the command line: images read strictly by their size, results written whole to standard
// output or, through the safe writer, to a named file.

#include <iosfwd>
#include <string>

#include "Image.h"

namespace cli {

// Reads an image file into image, which the caller has zeroed, as a freshly started editor's
// "&Open" would. Only the two sizes an EEPROM has are taken: 8192 bytes (8K) and 2048 bytes
// (2K); any other size is refused, since a file of another size is not an image of this radio
// and must not be programmed or converted as if it were. On failure fout says why, in Dutch,
// naming the file, and image and soort are untouched.
[[nodiscard]] bool LaadImage(const std::string& pad, eeprom::Image& image, eeprom::ImageKind& soort,
                             std::string& fout);

// Writes bytes to pad, or to uit when pad is empty. A file is written whole or not at all.
[[nodiscard]] bool SchrijfUitvoer(const std::string& pad, const std::string& bytes,
                                  std::ostream& uit, std::string& fout);

// Writes tekst to standard output (uit): answers code, or, when it cannot be written, says why
// on fout and answers the exit code of a failed output.
[[nodiscard]] int SchrijfResultaat(const std::string& tekst, std::ostream& uit, std::ostream& fout,
                                   int code);

// Writes a message on standard error (fout) as "korvain9-cli: melding", ending the line. The
// names it quotes come from outside (a port, a file, a ledger row): every control character
// in it is shown visibly, so that nothing reaches the terminal as an escape sequence.
void MeldFout(std::ostream& fout, const std::string& melding);

}  // namespace cli
