#include "BestandSoort.h"

#include <sys/stat.h>

namespace eeprom {

const char* BestandSoort(mode_t mode) {
    if (S_ISDIR(mode)) return "een map";
    if (S_ISFIFO(mode)) return "een FIFO (benoemde pijp)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "een apparaat";
    if (S_ISSOCK(mode)) return "een socket";
    return nullptr;
}

}  // namespace eeprom
