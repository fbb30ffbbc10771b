#pragma once
// The window "Verkort kieslijst": the radio's short dial list, ten tone codes and ten single
// tones addressed by the digits 0 to 9. Filled from the settings model every time it is
// shown; "&Ok" stores the tone codes and then the single tones, stopping at the first refused
// field.

#include <array>

#include "DialoogVenster.h"

class QFrame;
class QHeaderView;
class QLabel;
class QPushButton;
class QShowEvent;
class THexEdit;

class TForm6 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // "&Ok": HexEdit1 to HexEdit20 in turn; hides the window when all are accepted.
    void Button1Click();

    QHeaderView* HeaderControl1 = nullptr;  // "Tooncodes" | "Enkeltonen"
    QFrame* Panel1 = nullptr;
    THexEdit* HexEdit1 = nullptr;  // "Tooncodes", rows 0 to 9: ToonCode0..9
    THexEdit* HexEdit2 = nullptr;
    THexEdit* HexEdit3 = nullptr;
    THexEdit* HexEdit4 = nullptr;
    THexEdit* HexEdit5 = nullptr;
    THexEdit* HexEdit6 = nullptr;
    THexEdit* HexEdit7 = nullptr;
    THexEdit* HexEdit8 = nullptr;
    THexEdit* HexEdit9 = nullptr;
    THexEdit* HexEdit10 = nullptr;
    THexEdit* HexEdit11 = nullptr;  // "Enkeltonen", rows 0 to 9: EnkelToon0..9
    THexEdit* HexEdit12 = nullptr;
    THexEdit* HexEdit13 = nullptr;
    THexEdit* HexEdit14 = nullptr;
    THexEdit* HexEdit15 = nullptr;
    THexEdit* HexEdit16 = nullptr;
    THexEdit* HexEdit17 = nullptr;
    THexEdit* HexEdit18 = nullptr;
    THexEdit* HexEdit19 = nullptr;
    THexEdit* HexEdit20 = nullptr;
    std::array<QLabel*, 20> Labels{};  // "0" to "9" beside each field, same order
    QPushButton* Button1 = nullptr;    // "&Ok"
    QPushButton* Button2 = nullptr;    // "&Terug"

    // HexEdit1 to HexEdit20, in the order "&Ok" takes them.
    [[nodiscard]] std::array<THexEdit*, 20> Velden() const;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TForm6* Form6;
