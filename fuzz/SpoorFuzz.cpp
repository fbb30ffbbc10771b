// A trace file of any content, as the radio simulator's replay and the report read one: it is
// read or refused, never a crash; a trace that is read is written back in a form that reads
// back to the same text; and its replay steps through without a fault.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>

#include "SpoorSpeler.h"
#include "SpoorTekst.h"

namespace {

void Eis(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tekst(reinterpret_cast<const char*>(data), size);
    std::vector<TGelezenSpoor> sporen;
    std::string fout;
    if (!LeesSporen(tekst, sporen, fout)) {
        Eis(!fout.empty() && sporen.empty(), "a refusal names its reason and answers nothing");
        return 0;
    }
    std::string geschreven;
    for (const TGelezenSpoor& g : sporen) geschreven += SchrijfSpoor(g.spoor, g.kop);
    std::vector<TGelezenSpoor> weer;
    Eis(LeesSporen(geschreven, weer, fout), "a written trace reads back");
    std::string opnieuw;
    for (const TGelezenSpoor& g : weer) opnieuw += SchrijfSpoor(g.spoor, g.kop);
    Eis(opnieuw == geschreven, "written, read and written again it is the same");

    // The replay, fed the program's bytes a few at a time on a clock of its own.
    SpoorSpeler speler(sporen);
    SpoorSpeler::Klok::time_point t{};
    std::vector<std::uint8_t> uit;
    for (int stap = 0; stap < 200 && !speler.Klaar(); ++stap) {
        t += std::chrono::milliseconds(7);
        speler.Ontvangen(static_cast<std::size_t>(stap % 5), t);
        if (speler.Neem(t + std::chrono::seconds(1000), uit) || stap % 50 == 49) {
            speler.PoortGesloten();
        }
    }
    return 0;
}
