#pragma once
// korvain9-cli rapport: everything someone who helps needs, in one file a user can attach to
// a message: the versions of the program, Qt, the kernel and the distribution; what poorten
// and dokter say; the last five traces; the ledger's last 20 rows where there is a ledger.
// Never a secret: the radio's password is left out of every trace and the shared ledger is
// named without its password. The radio's contents (the images, and their bytes in the traces)
// only with --met-images.

#include <optional>
#include <string>

#include "Opdrachten.h"

namespace cli {

// A trace file's text with the password's bytes left out ("**"), and the bytes of the radio's
// contents too unless `metImages`. Nothing, with the reason in `fout`, when it cannot be read.
[[nodiscard]] std::optional<std::string> VerborgenSpoor(const std::string& tekst, bool metImages,
                                                        std::string& fout);

int Rapport(const Argumenten& a, Omgeving& o);

}  // namespace cli
