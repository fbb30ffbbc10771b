#pragma once
// A fresh main window for each test, shown and active (focus changes only reach an active
// window), with message boxes and file dialogs answered by the test.

#include <memory>
#include <vector>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Main.h"
#include "StringGrid.h"

class MainFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EEprom.fill(0);
        ImageSoort = eeprom::ImageKind::K8;
        Instellingen = {};
        HelpContext = 0;
        HuidigBestand.clear();
        berichten::ZetBerichtHook([this](const berichten::Bericht& b) {
            meldingen.push_back(b);
            return QMessageBox::Ok;
        });
        berichten::ZetBestandHook([this](const berichten::BestandsVraag& v) {
            vragen.push_back(v);
            return antwoord;
        });
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        // On an X server the window system must give it the focus too.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override {
        form.reset();
        berichten::ZetBerichtHook({});
        berichten::ZetBestandHook({});
    }

    // Clicks the cell (col, row) of the grid, scrolling it into view first.
    void KlikCel(int col, int row) {
        TStringGrid* g = form->StringGrid1;
        g->scrollTo(g->model()->index(row - 1, col));
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }

    // The editor that has the focus, or nullptr.
    QWidget* Focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<TForm1> form;
    std::vector<berichten::Bericht> meldingen;
    std::vector<berichten::BestandsVraag> vragen;
    QString antwoord;
};
