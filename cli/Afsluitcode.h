#pragma once
// The exit codes of korvain9-cli, the part of its interface that scripts rely on.

namespace cli {

enum Afsluitcode : int {
    kGelukt = 0,           // success, or no differences
    kVerschillen = 1,      // vergelijk, controleer or --controleer found differences
    kControleMislukt = 1,  // dokter: a check failed
    kInvoerFout = 2,       // usage, file or input error
    kVerbindingsFout = 3,  // port, no answer, time-out, hang-up
    kOnderbroken = 130,    // Ctrl+C during a transfer (128 + SIGINT)
    kBeeindigd = 143,      // SIGTERM during a transfer (128 + SIGTERM)
};

}  // namespace cli
