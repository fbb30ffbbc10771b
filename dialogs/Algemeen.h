#pragma once
// The window "Algemene instellingen". Its controls come with the issue that builds it; until then
// it is the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm3 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm3* Form3;
