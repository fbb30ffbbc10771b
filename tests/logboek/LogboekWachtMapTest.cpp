// Rows that wait beside a locked ledger: each kept whole in a file only its user can read, and
// moved into the ledger exactly once; a file that is not a row is never taken for one, nor
// thrown away.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekTestSteun.h"
#include "LogboekVelden.h"
#include "LogboekWachtMap.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using logboek::TLogboekWachtMap;
using logboektest::VolleRij;

class WachtMap : public ::testing::Test {
protected:
    std::vector<std::string> Namen() const {
        std::vector<std::string> uit;
        if (!fs::exists(wacht)) return uit;
        for (const auto& e : fs::directory_iterator(wacht)) uit.push_back(e.path().filename());
        std::sort(uit.begin(), uit.end());
        return uit;
    }

    TijdelijkeMap tijdelijk{"korvain9-wacht"};
    const fs::path basis = tijdelijk.Pad();
    const fs::path wacht = basis / "staat/logboek-wacht";
    const TLogboekWachtMap map{(basis / "staat").string()};
    logboek::TLogboek logboek{logboek::TLogboekAdres::SQLite((basis / "l.sqlite").string())};
};

TEST_F(WachtMap, ARowIsKeptPrivatelyAndMovedInWithEveryField) {
    const mode_t oud = ::umask(022);
    logboek::TLogboekRij a = VolleRij(4);
    a.wacht = true;
    logboek::TLogboekRij b = VolleRij(9);
    b.verschillen.reset();
    b.oorzaak = "regels\nmet \"tekens\" \\ en é";
    std::string fout;
    const bool bewaard = map.Bewaar(a, fout) && map.Bewaar(b, fout);
    ::umask(oud);
    ASSERT_TRUE(bewaard) << fout;
    EXPECT_EQ(Namen(), (std::vector<std::string>{a.uuid + ".json", b.uuid + ".json"}));
    EXPECT_EQ(fs::status(wacht).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(wacht / (a.uuid + ".json")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(map.Wacht());

    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    const logboek::TVerplaatsing v = map.VerplaatsNaar(logboek);
    EXPECT_EQ(v.nieuw, 2);
    EXPECT_EQ(v.over, 0);
    EXPECT_TRUE(Namen().empty());
    EXPECT_FALSE(map.Wacht());
    for (const logboek::TLogboekRij* verwacht : {&a, &b}) {
        const auto terug = logboek.Rij(verwacht->uuid);
        ASSERT_TRUE(terug) << logboek.Fout();
        EXPECT_EQ(terug->wacht, verwacht->wacht);
        for (const logboek::TVeld& veld : logboek::Velden()) {
            EXPECT_EQ(logboek::Tekst(*terug, veld), logboek::Tekst(*verwacht, veld)) << veld.kolom;
        }
    }
}

// The state folder is the program's own only when it is named as the program names it
// (".../korvain9"); one given otherwise (a test's, a technician's) keeps its permissions.
TEST_F(WachtMap, OnlyTheProgramsOwnStateFolderIsMadePrivate) {
    struct Geval {
        const char* staat;
        fs::perms verwacht;
    };
    for (const Geval& g :
         {Geval{"anders", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec},
          Geval{"korvain9", fs::perms::owner_all}}) {
        const fs::path staat = basis / g.staat;
        fs::create_directories(staat);
        fs::permissions(staat, fs::perms::owner_all | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read |
                                   fs::perms::others_exec);
        std::string fout;
        ASSERT_TRUE(TLogboekWachtMap(staat.string()).Bewaar(VolleRij(3), fout)) << fout;
        EXPECT_EQ(fs::status(staat).permissions() & fs::perms::all, g.verwacht) << g.staat;
        EXPECT_EQ(fs::status(staat / "logboek-wacht").permissions() & fs::perms::all,
                  fs::perms::owner_all)
            << g.staat;
    }
}

// A program stopped after the ledger took the row and before its file went: the next one
// finds the row there already, adds nothing and removes the file.
TEST_F(WachtMap, ARowTheLedgerHoldsAlreadyIsNotAddedAgain) {
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    std::string fout;
    ASSERT_TRUE(map.Bewaar(VolleRij(1), fout)) << fout;
    ASSERT_TRUE(logboek.Schrijf(VolleRij(1)));
    const logboek::TVerplaatsing v = map.VerplaatsNaar(logboek);
    EXPECT_EQ(v.nieuw, 0);
    EXPECT_EQ(v.over, 0);
    EXPECT_TRUE(Namen().empty());
    EXPECT_EQ(logboek.Zoek({})->size(), 1u);
}

TEST_F(WachtMap, FilesThatAreNoRowStayAndTheRowsBesideThemAreMovedIn) {
    std::string fout;
    ASSERT_TRUE(map.Bewaar(VolleRij(2), fout)) << fout;
    const std::string ander = VolleRij(3).uuid;
    std::string tekst = TLogboekWachtMap::Tekst(VolleRij(5));
    const struct {
        std::string naam;
        std::string inhoud;
    } vreemd[] = {
        {ander + ".json", "geen json"},
        {VolleRij(6).uuid + ".json", tekst},  // another row's text under this name
        {VolleRij(7).uuid + ".json", std::string(100 * 1024, ' ') + tekst},
        {VolleRij(8).uuid + ".json", "{\"uuid\": \"" + VolleRij(8).uuid + "\"}"},
        {"notities.txt", "niet van ons"},
    };
    for (const auto& v : vreemd) std::ofstream(wacht / v.naam) << v.inhoud;
    ASSERT_TRUE(logboek.Open()) << logboek.Fout();
    const logboek::TVerplaatsing v = map.VerplaatsNaar(logboek);
    EXPECT_EQ(v.nieuw, 1);
    EXPECT_EQ(v.over, 4);
    EXPECT_NE(v.fout.find("geen regel van het logboek"), std::string::npos) << v.fout;
    EXPECT_EQ(Namen().size(), 5u);
    const auto rijen = logboek.Zoek({});
    ASSERT_TRUE(rijen);
    ASSERT_EQ(rijen->size(), 1u);
    EXPECT_EQ((*rijen)[0].uuid, VolleRij(2).uuid);
}

}  // namespace
