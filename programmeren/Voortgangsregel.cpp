#include "Voortgangsregel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <utility>

#include "Vertaling.h"

namespace cli {

Voortgangsregel::Voortgangsregel(std::ostream& uit, bool aan, Klok klok)
    : uit_(uit), aan_(aan), klok_(std::move(klok)) {}

void Voortgangsregel::Begin(const std::string& wat, double tempo) {
    Sluit();
    wat_ = wat;
    tempo_ = tempo;
    begin_ = klok_();
}

std::string Voortgangsregel::Tekst(const std::string& wat, int gedaan, int totaal, double seconden,
                                   double tempo) {
    gedaan = std::clamp(gedaan, 0, std::max(totaal, 0));
    const int procent = totaal > 0 ? static_cast<int>(100LL * gedaan / totaal) : 0;
    char getallen[64];
    std::snprintf(getallen, sizeof getallen, "%3d%% %5d/%d bytes", procent, gedaan, totaal);
    std::string rest = getallen;
    // The pace so far, counted as if kVoorafSeconden at the line's pace had gone before: at
    // the start that pace, later what the radio actually does.
    const double vooraf = tempo > 0 ? kVoorafSeconden : 0;
    const double tijd = std::max(seconden, 0.0) + vooraf;
    const double bytes = gedaan + tempo * vooraf;
    if (gedaan < totaal && tijd > 0 && bytes > 0) {
        // A pace that is all but standing still gives no sensible time; it is capped.
        const double schatting = std::min(tijd * (totaal - gedaan) / bytes, kMaxMinuten * 60.0 - 1);
        const long nog = std::lround(schatting);
        char tijdTekst[48];
        std::snprintf(tijdTekst, sizeof tijdTekst, "%ld:%02ld", nog / 60, nog % 60);
        rest += vertaling::Vul(vertaling::Vertaal("Voortgangsregel", ", nog %1"), {tijdTekst});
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
    const auto nu = klok_();
    // Too soon after the last redraw: held back for the next one (the whole at once).
    if (open_ && nu - getekend_ < kTekenAfstand && gedaan < totaal) {
        wacht_ = true;
        wachtGedaan_ = gedaan;
        wachtTotaal_ = totaal;
        return;
    }
    Teken(gedaan, totaal, nu);
}

void Voortgangsregel::Teken(int gedaan, int totaal, std::chrono::steady_clock::time_point nu) {
    wacht_ = false;
    const std::chrono::duration<double> verstreken = nu - begin_;
    const std::string tekst = Tekst(wat_, gedaan, totaal, verstreken.count(), tempo_);
    if (open_ && tekst == laatste_) return;  // a terminal line per change, not per byte
    // Blanks over what a longer earlier text left standing.
    const std::size_t breedte = std::max(tekst.size(), laatste_.size());
    uit_ << '\r' << tekst << std::string(breedte - tekst.size(), ' ') << std::flush;
    laatste_ = tekst;
    open_ = true;
    getekend_ = nu;
}

void Voortgangsregel::Sluit() {
    // Where the transfer ended stays on the screen, also when that was held back.
    if (wacht_) Teken(wachtGedaan_, wachtTotaal_, klok_());
    if (!open_) return;
    uit_ << '\n' << std::flush;
    open_ = false;
    laatste_.clear();
}

}  // namespace cli
