#pragma once
// A fresh main window in the editing state, with an empty 8K image ("&Leeg" > "8K"), for the
// tests of the menu "B&ewerken" and the grid's editing commands.

#include "Bewerken.h"
#include "MainFixture.h"

class BewerkFixture : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        if (HasFatalFailure()) return;
        form->Leeg8K1->trigger();
    }
    [[nodiscard]] TBewerken& B() const { return *form->Bewerken1; }
};
