#pragma once
// The window "Zender instellingen": the seven transmitter flags of byte 0x29 and the five
// transmitter timing and tone values, "Voorloop duur:" to "Zoektoon tijd:".

#include "InstellingenVenster.h"

class TForm4 : public TInstellingenVenster {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;
