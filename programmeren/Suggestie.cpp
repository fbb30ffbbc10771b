/*
 * Picks the known word that a mistyped word most likely meant, and words the hint. Afstand counts
 * edits with a rolling table of three rows. Suggestie measures every candidate against the typed
 * word and keeps the single closest one within reach. BedoeldeU wraps that answer in the
 * translated phrase.
 */
#include "Suggestie.h"

#include <algorithm>
#include <cctype>

#include "Vertaling.h"

namespace cli {

// Row i of the table holds the distances from a's first i characters to each prefix of b. vorige2
// keeps row i-2 for the swap case. For example, Afstand("lees", "lese") is 1, because the last two
// letters are swapped.
std::size_t Afstand(std::string_view a, std::string_view b) {
    // Optimal string alignment distance: three rows of the table are enough.
    std::vector<std::size_t> vorige2(b.size() + 1), vorige(b.size() + 1), rij(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) vorige[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        rij[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t kosten = a[i - 1] == b[j - 1] ? 0 : 1;
            rij[j] = std::min({vorige[j] + 1, rij[j - 1] + 1, vorige[j - 1] + kosten});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                rij[j] = std::min(rij[j], vorige2[j - 2] + 1);
            }
        }
        // The rows rotate, so after the last pass `vorige` holds the final row. When a is empty
        // the loop never runs and the answer is row 0, which is b.size().
        vorige2.swap(vorige);
        vorige.swap(rij);
    }
    return vorige[b.size()];
}

namespace {

std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

}  // namespace

std::optional<std::string> Suggestie(std::string_view getypt,
                                     const std::vector<std::string_view>& kandidaten,
                                     bool hoofdletters) {
    // "-x" is one edit from every one-letter option: too short to guess from.
    const std::size_t kern = getypt.size() - std::min(getypt.find_first_not_of('-'), getypt.size());
    if (kern < 3) return std::nullopt;
    const std::size_t bereik = getypt.size() <= 5 ? 1 : 2;
    std::optional<std::string> beste;
    // Starting just past the reach lets the first candidate within reach become the best.
    std::size_t besteAfstand = bereik + 1;
    bool gelijkspel = false;
    const std::string kleinGetypt = Klein(getypt);
    for (const std::string_view k : kandidaten) {
        const std::size_t d = hoofdletters ? Afstand(getypt, k) : Afstand(kleinGetypt, Klein(k));
        // An exact match ends the search with nothing, even if an earlier candidate had already
        // been kept.
        if (d == 0) return std::nullopt;  // a known word needs no suggestion
        if (d > bereik) continue;
        if (d < besteAfstand) {
            beste = std::string(k);
            besteAfstand = d;
            gelijkspel = false;
        } else if (d == besteAfstand && (hoofdletters ? *beste != k : Klein(*beste) != Klein(k))) {
            gelijkspel = true;
        }
    }
    if (gelijkspel) return std::nullopt;
    return beste;
}

std::string BedoeldeU(std::string_view getypt, const std::vector<std::string_view>& kandidaten,
                      bool hoofdletters) {
    const std::optional<std::string> s = Suggestie(getypt, kandidaten, hoofdletters);
    return s ? vertaling::Vul(vertaling::Vertaal("Suggestie", "; bedoelde u '%1'?"), {*s})
             : std::string();
}

}  // namespace cli
