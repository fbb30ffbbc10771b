// korvain9-cli poorten and dokter (without --radio) as whole processes, as a user starts them:
// on this machine, and on a fake busy desktop (five adapters, 400 processes with 40 open files
// each, brltty's rules, ModemManager running) where the pass over /proc is the work. The goal
// is 50 ms a run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "CliProces.h"
#include "NepSysteem.h"

namespace {

void Bureaublad(NepSysteem& s) {
    const struct {
        const char* naam;
        const char* driver;
        const char* vendor;
        const char* product;
    } adapters[] = {{"ttyUSB0", "ftdi_sio", "0403", "6001"},
                    {"ttyUSB1", "ch341", "1a86", "7523"},
                    {"ttyUSB2", "cp210x", "10c4", "ea60"},
                    {"ttyUSB3", "pl2303", "067b", "2303"},
                    {"ttyACM0", "cdc_acm", "2e8a", "000a"}};
    int poort = 2;
    for (const auto& a : adapters) {
        s.VoegToe({a.naam, a.driver, a.vendor, a.product, "Maker", "Product", "SN1", poort++, "",
                   "188:" + std::to_string(poort)});
    }
    for (int n = 0; n < 4; ++n) s.VoegUartToe(n, n == 0 ? 4 : 0);
    s.Schrijf("/usr/bin/brltty", "");
    s.Schrijf("/usr/lib/udev/rules.d/85-brltty.rules",
              "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\"\n");
    std::vector<std::string> open;
    for (int i = 0; i < 40; ++i) open.push_back("/home/alice/bestand" + std::to_string(i));
    for (int pid = 1000; pid < 1400; ++pid) {
        s.Proces(pid, pid == 1000 ? "ModemManager" : "proces" + std::to_string(pid), open);
    }
}

void Draai(benchmark::State& state, const std::vector<std::string>& args,
           const std::vector<std::string>& zet) {
    for (auto _ : state) {
        const CliUitkomst u = LopendeCli(args, "/tmp", std::string(), zet).Wacht();
        // dokter exits 1 when a check fails; anything else is not a run of the command.
        if (u.code != 0 && u.code != 1) return state.SkipWithError(u.fout.c_str());
    }
}

void BM_PoortenDezeMachine(benchmark::State& state) {
    Draai(state, {"poorten"}, {});
}
void BM_DokterDezeMachine(benchmark::State& state) {
    Draai(state, {"dokter"}, {});
}

void BM_PoortenDrukBureaublad(benchmark::State& state) {
    NepSysteem s;
    Bureaublad(s);
    Draai(state, {"poorten"},
          {"KORVAIN9_SYSTEEMWORTEL=" + s.Wortel(), "KORVAIN9_PORTS_DIR=" + s.PoortenMap()});
}
void BM_DokterDrukBureaublad(benchmark::State& state) {
    NepSysteem s;
    Bureaublad(s);
    Draai(state, {"dokter", "--poort", "2"},
          {"KORVAIN9_SYSTEEMWORTEL=" + s.Wortel(), "KORVAIN9_PORTS_DIR=" + s.PoortenMap()});
}

BENCHMARK(BM_PoortenDezeMachine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DokterDezeMachine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PoortenDrukBureaublad)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DokterDrukBureaublad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
