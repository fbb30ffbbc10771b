#pragma once
// TSpoor: the trace of one transfer, kept in memory while it runs: every block of bytes written
// to the port and read from it, and the events (port opened, acknowledgement, time-out,
// hang-up, closing bytes, port closed), each with its time since the start. Recording is an
// append to two vectors, so that a trace never slows a transfer; it is written out afterwards.
//
// Standard library only: the transfer engine records it, the post-transfer step writes it, and
// the radio simulator reads one back to replay it.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The start of the event the transfer engine records when the line hangs up under it; a
// replay recognises the hang-up by it.
inline constexpr const char* kSpoorOphangen = "verbinding verbroken";

enum class TSpoorSoort : std::uint8_t {
    Uit,          // program -> radio
    In,           // radio -> program
    Gebeurtenis,  // an event, its text in Tekst()
};

struct TSpoorRegel {
    std::int64_t us = 0;  // microseconds since the start
    TSpoorSoort soort = TSpoorSoort::Gebeurtenis;
    std::uint32_t begin = 0;   // bytes: the first in Bytes(); event: its index in the texts
    std::uint32_t lengte = 0;  // bytes: how many
};

class TSpoor {
public:
    // Starts a new trace: empty, the clock at zero.
    void Begin();

    void Uit(const std::uint8_t* data, std::size_t n) { Bytes(TSpoorSoort::Uit, data, n); }
    void In(const std::uint8_t* data, std::size_t n) { Bytes(TSpoorSoort::In, data, n); }
    void Gebeurtenis(std::string tekst);

    // Adds a line at a time of the caller's choosing (a trace read back from its file).
    void VoegToe(std::int64_t us, TSpoorSoort soort, const std::uint8_t* data, std::size_t n,
                 const std::vector<bool>& verborgen = {});
    void VoegGebeurtenisToe(std::int64_t us, std::string tekst);

    [[nodiscard]] const std::vector<TSpoorRegel>& Regels() const { return regels_; }
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    [[nodiscard]] const std::string& Tekst(const TSpoorRegel& r) const { return teksten_[r.begin]; }
    // Whether byte i of Bytes() was left out (a masked trace read back); false otherwise.
    [[nodiscard]] bool Verborgen(std::size_t i) const {
        return i < verborgen_.size() && verborgen_[i];
    }
    // Hides byte i of Bytes(): its value is not written out.
    void Verberg(std::size_t i);

    // When it began, by the wall clock.
    [[nodiscard]] std::chrono::system_clock::time_point BeginTijd() const { return begin_; }
    void ZetBeginTijd(std::chrono::system_clock::time_point t) { begin_ = t; }

private:
    void Bytes(TSpoorSoort soort, const std::uint8_t* data, std::size_t n);
    [[nodiscard]] std::int64_t Nu() const;

    std::chrono::steady_clock::time_point start_{};
    std::chrono::system_clock::time_point begin_{};
    std::vector<TSpoorRegel> regels_;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> teksten_;
    std::vector<bool> verborgen_;  // empty unless a byte is hidden
};
