/*
 * Builds the layout that the shared settings window TInstellingenVenster is given for the
 * transmitter dialog, and records the built window in the global Form4. Zender() fills a single
 * Opzet on its first call. It holds the window size and panels, the seven flag check boxes with
 * the SettingsModel member each is bound to, and the five edit fields with the characters each
 * accepts, its model member and its field constant. It also holds the OK and back button places
 * and the help context. TForm4's constructor passes that one shared description to the base class.
 */
#include "ZenderInstellingen.h"

// Null until the first TForm4 is constructed; each later TForm4 overwrites it with itself.
TForm4* Form4 = nullptr;

namespace {

using eeprom::SettingsModel;
namespace veld = eeprom::veld;

// Accepted characters for the purely numeric fields, such as durations and counts.
constexpr const char* kCijfers = "0123456789";
// The lead-in tone holds decimal digits and F (F = no tone).
constexpr const char* kToonTekens = "0123456789Ff";

const TInstellingenVenster::Opzet& Zender() {
    // The immediately invoked lambda runs once, on the first call; function-local static
    // initialisation is thread-safe since C++11. Every TForm4 gets a reference to this same Opzet.
    static const TInstellingenVenster::Opzet opzet = [] {
        TInstellingenVenster::Opzet o;
        o.context = "ZenderInstellingen";
        o.titel = QT_TRANSLATE_NOOP("ZenderInstellingen", "Zender instellingen");
        o.naam = "Form4";
        o.grootte = QSize(427, 201);
        o.vasteGrootte = true;
        o.panel1 = QRect(6, 8, 234, 154);
        o.panel2 = QRect(244, 8, 177, 154);

        // In bit order of byte 0x29.
        o.vlaggen = {
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Draaggolf blokking 1"),
             &SettingsModel::DraagGolfBlokking1},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Draaggolf blokking 2"),
             &SettingsModel::DraagGolfBlokking2},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Zender voorloop"),
             &SettingsModel::ZenderVoorLoop},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Verwacht quitering"),
             &SettingsModel::QuiteringVerwacht},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Identificatie bij PTT"),
             &SettingsModel::PTTIdentificatie},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Identificatie voor tweede oproep"),
             &SettingsModel::IdentificatieVoorTweedeOproep},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Identificatie na tweede oproep"),
             &SettingsModel::IdentificatieNaTweedeOproep},
        };
        o.vlagKolom = {6, 20};
        o.vlagX = 6;
        o.vlagBreedte = 226;
        // The template argument 7 equals the number of entries in vlaggen above; keep the two
        // equal when a flag is added or removed.
        o.schrijfVlaggen = &SchrijfVlagBits<7, eeprom::SchrijfZenderVlaggen>;

        o.velden = {
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Voorloop duur:"), kCijfers, false,
             &SettingsModel::VoorloopDuur, veld::kVoorloopDuur},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Voorloop toon:"), kToonTekens, true,
             &SettingsModel::VoorloopToon, veld::kVoorloopToon},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Wachttijd:"), kCijfers, false,
             &SettingsModel::Wachttijd, veld::kWachttijd},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Aantal herhalingen:"), kCijfers, false,
             &SettingsModel::AantalHerhalingen, veld::kAantalHerhalingen},
            {QT_TRANSLATE_NOOP("ZenderInstellingen", "Zoektoon tijd:"), kCijfers, false,
             &SettingsModel::ZoekToonTijd, veld::kZoekToonTijd},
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
    // Points the global at this window, so Form4 reaches the most recently built transmitter
    // dialog.
    Form4 = this;
}
