#pragma once
// The exit codes of korvain9-cli, the part of its interface that scripts rely on.

namespace cli {

enum Afsluitcode : int {
    kGelukt = 0,           // success, or no differences
    kVerschillen = 1,      // vergelijk, controleer or --controleer found differences
    kInvoerFout = 2,       // usage, file or input error
    kVerbindingsFout = 3,  // port, no answer, time-out, hang-up
    // A signal during a radio command: the program cleans up and then dies by that signal,
    // which a shell reports as 128 + its number.
    kOpgehangen = 129,   // SIGHUP (the terminal closed)
    kOnderbroken = 130,  // Ctrl+C (SIGINT)
    kBeeindigd = 143,    // SIGTERM
};

}  // namespace cli
