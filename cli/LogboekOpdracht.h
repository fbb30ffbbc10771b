#pragma once
// korvain9-cli logboek: the ledger of transfers, searched and shown; `logboek toon ID` shows
// one row in full, `logboek --synchroniseer` sends the rows that wait for the shared ledger.

#include "Opdrachten.h"

namespace cli {

int Logboek(const Argumenten& a, Omgeving& o);

}  // namespace cli
