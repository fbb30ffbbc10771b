#pragma once
// The commands of korvain9-cli about the ports themselves: poorten (every serial device, by
// name) and dokter (why a port fails, and what to do, in the doctor's words of DokterTekst),
// with the texts poorten prints, which the report takes over as they are.

#include <string>

#include "Argumenten.h"
#include "DokterTekst.h"
#include "Opdrachten.h"
#include "PoortInventaris.h"

namespace cli {

// What poorten prints: a block per device, or with --json one object.
[[nodiscard]] std::string PoortenTekst(const poorten::TInventaris& inv);
[[nodiscard]] std::string PoortenJson(const poorten::TInventaris& inv);
int Poorten(const Argumenten& a, Omgeving& o);
int Dokter(const Argumenten& a, Omgeving& o);

}  // namespace cli
