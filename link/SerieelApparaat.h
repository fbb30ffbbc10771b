#pragma once
// Whether something is a serial port the way the program uses one: a character device that
// answers tcgetattr (a terminal). Opening a port and the doctor's device check both ask this,
// so that the doctor never calls good what opening then refuses.
//
// Standard library and POSIX only.

#include <string>

namespace poorten {

// 0 when the open file `fd` is a character device answering tcgetattr; else why not, as an
// errno value (ENOTTY for anything that is no character device).
[[nodiscard]] int SerieelApparaatFout(int fd);

// What the file at `pad` (links followed) is, when it cannot be a serial port: "een map",
// "een gewoon bestand", "een FIFO", "een socket", "een blokapparaat"; empty for a character
// device, and for a path that cannot be looked at (the other checks say why).
[[nodiscard]] std::string GeenApparaatSoort(const std::string& pad);

}  // namespace poorten
