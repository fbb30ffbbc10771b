/*
 * Records a transfer by appending each byte block to one shared byte vector and adding a line per
 * block or event to regels_. Each line is stamped in microseconds on a steady clock counted from
 * Begin. Begin must come first, because it starts that clock and notes the wall-clock start.
 * Hidden bytes are tracked in a bit vector that is grown only when a byte is hidden.
 */
#include "Spoor.h"

namespace {

// Room for a whole 8K programming run (8192 writes, as many echoes), so that recording does not
// reallocate in the middle of a transfer.
constexpr std::size_t kRegelsVooraf = 20000;
constexpr std::size_t kBytesVooraf = 64 * 1024;

}  // namespace

void TSpoor::Begin() {
    regels_.clear();
    bytes_.clear();
    teksten_.clear();
    verborgen_.clear();
    regels_.reserve(kRegelsVooraf);
    bytes_.reserve(kBytesVooraf);
    // The steady clock cannot be moved back by wall-clock changes, so durations never go negative;
    // the system clock only labels the start.
    start_ = std::chrono::steady_clock::now();
    begin_ = std::chrono::system_clock::now();
}

std::int64_t TSpoor::Nu() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void TSpoor::Bytes(TSpoorSoort soort, const std::uint8_t* data, std::size_t n) {
    // An empty block adds no line, so every recorded byte line has a length of at least one.
    if (n == 0) return;
    VoegToe(Nu(), soort, data, n);
}

void TSpoor::Gebeurtenis(std::string tekst) {
    VoegGebeurtenisToe(Nu(), std::move(tekst));
}

void TSpoor::VoegToe(std::int64_t us, TSpoorSoort soort, const std::uint8_t* data, std::size_t n,
                     const std::vector<bool>& verborgen) {
    // begin is the index of the block's first byte in bytes_. After 10 bytes, a 4-byte block gets
    // begin 10 and lengte 4.
    const auto begin = static_cast<std::uint32_t>(bytes_.size());
    bytes_.insert(bytes_.end(), data, data + n);
    regels_.push_back({us, soort, begin, static_cast<std::uint32_t>(n)});
    // A mask shorter than the block leaves the remaining bytes visible; a longer mask is cut off
    // at n.
    for (std::size_t i = 0; i < verborgen.size() && i < n; ++i) {
        if (verborgen[i]) Verberg(begin + i);
    }
}

void TSpoor::VoegGebeurtenisToe(std::int64_t us, std::string tekst) {
    // For an event, begin is the index the text is about to get in teksten_, so each line and its
    // text stay paired.
    regels_.push_back(
        {us, TSpoorSoort::Gebeurtenis, static_cast<std::uint32_t>(teksten_.size()), 0});
    teksten_.push_back(std::move(tekst));
}

void TSpoor::Verberg(std::size_t i) {
    if (i >= bytes_.size()) return;
    // verborgen_ stays empty until the first byte is hidden, then grows to cover every byte so
    // far; bytes appended later fall outside it and read as not hidden.
    if (verborgen_.size() < bytes_.size()) verborgen_.resize(bytes_.size(), false);
    verborgen_[i] = true;
}
