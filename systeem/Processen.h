#pragma once
// The running processes, as far as this user may see them in /proc: their names, and which of
// them hold one of the devices asked about (an open file, or a lock in /proc/locks, which also
// shows the processes of other users). One pass over /proc serves every device at once.

#include <map>
#include <string>
#include <vector>

#include "SysteemWortel.h"

namespace poorten {

struct TProces {
    int pid = 0;
    std::string naam;
};

struct TProcesOverzicht {
    std::vector<TProces> processen;
    // Device node -> the processes that hold it (this process itself never among them).
    std::map<std::string, std::vector<TProces>> houders;
    // False when the open files of some processes could not be looked at (those of other
    // users): a device may then be held by someone unseen, unless /proc/locks tells.
    bool volledig = true;

    [[nodiscard]] std::vector<TProces> Houders(const std::string& apparaat) const;
    // The first process with this name (the kernel's short name, at most 15 characters).
    [[nodiscard]] const TProces* Zoek(const std::string& naam) const;
};

// "minicom (pid 4321), bash (pid 99)": who they are, as the doctor and the port list name them.
[[nodiscard]] std::string ProcesNamen(const std::vector<TProces>& processen);

// Reads /proc under the root; `apparaten` are the device nodes whose holders are wanted.
[[nodiscard]] TProcesOverzicht LeesProcessen(const TSysteemWortel& wortel,
                                             const std::vector<std::string>& apparaten);

}  // namespace poorten
