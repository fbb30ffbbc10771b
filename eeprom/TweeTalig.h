#pragma once
// A message that a person reads and that a file or another program keeps as well: a fleet
// run's outcome line is shown in the user's language and written to the report's JSON and CSV
// in Dutch, the language those are read in whatever the user's. Both forms are made at once
// from the same catalogue text, so that they never say different things. (Where only one of the
// two is wanted, vertaling::InTaal asks for it.)

#include <string>
#include <utility>

#include "Vertaling.h"

namespace tweetalig {

struct TTekst {
    TTekst() = default;
    // A value that reads the same in both: a number, a port, a path.
    TTekst(std::string beide) : nl(beide), getoond(std::move(beide)) {}  // NOLINT: implicit
    TTekst(const char* beide) : TTekst(std::string(beide)) {}            // NOLINT: implicit
    TTekst(std::string nlTekst, std::string getoondTekst)
        : nl(std::move(nlTekst)), getoond(std::move(getoondTekst)) {}

    std::string nl;       // Dutch, as written: for files and machine-read output
    std::string getoond;  // in the user's language: for a person
};

// The text `bron` of `context` in Dutch and as the catalogue has it. Named as the catalogue's
// own look-up so that its tools collect these texts too: both arguments string literals.
[[nodiscard]] TTekst Vertaal(const char* context, const char* bron);

// `sjabloon` with %1 to %9 filled in, each language with its own form of every value (one
// pass, as vertaling::Vul).
template <typename... Waarden>
[[nodiscard]] TTekst Vul(const TTekst& sjabloon, const Waarden&... waarden) {
    return {vertaling::Vul(sjabloon.nl, {TTekst(waarden).nl...}),
            vertaling::Vul(sjabloon.getoond, {TTekst(waarden).getoond...})};
}

}  // namespace tweetalig
