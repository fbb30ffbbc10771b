#pragma once
// The traces of the transfers on disk: each transfer's bytes and events as text (see
// SpoorTekst.h), kept in $XDG_STATE_HOME/korvain9/sporen (~/.local/state/korvain9/sporen), the
// newest 20. A developer replays one in the radio simulator; a report takes the last five.
//
// Name: 2026-12-12_153012.345_COM1_lezen.txt (local time of the start, port, direction); the
// name sorts as the transfers began. Written through the safe file writer.

#include <cstddef>
#include <string>
#include <vector>

#include "Overdracht.h"
#include "SpoorTekst.h"

namespace logboek {

constexpr std::size_t kSporenBewaard = 20;

// The traces' folder from the environment; empty when neither XDG_STATE_HOME (absolute) nor
// HOME names a folder.
[[nodiscard]] std::string SporenMap();

// How a transfer ended, as the trace and the ledger write it: "gelukt", "geen antwoord", ...
[[nodiscard]] std::string UitkomstTekst(TOverdrachtUitkomst u);

// The header of a transfer's trace: program, start, port, device and adapter, direction,
// size and how it ended.
[[nodiscard]] TSpoorKop SpoorKop(const TOverdrachtResultaat& r, const std::string& programma);

// What a trace's header says of its transfer, as SpoorKop wrote it: the direction (a read
// when it says nothing) and the size in bytes (8K when it says nothing).
[[nodiscard]] TOverdrachtRichting SpoorRichting(const TSpoorKop& kop);
[[nodiscard]] int SpoorGrootte(const TSpoorKop& kop);

// The file name of a trace.
[[nodiscard]] std::string SpoorNaam(const TSpoor& spoor, const std::string& poort,
                                    TOverdrachtRichting richting);

struct TSpoorBewaard {
    bool ok = false;
    std::string pad;   // the file written
    std::string fout;  // in the user's language, when not ok
};

// Writes `tekst` as a new trace in `map` (made when needed), then keeps the newest 20.
[[nodiscard]] TSpoorBewaard BewaarSpoor(const std::string& map, const std::string& naam,
                                        const std::string& tekst);

// The traces in `map`, newest first (full paths).
[[nodiscard]] std::vector<std::string> Sporen(const std::string& map);

// Removes all but the newest `houden` traces; answers how many went.
std::size_t RuimSporenOp(const std::string& map, std::size_t houden = kSporenBewaard);

}  // namespace logboek
