#pragma once
// A shared ledger that could not be reached, or that kept a statement waiting past its time,
// is left alone for a minute: otherwise every transfer, and every program started in that
// minute, would wait out the same time-out in turn. Its rows wait locally meanwhile and go
// with a later transfer or `korvain9-cli logboek --synchroniseer` (which always asks).
//
// This process remembers it in memory; the other programs of the user learn it from a small
// file in the state folder (logboek-onbereikbaar), which the first program that reaches the
// server again removes.

#include <string>

#include "LogboekAdres.h"

namespace logboek {

class TLogboekRust {
public:
    // `staatMap`: $XDG_STATE_HOME/korvain9; empty: remembered in this process only.
    explicit TLogboekRust(const std::string& staatMap);

    // True, with the reason in fout, while `adres` is left alone.
    [[nodiscard]] bool Rust(const TLogboekAdres& adres, std::string& fout) const;
    // `adres` could not be used for `fout`; `voorIedereen`: the other programs may skip it
    // too (not so for a stop asked by a signal, which is this program's own affair).
    void Merk(const TLogboekAdres& adres, const std::string& fout, bool voorIedereen) const;
    // `adres` answered: it is asked again everywhere.
    void Bereikt(const TLogboekAdres& adres) const;

    // Forgets what this process remembers (tests only).
    static void VergeetInProces();

private:
    std::string bestand_;
};

}  // namespace logboek
