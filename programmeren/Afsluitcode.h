#pragma once
// The exit codes of korvain9-cli, the part of its interface that scripts rely on.

#include <csignal>
#include <string>

#include "Vertaling.h"

namespace cli {

enum Afsluitcode : int {
    kGelukt = 0,           // success, or no differences
    kVerschillen = 1,      // vergelijk, controleer or --controleer found differences
    kControleMislukt = 1,  // dokter: a check failed
    kInvoerFout = 2,       // usage, file or input error
    kVerbindingsFout = 3,  // port, no answer, time-out, hang-up
    // A signal during a radio command: the program cleans up and then dies by that signal,
    // which a shell reports as 128 + its number.
    kOpgehangen = 129,   // SIGHUP (the terminal closed)
    kOnderbroken = 130,  // Ctrl+C (SIGINT)
    kBeeindigd = 143,    // SIGTERM
};

// The exit code of a radio command that one of the three handled signals ended.
[[nodiscard]] inline int SignaalAfsluitcode(int signaal) {
    return signaal == SIGTERM ? kBeeindigd : signaal == SIGHUP ? kOpgehangen : kOnderbroken;
}

// What a message calls the end that signal made, in the user's language.
[[nodiscard]] inline std::string SignaalWoord(int signaal) {
    return signaal == SIGTERM  ? vertaling::Vertaal("Afsluitcode", "beëindigd")
           : signaal == SIGHUP ? vertaling::Vertaal("Afsluitcode", "opgehangen")
                               : vertaling::Vertaal("Afsluitcode", "onderbroken");
}

}  // namespace cli
