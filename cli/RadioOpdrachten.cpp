#include "RadioOpdrachten.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Afsluitcode.h"
#include "Bestanden.h"
#include "NaOverdracht.h"
#include "PoortKeuze.h"
#include "QtKern.h"
#include "RadioVerbinding.h"
#include "SettingsMap.h"
#include "Vergelijking.h"
#include "Versie.h"
#include "Vertaling.h"
#include "Voortgangsregel.h"

namespace cli {
namespace {

using vertaling::Vertaal;
using vertaling::Vul;

int Melding(Omgeving& o, const std::string& opdracht, const std::string& tekst, int code) {
    MeldFout(o.fout, opdracht + ": " + tekst);
    return code;
}

// What every radio command runs on: a Qt core, the progress line and the link. Declared in
// this order so that the link goes before the core.
struct Radio {
    Radio(Omgeving& o, bool stil) : voortgang(o.fout, o.foutIsTerminal && !stil), link(voortgang) {}
    QtKern kern;
    Voortgangsregel voortgang;
    RadioVerbinding link;
    // --spoor: the file every transfer's trace is written to as well, one after the other.
    std::string spoorBestand;
    int overdrachten = 0;
};

// The options every radio command shares.
struct RadioOpties {
    std::string poort = "1";
    std::array<std::uint8_t, 4> paswoord{};
    bool paswoordGegeven = false;
    std::optional<int> grootte;
};

bool LeesOpties(const Argumenten& a, const std::string& opdracht, RadioOpties& r, Omgeving& o) {
    if (a.Heeft("--poort")) {
        const std::optional<std::string> p = LeesPoort(a.Waarde("--poort"));
        if (!p) {
            Melding(o, opdracht, TPoortKeuze::Fout(a.Waarde("--poort")), kInvoerFout);
            return false;
        }
        r.poort = *p;
    }
    if (a.Heeft("--paswoord")) {
        const auto p = LeesPaswoord(a.Waarde("--paswoord"));
        if (!p) {
            Melding(o, opdracht, GeenPaswoord(a.Waarde("--paswoord")), kInvoerFout);
            return false;
        }
        r.paswoord = *p;
        r.paswoordGegeven = true;
    }
    if (a.Heeft("--grootte")) {
        r.grootte = LeesGrootte(a.Waarde("--grootte"));
        if (!r.grootte) {
            Melding(o, opdracht,
                    Vul(Vertaal("RadioOpdrachten", "'%1' is geen grootte: kies 8k of 2k"),
                        {a.Waarde("--grootte")}),
                    kInvoerFout);
            return false;
        }
    }
    return true;
}

// Records a transfer through the post-transfer step (the backup of a complete one); its
// warnings are told as lines and change nothing else.
logboek::TVastlegging LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel, Radio& radio,
                              Omgeving& o, const std::string& opdracht,
                              std::optional<std::size_t> verschillen) {
    logboek::TOverdrachtContext context;
    context.programma = "korvain9-cli";
    context.versie = std::string(ProgrammaVersie());
    context.doel = doel;
    context.spoorBestand = radio.spoorBestand;
    context.spoorToevoegen = radio.overdrachten++ > 0;
    context.verschillen = verschillen;
    const logboek::TVastlegging v = logboek::TNaOverdracht().LegVast(r, context);
    for (const std::string& w : v.waarschuwingen) Melding(o, opdracht, w, kGelukt);
    return v;
}

// Runs `opdracht` as one run on the radio's link, every transfer recorded the moment it ends;
// `verbind` may connect to the run before it starts.
TRunResultaat DraaiRun(Radio& radio, Omgeving& o, const std::string& opdracht, TRunOpdracht run,
                       const std::function<void(TProgrammeerRun&)>& verbind = {}) {
    TProgrammeerRun r(radio.link.Engine(), [&](const TOverdrachtResultaat& t, logboek::TDoel doel,
                                               std::optional<std::size_t> verschillen) {
        // The transfer's progress line ends before its warnings are told.
        radio.voortgang.Sluit();
        return LegVast(t, doel, radio, o, opdracht, verschillen);
    });
    if (verbind) verbind(r);
    return radio.link.DraaiRun(r, std::move(run));
}

// The exit code of a command ended by a signal, told in a line: `sjabloon` with the signal's
// word for %1 and `erbij` for %2.
int Onderbroken(int signaal, Omgeving& o, const std::string& opdracht,
                const std::string& sjabloon = "%1", const std::string& erbij = {}) {
    Melding(o, opdracht, Vul(sjabloon, {SignaalWoord(signaal), erbij}), kGelukt);
    return SignaalAfsluitcode(signaal);
}

bool DoorSignaal(int code) {
    return code == kOnderbroken || code == kBeeindigd || code == kOpgehangen;
}

// The exit code of a transfer that did not succeed, with its cause told.
int Mislukt(const TOverdrachtResultaat& r, int signaal, Omgeving& o, const std::string& opdracht) {
    if (r.sluitFout) Melding(o, opdracht, PoortFoutNl(*r.sluitFout), kGelukt);
    if (r.uitkomst == TOverdrachtUitkomst::Afgebroken || signaal != 0) {
        // What the radio now holds decides what the user has to do next.
        if (r.richting == TOverdrachtRichting::Programmeren && !r.Gelukt()) {
            return Onderbroken(signaal, o, opdracht,
                               Vertaal("RadioOpdrachten",
                                       "%1 na %2 bytes: de radio is maar voor een deel "
                                       "geprogrammeerd en moet opnieuw geprogrammeerd worden"),
                               std::to_string(r.aantal));
        }
        if (r.richting == TOverdrachtRichting::Programmeren) {
            return Onderbroken(signaal, o, opdracht,
                               Vertaal("RadioOpdrachten",
                                       "%1 na het programmeren: de radio is volledig "
                                       "geprogrammeerd"));
        }
        return Onderbroken(signaal, o, opdracht);
    }
    const std::string tekst = r.TekstNl();
    for (std::size_t begin = 0; begin <= tekst.size();) {
        std::size_t einde = tekst.find('\n', begin);
        if (einde == std::string::npos) einde = tekst.size();
        if (einde > begin) Melding(o, opdracht, tekst.substr(begin, einde - begin), kGelukt);
        begin = einde + 1;
    }
    return kVerbindingsFout;
}

// After a recorded transfer: the exit code when the command ends here (the transfer failed,
// or a signal came), else nothing.
std::optional<int> Afloop(const TOverdrachtResultaat& r, Radio& radio, Omgeving& o,
                          const std::string& opdracht) {
    if (r.Gelukt() && radio.link.Signaal() == 0) return std::nullopt;
    return Mislukt(r, radio.link.Signaal(), o, opdracht);
}

// The exit code of a run that ended before the transfer it is judged by: the transfer that
// could not begin, or the signal that came first.
int ZonderOverdracht(const TRunResultaat& run, Radio& radio, Omgeving& o,
                     const std::string& opdracht) {
    if (run.oorzaak) return Mislukt(*run.oorzaak, radio.link.Signaal(), o, opdracht);
    return Onderbroken(radio.link.Signaal(), o, opdracht);
}

// A file can be written at pad: no folder, and its folder exists. Checked before a read, so
// that a long read is not spent on an output that cannot be written.
bool UitvoerMogelijk(const std::string& pad, std::string& fout) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        fout = Vul(Vertaal("RadioOpdrachten", "'%1' is een map"), {pad});
        return false;
    }
    const std::size_t slash = pad.rfind('/');
    const std::string map = slash == std::string::npos ? "."
                            : slash == 0               ? "/"
                                                       : pad.substr(0, slash);
    if (::stat(map.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        fout = Vul(
            Vertaal("RadioOpdrachten", "'%1' kan niet geschreven worden: de map %2 bestaat niet"),
            {pad, map});
        return false;
    }
    return true;
}

// The differences a read found: the address list on standard output, exit 1 when anything
// differs.
int ToonVerschillen(const std::vector<listing::AdresVerschil>& v, Omgeving& o,
                    const std::string& opdracht) {
    std::string fout;
    if (!SchrijfUitvoer({}, listing::AdresLijst(v), o.uit, fout))
        return Melding(o, opdracht, fout, kInvoerFout);
    return v.empty() ? kGelukt : kVerschillen;
}

// Reads the radio and compares what came with `verwacht`: the address list on standard
// output, exit 1 when anything differs.
int LeesEnVergelijk(Radio& radio, const std::vector<std::uint8_t>& verwacht,
                    const std::array<std::uint8_t, 4>& paswoord, Omgeving& o,
                    const std::string& opdracht) {
    const TOverdrachtResultaat r = radio.link.Lees(static_cast<int>(verwacht.size()), paswoord);
    // Compared before it is recorded: the record says whether the radio checked out.
    std::vector<listing::AdresVerschil> v;
    if (r.Gelukt()) v = listing::VerschillendeAdressen(verwacht, r.image);
    (void)LegVast(r, logboek::TDoel::Controleren, radio, o, opdracht,
                  r.Gelukt() ? std::optional<std::size_t>(v.size()) : std::nullopt);
    if (const auto code = Afloop(r, radio, o, opdracht)) return *code;
    return ToonVerschillen(v, o, opdracht);
}

// ", reservekopie in PAD" for a success line, or nothing when no backup was written (its
// failure has been told already).
std::string KopieDeel(const std::string& kopie) {
    return kopie.empty() ? std::string()
                         : Vul(Vertaal("RadioOpdrachten", ", reservekopie in %1"), {kopie});
}

// Loads the image a command sends or compares: its bytes of its kind, the size it was given
// (refused when it does not match the file) and, unless one was given, its general password.
bool LaadVoorRadio(const std::string& pad, std::vector<std::uint8_t>& bytes, RadioOpties& opties,
                   Omgeving& o, const std::string& opdracht) {
    eeprom::Image image{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    std::string fout;
    if (!LaadImage(pad, image, soort, fout)) {
        Melding(o, opdracht, fout, kInvoerFout);
        return false;
    }
    const auto n = static_cast<int>(eeprom::ImageBytes(soort));
    if (opties.grootte && *opties.grootte != n) {
        Melding(
            o, opdracht,
            Vul(Vertaal("RadioOpdrachten", "'%1' is een %2-image; --grootte %3 past daar niet bij"),
                {pad, n == TOverdracht::kGrootte8K ? "8K" : "2K",
                 *opties.grootte == TOverdracht::kGrootte8K ? "8k" : "2k"}),
            kInvoerFout);
        return false;
    }
    bytes.assign(image.begin(), image.begin() + n);
    if (!opties.paswoordGegeven) opties.paswoord = eeprom::AlgemeenPaswoord(image.data());
    return true;
}

int GeenPoort(Omgeving& o, const std::string& opdracht) {
    return Melding(o, opdracht, Vertaal("RadioOpdrachten", "geen poort"), kInvoerFout);
}

using Bytes = std::vector<std::uint8_t>;

// A command on an image file: its options and the file checked, then `werk` on the link.
template <typename Werk>
int MetImage(const Argumenten& a, Omgeving& o, const std::string& opdracht, Werk werk) {
    RadioOpties opties;
    if (!LeesOpties(a, opdracht, opties, o)) return kInvoerFout;
    Bytes bytes;
    if (!LaadVoorRadio(a.Posities()[0], bytes, opties, o, opdracht)) return kInvoerFout;
    Radio radio(o, a.Heeft("--stil"));
    radio.spoorBestand = a.Waarde("--spoor");
    if (!radio.link.ZetPoort(opties.poort)) return GeenPoort(o, opdracht);
    return werk(radio, bytes, opties);
}

}  // namespace

std::optional<std::array<std::uint8_t, 4>> LeesPaswoord(const std::string& tekst) {
    if (tekst.size() != 8) return std::nullopt;
    std::string hoofd = tekst;
    for (char& c : hoofd) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return TOverdracht::PaswoordBytes(hoofd);
}

std::string GeenPaswoord(const std::string& tekst) {
    return Vul(Vertaal("RadioOpdrachten",
                       "'%1' is geen paswoord: precies 8 hexadecimale cijfers (0-9, A-F)"),
               {tekst});
}

std::optional<int> LeesGrootte(const std::string& tekst) {
    if (tekst == "8k" || tekst == "8K") return TOverdracht::kGrootte8K;
    if (tekst == "2k" || tekst == "2K") return TOverdracht::kGrootte2K;
    return std::nullopt;
}

std::optional<std::string> LeesPoort(const std::string& tekst) {
    const std::optional<TPoortKeuze> k = TPoortKeuze::Lees(tekst);
    return k ? std::optional<std::string>(k->Kort()) : std::nullopt;
}

int Lees(const Argumenten& a, Omgeving& o) {
    const std::string opdracht = "lees";
    RadioOpties opties;
    if (!LeesOpties(a, opdracht, opties, o)) return kInvoerFout;
    const int grootte = opties.grootte.value_or(TOverdracht::kGrootte8K);
    if (!opties.paswoordGegeven) {
        opties.paswoord = TOverdracht::PaswoordBytes(eeprom::kStandaardPaswoord);
    }
    const std::string uit = a.Waarde("-o");
    std::string fout;
    if (!UitvoerMogelijk(uit, fout)) return Melding(o, opdracht, fout, kInvoerFout);

    Radio radio(o, a.Heeft("--stil"));
    radio.spoorBestand = a.Waarde("--spoor");
    if (!radio.link.ZetPoort(opties.poort)) return GeenPoort(o, opdracht);
    TRunOpdracht lezen;
    lezen.grootte = grootte;
    lezen.paswoord = opties.paswoord;
    lezen.lezen = true;
    const TRunResultaat run = DraaiRun(radio, o, opdracht, std::move(lezen));
    if (!run.lezing) return ZonderOverdracht(run, radio, o, opdracht);
    const TOverdrachtResultaat& r = *run.lezing;
    // A complete read is kept, whatever follows; an interrupted command writes no output.
    const std::string& kopie = run.reservekopie;
    if (const auto code = Afloop(r, radio, o, opdracht)) return *code;
    if (!SchrijfUitvoer(uit, std::string(r.image.begin(), r.image.end()), o.uit, fout)) {
        if (!kopie.empty()) {
            fout += Vul(Vertaal("RadioOpdrachten", "; het gelezen image staat in %1"), {kopie});
        }
        return Melding(o, opdracht, fout, kInvoerFout);
    }
    if (!a.Heeft("--stil")) {
        Melding(o, opdracht,
                Vul(Vertaal("RadioOpdrachten", "image in %1%2"), {uit, KopieDeel(kopie)}), kGelukt);
    }
    return kGelukt;
}

int Programmeer(const Argumenten& a, Omgeving& o) {
    return MetImage(
        a, o, "programmeer", [&](Radio& radio, const Bytes& bytes, const RadioOpties& opties) {
            const std::string opdracht = "programmeer";
            // What the radio was given is what it must now hold, read back after its rest. The
            // image may have given it a new general password, which it answers to from now
            // on; a radio that does not is asked once more with the one it was programmed with.
            TRunOpdracht programmeren;
            programmeren.grootte = static_cast<int>(bytes.size());
            programmeren.paswoord = opties.paswoord;
            programmeren.programmeren = true;
            programmeren.controleren = a.Heeft("--controleer");
            programmeren.image = bytes;
            const auto verbind = [&](TProgrammeerRun& run) {
                QObject::connect(&run, &TProgrammeerRun::OverdrachtKlaar,
                                 [&](const TOverdrachtResultaat& r, logboek::TDoel doel,
                                     const logboek::TVastlegging& v) {
                                     if (doel != logboek::TDoel::Programmeren || !r.Gelukt() ||
                                         radio.link.Signaal() != 0 || a.Heeft("--stil")) {
                                         return;
                                     }
                                     Melding(o, opdracht,
                                             Vul(Vertaal("RadioOpdrachten",
                                                         "%1 geprogrammeerd in de radio op %2%3"),
                                                 {a.Posities()[0], r.poort, KopieDeel(v.backup)}),
                                             kGelukt);
                                 });
                QObject::connect(&run, &TProgrammeerRun::StapGewijzigd, [&](TRunStap stap) {
                    if (stap != TRunStap::TeruglezenOud) return;
                    Melding(o, opdracht,
                            Vertaal("RadioOpdrachten",
                                    "de radio antwoordt niet op het nieuwe algemene paswoord; "
                                    "teruglezen met het paswoord van het programmeren"),
                            kGelukt);
                });
            };
            const TRunResultaat run = DraaiRun(radio, o, opdracht, programmeren, verbind);
            if (!run.programmering) return ZonderOverdracht(run, radio, o, opdracht);
            // Without a read-back the programming decides, a signal that came during it or
            // in the rest after it included; with one, the read-back does.
            if (!run.teruglezing) {
                const auto afloop = Afloop(*run.programmering, radio, o, opdracht);
                return afloop ? *afloop : static_cast<int>(kGelukt);
            }
            const auto afloop = Afloop(*run.teruglezing, radio, o, opdracht);
            const int code = afloop ? *afloop : ToonVerschillen(run.verschillen, o, opdracht);
            if (DoorSignaal(code)) {
                Melding(o, opdracht,
                        Vertaal("RadioOpdrachten",
                                "de radio is volledig geprogrammeerd; de controle is niet gedaan"),
                        kGelukt);
            }
            return code;
        });
}

int Controleer(const Argumenten& a, Omgeving& o) {
    return MetImage(a, o, "controleer",
                    [&](Radio& radio, const Bytes& bytes, const RadioOpties& opties) {
                        return LeesEnVergelijk(radio, bytes, opties.paswoord, o, "controleer");
                    });
}

}  // namespace cli
