// korvain9-cli on an 8K image, each command as a whole process the way a script runs it:
// start-up, reading the file, the work and writing the result. Goal: each under 20 ms.

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChannelCodec.h"
#include "CliProces.h"
#include "ImageFile.h"
#include "SettingsMap.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;

// A folder with two 8K images that differ in every channel record and in some settings.
class Werkmap {
public:
    Werkmap() {
        eeprom::Image a{};
        eeprom::ImageKind soort = eeprom::ImageKind::K8;
        eeprom::SettingsModel model;
        eeprom::MaakLeegImage(a, soort);
        eeprom::SchakelImageSoort(a, soort, model, soort);
        eeprom::Image b = a;
        for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
            const std::string f = std::to_string(100 + p % 900) + ".12500";
            eeprom::SchrijfKanaalVeld(a, 1, p, f);
            eeprom::SchrijfKanaalVeld(b, 1, p, f.substr(0, 5) + "5000");
            eeprom::SchrijfKanaalVeld(b, 5, p, "12,5(5)");
        }
        b[0x05] = 0x12;
        b[0x1FF9] = 0x00;
        ok_ = eeprom::BewaarImageBestand(A(), a, soort).ok &&
              eeprom::BewaarImageBestand(B(), b, soort).ok;
    }
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] std::string Pad() const { return pad_.string(); }
    [[nodiscard]] std::string A() const { return (pad_ / "a.bin").string(); }
    [[nodiscard]] std::string B() const { return (pad_ / "b.bin").string(); }

private:
    TijdelijkeMap map_{"korvain9-bench"};
    const fs::path pad_ = map_.Pad();
    bool ok_ = false;
};

const Werkmap& Map();

void Proces(benchmark::State& state, const std::vector<std::string>& args, int verwacht) {
    if (!Map().ok()) {
        state.SkipWithError("the images could not be written");
        return;
    }
    for (auto _ : state) {
        // Standard output goes to /dev/null: the result is made and written, not kept.
        if (DraaiCli(args, Map().Pad(), "/dev/null").code != verwacht) {
            state.SkipWithError("unexpected exit code");
            break;
        }
    }
}

const Werkmap& Map() {
    static const Werkmap map;
    return map;
}

void BM_Toon8K(benchmark::State& state) {
    Proces(state, {"toon", Map().A()}, 0);
}
void BM_CsvUit8K(benchmark::State& state) {
    Proces(state, {"csv-uit", Map().A()}, 0);
}
void BM_Vergelijk8K(benchmark::State& state) {
    Proces(state, {"vergelijk", Map().A(), Map().B()}, 1);
}
void BM_Export8K(benchmark::State& state) {
    Proces(state, {"export", Map().A()}, 0);
}

BENCHMARK(BM_Toon8K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CsvUit8K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Vergelijk8K)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Export8K)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
