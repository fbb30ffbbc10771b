#pragma once
// TProgrammeerVerloop: the steps that one click on "&Lezen" or "&Programmeren" takes in the
// read/program window, as the one state its handlers share. Programming may be preceded by a
// read of what the radio holds (kept as a backup) and followed by a read-back that checks what
// the radio now holds; before each transfer that follows another the radio gets its rest after
// the closing bytes (TOverdracht::kHerstelMs). The window drives the engine in every transfer
// step and tells this object how the transfer ended; the object says which step comes next and
// times the rest. Qt Core only.
//
//   Rust --BeginLezen--> Lezen --Afgelopen--> Rust
//   Rust --BeginProgrammeren--> [Reservekopie --gelukt--> RustVoorProgrammeren --rest-->]
//        Programmeren --gelukt, controle gekozen--> RustVoorControle --rest--> Controle
//   a failed transfer, the last step's ending and Stop go back to Rust.

#include <QObject>

class QTimer;
class TProgrammeerRun;

class TProgrammeerVerloop : public QObject {
    Q_OBJECT
public:
    enum class Stap {
        Rust,                  // no transfer and no rest: the window is idle
        Lezen,                 // "&Lezen": the read that replaces the image
        Reservekopie,          // the read before programming: its bytes are only kept
        RustVoorProgrammeren,  // the radio's rest after the backup read
        Programmeren,
        RustVoorControle,  // the radio's rest after programming
        Controle,          // the read-back, compared with what the radio was given
    };

    // What the user chose for a programming run; fixed when it starts.
    struct Keuze {
        bool reservekopie = false;  // read the radio first and keep what it held
        bool controle = false;      // read it back afterwards and compare
    };

    explicit TProgrammeerVerloop(QObject* parent = nullptr);

    // Follows `run` from now on: its steps under the window's names, its choices and its rest.
    // The owner then drives the run; BeginLezen, BeginProgrammeren, Afgelopen and Stop are not
    // used. `run` must outlive this object.
    void Volg(const TProgrammeerRun& run);

    [[nodiscard]] Stap Huidig() const;
    [[nodiscard]] bool Bezig() const { return Huidig() != Stap::Rust; }
    [[nodiscard]] Keuze GekozenKeuze() const;
    // The rest between two transfers, for an owner that shows or tests it.
    [[nodiscard]] QTimer* RustTimer() const;

    // Rust -> Lezen; false (and no change) when a run is going on.
    bool BeginLezen();
    // Rust -> Reservekopie or Programmeren, as chosen; answers the first step, or Rust (and no
    // change) when a run is going on.
    Stap BeginProgrammeren(Keuze keuze);
    // The transfer of the running step ended; answers the step that follows: a rest (its timer
    // running) or Rust. A call outside a transfer step changes nothing.
    Stap Afgelopen(bool gelukt);
    // What Afgelopen(gelukt) would answer, without changing anything.
    [[nodiscard]] Stap NaAfloop(bool gelukt) const;
    // Back to Rust at once; a rest that runs is given up. Nothing follows.
    void Stop();

signals:
    // A rest is over and `stap` (Programmeren or Controle) runs now: its transfer is to start.
    void Verder(TProgrammeerVerloop::Stap stap);

private:
    void RustVoorbij();

    QTimer* rust_;
    Stap stap_ = Stap::Rust;
    Keuze keuze_;
    const TProgrammeerRun* volg_ = nullptr;  // the run this object follows
};
