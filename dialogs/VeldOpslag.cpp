/*
 * Holds the field helpers that the settings dialogs share. VulVeld copies a model string into a
 * hex field. BewaarVeld passes the field's text to eeprom::SchrijfTekstVeld and, when that
 * refuses, calls MeldLengteFout with the field's length.
 */
#include "VeldOpslag.h"

#include <QWidget>

#include "Berichten.h"
#include "HexEdit.h"
#include "Main.h"

void MeldLengteFout(QWidget* dialoog, QWidget* veld, int n) {
    berichten::Toon(dialoog, QString::fromStdString(eeprom::LengteMelding(n)),
                    berichten::kFoutmelding, QMessageBox::Ok | QMessageBox::Cancel);
    veld->setFocus(Qt::OtherFocusReason);
}

void VulVeld(THexEdit* veld, const std::string& waarde) {
    veld->SetText(QString::fromStdString(waarde));
}

bool BewaarVeld(QWidget* dialoog, THexEdit* veld, std::string& waarde, const eeprom::TekstVeld& v) {
    if (eeprom::SchrijfTekstVeld(EEprom, waarde, v, veld->text().toStdString())) return true;
    MeldLengteFout(dialoog, veld, v.lengte);
    return false;
}
