/*
 * Simulates the radio's end of the serial link, one received byte at a time. Receive stamps the
 * time, echoes each byte and passes it to Handle, a state machine that gathers read requests,
 * programming streams and closing bytes. Answer replies to reads from image_. Programming writes
 * into the copy work_, which replaces image_ only when the full closing sequence arrives after the
 * right password. Closed starts a quiet period, checked against the now_ stamp, and callers
 * collect results through TakeProgrammed and TakeMessages, which both clear what they return.
 */
#include "RadioProtocol.h"

#include <algorithm>
#include <cctype>

RadioProtocol::RadioProtocol(std::vector<std::uint8_t> image, const std::uint8_t password[4],
                             RadioFaults faults, bool echo)
    : image_(std::move(image)), faults_(faults), echo_(echo) {
    // Only the first four bytes of the caller's array are read, so it must hold at least four.
    for (int i = 0; i < 4; ++i) password_[i] = password[i];
}

void RadioProtocol::Receive(const std::uint8_t* data, std::size_t count,
                            std::vector<std::uint8_t>& out, std::int64_t nowMs) {
    // Every byte of one call shares this stamp, so Quiet gives the same result for the whole
    // batch.
    now_ = nowMs;
    for (std::size_t i = 0; i < count; ++i) {
        // The one-wire bus hears what is sent (until a broken receiver stops hearing it).
        if (echo_ && (faults_.echoStopAfter < 0 || echoed_ < faults_.echoStopAfter)) {
            out.push_back(data[i]);
            ++echoed_;
        }
        Handle(data[i], out);
    }
}

// image_, work_, passwordOk_, quietUntil_ and echoed_ stay as they are: a half-sent programming
// run is dropped without touching image_.
void RadioProtocol::Reset() {
    state_ = State::Idle;
    collected_.clear();
    programming_ = false;
}

bool RadioProtocol::TakeProgrammed() {
    const bool p = programmed_;
    programmed_ = false;
    return p;
}

std::vector<std::string> RadioProtocol::TakeMessages() {
    std::vector<std::string> m;
    m.swap(messages_);
    return m;
}

void RadioProtocol::Handle(std::uint8_t b, std::vector<std::uint8_t>& out) {
    switch (state_) {
        case State::Idle:
            if (b == 0xF9) state_ = State::Command;
            break;
        case State::Command:
            // A repeated F9 stays here, and an unknown byte during programming resumes reading
            // address triples, but that byte itself is used up.
            collected_.clear();
            if (b == 0x0F) {
                state_ = State::ReadRequest;
            } else if (b == 0x07) {
                state_ = State::ProgramHeader;
            } else if (b == 0x27) {
                state_ = State::Close;
            } else if (b != 0xF9) {
                state_ = programming_ ? State::ProgramHigh : State::Idle;
            }
            break;
        case State::ReadRequest:
            collected_.push_back(b);
            // The eight bytes are P1 to P4, two unchecked bytes, then Nh Nl, so 01 00 asks for 256
            // bytes.
            if (collected_.size() == 8) {
                state_ = State::Idle;
                // A read request ends any programming run without taking work_ over.
                programming_ = false;
                const bool ok = PasswordIs(collected_.data());
                const int size = collected_[6] << 8 | collected_[7];
                // The checks run in order, so a busy radio stays silent even with the right
                // password.
                if (Quiet()) {
                    messages_.push_back("leesverzoek genegeerd: nog bezig na de afsluiting");
                } else if (!ok) {
                    messages_.push_back("leesverzoek met een verkeerd paswoord genegeerd");
                } else if (faults_.noAnswer) {
                    messages_.push_back("leesverzoek niet beantwoord (geen antwoord gevraagd)");
                } else {
                    Answer(size, out);
                }
            }
            break;
        case State::ProgramHeader:
            collected_.push_back(b);
            if (collected_.size() == 4) {
                programming_ = true;
                // A radio still busy takes the stream as one with a wrong password: it keeps
                // nothing of it.
                passwordOk_ = !Quiet() && PasswordIs(collected_.data());
                programmedCount_ = 0;
                // Addresses never programmed keep their old bytes, because work_ starts as a full
                // copy of image_.
                work_ = image_;
                messages_.push_back(passwordOk_ ? "programmeren begonnen"
                                    : Quiet()
                                        ? "programmeren genegeerd: nog bezig na de afsluiting"
                                        : "programmeren met een verkeerd paswoord: genegeerd");
                state_ = State::ProgramHigh;
            }
            break;
        case State::ProgramHigh:
            // Addresses stay below 0x2000, so F9 can only start a command (the closing bytes).
            if (b == 0xF9) {
                state_ = State::Command;
            } else {
                high_ = b;
                state_ = State::ProgramLow;
            }
            break;
        case State::ProgramLow:
            low_ = b;
            state_ = State::ProgramData;
            break;
        case State::ProgramData: {
            // High 0x01 and low 0x23 give address 0x0123; an address past the image is dropped
            // uncounted, while a dead cell is counted but keeps its old byte.
            const std::size_t address = static_cast<std::size_t>(high_ << 8 | low_);
            if (passwordOk_ && address < work_.size()) {
                if (std::find(faults_.deadCells.begin(), faults_.deadCells.end(),
                              static_cast<long>(address)) == faults_.deadCells.end()) {
                    work_[address] = b;
                }
                ++programmedCount_;
            }
            state_ = State::ProgramHigh;
            break;
        }
        case State::Close:
            if (b == 0xFF) {
                if (programming_) {
                    state_ = State::CloseCr;
                } else {
                    messages_.push_back("afsluiting na lezen ontvangen");
                    state_ = State::Idle;
                    Closed();
                }
            } else {
                state_ = b == 0xF9 ? State::Command : State::Idle;
            }
            break;
        case State::CloseCr:
            // The state is set before the 0D test, so any other byte drops the close but leaves
            // programming_ set, and a later F9 27 FF 0D can still finish the run.
            state_ = b == 0xF9 ? State::Command : State::Idle;
            if (b == 0x0D) {
                // A wrong password still ends the run and starts the quiet time, but leaves image_
                // and programmed_ alone.
                if (passwordOk_) {
                    image_ = work_;
                    programmed_ = true;
                    messages_.push_back("programmeren voltooid: " +
                                        std::to_string(programmedCount_) + " bytes ontvangen");
                }
                programming_ = false;
                Closed();
            }
            break;
    }
}

bool RadioProtocol::PasswordIs(const std::uint8_t* given) const {
    constexpr std::size_t kGeneralPassword = 0xB4;
    // The stored password is read from image_, so a new one written by programming counts only
    // after its run is closed; an image shorter than 0xB8 bytes falls back to the fixed one.
    if (passwordFromImage_ && image_.size() >= kGeneralPassword + 4) {
        return std::equal(given, given + 4, image_.begin() + kGeneralPassword);
    }
    return std::equal(given, given + 4, password_);
}

void RadioProtocol::Closed() {
    if (faults_.quietAfterCloseMs > 0) quietUntil_ = now_ + faults_.quietAfterCloseMs;
}

void RadioProtocol::Answer(int size, std::vector<std::uint8_t>& out) {
    for (int i = 0; i < faults_.noiseBytes; ++i) {
        // The seed carries over between answers, so each answer's noise differs from the last.
        noiseSeed_ = noiseSeed_ * 1103515245u + 12345u;
        out.push_back(static_cast<std::uint8_t>(noiseSeed_ >> 16));
    }
    if (faults_.swapAck) {
        out.push_back(0x46);
        out.push_back(0xF8);
    } else {
        out.push_back(0xF8);
        out.push_back(0x46);
    }
    long sent = 0;
    for (int a = 0; a < size; ++a) {
        // With size 256 and stopAfter 100, 100 bytes are sent, the answer is incomplete, no extra
        // bytes follow and the message says 100 of 256.
        if (faults_.stopAfter >= 0 && sent >= faults_.stopAfter) break;
        // An image smaller than asked for reads as erased EEPROM beyond its end.
        out.push_back(static_cast<std::size_t>(a) < image_.size() ? image_[a] : 0xFF);
        ++sent;
    }
    const bool complete = sent == size;
    if (complete) {
        for (int i = 0; i < faults_.extraBytes; ++i) out.push_back(0x55);
    }
    messages_.push_back("leesverzoek beantwoord: " + std::to_string(sent) + " van " +
                        std::to_string(size) + " bytes");
}

void RadioPasswordBytes(const std::string& text, std::uint8_t out[4]) {
    auto digit = [&](std::size_t i) -> int {
        if (i >= text.size()) return 0;
        const int c = std::toupper(static_cast<unsigned char>(text[i]));
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return 0;
    };
    // "1A2B3C4D" gives 1A 2B 3C 4D; shorter text pads with zero digits, so "1A" gives 1A 00 00 00,
    // and characters past the eighth are ignored.
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(16 * digit(2 * i) + digit(2 * i + 1));
}
