// What a technician waits for at the radio: an 8K read and an 8K programming run against the
// radio simulator keeping to the line's 2400 baud (8N1, 10 bit times a byte) both ways, each
// reported as the ratio of its wall time to the line's own time plus the fixed 1 s final wait
// (goal: at most 1.02); and an unpaced 8K programming run, where the program itself is all that
// limits the transfer, with the longest stall of the event loop during it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Berichten.h"
#include "KindProces.h"
#include "Main.h"
#include "Programmeer.h"
#include "StringGrid.h"

namespace {

constexpr double kByteTijd = 10.0 / 2400.0;  // seconds a byte takes on the line
constexpr double kSlotWacht = 1.0;           // the final wait after a transfer

// The radio simulator on COM1 of a private ports folder, with an 8K image; timed, it sends and
// takes bytes at the line's rate.
class Simulator {
public:
    explicit Simulator(bool getimed) {
        const std::string d = dir_.path().toStdString();
        ::setenv("KORVAIN9_PORTS_DIR", d.c_str(), 1);
        const std::string klaar = d + "/klaar";
        {
            std::ofstream out(d + "/beeld.bin", std::ios::binary);
            for (int a = 0; a < 8192; ++a) out.put(static_cast<char>(a * 73 + 5));
        }
        std::vector<std::string> args = {KORVAIN9_RADIOSIM, "--poort",         "1",  "--beeld",
                                         d + "/beeld.bin",  "--klaar-bestand", klaar};
        args.push_back(getimed ? "--lijnsnelheid" : "--ongetimed");
        proces_.emplace(args);
        klaar_ = proces_->Gestart() && WachtOpBestand(klaar, std::chrono::seconds(5));
    }
    [[nodiscard]] bool Klaar() const { return klaar_; }

private:
    QTemporaryDir dir_;
    std::optional<KindProces> proces_;  // stopped before its folder goes
    bool klaar_ = false;
};

// The main window and the dialog, shown as a user finds them.
struct Vensters {
    Vensters() {
        // The backups of the measured transfers go to a folder of the benchmark's own.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        berichten::ZetBerichtHook([this](const berichten::Bericht& b) {
            meldingen.push_back(b.tekst.toStdString());
            return QMessageBox::Ok;
        });
        hoofd.show();
        dialoog.show();
        shown = QTest::qWaitForWindowExposed(&dialoog);
    }
    ~Vensters() { berichten::ZetBerichtHook({}); }

    // Waits for the result label; false when it did not come in time.
    bool WachtOpLabel(const QString& tekst, int ms) {
        return QTest::qWaitFor([&] { return dialoog.Label3->text() == tekst; }, ms);
    }

    QTemporaryDir data;
    TForm1 hoofd;
    TForm7 dialoog;
    std::vector<std::string> meldingen;
    bool shown = false;
};

void Meld(benchmark::State& state, const Vensters& v) {
    if (!v.shown) state.SkipWithError("dialog not shown");
    if (!v.meldingen.empty()) state.SkipWithError(("message: " + v.meldingen.front()).c_str());
}

void BM_Lezen8KGetimed(benchmark::State& state) {
    Simulator sim(true);
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    Vensters v;
    double wand = 0;
    for (auto _ : state) {
        v.dialoog.Label3->setText(QStringLiteral("?"));
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(v.dialoog.Button2, Qt::LeftButton);
        if (!v.WachtOpLabel(QStringLiteral("8204 : bytes gelezen."), 60000)) {
            return state.SkipWithError("read did not complete");
        }
        wand = klok.nsecsElapsed() / 1e9;
        state.SetIterationTime(wand);
    }
    Meld(state, v);
    state.counters["wand_s"] = wand;
    state.counters["lijn_s"] = 8204 * kByteTijd + kSlotWacht;
    state.counters["verhouding"] = wand / (8204 * kByteTijd + kSlotWacht);
}
BENCHMARK(BM_Lezen8KGetimed)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// One programming run of an 8K image: wall time until the result label, the time the loop
// itself took (until the final wait started), and the longest gap between two turns of a
// 1 ms timer, i.e. the longest stall of the event loop.
struct Programmeerrun {
    double wand = 0, lus = 0, stilstandMs = 0;
    bool ok = false;
};

Programmeerrun Programmeer(Vensters& v) {
    Programmeerrun r;
    for (int a = 0; a < 8192; ++a)
        EEprom[static_cast<std::size_t>(a)] = static_cast<std::uint8_t>(a);
    Instellingen.AlgemeenPaswoord = "D2D2D2D2";  // the simulator's password
    v.hoofd.ZetBewerkStand();
    v.dialoog.hide();
    v.dialoog.show();  // "&Programmeren" is usable with an image loaded
    QElapsedTimer klok, tik;
    QTimer tikker;
    tikker.setTimerType(Qt::PreciseTimer);
    tikker.setInterval(1);
    qint64 vorige = 0;
    QObject::connect(&tikker, &QTimer::timeout, [&] {
        const qint64 nu = tik.nsecsElapsed();
        r.stilstandMs = std::max(r.stilstandMs, (nu - vorige) / 1e6);
        vorige = nu;
    });
    tik.start();
    tikker.start();
    klok.start();
    QTest::mouseClick(v.dialoog.Button3, Qt::LeftButton);  // returns when the loop has ended
    r.lus = klok.nsecsElapsed() / 1e9;
    tikker.stop();
    r.ok = v.WachtOpLabel(QStringLiteral("8192 : bytes geschreven."), 30000);
    r.wand = klok.nsecsElapsed() / 1e9;
    return r;
}

// Timed, the simulator takes the stream at the line's speed behind a pseudo-terminal that
// takes everything at once and reports no output queue: the run must follow the radio, and
// its wall time is compared with the line's time plus the final wait. Unpaced, the program
// alone limits the run: the loop's time and the longest stall of the event loop show what it
// costs.
void BM_Programmeren8K(benchmark::State& state, bool getimed) {
    Simulator sim(getimed);
    if (!sim.Klaar()) return state.SkipWithError("simulator not ready");
    Vensters v;
    Programmeerrun r;
    for (auto _ : state) {
        r = Programmeer(v);
        if (!r.ok) return state.SkipWithError("programming did not complete");
        state.SetIterationTime(r.wand);
    }
    Meld(state, v);
    state.counters["wand_s"] = r.wand;
    state.counters["lus_s"] = r.lus;
    if (getimed) {
        const double lijn = 24582 * kByteTijd + kSlotWacht;
        state.counters["lijn_s"] = lijn;
        state.counters["verhouding"] = r.wand / lijn;
        state.counters["binnen_doel"] = r.wand / lijn <= 1.02 ? 1 : 0;
    } else {
        state.counters["stilstand_ms"] = r.stilstandMs;
    }
}
BENCHMARK_CAPTURE(BM_Programmeren8K, Getimed, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_Programmeren8K, Ongetimed, false)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

}  // namespace
