#pragma once
// The program's one rule for what COMn is on this computer. Opening a port, the inventory of
// `poorten`, the doctor, the read/program window's device line and the fleet all ask it, so
// that none of them can name another device for a number than the one that is opened:
//
//   1. the link comN in the ports folder, if there is one (even one that points at nothing:
//      it is the user's own mapping, and opening it tells what is wrong with it);
//   2. else, for n >= 1, /dev/ttyUSB<n-1> if it exists;
//   3. else /dev/ttyS<n-1> (whether or not it exists: opening tells).
// For n < 1 without a link there is no device.
//
// Whether a /dev node exists is asked through a function, so that the inventory and the doctor
// can look under their own root (a test's fake tree) while opening looks at the running system.
// The link of the ports folder is always an actual path.
//
// Standard library and POSIX only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace poorten {

enum class TKoppeling { PoortenMap, TtyUsbNummer, TtySNummer };

struct TComToewijzing {
    long long nummer = 0;
    TKoppeling via = TKoppeling::TtySNummer;
    std::string pad;  // what the program opens: the link in the ports folder or the /dev node

    // "link com2 in de poortenmap", "ttyUSB-nummer", "ttyS-nummer".
    [[nodiscard]] std::string Hoe() const;
};

// Whether a system path exists, its links followed.
using TBestaatVraag = std::function<bool(const std::string& pad)>;
// The running system's answer (stat).
[[nodiscard]] bool BestaatOpSysteem(const std::string& pad);

// The number of a name "COMn" (C, O and M in any case, then one or more digits: "com007" is
// 7); nothing for any other name.
[[nodiscard]] std::optional<long long> ComNummer(const std::string& naam);

// The places COMn may be, in the rule's order: the link alone when it exists, else ttyUSB and
// ttyS; empty for n < 1 without a link.
[[nodiscard]] std::vector<TComToewijzing> ComKandidaten(long long n, const std::string& poortenMap);

// Where COMn is: the first place of ComKandidaten that `bestaat` finds, else the last one;
// nothing for n < 1 without a link.
[[nodiscard]] std::optional<TComToewijzing> ComApparaat(
    long long n, const std::string& poortenMap, const TBestaatVraag& bestaat = BestaatOpSysteem);

}  // namespace poorten
