#include "LijnVoortgang.h"

#include <algorithm>

TLijnVoortgang::TLijnVoortgang(int baud)
    : byteTijd_(std::chrono::duration_cast<Klok::duration>(
          std::chrono::nanoseconds(10'000'000'000LL / std::max(baud, 1)))) {}

void TLijnVoortgang::Begin() {
    geschreven_.clear();
    echo_ = 0;
    echoKlopt_ = true;
    lijnVrij_ = Klok::time_point{};
}

void TLijnVoortgang::Geschreven(const std::uint8_t* data, int n, Klok::time_point nu) {
    if (n <= 0) return;
    geschreven_.insert(geschreven_.end(), data, data + n);
    lijnVrij_ = std::max(lijnVrij_, nu) + byteTijd_ * n;
}

void TLijnVoortgang::Ontvangen(const std::uint8_t* data, int n) {
    for (int i = 0; i < n && echoKlopt_; ++i) {
        if (echo_ < geschreven_.size() && data[i] == geschreven_[echo_]) {
            ++echo_;
        } else {
            echoKlopt_ = false;
        }
    }
}

std::int64_t TLijnVoortgang::BijDeRadio(Klok::time_point nu) const {
    const std::int64_t n = Geschreven();
    std::int64_t klok = n;
    if (nu < lijnVrij_) {
        // The bytes still on the line: those whose last bit has not yet gone out.
        const auto rest = lijnVrij_ - nu;
        const std::int64_t onderweg = (rest + byteTijd_ - Klok::duration(1)) / byteTijd_;
        klok = std::max<std::int64_t>(0, n - onderweg);
    }
    return std::max(klok, Echo());
}

TLijnVoortgang::Klok::time_point TLijnVoortgang::Tijdstip(std::int64_t n) const {
    const std::int64_t na = Geschreven() - std::clamp<std::int64_t>(n, 0, Geschreven());
    return lijnVrij_ - byteTijd_ * na;
}
