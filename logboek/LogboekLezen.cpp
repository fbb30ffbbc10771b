/*
 * Answers read-only questions about the chosen ledger: whether one is there, where its rows come
 * from, its newest rows, and where a row's backup lies on this machine. Every function works from
 * a TLogboekKeuze; reading uses the shared ledger when it is usable, else the local file.
 */
#include "LogboekLezen.h"

#include <sys/stat.h>

#include <QString>
#include <QSysInfo>

#include "Backup.h"
#include "Logboek.h"

namespace logboek {

bool LogboekBestaat(const TLogboekKeuze& keuze) {
    // A named shared ledger counts as present even when it is refused; NieuwsteRijen then reports
    // the refusal.
    if (keuze.gedeeldGenoemd) return true;
    struct stat st {};
    return !keuze.lokaal.Pad().empty() && ::stat(keuze.lokaal.Pad().c_str(), &st) == 0;
}

std::string LogboekPlaats(const TLogboekKeuze& keuze) {
    if (keuze.gedeeld) return keuze.gedeeld->Tekst();
    // Named but refused: the source (variable or file path) is shown, not the address.
    if (keuze.gedeeldGenoemd) return keuze.bron;
    return keuze.lokaal.Tekst();
}

std::optional<std::vector<TLogboekRij>> NieuwsteRijen(std::size_t n, std::string& fout,
                                                      const TLogboekKeuze& keuze) {
    // A refused shared ledger never falls back to the local file; its reason goes to fout.
    if (keuze.gedeeldGenoemd && !keuze.gedeeld) {
        fout = keuze.fout;
        return std::nullopt;
    }
    TLogboek logboek(keuze.gedeeld ? *keuze.gedeeld : keuze.lokaal, false);
    if (!logboek.Open()) {
        // A ledger that does not exist yet reads as no rows, not as an error.
        if (!logboek.Bestaat()) return std::vector<TLogboekRij>{};
        fout = logboek.Fout();
        return std::nullopt;
    }
    TZoekOpdracht z;
    z.max = n;
    auto rijen = logboek.Zoek(z);
    if (!rijen) fout = logboek.Fout();
    return rijen;
}

std::string BewaardeReservekopie(const TLogboekRij& rij) {
    // The name comes from a ledger other benches write too: a name that is no plain file name
    // would lead out of the backup folder, and is never followed.
    const std::string& naam = rij.backup;
    if (naam.empty() || naam == "." || naam == ".." || naam.find('/') != std::string::npos ||
        naam.find('\0') != std::string::npos) {
        return {};
    }
    // The host must match this machine's name exactly.
    if (rij.host != QSysInfo::machineHostName().toStdString()) return {};
    const std::string map = eeprom::BackupMap();
    if (map.empty()) return {};
    const std::string pad = map + "/" + naam;
    struct stat st {};
    // Only a regular file counts: a folder or a vanished name gives empty.
    return ::stat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? pad : std::string();
}

}  // namespace logboek
