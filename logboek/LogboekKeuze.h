#pragma once
// Which ledger this machine writes and reads. The local one is a SQLite file,
// $XDG_DATA_HOME/korvain9/logboek.sqlite (or ~/.local/share/...). A shared one is named by
// KORVAIN9_LOGBOEK, or else by a line "logboek = postgresql://..." in
// $XDG_CONFIG_HOME/korvain9/korvain9.conf (or ~/.config/...); an empty KORVAIN9_LOGBOEK names
// none, whatever the file says.
//
// A configuration file whose address holds a password is refused unless only its owner can
// read it and it is the user's own, as ssh and libpq do with their files: the password is
// then not used, and the rows wait locally until the file is put right.

#include <optional>
#include <string>

#include "LogboekAdres.h"

namespace logboek {

struct TLogboekKeuze {
    // The local ledger (empty path: neither XDG_DATA_HOME nor HOME names a folder). Rows that
    // could not reach the shared ledger wait here.
    TLogboekAdres lokaal;
    // A shared ledger is named, by the environment or the configuration file ...
    bool gedeeldGenoemd = false;
    // ... and can be used. Empty when it is named but its address or file is refused.
    std::optional<TLogboekAdres> gedeeld;
    // $XDG_STATE_HOME/korvain9 (or ~/.local/state/korvain9): rows that found the local ledger
    // locked wait in its folder logboek-wacht, and a shared ledger that did not answer is
    // remembered there for every program of this user. Empty: neither.
    std::string staatMap;
    std::string bron;    // where it is named: "KORVAIN9_LOGBOEK" or the file's path
    std::string fout;    // why a named one is refused; never holds the password
    std::string foutNl;  // the same in Dutch, for what programs read
};

// The choice as the environment and the configuration file make it now.
[[nodiscard]] TLogboekKeuze KiesLogboek();

// $XDG_DATA_HOME/korvain9/logboek.sqlite, or under ~/.local/share; empty without either.
[[nodiscard]] std::string LokaalLogboekPad();

// $XDG_STATE_HOME/korvain9, or ~/.local/state/korvain9; empty without either.
[[nodiscard]] std::string LogboekStaatMap();

// $XDG_CONFIG_HOME/korvain9/korvain9.conf, or under ~/.config; empty without either.
[[nodiscard]] std::string ConfiguratiePad();

}  // namespace logboek
