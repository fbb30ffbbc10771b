#pragma once
// The outermost frame of every program (the editor, korvain9-cli, the radio simulator):
// whatever escapes the program's own handling, running out of memory included, ends it with a
// Dutch message on standard error and exit code 2, never with an abort.

#include <cstdio>
#include <exception>
#include <new>

namespace eeprom {

constexpr int kAfgebroken = 2;

// Runs programma and answers its exit code; naam begins each message, gevolg says what
// happened ("de opdracht is afgebroken").
template <typename Programma>
int ZonderAfbreken(const char* naam, const char* gevolg, Programma programma) noexcept {
    try {
        return programma();
    } catch (const std::bad_alloc&) {
        // Nothing that allocates: the memory has just run out.
        std::fprintf(stderr, "%s: te weinig geheugen; %s\n", naam, gevolg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: onverwachte fout, %s (%s)\n", naam, gevolg, e.what());
    } catch (...) {
        std::fprintf(stderr, "%s: onverwachte fout; %s\n", naam, gevolg);
    }
    return kAfgebroken;
}

}  // namespace eeprom
