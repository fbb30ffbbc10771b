// The texts of the ports, the doctor and the transfer engine in the user's language: Dutch
// without a choice, English when asked for; and what programs read or the log keeps stays Dutch
// whatever the language.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "ComKoppeling.h"
#include "Dokter.h"
#include "DokterTekst.h"
#include "NepSysteem.h"
#include "Overdracht.h"
#include "PoortInventaris.h"
#include "SerieelApparaat.h"
#include "SpoorTekst.h"
#include "Taal.h"
#include "Toegang.h"

namespace {

// English for the length of a test; Dutch again after it.
class Engels {
public:
    // Loads the choice with code "en" and source "test", keeping the result so a test can stop
    // with ASSERT on `Geladen()`; a failed load only records a failure here and shows its reason
    // from `fout`.
    Engels() {
        std::string fout;
        geladen_ = taal::Laad(taal::TTaalKeuze{"en", "test", {}}, fout);
        EXPECT_TRUE(geladen_) << fout;
    }
    // Loads the default choice, which makes Dutch active again, as TaalTest.cpp shows. The result
    // is dropped because a destructor has no way to report it.
    ~Engels() {
        std::string fout;
        (void)taal::Laad(taal::TTaalKeuze{}, fout);
    }
    // Not copyable, so each load is undone by exactly one destructor.
    Engels(const Engels&) = delete;
    Engels& operator=(const Engels&) = delete;
    [[nodiscard]] bool Geladen() const { return geladen_; }

private:
    // Stays false unless `taal::Laad` succeeded.
    bool geladen_ = false;
};

// A user who is not in the adapter's group, so that the doctor has a failure to explain.
class PoortTaal : public ::testing::Test {
protected:
    // One FTDI adapter, and both group arguments empty, so the user is in no group and the access
    // check fails with something to explain.
    void SetUp() override {
        systeem_.VoegToe(nep::kFtdi);
        systeem_.ZetGroepen({}, {});
    }
    // Builds a fresh root over the fake system's folder on every call.
    [[nodiscard]] poorten::TSysteemWortel Wortel() const {
        return poorten::TSysteemWortel(systeem_.Wortel());
    }
    // Reads the inventory anew on every call, so its texts come out in the language active at that
    // moment rather than the one active when the fixture was set up.
    [[nodiscard]] poorten::TInventaris Inventaris() const {
        return poorten::LeesInventaris(Wortel(), systeem_.PoortenMap());
    }

    NepSysteem systeem_;
};

// Every text is made twice from the same inputs, Dutch first and then with English loaded, so only
// the active language differs.
TEST_F(PoortTaal, TextsComeInTheLanguageAskedFor) {
    const poorten::TSysteemWortel wortel = Wortel();
    const std::string map = systeem_.PoortenMap();
    // A result with the "no answer" outcome on COM1; all other fields keep their defaults, and the
    // cause text is built from these two alone.
    TOverdrachtResultaat stil;
    stil.uitkomst = TOverdrachtUitkomst::GeenAntwoord;
    stil.poort = "COM1";
    // Each case has a name for the trace, a function that makes the text on every call, and
    // fragments for each language. The fragments are looked up with `find`, so each must appear
    // somewhere in the text, but their order and any other text are not checked.
    const struct {
        const char* wat;
        std::function<std::string()> tekst;
        std::vector<const char*> nl;
        std::vector<const char*> en;
    } gevallen[] = {
        {"the doctor's report",
         [&] { return poorten::DokterTekst(poorten::Onderzoek("1", wortel, map)); },
         {"  [OK]      apparaat: COM1 is /dev/ttyUSB0: FT232R USB UART (ftdi_sio, 0403:6001).\n",
          "  [FOUT]    toegang: u (alice) bent geen lid van de groep dialout, die /dev/ttyUSB0 mag "
          "openen (rw-rw----).\n",
          "            wat te doen: Voeg uzelf toe aan de groep: sudo usermod -aG dialout alice; "
          "meld u daarna af en weer aan.\n",
          "  [OK]      in gebruik: geen ander programma heeft /dev/ttyUSB0 open.\n",
          "\n1 controle mislukt.\n"},
         {"  [OK]      device: COM1 is /dev/ttyUSB0: FT232R USB UART (ftdi_sio, 0403:6001).\n",
          "  [FAIL]    access: you (alice) are not a member of the group dialout, which may open "
          "/dev/ttyUSB0 (rw-rw----).\n",
          "            what to do: Add yourself to the group: sudo usermod -aG dialout alice; then "
          "log out and in again.\n",
          "  [OK]      in use: no other program has /dev/ttyUSB0 open.\n", "\n1 check failed.\n"}},
        {"the doctor's report on a number without a device",
         [&] { return poorten::DokterTekst(poorten::Onderzoek("3", wortel, map)); },
         {"  [FOUT]    apparaat: COM3: /dev/ttyUSB2 en /dev/ttyS2 bestaan niet.\n",
          "            wat te doen: Aanwezig: /dev/ttyUSB0 (FT232R USB UART (ftdi_sio, "
          "0403:6001)) = COM1.\n",
          "  [N.V.T.]  toegang: geen apparaat.\n"},
         {"  [FAIL]    device: COM3: neither /dev/ttyUSB2 nor /dev/ttyS2 exists.\n",
          "            what to do: Present: /dev/ttyUSB0 (FT232R USB UART (ftdi_sio, "
          "0403:6001)) = COM1.\n",
          "  [N/A]     access: no device.\n"}},
        {"the radio check that was not tried",
         [&] {
             // The examination of COM1 fails its access check, and the finding names that check as
             // the reason the radio was not tried.
             return poorten::RadioNietGeprobeerd(poorten::Onderzoek("1", wortel, map)).bevinding;
         },
         {"niet geprobeerd: de poort kan niet geopend worden (de controle toegang is mislukt)."},
         {"not tried: the port cannot be opened (the access check failed)."}},
        {"a port's state in the inventory",
         [&] {
             // `Com(1)` is dereferenced unchecked. The fake system's adapter is expected to be
             // COM1, as the doctor's own texts state.
             return Inventaris().Com(1)->StaatTekst() + " / " + Inventaris().Com(1)->SoortTekst();
         },
         {"geen toegang / USB-serieel"},
         {"no access / USB serial"}},
        {"the device line of a number without a device",
         [&] { return poorten::ApparaatRegel(3, map, wortel); },
         {"COM3: geen apparaat aangesloten"},
         {"COM3: no device connected"}},
        {"how a number is reached",
         [] {
             // Built by hand with no system behind it, so the lambda captures nothing.
             return poorten::TComToewijzing{2, poorten::TKoppeling::PoortenMap, "/p/com2"}.Hoe();
         },
         {"link com2 in de poortenmap"},
         {"link com2 in the ports folder"}},
        {"what a folder is to the serial check",
         [&] { return poorten::GeenApparaatSoort(systeem_.Wortel()); },
         {"een map"},
         {"a folder"}},
        {"the engine's cause of a silent radio",
         [&] { return OverdrachtOorzaak(stil); },
         {"De radio op COM1 antwoordde niet; controleer kabel, voeding en paswoord."},
         {"The radio on COM1 did not answer; check cable, power and password."}},
        {"a trace that cannot be read",
         [] {
             // A data line with no heading above it must be refused. The error text in `fout` is
             // what gets compared.
             std::vector<TGelezenSpoor> sporen;
             std::string fout;
             EXPECT_FALSE(LeesSporen("  1.000  ->  F9\n", sporen, fout));
             return fout;
         },
         {"regel 1: geen kop \"# korvain9-spoor 1\" ervoor"},
         {"line 1: no heading \"# korvain9-spoor 1\" before it"}},
    };
    // In each case the text is checked in Dutch before `Engels` exists, then again after it is
    // made.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const std::string nl = g.tekst();
        for (const char* deel : g.nl) EXPECT_NE(nl.find(deel), std::string::npos) << nl;
        // Created inside the loop body, so Dutch returns at the end of each case before the next
        // one starts. The second call of `g.tekst()` then shows the text is built at call time,
        // not kept from the first call.
        const Engels engels;
        ASSERT_TRUE(engels.Geladen());
        const std::string en = g.tekst();
        for (const char* deel : g.en) EXPECT_NE(en.find(deel), std::string::npos) << en;
    }
}

// In English, what `poorten --json` reports and what the log and the trace keep of a transfer
// stays the Dutch it was, while the user is told in English.
TEST_F(PoortTaal, WhatIsKeptOrReadByProgramsStaysDutch) {
    // Kept in a variable because QCoreApplication holds on to argc and argv for its whole
    // lifetime.
    int argc = 1;
    char naam[] = "poorten_taal_tests";
    char* argv[] = {naam, nullptr};
    const QCoreApplication app(argc, argv);
    // English stays loaded for the whole test, so every Dutch result below is made while English
    // is active.
    const Engels engels;
    ASSERT_TRUE(engels.Geladen());

    const poorten::TToegang toegang = Inventaris().Com(1)->toegang;
    // Given the Dutch language explicitly, the explanation and the advice come out in Dutch
    // whatever is loaded. Without an argument, as in the third check, they follow the loaded
    // language.
    EXPECT_EQ(toegang.Uitleg(vertaling::TTekstTaal::Nederlands),
              "u (alice) bent geen lid van de groep dialout, die /dev/ttyUSB0 mag openen "
              "(rw-rw----)");
    EXPECT_EQ(toegang.Advies(vertaling::TTekstTaal::Nederlands),
              "Voeg uzelf toe aan de groep: sudo usermod -aG dialout alice; meld u daarna af en "
              "weer aan.");
    EXPECT_EQ(toegang.Uitleg(),
              "you (alice) are not a member of the group dialout, which may open /dev/ttyUSB0 "
              "(rw-rw----)");

    // A read the engine refuses (no such size) ends at once, without a port.
    TOverdracht engine;
    // An unsupported size is refused before anything happens. `resultaat` already holds the
    // outcome when `Lees` returns.
    const TOverdrachtStart start = engine.Lees(1234, {0xD2, 0xD2, 0xD2, 0xD2});
    ASSERT_TRUE(start.resultaat.has_value());
    const TOverdrachtResultaat& r = *start.resultaat;
    // `oorzaak` is the user's English, while `BewaarOorzaak` and `BewaarTekst` keep the Dutch.
    EXPECT_EQ(r.oorzaak, "reading could not start: the size 1234 is not 8192 or 2048.");
    EXPECT_EQ(r.BewaarOorzaak(), "lezen kon niet beginnen: de grootte 1234 is geen 8192 of 2048.");
    EXPECT_EQ(r.BewaarTekst(), r.BewaarOorzaak());
    // Asking for the cause in Dutch gives exactly the kept text.
    EXPECT_EQ(OverdrachtOorzaak(r, vertaling::TTekstTaal::Nederlands), r.BewaarOorzaak());

    TOverdrachtResultaat stil;
    stil.uitkomst = TOverdrachtUitkomst::Onvolledig;
    stil.poort = "COM2";
    // 100 of grootte 8192, yet the text counts 8204 bytes: the total it reports is 12 more than
    // grootte.
    stil.aantal = 100;
    stil.grootte = 8192;
    EXPECT_EQ(OverdrachtOorzaak(stil, vertaling::TTekstTaal::Nederlands),
              "Het antwoord van de radio op COM2 stopte na 100 van de 8204 bytes.");
    // With no language given, the same cause follows the loaded English.
    EXPECT_EQ(OverdrachtOorzaak(stil),
              "The answer of the radio on COM2 stopped after 100 of the "
              "8204 bytes.");
}

}  // namespace
