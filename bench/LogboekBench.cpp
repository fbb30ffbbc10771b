// The ledger on SQLite, in a folder of its own holding 100,000 rows. Goals: appending a row
// the way the post-transfer step does (its own connection, the write, closing) at most 5 ms,
// at the median and at the 99th percentile; `korvain9-cli logboek --radio X` as a whole
// process at most 50 ms; the ledger window's filters answering (their first page shown) within
// 100 ms.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <benchmark/benchmark.h>

#include "CliProces.h"
#include "Logboek.h"
#include "LogboekModel.h"
#include "LogboekSchrijver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRijen = 100000;
constexpr const char* kRadio = "B3NCH001";  // the ident of 10 of those rows

// 100,000 rows of 1,000 radios on 8 benches over a year, written in one transaction.
class Werkmap {
public:
    Werkmap() {
        std::string sjabloon =
            (fs::temp_directory_path() / "korvain9-logboek-bench-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) return;
        map_ = sjabloon;
        {
            logboek::TLogboek maak(Adres());
            if (!maak.Open()) return;
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "vul");
            db.setDatabaseName(QString::fromStdString(Adres().Pad()));
            ok_ = db.open() && db.transaction();
            QSqlQuery q(db);
            q.prepare(QStringLiteral(
                "INSERT INTO overdrachten (uuid, tijd, programma, versie, gebruiker, host, poort, "
                "apparaat, richting, soort, uitkomst, duur_ms, bytes, fabriekscode, oproepcode, "
                "ident, softwareversie, sha256, backup) VALUES (?, ?, 'korvain9-cli', '1.6.0.11', "
                "'technicus', ?, 'COM1', '/dev/ttyS0', 'geprogrammeerd', '8K', ?, 39000, 8192, ?, "
                "?, ?, '03', ?, ?)"));
            for (int i = 0; ok_ && i < kRijen; ++i) {
                char uuid[40];
                std::snprintf(uuid, sizeof uuid, "%08x-0000-4000-8000-%012x", i, i);
                char tijd[32];
                std::snprintf(tijd, sizeof tijd, "2025-%02d-%02dT%02d:%02d:%02d.000Z",
                              1 + i / 8334 % 12, 1 + i % 28, i % 24, i % 60, i / 60 % 60);
                const int radio = i % 1000;
                char code[16];
                std::snprintf(code, sizeof code, "%06d", 100000 + radio);
                char ident[16];
                std::snprintf(ident, sizeof ident, "%08X", 0x10000000 + radio);
                q.addBindValue(QString::fromLatin1(uuid));
                q.addBindValue(QString::fromLatin1(tijd));
                q.addBindValue(QStringLiteral("bank%1").arg(i % 8));
                q.addBindValue(i % 50 == 0 ? QStringLiteral("geen antwoord")
                                           : QStringLiteral("gelukt"));
                q.addBindValue(QString::fromLatin1(code));
                q.addBindValue(
                    QStringLiteral("AAAA%1").arg(radio % 10000, 4, 10, QLatin1Char('0')));
                q.addBindValue(i % 10000 == 7 ? QString::fromLatin1(kRadio)
                                              : QString::fromLatin1(ident));
                q.addBindValue(QString(64, QLatin1Char('a' + i % 6)));
                q.addBindValue(
                    QStringLiteral("2025-01-01_120000_COM1_8K_geprogrammeerd_%1.bin").arg(i));
                ok_ = q.exec();
            }
            ok_ = ok_ && db.commit();
            q.finish();
            // The filling's pages go from the write-ahead log into the file, as SQLite does
            // on its own after a while: the appends are measured on a ledger at rest.
            ok_ = ok_ && q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("vul");
    }
    ~Werkmap() {
        if (!map_.empty()) fs::remove_all(map_);
    }
    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] std::string Map() const { return map_.string(); }
    [[nodiscard]] logboek::TLogboekAdres Adres() const {
        return logboek::TLogboekAdres::SQLite((map_ / "korvain9" / "logboek.sqlite").string());
    }

private:
    fs::path map_;
    bool ok_ = false;
};

const Werkmap& Map() {
    static const Werkmap map;
    return map;
}

double Percentiel(std::vector<double> ms, double p) {
    std::sort(ms.begin(), ms.end());
    const std::size_t i = std::min(ms.size() - 1, static_cast<std::size_t>(p * ms.size()));
    return ms[i];
}

// Each iteration one row, through the writer a transfer uses: its own connection, the
// statement, closing. The median and the 99th percentile of the iterations are reported.
void BM_RijToevoegen(benchmark::State& state) {
    if (!Map().ok()) {
        state.SkipWithError("the ledger could not be filled");
        return;
    }
    logboek::TLogboekKeuze keuze;
    keuze.lokaal = Map().Adres();
    const logboek::TLogboekSchrijver schrijver(keuze);
    std::vector<double> ms;
    // New uuids in every run of the benchmark: a uuid already there would write nothing.
    static int n = 0;
    for (auto _ : state) {
        logboek::TLogboekRij rij;
        char uuid[40];
        std::snprintf(uuid, sizeof uuid, "bbbbbbbb-0000-4000-8000-%012x", n++);
        rij.uuid = uuid;
        rij.tijd = "2026-05-20T12:00:00.000Z";
        rij.programma = "korvain9-cli";
        rij.uitkomst = "gelukt";
        rij.ident = "12345678";
        const auto begin = std::chrono::steady_clock::now();
        const logboek::TSchrijfUitkomst u = schrijver.Schrijf(rij);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
        if (!u.opgeslagen) {
            state.SkipWithError(u.fout.c_str());
            break;
        }
    }
    if (!ms.empty()) {
        state.counters["mediaan_ms"] = Percentiel(ms, 0.5);
        state.counters["p99_ms"] = Percentiel(ms, 0.99);
    }
}

// korvain9-cli logboek --radio over the 100,000 rows, as a script runs it.
void BM_LogboekRadio(benchmark::State& state) {
    if (!Map().ok()) {
        state.SkipWithError("the ledger could not be filled");
        return;
    }
    const std::vector<std::string> zet{"XDG_DATA_HOME=" + Map().Map(), "KORVAIN9_LOGBOEK="};
    for (auto _ : state) {
        const CliUitkomst u =
            LopendeCli({"logboek", "--radio", kRadio}, Map().Map(), "/dev/null", zet).Wacht();
        if (u.code != 0) {
            state.SkipWithError(("exit " + std::to_string(u.code) + ": " + u.fout).c_str());
            break;
        }
    }
}

// The ledger window's search as a filter change makes it: the ledger opened and the first page
// of the rows found read; and a page far down, as scrolling fetches it.
void BM_VensterFilter(benchmark::State& state) {
    if (!Map().ok()) {
        state.SkipWithError("the ledger could not be filled");
        return;
    }
    logboek::TZoekOpdracht z;
    switch (state.range(0)) {
        case 1:
            z.radio = kRadio;
            break;
        case 2:
            z.mislukt = true;
            break;
        case 3:
            z.poorten = {"COM1"};
            z.sinds = "2025-06-01T00:00:00.000Z";
            z.tot = "2025-07-01T00:00:00.000Z";
            break;
        default:
            break;
    }
    TLogboekModel model;
    for (auto _ : state) {
        if (!model.Zoek(Map().Adres(), z)) {
            state.SkipWithError(model.Fout().c_str());
            break;
        }
        benchmark::DoNotOptimize(model.rowCount());
        if (state.range(1) != 0) {
            for (int i = 0; i < 50 && model.canFetchMore(QModelIndex()); ++i) {
                model.fetchMore(QModelIndex());
            }
        }
    }
    state.SetLabel(state.range(0) == 0   ? "alles"
                   : state.range(0) == 1 ? "radio"
                   : state.range(0) == 2 ? "alleen mislukt"
                                         : "poort en maand");
}

BENCHMARK(BM_RijToevoegen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2000);
BENCHMARK(BM_LogboekRadio)->Unit(benchmark::kMillisecond)->UseRealTime();
// Second argument 1: also 50 pages further down (10,000 rows), as a long scroll fetches them.
BENCHMARK(BM_VensterFilter)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ArgsProduct({{0, 1, 2, 3}, {0}})
    ->Args({0, 1});

}  // namespace

BENCHMARK_MAIN();
