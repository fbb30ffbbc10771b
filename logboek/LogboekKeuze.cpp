#include "LogboekKeuze.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace logboek {
namespace {

constexpr const char* kOmgeving = "KORVAIN9_LOGBOEK";

// $<xdg>/korvain9, or $HOME/<standaard>/korvain9; an XDG folder counts only when it is
// absolute.
std::string XdgMap(const char* xdg, const char* standaard) {
    const char* map = std::getenv(xdg);
    if (map != nullptr && map[0] == '/') return std::string(map) + "/korvain9";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/" + standaard + "/korvain9";
    return {};
}

std::string XdgPad(const char* xdg, const char* standaard, const char* naam) {
    const std::string map = XdgMap(xdg, standaard);
    return map.empty() ? map : map + "/" + naam;
}

std::string Bijgesneden(const std::string& tekst) {
    const auto begin = tekst.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto einde = tekst.find_last_not_of(" \t\r");
    return tekst.substr(begin, einde - begin + 1);
}

// The value of "logboek = ..." in the configuration file: lines of "name = value", comments
// after '#' or ';' at the start of a line, "[section]" lines ignored, quotes around the value
// taken off. Nothing when the file or the line is not there.
std::optional<std::string> LeesConfiguratie(const std::string& pad) {
    std::ifstream f(pad);
    if (!f) return std::nullopt;
    std::optional<std::string> waarde;
    std::string regel;
    while (std::getline(f, regel)) {
        regel = Bijgesneden(regel);
        if (regel.empty() || regel[0] == '#' || regel[0] == ';' || regel[0] == '[') continue;
        const auto is = regel.find('=');
        if (is == std::string::npos) continue;
        if (Bijgesneden(regel.substr(0, is)) != "logboek") continue;
        std::string w = Bijgesneden(regel.substr(is + 1));
        if (w.size() >= 2 && (w.front() == '"' || w.front() == '\'') && w.back() == w.front()) {
            w = w.substr(1, w.size() - 2);
        }
        waarde = w;
    }
    return waarde;
}

// A file that holds a password may only be readable by its owner, who must be this user.
bool AlleenVoorEigenaar(const std::string& pad, std::string& fout) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) {
        fout = pad + " kan niet gelezen worden";
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        fout = pad + " bevat een paswoord maar is niet van u; het paswoord wordt niet gebruikt";
        return false;
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        fout = pad +
               " bevat een paswoord maar is ook voor anderen leesbaar; het paswoord wordt niet "
               "gebruikt (maak het alleen voor u leesbaar: chmod 600 " +
               pad + ", of zet het paswoord in ~/.pgpass)";
        return false;
    }
    return true;
}

}  // namespace

std::string LokaalLogboekPad() {
    return XdgPad("XDG_DATA_HOME", ".local/share", "logboek.sqlite");
}

std::string LogboekStaatMap() {
    return XdgMap("XDG_STATE_HOME", ".local/state");
}

std::string ConfiguratiePad() {
    return XdgPad("XDG_CONFIG_HOME", ".config", "korvain9.conf");
}

TLogboekKeuze KiesLogboek() {
    TLogboekKeuze k;
    k.lokaal = TLogboekAdres::SQLite(LokaalLogboekPad());
    k.staatMap = LogboekStaatMap();

    std::optional<std::string> uri;
    if (const char* omgeving = std::getenv(kOmgeving)) {
        k.bron = kOmgeving;
        uri = omgeving;
    } else if (const std::string pad = ConfiguratiePad(); !pad.empty()) {
        uri = LeesConfiguratie(pad);
        k.bron = pad;
    }
    if (!uri || Bijgesneden(*uri).empty()) {
        k.bron.clear();
        return k;
    }
    k.gedeeldGenoemd = true;
    std::string fout;
    std::optional<TLogboekAdres> adres = TLogboekAdres::UitUri(*uri, fout);
    if (!adres) {
        k.fout = k.bron + ": " + fout;
        return k;
    }
    if (adres->HeeftPaswoord() && k.bron != kOmgeving && !AlleenVoorEigenaar(k.bron, fout)) {
        k.fout = fout;
        return k;
    }
    k.gedeeld = std::move(adres);
    return k;
}

}  // namespace logboek
