// The main window's two costs a technician feels: opening an 8K file until the grid holds
// every row's texts, and start-up until the main window is shown, next to a bare Qt window
// holding an empty 470 x 14 grid for comparison. Start-up also sets up the program's look
// (style, narrow face, Qt's Dutch translations), which may add at most 5 ms and 2 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <memory>

#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "Berichten.h"
#include "Main.h"
#include "StringGrid.h"
#include "Uiterlijk.h"

namespace {

// Resident memory of this process in kilobytes.
long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long paginas = 0;
    long resident = 0;
    statm >> paginas >> resident;
    return resident * 4;
}

// The look as start-up sets it up, the first time in this process: what start-up pays for
// it in time and memory. Every benchmark of the program's own windows runs with the look.
struct EersteInrichting {
    double ms;
    long kb;
};
const EersteInrichting& Inrichting() {
    static const EersteInrichting eerste = [] {
        const long voor = RssKb();
        const auto begin = std::chrono::steady_clock::now();
        TUiterlijk::RichtIn(*qApp);
        const std::chrono::duration<double, std::milli> duur =
            std::chrono::steady_clock::now() - begin;
        return EersteInrichting{duur.count(), RssKb() - voor};
    }();
    return eerste;
}

// The first set-up of the look is reported on its own with the memory it added; the timed
// calls after it read the translations from disk again each time.
void BM_UiterlijkInrichten(benchmark::State& state) {
    QApplication& app = *qApp;
    const EersteInrichting& eerste = Inrichting();
    state.counters["eerste_ms"] = eerste.ms;
    state.counters["geheugen_kb"] = static_cast<double>(eerste.kb);
    for (auto _ : state) {
        TUiterlijk::RichtIn(app);
        state.PauseTiming();
        // One set of translations at a time, as in the program.
        for (QTranslator* t : app.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        state.ResumeTiming();
    }
    TUiterlijk::RichtIn(app);
}
BENCHMARK(BM_UiterlijkInrichten)->Unit(benchmark::kMillisecond);

void BM_Open8KTotGevuldGrid(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pad = dir.filePath(QStringLiteral("bench.bin"));
    {
        std::ofstream f(pad.toStdString(), std::ios::binary);
        for (int i = 0; i < 8192; ++i) f.put(static_cast<char>(i * 37 + 11));
    }
    berichten::ZetBestandHook([&](const berichten::BestandsVraag&) { return pad; });
    Inrichting();
    TForm1 form;
    form.show();
    for (auto _ : state) {
        form.Open1Click();
        // Every row's texts are in the grid once Open returns.
        benchmark::DoNotOptimize(form.StringGrid1->Cell(13, 469));
    }
    if (form.StringGrid1->RowCount() != 470 || form.StringGrid1->Cell(0, 469).isEmpty()) {
        state.SkipWithError("grid not filled");
    }
    berichten::ZetBestandHook({});
}
BENCHMARK(BM_Open8KTotGevuldGrid)->Unit(benchmark::kMillisecond);

void BM_StartHoofdvenster(benchmark::State& state) {
    Inrichting();
    for (auto _ : state) {
        auto form = std::make_unique<TForm1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get())) state.SkipWithError("not shown");
        state.PauseTiming();
        form.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartHoofdvenster)->Unit(benchmark::kMillisecond);

void BM_StartKaalVenster(benchmark::State& state) {
    for (auto _ : state) {
        auto venster = std::make_unique<QMainWindow>();
        venster->resize(774, 571);
        venster->setCentralWidget(new QTableWidget(470, 14));
        venster->show();
        if (!QTest::qWaitForWindowExposed(venster.get())) state.SkipWithError("not shown");
        state.PauseTiming();
        venster.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartKaalVenster)->Unit(benchmark::kMillisecond);

}  // namespace
