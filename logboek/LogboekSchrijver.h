#pragma once
// TLogboekSchrijver: puts a row where it belongs. With a shared ledger named, the row goes
// there, and the rows that were waiting locally follow it; when the shared ledger cannot be
// reached (or its address is refused) the row goes into the local ledger marked as waiting.
// Without one, the row goes into the local ledger.
//
// When the local ledger stays locked by another program past the busy time, the row waits in
// the state folder instead (TLogboekWachtMap), and the next writer moves it in.
//
// Never lost, never twice: a waiting row is sent with its uuid, which the shared ledger keeps
// only once, and it is marked as sent only after the server took it. A program that stops in
// between sends it again next time, and the server ignores the copy.

#include <cstdint>
#include <string>

#include "Logboek.h"
#include "LogboekKeuze.h"
#include "LogboekRij.h"

namespace logboek {

struct TSchrijfUitkomst {
    bool opgeslagen = false;   // the row is in a ledger, shared or local
    bool wachtLokaal = false;  // it is in the local one, waiting for the shared ledger
    std::string fout;          // not opgeslagen: why not
    std::string gedeeldFout;   // why the shared ledger did not take it; empty when it did
    // The local ledger was locked: the row waits in this folder. Empty when it did not.
    std::string wachtMap;
    std::string bezetFout;  // why the local ledger could not take it then
    // The three reasons in Dutch, for what programs read. A shared ledger left alone after it
    // failed (see TLogboekRust) keeps the one reason it was remembered with.
    std::string foutNl;
    std::string gedeeldFoutNl;
    std::string bezetFoutNl;
};

struct TSynchronisatie {
    // Rows this run added to the shared ledger; a row another program sent first (two runs at
    // once) is not counted twice.
    std::int64_t verzonden = 0;
    std::int64_t wachtend = 0;  // rows still waiting afterwards
    std::string fout;           // empty when every waiting row went
};

class TLogboekSchrijver {
public:
    explicit TLogboekSchrijver(TLogboekKeuze keuze, int bezigWachtMs = TLogboek::kBezigWachtMs);

    [[nodiscard]] TSchrijfUitkomst Schrijf(TLogboekRij rij) const;
    // Sends the rows waiting in the local ledger to the shared one.
    [[nodiscard]] TSynchronisatie Synchroniseer() const;

    // Sends what waits in `lokaal` to `gedeeld`, both open.
    [[nodiscard]] static TSynchronisatie Synchroniseer(TLogboek& lokaal, TLogboek& gedeeld);

    [[nodiscard]] const TLogboekKeuze& Keuze() const { return keuze_; }

    // A shared ledger that could not be reached is not asked again by Schrijf for a minute
    // (TLogboekRust; Synchroniseer always asks); this forgets what this process remembers
    // (tests only).
    static void VergeetOnbereikbaar();

private:
    TLogboekKeuze keuze_;
    int bezigWachtMs_;
};

}  // namespace logboek
