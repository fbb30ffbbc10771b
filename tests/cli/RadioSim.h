#pragma once
// The radio simulator beside a test of korvain9-cli: its own folder, an image of the test's
// choosing, and what it received and was programmed with, read back from its files.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KindProces;

class RadioSim {
public:
    // Starts the simulator with image as its EEPROM (8192 or 2048 bytes) and the extra options,
    // unpaced unless `getimed`.
    RadioSim(const std::vector<std::uint8_t>& image, std::vector<std::string> extra,
             bool getimed = false);
    ~RadioSim();
    RadioSim(const RadioSim&) = delete;
    RadioSim& operator=(const RadioSim&) = delete;

    // Waits until it listens; false when it did not within 5 s.
    [[nodiscard]] bool Klaar();
    // The pseudo-terminal it plays the radio on.
    [[nodiscard]] const std::string& Poort() const { return poort_; }
    // Every byte it received so far.
    [[nodiscard]] std::vector<std::uint8_t> Ontvangen() const;
    // Every byte it sent so far.
    [[nodiscard]] std::vector<std::uint8_t> Verzonden() const;
    // Its EEPROM after the last completed programming run, waiting at most `limiet` for the
    // first; nothing before one.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> Geprogrammeerd(
        std::chrono::milliseconds limiet = std::chrono::seconds(10)) const;
    // Waits until it received at least n bytes, at most the limit.
    [[nodiscard]] bool WachtOpOntvangen(std::size_t n, std::chrono::milliseconds limiet) const;
    // Stops it: the line hangs up.
    void Stop();

private:
    std::string map_;
    std::string poort_;
    std::unique_ptr<KindProces> proces_;
};
