/*
 * Wraps one TOverdracht engine for the command line. A single read goes through Draai, which opens
 * the progress line, runs the transfer with DraaiOverdracht and closes the line again. DraaiRun
 * drives a whole programming run and opens the line anew at each step the run reports. The
 * interruption handler set up in the constructor stops whichever is active: the run held in run_
 * while DraaiRun is inside it, or else the engine's own transfer. ProbeerLezen times a read up to
 * its acknowledgement and cancels it there.
 */
#include "RadioVerbinding.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include "OverdrachtLus.h"
#include "PoortKeuze.h"
#include "Vertaling.h"
#include "Voortgangsregel.h"

namespace cli {

// The progress line's estimate starts from the line's own pace.
static_assert(Voortgangsregel::kLeesTempo == TOverdracht::kBaud / 10.0);

namespace {

// What a read is called on the progress line and in its messages.
std::string Lezen() {
    return vertaling::Vertaal("RadioVerbinding", "lezen");
}

}  // namespace

RadioVerbinding::RadioVerbinding(Voortgangsregel& voortgang)
    : voortgang_(voortgang), onderbreking_([this](int) {
          if (run_) {
              run_->Stop();
          } else {
              engine_.Annuleer();
          }
      }) {
    QObject::connect(&engine_, &TOverdracht::Voortgang,
                     [this](int gedaan, int totaal) { voortgang_.Toon(gedaan, totaal); });
}

bool RadioVerbinding::ZetPoort(const std::string& poort) {
    const std::optional<TPoortKeuze> k = TPoortKeuze::Lees(poort);
    if (!k) return false;
    // A numbered choice (above 0) goes to the engine by its number; any other choice goes by its
    // device path.
    return k->Nummer() > 0 ? engine_.ZetPoort(k->Nummer()) : engine_.ZetPoort(k->Pad());
}

template <typename Start>
TOverdrachtResultaat RadioVerbinding::Draai(const std::string& wat, double tempo, Start start) {
    voortgang_.Begin(wat, tempo);
    TOverdrachtResultaat r = DraaiOverdracht(engine_, wat, start);
    voortgang_.Sluit();
    return r;
}

TRunResultaat RadioVerbinding::DraaiRun(TProgrammeerRun& run, TRunOpdracht opdracht) {
    // The connection is kept so that it can be removed once the run ends, and later step signals
    // then no longer touch the progress line.
    const QMetaObject::Connection stap =
        QObject::connect(&run, &TProgrammeerRun::StapGewijzigd, [this](TRunStap s) {
            if (s == TRunStap::Programmeren) {
                voortgang_.Begin(vertaling::Vertaal("RadioVerbinding", "programmeren"),
                                 Voortgangsregel::kProgrammeerTempo);
            } else if (s == TRunStap::Lezen || s == TRunStap::Teruglezen ||
                       s == TRunStap::TeruglezenOud) {
                voortgang_.Begin(Lezen(), Voortgangsregel::kLeesTempo);
            }
        });
    // The run asks this to learn of a signal, including one that came before any of its transfers
    // began.
    opdracht.gestopt = [this] { return Signaal() != 0; };
    run_ = &run;
    TRunResultaat r = cli::DraaiRun(run, std::move(opdracht));
    // Cleared straight after the run, so that a later signal cancels the engine instead of
    // stopping a run that has ended.
    run_ = nullptr;
    QObject::disconnect(stap);
    voortgang_.Sluit();
    return r;
}

TOverdrachtResultaat RadioVerbinding::Lees(int grootte,
                                           const std::array<std::uint8_t, 4>& paswoord) {
    return Draai(Lezen(), Voortgangsregel::kLeesTempo,
                 [&] { return engine_.Lees(grootte, paswoord); });
}

TOverdrachtResultaat RadioVerbinding::ProbeerLezen(int grootte,
                                                   const std::array<std::uint8_t, 4>& paswoord,
                                                   std::optional<int>& ms) {
    QElapsedTimer klok;
    std::optional<int> tijd;
    const QMetaObject::Connection bevestigd =
        QObject::connect(&engine_, &TOverdracht::BevestigingOntvangen, [&] {
            tijd = static_cast<int>(klok.elapsed());
            engine_.Annuleer();
        });
    TOverdrachtResultaat r = Draai(Lezen(), Voortgangsregel::kLeesTempo, [&] {
        // The clock starts inside the start callback, after the progress line is opened, so only
        // the request and its answer are timed.
        klok.start();
        return engine_.Lees(grootte, paswoord);
    });
    QObject::disconnect(bevestigd);
    ms = tijd;
    return r;
}

}  // namespace cli
