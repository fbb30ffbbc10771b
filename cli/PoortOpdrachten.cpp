/*
 * Implements the poorten and dokter commands. Poorten reads a port inventory from the system root
 * and VaPortsDir, then prints it either as text blocks (one per device, built from labelled Regel
 * lines) or as a single JSON object, and always passes kGelukt as its code. Dokter takes a port
 * (default "1") and a password (default the standard one) and runs Onderzoek. With --radio it also
 * adds a radio check, but only when the port can be opened. It then picks its exit code by
 * precedence: a signal first, then no answer, then the diagnosis's health. The JSON access texts
 * stay Dutch whatever the user's language, while the text listing is translated.
 */
#include "PoortOpdrachten.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "Afsluitcode.h"
#include "Bestanden.h"
#include "JsonUitvoer.h"
#include "PoortKeuze.h"
#include "QtKern.h"
#include "RadioOpdrachten.h"
#include "RadioVerbinding.h"
#include "SettingsMap.h"
#include "ToonbareTekst.h"
#include "VaSerialDevice.h"
#include "Vertaling.h"
#include "Voortgangsregel.h"

namespace cli {
namespace {

using poorten::TControle;
using poorten::TOordeel;
using poorten::TPoortInfo;
using vertaling::Vertaal;
using vertaling::Vul;

// How each COMn reaches it.
std::string ComVia(const TPoortInfo& p) {
    std::string s;
    // Entries are joined with "; ", so two numbers give "COM1: ...; COM2: ..." with no separator
    // before the first.
    for (const auto& c : p.com) {
        s += (s.empty() ? "" : "; ") + ("COM" + std::to_string(c.nummer)) + ": " + c.Hoe();
    }
    return s;
}

std::string Houders(const TPoortInfo& p) {
    // No holders gives "nee"; otherwise the process names of all holders are filled into "ja, door
    // %1".
    return p.houders.empty()
               ? Vertaal("PoortOpdrachten", "nee")
               : Vul(Vertaal("PoortOpdrachten", "ja, door %1"), {poorten::ProcesNamen(p.houders)});
}

// A line of the listing. Its value holds names from the system (a path, a link, an adapter's
// maker and serial number), shown and never obeyed. The label column is 20 wide: a label
// (also a translated one) is kept to 15 characters.
std::string Regel(const std::string& label, const std::string& waarde) {
    // Four spaces, the label and a colon take 4 + 15 + 1 = 20 characters for the longest allowed
    // label, so the colon always survives the resize.
    std::string r = "    " + label + ":";
    // Resize pads short labels and cuts long ones: "    via:" is 8 characters and gets 12 spaces.
    r.resize(20, ' ');
    // Only the value passes through ZichtbareTekst, because it comes from the system; the label is
    // the program's own text.
    return r + eeprom::ZichtbareTekst(waarde) + "\n";
}

// Fixed keys for the JSON output, independent of the translated SoortTekst. Ontbreekt, and any
// value not matched in the switch, falls out of it and gives "ontbreekt".
std::string SoortSleutel(poorten::TPoortSoort s) {
    switch (s) {
        case poorten::TPoortSoort::Usb:
            return "usb";
        case poorten::TPoortSoort::Uart:
            return "uart";
        case poorten::TPoortSoort::GeenUart:
            return "geen-uart";
        case poorten::TPoortSoort::PseudoTerminal:
            return "pseudo-terminal";
        case poorten::TPoortSoort::Anders:
            return "anders";
        case poorten::TPoortSoort::Ontbreekt:
            break;
    }
    return "ontbreekt";
}

// TtySNummer, and any value not matched in the switch, gives "ttyS-nummer".
std::string ViaSleutel(poorten::TKoppeling k) {
    switch (k) {
        case poorten::TKoppeling::PoortenMap:
            return "poortenmap";
        case poorten::TKoppeling::TtyUsbNummer:
            return "ttyUSB-nummer";
        case poorten::TKoppeling::TtySNummer:
            break;
    }
    return "ttyS-nummer";
}

}  // namespace

namespace {

// Prefixes the command's name, writes through MeldFout and hands back the code, so a caller can
// report and return in one statement.
int Melding(Omgeving& o, const std::string& opdracht, const std::string& tekst, int code) {
    MeldFout(o.fout, opdracht + ": " + tekst);
    return code;
}

// The radio's own answer: the read request, the acknowledgement awaited (2 s at most), then the
// read ended at once. Answers the check and whether the radio failed it.
TControle RadioControle(const std::string& poort, const poorten::TDiagnose& d,
                        const std::array<std::uint8_t, 4>& paswoord, Omgeving& o,
                        bool& geenAntwoord, int& signaal) {
    QtKern kern;
    Voortgangsregel voortgang(o.fout, false);
    RadioVerbinding link(voortgang);
    std::optional<int> ms;
    // A rejected port name becomes a Fout check without any read. geenAntwoord and signaal are
    // left unchanged, so Dokter's exit code then comes from d.Gezond().
    if (!link.ZetPoort(poort)) {
        return {"radio",
                TOordeel::Fout,
                Vul(Vertaal("PoortOpdrachten", "'%1' is geen poort."), {poort}),
                {}};
    }
    // ms starts empty and goes to both ProbeerLezen and RadioUitslag. The result is judged
    // together with the diagnosis, and "--paswoord" is named as the option to change.
    const TOverdrachtResultaat r = link.ProbeerLezen(TOverdracht::kGrootte8K, paswoord, ms);
    // Read after the attempt; a nonzero value outranks every other outcome in Dokter's exit code.
    signaal = link.Signaal();
    const TControle c = poorten::RadioUitslag(r, ms, d, "--paswoord");
    // Only a Fout verdict counts as no answer; any other verdict leaves the exit code to the other
    // checks.
    geenAntwoord = c.oordeel == TOordeel::Fout;
    return c;
}

}  // namespace

// Each device gets a heading, either "COM names = device" or "device (geen COM-nummer)", then its
// labelled lines and a blank line. The ports directory and, when holders are incomplete, a note
// close the text.
std::string PoortenTekst(const poorten::TInventaris& inv) {
    std::string s;
    for (const TPoortInfo& p : inv.poorten) {
        const std::string apparaat = eeprom::ZichtbareTekst(p.id.apparaat);
        s += (p.com.empty() ? Vul(Vertaal("PoortOpdrachten", "%1 (geen COM-nummer)"), {apparaat})
                            : p.ComNamen() + " = " + apparaat) +
             "\n";
        // The via line appears only for devices that have at least one COM number.
        if (!p.com.empty()) s += Regel("via", ComVia(p));
        s += Regel(Vertaal("PoortOpdrachten", "soort"),
                   p.SoortTekst() + (p.id.stuurprogramma.empty()
                                         ? std::string()
                                         : Vul(Vertaal("PoortOpdrachten", ", stuurprogramma %1"),
                                               {p.id.stuurprogramma})));
        if (p.id.usb) {
            std::string usb = p.id.VendorProduct();
            // Maker and product name are appended to vendor/product with " · " only when
            // non-empty.
            for (const std::string* t : {&p.id.fabrikant, &p.id.productNaam}) {
                if (!t->empty()) usb += " \u00b7 " + *t;
            }
            s += Regel("USB", usb);
            s += Regel(
                Vertaal("PoortOpdrachten", "serienummer"),
                p.id.serienummer.empty() ? Vertaal("PoortOpdrachten", "(geen)") : p.id.serienummer);
        }
        if (!p.id.byPath.empty()) {
            s += Regel(Vertaal("PoortOpdrachten", "aansluiting"), p.id.Aansluiting());
        }
        if (!p.id.byId.empty()) s += Regel("by-id", p.id.byId);
        for (const std::string& l : p.links) s += Regel("link", l);
        // Access and in-use lines are printed only for devices that exist.
        if (p.id.bestaat) {
            s += Regel(Vertaal("PoortOpdrachten", "toegang"),
                       Vul(p.toegang.Mag() ? Vertaal("PoortOpdrachten", "ja: %1")
                                           : Vertaal("PoortOpdrachten", "nee: %1"),
                           {p.toegang.Uitleg()}));
            s += Regel(Vertaal("PoortOpdrachten", "in gebruik"), Houders(p));
        }
        s += "\n";
    }
    // Even with no ports, the Poortenmap line still follows this message.
    if (inv.poorten.empty()) s += Vertaal("PoortOpdrachten", "Geen seriële poorten gevonden.\n\n");
    s += Vul(Vertaal("PoortOpdrachten", "Poortenmap: %1\n"),
             {eeprom::ZichtbareTekst(inv.poortenMap)});
    if (!inv.houdersVolledig) {
        s += Vertaal("PoortOpdrachten",
                     "De programma's van andere gebruikers zijn niet te zien; wie een poort daar "
                     "open heeft, blijkt alleen uit een slot.\n");
    }
    return s;
}

std::string PoortenJson(const poorten::TInventaris& inv) {
    QJsonArray poorten;
    for (const TPoortInfo& p : inv.poorten) {
        QJsonArray com;
        for (const auto& c : p.com) {
            com.append(QJsonObject{{"nummer", c.nummer},
                                   {"via", JsonTekst(ViaSleutel(c.via))},
                                   {"pad", JsonTekst(c.pad)}});
        }
        QJsonArray links;
        for (const std::string& l : p.links) links.append(JsonTekst(l));
        QJsonArray houders;
        for (const auto& h : p.houders) {
            houders.append(QJsonObject{{"pid", h.pid}, {"naam", JsonTekst(h.naam)}});
        }
        // Stays JSON null for a non-USB device, as toegang does for a device that does not exist.
        QJsonValue usb(QJsonValue::Null);
        if (p.id.usb) {
            usb = QJsonObject{{"vendor", JsonTekst(p.id.vendor)},
                              {"product", JsonTekst(p.id.product)},
                              {"fabrikant", JsonTekstOfNull(p.id.fabrikant)},
                              {"productnaam", JsonTekstOfNull(p.id.productNaam)},
                              {"serienummer", JsonTekstOfNull(p.id.serienummer)}};
        }
        QJsonValue toegang(QJsonValue::Null);
        if (p.id.bestaat) {
            // Read by scripts: the same Dutch whatever the user's language.
            constexpr vertaling::TTekstTaal nl = vertaling::TTekstTaal::Nederlands;
            toegang = QJsonObject{{"mag", p.toegang.Mag()},
                                  {"uitleg", JsonTekst(p.toegang.Uitleg(nl))},
                                  {"advies", JsonTekstOfNull(p.toegang.Advies(nl))}};
        }
        // Absent optional strings become null through JsonTekstOfNull rather than empty strings,
        // so scripts can tell "missing" apart.
        poorten.append(QJsonObject{{"apparaat", JsonTekst(p.id.apparaat)},
                                   {"bestaat", p.id.bestaat},
                                   {"soort", JsonTekst(SoortSleutel(p.soort))},
                                   {"com", com},
                                   {"links", links},
                                   {"stuurprogramma", JsonTekstOfNull(p.id.stuurprogramma)},
                                   {"usb", usb},
                                   {"by_id", JsonTekstOfNull(p.id.byId)},
                                   {"by_path", JsonTekstOfNull(p.id.byPath)},
                                   {"aansluiting", JsonTekstOfNull(p.id.Aansluiting())},
                                   {"toegang", toegang},
                                   {"in_gebruik", houders}});
    }
    // alles_gezien mirrors houdersVolledig: false means holders from other users may be missing
    // from in_gebruik.
    const QJsonObject wortel{{"poortenmap", JsonTekst(inv.poortenMap)},
                             {"alles_gezien", inv.houdersVolledig},
                             {"poorten", poorten}};
    return JsonDocument(wortel);
}

int Poorten(const Argumenten& a, Omgeving& o) {
    const poorten::TInventaris inv =
        poorten::LeesInventaris(poorten::TSysteemWortel::UitOmgeving(), VaPortsDir());
    // --json only chooses the form; both forms come from the same inventory and carry the same
    // code.
    return SchrijfResultaat(a.Heeft("--json") ? PoortenJson(inv) : PoortenTekst(inv), o.uit, o.fout,
                            kGelukt);
}

int Dokter(const Argumenten& a, Omgeving& o) {
    const std::string opdracht = "dokter";
    // Without --poort the port is "1".
    std::string poort = "1";
    if (a.Heeft("--poort")) {
        const std::optional<std::string> p = LeesPoort(a.Waarde("--poort"));
        if (!p) {
            // The message is built from the raw option value, because no parsed port exists here.
            return Melding(o, opdracht, TPoortKeuze::Fout(a.Waarde("--poort")), kInvoerFout);
        }
        poort = *p;
    }
    // The standard password bytes apply unless --paswoord parses; an unparsable value stops with
    // kInvoerFout before any examination.
    std::array<std::uint8_t, 4> paswoord = TOverdracht::PaswoordBytes(eeprom::kStandaardPaswoord);
    if (a.Heeft("--paswoord")) {
        const auto p = LeesPaswoord(a.Waarde("--paswoord"));
        if (!p) {
            return Melding(o, opdracht, GeenPaswoord(a.Waarde("--paswoord")), kInvoerFout);
        }
        paswoord = *p;
    }
    poorten::TDiagnose d =
        poorten::Onderzoek(poort, poorten::TSysteemWortel::UitOmgeving(), VaPortsDir());
    bool geenAntwoord = false;
    int signaal = 0;
    // Without --radio no radio check is added, so signaal stays 0, geenAntwoord stays false, and
    // only d.Gezond() decides the code.
    if (a.Heeft("--radio")) {
        // Only a port that can be opened is tried: the checks above say why not.
        if (d.KanOpenen()) {
            d.controles.push_back(RadioControle(poort, d, paswoord, o, geenAntwoord, signaal));
        } else {
            d.controles.push_back(poorten::RadioNietGeprobeerd(d));
        }
    }
    // Precedence example: if signal 2 arrives during the radio read, the code is
    // SignaalAfsluitcode(2) even though the check failed. With no signal but a failed radio check,
    // the code is kVerbindingsFout. Otherwise it is kGelukt or kControleMislukt.
    const int code = signaal != 0   ? SignaalAfsluitcode(signaal)
                     : geenAntwoord ? kVerbindingsFout
                     : d.Gezond()   ? kGelukt
                                    : kControleMislukt;
    // The doctor's report is written whatever the code, so a failing port still gets its
    // explanation.
    return SchrijfResultaat(poorten::DokterTekst(d), o.uit, o.fout, code);
}

}  // namespace cli
