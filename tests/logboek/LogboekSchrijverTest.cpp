// Writing to a shared ledger that another session blocks: every statement has its time, a
// signal ends the wait at once, and the row waits locally; and a synchronisation counts only
// the rows it added itself.
#include <chrono>
#include <csignal>
#include <future>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekRust.h"
#include "LogboekSchrijver.h"
#include "LogboekTestSteun.h"
#include "Onderbreking.h"
#include "TijdelijkeMap.h"

namespace {

using logboektest::Database;
using logboektest::LegeDatabase;
using logboektest::SlotHouder;
using logboektest::VolleRij;
using Klok = std::chrono::steady_clock;

class GedeeldLogboek : public ::testing::Test {
protected:
    void SetUp() override {
        logboek::TLogboekSchrijver::VergeetOnbereikbaar();
        ASSERT_TRUE(server.Klaar()) << server.Fout();
        logboek::TLogboek maak(server.Adres());
        ASSERT_TRUE(maak.Open()) << maak.Fout();
        keuze.lokaal = logboek::TLogboekAdres::SQLite(map + "/lokaal.sqlite");
        keuze.gedeeldGenoemd = true;
        keuze.gedeeld = server.Adres();
        keuze.staatMap = map + "/staat";
    }
    void TearDown() override { logboek::TLogboekSchrijver::VergeetOnbereikbaar(); }

    // Another session holds the table until it is let go (or half a minute has passed).
    std::unique_ptr<SlotHouder> Blokkeer() const {
        return std::make_unique<SlotHouder>(
            server.Adres(),
            std::vector<std::string>{"BEGIN", "LOCK TABLE overdrachten IN ACCESS EXCLUSIVE MODE"});
    }
    // A statement of ours waits for the lock, as the server sees it.
    bool WachtOpSlot() const {
        return logboektest::WachtOpSlot(server.Adres(), std::chrono::seconds(20));
    }
    std::vector<logboek::TLogboekRij> Lokaal() const {
        logboek::TLogboek l(keuze.lokaal, false);
        return l.Open() ? l.Zoek({}).value_or(std::vector<logboek::TLogboekRij>{})
                        : std::vector<logboek::TLogboekRij>{};
    }

    TijdelijkeMap tijdelijk{"korvain9-gedeeld"};
    const std::string map = tijdelijk.Pad().string();
    LegeDatabase server{Database::PostgreSQL, map};
    logboek::TLogboekKeuze keuze;
};

// The statement runs out after its time, the row waits locally, and the blocked ledger is not
// waited for again by this program or the next; once the lock goes, the rows are sent once.
TEST_F(GedeeldLogboek, ABlockedTableCostsOneTimeOutAndTheRowWaitsLocally) {
    auto slot = Blokkeer();
    ASSERT_TRUE(slot->Genomen()) << slot->Fout();
    const logboek::TLogboekSchrijver schrijver(keuze, 1000);
    const auto begin = Klok::now();
    const logboek::TSchrijfUitkomst u = schrijver.Schrijf(VolleRij(1));
    const auto duur = Klok::now() - begin;
    EXPECT_TRUE(u.opgeslagen) << u.fout;
    EXPECT_TRUE(u.wachtLokaal);
    EXPECT_NE(u.gedeeldFout.find("geen antwoord binnen 5 s"), std::string::npos) << u.gedeeldFout;
    EXPECT_GE(duur, std::chrono::milliseconds(4500));
    EXPECT_LT(duur, std::chrono::seconds(15));

    // Another program, a moment later: it does not wait for the table at all.
    logboek::TLogboekSchrijver::VergeetOnbereikbaar();
    const auto begin2 = Klok::now();
    const logboek::TSchrijfUitkomst u2 = schrijver.Schrijf(VolleRij(2));
    EXPECT_LT(Klok::now() - begin2, std::chrono::seconds(2));
    EXPECT_TRUE(u2.wachtLokaal);
    EXPECT_EQ(Lokaal().size(), 2u);

    slot.reset();
    const logboek::TSynchronisatie s = schrijver.Synchroniseer();
    EXPECT_EQ(s.fout, "");
    EXPECT_EQ(s.verzonden, 2);
    EXPECT_EQ(s.wachtend, 0);
    EXPECT_EQ(server.Waarde("SELECT COUNT(DISTINCT uuid) FROM overdrachten"), "2");
    EXPECT_EQ(server.Waarde("SELECT COUNT(*) FROM overdrachten"), "2");
    // Reached again: the next program asks the server at once.
    std::string fout;
    EXPECT_FALSE(logboek::TLogboekRust(keuze.staatMap).Rust(server.Adres(), fout)) << fout;
}

// Ctrl+C while the statement waits ends it at once, not when the lock or the time-out goes;
// the row waits locally, and the rest of this program's rows do not wait for the server.
TEST_F(GedeeldLogboek, ASignalEndsTheWaitForABlockedTableAtOnce) {
    auto slot = Blokkeer();
    ASSERT_TRUE(slot->Genomen()) << slot->Fout();
    const TOnderbreking onderbreking([](int) {});
    const logboek::TLogboekSchrijver schrijver(keuze, 1000);
    auto klaar = std::async(std::launch::async, [&] { return schrijver.Schrijf(VolleRij(1)); });
    ASSERT_TRUE(WachtOpSlot());
    ::kill(::getpid(), SIGINT);
    const auto signaal = Klok::now();
    ASSERT_EQ(klaar.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto duur = Klok::now() - signaal;
    const logboek::TSchrijfUitkomst u = klaar.get();
    EXPECT_LT(duur, std::chrono::milliseconds(2500));
    EXPECT_TRUE(u.opgeslagen) << u.fout;
    EXPECT_TRUE(u.wachtLokaal);
    EXPECT_NE(u.gedeeldFout.find("onderbroken"), std::string::npos) << u.gedeeldFout;

    const auto begin = Klok::now();
    EXPECT_TRUE(schrijver.Schrijf(VolleRij(2)).wachtLokaal);
    EXPECT_LT(Klok::now() - begin, std::chrono::seconds(2));
    EXPECT_EQ(Lokaal().size(), 2u);
    // A stop asked of this program is no news about the server for the others.
    logboek::TLogboekSchrijver::VergeetOnbereikbaar();
    std::string fout;
    EXPECT_FALSE(logboek::TLogboekRust(keuze.staatMap).Rust(server.Adres(), fout)) << fout;
}

// Two synchronisations at once both find the same waiting rows; each counts only what it
// added, here: the server already holds two of the three (the other run sent them and has not
// marked them yet).
TEST_F(GedeeldLogboek, ASynchronisationCountsOnlyTheRowsItAdded) {
    {
        logboek::TLogboek lokaal(keuze.lokaal);
        ASSERT_TRUE(lokaal.Open()) << lokaal.Fout();
        logboek::TLogboek gedeeld(server.Adres());
        ASSERT_TRUE(gedeeld.Open()) << gedeeld.Fout();
        for (int n = 1; n <= 3; ++n) {
            logboek::TLogboekRij rij = VolleRij(n);
            rij.wacht = true;
            ASSERT_TRUE(lokaal.Schrijf(rij)) << lokaal.Fout();
            rij.wacht = false;
            if (n != 2) {
                ASSERT_TRUE(gedeeld.Schrijf(rij)) << gedeeld.Fout();
            }
        }
    }
    const logboek::TSynchronisatie s = logboek::TLogboekSchrijver(keuze).Synchroniseer();
    EXPECT_EQ(s.fout, "");
    EXPECT_EQ(s.verzonden, 1);
    EXPECT_EQ(s.wachtend, 0);
    EXPECT_EQ(server.Waarde("SELECT COUNT(*) FROM overdrachten"), "3");
}

}  // namespace
