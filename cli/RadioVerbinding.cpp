#include "RadioVerbinding.h"

#include <optional>

#include <QEventLoop>
#include <QTimer>

#include "Voortgangsregel.h"

namespace cli {

RadioVerbinding::RadioVerbinding(Voortgangsregel& voortgang)
    : voortgang_(voortgang), onderbreking_([this](int) {
          engine_.Annuleer();
          if (wachtLus_) wachtLus_->quit();
      }) {
    QObject::connect(&engine_, &TOverdracht::Voortgang,
                     [this](int gedaan, int totaal) { voortgang_.Toon(gedaan, totaal); });
}

bool RadioVerbinding::ZetPoort(const std::string& poort) {
    if (poort.size() == 1 && poort[0] >= '1' && poort[0] <= '4')
        return engine_.ZetPoort(poort[0] - '0');
    return !poort.empty() && poort[0] == '/' && engine_.ZetPoort(poort);
}

template <typename Start>
TOverdrachtResultaat RadioVerbinding::Draai(const std::string& wat, Start start) {
    std::optional<TOverdrachtResultaat> resultaat;
    QEventLoop lus;
    const QMetaObject::Connection klaar =
        QObject::connect(&engine_, &TOverdracht::Klaar, [&](const TOverdrachtResultaat& r) {
            resultaat = r;
            lus.quit();
        });
    voortgang_.Begin(wat);
    const bool begonnen = start();
    // Klaar may already have come: a port that would not open, or programming cancelled
    // during one of its own event-loop turns. A transfer that was refused sends no Klaar.
    if (!resultaat && begonnen) lus.exec();
    QObject::disconnect(klaar);
    voortgang_.Sluit();
    if (!resultaat) {
        resultaat.emplace();
        resultaat->uitkomst = TOverdrachtUitkomst::PoortFout;
        resultaat->oorzaak = wat + " kon niet beginnen.";
    }
    return *resultaat;
}

void RadioVerbinding::Wacht(int ms) {
    if (Signaal() != 0) return;
    QEventLoop lus;
    wachtLus_ = &lus;
    QTimer::singleShot(ms, &lus, &QEventLoop::quit);
    lus.exec();
    wachtLus_ = nullptr;
}

TOverdrachtResultaat RadioVerbinding::Lees(int grootte,
                                           const std::array<std::uint8_t, 4>& paswoord) {
    return Draai("lezen", [&] { return engine_.Lees(grootte, paswoord) || engine_.Bezig(); });
}

TOverdrachtResultaat RadioVerbinding::Programmeer(const std::vector<std::uint8_t>& image,
                                                  const std::array<std::uint8_t, 4>& paswoord) {
    return Draai("programmeren", [&] {
        return engine_.Programmeer(image.data(), static_cast<int>(image.size()), paswoord) ||
               engine_.Bezig();
    });
}

}  // namespace cli
