#pragma once
// TNaOverdracht: what happens after every transfer, for the editor's read/program window, the
// command line and every radio of a fleet run alike. It records the transfer: the backup of the
// bytes that moved, and a row in the ledger (see LogboekSchrijver: the local SQLite file or a
// workshop's shared PostgreSQL database), also for a failed transfer. A window or a command
// never writes a record itself; it hands the engine's result to this step and shows what comes
// back. Every transfer, whatever its ending, also leaves its trace (the bytes and events the
// engine recorded) in the traces' folder, and where asked in a file of its own.
//
// Recording never stops or changes a transfer: a part that cannot be written is told as a
// warning, to each owner (a window, a command, a fleet run) once for as long as the cause
// stays the same (TEenmaligeMeldingen), so that a fleet of sixteen radios or a day at the bench
// does not repeat the same complaint, while a new cause, or a failure after the part worked
// again, is told.
//
// Qt Core and Qt SQL only: no GUI. A thread that records transfers uses its own TNaOverdracht
// (every call opens its own connections), so a fleet run's threads each record their own.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "EenmaligeMeldingen.h"
#include "Image.h"
#include "LogboekKeuze.h"
#include "LogboekRij.h"
#include "Overdracht.h"
#include "Sporen.h"
#include "TweeTalig.h"

namespace logboek {

// What the transfer was for. A verification is a read whose bytes are compared with what the
// radio should hold.
enum class TDoel { Lezen, Programmeren, Controleren };

// What is known of a transfer beyond the engine's result.
struct TOverdrachtContext {
    std::string programma;  // "korvain9" or "korvain9-cli"
    TDoel doel = TDoel::Lezen;
    // A verification that read the radio: the number of addresses that differ.
    std::optional<std::size_t> verschillen;
    std::string versie;  // the program's version; empty: this build's own
    // A transfer of a fleet run: the plan file's name and SHA-256, and the run's id.
    std::string plan;
    std::string planSha256;
    std::string run;
    // A file the trace is written to as well (--spoor); added after what the file holds when
    // `spoorToevoegen` (the second transfer of one command).
    std::string spoorBestand{};
    bool spoorToevoegen = false;
};

// What the step did.
struct TVastlegging {
    std::string backup;  // the backup written; empty when none was
    std::string spoor;   // the trace written in the traces' folder; empty when none was
    // The ledger's row as it was written (its uuid is its key); uuid empty when it could be
    // written nowhere.
    TLogboekRij rij;
    // Lower-case sentences ("de reservekopie kon niet bewaard worden in ...: ..."), each cause
    // once to its owner (see TEenmaligeMeldingen), in the user's language. The caller shows
    // them its own way. `waarschuwingenNl`: the same in Dutch, for what programs read (a fleet
    // report's JSON and CSV); the cause within each is as the part that failed gave it.
    std::vector<std::string> waarschuwingen;
    std::vector<std::string> waarschuwingenNl;

    // Adds a warning in both forms.
    void Waarschuw(const tweetalig::TTekst& waarschuwing);
};

class TNaOverdracht {
public:
    // The folders and the ledger from the environment, as the program uses them.
    TNaOverdracht();
    // A backup folder of the caller's choosing; the ledger from the environment.
    explicit TNaOverdracht(std::string backupMap);
    // A backup folder and a ledger of the caller's choosing; a busy SQLite ledger is waited
    // for at most bezigWachtMs.
    TNaOverdracht(std::string backupMap, TLogboekKeuze logboek, int bezigWachtMs);
    // The traces' folder: the one from the environment unless the caller names another.
    void ZetSporenMap(std::string map) { sporenMap_ = std::move(map); }

    // Records the transfer `r` ended with. A complete transfer is kept as a backup: a read as
    // read, programming as what the radio was given. Every transfer gets its row in the
    // ledger. `moment` is when it ended (the row's time when the result has no start). The
    // warnings are told as `meldingen`, the owner's memory, lets them.
    [[nodiscard]] TVastlegging LegVast(const TOverdrachtResultaat& r,
                                       const TOverdrachtContext& context,
                                       TEenmaligeMeldingen& meldingen,
                                       std::time_t moment = std::time(nullptr)) const;
    // The same for a caller without an owner of its own: the process's memory.
    [[nodiscard]] TVastlegging LegVast(const TOverdrachtResultaat& r,
                                       const TOverdrachtContext& context,
                                       std::time_t moment = std::time(nullptr)) const {
        return LegVast(r, context, TEenmaligeMeldingen::Proces(), moment);
    }

    // The image kind of the bytes a transfer moved: 8192 bytes are 8K, anything else 2K.
    [[nodiscard]] static eeprom::ImageKind Soort(std::size_t bytes);

    // The ledger's row of a transfer, without the backup's name, the user and the host.
    [[nodiscard]] static TLogboekRij Rij(const TOverdrachtResultaat& r,
                                         const TOverdrachtContext& context, std::time_t moment);

    // Forgets which warnings were already told to the process's memory, and a shared ledger
    // found unreachable (tests only).
    static void VergeetWaarschuwingen();

private:
    // The trace of the transfer, in the traces' folder and the context's own file.
    void LegSpoorVast(const TOverdrachtResultaat& r, const TOverdrachtContext& context,
                      TEenmaligeMeldingen& meldingen, TVastlegging& v) const;

    std::string backupMap_;
    TLogboekKeuze logboek_;
    int bezigWachtMs_;
    std::string sporenMap_ = SporenMap();
};

}  // namespace logboek
