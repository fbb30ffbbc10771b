#pragma once
// Why a port fails: the checks of korvain9-cli dokter, each with a verdict and, when it
// fails, what to do, in the user's language. In this order:
//   apparaat      the device of the port exists and is a serial port: on the running system
//                 opened as the program opens it, a character device answering tcgetattr
//                 (if not: what is there instead, and how to reach it);
//   toegang       the user may open it: in its group, and the running session too;
//   in gebruik    no other process holds it;
// (toegang and in gebruik only for a serial port: /dev/null is everyone's and held by many)
//   brltty        the braille daemon's udev rules do not claim the adapter;
//   ModemManager  it does not probe the device;
//   sandbox       no snap or flatpak sandbox keeps serial devices out.
// The radio's own answer is the command's business (it needs the transfer engine).
//
// Everything is read under the root: sysfs, /dev, /proc (this process's groups and
// environment, the other processes), /etc, /usr/lib/udev, /run/udev and /.flatpak-info.

#include <string>
#include <vector>

#include "PoortInventaris.h"
#include "SysteemWortel.h"

namespace poorten {

enum class TOordeel {
    Goed,
    LetOp,  // worth knowing; not a failure
    Fout,
    NietVanToepassing,
};

struct TControle {
    std::string onderwerp;  // the check's name as shown: "apparaat", "toegang", ...
    TOordeel oordeel = TOordeel::Goed;
    std::string bevinding;  // what was found, one sentence
    std::string advies;     // what to do; empty unless something is wrong
};

struct TDiagnose {
    std::string poort;                        // "COM1", or the device path asked about
    std::string pad;                          // what the program opens for it
    TKoppeling via = TKoppeling::PoortenMap;  // how COMn led there (a path: as a link)
    TUsbIdentiteit id;                        // where that leads
    TPoortSoort soort = TPoortSoort::Ontbreekt;
    std::vector<TControle> controles;

    [[nodiscard]] bool Gezond() const;  // no check failed
    // The device is there, may be opened and is not held: the first three checks passed.
    [[nodiscard]] bool KanOpenen() const;
};

// The port as the command line takes it: "1" to "4", or a device path.
[[nodiscard]] TDiagnose Onderzoek(const std::string& poort, const TSysteemWortel& wortel,
                                  const std::string& poortenMap);

// The checks that do not depend on the port's number, each on its own.
[[nodiscard]] TControle ControleerBrltty(const TUsbIdentiteit& id, const TSysteemWortel& wortel);
[[nodiscard]] TControle ControleerModemManager(const TUsbIdentiteit& id, TPoortSoort soort,
                                               const TProcesOverzicht& processen,
                                               const TSysteemWortel& wortel);
[[nodiscard]] TControle ControleerSandbox(const TUsbIdentiteit& id, const TToegang& toegang,
                                          const TSysteemWortel& wortel);

}  // namespace poorten
