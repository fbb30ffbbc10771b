/*
 * Parses a port as the user types it: a COM number or a path to a device. Lees gives a numbered
 * choice for 1 to 4 or COM1 to COM4. A text starting with '/' is kept as the path given, a text
 * with a '/' elsewhere is made absolute against the current folder, and any other text gives
 * nothing. Kort and Naam show a numbered choice as "3" or "COM3", and a path as it is.
 */
#include "PoortKeuze.h"

#include <cctype>
#include <vector>

#include <unistd.h>

#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace cli {
namespace {

// The port of a number text: "1" to "4", or "COM1" to "COM4" in any case; 0 for anything else.
int PoortNummer(const std::string& tekst) {
    std::string cijfer = tekst;
    // Only a four-character text is checked for the COM prefix: "com2" becomes "2" and gives 2,
    // while "COM12" has five characters and fails the one-digit test below.
    if (tekst.size() == 4) {
        const char com[] = "COM";
        for (std::size_t i = 0; i < 3; ++i) {
            if (std::toupper(static_cast<unsigned char>(tekst[i])) != com[i]) return 0;
        }
        cijfer = tekst.substr(3);
    }
    return cijfer.size() == 1 && cijfer[0] >= '1' && cijfer[0] <= '4' ? cijfer[0] - '0' : 0;
}

}  // namespace

std::optional<TPoortKeuze> TPoortKeuze::Lees(const std::string& tekst) {
    if (const int n = PoortNummer(tekst); n > 0) return TPoortKeuze(n, {});
    // A name without '/' that is no port number, such as "ttyUSB0", is refused.
    if (tekst.find('/') == std::string::npos) return std::nullopt;
    if (tekst[0] == '/') return TPoortKeuze(0, tekst);
    std::vector<char> map(4096);
    // When the current folder cannot be read, or its path does not fit in 4096 bytes, there is no
    // choice.
    if (!::getcwd(map.data(), map.size())) return std::nullopt;
    return TPoortKeuze(0, std::string(map.data()) + "/" + tekst);
}

std::string TPoortKeuze::Fout(const std::string& tekst) {
    return vertaling::Vul(vertaling::Vertaal("PoortKeuze",
                                             "'%1' is geen poort: kies 1 tot 4, COM1 tot COM4 of "
                                             "een apparaat"),
                          {eeprom::ToonbareTekst(tekst)});
}

std::string TPoortKeuze::Kort() const {
    return nummer_ > 0 ? std::to_string(nummer_) : pad_;
}

std::string TPoortKeuze::Naam() const {
    return nummer_ > 0 ? "COM" + std::to_string(nummer_) : pad_;
}

std::optional<std::string> VlootPoort(const std::string& tekst) {
    const std::optional<TPoortKeuze> k = TPoortKeuze::Lees(tekst);
    return k ? std::optional<std::string>(k->Naam()) : std::nullopt;
}

}  // namespace cli
