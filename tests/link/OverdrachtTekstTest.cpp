// A failure of the serial port as a value, and the texts made from it: the component's own text
// for the editor's message boxes, the Dutch for the command line, and the engine's cause.
#include <cerrno>
#include <string>

#include <grp.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Overdracht.h"
#include "Toegang.h"
#include "VaClasses.h"

namespace {

// Every kind in Dutch, with the cause from the Dutch table of its error number; the component's
// English text of the same failure beside it, as the editor shows it.
TEST(PoortFout, ElkeSoortInHetNederlandsEnInDeTekstVanDeComponent) {
    const struct {
        TVaErrorKind soort;
        int fout;
        const char* engels;
        const char* nederlands;
    } gevallen[] = {
        {TVaErrorKind::WriteTimeout, 0, "Write error (110), Connection timed out",
         "schrijven naar de poort mislukt: time-out: er ging niets meer door"},
        {TVaErrorKind::Read, EIO, "Read error (5), Input/output error",
         "lezen van de poort mislukt: invoer-/uitvoerfout van het apparaat"},
        {TVaErrorKind::OpenFailed, EACCES, "Can't open device COM1",
         "apparaat COM1 kan niet geopend worden"},
        {TVaErrorKind::InvalidPort, ENOENT, "Invalid port number (COM1)",
         "ongeldig poortnummer (COM1)"},
        {TVaErrorKind::PortIsOpen, 0, "Can't perform this operation while port is open",
         "dat kan niet terwijl de poort open is"},
        {TVaErrorKind::LineSettings, EINVAL, "Error writing dcb (22), Invalid argument",
         "de lijninstellingen van de poort konden niet gezet worden: ongeldige waarde"},
        {TVaErrorKind::Buffers, ENOMEM, "Error initializing buffers (12), Cannot allocate memory",
         "de buffers van de poort konden niet ingesteld worden: onvoldoende geheugen"},
        {TVaErrorKind::Timeouts, EINVAL, "Error setting timeouts (22), Invalid argument",
         "de time-outs van de poort konden niet ingesteld worden: ongeldige waarde"},
        // Its text begins with a blank.
        {TVaErrorKind::EventMask, EMFILE, " Error setting EventMask (24), Too many open files",
         "de poort kon niet bewaakt worden: te veel open bestanden in dit programma"},
        {TVaErrorKind::Statistics, ENOTTY,
         "Error retrieving statistics (25), Inappropriate ioctl for device",
         "de toestand van de poort kon niet gelezen worden: geen terminal of seriële poort"},
        // A rare error keeps its number and name, so that it can be looked up.
        {TVaErrorKind::Write, EPROTO, "Write error (71), Protocol error",
         "schrijven naar de poort mislukt: systeemfout 71 (EPROTO)"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.nederlands);
        const TVaError e = TVaError::Make(g.soort, g.fout, 1, "/dev/ttyS0");
        EXPECT_EQ(e.text, g.engels);
        EXPECT_EQ(EVaCommError(e).what(), std::string(g.engels));
        EXPECT_EQ(PoortFoutNl(e), g.nederlands);
    }
    // The time-out carries its error number; the device stays with the value.
    const TVaError tijd = TVaError::Make(TVaErrorKind::WriteTimeout, 0, 3, "/dev/ttyUSB2");
    EXPECT_EQ(tijd.code, ETIMEDOUT);
    EXPECT_EQ(tijd.portNum, 3);
    EXPECT_EQ(tijd.device, "/dev/ttyUSB2");
}

// The Dutch is made from the kind, never from the text: a text of the owner's own, even one that
// reads like the component's, passes no English word on.
TEST(PoortFout, EenEigenTekstWordtNietTeruggelezen) {
    for (const char* tekst :
         {"Write error (110), Connection timed out", "Something went wrong", ""}) {
        SCOPED_TRACE(tekst);
        const EVaCommError e{std::string(tekst)};
        EXPECT_EQ(e.what(), std::string(tekst));
        EXPECT_EQ(e.Error().kind, TVaErrorKind::Other);
        EXPECT_EQ(PoortFoutNl(e.Error()), "onbekende fout van de seriële poort");
    }
}

// What the editor and the command line tell of a transfer's ending: the port's text (English in
// the editor, Dutch on the command line) and the cause, each on its own line.
TEST(PoortFout, OverdrachtTekst) {
    const struct {
        const char* naam;
        const char* poort;
        bool geopend;
        TVaErrorKind soort;
        int fout;
        std::string tekst;
        std::string tekstNl;
    } gevallen[] = {
        {"schrijven mislukt", "/dev/pts/9", true, TVaErrorKind::WriteTimeout, 0,
         "Write error (110), Connection timed out\nProgrammeren via /dev/pts/9 mislukt.",
         "schrijven naar de poort mislukt: time-out: er ging niets meer door\n"
         "Programmeren via /dev/pts/9 mislukt."},
        // A COM port that would not open: its number in the port's text, the device in the cause.
        {"COM-poort dicht", "COM2", false, TVaErrorKind::OpenFailed, EBUSY,
         "Can't open device COM2\n/dev/ttyS1 is in gebruik door een ander programma",
         "apparaat COM2 kan niet geopend worden\n/dev/ttyS1 is in gebruik door een ander "
         "programma"},
        // A device path has no COM number: the cause alone names it.
        {"pad dicht", "/dev/ttyS1", false, TVaErrorKind::OpenFailed, EBUSY,
         "/dev/ttyS1 is in gebruik door een ander programma",
         "/dev/ttyS1 is in gebruik door een ander programma"},
        // Opened, but a setting was refused.
        {"instelling geweigerd", "COM2", false, TVaErrorKind::LineSettings, EINVAL,
         "Error writing dcb (22), Invalid argument\nCOM2 openen mislukt.",
         "de lijninstellingen van de poort konden niet gezet worden: ongeldige waarde\n"
         "COM2 openen mislukt."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TOverdrachtResultaat r;
        r.richting = TOverdrachtRichting::Programmeren;
        r.uitkomst = TOverdrachtUitkomst::PoortFout;
        r.poort = g.poort;
        r.geopend = g.geopend;
        r.poortFout = TVaError::Make(g.soort, g.fout, 2, "/dev/ttyS1");
        r.oorzaak = OverdrachtOorzaak(r);
        EXPECT_EQ(r.Tekst(), g.tekst);
        EXPECT_EQ(r.TekstNl(), g.tekstNl);
        // The report line of the fleet: the cause as a phrase, without a full stop to trim.
        const std::string oorzaak = g.tekst.substr(g.tekst.find('\n') + 1);
        EXPECT_EQ(r.PoortOorzaak() + (oorzaak.back() == '.' ? "." : ""), oorzaak);
    }
}

// The group lookup of the open-failure cause runs on the fleet's threads: the re-entrant lookup
// names what the system's group database names, and nothing for a group that does not exist.
TEST(PoortFout, GroepNaamVanHetSysteem) {
    const gid_t eigen = ::getgid();
    const group* g = ::getgrgid(eigen);  // the tests' own thread only
    if (g && g->gr_name) {
        EXPECT_EQ(poorten::GroepNaamVan(eigen), std::string(g->gr_name));
    } else {
        EXPECT_EQ(poorten::GroepNaamVan(eigen), std::nullopt);
    }
    EXPECT_EQ(poorten::GroepNaamVan(4000000000u), std::nullopt);
    // The doctor on the running system names groups the same way.
    const poorten::TSessie sessie = poorten::LeesSessie(poorten::TSysteemWortel());
    EXPECT_EQ(sessie.GroepNaam(eigen),
              poorten::GroepNaamVan(eigen).value_or(std::to_string(eigen)));
}

}  // namespace
