// korvain9-cli: the images of the Korvain 9 from the command line, on the editor's own core.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Onderbreking.h"
#include "Opdrachten.h"
#include "Taal.h"
#include "Vertaling.h"
#include "ZonderAfbreken.h"

int main(int argc, char** argv) {
    // What a command broken off by an unexpected error says happened. Its text is put in its
    // fixed place once the language is known: when memory has run out, nothing may be allocated.
    static constexpr const char* kAfgebroken = VERTAALBAAR("CliMain", "de opdracht is afgebroken");
    static char gevolg[160];
    std::snprintf(gevolg, sizeof gevolg, "%s", kAfgebroken);
    // The files a command writes are written whole or not at all, so a command that is broken
    // off leaves nothing half done.
    const int code = eeprom::ZonderAfbreken("korvain9-cli", gevolg, [&] {
        std::ios::sync_with_stdio(false);
        if (const std::string meldingen = taal::Start(); !meldingen.empty()) std::cerr << meldingen;
        std::snprintf(gevolg, sizeof gevolg, "%s",
                      vertaling::Vertaal("CliMain", kAfgebroken).c_str());
        const std::vector<std::string> args(argv + 1, argv + argc);
        cli::Omgeving omgeving{std::cout, std::cerr, ::isatty(2) == 1};
        const int code = cli::VoerUit(args, omgeving);
        std::cout.flush();
        return code;
    });
    // A signal stopped a radio command, which has cleaned up: die by it, so that a shell loop
    // over many radios stops too.
    if (const int signaal = TOnderbreking::Ontvangen()) TOnderbreking::SterfDoor(signaal);
    return code;
}
