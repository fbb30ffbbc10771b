/*
 * Holds the step of one read or programming click, either by itself or, after Volg, as a view on a
 * TProgrammeerRun so that the window reads one set of step names either way. By itself, BeginLezen
 * or BeginProgrammeren sets the first step. Afgelopen asks NaAfloop for the next step and starts
 * the single-shot rest timer when that step is a rest. RustVoorbij then turns the rest into its
 * transfer step and emits Verder. Once following a run, Huidig, GekozenKeuze and RustTimer answer
 * from the run, not from stap_, keuze_ or rust_.
 */
#include "ProgrammeerVerloop.h"

#include <QTimer>

#include "Overdracht.h"
#include "ProgrammeerRun.h"

TProgrammeerVerloop::TProgrammeerVerloop(QObject* parent)
    : QObject(parent), rust_(new QTimer(this)) {
    rust_->setObjectName(QStringLiteral("RustTimer"));
    rust_->setSingleShot(true);
    // Both rests, after the backup read and after programming, use this one interval.
    rust_->setInterval(TOverdracht::kHerstelMs);
    // Never early: a request inside the radio's busy time is lost.
    rust_->setTimerType(Qt::PreciseTimer);
    connect(rust_, &QTimer::timeout, this, &TProgrammeerVerloop::RustVoorbij);
}

void TProgrammeerVerloop::Volg(const TProgrammeerRun& run) {
    // Only the address is kept, so every later Huidig or GekozenKeuze reads the run as it is at
    // that moment.
    volg_ = &run;
}

TProgrammeerVerloop::Stap TProgrammeerVerloop::Huidig() const {
    if (!volg_) return stap_;
    switch (volg_->Huidig()) {
        case TRunStap::Lezen:
            // The run's read is named Reservekopie when the same order also programs, and Lezen
            // when it only reads.
            return volg_->Opdracht().programmeren ? Stap::Reservekopie : Stap::Lezen;
        case TRunStap::RustNaLezen:
            return Stap::RustVoorProgrammeren;
        case TRunStap::Programmeren:
            return Stap::Programmeren;
        case TRunStap::RustNaProgrammeren:
            return Stap::RustVoorControle;
        case TRunStap::Teruglezen:
        case TRunStap::TeruglezenOud:
        case TRunStap::Vergelijken:
            return Stap::Controle;
        // Waiting and the finished run both count as idle, so Bezig is false for them.
        case TRunStap::Wachten:
        case TRunStap::Klaar:
            break;
    }
    return Stap::Rust;
}

TProgrammeerVerloop::Keuze TProgrammeerVerloop::GekozenKeuze() const {
    if (!volg_) return keuze_;
    const TRunOpdracht& o = volg_->Opdracht();
    // The backup choice is true only when the order both reads and programs; a read-only order
    // reports neither choice.
    return {o.lezen && o.programmeren, o.controleren};
}

QTimer* TProgrammeerVerloop::RustTimer() const {
    return volg_ ? volg_->RustTimer() : rust_;
}

bool TProgrammeerVerloop::BeginLezen() {
    if (Bezig()) return false;
    // A plain read clears the choices, so GekozenKeuze reports no backup and no check for it.
    keuze_ = {};
    stap_ = Stap::Lezen;
    return true;
}

TProgrammeerVerloop::Stap TProgrammeerVerloop::BeginProgrammeren(Keuze keuze) {
    if (Bezig()) return Stap::Rust;
    keuze_ = keuze;
    // Example: Keuze{true, false} starts at Reservekopie, while Keuze{false, true} goes straight
    // to Programmeren.
    stap_ = keuze.reservekopie ? Stap::Reservekopie : Stap::Programmeren;
    return stap_;
}

TProgrammeerVerloop::Stap TProgrammeerVerloop::NaAfloop(bool gelukt) const {
    switch (stap_) {
        case Stap::Reservekopie:
            return gelukt ? Stap::RustVoorProgrammeren : Stap::Rust;
        case Stap::Programmeren:
            return gelukt && keuze_.controle ? Stap::RustVoorControle : Stap::Rust;
        case Stap::Lezen:
        case Stap::Controle:
            return Stap::Rust;
        case Stap::Rust:
        case Stap::RustVoorProgrammeren:
        case Stap::RustVoorControle:
            break;
    }
    // For Rust and the two rests the current step is answered, which Afgelopen reads as no change.
    return stap_;
}

TProgrammeerVerloop::Stap TProgrammeerVerloop::Afgelopen(bool gelukt) {
    const Stap volgende = NaAfloop(gelukt);
    // Example: Afgelopen called during RustVoorControle answers RustVoorControle and neither
    // restarts the timer nor changes the step.
    if (volgende == stap_) return stap_;
    stap_ = volgende;
    // Only a rest starts the timer; a finished Lezen or Controle, or any failed transfer, goes to
    // Rust and leaves the timer alone.
    if (stap_ == Stap::RustVoorProgrammeren || stap_ == Stap::RustVoorControle) rust_->start();
    return stap_;
}

void TProgrammeerVerloop::Stop() {
    rust_->stop();
    stap_ = Stap::Rust;
}

void TProgrammeerVerloop::RustVoorbij() {
    if (stap_ == Stap::RustVoorProgrammeren) {
        stap_ = Stap::Programmeren;
    } else if (stap_ == Stap::RustVoorControle) {
        stap_ = Stap::Controle;
    } else {
        // A timeout that finds no rest pending emits nothing.
        return;
    }
    // The receiver starts the transfer here; nothing of this object is touched after it, as
    // the run may end (or the window close) before it returns.
    emit Verder(stap_);
}
