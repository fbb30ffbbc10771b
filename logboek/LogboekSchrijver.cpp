#include "LogboekSchrijver.h"

#include <utility>

#include "LogboekRust.h"
#include "LogboekWachtMap.h"
#include "Vertaling.h"

namespace logboek {

void TLogboekSchrijver::VergeetOnbereikbaar() {
    TLogboekRust::VergeetInProces();
}

TLogboekSchrijver::TLogboekSchrijver(TLogboekKeuze keuze, int bezigWachtMs)
    : keuze_(std::move(keuze)), bezigWachtMs_(bezigWachtMs) {}

TSchrijfUitkomst TLogboekSchrijver::Schrijf(TLogboekRij rij) const {
    TSchrijfUitkomst u;
    const TLogboekRust rust(keuze_.staatMap);
    const TLogboekWachtMap wachtMap(keuze_.staatMap);
    const bool rustend = keuze_.gedeeld && rust.Rust(*keuze_.gedeeld, u.gedeeldFout);
    u.gedeeldFoutNl = u.gedeeldFout;
    if (keuze_.gedeeld && !rustend) {
        TLogboek gedeeld(*keuze_.gedeeld);
        rij.wacht = false;
        const bool open = gedeeld.Open();
        if (open && gedeeld.Schrijf(rij)) {
            u.opgeslagen = true;
            rust.Bereikt(*keuze_.gedeeld);
            // The rows that waited here follow the first one that got through.
            TLogboek lokaal(keuze_.lokaal, wachtMap.Wacht(), bezigWachtMs_);
            if (lokaal.Open()) {
                (void)wachtMap.VerplaatsNaar(lokaal);
                (void)Synchroniseer(lokaal, gedeeld);
            }
            return u;
        }
        u.gedeeldFout = gedeeld.Fout();
        u.gedeeldFoutNl = gedeeld.FoutNl();
        const TVraagBewaking::Einde afgebroken = gedeeld.Afgebroken();
        // Stopped by a signal: the program is ending, and its other rows must not wait for
        // the server either; the other programs still ask it.
        if (!open || afgebroken != TVraagBewaking::Einde::Geen) {
            rust.Merk(*keuze_.gedeeld, u.gedeeldFout, afgebroken != TVraagBewaking::Einde::Signaal);
        }
    } else if (keuze_.gedeeldGenoemd && !keuze_.gedeeld) {
        u.gedeeldFout = keuze_.fout;
        u.gedeeldFoutNl = keuze_.foutNl;
    }
    rij.wacht = keuze_.gedeeldGenoemd;
    TLogboek lokaal(keuze_.lokaal, true, bezigWachtMs_);
    if (lokaal.Open() && lokaal.Schrijf(rij)) {
        u.opgeslagen = true;
        u.wachtLokaal = rij.wacht;
        (void)wachtMap.VerplaatsNaar(lokaal);
        return u;
    }
    u.fout = lokaal.Fout();
    u.foutNl = lokaal.FoutNl();
    if (!lokaal.Bezet()) return u;
    // Another program keeps the file locked: the row waits beside it, never lost.
    std::string fout;
    if (!wachtMap.Bewaar(rij, fout)) {
        const tweetalig::TTekst ook = tweetalig::Vul(
            tweetalig::Vertaal("LogboekSchrijver", "; de regel kon ook niet bewaard worden: %1"),
            fout);
        u.fout += ook.getoond;
        u.foutNl += ook.nl;
        return u;
    }
    u.opgeslagen = true;
    u.wachtLokaal = rij.wacht;
    u.wachtMap = wachtMap.Map();
    u.bezetFout = u.fout;
    u.bezetFoutNl = u.foutNl;
    u.fout.clear();
    u.foutNl.clear();
    return u;
}

TSynchronisatie TLogboekSchrijver::Synchroniseer() const {
    TSynchronisatie s;
    const TLogboekWachtMap wachtMap(keuze_.staatMap);
    const bool wacht = wachtMap.Wacht();
    if (!keuze_.gedeeldGenoemd) {
        // Rows that found the local ledger locked still go into it.
        if (wacht) {
            TLogboek lokaal(keuze_.lokaal, true, bezigWachtMs_);
            if (lokaal.Open()) (void)wachtMap.VerplaatsNaar(lokaal);
        }
        s.fout = vertaling::Vul(vertaling::Vertaal("LogboekSchrijver",
                                                   "er is geen gedeeld logboek ingesteld "
                                                   "(KORVAIN9_LOGBOEK of %1)"),
                                {ConfiguratiePad()});
        return s;
    }
    TLogboek lokaal(keuze_.lokaal, wacht, bezigWachtMs_);
    if (!lokaal.Open()) {
        // No local ledger and nothing beside it: nothing can be waiting.
        if (!lokaal.Bestaat()) return s;
        s.fout = lokaal.Fout();
        return s;
    }
    const TVerplaatsing verplaatst = wachtMap.VerplaatsNaar(lokaal);
    if (!keuze_.gedeeld) {
        s.fout = keuze_.fout;
    } else {
        TLogboek gedeeld(*keuze_.gedeeld);
        if (gedeeld.Open()) {
            TLogboekRust(keuze_.staatMap).Bereikt(*keuze_.gedeeld);
            s = Synchroniseer(lokaal, gedeeld);
            s.wachtend += verplaatst.over;
            if (s.fout.empty()) s.fout = verplaatst.fout;
            return s;
        }
        s.fout = gedeeld.Fout();
    }
    s.wachtend = lokaal.AantalWachtend().value_or(0) + verplaatst.over;
    return s;
}

TSynchronisatie TLogboekSchrijver::Synchroniseer(TLogboek& lokaal, TLogboek& gedeeld) {
    TSynchronisatie s;
    const auto rijen = lokaal.Wachtend();
    if (!rijen) {
        s.fout = lokaal.Fout();
        return s;
    }
    for (TLogboekRij rij : *rijen) {
        rij.wacht = false;
        bool nieuw = false;
        if (!gedeeld.Schrijf(rij, &nieuw)) {
            s.fout = gedeeld.Fout();
            break;
        }
        // Marked only once the server has it: a stop in between sends it again, and the
        // server keeps a uuid once.
        if (!lokaal.Verzonden(rij.uuid)) {
            s.fout = lokaal.Fout();
            break;
        }
        if (nieuw) ++s.verzonden;
    }
    s.wachtend = lokaal.AantalWachtend().value_or(static_cast<std::int64_t>(rijen->size()));
    return s;
}

}  // namespace logboek
