#pragma once
// The window "Verkort kieslijst". Its controls come with the issue that builds it; until then it is
// the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm6 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm6* Form6;
