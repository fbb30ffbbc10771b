#pragma once
// The end of a fleet run: a table with one row per port (port, device, the key's value, the
// outcome, the time taken) and a line that sums it up, in the user's language; or the same as
// one JSON document or CSV, whose texts are Dutch whatever the user reads; and the exit code.

#include <string>
#include <vector>

#include "VlootRadio.h"

namespace cli {

// What the report says of the run as a whole.
struct VlootRun {
    std::string plan;     // the plan file as given
    std::string sha256;   // of the plan's bytes, in lower-case hexadecimal
    std::string id;       // the run's own id, as the records of its transfers have it
    std::string sleutel;  // radios.csv's key ("Poort" or a label); empty without the file
    bool proef = false;
    int signaal = 0;  // the signal that stopped the run, 0 when none came
};

// 0: every radio programmed and verified (a dry run: every radio read); 3: any link failed;
// otherwise 1 when any differs after programming, was refused or had no row of its own; a
// signal gives 128 + its number.
[[nodiscard]] int VlootAfsluitcode(const std::vector<VlootResultaat>& radios, int signaal);

// "1:05": minutes and seconds, rounded to the second.
[[nodiscard]] std::string VlootTijd(double seconden);

// A dry run's changes per radio (the form of vergelijk), then the table.
[[nodiscard]] std::string VlootTekst(const VlootRun& run,
                                     const std::vector<VlootResultaat>& radios);

// The line under the table, the run at a glance whichever way it ended: "4 radio's: 1
// gecontroleerd, 1 verschilt na programmeren, 2 met een verbindingsfout." (only the outcomes
// that occurred, in the order of VlootUitkomst).
[[nodiscard]] std::string VlootSamenvatting(const std::vector<VlootResultaat>& radios);

// One JSON document, always valid UTF-8 whatever a cell or a path holds.
[[nodiscard]] std::string VlootJson(const VlootRun& run, const std::vector<VlootResultaat>& radios,
                                    int afsluitcode);

// The same report as CSV: a header, then one row per radio with the run's own values (plan,
// its SHA-256, the run's id, dry run, the key's name, the exit code) repeated on every row, so
// that a spreadsheet filtered to a few radios still says which run they belong to.
[[nodiscard]] std::string VlootCsv(const VlootRun& run, const std::vector<VlootResultaat>& radios,
                                   int afsluitcode);

}  // namespace cli
