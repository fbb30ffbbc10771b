#pragma once
// A settings window of two panels: on the left a check box for each bit of one flag byte, on
// the right a captioned text field for each value, "&Ok" and "&Terug" beneath. The transmitter
// and receiver windows are this window with their own table of captions, values and places.
// Filled from the settings model every time it is shown; "&Ok" stores the flags first and
// then each field in turn, stopping at the first refused one.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QRect>
#include <QSize>

#include "DialoogVenster.h"
#include "SettingsMap.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QShowEvent;
class THexEdit;

class TInstellingenVenster : public TDialoogVenster {
    Q_OBJECT
public:
    // A check box of panel 1, in bit order of the flag byte.
    struct Vlag {
        const char* caption;
        bool eeprom::SettingsModel::*waarde;
    };

    // A field of panel 2, in the order "&Ok" stores them.
    struct Veld {
        const char* caption;
        const char* masker;  // the characters the field takes
        bool hoofdletters;
        std::string eeprom::SettingsModel::*waarde;
        eeprom::TekstVeld plaats;
        // A value that is no packed text has a writer of its own; none: the packed-text writer
        // at plaats.
        bool (*schrijf)(eeprom::Image&, eeprom::SettingsModel&, std::string_view) = nullptr;
    };

    // A column of controls: the first at y, each next one stap lower.
    struct Kolom {
        int y = 0;
        int stap = 0;
    };

    // The rest of the last box's caption, on a line of its own beneath the box.
    struct VervolgRegel {
        const char* naam = nullptr;  // object name; none: the whole caption is on the box
        const char* caption = nullptr;
        QRect plaats;
    };

    struct Opzet {
        // The catalogue context of the table's texts (title and captions), which the table
        // marks where it writes them; the window looks them up in it where it shows them.
        const char* context = nullptr;
        const char* titel = nullptr;
        const char* naam = nullptr;  // the window's object name
        QSize grootte;
        bool vasteGrootte = false;  // the user cannot resize the window
        QRect panel1;
        QRect panel2;

        std::vector<Vlag> vlaggen;
        Kolom vlagKolom;
        int vlagX = 0;
        int vlagBreedte = 0;
        // Writes the flag byte from the boxes (bit i = box i).
        void (*schrijfVlaggen)(eeprom::Image&, eeprom::SettingsModel&,
                               const std::vector<bool>&) = nullptr;
        VervolgRegel vervolg;

        std::vector<Veld> velden;
        Kolom veldKolom;
        int labelX = 0;
        int labelBreedte = 0;
        int editX = 0;
        int editBreedte = 0;

        QRect okPlaats;
        QRect terugPlaats;
        int helpContext = 0;
    };

    // opzet must outlive the window.
    TInstellingenVenster(const Opzet& opzet, QWidget* parent);

    // "&Ok": the flags, then the fields in their order; hides the window when all fields are
    // accepted.
    void Button1Click();

    QFrame* Panel1 = nullptr;            // the flags
    QFrame* Panel2 = nullptr;            // the fields
    std::vector<QCheckBox*> CheckBoxen;  // CheckBox1.., in the order of the table's flags
    QLabel* Vervolg = nullptr;           // the rest of the last box's caption, if any
    std::vector<THexEdit*> HexEdits;     // HexEdit1.., in the order of the table's fields
    std::vector<QLabel*> Labels;         // the captions beside HexEdits
    QPushButton* Button1 = nullptr;      // "&Ok"
    QPushButton* Button2 = nullptr;      // "&Terug"

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Opzet& opzet_;
};

// The flag writer of a byte whose core writer takes exactly N boxes.
template <std::size_t N,
          void (*Schrijf)(eeprom::Image&, eeprom::SettingsModel&, const std::array<bool, N>&)>
void SchrijfVlagBits(eeprom::Image& image, eeprom::SettingsModel& model,
                     const std::vector<bool>& boxen) {
    std::array<bool, N> bits{};
    for (std::size_t i = 0; i < N && i < boxen.size(); ++i) bits[i] = boxen[i];
    Schrijf(image, model, bits);
}
