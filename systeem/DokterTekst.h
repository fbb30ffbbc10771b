#pragma once
// The doctor's findings in words: what `korvain9-cli dokter` prints and the ports window
// shows, the verdict of each check, the line that sums them up, and the radio's own check
// (a ping through the transfer engine) as one more finding.

#include <optional>
#include <string>

#include "Dokter.h"
#include "Overdracht.h"

namespace poorten {

// What dokter prints: the port, then a line per check with its advice below it.
[[nodiscard]] std::string DokterTekst(const TDiagnose& d);
// Its last line: "Alles in orde.", "1 controle mislukt.", "3 controles mislukt."
[[nodiscard]] std::string DokterSamenvatting(const TDiagnose& d);
// A check's verdict as dokter prints it: "[OK]", "[LET OP]", "[FOUT]", "[N.V.T.]".
[[nodiscard]] std::string OordeelLabel(TOordeel oordeel);

// The radio check (dokter --radio, the ports window's "Radio testen"): the ping is a read whose
// request is ended the moment the acknowledgement comes. `ms` holds the time to the
// acknowledgement when it came; `r` is how the read ended. `paswoordVeld` names where the
// user gives the password ("--paswoord" on the command line).
[[nodiscard]] TControle RadioUitslag(const TOverdrachtResultaat& r, const std::optional<int>& ms,
                                     const TDiagnose& d, const std::string& paswoordVeld);
// The radio check where the port cannot be opened: not tried, and why.
[[nodiscard]] TControle RadioNietGeprobeerd(const TDiagnose& d);

}  // namespace poorten
