/*
 * Names, in the user's language, the kind of non-regular file that a stat mode describes, for use
 * in messages. Regular files and any other kind give an empty string.
 */
#include "BestandSoort.h"

#include <sys/stat.h>

#include "Vertaling.h"

namespace eeprom {

std::string BestandSoort(mode_t mode) {
    if (S_ISDIR(mode)) return vertaling::Vertaal("BestandSoort", "een map");
    if (S_ISFIFO(mode)) return vertaling::Vertaal("BestandSoort", "een FIFO (benoemde pijp)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return vertaling::Vertaal("BestandSoort", "een apparaat");
    if (S_ISSOCK(mode)) return vertaling::Vertaal("BestandSoort", "een socket");
    return {};
}

}  // namespace eeprom
