#include "LogboekLezen.h"

#include <sys/stat.h>

#include "Logboek.h"

namespace logboek {

bool LogboekBestaat(const TLogboekKeuze& keuze) {
    if (keuze.gedeeldGenoemd) return true;
    struct stat st {};
    return !keuze.lokaal.Pad().empty() && ::stat(keuze.lokaal.Pad().c_str(), &st) == 0;
}

std::string LogboekPlaats(const TLogboekKeuze& keuze) {
    if (keuze.gedeeld) return keuze.gedeeld->Tekst();
    if (keuze.gedeeldGenoemd) return keuze.bron;
    return keuze.lokaal.Tekst();
}

std::optional<std::vector<TLogboekRij>> NieuwsteRijen(std::size_t n, std::string& fout,
                                                      const TLogboekKeuze& keuze) {
    if (keuze.gedeeldGenoemd && !keuze.gedeeld) {
        fout = keuze.fout;
        return std::nullopt;
    }
    TLogboek logboek(keuze.gedeeld ? *keuze.gedeeld : keuze.lokaal, false);
    if (!logboek.Open()) {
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

}  // namespace logboek
