#pragma once
// The ledger's rows as text, as `korvain9-cli logboek` shows them and the ledger's window
// exports them: one aligned line per transfer, JSON
// or CSV with every recorded field, or one row in full.

#include <string>
#include <vector>

#include "LogboekRij.h"

namespace logboek {

// The radio as its identity values name it: "FaBrieksCode/OproepCode/Ident/SoftWareVersie",
// "-" for a transfer that read or gave no image.
[[nodiscard]] std::string RadioTekst(const TLogboekRij& r);
// The direction as the row stores it ("gelezen", "geprogrammeerd", "gecontroleerd"), in the
// user's language.
[[nodiscard]] std::string RichtingTekst(const TLogboekRij& r);
// The outcome with a verification's count of differences and a row still waiting marked, in
// the user's language.
[[nodiscard]] std::string UitkomstTekst(const TLogboekRij& r);

// The row's start in local time, "2026-05-20 14:30:12"; the stored text when it is no time.
[[nodiscard]] std::string LokaleTijd(const std::string& utc);

// One line per row, newest first as given: number, time, bench, port, direction, radio,
// outcome, backup; the columns aligned, a header line first. Nothing when there are no rows.
[[nodiscard]] std::string LogboekRegels(const std::vector<TLogboekRij>& rijen);

// A JSON list of objects: "id", every recorded field by its column name (numbers as numbers,
// a verification's missing count as null), "wacht" as true or false.
[[nodiscard]] std::string LogboekJson(const std::vector<TLogboekRij>& rijen);

// CSV: a header of the column names ("id", the recorded fields, "wacht"), then a record per row.
[[nodiscard]] std::string LogboekCsv(const std::vector<TLogboekRij>& rijen);

// One row in full, a line "name: value" per field, the local time after the UTC one and, when
// `backupPad` is given, the path where the backup still is.
[[nodiscard]] std::string LogboekRijVolledig(const TLogboekRij& rij, const std::string& backupPad);

}  // namespace logboek
