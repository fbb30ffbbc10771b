#pragma once
// The window "Zender instellingen": the seven transmitter flags of byte 0x29 and the five
// transmitter timing and tone values. Filled from the settings model every time it is shown;
// "&Ok" stores the flags first and then each field in turn, stopping at the first refused one.

#include <array>

#include "DialoogVenster.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;
class THexEdit;

class TForm4 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    // "&Ok": flags, then "Voorloop duur:" to "Zoektoon tijd:"; hides the window when all
    // fields are accepted.
    void Button1Click();

    QFrame* Panel1 = nullptr;         // the flags
    QFrame* Panel2 = nullptr;         // the fields
    QCheckBox* CheckBox1 = nullptr;   // "Draaggolf blokking 1", bit 0
    QCheckBox* CheckBox2 = nullptr;   // "Draaggolf blokking 2", bit 1
    QCheckBox* CheckBox3 = nullptr;   // "Zender voorloop", bit 2
    QCheckBox* CheckBox4 = nullptr;   // "Verwacht quitering", bit 3
    QCheckBox* CheckBox5 = nullptr;   // "Identificatie bij PTT", bit 4
    QCheckBox* CheckBox6 = nullptr;   // "Identificatie voor tweede oproep", bit 5
    QCheckBox* CheckBox7 = nullptr;   // "Identificatie na tweede oproep", bit 6
    THexEdit* HexEdit1 = nullptr;     // "Voorloop duur:"
    THexEdit* HexEdit2 = nullptr;     // "Voorloop toon:" (digits and F)
    THexEdit* HexEdit3 = nullptr;     // "Wachttijd:"
    THexEdit* HexEdit4 = nullptr;     // "Aantal herhalingen:"
    THexEdit* HexEdit5 = nullptr;     // "Zoektoon tijd:"
    std::array<QLabel*, 5> Labels{};  // the captions beside HexEdit1..5
    QPushButton* Button1 = nullptr;   // "&Ok"
    QPushButton* Button2 = nullptr;   // "&Terug"

protected:
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] std::array<QCheckBox*, 7> CheckBoxen() const;
};

extern TForm4* Form4;
