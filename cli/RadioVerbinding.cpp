#include "RadioVerbinding.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include "OverdrachtLus.h"
#include "Voortgangsregel.h"

namespace cli {

// The progress line's estimate starts from the line's own pace.
static_assert(Voortgangsregel::kLeesTempo == TOverdracht::kBaud / 10.0);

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
TOverdrachtResultaat RadioVerbinding::Draai(const std::string& wat, double tempo, Start start) {
    voortgang_.Begin(wat, tempo);
    TOverdrachtResultaat r = DraaiOverdracht(engine_, wat, start);
    voortgang_.Sluit();
    return r;
}

void RadioVerbinding::Wacht(int ms) {
    WachtStopbaar(ms, wachtLus_, [this] { return Signaal() != 0; });
}

TOverdrachtResultaat RadioVerbinding::Lees(int grootte,
                                           const std::array<std::uint8_t, 4>& paswoord) {
    return Draai("lezen", Voortgangsregel::kLeesTempo,
                 [&] { return engine_.Lees(grootte, paswoord); });
}

TOverdrachtResultaat RadioVerbinding::Programmeer(const std::vector<std::uint8_t>& image,
                                                  const std::array<std::uint8_t, 4>& paswoord) {
    return Draai("programmeren", Voortgangsregel::kProgrammeerTempo, [&] {
        return engine_.Programmeer(image.data(), static_cast<int>(image.size()), paswoord);
    });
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
    TOverdrachtResultaat r = Draai("lezen", Voortgangsregel::kLeesTempo, [&] {
        klok.start();
        return engine_.Lees(grootte, paswoord);
    });
    QObject::disconnect(bevestigd);
    ms = tijd;
    return r;
}

}  // namespace cli
