/*
 * Runs the logboek command. It checks the positional arguments and the output options, then either
 * sends waiting rows (--synchroniseer), shows one row (toon ID), or searches the ledger and prints
 * the rows as lines, JSON or CSV. KiesLogboek decides once which ledger is meant, and KiesBron
 * turns that choice into an address or an error. Errors go through Melding, which tells the
 * message and hands back the exit code, so each caller can report and return in one statement.
 * After a listing has been written, MeldWachtend notes rows still waiting in the local ledger.
 */
#include "LogboekOpdracht.h"

#include <ostream>

#include "Afsluitcode.h"
#include "Bestanden.h"
#include "Logboek.h"
#include "LogboekLezen.h"
#include "LogboekSchrijver.h"
#include "LogboekTekst.h"
#include "LogboekZoeken.h"
#include "RadioOpdrachten.h"
#include "Vertaling.h"

namespace cli {
namespace {

using logboek::TLogboek;
using logboek::TLogboekKeuze;
using vertaling::Vertaal;
using vertaling::Vul;

// The code is passed through unchanged, so MeldWachtend can also use this for a notice that
// returns kGelukt.
int Melding(Omgeving& o, const std::string& tekst, int code) {
    MeldFout(o.fout, "logboek: " + tekst);
    return code;
}

// The search the options ask for; nothing, with the message told, when one is wrong.
std::optional<logboek::TZoekOpdracht> Zoekopdracht(const Argumenten& a, Omgeving& o) {
    logboek::TZoekOpdracht z;
    z.radio = a.Waarde("--radio");
    z.mislukt = a.Heeft("--mislukt");
    if (a.Heeft("--poort")) z.poorten = logboek::ZoekPoorten(a.Waarde("--poort"));
    // Both bounds share one loop: the bool tells UtcGrens that this is the upper bound, and it
    // also picks whether the result goes into z.tot or z.sinds.
    for (const auto& [optie, tot] : {std::pair{"--sinds", false}, std::pair{"--tot", true}}) {
        if (!a.Heeft(optie)) continue;
        const std::optional<std::string> grens = logboek::UtcGrens(a.Waarde(optie), tot);
        if (!grens) {
            Melding(o,
                    Vul(Vertaal("LogboekOpdracht",
                                "'%1' is geen datum: JJJJ-MM-DD, eventueel met "
                                "UU:MM of UU:MM:SS erachter"),
                        {a.Waarde(optie)}),
                    kInvoerFout);
            return std::nullopt;
        }
        (tot ? z.tot : z.sinds) = *grens;
    }
    if (a.Heeft("--max")) {
        const std::string m = a.Waarde("--max");
        // At most 9 digits keeps stoul far from overflow, digits only keeps it from accepting a
        // sign or blanks or throwing, and zero is refused. So "007" gives 7, while "0", "-3" and
        // "1234567890" are refused.
        if (m.empty() || m.size() > 9 || m.find_first_not_of("0123456789") != std::string::npos ||
            std::stoul(m) == 0) {
            Melding(o,
                    Vul(Vertaal("LogboekOpdracht", "'%1' is geen aantal: een geheel getal vanaf 1"),
                        {m}),
                    kInvoerFout);
            return std::nullopt;
        }
        z.max = std::stoul(m);
    }
    return z;
}

// The ledger to read: the shared one when one is named, else the local file.
struct Bron {
    // Empty when no ledger can be used; code then holds the exit code of the message already told.
    std::optional<logboek::TLogboekAdres> adres;
    int code = kGelukt;  // when there is no adres: why not
};

Bron KiesBron(const TLogboekKeuze& keuze, Omgeving& o) {
    if (keuze.gedeeld) return {keuze.gedeeld, kGelukt};
    // A shared ledger that was named but cannot be used is an error, not a silent fall back to the
    // local file.
    if (keuze.gedeeldGenoemd) {
        return {std::nullopt,
                Melding(o,
                        Vul(Vertaal("LogboekOpdracht",
                                    "het gedeelde logboek kan niet gebruikt worden: %1"),
                            {keuze.fout}),
                        kInvoerFout)};
    }
    return {keuze.lokaal, kGelukt};
}

// Rows that wait locally for the shared ledger are told, so that none is forgotten.
void MeldWachtend(const TLogboekKeuze& keuze, Omgeving& o) {
    // Rows can only wait when a shared ledger is named. A local ledger that cannot be opened or
    // counted is passed over in silence, because this is only a notice.
    if (!keuze.gedeeldGenoemd) return;
    TLogboek lokaal(keuze.lokaal, false);
    if (!lokaal.Open()) return;
    const auto n = lokaal.AantalWachtend();
    // n is empty when counting failed; nothing is said then, nor for zero. The singular and plural
    // texts differ.
    if (n && *n > 0) {
        Melding(o,
                *n == 1 ? Vertaal("LogboekOpdracht",
                                  "1 overdracht wacht nog in het lokale logboek op het gedeelde; "
                                  "korvain9-cli logboek --synchroniseer stuurt ze")
                        : Vul(Vertaal("LogboekOpdracht",
                                      "%1 overdrachten wachten nog in het lokale logboek op het "
                                      "gedeelde; korvain9-cli logboek --synchroniseer stuurt ze"),
                              {std::to_string(*n)}),
                kGelukt);
    }
}

int Synchroniseer(const TLogboekKeuze& keuze, Omgeving& o) {
    const logboek::TSynchronisatie s = logboek::TLogboekSchrijver(keuze).Synchroniseer();
    // With no shared ledger named there is nothing to send to, and s.fout is told as the reason.
    if (!keuze.gedeeldGenoemd) return Melding(o, s.fout, kInvoerFout);
    std::string tekst =
        Vul(s.verzonden == 1 ? Vertaal("LogboekOpdracht", "%1 overdracht verzonden naar %2")
                             : Vertaal("LogboekOpdracht", "%1 overdrachten verzonden naar %2"),
            {std::to_string(s.verzonden), logboek::LogboekPlaats(keuze)});
    if (s.wachtend > 0) {
        tekst +=
            Vul(Vertaal("LogboekOpdracht", "; %1 wacht(en) nog"), {std::to_string(s.wachtend)});
    }
    // The summary is written first. If that write fails, its code is returned and s.fout is not
    // told.
    if (const int code = SchrijfResultaat(tekst + '\n', o.uit, o.fout, kGelukt); code != kGelukt) {
        return code;
    }
    if (s.fout.empty()) return kGelukt;
    // A failure after some rows were sent: a connection error when the shared ledger is in use,
    // else an input error.
    return Melding(o, s.fout, keuze.gedeeld ? kVerbindingsFout : kInvoerFout);
}

int Toon(const TLogboekKeuze& keuze, TLogboek& logboek, const std::string& sleutel, Omgeving& o) {
    // sleutel is the ID as typed. With no row, logboek.Fout() says why.
    const std::optional<logboek::TLogboekRij> rij = logboek.Rij(sleutel);
    if (!rij) return Melding(o, logboek.Fout(), kInvoerFout);
    return SchrijfResultaat(
        logboek::LogboekRijVolledig(*rij, logboek::BewaardeReservekopie(*rij)) +
            Vul(Vertaal("LogboekOpdracht", "logboek: %1\n"), {logboek::LogboekPlaats(keuze)}),
        o.uit, o.fout, kGelukt);
}

}  // namespace

int Logboek(const Argumenten& a, Omgeving& o) {
    const std::vector<std::string>& posities = a.Posities();
    // Only exactly two positions with "toon" first is a show, as in "logboek toon 12". "logboek
    // 12" and "logboek toon" are both refused below.
    const bool toon = posities.size() == 2 && posities[0] == "toon";
    if (!posities.empty() && !toon) {
        return Melding(o,
                       Vertaal("LogboekOpdracht",
                               "verwacht: korvain9-cli logboek [OPTIES] of "
                               "korvain9-cli logboek toon ID"),
                       kInvoerFout);
    }
    if (a.Heeft("--json") && a.Heeft("--csv")) {
        return Melding(o, Vertaal("LogboekOpdracht", "kies --json of --csv, niet allebei"),
                       kInvoerFout);
    }
    const TLogboekKeuze keuze = logboek::KiesLogboek();
    // Checked before the search options, so with --synchroniseer those options are neither read
    // nor checked.
    if (a.Heeft("--synchroniseer")) return Synchroniseer(keuze, o);

    std::optional<logboek::TZoekOpdracht> z;
    // The search options are only parsed for a listing; toon ignores them. Zoekopdracht has
    // already told the reason when it gives nothing.
    if (!toon && !(z = Zoekopdracht(a, o))) return kInvoerFout;
    const Bron bron = KiesBron(keuze, o);
    // bron.code is kGelukt whenever there is an address, so it is only returned on error.
    if (!bron.adres) return bron.code;
    TLogboek logboek(*bron.adres, false);
    if (!logboek.Open()) {
        // A ledger that does not exist yet is an error only for toon; a listing then prints an
        // empty JSON or CSV list, or nothing at all.
        if (!logboek.Bestaat()) {
            if (toon)
                return Melding(o,
                               Vul(Vertaal("LogboekOpdracht", "er is nog geen logboek: %1"),
                                   {bron.adres->Tekst()}),
                               kInvoerFout);
            // No transfer has been recorded on this machine yet: an empty list.
            if (a.Heeft("--json"))
                return SchrijfResultaat(logboek::LogboekJson({}), o.uit, o.fout, kGelukt);
            if (a.Heeft("--csv"))
                return SchrijfResultaat(logboek::LogboekCsv({}), o.uit, o.fout, kGelukt);
            return kGelukt;
        }
        // Any other open failure is a connection error for the shared ledger.
        return Melding(o, logboek.Fout(), keuze.gedeeld ? kVerbindingsFout : kInvoerFout);
    }
    if (toon) return Toon(keuze, logboek, posities[1], o);

    // z is set here, because toon has already returned and every other path parsed the search.
    const auto rijen = logboek.Zoek(*z);
    if (!rijen) return Melding(o, logboek.Fout(), keuze.gedeeld ? kVerbindingsFout : kInvoerFout);
    // At most one of --json and --csv can be given, since both together were refused above.
    const std::string tekst = a.Heeft("--json")  ? logboek::LogboekJson(*rijen)
                              : a.Heeft("--csv") ? logboek::LogboekCsv(*rijen)
                                                 : logboek::LogboekRegels(*rijen);
    if (const int code = SchrijfResultaat(tekst, o.uit, o.fout, kGelukt); code != kGelukt) {
        return code;
    }
    // The waiting-rows notice comes only after the listing was written without error.
    MeldWachtend(keuze, o);
    return kGelukt;
}

}  // namespace cli
