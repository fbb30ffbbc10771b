#pragma once
// Small files of the ledger's own that only their user may read (they hold rows of the ledger:
// ports, hosts, radio identities), written so that a reader never sees half of one.

#include <string>

namespace logboek {

// Makes the folder and any missing parent, each new one only for the user (0700), and puts
// the folder itself to 0700 when it is the user's. False, with the cause in fout, when it
// cannot be made.
[[nodiscard]] bool MaakPriveMap(const std::string& map, std::string& fout);

// Writes `inhoud` to `pad` as a whole, mode 0600 whatever the umask: a temporary file beside
// it, flushed to disk, renamed over it. False, with the cause in fout, when it cannot.
[[nodiscard]] bool SchrijfPriveBestand(const std::string& pad, const std::string& inhoud,
                                       std::string& fout);

}  // namespace logboek
