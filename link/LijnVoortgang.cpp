#include "LijnVoortgang.h"

#include <algorithm>

TLijnVoortgang::TLijnVoortgang(int baud)
    : byteTijd_(std::chrono::duration_cast<Klok::duration>(
          std::chrono::nanoseconds(10'000'000'000LL / std::max(baud, 1)))) {}

void TLijnVoortgang::Begin(Klok::time_point nu) {
    geschreven_.clear();
    echo_ = 0;
    echoKlopt_ = true;
    terug_ = 0;
    laatsteTerug_ = nu;
    lijnVrij_ = Klok::time_point{};
}

void TLijnVoortgang::Geschreven(const std::uint8_t* data, int n, Klok::time_point nu) {
    if (n <= 0) return;
    geschreven_.insert(geschreven_.end(), data, data + n);
    lijnVrij_ = std::max(lijnVrij_, nu) + byteTijd_ * n;
}

void TLijnVoortgang::Ontvangen(const std::uint8_t* data, int n, Klok::time_point nu) {
    if (n <= 0) return;
    terug_ += n;
    laatsteTerug_ = std::max(laatsteTerug_, nu);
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

std::optional<TLijnVoortgang::Klok::time_point> TLijnVoortgang::EchoSchuld(
    Klok::duration marge) const {
    const std::int64_t n = Geschreven();
    if (terug_ >= n) return std::nullopt;
    const Klok::time_point grens = laatsteTerug_ + marge;
    if (lijnVrij_ <= grens) return std::nullopt;
    // The bytes whose end on the line lies after the limit: the last m of those handed over,
    // m the largest count with m byte times short of the span after it.
    const std::int64_t m = (lijnVrij_ - grens - Klok::duration(1)) / byteTijd_;
    const std::int64_t eerste = std::max(n - std::min(m, n - 1), terug_ + 1);
    return Tijdstip(eerste);
}
