// The traces after a transfer: every ending leaves one, named after its start, port and
// direction; the newest 20 are kept; --spoor writes it to a file of the user's as well; and a
// trace that cannot be written is told, never in the way of the transfer.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AndereUmask.h"
#include "BestandInhoud.h"
#include "NaOverdracht.h"
#include "Sporen.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using logboek::TNaOverdracht;
using logboek::TVastlegging;

// A result with a small trace that began `ms` milliseconds after a fixed moment.
TOverdrachtResultaat Resultaat(TOverdrachtUitkomst uitkomst, long long ms = 0,
                               TOverdrachtRichting richting = TOverdrachtRichting::Lezen) {
    auto spoor = std::make_shared<TSpoor>();
    spoor->Begin();
    spoor->ZetBeginTijd(std::chrono::system_clock::from_time_t(1'800'000'000) +
                        std::chrono::milliseconds(ms));
    const std::uint8_t verzoek[] = {0xF9, 0x0F, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00, 0x08, 0x00};
    spoor->VoegToe(100, TSpoorSoort::Uit, verzoek, sizeof verzoek);
    TOverdrachtResultaat r;
    r.richting = richting;
    r.uitkomst = uitkomst;
    r.poort = "/dev/ttyUSB3";
    r.grootte = 2048;
    r.spoor = spoor;
    return r;
}

class Sporen : public ::testing::Test {
protected:
    void SetUp() override { TNaOverdracht::VergeetWaarschuwingen(); }

    TVastlegging LegVast(const TOverdrachtResultaat& r, const std::string& bestand = {},
                         bool toevoegen = false) {
        logboek::TOverdrachtContext c;
        c.programma = "test";
        c.spoorBestand = bestand;
        c.spoorToevoegen = toevoegen;
        logboek::TLogboekKeuze logboek;
        logboek.lokaal = logboek::TLogboekAdres::SQLite((basis / "logboek.sqlite").string());
        TNaOverdracht stap((basis / "kopie").string(), logboek, 1000);
        stap.ZetSporenMap(map.string());
        return stap.LegVast(r, c);
    }

    std::vector<std::string> Namen() const {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(map)) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    }

    TijdelijkeMap tijdelijk{"korvain9-sporen"};
    const fs::path basis = tijdelijk.Pad();
    fs::path map = fs::path("/nonexistent");
};

TEST_F(Sporen, EveryEndingLeavesItsTrace) {
    map = basis / "sporen";
    const struct {
        TOverdrachtUitkomst uitkomst;
        TOverdrachtRichting richting;
        const char* naam;
        const char* tekst;
    } gevallen[] = {
        {TOverdrachtUitkomst::Gelukt, TOverdrachtRichting::Lezen, "_ttyUSB3_lezen.txt", "gelukt"},
        {TOverdrachtUitkomst::GeenAntwoord, TOverdrachtRichting::Lezen, "_ttyUSB3_lezen_2.txt",
         "geen antwoord"},
        {TOverdrachtUitkomst::VerkeerdAntwoord, TOverdrachtRichting::Lezen, "_ttyUSB3_lezen_3.txt",
         "verkeerd antwoord"},
        {TOverdrachtUitkomst::Onvolledig, TOverdrachtRichting::Lezen, "_ttyUSB3_lezen_4.txt",
         "onvolledig"},
        {TOverdrachtUitkomst::Verbroken, TOverdrachtRichting::Programmeren,
         "_ttyUSB3_programmeren.txt", "verbroken"},
        {TOverdrachtUitkomst::PoortFout, TOverdrachtRichting::Programmeren,
         "_ttyUSB3_programmeren_2.txt", "poortfout"},
        {TOverdrachtUitkomst::Afgebroken, TOverdrachtRichting::Programmeren,
         "_ttyUSB3_programmeren_3.txt", "afgebroken"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        // All begun in the same millisecond: the names still differ.
        const TVastlegging v = LegVast(Resultaat(g.uitkomst, 0, g.richting));
        EXPECT_TRUE(v.waarschuwingen.empty());
        ASSERT_FALSE(v.spoor.empty());
        const std::string naam = fs::path(v.spoor).filename();
        EXPECT_EQ(naam.substr(naam.size() - std::string(g.naam).size()), g.naam);
        const std::string inhoud = BestandInhoud(v.spoor);
        EXPECT_NE(inhoud.find("# uitkomst: " + std::string(g.tekst) + "\n"), std::string::npos);
        EXPECT_NE(inhoud.find("# poort: /dev/ttyUSB3\n"), std::string::npos);
        EXPECT_NE(inhoud.find("->  F9 0F D2 D2 D2 D2 00 00 08 00\n"), std::string::npos);
    }
    EXPECT_EQ(Namen().size(), std::size(gevallen));
    // A result without a trace (an engine told to record none) leaves nothing.
    TOverdrachtResultaat zonder = Resultaat(TOverdrachtUitkomst::Gelukt);
    zonder.spoor.reset();
    EXPECT_EQ(LegVast(zonder).spoor, "");
    EXPECT_EQ(Namen().size(), std::size(gevallen));
}

TEST_F(Sporen, TheNewestTwentyAreKept) {
    map = basis / "sporen";
    fs::create_directories(map);
    // Names of the user's, beside the program's: a trace renamed to keep it, one copied.
    const char* vanGebruiker[] = {
        "notities.txt",
        "2020-01-01_000000.000_COM1_lezen.bin",
        "2020-01-01_000000.000_COM1_lezen_BEWAREN.txt",
        "2020-01-01_000000.000_COM1_programmeren (kopie).txt",
        "2020-01-01_000000.000_COM1_lezen_2_oud.txt",
        "2020-01-01_000000.000__lezen.txt",
    };
    for (const char* naam : vanGebruiker) std::ofstream(map / naam) << "van de gebruiker";
    std::vector<std::string> gemaakt;
    // Begun out of order: what counts is when each began.
    const long long tijden[] = {5000,  1000,  24000, 3000,  2000,  4000,  22000, 6000,  7000,
                                8000,  9000,  10000, 11000, 12000, 13000, 14000, 15000, 16000,
                                17000, 18000, 19000, 20000, 21000, 23000, 25000};
    for (const long long t : tijden) {
        gemaakt.push_back(
            fs::path(LegVast(Resultaat(TOverdrachtUitkomst::Gelukt, t)).spoor).filename());
    }
    const std::vector<std::string> sporen = logboek::Sporen(map.string());
    ASSERT_EQ(sporen.size(), logboek::kSporenBewaard);
    // Newest first: 25 s, 24 s, ... 6 s.
    for (std::size_t i = 0; i < sporen.size(); ++i) {
        const std::string verwacht = logboek::SpoorNaam(
            *Resultaat(TOverdrachtUitkomst::Gelukt, 25000 - 1000 * static_cast<long long>(i)).spoor,
            "/dev/ttyUSB3", TOverdrachtRichting::Lezen);
        EXPECT_EQ(fs::path(sporen[i]).filename(), verwacht) << i;
    }
    for (const char* naam : vanGebruiker) EXPECT_TRUE(fs::exists(map / naam)) << naam;
}

TEST_F(Sporen, SpoorWritesTheTraceToTheUsersFileToo) {
    map = basis / "sporen";
    const fs::path bestand = basis / "mijn-spoor.txt";
    std::ofstream(bestand) << "oud\n";
    const TVastlegging een =
        LegVast(Resultaat(TOverdrachtUitkomst::Gelukt, 1, TOverdrachtRichting::Programmeren),
                bestand.string());
    EXPECT_TRUE(een.waarschuwingen.empty());
    // The first transfer replaces what the file held, the second is added after it.
    EXPECT_EQ(BestandInhoud(bestand), BestandInhoud(een.spoor));
    const TVastlegging twee =
        LegVast(Resultaat(TOverdrachtUitkomst::GeenAntwoord, 2), bestand.string(), true);
    EXPECT_EQ(BestandInhoud(bestand), BestandInhoud(een.spoor) + BestandInhoud(twee.spoor));
    std::vector<TGelezenSpoor> gelezen;
    std::string fout;
    ASSERT_TRUE(LeesSporen(BestandInhoud(bestand), gelezen, fout)) << fout;
    ASSERT_EQ(gelezen.size(), 2u);
    EXPECT_EQ(gelezen[0].kop.Waarde("richting"), "programmeren");
    EXPECT_EQ(gelezen[1].kop.Waarde("uitkomst"), "geen antwoord");
}

// A trace holds the radio's password: with the usual umask 022 the traces' folder and every
// trace are the user's alone, and so is a --spoor file, also one that others could read before.
TEST_F(Sporen, TracesAreTheUsersAlone) {
    const AndereUmask umask(0022);
    map = basis / "toestand" / "korvain9" / "sporen";
    const fs::path bestand = basis / "mijn-spoor.txt";
    std::ofstream(bestand) << "oud\n";
    fs::permissions(bestand, fs::perms(0644));
    const TVastlegging v = LegVast(Resultaat(TOverdrachtUitkomst::Gelukt), bestand.string());
    ASSERT_TRUE(v.waarschuwingen.empty());
    EXPECT_EQ(Rechten(v.spoor), 0600);
    EXPECT_EQ(Rechten(bestand), 0600);
    EXPECT_EQ(Rechten(map), 0700);
    EXPECT_EQ(Rechten(map.parent_path()), 0700);
}

TEST_F(Sporen, AFailureIsToldAndTheTransferStands) {
    // The traces' folder cannot be made (a file stands in its way): told once while it lasts.
    std::ofstream(basis / "bestand") << "x";
    map = basis / "bestand" / "sporen";
    const TOverdrachtResultaat r = Resultaat(TOverdrachtUitkomst::Gelukt);
    const TVastlegging een = LegVast(r);
    ASSERT_EQ(een.waarschuwingen.size(), 1u);
    EXPECT_EQ(
        een.waarschuwingen[0].rfind(
            "het spoor van de overdracht kon niet bewaard worden in " + map.string() + ": ", 0),
        0u)
        << een.waarschuwingen[0];
    EXPECT_TRUE(LegVast(r).waarschuwingen.empty());
    // A device named as the file, for a second transfer: not read without end, but told.
    for (const bool toevoegen : {false, true}) {
        const TVastlegging v = LegVast(r, "/dev/zero", toevoegen);
        ASSERT_EQ(v.waarschuwingen.size(), 1u);
        EXPECT_NE(v.waarschuwingen[0].find("geen gewoon bestand"), std::string::npos)
            << v.waarschuwingen[0];
    }
    // The user's own file that cannot be written: told every time, with its name.
    const std::string bestand = (basis / "geen-map" / "spoor.txt").string();
    for (int i = 0; i < 2; ++i) {
        const TVastlegging v = LegVast(r, bestand);
        ASSERT_EQ(v.waarschuwingen.size(), 1u);
        EXPECT_EQ(v.waarschuwingen[0].rfind(
                      "het spoor kon niet geschreven worden naar " + bestand + ": ", 0),
                  0u)
            << v.waarschuwingen[0];
    }
}

TEST(SporenMap, FromTheEnvironment) {
    const char* oudXdg = std::getenv("XDG_STATE_HOME");
    const std::string bewaard = oudXdg ? oudXdg : "";
    const char* oudHome = std::getenv("HOME");
    const std::string bewaardHome = oudHome ? oudHome : "";
    const struct {
        const char* xdg;
        const char* home;
        const char* map;
    } gevallen[] = {
        {"/toestand", "/home/a", "/toestand/korvain9/sporen"},
        {"relatief", "/home/a", "/home/a/.local/state/korvain9/sporen"},
        {nullptr, "/home/a", "/home/a/.local/state/korvain9/sporen"},
        {nullptr, nullptr, ""},
    };
    for (const auto& g : gevallen) {
        g.xdg ? ::setenv("XDG_STATE_HOME", g.xdg, 1) : ::unsetenv("XDG_STATE_HOME");
        g.home ? ::setenv("HOME", g.home, 1) : ::unsetenv("HOME");
        EXPECT_EQ(logboek::SporenMap(), g.map);
    }
    oudXdg ? ::setenv("XDG_STATE_HOME", bewaard.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    oudHome ? ::setenv("HOME", bewaardHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
