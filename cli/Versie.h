#pragma once
// The program's version, the project's own, set by the build.

#include <string_view>

namespace cli {

[[nodiscard]] std::string_view ProgrammaVersie();

}  // namespace cli
