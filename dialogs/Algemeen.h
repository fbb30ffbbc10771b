#pragma once
// The window "Algemene instellingen": identification data, the radio's own selective-call
// codes, switch-on behaviour, the two passwords, the general flags and the channel count
// that decides the image kind. Filled from the settings model every time it is shown; "&Ok"
// stores field by field in a fixed order and stops at the first refused field.

#include <array>

#include "DialoogVenster.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class THexEdit;

class TForm3 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // "&Ok": checks and stores every field in order, then hides the window. A refused field
    // gets its message and the focus, and the window stays open with the earlier fields
    // stored.
    void Button1Click();

    // Panels, top to bottom.
    std::array<QFrame*, 6> Panel{};

    // Panel 1
    THexEdit* HexEdit1 = nullptr;    // "Software versie:"
    THexEdit* HexEdit2 = nullptr;    // "Fabrieks code:"
    QLineEdit* MaskEdit1 = nullptr;  // "Jaartal:", two required digits
    // Panel 2
    THexEdit* HexEdit3 = nullptr;    // "Toongever:"
    THexEdit* HexEdit4 = nullptr;    // "Quiteringsontvanger:"
    THexEdit* HexEdit5 = nullptr;    // "Oproepcode:"
    THexEdit* HexEdit6 = nullptr;    // "Groepsoproep:"
    THexEdit* HexEdit7 = nullptr;    // "Quiteringsgever:"
    THexEdit* HexEdit8 = nullptr;    // "Identificatiegever:"
    QComboBox* ComboBox1 = nullptr;  // "Tweede toonsoort:"
    THexEdit* HexEdit9 = nullptr;    // "Tweede toonsoortcode:"
    // Panel 3
    THexEdit* HexEdit10 = nullptr;    // "Zendtijdbegrenzing:"
    QComboBox* ComboBox2 = nullptr;   // "Aantal kanaal digits:"
    THexEdit* HexEdit11 = nullptr;    // "Aanzet kanaal:"
    THexEdit* HexEdit12 = nullptr;    // "Aanzet volume:"
    THexEdit* HexEdit13 = nullptr;    // "Zender PLL:"
    QCheckBox* CheckBox10 = nullptr;  // "Aanzet kanaal = uitzet kanaal"
    QCheckBox* CheckBox11 = nullptr;  // "Aanzet volume = uitzet volume"
    // Panel 4
    THexEdit* HexEdit14 = nullptr;  // "Kanaal paswoord:"
    THexEdit* HexEdit15 = nullptr;  // "Algemeen paswoord:"
    // Panel 5: bits 0..7 of the general flag byte
    QCheckBox* CheckBox1 = nullptr;  // "Programmeerbaar via front"
    QCheckBox* CheckBox2 = nullptr;  // "Follow me"
    QCheckBox* CheckBox3 = nullptr;  // "Bewaar oproepen"
    QCheckBox* CheckBox4 = nullptr;  // "Volgtelegram"
    QCheckBox* CheckBox5 = nullptr;  // "Identificatie ontvanger 1"
    QCheckBox* CheckBox6 = nullptr;  // "Identificatie ontvanger 2"
    QCheckBox* CheckBox7 = nullptr;  // "Toets piepje"
    QCheckBox* CheckBox8 = nullptr;  // "Auto uitschakeling"
    // Panel 6
    QComboBox* ComboBox3 = nullptr;  // "Max. aantal kanalen:"
    QLineEdit* Edit1 = nullptr;      // "Aantal lusfilters:", read-only
    QLineEdit* Edit2 = nullptr;      // "Soort lusfilter:", read-only
    QCheckBox* CheckBox9 = nullptr;  // "Luidspreker open"

    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonTerug = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Mouse presses (and the lists' context-menu requests) set the program-wide help context.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnShow();
    [[nodiscard]] std::array<QCheckBox*, 8> VlagVakken() const;
    void ZetHelpContext(QWidget* w, int context);
};

extern TForm3* Form3;
