#pragma once
// TProgrammeerRun: one run with one radio, the same steps for the editor's read/program window,
// the command line and every radio of a fleet run. A run reads the radio (alone, or first, to
// keep what it held), programs it, lets it rest after the closing bytes, reads it back with the
// general password the image gave it (once more with the run's own password when it does not
// answer to the new one), compares, and records every transfer as it ends. The owner chooses the
// steps, starts the run and shows it; the run drives the owner's transfer engine. Qt Core only.
//
//   Wachten -> [Lezen -> RustNaLezen ->] Programmeren -> [RustNaProgrammeren -> Teruglezen
//           -> (TeruglezenOud) -> Vergelijken] -> Klaar
//   a read run: Wachten -> Lezen -> Klaar
//
// The ledger: every transfer that the engine did not refuse gets exactly one row, recorded the
// moment it ends and before anything else happens, whatever its ending: a failed read as much as
// a complete one, the unanswered read-back with the new password as a row of its own before the
// read with the old one. A transfer that never began (the engine busy with another, or the run
// stopped before it) gets none.
//
// Stop ends the run cleanly: a transfer under way ends the engine's clean way (a read with its
// closing bytes; programming finishes the group begun and sends them), a rest is given up, and
// no further transfer starts. Klaar then says what the radio holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "NaOverdracht.h"
#include "Overdracht.h"
#include "TweeTalig.h"
#include "Vergelijking.h"

class QTimer;

// Records a finished transfer the way every transfer is recorded (the post-transfer step with the
// owner's context: program, version, fleet run, trace file) and answers what it did.
using TRunVastlegger = std::function<logboek::TVastlegging(
    const TOverdrachtResultaat&, logboek::TDoel, std::optional<std::size_t> verschillen)>;

// The steps of a run, each a state of its own.
enum class TRunStap {
    Wachten,             // no run
    Lezen,               // a read: the whole run, or the one before programming
    RustNaLezen,         // the radio's rest after that read
    Programmeren,        //
    RustNaProgrammeren,  // the radio's rest after programming, before the read-back
    Teruglezen,          // the read-back with the general password the image gave the radio
    TeruglezenOud,       // once more with the run's own password: no answer to the new one
    Vergelijken,         // the read-back against what the radio was given
    Klaar,               // the run ended; Klaar has been emitted
};

// What the owner asks of a run; fixed when it starts.
struct TRunOpdracht {
    int grootte = TOverdracht::kGrootte8K;  // 8192 or 2048
    // The password every transfer of the run asks with (the read-back first tries the one the
    // image gave the radio).
    std::array<std::uint8_t, 4> paswoord{};
    bool lezen = false;         // read the radio: alone, or first when programming follows
    bool programmeren = false;  // program `image` (or `bron`)
    bool controleren = false;   // after programming: rest, read back, compare
    // A transfer of this radio ended just before the run: programming waits for its rest first.
    bool eerstRusten = false;
    // Programming follows the first read only once its backup was kept.
    bool reservekopieVereist = false;
    // What programming sends: the first `grootte` bytes of `bron` when set (read as the engine
    // goes, so that edits made during the run reach the radio for the addresses not sent yet;
    // it must stay valid until Klaar), else those of `image`.
    std::vector<std::uint8_t> image;
    const std::uint8_t* bron = nullptr;
    // Asked before every transfer: a stop that was asked from elsewhere (a signal, another
    // thread) and has not reached this run's event loop yet. Null: only Stop stops.
    std::function<bool()> gestopt;
};

// How a run ended, in the order of their weight.
enum class TRunUitkomst {
    Gelezen,             // a read run: the radio's image came whole
    Gecontroleerd,       // programmed and read back equal
    Geprogrammeerd,      // programmed; no read-back was asked
    Verschilt,           // programmed, but the read-back differs
    NietGecontroleerd,   // programmed, but the read-back failed
    NietGeprogrammeerd,  // the first read failed or its backup could not be kept: nothing sent
    Mislukt,             // the read of a read run, or programming, failed on the link
    Afgebroken,          // stopped; the text says what the radio holds
};

// The outcome of a run: its kind, one line in the user's language and the same in Dutch, and
// the transfer that decided it.
struct TRunResultaat {
    TRunUitkomst uitkomst = TRunUitkomst::Mislukt;
    // What happened, in the words of a report line ("geprogrammeerd en gecontroleerd",
    // "geprogrammeerd, maar teruglezen mislukt: geen antwoord"), in the user's language;
    // `tekstNl` the same in Dutch, for what programs read (a fleet report's JSON and CSV).
    std::string tekst;
    std::string tekstNl;
    // The transfer that decided the ending: its outcome and Dutch cause (`oorzaak`). None when
    // no transfer ran, and for a run that went as asked.
    std::optional<TOverdrachtResultaat> oorzaak;
    // Each transfer of the run as it ended (the read-back: the last one).
    std::optional<TOverdrachtResultaat> lezing;
    std::optional<TOverdrachtResultaat> programmering;
    std::optional<TOverdrachtResultaat> teruglezing;
    // The read-back against what the radio was given.
    std::vector<listing::AdresVerschil> verschillen;
    // The read-back asked with the new general password (it differs from the run's own) and,
    // when the radio did not answer to it, took the run's own.
    bool nieuwPaswoord = false;
    bool metOudPaswoord = false;
    std::string reservekopie;  // the backup of the read; empty when none was kept

    [[nodiscard]] bool Gelukt() const {
        return uitkomst == TRunUitkomst::Gelezen || uitkomst == TRunUitkomst::Gecontroleerd ||
               uitkomst == TRunUitkomst::Geprogrammeerd;
    }
};

// What went wrong on the link, in a few words for a report line: "geen antwoord", "de echo
// stopte", "onvolledig antwoord: 100 van 8204 bytes", "poortfout: ...".
[[nodiscard]] tweetalig::TTekst RunLinkTekst(const TOverdrachtResultaat& r);

class TProgrammeerRun : public QObject {
    Q_OBJECT
public:
    // Drives `engine`, which must outlive the run; `legVast` records every transfer (none
    // when null).
    TProgrammeerRun(TOverdracht& engine, TRunVastlegger legVast, QObject* parent = nullptr);
    ~TProgrammeerRun() override;

    // Starts the run; false (and nothing changes) while one is going on, or when it asks
    // nothing (neither a read nor programming).
    bool Start(TRunOpdracht opdracht);
    // Ends the run cleanly (see above); Klaar follows, at once when no transfer runs. Nothing
    // when no run is going on.
    void Stop();
    // The owner goes away: the engine stops its transfer (the group finished and the closing
    // bytes sent, no Klaar), the rest is given up, and the run ends without a signal.
    void Verlaat();

    [[nodiscard]] TRunStap Huidig() const { return stap_; }
    [[nodiscard]] bool Bezig() const {
        return stap_ != TRunStap::Wachten && stap_ != TRunStap::Klaar;
    }
    [[nodiscard]] const TRunOpdracht& Opdracht() const { return opdracht_; }
    // The outcome so far: the transfers that ended, the read-back's differences.
    [[nodiscard]] const TRunResultaat& TotNu() const { return resultaat_; }
    // The rest between two transfers, for an owner that shows or tests it.
    [[nodiscard]] QTimer* RustTimer() const { return rust_; }

signals:
    // The run entered `stap`.
    void StapGewijzigd(TRunStap stap);
    // The engine's progress within the step's transfer.
    void Voortgang(int gedaan, int totaal);
    // A transfer of the run ended and was recorded (`doel` as the ledger has it); `volgende` is
    // the step that follows it (a rest, the read with the old password), Klaar when the run
    // ends with it. The run goes on only once every receiver has returned, so that no transfer
    // starts while the owner still shows this one.
    void OverdrachtKlaar(const TOverdrachtResultaat& r, logboek::TDoel doel,
                         const logboek::TVastlegging& vastlegging, TRunStap volgende);
    // The run ended.
    void Klaar(const TRunResultaat& resultaat);

private:
    // What follows a transfer: the next step, or (Klaar) the run's ending.
    struct Vervolg {
        TRunStap stap = TRunStap::Klaar;
        TRunUitkomst uitkomst = TRunUitkomst::Mislukt;
        tweetalig::TTekst tekst;
        std::optional<TOverdrachtResultaat> oorzaak;
    };

    void Zet(TRunStap stap);
    // Starts the transfer of `stap` (Lezen, Programmeren, Teruglezen, TeruglezenOud).
    void StartOverdracht(TRunStap stap);
    void EngineKlaar(const TOverdrachtResultaat& r);
    // The ending of the step's transfer.
    void Verwerk(const TOverdrachtResultaat& r);
    // Enters a rest step; the next transfer starts when it is over.
    void Rust(TRunStap stap);
    void RustVoorbij();
    // Records `r` (nothing for a start the engine refused).
    logboek::TVastlegging LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                  std::optional<std::size_t> verschillen = std::nullopt);
    // Tells the owner how the transfer ended and what follows, then goes on with it.
    void Meld(const TOverdrachtResultaat& r, logboek::TDoel doel, const logboek::TVastlegging& v,
              Vervolg vervolg);
    // The endings of each kind of transfer, and what follows each.
    void NaLezen(const TOverdrachtResultaat& r);
    void NaProgrammeren(const TOverdrachtResultaat& r);
    void NaTeruglezen(const TOverdrachtResultaat& r);
    [[nodiscard]] Vervolg NaLezen(const TOverdrachtResultaat& r,
                                  const logboek::TVastlegging& v) const;
    [[nodiscard]] Vervolg NaProgrammeren(const TOverdrachtResultaat& r,
                                         const logboek::TVastlegging& v) const;
    // A stop was asked (Stop, or the owner's own check).
    [[nodiscard]] bool Gestopt() const;
    // The run's ending with `uitkomst` and `tekst`; `oorzaak` the transfer that decided it.
    [[nodiscard]] static Vervolg Einde(TRunUitkomst uitkomst, tweetalig::TTekst tekst,
                                       const TOverdrachtResultaat* oorzaak = nullptr);
    // The step `stap` follows.
    [[nodiscard]] static Vervolg Volgt(TRunStap stap);
    // The ending of a stop, by what the radio holds now.
    [[nodiscard]] Vervolg Afgebroken(const TOverdrachtResultaat* oorzaak = nullptr) const;
    // Ends the run now.
    void Beeindig(Vervolg einde);
    void Afbreken(const TOverdrachtResultaat* oorzaak = nullptr);
    [[nodiscard]] const std::uint8_t* TeProgrammeren() const;

    TOverdracht& engine_;
    TRunVastlegger legVast_;
    QTimer* rust_;
    TRunStap stap_ = TRunStap::Wachten;
    TRunOpdracht opdracht_;
    TRunResultaat resultaat_;
    bool stop_ = false;
    // A transfer of this run is under way: the engine's Klaar is ours.
    bool eigen_ = false;
    // The ending being handled is of a start the engine refused: no record.
    bool geweigerd_ = false;
    // Counts runs, so that a retry queued by one run does nothing in the next.
    unsigned run_ = 0;
};
