#pragma once
// TPoortKeuze: a port as the command line takes it (--poort, each place of --poorten, the Poort
// column of radios.csv, the ledger's --poort filter), read by one parser and refused with one
// message, so that every command accepts the same forms:
//   "1" to "4", and "COM1" to "COM4" in any case, as the editor names them: the port number;
//   any text with a '/': a device (a link of the ports folder, /dev/serial/by-path/..., a
//   simulator's pseudo-terminal); a relative path is made absolute from the working folder,
//   so that it still names the same device once a run has changed folder.
// Anything else ("5", "COM9", "ttyUSB0", "") is no port.

#include <optional>
#include <string>

namespace cli {

class TPoortKeuze {
public:
    // The port `tekst` names; nothing when it names none.
    [[nodiscard]] static std::optional<TPoortKeuze> Lees(const std::string& tekst);
    // Why Lees refused `tekst`: "'5' is geen poort: kies 1 tot 4, COM1 tot COM4 of een
    // apparaat". The text is quoted as a message shows text from outside (escaped, short).
    [[nodiscard]] static std::string Fout(const std::string& tekst);

    // 1 to 4 for COM1 to COM4; 0 for a device.
    [[nodiscard]] int Nummer() const { return nummer_; }
    // The absolute path of a device; empty for a port number.
    [[nodiscard]] const std::string& Pad() const { return pad_; }
    // As the transfer engine and the doctor take it: "1" to "4", or the path.
    [[nodiscard]] std::string Kort() const;
    // As the fleet, the ledger and the reports name it: "COM1" to "COM4", or the path.
    [[nodiscard]] std::string Naam() const;

    [[nodiscard]] bool operator==(const TPoortKeuze& ander) const {
        return nummer_ == ander.nummer_ && pad_ == ander.pad_;
    }

private:
    TPoortKeuze(int nummer, std::string pad) : nummer_(nummer), pad_(std::move(pad)) {}

    int nummer_ = 0;
    std::string pad_;
};

// A port as a fleet run names and compares it: "COM1" for 1, COM1 or com1; a device path
// absolute. Nothing when the text names no port.
[[nodiscard]] std::optional<std::string> VlootPoort(const std::string& tekst);

}  // namespace cli
