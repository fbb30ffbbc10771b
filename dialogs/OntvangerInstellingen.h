#pragma once
// The window "Ontvanger instellingen": the eight receiver flags of byte 0x31 and the eight
// receiver timing, tone and count values. Filled from the settings model every time it is
// shown; "&Ok" stores the flags first and then each field in turn, stopping at the first
// refused one.

#include <array>

#include "DialoogVenster.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;
class THexEdit;

class TForm5 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // "&Ok": flags, then "Rusttijd:" to "Wachttijd:"; hides the window when all fields are
    // accepted.
    void Button1Click();

    QFrame* Panel1 = nullptr;         // the flags
    QFrame* Panel2 = nullptr;         // the fields
    QCheckBox* CheckBox1 = nullptr;   // "Scannen", bit 0
    QCheckBox* CheckBox2 = nullptr;   // "Selectief oproepen", bit 1
    QCheckBox* CheckBox3 = nullptr;   // "Groepsoproep", bit 2
    QCheckBox* CheckBox4 = nullptr;   // "Verzameloproep (enkeltoon)", bit 3
    QCheckBox* CheckBox5 = nullptr;   // "Quitering zenden", bit 4
    QCheckBox* CheckBox6 = nullptr;   // "Oproeptoon", bit 5
    QCheckBox* CheckBox7 = nullptr;   // "Luidspreker aan", bit 6
    QCheckBox* CheckBox8 = nullptr;   // "Groep / verzamel-" + Label9, bit 7
    QLabel* Label9 = nullptr;         // "oproep  signaleren", the rest of CheckBox8's caption
    THexEdit* HexEdit1 = nullptr;     // "Rusttijd:"
    THexEdit* HexEdit2 = nullptr;     // "Verzameloproep toon:" (one hex digit)
    THexEdit* HexEdit3 = nullptr;     // "Verzameloproep duur:"
    THexEdit* HexEdit4 = nullptr;     // "Aantal oproeptonen:"
    THexEdit* HexEdit5 = nullptr;     // "Duur van oproeptonen:"
    THexEdit* HexEdit6 = nullptr;     // "Luidspreker opentijd:"
    THexEdit* HexEdit7 = nullptr;     // "Vertraging:"
    THexEdit* HexEdit8 = nullptr;     // "Wachttijd:"
    std::array<QLabel*, 8> Labels{};  // the captions beside HexEdit1..8
    QPushButton* Button1 = nullptr;   // "&Ok"
    QPushButton* Button2 = nullptr;   // "&Terug"

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] std::array<QCheckBox*, 8> CheckBoxen() const;
};

extern TForm5* Form5;
