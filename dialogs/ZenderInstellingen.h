#pragma once
// The window "Zender instellingen". Its controls come with the issue that builds it; until then it
// is the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm4 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm4* Form4;
