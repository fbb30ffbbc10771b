#include "LogboekSchrijver.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace logboek {
namespace {

// A shared ledger that could not be reached is left alone for a while: otherwise every
// transfer of a fleet run would wait out the connection time-out in turn, one after another,
// and hold up every radio. Its rows wait locally meanwhile and go with a later transfer.
constexpr std::chrono::seconds kOnbereikbaarRust{60};

struct Onbereikbaar {
    std::mutex mutex;
    std::string adres;  // the server, as its address reads
    std::string fout;   // why it could not be reached
    std::chrono::steady_clock::time_point tot{};
};

Onbereikbaar& gOnbereikbaar() {
    static Onbereikbaar o;
    return o;
}

// True, with the reason, while `adres` is being left alone.
bool LaatMetRust(const TLogboekAdres& adres, std::string& fout) {
    Onbereikbaar& o = gOnbereikbaar();
    const std::lock_guard<std::mutex> slot(o.mutex);
    if (o.adres != adres.Tekst() || std::chrono::steady_clock::now() >= o.tot) return false;
    fout = o.fout;
    return true;
}

void MerkOnbereikbaar(const TLogboekAdres& adres, const std::string& fout) {
    Onbereikbaar& o = gOnbereikbaar();
    const std::lock_guard<std::mutex> slot(o.mutex);
    o.adres = adres.Tekst();
    o.fout = fout;
    o.tot = std::chrono::steady_clock::now() + kOnbereikbaarRust;
}

}  // namespace

void TLogboekSchrijver::VergeetOnbereikbaar() {
    Onbereikbaar& o = gOnbereikbaar();
    const std::lock_guard<std::mutex> slot(o.mutex);
    o.adres.clear();
    o.fout.clear();
    o.tot = {};
}

TLogboekSchrijver::TLogboekSchrijver(TLogboekKeuze keuze, int bezigWachtMs)
    : keuze_(std::move(keuze)), bezigWachtMs_(bezigWachtMs) {}

TSchrijfUitkomst TLogboekSchrijver::Schrijf(TLogboekRij rij) const {
    TSchrijfUitkomst u;
    if (keuze_.gedeeld && !LaatMetRust(*keuze_.gedeeld, u.gedeeldFout)) {
        TLogboek gedeeld(*keuze_.gedeeld);
        rij.wacht = false;
        const bool open = gedeeld.Open();
        if (open && gedeeld.Schrijf(rij)) {
            u.opgeslagen = true;
            // The rows that waited here follow the first one that got through.
            TLogboek lokaal(keuze_.lokaal, false, bezigWachtMs_);
            if (lokaal.Open()) (void)Synchroniseer(lokaal, gedeeld);
            return u;
        }
        u.gedeeldFout = gedeeld.Fout();
        if (!open) MerkOnbereikbaar(*keuze_.gedeeld, u.gedeeldFout);
    } else if (keuze_.gedeeldGenoemd && !keuze_.gedeeld) {
        u.gedeeldFout = keuze_.fout;
    }
    rij.wacht = keuze_.gedeeldGenoemd;
    TLogboek lokaal(keuze_.lokaal, true, bezigWachtMs_);
    if (lokaal.Open() && lokaal.Schrijf(rij)) {
        u.opgeslagen = true;
        u.wachtLokaal = rij.wacht;
    } else {
        u.fout = lokaal.Fout();
    }
    return u;
}

TSynchronisatie TLogboekSchrijver::Synchroniseer() const {
    TSynchronisatie s;
    if (!keuze_.gedeeldGenoemd) {
        s.fout =
            "er is geen gedeeld logboek ingesteld (KORVAIN9_LOGBOEK of " + ConfiguratiePad() + ")";
        return s;
    }
    TLogboek lokaal(keuze_.lokaal, false, bezigWachtMs_);
    if (!lokaal.Open()) {
        // No local ledger: nothing can be waiting.
        if (!lokaal.Bestaat()) return s;
        s.fout = lokaal.Fout();
        return s;
    }
    if (!keuze_.gedeeld) {
        s.fout = keuze_.fout;
    } else {
        TLogboek gedeeld(*keuze_.gedeeld);
        if (gedeeld.Open()) return Synchroniseer(lokaal, gedeeld);
        s.fout = gedeeld.Fout();
    }
    s.wachtend = lokaal.AantalWachtend().value_or(0);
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
        if (!gedeeld.Schrijf(rij)) {
            s.fout = gedeeld.Fout();
            break;
        }
        // Marked only once the server has it: a stop in between sends it again, and the
        // server keeps a uuid once.
        if (!lokaal.Verzonden(rij.uuid)) {
            s.fout = lokaal.Fout();
            break;
        }
        ++s.verzonden;
    }
    s.wachtend =
        lokaal.AantalWachtend().value_or(static_cast<std::int64_t>(rijen->size()) - s.verzonden);
    return s;
}

}  // namespace logboek
