#pragma once
// Whether something is a serial port the way the program uses one: a character device of the
// tty class that answers tcgetattr (a terminal). Opening a port and the doctor's device check
// both ask this, so that the doctor never calls good what opening then refuses.
//
// Standard library and POSIX only.

#include <string>

namespace poorten {

// What the file at `pad` (links followed) is when it cannot be a serial port, asked before it
// is opened: "een map", "een gewoon bestand", "een FIFO (named pipe)", "een socket", "een
// blokapparaat", or "een apparaat van de klasse mem" for a character device that sysfs
// places in another class than tty. Such a device is never opened: opening some of them does
// something (a watchdog starts counting down). Empty for anything that may be a terminal, and
// for a path that cannot be looked at (opening tells why).
[[nodiscard]] std::string GeenApparaatSoort(const std::string& pad);

// 0 when the open file `fd` is a character device answering tcgetattr; else why not, as an
// errno value (ENOTTY for anything that is no character device).
[[nodiscard]] int SerieelApparaatFout(int fd);

}  // namespace poorten
