#pragma once
// What a path is when it is no regular file, as the messages about it name it.

#include <sys/types.h>

namespace eeprom {

// "een map", "een FIFO (benoemde pijp)", "een apparaat", "een socket"; nullptr for a regular
// file and for any other kind.
[[nodiscard]] const char* BestandSoort(mode_t mode);

}  // namespace eeprom
