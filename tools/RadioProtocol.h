// RadioProtocol: the radio's side of the serial protocol, without any I/O, so that the radio
// simulator's byte handling can be followed (and tested) on its own.
//
// What the radio does with the bytes it receives:
//  - every byte comes back as an echo, as on the radio's one-wire bus;
//  - F9 0F P1 P2 P3 P4 00 00 Nh Nl (read request): with the right password the radio answers
//    F8 46 and the N bytes of its EEPROM; with a wrong one it stays silent;
//  - F9 07 P1 P2 P3 P4, then per address A: A>>8, A&FF, byte (programming); the closing bytes
//    F9 27 FF 0D complete it, and the programmed image is then taken over;
//  - F9 27 FF alone closes a read.
// The faults a test may ask for: an echo that stops after a number of bytes, no answer, the
// acknowledgement swapped, the answer stopping after a number of EEPROM bytes, extra bytes after
// it, noise before the acknowledgement, a dead EEPROM cell that keeps its old byte when programmed,
// and a radio still busy after the closing bytes that ignores every request for a while.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RadioFaults {
    bool noAnswer = false;
    bool swapAck = false;
    long stopAfter = -1;         // EEPROM bytes sent before the answer stops; -1: all
    int extraBytes = 0;          // bytes sent after a complete answer
    int noiseBytes = 0;          // bytes sent before the acknowledgement
    long quietAfterCloseMs = 0;  // requests ignored this long after the closing bytes
    long echoStopAfter = -1;     // bytes echoed before the echo stops for good; -1: never
    // Addresses whose bytes programming never changes (dead EEPROM cells).
    std::vector<long> deadCells;
};

class RadioProtocol {
public:
    RadioProtocol(std::vector<std::uint8_t> image, const std::uint8_t password[4],
                  RadioFaults faults, bool echo = true);

    // The radio answers to the general password its EEPROM holds (bytes 0xB4-0xB7), also to a
    // new one once a programming run has written it, instead of the fixed one it was given.
    void PasswordFromImage(bool on) { passwordFromImage_ = on; }

    // Handles received bytes, taken at `nowMs` (any steady clock in milliseconds); appends what
    // the radio sends back to `out`.
    void Receive(const std::uint8_t* data, std::size_t count, std::vector<std::uint8_t>& out,
                 std::int64_t nowMs = 0);
    // The port was closed by the other end: whatever was half received is forgotten.
    void Reset();

    // True once after each completed programming run with the right password.
    bool TakeProgrammed();
    [[nodiscard]] const std::vector<std::uint8_t>& Image() const { return image_; }
    // Messages (Dutch) about what happened, taken by the caller.
    std::vector<std::string> TakeMessages();

private:
    enum class State {
        Idle,
        Command,
        ReadRequest,
        ProgramHeader,
        ProgramHigh,
        ProgramLow,
        ProgramData,
        Close,
        CloseCr
    };
    void Handle(std::uint8_t b, std::vector<std::uint8_t>& out);
    // Closing bytes taken: the radio is busy (deaf to requests) for the quiet time from now.
    void Closed();
    [[nodiscard]] bool Quiet() const { return now_ < quietUntil_; }
    void Answer(int size, std::vector<std::uint8_t>& out);
    [[nodiscard]] bool PasswordIs(const std::uint8_t* given) const;

    std::vector<std::uint8_t> image_;
    std::vector<std::uint8_t> work_;  // the image being programmed
    std::uint8_t password_[4];
    RadioFaults faults_;
    bool echo_;
    long echoed_ = 0;
    bool passwordFromImage_ = false;
    State state_ = State::Idle;
    std::vector<std::uint8_t> collected_;
    bool programming_ = false;  // a programming run is going on
    bool passwordOk_ = false;   // ... and its password was right
    long programmedCount_ = 0;
    int high_ = 0, low_ = 0;
    bool programmed_ = false;
    std::uint32_t noiseSeed_ = 12345;
    std::int64_t now_ = 0;  // when the byte being handled was taken
    std::int64_t quietUntil_ = 0;
    std::vector<std::string> messages_;
};

// The password bytes of 8 hexadecimal digits: each pair gives one byte, 16 x first + second;
// a character that is not a hexadecimal digit counts as 0.
void RadioPasswordBytes(const std::string& text, std::uint8_t out[4]);
