#include "VlootRadio.h"

#include <climits>
#include <cstdlib>
#include <exception>

#include <QEventLoop>

#include "ChannelCodec.h"
#include "OverdrachtLus.h"
#include "ProgrammeerRun.h"
#include "Samenvoeging.h"
#include "SettingsMap.h"
#include "VaSerialDevice.h"

namespace cli {
namespace {

using Klok = std::chrono::steady_clock;

std::string Aantal(int gedaan, int van) {
    return std::to_string(gedaan) + " van " + std::to_string(van) + " bytes";
}

}  // namespace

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
      legVast_(std::move(legVast)) {
    connect(&engine_, &TOverdracht::Voortgang, this, [this](int gedaan, int totaal) {
        stand_.gedaan = gedaan;
        stand_.totaal = totaal;
    });
}

std::optional<std::string> VlootRadio::EchtApparaat(const std::string& poort) {
    const std::string pad = VaResolveDeviceName(poort);
    char echt[PATH_MAX];
    if (!pad.empty() && ::realpath(pad.c_str(), echt)) return std::string(echt);
    return std::nullopt;
}

std::string VlootRadio::Apparaat(const std::string& poort) {
    if (auto echt = EchtApparaat(poort)) return *echt;
    // A port with no device behind it: a path still names one, a COM number none.
    return !poort.empty() && poort[0] == '/' ? poort : "-";
}

bool VlootRadio::Gestopt() const {
    return stop_ || (plan_.signaal && plan_.signaal() != 0);
}

void VlootRadio::Stap(VlootStap stap) {
    stand_.gedaan = 0;
    stand_.totaal = 0;
    stand_.stap = static_cast<int>(stap);
}

void VlootRadio::Stop() {
    stop_ = true;
    engine_.Annuleer();
    if (lus_) lus_->quit();
}

TOverdrachtResultaat VlootRadio::Overdracht(VlootStap stap,
                                            const std::function<TOverdrachtStart()>& start) {
    Stap(stap);
    const bool programmeren = stap == VlootStap::Programmeren;
    TOverdrachtResultaat r =
        DraaiOverdracht(engine_, programmeren ? "programmeren" : "lezen", start);
    // A transfer the engine refused never got a direction of its own.
    if (!r.begonnen) {
        r.richting = programmeren ? TOverdrachtRichting::Programmeren : TOverdrachtRichting::Lezen;
    }
    return r;
}

TOverdrachtResultaat VlootRadio::Lees(VlootStap stap, const std::array<std::uint8_t, 4>& paswoord) {
    const int grootte = static_cast<int>(eeprom::ImageBytes(plan_.soort));
    return Overdracht(stap, [&] { return engine_.Lees(grootte, paswoord); });
}

void VlootRadio::Rust(int ms) {
    Stap(VlootStap::Rusten);
    WachtStopbaar(ms, lus_, [this] { return Gestopt(); });
}

void VlootRadio::LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                         std::optional<std::size_t> verschillen) {
    if (!legVast_) return;
    const logboek::TVastlegging v = legVast_(r, doel, verschillen);
    if (!v.backup.empty()) resultaat_.backups.push_back(v.backup);
    for (const std::string& w : v.waarschuwingen) resultaat_.waarschuwingen.push_back(w);
}

void VlootRadio::Einde(VlootUitkomst uitkomst, std::string tekst) {
    resultaat_.uitkomst = uitkomst;
    resultaat_.tekst = std::move(tekst);
}

VlootResultaat VlootRadio::Draai() {
    const Klok::time_point begin = Klok::now();
    resultaat_ = {};
    resultaat_.poort = poort_;
    resultaat_.apparaat = apparaat_;
    try {
        Werk();
    } catch (const std::exception& e) {
        engine_.Stop();
        Einde(VlootUitkomst::Verbinding, std::string("interne fout: ") + e.what());
    } catch (...) {
        engine_.Stop();
        Einde(VlootUitkomst::Verbinding, "interne fout");
    }
    Stap(VlootStap::Klaar);
    resultaat_.seconden = std::chrono::duration<double>(Klok::now() - begin).count();
    return resultaat_;
}

void VlootRadio::Werk() {
    const int grootte = static_cast<int>(eeprom::ImageBytes(plan_.soort));
    const std::string onderbrokenNiets = "onderbroken voor het programmeren: niets verstuurd";
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);
    if (!engine_.ZetPoort(poort_)) {
        return Einde(VlootUitkomst::Verbinding, "poortfout: " + poort_ + " is geen poort");
    }

    // 1. What the radio holds.
    const TOverdrachtResultaat gelezen = Lees(VlootStap::Lezen, plan_.paswoord);
    LegVast(gelezen, logboek::TDoel::Lezen);
    if (Gestopt() || gelezen.uitkomst == TOverdrachtUitkomst::Afgebroken) {
        return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);
    }
    if (!gelezen.Gelukt()) return Einde(VlootUitkomst::Verbinding, RunLinkTekst(gelezen));
    eeprom::Image radio{};
    std::copy(gelezen.image.begin(), gelezen.image.end(), radio.begin());

    // 2. Its image: the plan only fits a radio of its own kind.
    const eeprom::ImageKind soort = eeprom::RadioSoort(radio);
    if (plan_.radios) resultaat_.sleutel = plan_.radios->SleutelWaarde(poort_, radio);
    if (soort != plan_.soort) {
        const bool plan8 = plan_.soort == eeprom::ImageKind::K8;
        return Einde(VlootUitkomst::Geweigerd,
                     std::string("niet geprogrammeerd: ") +
                         (plan8 ? "8K-plan, 2K-radio" : "2K-plan, 8K-radio"));
    }
    const RadioRegel* regel = nullptr;
    if (plan_.radios) {
        regel = plan_.radios->Zoek(poort_, radio);
        if (!regel) {
            return Einde(VlootUitkomst::GeenRegel, "niet geprogrammeerd: geen regel in radios.csv");
        }
        std::string eigenaar;
        if (plan_.regels && !plan_.regels->Neem(regel->regel, poort_, eigenaar)) {
            return Einde(VlootUitkomst::DubbeleRegel,
                         "niet geprogrammeerd: regel " + std::to_string(regel->regel) +
                             " van radios.csv hoort al bij " + eigenaar);
        }
    }
    eeprom::Image nieuw = eeprom::VoegSamen(radio, plan_.image, soort, plan_.behoud);
    if (regel) RadioTabel::PasToe(*regel, nieuw);

    if (plan_.proef) {
        resultaat_.wijzigingen = listing::VergelijkImages(radio, soort, nieuw, soort);
        const std::size_t n = resultaat_.wijzigingen.size();
        return Einde(VlootUitkomst::Proef, n == 0 ? "proef: geen wijzigingen"
                                                  : "proef: " + std::to_string(n) +
                                                        (n == 1 ? " wijziging" : " wijzigingen"));
    }
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, onderbrokenNiets);

    // 3. Programming, with the password the radio answered to. The engine reads the bytes as
    // it sends them: they stay where they are until it is done.
    const std::vector<std::uint8_t> bytes(nieuw.begin(), nieuw.begin() + grootte);
    const TOverdrachtResultaat geprogrammeerd = Overdracht(VlootStap::Programmeren, [&] {
        return engine_.Programmeer(bytes.data(), grootte, plan_.paswoord);
    });
    LegVast(geprogrammeerd, logboek::TDoel::Programmeren);
    if (!geprogrammeerd.Gelukt()) {
        const std::string hoeveel = Aantal(geprogrammeerd.aantal, grootte);
        const std::string deels =
            ": de radio is maar voor een deel geprogrammeerd en moet opnieuw geprogrammeerd "
            "worden";
        if (!geprogrammeerd.geopend) {
            return Einde(VlootUitkomst::Verbinding,
                         "niet geprogrammeerd: " + RunLinkTekst(geprogrammeerd));
        }
        if (Gestopt() || geprogrammeerd.uitkomst == TOverdrachtUitkomst::Afgebroken) {
            return Einde(VlootUitkomst::Onderbroken,
                         "onderbroken tijdens programmeren na " + hoeveel + deels);
        }
        return Einde(VlootUitkomst::Verbinding,
                     RunLinkTekst(geprogrammeerd) + " tijdens programmeren na " + hoeveel + deels);
    }
    const std::string nietGecontroleerd = "geprogrammeerd, niet gecontroleerd: onderbroken";
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, nietGecontroleerd);

    // 4. Settled, read back with the general password just programmed; a radio that does not
    // answer to it is asked once more with the one it answered to before.
    Rust(engine_.HerstelMs());
    if (Gestopt()) return Einde(VlootUitkomst::Onderbroken, nietGecontroleerd);
    const std::array<std::uint8_t, 4> nieuwPaswoord = eeprom::AlgemeenPaswoord(nieuw.data());
    TOverdrachtResultaat terug = Lees(VlootStap::Teruglezen, nieuwPaswoord);
    if (nieuwPaswoord != plan_.paswoord) {
        resultaat_.terugPaswoord = "nieuw";
        if (terug.uitkomst == TOverdrachtUitkomst::GeenAntwoord && !Gestopt()) {
            LegVast(terug, logboek::TDoel::Controleren);
            terug = Lees(VlootStap::Teruglezen, plan_.paswoord);
            resultaat_.terugPaswoord = "oud";
        }
    }
    if (!terug.Gelukt()) {
        LegVast(terug, logboek::TDoel::Controleren);
        if (Gestopt() || terug.uitkomst == TOverdrachtUitkomst::Afgebroken) {
            return Einde(VlootUitkomst::Onderbroken, nietGecontroleerd);
        }
        return Einde(VlootUitkomst::Verbinding,
                     "geprogrammeerd, maar teruglezen mislukt: " + RunLinkTekst(terug));
    }
    resultaat_.verschillen =
        listing::VerschillendeAdressen(geprogrammeerd.image, terug.image).size();
    LegVast(terug, logboek::TDoel::Controleren, resultaat_.verschillen);

    std::string paswoord;
    if (resultaat_.terugPaswoord == "nieuw") paswoord = " (teruggelezen met het nieuwe paswoord)";
    if (resultaat_.terugPaswoord == "oud") {
        paswoord = " (teruggelezen met het oude paswoord: de radio antwoordt niet op het nieuwe)";
    }
    const std::size_t n = resultaat_.verschillen;
    if (n > 0) {
        return Einde(VlootUitkomst::Verschilt, "verschilt na programmeren: " + std::to_string(n) +
                                                   (n == 1 ? " adres" : " adressen") + paswoord);
    }
    Einde(VlootUitkomst::Gecontroleerd, "geprogrammeerd en gecontroleerd" + paswoord);
}

VlootDraad::VlootDraad(std::string poort, std::string apparaat, const VlootPlan& plan,
                       VlootVastlegger legVast)
    : poort_(std::move(poort)),
      apparaat_(std::move(apparaat)),
      plan_(plan),
      legVast_(std::move(legVast)) {}

void VlootDraad::Stop() {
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
    VlootRadio radio(poort_, apparaat_, plan_, stand_, legVast_);
    {
        std::lock_guard<std::mutex> slot(mutex_);
        radio_ = &radio;
        if (stop_) radio.Stop();
    }
    resultaat_ = radio.Draai();
    std::lock_guard<std::mutex> slot(mutex_);
    radio_ = nullptr;
}

}  // namespace cli
