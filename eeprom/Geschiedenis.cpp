/*
 * Keeps undo and redo as whole-image snapshots: Leg turns the stand held in huidig_ into a step
 * when the image changed, and Ongedaan and Opnieuw first lay down any pending change, then move
 * one step between terug_ and vooruit_, swapping its stand with huidig_.
 */
#include "Geschiedenis.h"

#include <utility>

#include "Vertaling.h"

namespace eeprom {

void Geschiedenis::Begin(const ImageStand& stand) {
    terug_.clear();
    vooruit_.clear();
    huidig_ = stand;
}

bool Geschiedenis::Leg(const ImageStand& nu, const std::string& wat) {
    // An unchanged image makes no step, so calling Leg twice after one change records it only
    // once.
    if (nu == huidig_) return false;
    terug_.push_back({huidig_, wat});
    if (terug_.size() > kMaxStappen) terug_.pop_front();
    vooruit_.clear();
    huidig_ = nu;
    return true;
}

std::optional<ImageStand> Geschiedenis::Ongedaan(const ImageStand& nu) {
    Leg(nu, vertaling::Vertaal("Geschiedenis", "Wijziging"));
    if (terug_.empty()) return std::nullopt;
    Stap stap = std::move(terug_.back());
    terug_.pop_back();
    // The stand being left goes to redo under the same label, so redo names the change it does
    // again.
    vooruit_.push_back({huidig_, stap.wat});
    huidig_ = stap.stand;
    return huidig_;
}

std::optional<ImageStand> Geschiedenis::Opnieuw(const ImageStand& nu) {
    // A change made after the undo starts a new line of steps: nothing is left to redo.
    if (Leg(nu, vertaling::Vertaal("Geschiedenis", "Wijziging")) || vooruit_.empty())
        return std::nullopt;
    Stap stap = std::move(vooruit_.back());
    vooruit_.pop_back();
    terug_.push_back({huidig_, stap.wat});
    huidig_ = stap.stand;
    return huidig_;
}

std::string Geschiedenis::WatOngedaan() const {
    return terug_.empty() ? std::string() : terug_.back().wat;
}

std::string Geschiedenis::WatOpnieuw() const {
    return vooruit_.empty() ? std::string() : vooruit_.back().wat;
}

}  // namespace eeprom
