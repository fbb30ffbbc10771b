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
// happened ("de opdracht is afgebroken").
template <typename Programma>
int ZonderAfbreken(const char* naam, const char* gevolg, Programma programma) noexcept {
    // The words are looked up before the program runs: once it has failed nothing may
    // allocate (the memory may have run out) nor throw (this function may not). Should the
    // look-up itself fail, the Dutch is written.
    std::string geheugen;
    std::string onverwacht;
    try {
        geheugen = vertaling::Vertaal("ZonderAfbreken", "te weinig geheugen");
        onverwacht = vertaling::Vertaal("ZonderAfbreken", "onverwachte fout");
        return programma();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s: %s; %s\n", naam,
                     geheugen.empty() ? "te weinig geheugen" : geheugen.c_str(), gevolg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s, %s (%s)\n", naam,
                     onverwacht.empty() ? "onverwachte fout" : onverwacht.c_str(), gevolg,
                     e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: %s; %s\n", naam,
                     onverwacht.empty() ? "onverwachte fout" : onverwacht.c_str(), gevolg);
    }
    return kAfgebroken;
}

}  // namespace eeprom
