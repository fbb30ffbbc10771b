#pragma once
// The outermost frame of every program (the editor, korvain9-cli, the radio simulator):
// whatever escapes the program's own handling, running out of memory included, ends it with a
// message on standard error and exit code 2, never with an abort.

#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "Vertaling.h"

namespace eeprom {

constexpr int kAfgebroken = 2;

// Runs programma and answers its exit code; naam begins each message, gevolg says what
// happened ("de opdracht is afgebroken"). gevolg is looked up in the catalogue under the
// context "ZonderAfbreken" when the message is written: mark it where it is written with
// VERTAALBAAR("ZonderAfbreken", ...), since the language is often chosen only inside programma.
template <typename Programma>
int ZonderAfbreken(const char* naam, const char* gevolg, Programma programma) noexcept {
    // The words are looked up when they are needed, so that a language the program chose
    // while it ran is used. The look-up may allocate (after running out of memory as well:
    // what the failed request held has been freed by then); should it fail in turn, the
    // Dutch words are written, and nothing leaves this function.
    auto woord = [](const char* nederlands, std::string& opslag) noexcept -> const char* {
        try {
            opslag = vertaling::Vertaal("ZonderAfbreken", nederlands);
            return opslag.c_str();
        } catch (...) {
            return nederlands;
        }
    };
    std::string opslag;
    std::string gevolgOpslag;
    try {
        return programma();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: %s; %s\n", naam,
                     woord(VERTAALBAAR("ZonderAfbreken", "te weinig geheugen"), opslag),
                     woord(gevolg, gevolgOpslag));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s, %s (%s)\n", naam,
                     woord(VERTAALBAAR("ZonderAfbreken", "onverwachte fout"), opslag),
                     woord(gevolg, gevolgOpslag), e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: %s; %s\n", naam,
                     woord(VERTAALBAAR("ZonderAfbreken", "onverwachte fout"), opslag),
                     woord(gevolg, gevolgOpslag));
    }
    return kAfgebroken;
}

}  // namespace eeprom
