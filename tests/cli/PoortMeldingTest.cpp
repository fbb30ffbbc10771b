// The serial component's English texts as the command line tells them: in Dutch, with the
// cause from the Dutch table.
#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "Overdracht.h"
#include "PoortMelding.h"
#include "VaConst.h"
#include "VaUtils.h"

namespace {

// A text as the component makes it: its pattern, the number, the system's text of the number.
std::string Component(const char* patroon, int getal) {
    return VaFormat(patroon, getal, VaSysErrorText(getal));
}

TEST(PoortMelding, ElkeTekstVanDeComponentInHetNederlands) {
    const struct {
        std::string engels;
        const char* nederlands;
    } gevallen[] = {
        {Component(VaConst::sWriteError, ETIMEDOUT),
         "schrijven naar de poort mislukt: time-out: er ging niets meer door"},
        {Component(VaConst::sReadError, EIO),
         "lezen van de poort mislukt: invoer-/uitvoerfout van het apparaat"},
        {Component(VaConst::sCantOpenDevice, 1), "apparaat COM1 kan niet geopend worden"},
        {Component(VaConst::sInvalidPortNum, 4), "ongeldig poortnummer (COM4)"},
        {VaConst::sPortIsOpen, "dat kan niet terwijl de poort open is"},
        {Component(VaConst::sDcbError, EINVAL),
         "de lijninstellingen van de poort konden niet gezet worden: ongeldige waarde"},
        {Component(VaConst::sBuffersError, ENOMEM),
         "de buffers van de poort konden niet ingesteld worden: onvoldoende geheugen"},
        {Component(VaConst::sTimeoutsError, EINVAL),
         "de time-outs van de poort konden niet ingesteld worden: ongeldige waarde"},
        // Its text begins with a blank.
        {Component(VaConst::sEventMaskError, EMFILE),
         "de poort kon niet bewaakt worden: te veel open bestanden in dit programma"},
        {Component(VaConst::sStatError, ENOTTY),
         "de toestand van de poort kon niet gelezen worden: geen terminal of seriële poort"},
        // A rare error keeps its number and name, so that it can be looked up.
        {Component(VaConst::sWriteError, EPROTO),
         "schrijven naar de poort mislukt: systeemfout 71 (EPROTO)"},
        // Not one of the component's texts: no English word is passed on.
        {"Something else went wrong", "onbekende fout van de seriële poort"},
        {"Write error", "onbekende fout van de seriële poort"},
        {"Write error (x), y", "onbekende fout van de seriële poort"},
        {"Can't open device COM1 now", "onbekende fout van de seriële poort"},
        {"", "onbekende fout van de seriële poort"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.engels);
        EXPECT_EQ(cli::PoortMeldingNl(g.engels), g.nederlands);
    }
}

TEST(PoortMelding, OverdrachtTekst) {
    TOverdrachtResultaat r;
    r.uitkomst = TOverdrachtUitkomst::PoortFout;
    r.oorzaak = "Programmeren via /dev/pts/9 mislukt.";
    r.melding = Component(VaConst::sWriteError, ETIMEDOUT);
    EXPECT_EQ(cli::OverdrachtTekstNl(r),
              "schrijven naar de poort mislukt: time-out: er ging niets meer door\n"
              "Programmeren via /dev/pts/9 mislukt.");
    r.melding.clear();
    EXPECT_EQ(cli::OverdrachtTekstNl(r), "Programmeren via /dev/pts/9 mislukt.");
    r.melding = Component(VaConst::sCantOpenDevice, 2);
    r.oorzaak.clear();
    EXPECT_EQ(cli::OverdrachtTekstNl(r), "apparaat COM2 kan niet geopend worden");
}

}  // namespace
