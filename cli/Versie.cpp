/*
 * Returns the program's version string, as defined by the build.
 */
#include "Versie.h"

namespace cli {

std::string_view ProgrammaVersie() {
    return KORVAIN9_CLI_VERSIE;
}

}  // namespace cli
