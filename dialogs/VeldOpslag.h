#pragma once
// The steps every settings dialog takes with its fields: fill a field from the settings
// model, and store a field through the core's writer, with the length message and the focus
// when the writer refuses.

#include <string>

#include "SettingsMap.h"

class QWidget;
class THexEdit;

// Shows "<n> Karakters ingeven." (caption "Foutmelding!!!", OK and Cancel) and puts the
// focus on the refused field.
void MeldLengteFout(QWidget* dialoog, QWidget* veld, int n);

// Puts a settings-model text into a field; a text the field's Masker refuses leaves the
// field's previous text.
void VulVeld(THexEdit* veld, const std::string& waarde);

// Stores a nibble-text field: the length check, then the model value and the image bytes.
// On refusal the message is shown, the field gets the focus and the answer is false.
[[nodiscard]] bool BewaarVeld(QWidget* dialoog, THexEdit* veld, std::string& waarde,
                              const eeprom::TekstVeld& v);
