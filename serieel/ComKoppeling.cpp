/*
 * Turns a COM number into the one path the program opens, and says how that path was chosen.
 * ComNummer reads n from a name such as "COM3". ComKandidaten lists the places for n in priority
 * order, checking only the ports-folder link, on the real filesystem. ComApparaat asks the
 * supplied existence test about each place and falls back to the last one. Hoe gives the chosen
 * kind as translated text.
 */
#include "ComKoppeling.h"

#include <cctype>
#include <cstdlib>

#include <sys/stat.h>

#include "Vertaling.h"

namespace poorten {

std::string TComToewijzing::Hoe() const {
    switch (via) {
        case TKoppeling::PoortenMap:
            // The link's file name is shown: pad "/x/ports/com2" gives "com2". With no '/', npos +
            // 1 wraps to 0 and the whole path is kept.
            return vertaling::Vul(vertaling::Vertaal("ComKoppeling", "link %1 in de poortenmap"),
                                  {pad.substr(pad.find_last_of('/') + 1)});
        case TKoppeling::TtyUsbNummer:
            return vertaling::Vertaal("ComKoppeling", "ttyUSB-nummer");
        case TKoppeling::TtySNummer:
            // TtySNummer falls through to the return after the switch, as does any value outside
            // the enumerators.
            break;
    }
    return vertaling::Vertaal("ComKoppeling", "ttyS-nummer");
}

bool BestaatOpSysteem(const std::string& pad) {
    struct stat st {};
    return ::stat(pad.c_str(), &st) == 0;
}

std::optional<long long> ComNummer(const std::string& naam) {
    // At least one digit must follow "COM", so "COM" alone (size 3) gives nothing.
    if (naam.size() <= 3) return std::nullopt;
    const char com[] = "COM";
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::toupper(static_cast<unsigned char>(naam[i])) != com[i]) return std::nullopt;
    }
    for (std::size_t i = 3; i < naam.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(naam[i]))) return std::nullopt;
    }
    // Digits only: strtoll cannot fail here, and a number past its range saturates to a device
    // that does not exist.
    return std::strtoll(naam.c_str() + 3, nullptr, 10);
}

std::vector<TComToewijzing> ComKandidaten(long long n, const std::string& poortenMap) {
    const std::string link = poortenMap + "/com" + std::to_string(n);
    struct stat st {};
    // This uses lstat rather than stat, so a link whose target is missing still wins; bestaat is
    // not consulted for it.
    if (::lstat(link.c_str(), &st) == 0) return {{n, TKoppeling::PoortenMap, link}};
    if (n < 1) return {};
    // Example: n = 1 gives /dev/ttyUSB0 and then /dev/ttyS0, because the device numbers start at
    // 0.
    return {{n, TKoppeling::TtyUsbNummer, "/dev/ttyUSB" + std::to_string(n - 1)},
            {n, TKoppeling::TtySNummer, "/dev/ttyS" + std::to_string(n - 1)}};
}

std::optional<TComToewijzing> ComApparaat(long long n, const std::string& poortenMap,
                                          const TBestaatVraag& bestaat) {
    const std::vector<TComToewijzing> kandidaten = ComKandidaten(n, poortenMap);
    if (kandidaten.empty()) return std::nullopt;
    for (const TComToewijzing& k : kandidaten) {
        if (bestaat(k.pad)) return k;
    }
    // When no place exists, the result is ttyS, or the link when the link is the only candidate.
    return kandidaten.back();
}

}  // namespace poorten
