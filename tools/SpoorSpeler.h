// SpoorSpeler: plays back the radio's side of a recorded trace, so that a user's failing
// session can be reproduced at the bench: every block the radio sent ("<-") goes out again once
// the program has sent as many bytes as it had by then, after the same pause; a hang-up in the
// trace hangs the line up at the same point. The program's own bytes are only counted, not
// judged: what it does with the replayed answer is what is being reproduced.
//
// A file with several traces is played one trace per opening of the port. No I/O here.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SpoorTekst.h"

class SpoorSpeler {
public:
    using Klok = std::chrono::steady_clock;

    explicit SpoorSpeler(const std::vector<TGelezenSpoor>& sporen);

    // The program sent `n` bytes at `nu`.
    void Ontvangen(std::size_t n, Klok::time_point nu);
    // Appends to `uit` what is due by `nu`. True when the line must hang up now.
    bool Neem(Klok::time_point nu, std::vector<std::uint8_t>& uit);
    // When the next step is due, as far as it is known (it may wait for the program's bytes).
    [[nodiscard]] std::optional<Klok::time_point> Volgende() const;
    // The program closed the port: a trace that was begun is over, the next one follows.
    void PoortGesloten();

    [[nodiscard]] std::size_t Spoor() const { return spoor_; }  // the trace playing, from 0
    [[nodiscard]] bool Klaar() const { return spoor_ >= sessies_.size(); }

private:
    struct Stap {
        std::size_t naUit = 0;   // the program's bytes that come first
        Klok::duration wacht{};  // the pause after them (or after the step before)
        std::vector<std::uint8_t> bytes;
        bool ophangen = false;
    };
    void Wapen();  // arms the current step when the program's bytes are there

    std::vector<std::vector<Stap>> sessies_;
    std::size_t spoor_ = 0;
    std::size_t stap_ = 0;
    std::size_t ontvangen_ = 0;
    std::vector<std::pair<Klok::time_point, std::size_t>> geschiedenis_;  // (time, total)
    std::optional<Klok::time_point> vorige_;  // when the step before was played
    std::optional<Klok::time_point> gewapend_;
    bool begonnen_ = false;
};
