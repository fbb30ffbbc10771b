#pragma once
// korvain9-cli logboek: the ledger of transfers, searched and shown; `logboek toon ID` shows
// one row in full, `logboek --synchroniseer` sends the rows that wait for the shared ledger.

#include <optional>
#include <string>
#include <vector>

#include "Opdrachten.h"

namespace cli {

// A DATUM of --sinds or --tot, local time, as the UTC text the ledger compares: "2026-05-20"
// (the day's start for --sinds, the next day's start for --tot, so that the day is included),
// "2026-05-20 14:30", "2026-05-20T14:30" or with seconds. Nothing when it is no such date.
[[nodiscard]] std::optional<std::string> UtcGrens(const std::string& datum, bool tot);

// The ports a search by PORT takes: "1" to "4" is COM1 to COM4; else the device or socket name
// as given, and the device it names when that is another.
[[nodiscard]] std::vector<std::string> ZoekPoorten(const std::string& poort);

int Logboek(const Argumenten& a, Omgeving& o);

}  // namespace cli
