#pragma once
// What a path is when it is no regular file, as the messages about it name it.

#include <sys/types.h>

#include <string>

namespace eeprom {

// "een map", "een FIFO (benoemde pijp)", "een apparaat", "een socket", in the user's language;
// empty for a regular file and for any other kind.
[[nodiscard]] std::string BestandSoort(mode_t mode);

}  // namespace eeprom
