// A program that records N transfers through the post-transfer step, as fast as it can, with
// the ledger the environment names: several of them at once show whether writers of several
// processes lose rows. Writes "N geschreven, W waarschuwingen" to the file named by its second
// argument when it is done (through a rename, so that a reader never sees half of it). A row
// that found the file locked past the busy time is kept beside it and counts as written; the
// note that says so is no warning of a loss, and is only shown.
#include <cstdio>
#include <fstream>
#include <string>

#include "NaOverdracht.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const int aantal = std::stoi(argv[1]);
    const std::string uit = argv[2];
    int geschreven = 0;
    int waarschuwingen = 0;
    const logboek::TNaOverdracht stap(uit + ".kopie");
    for (int i = 0; i < aantal; ++i) {
        // A read the radio did not answer: a row, and no backup to write.
        TOverdrachtResultaat r;
        r.uitkomst = TOverdrachtUitkomst::GeenAntwoord;
        r.poort = "/dev/pts/" + std::to_string(i % 16);
        r.oorzaak = "De radio antwoordde niet.";
        r.grootte = 8192;
        logboek::TOverdrachtContext context;
        context.programma = "logboek-schrijver";
        const logboek::TVastlegging v = stap.LegVast(r, context);
        if (!v.rij.uuid.empty()) ++geschreven;
        for (const std::string& w : v.waarschuwingen) {
            std::fprintf(stderr, "%s\n", w.c_str());
            if (w.rfind("het logboek is bezet door een ander programma: ", 0) != 0)
                ++waarschuwingen;
        }
    }
    {
        std::ofstream f(uit + ".tmp");
        f << geschreven << " geschreven, " << waarschuwingen << " waarschuwingen\n";
    }
    return std::rename((uit + ".tmp").c_str(), uit.c_str()) == 0 ? 0 : 1;
}
