/*
 * Works out printer geometry in dots: margins and spacing from the resolution, and column widths
 * that fit between two x positions. It also keeps a running y position that places the title and
 * rows down a page and reports when the page is full.
 */
#include "PrintLayout.h"

#include <numeric>

namespace listing {

PrintMaten MatenVoorResolutie(int dpi) {
    // At 600 dpi this gives a margin of 400, a gap of 60 and a rule of 8 dots. Integer division
    // truncates, so at 72 dpi the rule is 1 dot.
    return {(2 * dpi) / 3, dpi / 10, dpi / 72};
}

KolomIndeling DeelKolommenIn(std::vector<int> gemeten, int links, int rechts, int tussenruimte) {
    KolomIndeling k;
    k.breedtes = std::move(gemeten);
    const int n = static_cast<int>(k.breedtes.size());
    const int gaten = n > 1 ? (n - 1) * tussenruimte : 0;
    const int tabel = std::accumulate(k.breedtes.begin(), k.breedtes.end(), 0) + gaten;
    const int beschikbaar = rechts - links;
    // For example, widths 100, 200 and 300 with a gap of 10 make 620. With 550 available, the
    // middle column gives up 70 and becomes 130.
    if (n >= 2 && tabel > beschikbaar) {
        k.breedtes[static_cast<std::size_t>(n - 2)] -= tabel - beschikbaar;
    }
    // The right edge is computed from the final widths, so after narrowing it lands exactly on
    // rechts.
    k.rechterRand = links + std::accumulate(k.breedtes.begin(), k.breedtes.end(), 0) + gaten;
    return k;
}

TPaginaVerloop::Titel TPaginaVerloop::PlaatsTitel(int titelHoogte, int lijnDikte) {
    Titel t;
    t.regelY = boven_;
    y_ = boven_ + titelHoogte;
    t.lijnY = y_;
    y_ += 2 * lijnDikte;
    return t;
}

int TPaginaVerloop::PlaatsRegel(int hoogte) {
    const int top = y_;
    y_ += hoogte;
    return top;
}

bool TPaginaVerloop::PaginaVol() {
    if (y_ < onder_) return false;
    // Setting y back to 0 makes TitelNodig answer true, so the next page begins with its title.
    y_ = 0;
    return true;
}

}  // namespace listing
