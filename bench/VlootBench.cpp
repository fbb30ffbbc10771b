// korvain9-cli vloot at the radio's true line speed: simulators that send and take their bytes
// at 2400 baud, each radio read, programmed and read back. Four radios at once against one
// alone: the goal is a wall time of at most 1.05 x that of one radio, since every radio has a
// line of its own. The CPU time the program spends per radio is reported beside it.
// 2K radios, so that a run takes under a minute (an 8K run is four times as long and shows the
// same ratio).
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "CliProces.h"
#include "RadioSim.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

constexpr double kDoel = 1.05;

std::vector<std::uint8_t> Image(unsigned zaad) {
    std::vector<std::uint8_t> image(2048);
    for (std::size_t a = 0; a < image.size(); ++a) {
        image[a] = static_cast<std::uint8_t>(a * 73 + 5 + zaad * 11);
    }
    image[0xBC] |= 0x01;                                        // a 2K radio
    for (std::size_t a = 0xB4; a < 0xB8; ++a) image[a] = 0xD2;  // the simulator's password
    return image;
}

double CpuSeconden() {
    rusage r{};
    ::getrusage(RUSAGE_CHILDREN, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

class Werkmap {
public:
    Werkmap() {
        fs::create_directories(pad_ / "data");
        const std::vector<std::uint8_t> plan = Image(0);
        std::ofstream f(pad_ / "plan.bin", std::ios::binary);
        f.write(reinterpret_cast<const char*>(plan.data()),
                static_cast<std::streamsize>(plan.size()));
    }

    struct Meting {
        double wand = -1;  // seconds; negative when the run did not verify every radio
        double cpu = 0;    // seconds of the program's own CPU time
    };
    // One fleet run over the simulators' ports, as a script starts it.
    Meting Vloot(const std::vector<std::unique_ptr<RadioSim>>& sims) const {
        std::string poorten;
        for (const auto& s : sims) poorten += (poorten.empty() ? "" : ",") + s->Poort();
        const double cpu = CpuSeconden();
        const auto begin = Klok::now();
        LopendeCli cli({"vloot", "plan.bin", "--poorten", poorten, "--stil"}, pad_.string(),
                       "/dev/null", {"XDG_DATA_HOME=" + (pad_ / "data").string()});
        const CliUitkomst u = cli.Wacht();
        Meting m;
        m.cpu = CpuSeconden() - cpu;
        if (u.code == 0) m.wand = std::chrono::duration<double>(Klok::now() - begin).count();
        return m;
    }

private:
    TijdelijkeMap map_{"korvain9-bench"};
    const fs::path pad_ = map_.Pad();
};

std::vector<std::unique_ptr<RadioSim>> Simulators(unsigned n) {
    std::vector<std::unique_ptr<RadioSim>> sims;
    for (unsigned i = 0; i < n; ++i) {
        sims.push_back(std::make_unique<RadioSim>(
            Image(i + 1), std::vector<std::string>{"--lijnsnelheid"}, true));
        if (!sims.back()->Klaar()) return {};
    }
    return sims;
}

void BM_VierRadiosTegenEen(benchmark::State& state) {
    const Werkmap map;
    for (auto _ : state) {
        const auto een = Simulators(1);
        const auto vier = Simulators(4);
        if (een.empty() || vier.empty()) return state.SkipWithError("simulators not ready");
        const Werkmap::Meting m1 = map.Vloot(een);
        const Werkmap::Meting m4 = map.Vloot(vier);
        if (m1.wand < 0 || m4.wand < 0) return state.SkipWithError("a radio was not verified");
        state.SetIterationTime(m4.wand);
        state.counters["een_s"] = m1.wand;
        state.counters["vier_s"] = m4.wand;
        state.counters["verhouding"] = m4.wand / m1.wand;
        state.counters["binnen_doel"] = m4.wand / m1.wand <= kDoel ? 1 : 0;
        state.counters["cpu_een_radio_ms"] = m1.cpu * 1000;
        state.counters["cpu_per_radio_bij_vier_ms"] = m4.cpu * 1000 / 4;
    }
}
BENCHMARK(BM_VierRadiosTegenEen)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
