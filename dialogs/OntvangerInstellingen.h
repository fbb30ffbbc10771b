#pragma once
// The window "Ontvanger instellingen". Its controls come with the issue that builds it; until then
// it is the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm5 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm5* Form5;
