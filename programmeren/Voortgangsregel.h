#pragma once
// The progress of a transfer as one line on a terminal, rewritten in place: the percentage,
// the bytes and the time left. It writes nothing when it is off (standard error is no
// terminal, or --stil). The line is redrawn at most ten times a second, so that a slow
// terminal (an SSH session) is not sent a line for every byte.

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace cli {

class Voortgangsregel {
public:
    using Klok = std::function<std::chrono::steady_clock::time_point()>;

    // `klok` gives the time (a test steps its own).
    Voortgangsregel(std::ostream& uit, bool aan, Klok klok = &std::chrono::steady_clock::now);

    // A transfer named wat ("lezen", "programmeren") begins: the clock starts again. `tempo`
    // is how many of the counted bytes the line carries a second at its own speed (0: not
    // known); the first estimate of the time left comes from it.
    void Begin(const std::string& wat, double tempo = 0);
    void Toon(int gedaan, int totaal);
    // Ends the line, so that what follows starts on a line of its own; the last progress shown
    // first, when it was held back.
    void Sluit();

    // The longest line: a terminal of 80 columns shows it without wrapping.
    static constexpr std::size_t kBreedte = 79;
    // The longest time left shown, in minutes.
    static constexpr long kMaxMinuten = 99999;
    // The shortest time between two redraws of the line.
    static constexpr std::chrono::milliseconds kTekenAfstand{100};
    // The line's pace (2400 baud, 10 bit times a byte) in the units the engine counts: a read
    // counts every byte received, programming every address, which takes three bytes on the
    // line (address high, address low, data).
    static constexpr double kLeesTempo = 2400 / 10.0;
    static constexpr double kProgrammeerTempo = kLeesTempo / 3;
    // How many seconds of the line's pace an estimate starts from: the first bytes alone
    // (after the wait for the radio's acknowledgement) would make the first estimate wild.
    static constexpr double kVoorafSeconden = 3;

    // "lezen:  45%  3712/8204 bytes, nog 0:20"; the time left is estimated from the pace so
    // far (seconden since the start), drawn towards the line's pace (`tempo`) while little has
    // come; without a tempo it is left out while nothing has come yet. At most kBreedte
    // characters: a longer wat is cut.
    [[nodiscard]] static std::string Tekst(const std::string& wat, int gedaan, int totaal,
                                           double seconden, double tempo = 0);

private:
    void Teken(int gedaan, int totaal, std::chrono::steady_clock::time_point nu);

    std::ostream& uit_;
    bool aan_;
    Klok klok_;
    bool open_ = false;
    std::string wat_;
    double tempo_ = 0;
    std::string laatste_;
    std::chrono::steady_clock::time_point begin_;
    std::chrono::steady_clock::time_point getekend_;  // the last redraw
    // The progress held back since the last redraw: it is drawn by the next one or by Sluit.
    bool wacht_ = false;
    int wachtGedaan_ = 0;
    int wachtTotaal_ = 0;
};

}  // namespace cli
