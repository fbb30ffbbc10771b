#pragma once
// The window "Ontvanger instellingen": the eight receiver flags of byte 0x31 and the eight
// receiver timing, tone and count values, "Rusttijd:" to "Wachttijd:".

#include "InstellingenVenster.h"

class TForm5 : public TInstellingenVenster {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};

extern TForm5* Form5;
