#include "DokterTekst.h"

#include <algorithm>

#include "ToonbareTekst.h"

namespace poorten {

std::string OordeelLabel(TOordeel o) {
    switch (o) {
        case TOordeel::Goed:
            return "[OK]";
        case TOordeel::LetOp:
            return "[LET OP]";
        case TOordeel::Fout:
            return "[FOUT]";
        case TOordeel::NietVanToepassing:
            break;
    }
    return "[N.V.T.]";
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
    std::string s = namen.size() == 1 ? "de controle " : "de controles ";
    for (std::size_t i = 0; i < namen.size(); ++i) {
        s += (i == 0 ? "" : i + 1 == namen.size() ? " en " : ", ") + namen[i];
    }
    return s + (namen.size() == 1 ? " is mislukt" : " zijn mislukt");
}

}  // namespace

TControle RadioUitslag(const TOverdrachtResultaat& r, const std::optional<int>& ms,
                       const TDiagnose& d, const std::string& paswoordVeld) {
    TControle c{"radio", TOordeel::Goed, {}, {}};
    if (ms) {
        c.bevinding = "de radio antwoordde na " + std::to_string(*ms) +
                      " ms met de bevestiging F8 46; de lezing is meteen afgesloten, er is "
                      "niets bewaard.";
        return c;
    }
    c.oordeel = TOordeel::Fout;
    switch (r.uitkomst) {
        case TOverdrachtUitkomst::GeenAntwoord:
            c.bevinding = "de radio antwoordde niet binnen " +
                          std::to_string(TOverdracht::kTimeOutMs / 1000) + " s (" +
                          std::to_string(r.aantal) + " bytes terug).";
            c.advies = "Staat de radio aan en zit de kabel goed? Klopt het paswoord (" +
                       paswoordVeld + ")? Een radio met een ander systeempaswoord zwijgt.";
            break;
        case TOverdrachtUitkomst::VerkeerdAntwoord:
            c.bevinding = "de radio antwoordde zonder de bevestiging F8 46.";
            c.advies =
                "Er komt wel iets terug, maar niet wat de radio stuurt: een ander apparaat "
                "op deze poort, of storing op de lijn.";
            break;
        default:
            c.bevinding = r.TekstNl();
            for (char& t : c.bevinding) {
                if (t == '\n') t = ' ';
            }
            // The port failed to open although the checks let it: say which of them, if any,
            // has more to tell.
            if (const std::string m = Mislukt(d); !m.empty())
                c.advies = "Zie hierboven: " + m + ".";
            break;
    }
    return c;
}

TControle RadioNietGeprobeerd(const TDiagnose& d) {
    return {"radio",
            TOordeel::NietVanToepassing,
            "niet geprobeerd: de poort kan niet geopend worden (" + Mislukt(d) + ").",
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
        label.resize(12, ' ');
        s += label + c.onderwerp + ": " + eeprom::TerminalTekst(c.bevinding) + "\n";
        if (!c.advies.empty()) {
            s += "            wat te doen: " + eeprom::TerminalTekst(c.advies) + "\n";
        }
    }
    return s + DokterSamenvatting(d) + "\n";
}

std::string DokterSamenvatting(const TDiagnose& d) {
    const auto fout = std::count_if(d.controles.begin(), d.controles.end(),
                                    [](const TControle& c) { return c.oordeel == TOordeel::Fout; });
    return fout == 0   ? std::string("Alles in orde.")
           : fout == 1 ? std::string("1 controle mislukt.")
                       : std::to_string(fout) + " controles mislukt.";
}

}  // namespace poorten
