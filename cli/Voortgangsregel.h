#pragma once
// The progress of a transfer as one line on a terminal, rewritten in place: the percentage,
// the bytes and the time left. It writes nothing when it is off (standard error is no
// terminal, or --stil).

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>

namespace cli {

class Voortgangsregel {
public:
    Voortgangsregel(std::ostream& uit, bool aan);

    // A transfer named wat ("lezen", "programmeren") begins: the clock starts again.
    void Begin(const std::string& wat);
    void Toon(int gedaan, int totaal);
    // Ends the line, so that what follows starts on a line of its own.
    void Sluit();

    // The longest line: a terminal of 80 columns shows it without wrapping.
    static constexpr std::size_t kBreedte = 79;
    // The longest time left shown, in minutes.
    static constexpr long kMaxMinuten = 99999;

    // "lezen:  45%  3712/8204 bytes, nog 0:20"; the time left is estimated from the pace so
    // far (seconden since the start) and is left out while nothing has come yet. At most
    // kBreedte characters: a longer wat is cut.
    [[nodiscard]] static std::string Tekst(const std::string& wat, int gedaan, int totaal,
                                           double seconden);

private:
    std::ostream& uit_;
    bool aan_;
    bool open_ = false;
    std::string wat_;
    std::string laatste_;
    std::chrono::steady_clock::time_point begin_;
};

}  // namespace cli
