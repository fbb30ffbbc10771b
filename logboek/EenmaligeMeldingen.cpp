/*
 * Keeps, per failure kind, the cause last told, all behind one mutex. Vertel compares the new
 * cause with it and stores it, Gelukt clears one kind, and Vergeet clears every kind.
 */
#include "EenmaligeMeldingen.h"

namespace logboek {

bool TEenmaligeMeldingen::Vertel(TMeldingSoort soort, const std::string& oorzaak) {
    const std::lock_guard<std::mutex> slot(slot_);
    // at() throws std::out_of_range for a kind beyond the array. An empty optional never equals a
    // string, so a first failure is always told.
    std::optional<std::string>& verteld = verteld_.at(static_cast<std::size_t>(soort));
    if (verteld == oorzaak) return false;
    verteld = oorzaak;
    return true;
}

void TEenmaligeMeldingen::Gelukt(TMeldingSoort soort) {
    const std::lock_guard<std::mutex> slot(slot_);
    verteld_.at(static_cast<std::size_t>(soort)).reset();
}

void TEenmaligeMeldingen::Vergeet() {
    const std::lock_guard<std::mutex> slot(slot_);
    for (std::optional<std::string>& v : verteld_) v.reset();
}

TEenmaligeMeldingen& TEenmaligeMeldingen::Proces() {
    // A function-local static, built once, on the first call.
    static TEenmaligeMeldingen proces;
    return proces;
}

}  // namespace logboek
