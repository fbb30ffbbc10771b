/*
 * Turns a diagnosis and the radio ping into the translated text dokter prints: a header naming the
 * port and its device, one padded label line per check with an optional advice line under it, and
 * a closing count of failed checks. Every fixed phrase goes through Vertaal under the
 * "DokterTekst" context, and Vul fills its %1 and %2 places. Mislukt builds one sentence from the
 * names of the failed checks, and both radio findings reuse it so that a radio failure points back
 * at the checks above it.
 */
#include "DokterTekst.h"

#include <algorithm>

#include "ToonbareTekst.h"
#include "Vertaling.h"

namespace poorten {

using vertaling::Vertaal;
using vertaling::Vul;

// NietVanToepassing breaks out of the switch, so the return after it also covers any value outside
// the four enumerators.
std::string OordeelLabel(TOordeel o) {
    switch (o) {
        case TOordeel::Goed:
            return Vertaal("DokterTekst", "[OK]");
        case TOordeel::LetOp:
            return Vertaal("DokterTekst", "[LET OP]");
        case TOordeel::Fout:
            return Vertaal("DokterTekst", "[FOUT]");
        case TOordeel::NietVanToepassing:
            break;
    }
    return Vertaal("DokterTekst", "[N.V.T.]");
}

namespace {

// "de controle apparaat is mislukt", "de controles toegang en in gebruik zijn mislukt": the
// checks of d that failed, or empty when none did.
std::string Mislukt(const TDiagnose& d) {
    std::vector<std::string> namen;
    for (const TControle& c : d.controles) {
        if (c.oordeel == TOordeel::Fout) namen.push_back(c.onderwerp);
    }
    if (namen.empty()) return {};
    if (namen.size() == 1)
        return Vul(Vertaal("DokterTekst", "de controle %1 is mislukt"), {namen[0]});
    // Names are joined pairwise, and the loop stops before the last one so it can be joined with
    // "en": "apparaat", "toegang", "in gebruik" gives "apparaat, toegang" in the loop and then
    // "apparaat, toegang en in gebruik"; with two names the loop does not run.
    std::string lijst = namen[0];
    for (std::size_t i = 1; i + 1 < namen.size(); ++i) {
        lijst = Vul(Vertaal("DokterTekst", "%1, %2"), {lijst, namen[i]});
    }
    lijst = Vul(Vertaal("DokterTekst", "%1 en %2"), {lijst, namen.back()});
    return Vul(Vertaal("DokterTekst", "de controles %1 zijn mislukt"), {lijst});
}

}  // namespace

TControle RadioUitslag(const TOverdrachtResultaat& r, const std::optional<int>& ms,
                       const TDiagnose& d, const std::string& paswoordVeld) {
    TControle c{Vertaal("DokterTekst", "radio"), TOordeel::Goed, {}, {}};
    // A measured time means the acknowledgement came, and that settles the verdict whatever r
    // says, because the read is cut off the moment the acknowledgement arrives.
    if (ms) {
        c.bevinding =
            Vul(Vertaal("DokterTekst",
                        "de radio antwoordde na %1 ms met de bevestiging F8 46; de lezing "
                        "is meteen afgesloten, er is niets bewaard."),
                {std::to_string(*ms)});
        return c;
    }
    c.oordeel = TOordeel::Fout;
    switch (r.uitkomst) {
        case TOverdrachtUitkomst::GeenAntwoord:
            c.bevinding = Vul(
                Vertaal("DokterTekst", "de radio antwoordde niet binnen %1 s (%2 bytes terug)."),
                {std::to_string(TOverdracht::kTimeOutMs / 1000), std::to_string(r.aantal)});
            c.advies = Vul(Vertaal("DokterTekst",
                                   "Staat de radio aan en zit de kabel goed? Klopt het paswoord "
                                   "(%1)? Een radio met een ander systeempaswoord zwijgt."),
                           {paswoordVeld});
            break;
        case TOverdrachtUitkomst::VerkeerdAntwoord:
            c.bevinding =
                Vertaal("DokterTekst", "de radio antwoordde zonder de bevestiging F8 46.");
            c.advies = Vertaal("DokterTekst",
                               "Er komt wel iets terug, maar niet wat de radio stuurt: een ander "
                               "apparaat op deze poort, of storing op de lijn.");
            break;
        default:
            c.bevinding = r.TekstNl();
            // Newlines become spaces because DokterTekst prints each finding on the single line
            // after its label.
            for (char& t : c.bevinding) {
                if (t == '\n') t = ' ';
            }
            // The port failed to open although the checks let it: say which of them, if any,
            // has more to tell.
            if (const std::string m = Mislukt(d); !m.empty())
                c.advies = Vul(Vertaal("DokterTekst", "Zie hierboven: %1."), {m});
            break;
    }
    return c;
}

TControle RadioNietGeprobeerd(const TDiagnose& d) {
    return {Vertaal("DokterTekst", "radio"),
            TOordeel::NietVanToepassing,
            Vul(Vertaal("DokterTekst", "niet geprobeerd: de poort kan niet geopend worden (%1)."),
                {Mislukt(d)}),
            {}};
}

std::string DokterTekst(const TDiagnose& d) {
    // The port, the device and the findings quote names from outside (paths, process names):
    // shown, never obeyed.
    std::string s = eeprom::ZichtbareTekst(d.poort) +
                    (d.id.bestaat ? " = " + eeprom::ZichtbareTekst(d.id.apparaat) : std::string()) +
                    "\n";
    for (const TControle& c : d.controles) {
        std::string label = "  " + OordeelLabel(c.oordeel);
        // Pads the label to a 12-column field, so "  [OK]" (6 characters) gets 6 spaces and the
        // check names line up; the advice line uses the same 12-space indent, and a translated
        // label longer than 12 characters would be cut.
        label.resize(12, ' ');
        s += label + c.onderwerp + ": " + eeprom::TerminalTekst(c.bevinding) + "\n";
        if (!c.advies.empty()) {
            s += "            " +
                 Vul(Vertaal("DokterTekst", "wat te doen: %1"), {eeprom::TerminalTekst(c.advies)}) +
                 "\n";
        }
    }
    return s + DokterSamenvatting(d) + "\n";
}

std::string DokterSamenvatting(const TDiagnose& d) {
    // Only Fout counts: LetOp and NietVanToepassing leave the summary at "Alles in orde.".
    const auto fout = std::count_if(d.controles.begin(), d.controles.end(),
                                    [](const TControle& c) { return c.oordeel == TOordeel::Fout; });
    if (fout == 0) return Vertaal("DokterTekst", "Alles in orde.");
    if (fout == 1) return Vertaal("DokterTekst", "1 controle mislukt.");
    return Vul(Vertaal("DokterTekst", "%1 controles mislukt."), {std::to_string(fout)});
}

}  // namespace poorten
