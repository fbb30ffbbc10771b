#pragma once
// The commands of korvain9-cli about the ports themselves: poorten (every serial device, by
// name) and dokter (why a port fails, and what to do), with the texts they print, which the
// report takes over as they are.

#include <optional>
#include <string>

#include "Argumenten.h"
#include "Dokter.h"
#include "Opdrachten.h"
#include "Overdracht.h"
#include "PoortInventaris.h"

namespace cli {

// What poorten prints: a block per device, or with --json one object.
[[nodiscard]] std::string PoortenTekst(const poorten::TInventaris& inv);
[[nodiscard]] std::string PoortenJson(const poorten::TInventaris& inv);
// What dokter prints: the port, then a line per check with its advice below it.
[[nodiscard]] std::string DokterTekst(const poorten::TDiagnose& d);
// Its last line: "Alles in orde.", "1 controle mislukt.", "3 controles mislukt."
[[nodiscard]] std::string DokterSamenvatting(const poorten::TDiagnose& d);
// A check's verdict as dokter prints it: "[OK]", "[LET OP]", "[FOUT]", "[N.V.T.]".
[[nodiscard]] std::string OordeelLabel(poorten::TOordeel oordeel);

// The radio check (dokter --radio, the ports window's "Radio testen"): the ping is a read whose
// request is ended the moment the acknowledgement comes. `ms` holds the time to the
// acknowledgement when it came; `r` is how the read ended. `paswoordVeld` names where the
// user gives the password ("--paswoord" on the command line).
[[nodiscard]] poorten::TControle RadioUitslag(const TOverdrachtResultaat& r,
                                              const std::optional<int>& ms,
                                              const poorten::TDiagnose& d,
                                              const std::string& paswoordVeld);
// The radio check where the port cannot be opened: not tried, and why.
[[nodiscard]] poorten::TControle RadioNietGeprobeerd(const poorten::TDiagnose& d);

int Poorten(const Argumenten& a, Omgeving& o);
int Dokter(const Argumenten& a, Omgeving& o);

}  // namespace cli
