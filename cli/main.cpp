// korvain9-cli: the images of the Korvain 9 from the command line, on the editor's own core.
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
    // The files a command writes are written whole or not at all, so a command that is broken
    // off leaves nothing half done.
    const int code = eeprom::ZonderAfbreken(
        "korvain9-cli", VERTAALBAAR("ZonderAfbreken", "de opdracht is afgebroken"), [&] {
            std::ios::sync_with_stdio(false);
            if (const std::string meldingen = taal::Start(); !meldingen.empty())
                std::cerr << meldingen;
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
