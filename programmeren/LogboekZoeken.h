#pragma once
// The rules of a search of the ledger, as the command line and the ledger's window both take
// them: the dates of a period and the ports a port filter stands for.

#include <optional>
#include <string>
#include <vector>

namespace logboek {

// A date a search starts (sinds) or ends (tot) at, local time, as the UTC text the ledger compares:
// "2026-05-20" (the day's start for a start, the next day's start for an end, so that the day is
// included), "2026-05-20 14:30", "2026-05-20T14:30" or with seconds. Nothing when it is no such
// date.
[[nodiscard]] std::optional<std::string> UtcGrens(const std::string& datum, bool tot);

// The ports a search by PORT takes: "1" to "4" is COM1 to COM4; else the device or socket name
// as given, and the device it names when that is another.
[[nodiscard]] std::vector<std::string> ZoekPoorten(const std::string& poort);

}  // namespace logboek
