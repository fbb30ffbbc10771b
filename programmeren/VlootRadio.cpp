/*
 * Runs one radio's part of a fleet run on its own thread. VlootDraad::run builds the VlootRadio on
 * that thread and publishes a pointer to it under a mutex, so Stop from another thread can reach
 * it. Draai resets the result, runs Werk and turns any exception into an outcome. Werk reads the
 * radio, checks its kind, finds and claims its row, builds the image, then either reports a dry
 * run or programs and checks the radio. Progress goes into the shared VlootStand atomics, and the
 * rows are claimed through the plan's shared RegelToewijzing.
 */
#include "VlootRadio.h"

#include <climits>
#include <cstdlib>
#include <exception>

#include "ChannelCodec.h"
#include "OverdrachtLus.h"
#include "ProgrammeerRun.h"
#include "Samenvoeging.h"
#include "SettingsMap.h"
#include "VaSerialDevice.h"

namespace cli {
namespace {

using Klok = std::chrono::steady_clock;

}  // namespace

// This is a linear scan under the lock, so the first radio to claim a row keeps it. The same port
// claiming the same row again still gets true.
bool RegelToewijzing::Neem(int regel, const std::string& poort, std::string& eigenaar) {
    std::lock_guard<std::mutex> slot(mutex_);
    for (const auto& [r, p] : genomen_) {
        if (r != regel) continue;
        eigenaar = p;
        return p == poort;
    }
    genomen_.emplace_back(regel, poort);
    return true;
}

VlootRadio::VlootRadio(std::string poort, std::string apparaat, const VlootPlan& plan,
                       VlootStand& stand, VlootVastlegger legVast)
    : poort_(std::move(poort)),
      apparaat_(std::move(apparaat)),
      plan_(plan),
      stand_(stand),
      legVast_(std::move(legVast)),
      run_(engine_, [this](const TOverdrachtResultaat& r, logboek::TDoel doel,
                           std::optional<std::size_t> verschillen) {
          return LegVast(r, doel, verschillen);
      }) {
    // The engine's progress lands in atomics that the display thread reads.
    connect(&engine_, &TOverdracht::Voortgang, this, [this](int gedaan, int totaal) {
        stand_.gedaan = gedaan;
        stand_.totaal = totaal;
    });
    // The run's steps as the fleet's progress names them.
    connect(&run_, &TProgrammeerRun::StapGewijzigd, this, [this](TRunStap stap) {
        switch (stap) {
            case TRunStap::Lezen:
                return Stap(VlootStap::Lezen);
            case TRunStap::Programmeren:
                return Stap(VlootStap::Programmeren);
            case TRunStap::RustNaLezen:
            case TRunStap::RustNaProgrammeren:
                return Stap(VlootStap::Rusten);
            case TRunStap::Teruglezen:
            case TRunStap::TeruglezenOud:
                return Stap(VlootStap::Teruglezen);
            // These steps leave the shown step as it was.
            case TRunStap::Wachten:
            case TRunStap::Vergelijken:
            case TRunStap::Klaar:
                break;
        }
    });
}

std::optional<std::string> VlootRadio::EchtApparaat(const std::string& poort) {
    const std::string pad = VaResolveDeviceName(poort);
    char echt[PATH_MAX];
    // realpath resolves links to the device's real path. An empty name or a failed lookup gives
    // nothing.
    if (!pad.empty() && ::realpath(pad.c_str(), echt)) return std::string(echt);
    return std::nullopt;
}

std::string VlootRadio::Apparaat(const std::string& poort) {
    if (auto echt = EchtApparaat(poort)) return *echt;
    // A port with no device behind it: a path still names one, a COM number none.
    return !poort.empty() && poort[0] == '/' ? poort : "-";
}

bool VlootRadio::Gestopt() const {
    // The signal is polled on every check, so a signal that arrives between steps is seen before
    // the next one starts.
    return stop_ || (plan_.signaal && plan_.signaal() != 0);
}

void VlootRadio::Stap(VlootStap stap) {
    // The counters are cleared so a new step never shows the previous step's progress.
    stand_.gedaan = 0;
    stand_.totaal = 0;
    stand_.stap = static_cast<int>(stap);
}

void VlootRadio::Stop() {
    // The flag is set first, so Gestopt already holds while the running transfer winds down.
    stop_ = true;
    run_.Stop();
}

TRunResultaat VlootRadio::Run(TRunOpdracht opdracht) {
    // The size always follows the plan's kind, whatever the caller set. The callback lets the run
    // poll for a stop itself.
    opdracht.grootte = static_cast<int>(eeprom::ImageBytes(plan_.soort));
    opdracht.paswoord = plan_.paswoord;
    opdracht.gestopt = [this] { return Gestopt(); };
    return DraaiRun(run_, std::move(opdracht));
}

logboek::TVastlegging VlootRadio::LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                          std::optional<std::size_t> verschillen) {
    // Without a recorder nothing is recorded and the result gains no backups or warnings.
    if (!legVast_) return {};
    logboek::TVastlegging v = legVast_(r, doel, verschillen);
    if (!v.backup.empty()) resultaat_.backups.push_back(v.backup);
    for (const std::string& w : v.waarschuwingen) resultaat_.waarschuwingen.push_back(w);
    for (const std::string& w : v.waarschuwingenNl) resultaat_.waarschuwingenNl.push_back(w);
    return v;
}

void VlootRadio::Einde(VlootUitkomst uitkomst, tweetalig::TTekst tekst) {
    resultaat_.uitkomst = uitkomst;
    resultaat_.tekst = std::move(tekst.getoond);
    resultaat_.tekstNl = std::move(tekst.nl);
}

void VlootRadio::Einde(VlootUitkomst uitkomst, const TRunResultaat& run) {
    Einde(uitkomst, tweetalig::TTekst(run.tekstNl, run.tekst));
}

VlootResultaat VlootRadio::Draai() {
    const Klok::time_point begin = Klok::now();
    // The reset keeps a second Draai from carrying over the backups and warnings of an earlier
    // one.
    resultaat_ = {};
    resultaat_.poort = poort_;
    resultaat_.apparaat = apparaat_;
    try {
        Werk();
    } catch (const std::exception& e) {
        // A thrown fault ends only this radio's part, as a link failure. The run is left first.
        run_.Verlaat();
        Einde(VlootUitkomst::Verbinding,
              tweetalig::Vul(tweetalig::Vertaal("VlootRadio", "interne fout: %1"), e.what()));
    } catch (...) {
        run_.Verlaat();
        Einde(VlootUitkomst::Verbinding, tweetalig::Vertaal("VlootRadio", "interne fout"));
    }
    // Klaar is set on every path, including after a thrown fault.
    Stap(VlootStap::Klaar);
    resultaat_.seconden = std::chrono::duration<double>(Klok::now() - begin).count();
    return resultaat_;
}

void VlootRadio::Werk() {
    const tweetalig::TTekst onderbrokenNiets =
        tweetalig::Vertaal("VlootRadio", "onderbroken voor het programmeren: niets verstuurd");
    // A stop that came before the port was opened sends nothing.
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);
    if (!engine_.ZetPoort(poort_)) {
        return Einde(VlootUitkomst::Verbinding,
                     tweetalig::Vul(tweetalig::Vertaal("VlootRadio", "poortfout: %1 is geen poort"),
                                    poort_));
    }

    // 1. What the radio holds.
    TRunOpdracht lezen;
    lezen.lezen = true;
    const TRunResultaat gelezen = Run(std::move(lezen));
    // Only a read has happened so far, so an aborted read still reports that nothing was sent.
    if (gelezen.uitkomst == TRunUitkomst::Afgebroken || Gestopt()) {
        return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);
    }
    if (!gelezen.Gelukt()) return Einde(VlootUitkomst::Verbinding, gelezen);
    eeprom::Image radio{};
    // The bytes read go into a zeroed image. Any part of the image past them stays zero.
    std::copy(gelezen.lezing->image.begin(), gelezen.lezing->image.end(), radio.begin());

    // 2. Its image: the plan only fits a radio of its own kind.
    const eeprom::ImageKind soort = eeprom::RadioSoort(radio);
    // The key is taken before the kind check, so a refused radio's report still names it.
    if (plan_.radios) resultaat_.sleutel = plan_.radios->SleutelWaarde(poort_, radio);
    if (soort != plan_.soort) {
        const bool plan8 = plan_.soort == eeprom::ImageKind::K8;
        return Einde(
            VlootUitkomst::Geweigerd,
            plan8 ? tweetalig::Vertaal("VlootRadio", "niet geprogrammeerd: 8K-plan, 2K-radio")
                  : tweetalig::Vertaal("VlootRadio", "niet geprogrammeerd: 2K-plan, 8K-radio"));
    }
    Stap(VlootStap::Samenvoegen);
    const RadioRegel* regel = nullptr;
    if (plan_.radios) {
        regel = plan_.radios->Zoek(poort_, radio);
        if (!regel) {
            return Einde(
                VlootUitkomst::GeenRegel,
                tweetalig::Vertaal("VlootRadio", "niet geprogrammeerd: geen regel in radios.csv"));
        }
        std::string eigenaar;
        // Rows are claimed only when a shared assignment is set. A label key can match two radios,
        // and the second one is refused.
        if (plan_.regels && !plan_.regels->Neem(regel->regel, poort_, eigenaar)) {
            return Einde(VlootUitkomst::DubbeleRegel,
                         tweetalig::Vul(tweetalig::Vertaal("VlootRadio",
                                                           "niet geprogrammeerd: regel %1 van "
                                                           "radios.csv hoort al bij %2"),
                                        std::to_string(regel->regel), eigenaar));
        }
    }
    // The row is applied after the merge, so its values win over the plan's.
    eeprom::Image nieuw = eeprom::VoegSamen(radio, plan_.image, soort, plan_.behoud);
    if (regel) RadioTabel::PasToe(*regel, nieuw);

    if (plan_.proef) {
        // The dry run compares what the radio holds with what it would get. Nothing is sent.
        resultaat_.wijzigingen = listing::VergelijkImages(radio, soort, nieuw, soort);
        const std::size_t n = resultaat_.wijzigingen.size();
        if (n == 0) {
            return Einde(VlootUitkomst::Proef,
                         tweetalig::Vertaal("VlootRadio", "proef: geen wijzigingen"));
        }
        return Einde(
            VlootUitkomst::Proef,
            tweetalig::Vul(n == 1 ? tweetalig::Vertaal("VlootRadio", "proef: %1 wijziging")
                                  : tweetalig::Vertaal("VlootRadio", "proef: %1 wijzigingen"),
                           std::to_string(n)));
    }
    // This is the last check before anything is sent.
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);

    // 3. Programmed with the password it answered to, let to settle, read back with the
    // general password just programmed (once more with the old one if it does not answer)
    // and compared byte for byte with what was sent.
    TRunOpdracht programmeren;
    programmeren.programmeren = true;
    programmeren.controleren = plan_.controleer;
    // The read just ended with its closing bytes: the radio gets its rest before programming.
    programmeren.eerstRusten = true;
    // Only the bytes of this kind's image size are sent.
    programmeren.image.assign(nieuw.begin(), nieuw.begin() + eeprom::ImageBytes(soort));
    const TRunResultaat run = Run(std::move(programmeren));
    // The old password is reported first when the run says it was used.
    if (run.metOudPaswoord) {
        resultaat_.terugPaswoord = "oud";
    } else if (run.nieuwPaswoord) {
        resultaat_.terugPaswoord = "nieuw";
    }
    // The count of differences is recorded whatever the outcome.
    resultaat_.verschillen = run.verschillen.size();
    switch (run.uitkomst) {
        case TRunUitkomst::Gecontroleerd:
            return Einde(VlootUitkomst::Gecontroleerd, run);
        case TRunUitkomst::Verschilt:
            return Einde(VlootUitkomst::Verschilt, run);
        case TRunUitkomst::Geprogrammeerd:
            return Einde(VlootUitkomst::Geprogrammeerd,
                         tweetalig::Vertaal("VlootRadio", "geprogrammeerd, niet gecontroleerd"));
        case TRunUitkomst::Afgebroken:
            return Einde(VlootUitkomst::Onderbroken, run);
        // Any other outcome of the run counts as a link failure.
        default:
            return Einde(VlootUitkomst::Verbinding, run);
    }
}

VlootDraad::VlootDraad(std::string poort, std::string apparaat, const VlootPlan& plan,
                       VlootVastlegger legVast)
    : poort_(std::move(poort)),
      apparaat_(std::move(apparaat)),
      plan_(plan),
      legVast_(std::move(legVast)) {}

void VlootDraad::Stop() {
    // The lock keeps run() from clearing radio_ in the meantime. VraagStop blocks further
    // transfers at once, while Stop is queued onto the radio's own thread, which is the only place
    // it may run.
    std::lock_guard<std::mutex> slot(mutex_);
    stop_ = true;
    if (radio_) {
        VlootRadio* radio = radio_;
        radio->VraagStop();
        QMetaObject::invokeMethod(
            radio, [radio] { radio->Stop(); }, Qt::QueuedConnection);
    }
}

void VlootDraad::run() {
    // The radio is built here, so it and its engine belong to this thread's event loop.
    VlootRadio radio(poort_, apparaat_, plan_, stand_, legVast_);
    {
        std::lock_guard<std::mutex> slot(mutex_);
        radio_ = &radio;
        // A Stop that came before the radio existed is applied here, before any step starts.
        if (stop_) radio.Stop();
    }
    // resultaat_ is written only here, so Resultaat is meaningful once the thread has finished.
    resultaat_ = radio.Draai();
    std::lock_guard<std::mutex> slot(mutex_);
    // The pointer is cleared under the lock before the radio goes out of scope.
    radio_ = nullptr;
}

}  // namespace cli
