#include "ZenderInstellingen.h"

TForm4* Form4 = nullptr;

namespace {

using eeprom::SettingsModel;
namespace veld = eeprom::veld;

constexpr const char* kCijfers = "0123456789";
// The lead-in tone holds decimal digits and F (F = no tone).
constexpr const char* kToonTekens = "0123456789Ff";

const TInstellingenVenster::Opzet& Zender() {
    static const TInstellingenVenster::Opzet opzet = [] {
        TInstellingenVenster::Opzet o;
        o.titel = "Zender instellingen";
        o.naam = "Form4";
        o.grootte = QSize(427, 201);
        o.vasteGrootte = true;
        o.panel1 = QRect(6, 8, 234, 154);
        o.panel2 = QRect(244, 8, 177, 154);

        // In bit order of byte 0x29.
        o.vlaggen = {
            {"Draaggolf blokking 1", &SettingsModel::DraagGolfBlokking1},
            {"Draaggolf blokking 2", &SettingsModel::DraagGolfBlokking2},
            {"Zender voorloop", &SettingsModel::ZenderVoorLoop},
            {"Verwacht quitering", &SettingsModel::QuiteringVerwacht},
            {"Identificatie bij PTT", &SettingsModel::PTTIdentificatie},
            {"Identificatie voor tweede oproep", &SettingsModel::IdentificatieVoorTweedeOproep},
            {"Identificatie na tweede oproep", &SettingsModel::IdentificatieNaTweedeOproep},
        };
        o.vlagKolom = {6, 20};
        o.vlagX = 6;
        o.vlagBreedte = 226;
        o.schrijfVlaggen = &SchrijfVlagBits<7, eeprom::SchrijfZenderVlaggen>;

        o.velden = {
            {"Voorloop duur:", kCijfers, false, &SettingsModel::VoorloopDuur, veld::kVoorloopDuur},
            {"Voorloop toon:", kToonTekens, true, &SettingsModel::VoorloopToon,
             veld::kVoorloopToon},
            {"Wachttijd:", kCijfers, false, &SettingsModel::Wachttijd, veld::kWachttijd},
            {"Aantal herhalingen:", kCijfers, false, &SettingsModel::AantalHerhalingen,
             veld::kAantalHerhalingen},
            {"Zoektoon tijd:", kCijfers, false, &SettingsModel::ZoekToonTijd, veld::kZoekToonTijd},
        };
        o.veldKolom = {8, 29};
        o.labelX = 6;
        o.labelBreedte = 126;
        o.editX = 132;
        o.editBreedte = 40;

        o.okPlaats = QRect(244, 169, 84, 25);
        o.terugPlaats = QRect(337, 169, 84, 25);
        o.helpContext = 30;
        return o;
    }();
    return opzet;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : TInstellingenVenster(Zender(), parent) {
    Form4 = this;
}
