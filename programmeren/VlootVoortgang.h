#pragma once
// The progress of a fleet run on a terminal: one line per port, redrawn in place, each with
// the step the radio is in and how far it got. Writes nothing when it is off (standard error
// is no terminal, or --stil).

#include <chrono>
#include <iosfwd>
#include <string>
#include <vector>

#include "VlootRadio.h"

namespace cli {

class VlootVoortgang {
public:
    VlootVoortgang(std::ostream& uit, bool aan, int breedte = 80);

    // Draws the lines of the ports as their threads now stand.
    void Teken(const std::vector<const VlootDraad*>& draden);
    // Takes the lines away again, so that what follows stands where they began.
    void Wis();

    // "COM1        programmeren:  45%  3712/8192 bytes, nog 0:20"
    [[nodiscard]] static std::string Regel(const std::string& poort, std::size_t poortBreedte,
                                           VlootStap stap, int gedaan, int totaal, double seconden);

private:
    std::ostream& uit_;
    bool aan_;
    int breedte_;
    std::size_t getekend_ = 0;  // lines on the screen
    std::vector<int> stappen_;
    std::vector<std::chrono::steady_clock::time_point> sinds_;
};

}  // namespace cli
