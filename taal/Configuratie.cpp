/*
 * Reads korvain9.conf. Pad builds the file's path from XdgMap, and Waarde scans that file line by
 * line, trimming each line and each side of its '=' with Bijgesneden. Later lines of the same name
 * replace earlier ones.
 */
#include "Configuratie.h"

#include <cstdlib>
#include <fstream>

namespace configuratie {

std::string XdgMap(const char* xdg, const char* standaard) {
    const char* map = std::getenv(xdg);
    // A relative XDG value is passed over and HOME is used instead; with HOME unset or empty the
    // result is empty, and so is Pad.
    if (map != nullptr && map[0] == '/') return std::string(map) + "/korvain9";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/" + standaard + "/korvain9";
    return {};
}

std::string Pad() {
    const std::string map = XdgMap("XDG_CONFIG_HOME", ".config");
    return map.empty() ? map : map + "/korvain9.conf";
}

std::string Bijgesneden(const std::string& tekst) {
    const auto begin = tekst.find_first_not_of(" \t\r");
    // A line of only spaces, tabs or carriage returns gives an empty string; this is what makes
    // blank lines skip in Waarde.
    if (begin == std::string::npos) return {};
    const auto einde = tekst.find_last_not_of(" \t\r");
    return tekst.substr(begin, einde - begin + 1);
}

std::optional<std::string> Waarde(const std::string& pad, const std::string& sleutel) {
    std::ifstream f(pad);
    if (!f) return std::nullopt;
    std::optional<std::string> waarde;
    std::string regel;
    while (std::getline(f, regel)) {
        regel = Bijgesneden(regel);
        if (regel.empty() || regel[0] == '#' || regel[0] == ';' || regel[0] == '[') continue;
        const auto is = regel.find('=');
        if (is == std::string::npos) continue;
        if (Bijgesneden(regel.substr(0, is)) != sleutel) continue;
        std::string w = Bijgesneden(regel.substr(is + 1));
        // The quotes come off only when both ends hold the same quote character, so "\"on" keeps
        // its quote and a lone "\"" stays as it is.
        if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front()) {
            w = w.substr(1, w.size() - 2);
        }
        // No break here: a later line with the same name overwrites this one.
        waarde = w;
    }
    return waarde;
}

}  // namespace configuratie
