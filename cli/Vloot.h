#pragma once
// korvain9-cli vloot: one channel plan into many radios at once, each keeping what is its own,
// each verified. Every option and file is checked before any radio is touched; then every
// port runs on its own thread (VlootRadio), and the run ends with one report.

#include <optional>
#include <string>
#include <vector>

#include "Argumenten.h"
#include "Opdrachten.h"
#include "PoortKeuze.h"

namespace cli {

// The ports of --poorten (separated by commas, 1 to 16, each at most once, also not twice
// under two names of one device); on a fault nothing, and fout says why.
[[nodiscard]] std::optional<std::vector<std::string>> LeesPoorten(const std::string& lijst,
                                                                  std::string& fout);

int Vloot(const Argumenten& a, Omgeving& o);

}  // namespace cli
