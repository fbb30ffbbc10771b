/*
 * Turns each read trace into a list of steps and plays them one trace at a time. The constructor
 * keeps only the radio's blocks and the first hang-up event of each trace, and tags each with the
 * program bytes that precede it and the pause before it. Ontvangen counts the program's bytes and
 * their times, Wapen fixes when a step's pause starts, Volgende reports when it ends, and Neem
 * plays every step that has come due.
 */
#include "SpoorSpeler.h"

#include <algorithm>

namespace {

// The event the transfer engine records when the line hangs up under it.
bool IsOphangen(const std::string& tekst) {
    return tekst.rfind(kSpoorOphangen, 0) == 0;
}

}  // namespace

SpoorSpeler::SpoorSpeler(const std::vector<TGelezenSpoor>& sporen) {
    for (const TGelezenSpoor& g : sporen) {
        std::vector<Stap> stappen;
        std::size_t uit = 0;
        std::int64_t laatsteUit = 0;
        std::int64_t vorige = 0;
        for (const TSpoorRegel& r : g.spoor.Regels()) {
            if (r.soort == TSpoorSoort::Uit) {
                uit += r.lengte;
                laatsteUit = r.us;
                continue;
            }
            const bool ophangen =
                r.soort == TSpoorSoort::Gebeurtenis && IsOphangen(g.spoor.Tekst(r));
            if (r.soort != TSpoorSoort::In && !ophangen) continue;
            Stap s;
            s.naUit = uit;
            // The pause runs from the later of the program's last bytes and the step before. With
            // Uit at 1000 µs, In at 1500 and In at 1700, the steps wait 500 and 200 µs; a record
            // earlier than both waits 0.
            s.wacht = std::chrono::microseconds(
                std::max<std::int64_t>(0, r.us - std::max(laatsteUit, vorige)));
            s.ophangen = ophangen;
            if (!ophangen) {
                const auto begin = g.spoor.Bytes().begin() + r.begin;
                s.bytes.assign(begin, begin + r.lengte);
            }
            vorige = r.us;
            stappen.push_back(std::move(s));
            // Nothing after the hang-up is kept, so a hang-up step is always the last step of its
            // trace.
            if (ophangen) break;
        }
        sessies_.push_back(std::move(stappen));
    }
}

void SpoorSpeler::Ontvangen(std::size_t n, Klok::time_point nu) {
    if (n == 0) return;
    begonnen_ = true;
    ontvangen_ += n;
    geschiedenis_.emplace_back(nu, ontvangen_);
    Wapen();
}

void SpoorSpeler::Wapen() {
    if (gewapend_ || Klaar() || stap_ >= sessies_[spoor_].size()) return;
    const std::size_t nodig = sessies_[spoor_][stap_].naUit;
    if (ontvangen_ < nodig) return;
    if (nodig == 0 && !vorige_ && geschiedenis_.empty()) return;  // the port is not open yet
    // From the moment the program's last needed byte came, or the step before was played.
    Klok::time_point t = vorige_.value_or(Klok::time_point{});
    for (const auto& [wanneer, totaal] : geschiedenis_) {
        if (totaal >= nodig) {
            t = std::max(t, wanneer);
            break;
        }
    }
    gewapend_ = t;
}

std::optional<SpoorSpeler::Klok::time_point> SpoorSpeler::Volgende() const {
    if (!gewapend_ || Klaar() || stap_ >= sessies_[spoor_].size()) return std::nullopt;
    return *gewapend_ + sessies_[spoor_][stap_].wacht;
}

bool SpoorSpeler::Neem(Klok::time_point nu, std::vector<std::uint8_t>& uit) {
    for (;;) {
        const std::optional<Klok::time_point> due = Volgende();
        if (!due || *due > nu) return false;
        const Stap& s = sessies_[spoor_][stap_];
        // The step's due time, not nu, becomes the base for the next pause, so waking late does
        // not push every later step back.
        vorige_ = *due;
        gewapend_.reset();
        ++stap_;
        if (s.ophangen) return true;
        uit.insert(uit.end(), s.bytes.begin(), s.bytes.end());
        Wapen();
    }
}

void SpoorSpeler::PoortGesloten() {
    // A port that is opened and closed without the program sending anything does not use up a
    // trace.
    if (!begonnen_ || Klaar()) return;
    ++spoor_;
    stap_ = 0;
    ontvangen_ = 0;
    geschiedenis_.clear();
    vorige_.reset();
    gewapend_.reset();
    begonnen_ = false;
}
