#pragma once
// What the program keeps for the user alone: traces (they hold the radio's password), backups
// (the radio's contents, passwords included), the ledger and its waiting rows, and the folders
// they are in. Made for the owner alone whatever the umask, and tightened when an earlier
// version, or another umask, left them readable for others.

#include <cstddef>
#include <string>

#include "ImageFile.h"

namespace eeprom {

// Makes the folder `map` and its missing parents, each 0700. The last `eigenDelen` parts of
// the path are the program's own (2 for ".../korvain9/sporen"): those that exist already lose
// every permission of group and others when they are this user's. The folders above them
// (~/.local/share, a folder a user named) are only made when missing, never changed.
// False, with the cause in fout, when the folder cannot be made.
[[nodiscard]] bool MaakPriveMap(const std::string& map, std::size_t eigenDelen, std::string& fout);

// How many of the last parts of `map` are the program's own, for MaakPriveMap: all parts of
// `eigenAchter` ("/korvain9/backups": 2) when the path ends in them, as the program names its
// folders; otherwise only the folder itself, so that the folder above a folder given otherwise
// (a test's, below /tmp) is never changed.
[[nodiscard]] std::size_t EigenDelen(const std::string& map, const std::string& eigenAchter);

// Writes a file for its owner alone, the safe way of SchrijfBestandVeilig: a new file is
// 0600, an existing one loses the permissions of group and others.
[[nodiscard]] FileResult SchrijfPriveBestand(const std::string& pad, const void* data,
                                             std::size_t size);

// For a file another library writes (the ledger's database): makes pad as an empty 0600 file
// when it is missing and `maken` is set, and takes the permissions of group and others from
// it when it is there and this user's. A missing file with `maken` unset is no failure.
// Links are not followed. False, with the cause in fout, when it cannot be made.
[[nodiscard]] bool MaakPriveBestand(const std::string& pad, bool maken, std::string& fout);

}  // namespace eeprom
