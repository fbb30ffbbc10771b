/*
 * Writes a command's result to standard output and messages to standard error, turning a failed
 * write into the input-error exit code.
 */
#include "Bestanden.h"

#include <ostream>

#include "Afsluitcode.h"
#include "ToonbareTekst.h"

namespace cli {

int SchrijfResultaat(const std::string& tekst, std::ostream& uit, std::ostream& fout, int code) {
    std::string reden;
    if (SchrijfUitvoer({}, tekst, uit, reden)) return code;
    MeldFout(fout, reden);
    return kInvoerFout;
}

void MeldFout(std::ostream& fout, const std::string& melding) {
    fout << "korvain9-cli: " << eeprom::TerminalTekst(melding) << '\n';
}

}  // namespace cli
