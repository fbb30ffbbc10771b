/*
 * Decides which ledgers a program uses: always the local SQLite file under the XDG data folder,
 * and also a shared PostgreSQL ledger when the environment variable or the configuration file's
 * "logboek" value names one. The environment variable takes precedence over the configuration
 * file, and bron records where the URI came from. fout and foutNl explain why a named shared
 * ledger is not used. A password read from a configuration file is accepted only when that file
 * passes the owner and permission check.
 */
#include "LogboekKeuze.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "Configuratie.h"
#include "TweeTalig.h"

namespace logboek {
namespace {

constexpr const char* kOmgeving = "KORVAIN9_LOGBOEK";

using configuratie::Bijgesneden;
using configuratie::XdgMap;

std::string XdgPad(const char* xdg, const char* standaard, const char* naam) {
    const std::string map = XdgMap(xdg, standaard);
    // When XdgMap gives no folder, the path stays empty instead of becoming "/logboek.sqlite".
    return map.empty() ? map : map + "/" + naam;
}

// A file that holds a password may only be readable by its owner, who must be this user.
bool AlleenVoorEigenaar(const std::string& pad, tweetalig::TTekst& fout) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0) {
        fout =
            tweetalig::Vul(tweetalig::Vertaal("LogboekKeuze", "%1 kan niet gelezen worden"), pad);
        return false;
    }
    // The owner must be the effective user, so a file owned by someone else is refused even when
    // its permissions would pass.
    if (st.st_uid != ::geteuid()) {
        fout = tweetalig::Vul(tweetalig::Vertaal("LogboekKeuze",
                                                 "%1 bevat een paswoord maar is niet van u; het "
                                                 "paswoord wordt niet gebruikt"),
                              pad);
        return false;
    }
    // Any group or other bit fails the check, whether read, write or execute: 0640 is refused and
    // 0600 passes.
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        fout = tweetalig::Vul(tweetalig::Vertaal("LogboekKeuze",
                                                 "%1 bevat een paswoord maar is ook voor anderen "
                                                 "leesbaar; het paswoord wordt niet gebruikt (maak "
                                                 "het alleen voor u leesbaar: chmod 600 %1, of zet "
                                                 "het paswoord in ~/.pgpass)"),
                              pad);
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
    return configuratie::Pad();
}

TLogboekKeuze KiesLogboek() {
    TLogboekKeuze k;
    k.lokaal = TLogboekAdres::SQLite(LokaalLogboekPad());
    k.staatMap = LogboekStaatMap();

    std::optional<std::string> uri;
    // Even an empty variable takes precedence, so the configuration file is not read and the check
    // below then finds no shared ledger.
    if (const char* omgeving = std::getenv(kOmgeving)) {
        k.bron = kOmgeving;
        uri = omgeving;
    } else if (const std::string pad = ConfiguratiePad(); !pad.empty()) {
        uri = configuratie::Waarde(pad, "logboek");
        k.bron = pad;
    }
    // A missing or blank value means no shared ledger and no error, so bron is cleared as well.
    if (!uri || Bijgesneden(*uri).empty()) {
        k.bron.clear();
        return k;
    }
    // This is set before parsing, so a caller can tell a shared ledger that was named but is
    // unusable from one that was never named.
    k.gedeeldGenoemd = true;
    tweetalig::TTekst fout;
    std::optional<TLogboekAdres> adres = TLogboekAdres::UitUri(*uri, fout);
    if (!adres) {
        k.fout = k.bron + ": " + fout.getoond;
        k.foutNl = k.bron + ": " + fout.nl;
        return k;
    }
    // Only a password that came from a file is checked, because bron then holds that file's path,
    // and that file's message already names the path.
    if (adres->HeeftPaswoord() && k.bron != kOmgeving && !AlleenVoorEigenaar(k.bron, fout)) {
        k.fout = fout.getoond;
        k.foutNl = fout.nl;
        return k;
    }
    k.gedeeld = std::move(adres);
    return k;
}

}  // namespace logboek
