#pragma once
// Reading the ledger this machine uses, for a report or a listing: the shared one when one
// is named, else the local file. Reading never makes a ledger.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "LogboekKeuze.h"
#include "LogboekRij.h"

namespace logboek {

// A ledger is there to read: a shared one is named, or the local file exists.
[[nodiscard]] bool LogboekBestaat(const TLogboekKeuze& keuze = KiesLogboek());

// Where the rows are read from, for people (never with the password).
[[nodiscard]] std::string LogboekPlaats(const TLogboekKeuze& keuze = KiesLogboek());

// The newest n rows (all when n is 0), newest first; empty when there is no ledger yet.
// Nothing, with the cause in fout, when it cannot be read.
[[nodiscard]] std::optional<std::vector<TLogboekRij>> NieuwsteRijen(
    std::size_t n, std::string& fout, const TLogboekKeuze& keuze = KiesLogboek());

// Where the row's backup still lies on this machine: only the bench that made it has it, in
// its backup folder. Empty when the row names none, another bench made it, or it is gone.
[[nodiscard]] std::string BewaardeReservekopie(const TLogboekRij& rij);

}  // namespace logboek
