/*
 * Describes the receiver settings window as one TInstellingenVenster::Opzet and hands it to the
 * TInstellingenVenster base, which builds and runs the window from that description. The
 * description is built once and kept in a function-local static. Each of the eight flags names a
 * SettingsModel member, and they are written back together through SchrijfVlagBits with
 * eeprom::SchrijfOntvangerVlaggen. Each of the eight value fields names a SettingsModel member,
 * the characters it accepts and its place in the memory map. Constructing TForm5 also stores it in
 * the global Form5.
 */
#include "OntvangerInstellingen.h"

// Stays null until a TForm5 is constructed, then points at the most recently constructed one.
TForm5* Form5 = nullptr;

namespace {

using eeprom::SettingsModel;
namespace veld = eeprom::veld;

// The characters accepted by the decimal fields.
constexpr const char* kCijfers = "0123456789";
// Both cases of a to f are allowed, for the one-digit collective-call tone field.
constexpr const char* kHexTekens = "0123456789abcdefABCDEF";

const TInstellingenVenster::Opzet& Ontvanger() {
    // The lambda runs only on the first call, so every TForm5 shares this single description.
    static const TInstellingenVenster::Opzet opzet = [] {
        TInstellingenVenster::Opzet o;
        o.context = "OntvangerInstellingen";
        o.titel = QT_TRANSLATE_NOOP("OntvangerInstellingen", "Ontvanger instellingen");
        o.naam = "Form5";
        o.grootte = QSize(449, 300);
        o.panel1 = QRect(8, 8, 206, 250);
        o.panel2 = QRect(220, 8, 221, 250);

        // In bit order of byte 0x31.
        o.vlaggen = {
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Scannen"), &SettingsModel::Scannen},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Selectief oproepen"),
             &SettingsModel::SelectiefOproepen},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Groepsoproep"),
             &SettingsModel::GroepsOproepen},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Verzameloproep (enkeltoon)"),
             &SettingsModel::VerzamelOproep},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Quitering zenden"),
             &SettingsModel::QuiteringZenden},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Oproeptoon"), &SettingsModel::OproepToon},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Luidspreker aan"),
             &SettingsModel::LuidSprekerAan},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Groep / verzamel-"),
             &SettingsModel::SignaLeren},
        };
        o.vlagKolom = {8, 26};
        o.vlagX = 8;
        o.vlagBreedte = 192;
        // The template's first argument, 8, equals the number of entries in vlaggen above.
        o.schrijfVlaggen = &SchrijfVlagBits<8, eeprom::SchrijfOntvangerVlaggen>;
        // Lined up with the last box's text.
        o.vervolg = {"Label9", QT_TRANSLATE_NOOP("OntvangerInstellingen", "oproep  signaleren"),
                     QRect(30, 210, 170, 17)};

        // The collective-call tone is not a packed text but one hex digit as the whole byte
        // 0x34, with a writer of its own.
        o.velden = {
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Rusttijd:"), kCijfers, false,
             &SettingsModel::RustTijd, veld::kRustTijd},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Verzameloproep toon:"),
             kHexTekens,
             true,
             &SettingsModel::VerzamelToon,
             {veld::kVerzamelToon, 1, 1},
             &eeprom::SchrijfVerzamelToon},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Verzameloproep duur:"), kCijfers, false,
             &SettingsModel::VerzamelDuur, veld::kVerzamelDuur},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Aantal oproeptonen:"), kCijfers, false,
             &SettingsModel::AantalTonen, veld::kAantalTonen},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Duur van oproeptonen:"), kCijfers, false,
             &SettingsModel::ToonDuur, veld::kToonDuur},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Luidspreker opentijd:"), kCijfers, false,
             &SettingsModel::LuidsprekerOpenTijd, veld::kLuidsprekerOpenTijd},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Vertraging:"), kCijfers, false,
             &SettingsModel::VerTraging, veld::kVerTraging},
            {QT_TRANSLATE_NOOP("OntvangerInstellingen", "Wachttijd:"), kCijfers, false,
             &SettingsModel::KanaalWachttijd, veld::kKanaalWachttijd},
        };
        o.veldKolom = {8, 29};
        o.labelX = 8;
        o.labelBreedte = 140;
        o.editX = 152;
        o.editBreedte = 57;

        o.okPlaats = QRect(254, 267, 88, 25);
        o.terugPlaats = QRect(353, 267, 88, 25);
        o.helpContext = 40;
        return o;
    }();
    // Returning a reference is sound here because opzet is static and lives until the program
    // ends.
    return opzet;
}

}  // namespace

// Ontvanger() is evaluated before the base constructor runs, so the first TForm5 built triggers
// the one-time construction of the description.
TForm5::TForm5(QWidget* parent) : TInstellingenVenster(Ontvanger(), parent) {
    Form5 = this;
}
