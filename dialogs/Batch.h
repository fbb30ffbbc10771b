#pragma once
// The window "Batch programmeren". Its controls come with the issue that builds it; until then it
// is the window with its caption and "&Terug".

#include "DialoogVenster.h"

class QPushButton;

class TForm2 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    QPushButton* ButtonTerug = nullptr;
};

extern TForm2* Form2;
