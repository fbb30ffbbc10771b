/*
 * Drives one run through its steps. Start picks the first transfer and StartOverdracht asks the
 * engine for it; the engine's Klaar comes back through EngineKlaar to Verwerk, which hands it, by
 * the current step, to NaLezen, NaProgrammeren or NaTeruglezen. Each of these records the transfer
 * through LegVast, decides a Vervolg (the next step or the run's ending) and gives both to Meld.
 * Meld emits OverdrachtKlaar and then goes on with a rest, a queued retry with the old password,
 * or Beeindig. After every emit the step is compared with what it was, because a receiver may have
 * called Stop or Verlaat meanwhile.
 */
#include "ProgrammeerRun.h"

#include <QTimer>

#include "SettingsMap.h"

namespace {

using tweetalig::TTekst;

// "100 van 8192 bytes: de radio is maar voor een deel geprogrammeerd ...": programming that
// ended after `gedaan` of `van` bytes.
TTekst Deels(int gedaan, int van) {
    // The two counts fill %1 and %2 in that order: 100 sent of 8192 reads "100 van 8192 bytes:
    // ...".
    return tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun",
                                             "%1 van %2 bytes: de radio is maar voor een deel "
                                             "geprogrammeerd en moet opnieuw geprogrammeerd "
                                             "worden"),
                          std::to_string(gedaan), std::to_string(van));
}

TTekst NietGeprogrammeerd(const TTekst& waarom) {
    return tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun", "niet geprogrammeerd: %1"), waarom);
}

TTekst NietGecontroleerd() {
    return tweetalig::Vertaal("ProgrammeerRun", "geprogrammeerd, niet gecontroleerd: onderbroken");
}

}  // namespace

// The text is chosen by the transfer's outcome and its direction. While programming, the radio
// answers with an echo, so GeenAntwoord reads "geen echo" and Onvolledig reads "de echo stopte"
// there. For a read they read "geen antwoord" and the byte count.
TTekst RunLinkTekst(const TOverdrachtResultaat& r) {
    const bool programmeren = r.richting == TOverdrachtRichting::Programmeren;
    switch (r.uitkomst) {
        case TOverdrachtUitkomst::GeenAntwoord:
            return programmeren ? tweetalig::Vertaal("ProgrammeerRun", "geen echo")
                                : tweetalig::Vertaal("ProgrammeerRun", "geen antwoord");
        case TOverdrachtUitkomst::VerkeerdAntwoord:
            return tweetalig::Vertaal("ProgrammeerRun",
                                      "verkeerd antwoord (zonder de bevestiging F8 46)");
        case TOverdrachtUitkomst::Onvolledig:
            if (programmeren) return tweetalig::Vertaal("ProgrammeerRun", "de echo stopte");
            return tweetalig::Vul(
                tweetalig::Vertaal("ProgrammeerRun", "onvolledig antwoord: %1 van %2 bytes"),
                std::to_string(r.aantal), std::to_string(r.grootte + 12));
        case TOverdrachtUitkomst::Verbroken:
            return tweetalig::Vertaal("ProgrammeerRun", "verbinding verbroken");
        case TOverdrachtUitkomst::PoortFout:
            // A port fault before the transfer began has a fixed text by direction; after that,
            // the port's own cause fills %1.
            if (!r.begonnen) {
                return programmeren
                           ? tweetalig::Vertaal("ProgrammeerRun",
                                                "poortfout: programmeren kon niet beginnen")
                           : tweetalig::Vertaal("ProgrammeerRun",
                                                "poortfout: lezen kon niet beginnen");
            }
            return tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun", "poortfout: %1"),
                                  r.PoortOorzaak());
        // Gelukt and Afgebroken, and any value the switch does not name, end up at "afgebroken"
        // below.
        case TOverdrachtUitkomst::Gelukt:
        case TOverdrachtUitkomst::Afgebroken:
            break;
    }
    return tweetalig::Vertaal("ProgrammeerRun", "afgebroken");
}

// The timer is a child of the run, so Qt deletes it with the run. Progress is passed on only while
// eigen_ is set, so a transfer the owner runs on the same engine does not show as this run's
// progress.
TProgrammeerRun::TProgrammeerRun(TOverdracht& engine, TRunVastlegger legVast, QObject* parent)
    : QObject(parent), engine_(engine), legVast_(std::move(legVast)), rust_(new QTimer(this)) {
    rust_->setObjectName(QStringLiteral("RustTimer"));
    // Single shot: each rest step starts the timer once, and RustVoorbij starts the next transfer.
    rust_->setSingleShot(true);
    // Never early: a request inside the radio's busy time is lost.
    rust_->setTimerType(Qt::PreciseTimer);
    connect(rust_, &QTimer::timeout, this, &TProgrammeerRun::RustVoorbij);
    // Every Klaar of the engine reaches EngineKlaar, which drops those of transfers that are not
    // this run's.
    connect(&engine_, &TOverdracht::Klaar, this, &TProgrammeerRun::EngineKlaar);
    connect(&engine_, &TOverdracht::Voortgang, this, [this](int gedaan, int totaal) {
        if (eigen_) emit Voortgang(gedaan, totaal);
    });
}

TProgrammeerRun::~TProgrammeerRun() = default;

// A refused start changes nothing, not even the earlier run's result. An accepted one clears the
// result and the stop flag, and bumps run_, so a retry queued by the previous run finds a
// different number and does nothing.
bool TProgrammeerRun::Start(TRunOpdracht opdracht) {
    if (Bezig() || (!opdracht.lezen && !opdracht.programmeren)) return false;
    opdracht_ = std::move(opdracht);
    resultaat_ = {};
    stop_ = false;
    ++run_;
    if (opdracht_.lezen) {
        StartOverdracht(TRunStap::Lezen);
    } else if (opdracht_.eerstRusten) {
        Rust(TRunStap::RustNaLezen);
    } else {
        StartOverdracht(TRunStap::Programmeren);
    }
    return true;
}

// With no transfer of its own under way (a rest, or the wait for a queued retry), the run ends at
// once through Afbreken, which also stops the rest timer.
void TProgrammeerRun::Stop() {
    if (!Bezig()) return;
    stop_ = true;
    // The transfer under way ends the engine's clean way, and its ending ends the run.
    if (eigen_) {
        engine_.Annuleer();
        return;
    }
    Afbreken();
}

// Unlike Stop, no Klaar is emitted. The step is set directly, not through Zet, so no StapGewijzigd
// is emitted either. Bumping run_ voids a queued retry, and clearing eigen_ makes EngineKlaar
// ignore an ending that still comes.
void TProgrammeerRun::Verlaat() {
    rust_->stop();
    eigen_ = false;
    ++run_;
    stap_ = TRunStap::Wachten;
    engine_.Stop();
}

// The owner's check is optional: a null gestopt leaves only Stop.
bool TProgrammeerRun::Gestopt() const {
    return stop_ || (opdracht_.gestopt && opdracht_.gestopt());
}

// The emit may run a receiver that calls Stop or Verlaat, which changes stap_ again; that is why
// callers compare stap_ with the step they set.
void TProgrammeerRun::Zet(TRunStap stap) {
    stap_ = stap;
    emit StapGewijzigd(stap);
}

// bron wins over image when set. An image shorter than grootte gives null: a 2048-byte image with
// grootte 8192 gives nullptr.
const std::uint8_t* TProgrammeerRun::TeProgrammeren() const {
    if (opdracht_.bron) return opdracht_.bron;
    // An image shorter than the size asked is no image to program: the engine refuses it.
    return opdracht_.image.size() >= static_cast<std::size_t>(opdracht_.grootte)
               ? opdracht_.image.data()
               : nullptr;
}

// A stop is checked before every transfer, so none begins after one; such a run ends through
// Afbreken with no record for the transfer.
void TProgrammeerRun::StartOverdracht(TRunStap stap) {
    if (Gestopt()) {
        Afbreken();
        return;
    }
    Zet(stap);
    if (stap_ != stap) return;  // the owner stopped the run as the step began
    std::array<std::uint8_t, 4> paswoord = opdracht_.paswoord;
    // Teruglezen only follows programming that succeeded, so resultaat_.programmering holds the
    // image whose general password the radio now answers to.
    if (stap == TRunStap::Teruglezen) {
        // The image may have given the radio a new general password, which it answers to from
        // now on.
        paswoord = eeprom::AlgemeenPaswoord(resultaat_.programmering->image.data());
        resultaat_.nieuwPaswoord = paswoord != opdracht_.paswoord;
    }
    // TeruglezenOud keeps the run's own password taken above.
    if (stap == TRunStap::TeruglezenOud) resultaat_.metOudPaswoord = true;
    const bool programmeren = stap == TRunStap::Programmeren;
    // eigen_ is set before the engine is asked, because an ending that fails at once may reach
    // EngineKlaar before Programmeer or Lees returns.
    eigen_ = true;
    const TOverdrachtStart start =
        programmeren ? engine_.Programmeer(TeProgrammeren(), opdracht_.grootte, paswoord)
                     : engine_.Lees(opdracht_.grootte, paswoord);
    // Begonnen and Mislukt: the ending comes (or came) through the engine's Klaar.
    if (start.uitkomst != TStartUitkomst::Bezig) return;
    // The owner's engine runs a transfer of its own: this one never began and gets no record.
    eigen_ = false;
    // The refusal is made into a PoortFout ending that never opened or began, and handled like any
    // ending. geweigerd_ stays set only for that handling, so LegVast records nothing for it.
    TOverdrachtResultaat r;
    r.richting = programmeren ? TOverdrachtRichting::Programmeren : TOverdrachtRichting::Lezen;
    r.uitkomst = TOverdrachtUitkomst::PoortFout;
    r.poort = engine_.PoortNaam();
    r.geopend = false;
    r.begonnen = false;
    r.grootte = opdracht_.grootte;
    // Dutch, as every cause a transfer's result carries (the ledger records them).
    r.oorzaak = std::string(programmeren ? "programmeren" : "lezen") +
                " kon niet beginnen: er loopt al een overdracht.";
    geweigerd_ = true;
    Verwerk(r);
    geweigerd_ = false;
}

void TProgrammeerRun::EngineKlaar(const TOverdrachtResultaat& r) {
    if (!eigen_) return;
    eigen_ = false;
    Verwerk(r);
}

// Only the transfer steps have endings; in a rest, Wachten, Vergelijken or Klaar an ending is
// ignored.
void TProgrammeerRun::Verwerk(const TOverdrachtResultaat& r) {
    switch (stap_) {
        case TRunStap::Lezen:
            NaLezen(r);
            break;
        case TRunStap::Programmeren:
            NaProgrammeren(r);
            break;
        case TRunStap::Teruglezen:
        case TRunStap::TeruglezenOud:
            NaTeruglezen(r);
            break;
        default:
            break;
    }
}

// With no recorder, or for a refused start, the record is empty. An empty record has no backup, so
// a run that requires one goes no further than its read.
logboek::TVastlegging TProgrammeerRun::LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                               std::optional<std::size_t> verschillen) {
    if (!legVast_ || geweigerd_) return {};
    return legVast_(r, doel, verschillen);
}

// The step is saved before the emit. A receiver that stops (Klaar) or leaves (Wachten) changes
// stap_, and then nothing more happens here.
void TProgrammeerRun::Meld(const TOverdrachtResultaat& r, logboek::TDoel doel,
                           const logboek::TVastlegging& v, Vervolg vervolg) {
    const TRunStap stap = stap_;
    emit OverdrachtKlaar(r, doel, v, vervolg.stap);
    if (stap_ != stap) return;  // the owner stopped or left meanwhile
    switch (vervolg.stap) {
        case TRunStap::RustNaLezen:
        case TRunStap::RustNaProgrammeren:
            return Rust(vervolg.stap);
        case TRunStap::TeruglezenOud: {
            // Once the engine has finished with this ending.
            const unsigned run = run_;
            // The retry waits for one pass of the event loop. It is guarded by run_ and by stap_,
            // which stays Teruglezen until then, so a Stop, Verlaat or new Start in between makes
            // it do nothing.
            QTimer::singleShot(0, this, [this, run, stap] {
                if (run_ == run && stap_ == stap) StartOverdracht(TRunStap::TeruglezenOud);
            });
            return;
        }
        default:
            // Here vervolg.stap is Klaar: the run ends with the ending in vervolg.
            return Beeindig(std::move(vervolg));
    }
}

// A timeout outside the two rest steps, for instance after a stop, starts nothing.
void TProgrammeerRun::RustVoorbij() {
    if (stap_ == TRunStap::RustNaLezen) {
        StartOverdracht(TRunStap::Programmeren);
    } else if (stap_ == TRunStap::RustNaProgrammeren) {
        StartOverdracht(TRunStap::Teruglezen);
    }
}

// The rest lasts the engine's HerstelMs. It starts only if no receiver of StapGewijzigd ended the
// run.
void TProgrammeerRun::Rust(TRunStap stap) {
    Zet(stap);
    if (stap_ == stap) rust_->start(engine_.HerstelMs());
}

TProgrammeerRun::Vervolg TProgrammeerRun::Einde(TRunUitkomst uitkomst, tweetalig::TTekst tekst,
                                                const TOverdrachtResultaat* oorzaak) {
    Vervolg v;
    v.uitkomst = uitkomst;
    v.tekst = std::move(tekst);
    if (oorzaak) v.oorzaak = *oorzaak;
    return v;
}

TProgrammeerRun::Vervolg TProgrammeerRun::Volgt(TRunStap stap) {
    Vervolg v;
    v.stap = stap;
    return v;
}

// The text depends on what the radio holds: programming that succeeded means "not checked",
// programming asked but not done means nothing was sent, and a read run means nothing was read. A
// stop during programming itself is told by NaProgrammeren.
TProgrammeerRun::Vervolg TProgrammeerRun::Afgebroken(const TOverdrachtResultaat* oorzaak) const {
    const bool geprogrammeerd = resultaat_.programmering && resultaat_.programmering->Gelukt();
    tweetalig::TTekst tekst =
        geprogrammeerd ? NietGecontroleerd()
        : opdracht_.programmeren
            ? tweetalig::Vertaal("ProgrammeerRun",
                                 "onderbroken voor het programmeren: niets verstuurd")
            : tweetalig::Vertaal("ProgrammeerRun", "onderbroken: niets gelezen");
    return Einde(TRunUitkomst::Afgebroken, std::move(tekst), oorzaak);
}

// The read is kept in the result before it is recorded, and the record's backup is kept too, even
// when the run stops here.
void TProgrammeerRun::NaLezen(const TOverdrachtResultaat& r) {
    resultaat_.lezing = r;
    const logboek::TVastlegging v = LegVast(r, logboek::TDoel::Lezen);
    resultaat_.reservekopie = v.backup;
    Meld(r, logboek::TDoel::Lezen, v, NaLezen(r, v));
}

TProgrammeerRun::Vervolg TProgrammeerRun::NaLezen(const TOverdrachtResultaat& r,
                                                  const logboek::TVastlegging& v) const {
    // A read run ends here whatever its outcome; only the order of the checks differs from a run
    // that programs.
    const bool afgebroken = r.uitkomst == TOverdrachtUitkomst::Afgebroken;
    if (!opdracht_.programmeren) {
        if (r.Gelukt()) {
            return Einde(TRunUitkomst::Gelezen, tweetalig::Vertaal("ProgrammeerRun", "gelezen"));
        }
        if (afgebroken || Gestopt()) return Afgebroken(&r);
        return Einde(TRunUitkomst::Mislukt, RunLinkTekst(r), &r);
    }
    // A stop is checked before a failure, so a read that was stopped ends as Afgebroken, not as
    // NietGeprogrammeerd.
    if (afgebroken || Gestopt()) return Afgebroken(&r);
    if (!r.Gelukt()) {
        return Einde(TRunUitkomst::NietGeprogrammeerd, NietGeprogrammeerd(RunLinkTekst(r)), &r);
    }
    // Programming follows only once what the radio held is safe in a file.
    if (opdracht_.reservekopieVereist && v.backup.empty()) {
        return Einde(TRunUitkomst::NietGeprogrammeerd,
                     tweetalig::Vertaal("ProgrammeerRun",
                                        "niet geprogrammeerd: de reservekopie van de radio kon "
                                        "niet bewaard worden"));
    }
    // Programming follows only after the radio's rest that comes after the read.
    return Volgt(TRunStap::RustNaLezen);
}

void TProgrammeerRun::NaProgrammeren(const TOverdrachtResultaat& r) {
    resultaat_.programmering = r;
    const logboek::TVastlegging v = LegVast(r, logboek::TDoel::Programmeren);
    Meld(r, logboek::TDoel::Programmeren, v, NaProgrammeren(r, v));
}

TProgrammeerRun::Vervolg TProgrammeerRun::NaProgrammeren(const TOverdrachtResultaat& r,
                                                         const logboek::TVastlegging&) const {
    // Programming that failed before the port opened sent nothing, so it ends as Mislukt with
    // "niet geprogrammeerd". Once the port was open, part of the image may be in the radio, and
    // the text gives the count: 100 of 8192 reads "100 van 8192 bytes: ...".
    if (!r.Gelukt()) {
        if (!r.geopend) {
            return Einde(TRunUitkomst::Mislukt, NietGeprogrammeerd(RunLinkTekst(r)), &r);
        }
        const tweetalig::TTekst na = Deels(r.aantal, opdracht_.grootte);
        if (r.uitkomst == TOverdrachtUitkomst::Afgebroken || Gestopt()) {
            return Einde(
                TRunUitkomst::Afgebroken,
                tweetalig::Vul(
                    tweetalig::Vertaal("ProgrammeerRun", "onderbroken tijdens programmeren na %1"),
                    na),
                &r);
        }
        return Einde(
            TRunUitkomst::Mislukt,
            tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun", "%1 tijdens programmeren na %2"),
                           RunLinkTekst(r), na),
            &r);
    }
    // Without a check asked for, programming that succeeded ends the run.
    if (!opdracht_.controleren) {
        return Einde(TRunUitkomst::Geprogrammeerd,
                     tweetalig::Vertaal("ProgrammeerRun", "geprogrammeerd"));
    }
    // A stop after programming that succeeded skips the rest and the read-back.
    if (Gestopt()) return Einde(TRunUitkomst::Afgebroken, NietGecontroleerd());
    return Volgt(TRunStap::RustNaProgrammeren);
}

// The retry applies only to the read-back with a new password that got no answer, and not after a
// stop. TeruglezenOud never matches here, so the retry happens at most once. That row is recorded
// but not kept as teruglezing, which holds the last read-back.
void TProgrammeerRun::NaTeruglezen(const TOverdrachtResultaat& r) {
    if (stap_ == TRunStap::Teruglezen && resultaat_.nieuwPaswoord &&
        r.uitkomst == TOverdrachtUitkomst::GeenAntwoord && !Gestopt()) {
        // No answer to the new password: a row of its own, then once more with the run's own
        // password.
        const logboek::TVastlegging v = LegVast(r, logboek::TDoel::Controleren);
        return Meld(r, logboek::TDoel::Controleren, v, Volgt(TRunStap::TeruglezenOud));
    }
    resultaat_.teruglezing = r;
    if (!r.Gelukt()) {
        const logboek::TVastlegging v = LegVast(r, logboek::TDoel::Controleren);
        if (r.uitkomst == TOverdrachtUitkomst::Afgebroken || Gestopt()) {
            return Meld(r, logboek::TDoel::Controleren, v,
                        Einde(TRunUitkomst::Afgebroken, NietGecontroleerd(), &r));
        }
        return Meld(r, logboek::TDoel::Controleren, v,
                    Einde(TRunUitkomst::NietGecontroleerd,
                          tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun",
                                                            "geprogrammeerd, maar teruglezen "
                                                            "mislukt: %1"),
                                         RunLinkTekst(r)),
                          &r));
    }
    // Compared before it is recorded: the record says whether the radio checked out.
    Zet(TRunStap::Vergelijken);
    // A receiver of StapGewijzigd may have stopped the run; then no comparison or record follows.
    if (stap_ != TRunStap::Vergelijken) return;
    // Compares the image that was programmed with the image read back; each differing address is
    // one entry.
    resultaat_.verschillen =
        listing::VerschillendeAdressen(resultaat_.programmering->image, r.image);
    const std::size_t n = resultaat_.verschillen.size();
    // The number of differences goes into the record, so the ledger shows whether the radio
    // checked out.
    const logboek::TVastlegging v = LegVast(r, logboek::TDoel::Controleren, n);
    tweetalig::TTekst paswoord;
    // The note fills the last placeholder. The old password wins when both flags are set, because
    // the read-back that decided the run used it.
    if (resultaat_.metOudPaswoord) {
        paswoord = tweetalig::Vertaal("ProgrammeerRun",
                                      " (teruggelezen met het oude paswoord: de radio antwoordt "
                                      "niet op het nieuwe)");
    } else if (resultaat_.nieuwPaswoord) {
        paswoord = tweetalig::Vertaal("ProgrammeerRun", " (teruggelezen met het nieuwe paswoord)");
    }
    // A count of 1 reads "1 adres", any other "adressen"; a count of 0 takes the "gecontroleerd"
    // text instead.
    const tweetalig::TTekst verschilt =
        n == 1 ? tweetalig::Vertaal("ProgrammeerRun", "verschilt na programmeren: %1 adres%2")
               : tweetalig::Vertaal("ProgrammeerRun", "verschilt na programmeren: %1 adressen%2");
    Meld(r, logboek::TDoel::Controleren, v,
         n > 0 ? Einde(TRunUitkomst::Verschilt,
                       tweetalig::Vul(verschilt, std::to_string(n), paswoord))
               : Einde(TRunUitkomst::Gecontroleerd,
                       tweetalig::Vul(tweetalig::Vertaal("ProgrammeerRun",
                                                         "geprogrammeerd en gecontroleerd%1"),
                                      paswoord)));
}

void TProgrammeerRun::Afbreken(const TOverdrachtResultaat* oorzaak) {
    Beeindig(Afgebroken(oorzaak));
}

// The timer is stopped and eigen_ cleared, so a late rest timeout or engine ending does nothing.
// The ending's text is split into the shown line and the Dutch one. Zet(Klaar) comes before the
// emit, so Bezig() is already false and a receiver may call Start.
void TProgrammeerRun::Beeindig(Vervolg einde) {
    rust_->stop();
    eigen_ = false;
    resultaat_.uitkomst = einde.uitkomst;
    resultaat_.tekst = std::move(einde.tekst.getoond);
    resultaat_.tekstNl = std::move(einde.tekst.nl);
    resultaat_.oorzaak = std::move(einde.oorzaak);
    // A copy: a receiver may start the next run before the others have seen this one.
    const TRunResultaat resultaat = resultaat_;
    Zet(TRunStap::Klaar);
    emit Klaar(resultaat);
}
