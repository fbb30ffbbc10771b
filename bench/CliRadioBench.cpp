// korvain9-cli against the radio simulator, each run a whole process as a script runs it:
// an 8K lees with the simulator pacing its line at true 2400 baud, and an 8K programmeer with
// the simulator taking the stream at that speed behind a pseudo-terminal (goal for both: at most
// 1.02 x the line's own time plus the final wait); and an 8K programmeer against the unpaced
// simulator, where the program alone limits the run (goal: under 2 s).

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "CliProces.h"
#include "RadioSim.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

constexpr double kByteTijd = 10.0 / 2400.0;  // seconds a byte takes on the line (8N1)
constexpr double kSlotWacht = 1.0;           // the final wait after a transfer

std::vector<std::uint8_t> Image() {
    std::vector<std::uint8_t> image(8192);
    for (std::size_t a = 0; a < image.size(); ++a) image[a] = static_cast<std::uint8_t>(a * 73 + 5);
    for (std::size_t a = 0xB4; a < 0xB8; ++a) image[a] = 0xD2;  // the simulator's password
    return image;
}

// A working folder with the image, and a folder for the backups of the measured runs.
class Werkmap {
public:
    Werkmap() {
        fs::create_directories(pad_ / "data");
        const std::vector<std::uint8_t> image = Image();
        std::ofstream f(pad_ / "plan.bin", std::ios::binary);
        f.write(reinterpret_cast<const char*>(image.data()),
                static_cast<std::streamsize>(image.size()));
    }
    // Runs the program to its end; answers its wall time in seconds, negative on failure.
    double Draai(const std::vector<std::string>& args) const {
        const auto begin = Klok::now();
        LopendeCli cli(args, pad_.string(), "/dev/null",
                       {"XDG_DATA_HOME=" + (pad_ / "data").string()});
        const CliUitkomst u = cli.Wacht();
        const std::chrono::duration<double> wand = Klok::now() - begin;
        return u.code == 0 ? wand.count() : -1;
    }

private:
    TijdelijkeMap map_{"korvain9-bench"};
    const fs::path pad_ = map_.Pad();
};

// One run of the program against a simulator keeping to the line's speed, measured against
// the line's own time plus the final wait (goal: at most 1.02 x).
void TegenDeLijn(benchmark::State& state, const std::vector<std::string>& simOpties,
                 const std::vector<std::string>& args, double lijn) {
    RadioSim sim(Image(), simOpties, true);
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    const Werkmap map;
    std::vector<std::string> volledig = args;
    volledig.insert(volledig.end(), {"--stil", "--poort", sim.Poort()});
    double wand = 0;
    for (auto _ : state) {
        wand = map.Draai(volledig);
        if (wand < 0) return state.SkipWithError("the command did not succeed");
        state.SetIterationTime(wand);
    }
    state.counters["wand_s"] = wand;
    state.counters["lijn_s"] = lijn;
    state.counters["verhouding"] = wand / lijn;
    state.counters["binnen_doel"] = wand / lijn <= 1.02 ? 1 : 0;
}

void BM_Lees8KGetimed(benchmark::State& state) {
    TegenDeLijn(state, {}, {"lees", "-o", "uit.bin"}, 8204 * kByteTijd + kSlotWacht);
}
BENCHMARK(BM_Lees8KGetimed)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The simulator takes the stream at the line's speed behind a pseudo-terminal that takes every
// byte at once: the program must follow the radio.
void BM_Programmeer8KLijnsnelheid(benchmark::State& state) {
    TegenDeLijn(state, {"--lijnsnelheid"}, {"programmeer", "plan.bin"},
                24582 * kByteTijd + kSlotWacht);
}
BENCHMARK(BM_Programmeer8KLijnsnelheid)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_Programmeer8KOngetimed(benchmark::State& state) {
    RadioSim sim(Image(), {});
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    const Werkmap map;
    double langste = 0;
    for (auto _ : state) {
        const double wand =
            map.Draai({"programmeer", "plan.bin", "--stil", "--poort", sim.Poort()});
        if (wand < 0) return state.SkipWithError("programmeer did not succeed");
        langste = std::max(langste, wand);
        state.SetIterationTime(wand);
    }
    state.counters["langste_s"] = langste;
    state.counters["binnen_doel"] = langste < 2.0 ? 1 : 0;
}
BENCHMARK(BM_Programmeer8KOngetimed)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
