#pragma once
// TLijnVoortgang: how far the radio has got with the bytes handed to a device that reports no
// output queue (a pseudo-terminal, also what a network serial server reached through one
// gives). Such a device takes every byte at once, long before it is over the line, so the
// moment a write returns says nothing of the radio. Two things do:
//  - the line clock: a line of B baud carries B/10 bytes a second (8N1, 10 bit times a byte)
//    one after the other, so a byte handed over cannot have arrived before its turn;
//  - the echo: the radio's bus gives back every byte as it passes, so a byte that came back
//    has arrived. Only bytes that repeat what was handed over, in order, count as echo; the
//    first one that does not ends the counting (the radio then said something else).
// The radio holds the bytes the echo confirms, or those the line clock allows, whichever are
// more: a radio that echoes (the simulator, unpaced) is followed as fast as it goes, one that
// does not is followed by the clock.
// It also tells whether the radio still answers at all: bytes handed over that the line has
// carried while nothing came back are owed an echo (EchoSchuld); a radio that owes one for long
// has gone silent.
//
// Standard library only; the transfer engine feeds it and asks it where the radio is.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class TLijnVoortgang {
public:
    using Klok = std::chrono::steady_clock;

    explicit TLijnVoortgang(int baud);

    // A new transfer at `nu`: nothing handed over, nothing echoed, the line idle.
    void Begin(Klok::time_point nu = Klok::now());
    // `n` bytes handed to the device at `nu`: the line carries them after those before them.
    void Geschreven(const std::uint8_t* data, int n, Klok::time_point nu);
    // Bytes that came back from the radio, taken at `nu`.
    void Ontvangen(const std::uint8_t* data, int n, Klok::time_point nu);

    // All bytes handed over in this transfer.
    [[nodiscard]] std::int64_t Geschreven() const {
        return static_cast<std::int64_t>(geschreven_.size());
    }
    // The bytes the echo confirmed.
    [[nodiscard]] std::int64_t Echo() const { return static_cast<std::int64_t>(echo_); }
    // Every byte that came back, echo or not.
    [[nodiscard]] std::int64_t Terug() const { return terug_; }
    // When, by the line clock, the radio held the first byte it owes an echo: a byte is owed
    // while fewer bytes came back than were handed over and the line carried it more than
    // `marge` after the last byte came back (or after Begin). Nothing when no byte is owed.
    // The margin absorbs an adapter's latency and the clock's guess for a device that drains
    // its own queue, so that a radio that echoes is never owed at the end of its stream.
    [[nodiscard]] std::optional<Klok::time_point> EchoSchuld(Klok::duration marge) const;
    // How many of the bytes handed over the radio holds at `nu`.
    [[nodiscard]] std::int64_t BijDeRadio(Klok::time_point nu) const;
    // When, by the line clock, the radio holds the first `n` bytes handed over (n at most
    // Geschreven()). Exact for the bytes the line is still busy with; for bytes before a
    // quiet spell of the line the moment that spell ended, by which they had long arrived.
    [[nodiscard]] Klok::time_point Tijdstip(std::int64_t n) const;

private:
    Klok::duration byteTijd_;
    std::vector<std::uint8_t> geschreven_;
    std::size_t echo_ = 0;
    bool echoKlopt_ = true;
    std::int64_t terug_ = 0;
    Klok::time_point laatsteTerug_{};  // when a byte last came back, or the transfer began
    Klok::time_point lijnVrij_{};      // the line carries the last byte handed over until then
};
