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
    char getallen[64];
    std::snprintf(getallen, sizeof getallen, "%3d%% %5d/%d bytes", procent, gedaan, totaal);
    std::string rest = getallen;
    if (gedaan > 0 && gedaan < totaal && seconden > 0) {
        // A pace that is all but standing still gives no sensible time; it is capped.
        const double schatting =
            std::min(seconden * (totaal - gedaan) / gedaan, kMaxMinuten * 60.0 - 1);
        const long nog = std::lround(schatting);
        char tijd[48];
        std::snprintf(tijd, sizeof tijd, ", nog %ld:%02ld", nog / 60, nog % 60);
        rest += tijd;
    }
    // The line fits a terminal, so that a carriage return rewrites it in place: a long name
    // is cut (never inside a character of several bytes), the figures stay whole.
    const std::size_t ruimte = kBreedte > rest.size() + 2 ? kBreedte - rest.size() - 2 : 0;
    std::size_t lengte = std::min(wat.size(), ruimte);
    while (lengte > 0 && lengte < wat.size() &&
           (static_cast<unsigned char>(wat[lengte]) & 0xC0) == 0x80) {
        --lengte;
    }
    return wat.substr(0, lengte) + ": " + rest;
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
