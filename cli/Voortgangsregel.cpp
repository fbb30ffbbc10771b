#include "Voortgangsregel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace cli {

Voortgangsregel::Voortgangsregel(std::ostream& uit, bool aan) : uit_(uit), aan_(aan) {}

void Voortgangsregel::Begin(const std::string& wat) {
    Sluit();
    wat_ = wat;
    begin_ = std::chrono::steady_clock::now();
}

std::string Voortgangsregel::Tekst(const std::string& wat, int gedaan, int totaal,
                                   double seconden) {
    gedaan = std::clamp(gedaan, 0, std::max(totaal, 0));
    const int procent = totaal > 0 ? static_cast<int>(100LL * gedaan / totaal) : 0;
    char regel[128];
    int n = std::snprintf(regel, sizeof regel, "%s: %3d%% %5d/%d bytes", wat.c_str(), procent,
                          gedaan, totaal);
    if (gedaan > 0 && gedaan < totaal && seconden > 0) {
        const long rest = std::lround(seconden * (totaal - gedaan) / gedaan);
        std::snprintf(regel + n, sizeof regel - static_cast<std::size_t>(n), ", nog %ld:%02ld",
                      rest / 60, rest % 60);
    }
    return regel;
}

void Voortgangsregel::Toon(int gedaan, int totaal) {
    if (!aan_) return;
    const std::chrono::duration<double> verstreken = std::chrono::steady_clock::now() - begin_;
    const std::string tekst = Tekst(wat_, gedaan, totaal, verstreken.count());
    if (open_ && tekst == laatste_) return;  // a terminal line per change, not per byte
    // Blanks over what a longer earlier text left standing.
    const std::size_t breedte = std::max(tekst.size(), laatste_.size());
    uit_ << '\r' << tekst << std::string(breedte - tekst.size(), ' ') << std::flush;
    laatste_ = tekst;
    open_ = true;
}

void Voortgangsregel::Sluit() {
    if (!open_) return;
    uit_ << '\n' << std::flush;
    open_ = false;
    laatste_.clear();
}

}  // namespace cli
