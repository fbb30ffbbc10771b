#pragma once
// TLogboekWachtMap: where a row waits when the local ledger stays locked by another program
// past the busy time ($XDG_STATE_HOME/korvain9/logboek-wacht). One small file per row, named
// by its uuid and written as a whole, only for the user; the next program that writes the
// ledger, or `korvain9-cli logboek --synchroniseer`, moves the rows in. A row is removed from
// here only once the ledger holds it, and the ledger keeps a uuid once: a row is moved in
// exactly once, also when two programs move at the same time or one stops in between.

#include <cstdint>
#include <optional>
#include <string>

#include "Logboek.h"
#include "LogboekRij.h"

namespace logboek {

struct TVerplaatsing {
    std::int64_t nieuw = 0;  // rows the ledger did not hold yet
    std::int64_t over = 0;   // rows still here: the ledger did not take them, or unreadable
    std::string fout;        // the first reason a row stayed
};

class TLogboekWachtMap {
public:
    // `staatMap`: $XDG_STATE_HOME/korvain9; empty: there is no such folder and nothing waits.
    explicit TLogboekWachtMap(const std::string& staatMap);

    [[nodiscard]] const std::string& Map() const { return map_; }
    // Keeps the row here; false, with the cause in fout, when it cannot.
    [[nodiscard]] bool Bewaar(const TLogboekRij& rij, std::string& fout) const;
    // Some row waits here.
    [[nodiscard]] bool Wacht() const;
    // Moves every row that waits here into `logboek` (open).
    [[nodiscard]] TVerplaatsing VerplaatsNaar(TLogboek& logboek) const;

    // The file's text for a row, and the row back from it (nothing when the text is not one).
    [[nodiscard]] static std::string Tekst(const TLogboekRij& rij);
    [[nodiscard]] static std::optional<TLogboekRij> Lees(const std::string& tekst);

private:
    std::string map_;
};

}  // namespace logboek
