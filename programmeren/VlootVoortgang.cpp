/*
 * Draws one line per radio thread on a terminal and redraws the block in place. Teken moves the
 * cursor up over the lines it drew last time, rewrites each, and remembers how many it drew; Wis
 * clears them. Each line's step comes from the thread's VlootStand, and the time since that step
 * began is kept per radio, so the estimate starts again at each step.
 */
#include "VlootVoortgang.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ToonbareTekst.h"
#include "Vertaling.h"
#include "Voortgangsregel.h"

namespace cli {
namespace {

std::string StapNaam(VlootStap stap) {
    switch (stap) {
        case VlootStap::Wachten:
            return vertaling::Vertaal("VlootVoortgang", "wacht");
        case VlootStap::Lezen:
            return vertaling::Vertaal("VlootVoortgang", "lezen");
        case VlootStap::Samenvoegen:
            return vertaling::Vertaal("VlootVoortgang", "samenvoegen");
        case VlootStap::Programmeren:
            return vertaling::Vertaal("VlootVoortgang", "programmeren");
        case VlootStap::Rusten:
            return vertaling::Vertaal("VlootVoortgang", "rust voor het teruglezen");
        case VlootStap::Teruglezen:
            return vertaling::Vertaal("VlootVoortgang", "teruglezen");
        case VlootStap::Klaar:
            return vertaling::Vertaal("VlootVoortgang", "klaar");
    }
    return {};
}

}  // namespace

VlootVoortgang::VlootVoortgang(std::ostream& uit, bool aan, int breedte)
    : uit_(uit), aan_(aan), breedte_(std::max(breedte, 20)) {}

std::string VlootVoortgang::Regel(const std::string& poort, std::size_t poortBreedte,
                                  VlootStap stap, int gedaan, int totaal, double seconden) {
    // Pads in bytes to poortBreedte, then two spaces: "COM1" at width 5 becomes "COM1" followed by
    // three spaces.
    std::string regel =
        poort + std::string(poortBreedte > poort.size() ? poortBreedte - poort.size() : 0, ' ') +
        "  ";
    const bool overdracht = stap == VlootStap::Lezen || stap == VlootStap::Programmeren ||
                            stap == VlootStap::Teruglezen;
    // Only the three transfer steps with a known total get a percentage and time left, programming
    // at its slower pace; any other step, or a total of 0, shows the name alone.
    if (overdracht && totaal > 0) {
        regel += Voortgangsregel::Tekst(StapNaam(stap), gedaan, totaal, seconden,
                                        stap == VlootStap::Programmeren
                                            ? Voortgangsregel::kProgrammeerTempo
                                            : Voortgangsregel::kLeesTempo);
    } else {
        regel += StapNaam(stap);
    }
    return regel;
}

void VlootVoortgang::Teken(const std::vector<const VlootDraad*>& draden) {
    if (!aan_) return;
    const auto nu = std::chrono::steady_clock::now();
    // Port names come from outside (a command line, a ports folder): shown, never obeyed.
    std::vector<std::string> poorten;
    std::size_t poortBreedte = 0;
    for (const VlootDraad* d : draden) {
        poorten.push_back(eeprom::ZichtbareTekst(d->Poort()));
        poortBreedte = std::max(poortBreedte, poorten.back().size());
    }
    // New radios start at step -1, which no real step matches, so the first drawing records their
    // start time.
    stappen_.resize(draden.size(), -1);
    sinds_.resize(draden.size(), nu);
    std::string uit;
    // Cursor up over the lines drawn last time; each line then starts with a carriage return and
    // an erase to the line's end.
    if (getekend_ > 0) uit += "\x1b[" + std::to_string(getekend_) + "A";
    for (std::size_t i = 0; i < draden.size(); ++i) {
        const VlootStand& s = draden[i]->Stand();
        const int stap = s.stap.load();
        if (stap != stappen_[i]) {
            stappen_[i] = stap;
            sinds_[i] = nu;
        }
        std::string regel =
            Regel(poorten[i], poortBreedte, static_cast<VlootStap>(stap), s.gedaan.load(),
                  s.totaal.load(), std::chrono::duration<double>(nu - sinds_[i]).count());
        // A radio that is done says how it ended.
        if (draden[i]->isFinished()) {
            regel += ": " + eeprom::ZichtbareTekst(draden[i]->Resultaat().tekst);
        }
        // A line that wrapped would throw the redrawing off by a line.
        if (regel.size() >= static_cast<std::size_t>(breedte_)) {
            // Cut to one column less than the width, so the cursor never reaches the edge.
            regel.resize(static_cast<std::size_t>(breedte_ - 1));
        }
        uit += "\r\x1b[K" + regel + "\n";
    }
    uit_ << uit << std::flush;
    getekend_ = draden.size();
}

void VlootVoortgang::Wis() {
    if (!aan_ || getekend_ == 0) return;
    // Moves up over the block and erases to the end of the screen; with getekend_ at 0 the next
    // Teken begins where the block was, without moving up.
    uit_ << "\x1b[" << getekend_ << "A\r\x1b[J" << std::flush;
    getekend_ = 0;
}

}  // namespace cli
