// A fleet run from start to end against radio simulators: every transfer recorded on the
// owner's thread under the run's own values and told with the radio it belongs to, the results
// in the order of the ports, and a run that is dropped while its radios work still ending each
// radio and recording each transfer before it goes.
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekAdres.h"
#include "LogboekKeuze.h"
#include "NaOverdracht.h"
#include "RadioSim.h"
#include "TijdelijkeMap.h"
#include "VlootUitvoering.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// An 8K radio with the general password D2 D2 D2 D2 and contents of its own.
Bytes Radio(unsigned zaad) {
    std::mt19937 rng(zaad);
    Bytes radio(eeprom::ImageBytes(eeprom::ImageKind::K8));
    for (auto& b : radio) b = static_cast<std::uint8_t>(rng());
    radio[eeprom::kHardwareByte] &= 0xFE;
    for (std::size_t i = 0; i < 4; ++i) radio[0xB4 + i] = 0xD2;
    return radio;
}

class VlootUitvoeringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The radios' records come to this thread through its event loop.
        static int argc = 1;
        static char naam[] = "vloot_uitvoering_tests";
        static char* argv[] = {naam, nullptr};
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc, argv);
        for (unsigned i = 0; i < 2; ++i) {
            sims_.push_back(std::make_unique<RadioSim>(Radio(11 + i), std::vector<std::string>{}));
            ASSERT_TRUE(sims_.back()->Klaar());
        }
    }

    // The plan: the first radio's contents with one setting changed, so there is something to
    // program into each.
    cli::VlootPlan Plan() const {
        cli::VlootPlan plan;
        const Bytes eerste = Radio(11);
        std::copy(eerste.begin(), eerste.end(), plan.image.begin());
        plan.image[eeprom::kSettingsSize] ^= 0xFF;
        plan.paswoord = {0xD2, 0xD2, 0xD2, 0xD2};
        return plan;
    }

    cli::VlootRun Run() const {
        cli::VlootRun run;
        run.plan = "plan.bin";
        run.sha256 = cli::VlootUitvoering::Sha256(Plan().image, eeprom::ImageKind::K8);
        run.id = "run-1";
        return run;
    }

    std::vector<std::string> Poorten() const {
        std::vector<std::string> poorten;
        for (const auto& s : sims_) poorten.push_back(s->Poort());
        return poorten;
    }

    logboek::TNaOverdracht NaOverdracht() const {
        logboek::TLogboekKeuze keuze;
        keuze.lokaal = logboek::TLogboekAdres::SQLite((map_.Pad() / "logboek.db").string());
        return logboek::TNaOverdracht((map_.Pad() / "backups").string(), keuze, 5000);
    }

    // Lets the owner's thread answer the radios until `klaar` holds or a minute has passed.
    template <typename F>
    static bool WachtOp(F klaar) {
        QElapsedTimer t;
        t.start();
        while (!klaar() && t.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return klaar();
    }

    std::unique_ptr<QCoreApplication> app_;
    TijdelijkeMap map_;
    std::vector<std::unique_ptr<RadioSim>> sims_;
};

TEST_F(VlootUitvoeringTest, EveryTransferRecordedOnTheOwnersThreadUnderTheRun) {
    cli::VlootUitvoering uitvoering(Plan(), Run(), Poorten(), {"korvain9-test", "9.9"},
                                    NaOverdracht());
    const std::thread::id eigenaar = std::this_thread::get_id();
    std::map<std::size_t, std::vector<logboek::TLogboekRij>> rijen;
    bool anderDraad = false;
    QObject::connect(&uitvoering, &cli::VlootUitvoering::Vastgelegd,
                     [&](std::size_t radio, const logboek::TVastlegging& v) {
                         anderDraad |= std::this_thread::get_id() != eigenaar;
                         rijen[radio].push_back(v.rij);
                     });
    bool klaar = false;
    QObject::connect(&uitvoering, &cli::VlootUitvoering::Klaar, [&] { klaar = true; });
    uitvoering.Start();
    EXPECT_TRUE(uitvoering.Bezig());
    ASSERT_TRUE(WachtOp([&] { return klaar; }));
    EXPECT_FALSE(uitvoering.Bezig());
    EXPECT_FALSE(anderDraad);

    const std::vector<cli::VlootResultaat>& radios = uitvoering.Resultaten();
    ASSERT_EQ(radios.size(), 2u);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(radios[i].poort, sims_[i]->Poort());
        EXPECT_EQ(radios[i].uitkomst, cli::VlootUitkomst::Gecontroleerd) << radios[i].tekst;
        // Read, programmed, read back: each told with this radio and recorded under the run.
        ASSERT_EQ(rijen[i].size(), 3u);
        for (const logboek::TLogboekRij& r : rijen[i]) {
            EXPECT_FALSE(r.uuid.empty());
            EXPECT_EQ(r.poort, sims_[i]->Poort());
            EXPECT_EQ(r.programma, "korvain9-test");
            EXPECT_EQ(r.versie, "9.9");
            EXPECT_EQ(r.plan, "plan.bin");
            EXPECT_EQ(r.planSha256, Run().sha256);
            EXPECT_EQ(r.run, "run-1");
        }
    }
}

TEST_F(VlootUitvoeringTest, DroppedMidRunEveryRadioEndsAndEveryTransferIsRecorded) {
    std::size_t vastgelegd = 0;
    {
        cli::VlootUitvoering uitvoering(Plan(), Run(), Poorten(), {"korvain9-test", {}},
                                        NaOverdracht());
        QObject::connect(&uitvoering, &cli::VlootUitvoering::Vastgelegd,
                         [&](std::size_t, const logboek::TVastlegging&) { ++vastgelegd; });
        uitvoering.Start();
        // Both radios are at work once the first read is recorded.
        ASSERT_TRUE(WachtOp([&] { return vastgelegd > 0; }));
        // The owner goes: the run stops its radios and waits for them, answering their records.
    }
    const std::size_t gezien = vastgelegd;
    // Every transfer got its row, also those that ended after the owner went (and were not
    // told to it): each radio has at least its read in the ledger.
    logboek::TLogboek logboek(logboek::TLogboekAdres::SQLite((map_.Pad() / "logboek.db").string()),
                              false);
    ASSERT_TRUE(logboek.Open());
    const auto alles = logboek.Zoek({});
    ASSERT_TRUE(alles.has_value());
    EXPECT_GE(alles->size(), gezien);
    for (const auto& s : sims_) {
        EXPECT_TRUE(std::any_of(alles->begin(), alles->end(), [&](const logboek::TLogboekRij& r) {
            return r.poort == s->Poort() && r.richting == "gelezen";
        })) << s->Poort();
    }
}

}  // namespace
