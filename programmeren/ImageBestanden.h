#pragma once
// Files a run reads and writes: images read strictly by their size, results written whole to a
// stream or, through the safe writer, to a named file. The command line and the editor's
// workshop windows both take them from here.

#include <iosfwd>
#include <string>

#include "Image.h"

namespace cli {

// Reads an image file into image, which the caller has zeroed, as a freshly started editor's
// "&Open" would. Only the two sizes an EEPROM has are taken: 8192 bytes (8K) and 2048 bytes
// (2K); any other size is refused, since a file of another size is not an image of this radio
// and must not be programmed or converted as if it were. On failure fout says why, in the user's
// language, naming the file, and image and soort are untouched.
[[nodiscard]] bool LaadImage(const std::string& pad, eeprom::Image& image, eeprom::ImageKind& soort,
                             std::string& fout);

// Writes bytes to pad, or to uit when pad is empty. A file is written whole or not at all.
[[nodiscard]] bool SchrijfUitvoer(const std::string& pad, const std::string& bytes,
                                  std::ostream& uit, std::string& fout);

}  // namespace cli
