// The grid's editing commands on a full 8K table, each through the main window as a user
// gives it, the new image decoded into all 470 grid rows included: a paste of 469 records
// (as records and as spreadsheet text), a sort of 469 records, and an undo. Each should take
// well under 50 ms (undo under 10 ms) for the window to feel immediate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "Berichten.h"
#include "Bewerken.h"
#include "ChannelCodec.h"
#include "KanaalPlakken.h"
#include "Main.h"
#include "StringGrid.h"

namespace {

// Messages shown during a run: a refused command measures nothing.
int meldingen = 0;

// A main window with an empty 8K image whose 469 records all differ.
std::unique_ptr<TForm1> VolVenster() {
    meldingen = 0;
    berichten::ZetBerichtHook([](const berichten::Bericht&) {
        ++meldingen;
        return QMessageBox::Ok;
    });
    auto form = std::make_unique<TForm1>();
    form->Leeg8K1->trigger();
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        eeprom::SchrijfKanaalVeld(EEprom, 0, p, std::to_string(p));
        eeprom::SchrijfKanaalVeld(EEprom, 1, p,
                                  "145." + std::to_string(10000 + (p * 7919) % 90000));
        eeprom::SchrijfKanaalVeld(EEprom, 2, p, "430." + std::to_string(10000 + p));
    }
    form->LeesEEpromData();
    form->BeginGeschiedenis();
    return form;
}

// Every command measured must have done its work.
void Controleer(benchmark::State& state, const TForm1& form) {
    if (meldingen > 0) state.SkipWithError("the command was refused");
    if (!form.Bewerken1->Geschiedenis().KanOngedaan()) state.SkipWithError("nothing changed");
}

void BM_Plak469Records(benchmark::State& state) {
    const auto form = VolVenster();
    const std::string bytes = eeprom::RecordBytes(EEprom, 1, eeprom::kMaxPositions);
    // Pasted one position down each time, so that every paste changes the image.
    auto* mime = new QMimeData;
    mime->setData(TBewerken::kRecordFormaat,
                  QByteArray(bytes.data() + eeprom::kRecordSize,
                             static_cast<int>(bytes.size() - eeprom::kRecordSize)));
    QApplication::clipboard()->setMimeData(mime);
    for (auto _ : state) {
        form->StringGrid1->SelecteerBereik({0, 1, 0, 1});
        form->Bewerken1->Plak();
    }
    Controleer(state, *form);
}
BENCHMARK(BM_Plak469Records)->Unit(benchmark::kMillisecond);

void BM_Plak469RegelsTekst(benchmark::State& state) {
    const auto form = VolVenster();
    eeprom::CelBlok blok;
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        const eeprom::ChannelRow rij = eeprom::DecodeerKanaal(EEprom, p);
        blok.cellen.emplace_back(rij.begin(), rij.end());
    }
    // The records in reverse order, so that every cell of the table is read and most written.
    std::reverse(blok.cellen.begin(), blok.cellen.end());
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(eeprom::KopieTekst(blok, false)));
    QApplication::clipboard()->setMimeData(mime);
    for (auto _ : state) {
        form->StringGrid1->SelecteerBereik({0, 1, 0, 1});
        form->Bewerken1->Plak();
    }
    Controleer(state, *form);
}
BENCHMARK(BM_Plak469RegelsTekst)->Unit(benchmark::kMillisecond);

void BM_Sorteer469(benchmark::State& state) {
    const auto form = VolVenster();
    bool oplopend = true;
    for (auto _ : state) {
        form->StringGrid1->SelecteerBereik({0, 1, 0, 1});
        form->Bewerken1->Sorteer(eeprom::SorteerSleutel::TxFrequentie, oplopend);
        oplopend = !oplopend;
    }
    Controleer(state, *form);
}
BENCHMARK(BM_Sorteer469)->Unit(benchmark::kMillisecond);

void BM_Ongedaan(benchmark::State& state) {
    const auto form = VolVenster();
    form->StringGrid1->SelecteerBereik({0, 1, 0, 1});
    form->Bewerken1->Sorteer(eeprom::SorteerSleutel::TxFrequentie, false);
    for (auto _ : state) {
        form->Bewerken1->Ongedaan();
        state.PauseTiming();
        form->Bewerken1->Opnieuw();
        state.ResumeTiming();
    }
    Controleer(state, *form);
}
BENCHMARK(BM_Ongedaan)->Unit(benchmark::kMillisecond);

}  // namespace
