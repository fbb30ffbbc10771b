// Start-up as a user feels it: from exec until the first window is mapped on an X server
// (Xvfb), the processor time used until then (which other work on the machine disturbs less
// than the wall time), and the resident memory once the program has settled, for the editor
// and for a bare Qt main window with the same 470 x 14 table. Both are measured in the same run, in
// interleaved rounds (the one that goes first alternates), so that a busy machine weighs on
// both alike. The counters give the medians, their difference and their ratio; the goal is at
// most 5 ms and 2 MB over the bare window.
//
// Beside the resident memory, the anonymous memory: what the program itself holds (heap,
// buffers, relocated data). The rest of the resident set is clean pages of the program's and
// the libraries' files, which the kernel maps in whole blocks around every page used, shares
// with every other program using the same library, and drops when memory runs short.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "XvfbSessie.h"

// After the project's headers: the X11 headers define macros that clash with other names.
#include <X11/Xlib.h>

namespace {

using Klok = std::chrono::steady_clock;

struct Meting {
    double ms = 0;      // exec to the first map, wall time
    double cpuMs = 0;   // processor time used until the first map
    double rssMb = 0;   // resident memory once settled
    double anonMb = 0;  // of which anonymous
};

// A line "Naam:  1234 kB" of a /proc file of a process, in megabytes; 0 when it cannot be read.
double ProcMb(pid_t pid, const std::string& bestand, const std::string& naam) {
    std::ifstream invoer("/proc/" + std::to_string(pid) + "/" + bestand);
    std::string regel;
    while (std::getline(invoer, regel)) {
        if (regel.rfind(naam, 0) == 0) {
            std::istringstream waarde(regel.substr(naam.size()));
            double kb = 0;
            waarde >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

// The processor time all threads of a process have used so far, in milliseconds; the
// scheduler counts it in nanoseconds. Negative when the process is gone.
double CpuMs(pid_t pid) {
    const std::filesystem::path taken = "/proc/" + std::to_string(pid) + "/task";
    std::error_code fout;
    double ns = 0;
    bool gevonden = false;
    for (const auto& taak : std::filesystem::directory_iterator(taken, fout)) {
        std::ifstream schedstat(taak.path() / "schedstat");
        double opCpu = 0;
        if (schedstat >> opCpu) {
            ns += opCpu;
            gevonden = true;
        }
    }
    return gevonden ? ns / 1e6 : -1;
}

// Waits for the next top-level window to be mapped; false after the limit.
bool WachtOpMap(Display* d, std::chrono::milliseconds limiet) {
    const auto einde = Klok::now() + limiet;
    while (Klok::now() < einde) {
        while (XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(d)) return true;
        }
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(einde - Klok::now()).count();
        ::poll(&p, 1, static_cast<int>(std::max<long long>(rest, 1)));
    }
    return false;
}

// Starts the program, times it to its first mapped window, then waits until it has used less
// than 0.1 ms of processor time in 100 ms (at most 3 s) and reads its memory.
std::optional<Meting> Start(XvfbSessie& x, const std::string& programma) {
    Display* d = x.Verbinding();
    XSync(d, True);  // forget the maps of earlier rounds
    const std::filesystem::path pad(programma);
    const auto begin = Klok::now();
    auto proces = x.Start({pad.string()}, pad.parent_path().string());
    if (!proces->Gestart() || !WachtOpMap(d, std::chrono::seconds(20))) return std::nullopt;
    Meting m;
    m.ms = std::chrono::duration<double, std::milli>(Klok::now() - begin).count();
    const pid_t pid = proces->Pid();
    m.cpuMs = CpuMs(pid);
    double vorige = -1;
    const auto grens = Klok::now() + std::chrono::seconds(3);
    while (Klok::now() < grens) {
        const double nu = CpuMs(pid);
        if (nu - vorige < 0.1) break;
        vorige = nu;
        ::usleep(100 * 1000);
    }
    m.rssMb = ProcMb(pid, "status", "VmRSS:");
    m.anonMb = ProcMb(pid, "smaps_rollup", "Anonymous:");
    return m;
}

double Mediaan(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_StartTotEersteVenster(benchmark::State& state) {
    XvfbSessie x;
    if (!x.Draait()) {
        state.SkipWithError("Xvfb could not be started");
        return;
    }
    XSelectInput(x.Verbinding(), DefaultRootWindow(x.Verbinding()), SubstructureNotifyMask);
    const std::string programmas[2] = {KORVAIN9_BIN, KAAL_VENSTER_BIN};
    std::vector<double> ms[2], cpu[2], mb[2], anon[2];
    // One round untimed, so that both start from a warm disk cache.
    for (const std::string& p : programmas) {
        if (!Start(x, p)) {
            state.SkipWithError(("no window from " + p).c_str());
            return;
        }
    }
    int ronde = 0;
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            const int wie = (ronde + i) % 2;
            const auto m = Start(x, programmas[wie]);
            if (!m) {
                state.SkipWithError(("no window from " + programmas[wie]).c_str());
                return;
            }
            ms[wie].push_back(m->ms);
            cpu[wie].push_back(m->cpuMs);
            mb[wie].push_back(m->rssMb);
            anon[wie].push_back(m->anonMb);
        }
        ++ronde;
    }
    const double msEditor = Mediaan(ms[0]), msKaal = Mediaan(ms[1]);
    const double mbEditor = Mediaan(mb[0]), mbKaal = Mediaan(mb[1]);
    state.counters["editor_ms"] = msEditor;
    state.counters["editor_min_ms"] = *std::min_element(ms[0].begin(), ms[0].end());
    state.counters["editor_max_ms"] = *std::max_element(ms[0].begin(), ms[0].end());
    state.counters["kaal_ms"] = msKaal;
    state.counters["kaal_min_ms"] = *std::min_element(ms[1].begin(), ms[1].end());
    state.counters["kaal_max_ms"] = *std::max_element(ms[1].begin(), ms[1].end());
    state.counters["extra_ms"] = msEditor - msKaal;
    state.counters["verhouding"] = msKaal > 0 ? msEditor / msKaal : 0;
    const double cpuEditor = Mediaan(cpu[0]), cpuKaal = Mediaan(cpu[1]);
    state.counters["editor_cpu_ms"] = cpuEditor;
    state.counters["kaal_cpu_ms"] = cpuKaal;
    state.counters["extra_cpu_ms"] = cpuEditor - cpuKaal;
    state.counters["editor_rss_mb"] = mbEditor;
    state.counters["kaal_rss_mb"] = mbKaal;
    state.counters["extra_rss_mb"] = mbEditor - mbKaal;
    const double anonEditor = Mediaan(anon[0]), anonKaal = Mediaan(anon[1]);
    state.counters["editor_anon_mb"] = anonEditor;
    state.counters["kaal_anon_mb"] = anonKaal;
    state.counters["extra_anon_mb"] = anonEditor - anonKaal;
}
BENCHMARK(BM_StartTotEersteVenster)->Iterations(31)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
