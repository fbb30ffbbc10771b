#include "PoortMelding.h"

#include <cstdlib>

#include "Overdracht.h"
#include "Systeemfout.h"
#include "VaConst.h"

namespace cli {
namespace {

// Each of the component's texts (its %d a number, its %s the system's text of that number)
// and the Dutch for it (%d the number, %s the cause from the Dutch table).
struct Vertaling {
    std::string_view engels;
    std::string_view nederlands;
};

constexpr Vertaling kVertalingen[] = {
    {VaConst::sInvalidPortNum, "ongeldig poortnummer (COM%d)"},
    {VaConst::sCantOpenDevice, "apparaat COM%d kan niet geopend worden"},
    {VaConst::sPortIsOpen, "dat kan niet terwijl de poort open is"},
    {VaConst::sDcbError, "de lijninstellingen van de poort konden niet gezet worden: %s"},
    {VaConst::sBuffersError, "de buffers van de poort konden niet ingesteld worden: %s"},
    {VaConst::sTimeoutsError, "de time-outs van de poort konden niet ingesteld worden: %s"},
    {VaConst::sEventMaskError, "de poort kon niet bewaakt worden: %s"},
    {VaConst::sWriteError, "schrijven naar de poort mislukt: %s"},
    {VaConst::sReadError, "lezen van de poort mislukt: %s"},
    {VaConst::sStatError, "de toestand van de poort kon niet gelezen worden: %s"},
};

// Whether melding is the text `patroon` gives; the number of its %d in getal.
bool Past(std::string_view patroon, std::string_view melding, long& getal) {
    const std::size_t d = patroon.find("%d");
    if (d == std::string_view::npos) return patroon == melding;
    if (melding.substr(0, d) != patroon.substr(0, d)) return false;
    std::size_t i = d;
    if (i < melding.size() && melding[i] == '-') ++i;
    const std::size_t cijfers = i;
    while (i < melding.size() && melding[i] >= '0' && melding[i] <= '9') ++i;
    if (i == cijfers || i - d > 10) return false;
    getal = std::strtol(std::string(melding.substr(d, i - d)).c_str(), nullptr, 10);
    // After the number: the pattern's own text up to its %s (anything from there on), or all
    // of its rest.
    const std::string_view rest = patroon.substr(d + 2);
    const std::size_t s = rest.find("%s");
    if (s == std::string_view::npos) return melding.substr(i) == rest;
    return melding.substr(i, s) == rest.substr(0, s);
}

std::string Vul(std::string_view patroon, long getal) {
    std::string uit;
    for (std::size_t i = 0; i < patroon.size(); ++i) {
        if (patroon.compare(i, 2, "%d") == 0) {
            uit += std::to_string(getal);
            ++i;
        } else if (patroon.compare(i, 2, "%s") == 0) {
            uit += eeprom::SysteemfoutTekst(static_cast<int>(getal));
            ++i;
        } else {
            uit += patroon[i];
        }
    }
    return uit;
}

}  // namespace

std::string PoortMeldingNl(std::string_view melding) {
    for (const Vertaling& v : kVertalingen) {
        long getal = 0;
        if (Past(v.engels, melding, getal)) return Vul(v.nederlands, getal);
    }
    return "onbekende fout van de seriële poort";
}

std::string OverdrachtTekstNl(const TOverdrachtResultaat& r) {
    if (r.melding.empty()) return r.oorzaak;
    const std::string melding = PoortMeldingNl(r.melding);
    return r.oorzaak.empty() ? melding : melding + "\n" + r.oorzaak;
}

}  // namespace cli
