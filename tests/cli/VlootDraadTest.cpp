// One radio of a fleet run on its own thread, against the radio simulator: a signal that comes
// while the radio's thread is busy recording its read keeps it from programming. The thread
// only hears a stop through its event loop once the record is done; by then it must not have
// started to send.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "QtKern.h"
#include "RadioSim.h"
#include "VlootRadio.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The signal the test plays, as the run's signal handler would note it.
std::atomic<int> gSignaal{0};
int Signaal() {
    return gSignaal.load();
}

TEST(VlootDraad, ASignalDuringTheRecordOfTheReadSendsNoProgramming) {
    const cli::QtKern kern;
    std::mt19937 rng(7);
    Bytes radio(eeprom::ImageBytes(eeprom::ImageKind::K8));
    for (auto& b : radio) b = static_cast<std::uint8_t>(rng());
    radio[eeprom::kHardwareByte] &= 0xFE;  // an 8K radio
    for (std::size_t i = 0; i < 4; ++i) radio[0xB4 + i] = 0xD2;
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());

    cli::VlootPlan plan;
    std::copy(radio.begin(), radio.end(), plan.image.begin());
    plan.image[eeprom::kSettingsSize] ^= 0xFF;  // something to program
    plan.paswoord = {0xD2, 0xD2, 0xD2, 0xD2};
    plan.signaal = &Signaal;
    gSignaal = 0;

    std::unique_ptr<cli::VlootDraad> draad;
    int vastgelegd = 0;
    const cli::VlootVastlegger legVast = [&](const TOverdrachtResultaat& r, logboek::TDoel doel,
                                             std::optional<std::size_t>) {
        ++vastgelegd;
        if (doel == logboek::TDoel::Lezen && r.Gelukt()) {
            // Ctrl+C while the read is being recorded: the handler notes it, and the run's
            // event loop passes the stop on to every radio's thread.
            gSignaal = SIGINT;
            draad->Stop();
        }
        return logboek::TVastlegging{};
    };
    draad = std::make_unique<cli::VlootDraad>(sim.Poort(), sim.Poort(), plan, legVast);
    draad->start();
    ASSERT_TRUE(draad->wait(QDeadlineTimer(60000)));

    const cli::VlootResultaat& r = draad->Resultaat();
    EXPECT_EQ(r.uitkomst, cli::VlootUitkomst::Onderbroken) << r.tekst;
    EXPECT_EQ(r.tekst, "onderbroken voor het programmeren: niets verstuurd");
    EXPECT_EQ(vastgelegd, 1);
    // The simulator heard the read and its closing bytes, and no programming header.
    const Bytes ontvangen = sim.Ontvangen();
    const Bytes kop = {0xF9, 0x07};
    EXPECT_EQ(std::search(ontvangen.begin(), ontvangen.end(), kop.begin(), kop.end()),
              ontvangen.end());
    EXPECT_FALSE(sim.Geprogrammeerd(std::chrono::milliseconds(200)).has_value());
    gSignaal = 0;
}

}  // namespace
