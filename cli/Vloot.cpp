/*
 * Runs one channel plan into several radios at once. Every input is checked first, and a fault
 * ends the command with kInvoerFout before any radio is touched: the ports, the password, the kept
 * fields, the image and the optional radio table. The parsed values go into a VlootPlan, which is
 * moved into VlootUitvoering, and into a VlootRun, which is filled step by step and used only for
 * the report. A QEventLoop then waits for Klaar while a timer redraws the progress. Afterwards the
 * warnings go to standard error and the report goes to standard output.
 */
#include "Vloot.h"

#include <csignal>
#include <ostream>

#include <sys/ioctl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QTimer>
#include <QUuid>

#include "Afsluitcode.h"
#include "Bestanden.h"
#include "Onderbreking.h"
#include "PoortKeuze.h"
#include "QtKern.h"
#include "RadioOpdrachten.h"
#include "RadioTabel.h"
#include "Samenvoeging.h"
#include "SettingsMap.h"
#include "TekstBestand.h"
#include "TextUtil.h"
#include "ToonbareTekst.h"
#include "Versie.h"
#include "Vertaling.h"
#include "VlootRapport.h"
#include "VlootUitvoering.h"
#include "VlootVoortgang.h"

namespace cli {
namespace {

using vertaling::Vertaal;
using vertaling::Vul;

// The progress lines are redrawn every this many milliseconds.
constexpr int kTekenMs = 200;

// Returns the code it is given, so a caller can write return Melding(...). Warnings pass kGelukt
// and ignore the result.
int Melding(Omgeving& o, const std::string& tekst, int code) {
    MeldFout(o.fout, "vloot: " + tekst);
    return code;
}

// Cuts at every comma and trims each piece, keeping empty pieces. "a,,b" gives {"a","","b"}, and
// an empty list gives {""}, one empty piece, which LeesPoorten reports as an empty place.
std::vector<std::string> Delen(const std::string& lijst) {
    std::vector<std::string> delen;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t komma = lijst.find(',', begin);
        delen.emplace_back(eeprom::Trim(std::string_view(lijst).substr(
            begin, komma == std::string::npos ? std::string::npos : komma - begin)));
        if (komma == std::string::npos) return delen;
        begin = komma + 1;
    }
}

// The fields every radio keeps: --behoud's labels, none for "geen", else the usual ones.
bool LeesBehoud(const Argumenten& a, std::vector<const eeprom::InstellingVeld*>& behoud,
                std::string& fout) {
    std::vector<std::string> labels;
    // Without --behoud the standard fields are kept. "geen" is matched after trimming, in any
    // case, and leaves labels empty, so no field is kept.
    if (!a.Heeft("--behoud")) {
        for (const std::string_view l : eeprom::StandaardBehoud()) labels.emplace_back(l);
    } else if (!eeprom::GelijkZonderHoofdletters(eeprom::Trim(a.Waarde("--behoud")), "geen")) {
        labels = Delen(a.Waarde("--behoud"));
    }
    for (const std::string& label : labels) {
        const eeprom::InstellingVeld* veld = eeprom::ZoekInstelling(label);
        if (!veld) {
            fout = Vul(Vertaal("Vloot",
                               "--behoud: '%1' is geen instelling uit de listing (de "
                               "namen die korvain9-cli export toont, of geen)%2"),
                       {eeprom::ToonbareTekst(label), BedoeldeInstelling(label, false)});
            return false;
        }
        // Appends to behoud, so it keeps whatever the caller already put there.
        behoud.push_back(veld);
    }
    return true;
}

// Progress is drawn on standard error, so its width is measured there. It falls back to 80 when
// ioctl fails or reports zero columns.
int TerminalBreedte() {
    winsize w{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0) return w.ws_col;
    return 80;
}

}  // namespace

// apparaten runs parallel to poorten, one entry per accepted port. The count is checked only after
// every piece is read, so an empty, unknown or repeated port is reported before too many ports.
std::optional<std::vector<std::string>> LeesPoorten(const std::string& lijst, std::string& fout) {
    std::vector<std::string> poorten;
    std::vector<std::optional<std::string>> apparaten;
    for (const std::string& deel : Delen(lijst)) {
        if (deel.empty()) {
            fout = Vul(Vertaal("Vloot", "--poorten: een lege plaats in de lijst '%1'"),
                       {eeprom::ToonbareTekst(lijst)});
            return std::nullopt;
        }
        const std::optional<std::string> p = VlootPoort(deel);
        if (!p) {
            fout = "--poorten: " + TPoortKeuze::Fout(deel);
            return std::nullopt;
        }
        // Two names of one device would have two engines fight over it.
        const std::optional<std::string> apparaat = VlootRadio::EchtApparaat(*p);
        for (std::size_t i = 0; i < poorten.size(); ++i) {
            // Two ports match on their resolved name, or on their device when this port has one.
            if (poorten[i] == *p || (apparaat && apparaten[i] == apparaat)) {
                fout =
                    Vul(apparaat ? Vertaal("Vloot", "--poorten: %1 en %2 zijn dezelfde poort (%3)")
                                 : Vertaal("Vloot", "--poorten: %1 en %2 zijn dezelfde poort"),
                        {poorten[i], deel, apparaat.value_or(std::string())});
                return std::nullopt;
            }
        }
        poorten.push_back(*p);
        apparaten.push_back(apparaat);
    }
    if (poorten.size() > VlootUitvoering::kMaxPoorten) {
        fout = Vul(Vertaal("Vloot", "--poorten: %1 poorten; hoogstens %2"),
                   {std::to_string(poorten.size()), std::to_string(VlootUitvoering::kMaxPoorten)});
        return std::nullopt;
    }
    return poorten;
}

int Vloot(const Argumenten& a, Omgeving& o) {
    std::string fout;
    const std::optional<std::vector<std::string>> poorten =
        LeesPoorten(a.Waarde("--poorten"), fout);
    if (!poorten) return Melding(o, fout, kInvoerFout);

    VlootPlan plan;
    plan.proef = a.Heeft("--proef");
    // The standard password applies unless --paswoord is given. An unreadable --paswoord value is
    // an input error.
    plan.paswoord = TOverdracht::PaswoordBytes(eeprom::kStandaardPaswoord);
    if (a.Heeft("--paswoord")) {
        const auto p = LeesPaswoord(a.Waarde("--paswoord"));
        if (!p) {
            return Melding(o, GeenPaswoord(a.Waarde("--paswoord")), kInvoerFout);
        }
        plan.paswoord = *p;
    }
    if (!LeesBehoud(a, plan.behoud, fout)) return Melding(o, fout, kInvoerFout);

    VlootRun run;
    run.plan = a.Posities()[0];
    run.proef = plan.proef;
    if (!LaadImage(run.plan, plan.image, plan.soort, fout)) return Melding(o, fout, kInvoerFout);
    // The hash is taken here because plan.image is moved into VlootUitvoering later.
    run.sha256 = VlootUitvoering::Sha256(plan.image, plan.soort);
    if (a.Heeft("--radios")) {
        const std::string pad = a.Waarde("--radios");
        std::string tekst;
        if (!eeprom::LeesTekstBestand(pad, tekst, fout)) return Melding(o, fout, kInvoerFout);
        // Passing VlootPoort makes the table read its port names the same way --poorten does.
        plan.radios = RadioTabel::Lees(tekst, &VlootPoort, fout);
        if (!plan.radios) return Melding(o, "'" + pad + "' " + fout, kInvoerFout);
        run.sleutel = plan.radios->SleutelNaam();
    }

    // Every check is done: from here on radios are read and programmed.
    QtKern kern;
    // Each run gets a fresh UUID, written without braces.
    run.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    VlootVoortgang voortgang(o.fout, o.foutIsTerminal && !a.Heeft("--stil"), TerminalBreedte());

    // This is set before plan is moved.
    plan.signaal = &TOnderbreking::Ontvangen;
    VlootUitvoering uitvoering(std::move(plan), run, *poorten,
                               {"korvain9-cli", std::string(ProgrammaVersie())},
                               logboek::TNaOverdracht());
    // The thread list is taken once and used by every redraw.
    const std::vector<const VlootDraad*> getoond = uitvoering.Draden();
    QEventLoop lus;
    QObject::connect(&uitvoering, &VlootUitvoering::Klaar, &lus, &QEventLoop::quit);
    // Ctrl+C, SIGTERM, SIGHUP: every radio ends its transfer cleanly and starts no other; once
    // the report is out the program dies by the signal.
    const TOnderbreking onderbreking([&](int) { uitvoering.Stop(); });
    QTimer teken;
    QObject::connect(&teken, &QTimer::timeout, [&] { voortgang.Teken(getoond); });
    teken.start(kTekenMs);
    uitvoering.Start();
    // Draws at once, without waiting for the first timer tick.
    voortgang.Teken(getoond);
    // If the run already finished inside Start, Klaar has fired before the loop exists. exec would
    // then wait forever, so it is entered only while the run is busy.
    if (uitvoering.Bezig()) lus.exec();
    teken.stop();
    voortgang.Wis();

    // A caught signal is reported but does not change the code passed on. VlootAfsluitcode weighs
    // it together with the results.
    run.signaal = onderbreking.Signaal();
    if (run.signaal != 0) {
        Melding(o, SignaalWoord(run.signaal), kGelukt);
    }
    const std::vector<VlootResultaat>& radios = uitvoering.Resultaten();
    for (const VlootResultaat& r : radios) {
        for (const std::string& w : r.waarschuwingen) Melding(o, w, kGelukt);
    }
    const int code = VlootAfsluitcode(radios, run.signaal);
    o.uit << (a.Heeft("--json") ? VlootJson(run, radios, code)
                                : VlootTekst(run, radios) + "\n" + VlootSamenvatting(radios))
          << std::flush;
    // A failed write turns success into kInvoerFout but keeps any code the radios already gave.
    if (!o.uit) {
        Melding(o, Vertaal("Vloot", "het verslag kon niet geschreven worden"), kInvoerFout);
        return code == kGelukt ? static_cast<int>(kInvoerFout) : code;
    }
    return code;
}

}  // namespace cli
