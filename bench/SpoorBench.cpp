// What a trace costs a transfer. Recorded while the transfer runs, it must cost at most 1 % of
// its time.
//  - BM_SpoorOpname: the recording alone, for everything an 8K programming run records (8192
//    writes and as many echoes, the events), against the run's time at the line's 2400 baud
//    and against the fastest run measured below;
//  - BM_Programmeer8K/BM_Lezen8K: the transfer engine against the unpaced radio simulator, where
//    nothing but the program limits the transfer (the worst case for a trace's share), with the
//    trace recorded (1) and not (0); the time counted is the transfer's own, without the
//    protocol's final wait of one second;
//  - BM_SpoorSchrijven: writing the trace afterwards as text, which no transfer waits for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include "KindProces.h"
#include "Overdracht.h"
#include "SpoorTekst.h"

namespace {

constexpr double kByteTijd = 10.0 / 2400.0;  // seconds a byte takes on the line at 2400 baud
constexpr int kProgrammeerBytes = 8 + 3 * 8191 + 1 + 4;  // request, groups, last byte, closing

// The radio simulator, unpaced, registered as COM1 in a private ports folder.
class Simulator {
public:
    Simulator() {
        const std::string d = dir_.path().toStdString();
        ::setenv("KORVAIN9_PORTS_DIR", d.c_str(), 1);
        const std::string klaar = d + "/klaar";
        proces_.emplace(std::vector<std::string>{KORVAIN9_RADIOSIM, "--poort", "1", "--ongetimed",
                                                 "--klaar-bestand", klaar});
        klaar_ = proces_->Gestart() && WachtOpBestand(klaar, std::chrono::seconds(5));
    }
    [[nodiscard]] bool Klaar() const { return klaar_; }

private:
    QTemporaryDir dir_;
    std::optional<KindProces> proces_;
    bool klaar_ = false;
};

TSpoor ProgrammeerSpoor() {
    TSpoor s;
    s.Begin();
    s.Gebeurtenis("poort geopend: /dev/ttyUSB0");
    const std::uint8_t kop[8] = {0xF9, 0x07, 0xD2, 0xD2, 0xD2, 0xD2, 0x00, 0x00};
    s.Uit(kop, sizeof kop);
    s.In(kop, sizeof kop);
    for (int a = 1; a < 8192; ++a) {
        const std::uint8_t groep[3] = {static_cast<std::uint8_t>(a),
                                       static_cast<std::uint8_t>(a >> 8),
                                       static_cast<std::uint8_t>(a)};
        s.Uit(groep, sizeof groep);
        s.In(groep, sizeof groep);
    }
    s.Gebeurtenis("alles verzonden: eindwacht 1000 ms");
    s.Gebeurtenis("afsluitbytes");
    s.Gebeurtenis("poort gesloten");
    return s;
}

// The fastest unpaced 8K programming loop measured, to set the recording against.
double gSnelsteProgrammeerS = 0;

void BM_SpoorOpname(benchmark::State& state) {
    double s = 0;
    for (auto _ : state) {
        QElapsedTimer klok;
        klok.start();
        TSpoor spoor = ProgrammeerSpoor();
        s = klok.nsecsElapsed() / 1e9;
        benchmark::DoNotOptimize(spoor.Regels().size());
    }
    state.counters["aandeel_lijn_pct"] = 100.0 * s / (kProgrammeerBytes * kByteTijd);
    if (gSnelsteProgrammeerS > 0) {
        state.counters["aandeel_ongetimed_pct"] = 100.0 * s / gSnelsteProgrammeerS;
    }
}

void BM_Programmeer8K(benchmark::State& state) {
    Simulator sim;
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    std::vector<std::uint8_t> image(8192);
    for (std::size_t a = 0; a < image.size(); ++a) image[a] = static_cast<std::uint8_t>(a * 7);
    TOverdracht engine;
    engine.ZetSpoorOpnemen(state.range(0) != 0);
    bool klaar = false;
    QObject::connect(&engine, &TOverdracht::Klaar, [&](const TOverdrachtResultaat& r) {
        klaar = true;
        if (!r.Gelukt()) state.SkipWithError(r.Tekst().c_str());
    });
    for (auto _ : state) {
        klaar = false;
        QElapsedTimer klok;
        klok.start();
        // Returns once the last byte is out; the final wait and the closing bytes follow.
        if (!engine.Programmeer(image.data(), 8192, TOverdracht::PaswoordBytes("D2D2D2D2"))
                 .Begonnen() ||
            !engine.Bezig()) {
            return state.SkipWithError("programming did not run");
        }
        const double s = klok.nsecsElapsed() / 1e9;
        state.SetIterationTime(s);
        if (gSnelsteProgrammeerS == 0 || s < gSnelsteProgrammeerS) gSnelsteProgrammeerS = s;
        if (!QTest::qWaitFor([&] { return klaar; }, 10000)) {
            return state.SkipWithError("no end of the transfer");
        }
    }
}

void BM_Lezen8K(benchmark::State& state) {
    Simulator sim;
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    TOverdracht engine;
    engine.ZetSpoorOpnemen(state.range(0) != 0);
    bool laatste = false;
    bool klaar = false;
    // The reply is complete but for its last byte when the final wait starts.
    QObject::connect(&engine, &TOverdracht::Voortgang,
                     [&](int gedaan, int totaal) { laatste = laatste || gedaan >= totaal - 1; });
    QObject::connect(&engine, &TOverdracht::Klaar, [&](const TOverdrachtResultaat& r) {
        klaar = true;
        if (!r.Gelukt()) state.SkipWithError(r.Tekst().c_str());
    });
    for (auto _ : state) {
        laatste = klaar = false;
        QElapsedTimer klok;
        klok.start();
        if (!engine.Lees(8192, TOverdracht::PaswoordBytes("D2D2D2D2")).Begonnen()) {
            return state.SkipWithError("read did not start");
        }
        if (!QTest::qWaitFor([&] { return laatste; }, 10000)) {
            return state.SkipWithError("the reply did not come");
        }
        state.SetIterationTime(klok.nsecsElapsed() / 1e9);
        if (!QTest::qWaitFor([&] { return klaar; }, 10000)) {
            return state.SkipWithError("no end of the transfer");
        }
        // The radio echoes the closing bytes after the port has closed: let that pass before
        // the next request, as the command line does between two transfers.
        QTest::qWait(200);
    }
}

void BM_SpoorSchrijven(benchmark::State& state) {
    const TSpoor spoor = ProgrammeerSpoor();
    TSpoorKop kop;
    kop.Zet("programma", "bench");
    for (auto _ : state) benchmark::DoNotOptimize(SchrijfSpoor(spoor, kop).size());
}

BENCHMARK(BM_Programmeer8K)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lezen8K)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpoorOpname)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpoorSchrijven)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
