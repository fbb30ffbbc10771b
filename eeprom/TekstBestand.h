#pragma once
// A text file read whole, with a limit: the CSV files the command line and the editor take in.
// Whatever path a user gives (a FIFO that never ends, /dev/zero, a huge or sparse file), the
// read ends at once with a clear message instead of waiting or filling the memory.

#include <cstddef>
#include <string>

namespace eeprom {

// 1 MiB: a CSV of a full 8K channel table is about 33 KB.
constexpr std::size_t kMaxTekstBestand = 1024 * 1024;
// What a message on a file too large tells of the size the file should have, in the user's
// language: "een volledige kanaaltabel is ongeveer 33 KB".
[[nodiscard]] std::string KanaalTabelMaat();

// Reads the regular file at pad (or the one a link names) into inhoud. Refuses anything else
// (a folder, FIFO, device or socket) without waiting on it, and a file of more than max bytes.
// On failure fout says why, in the user's language, naming the file, and inhoud is untouched;
// a file too large is told with `maat` (already in that language) after its size.
[[nodiscard]] bool LeesTekstBestand(const std::string& pad, std::string& inhoud, std::string& fout,
                                    std::size_t max = kMaxTekstBestand,
                                    const std::string& maat = KanaalTabelMaat());

}  // namespace eeprom
