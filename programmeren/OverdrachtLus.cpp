#include "OverdrachtLus.h"

#include <optional>

#include <QEventLoop>

namespace cli {

TOverdrachtResultaat DraaiOverdracht(TOverdracht& engine, const std::string& wat,
                                     const std::function<TOverdrachtStart()>& start) {
    std::optional<TOverdrachtResultaat> resultaat;
    QEventLoop lus;
    const QMetaObject::Connection klaar =
        QObject::connect(&engine, &TOverdracht::Klaar, &lus, [&](const TOverdrachtResultaat& r) {
            resultaat = r;
            lus.quit();
        });
    const TOverdrachtStart begin = start();
    // Klaar may already have come: a transfer that could not start, or programming cancelled
    // during one of its own event-loop turns. A transfer that was refused sends no Klaar.
    if (!resultaat && begin.Begonnen()) lus.exec();
    QObject::disconnect(klaar);
    if (!resultaat && begin.resultaat) resultaat = begin.resultaat;
    if (!resultaat) {
        resultaat.emplace();
        resultaat->uitkomst = TOverdrachtUitkomst::PoortFout;
        resultaat->poort = engine.PoortNaam();
        resultaat->begonnen = false;
        // Dutch, as every cause a transfer's result carries: the ledger records it.
        resultaat->oorzaak = wat + " kon niet beginnen: er loopt al een overdracht.";
    }
    return *resultaat;
}

TRunResultaat DraaiRun(TProgrammeerRun& run, TRunOpdracht opdracht) {
    std::optional<TRunResultaat> uitkomst;
    QEventLoop lus;
    const QMetaObject::Connection klaar =
        QObject::connect(&run, &TProgrammeerRun::Klaar, &lus, [&](const TRunResultaat& r) {
            uitkomst = r;
            lus.quit();
        });
    // The run may end inside Start: a transfer that could not start, a stop that came first.
    if (run.Start(std::move(opdracht)) && !uitkomst) lus.exec();
    QObject::disconnect(klaar);
    if (!uitkomst) {
        uitkomst.emplace();
        const tweetalig::TTekst niets = tweetalig::Vertaal("OverdrachtLus", "er is niets gedaan");
        uitkomst->tekst = niets.getoond;
        uitkomst->tekstNl = niets.nl;
    }
    return *uitkomst;
}

}  // namespace cli
