#pragma once
// The window "Programmeer of lees de Korvain 9". Its controls come with the issue that builds it;
// until then it is the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm7 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm7* Form7;
