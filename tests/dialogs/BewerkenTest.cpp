// The undo history as the user meets it: every kind of change of the image, made through the
// window that makes it, taken back and done again byte for byte.
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

#include "Algemeen.h"
#include "Batch.h"
#include "BewerkFixture.h"
#include "Bewerken.h"
#include "KanaalCsv.h"
#include "ZenderInstellingen.h"

namespace {

// A snapshot of the image bytes with its kind; undo must restore both.
struct Stand {
    eeprom::Image image;
    eeprom::ImageKind soort;
};

// form, EEprom, ImageSoort, meldingen, antwoord, KlikCel and Focus come from BewerkFixture.
class Bewerken : public BewerkFixture {
protected:
    void Toon(QWidget* venster) {
        // Dialogs are shown and made active before their buttons are clicked; TerugNaarHoofd
        // reactivates the main window so later shortcuts on the grid reach it.
        venster->show();
        QApplication::setActiveWindow(venster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster));
    }
    void TerugNaarHoofd() {
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Unlike the batch test's helper this does not clear first: Home, then the keys overwrite from
    // the first place.
    static void Typ(QLineEdit* veld, const QString& toetsen) {
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_Home);
        QTest::keyClicks(veld, toetsen);
    }
    QAction* Ongedaan() const { return form->Bewerken1->Ongedaan1; }
    QAction* Opnieuw() const { return form->Bewerken1->Opnieuw1; }
    void ZieStand(const Stand& s) const {
        // Beyond bytes and kind, the grid must have the kind's row count. Rows 1, 3 and 7 must
        // match a fresh decode of the snapshot, so the grid is shown to follow the restored image.
        EXPECT_TRUE(EEprom == s.image);
        EXPECT_EQ(ImageSoort, s.soort);
        EXPECT_EQ(form->StringGrid1->RowCount(), eeprom::GridRows(s.soort));
        // The grid shows the image put back.
        for (int p : {1, 3, 7}) {
            const eeprom::ChannelRow rij = eeprom::DecodeerKanaal(s.image, p);
            for (int c = 0; c < eeprom::kColumns; ++c) {
                EXPECT_EQ(form->StringGrid1->Cell(c, p).toStdString(),
                          rij[static_cast<std::size_t>(c)]);
            }
        }
    }

    // Holds the CSV and binary files the steps write.
    QTemporaryDir map;
};

TEST_F(Bewerken, MenuStandsRightAfterBestand) {
    const QList<QAction*> balk = form->menuBar()->actions();
    ASSERT_GE(balk.size(), 3);
    EXPECT_EQ(balk[0]->text(), "&Bestand");
    EXPECT_EQ(balk[1]->text(), "B&ewerken");
    EXPECT_EQ(balk[1]->menu(), form->BewerkMenu);
    EXPECT_EQ(balk[2]->text(), "Korv&ain 9");
    EXPECT_EQ(Ongedaan()->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_TRUE(Opnieuw()->shortcuts().contains(QKeySequence("Ctrl+Y")));
    EXPECT_TRUE(Opnieuw()->shortcuts().contains(QKeySequence("Ctrl+Shift+Z")));
    // Each entry of a menu has its own letter: a letter shared by two only moves between them.
    const std::function<void(const QMenu*)> EigenLetters = [&](const QMenu* menu) {
        QStringList letters;
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            // The letter after '&', lowercased, so "&Bestand" counts as "b". The ASSERT returns
            // only from this call of the lambda.
            const qsizetype i = a->text().indexOf('&');
            ASSERT_GE(i, 0) << a->text().toStdString();
            const QString letter = a->text().mid(i + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
            letters << letter;
            // Sub-menus are checked on their own, since their letters apply only inside them.
            if (a->menu() != nullptr) EigenLetters(a->menu());
        }
    };
    EigenLetters(form->BewerkMenu);
    // A fresh image: nothing to take back.
    EXPECT_FALSE(Ongedaan()->isEnabled());
    EXPECT_FALSE(Opnieuw()->isEnabled());
}

TEST_F(Bewerken, DisabledBeforeAnImageIsLoaded) {
    form.reset();
    form = std::make_unique<TForm1>();
    // A change before the editing state (none can be made through the window) is not offered.
    form->LegStapVast("Cel");
    EEprom[300] ^= 0xFF;
    form->LegStapVast("Cel");
    // Every command of the menu and its sub-menu waits for the editing state.
    const std::function<void(const QMenu*)> AllesUit = [&](const QMenu* menu) {
        for (const QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            if (a->menu() != nullptr) {
                AllesUit(a->menu());
            } else {
                EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
            }
        }
    };
    AllesUit(form->BewerkMenu);
    // Their shortcuts do nothing either.
    const eeprom::Image voor = EEprom;
    QTest::keySequence(form.get(), QKeySequence("Ctrl+Z"));
    QTest::keySequence(form.get(), QKeySequence(Qt::Key_Insert));
    // Neither Ctrl+Z nor Insert changed a byte.
    EXPECT_TRUE(EEprom == voor);
}

// Every kind of change is one step; undo walks back through them and redo forward again, the
// image and its kind byte for byte after each.
TEST_F(Bewerken, UndoRedoChainOverEveryKindOfStep) {
    TForm2 batch;
    TForm3 algemeen;
    TForm4 zender;
    const QString csvPad = map.filePath("kanalen.csv");

    struct Stap {
        const char* naam;
        std::function<void()> doe;
    };
    // Each step must change the image or its kind. The 2K step changes the kind, so undo past it
    // must put back the size and the grid's row count as well as the bytes.
    const std::vector<Stap> stappen = {
        {"cel",
         [&] {
             KlikCel(1, 3);
             Typ(form->MaskEdit1, "14562500");
             QTest::keyClick(Focus(), Qt::Key_Tab);
         }},
        {"nog een cel",
         [&] {
             KlikCel(6, 3);
             QTest::keyClick(Focus(), Qt::Key_Space);
             QTest::keyClick(Focus(), Qt::Key_Tab);
         }},
        {"Algemeen Ok",
         [&] {
             Toon(&algemeen);
             algemeen.CheckBox9->click();
             algemeen.ButtonOk->click();
             TerugNaarHoofd();
         }},
        {"Algemeen Ok naar 2K",
         [&] {
             Toon(&algemeen);
             algemeen.ComboBox3->setCurrentIndex(1);
             algemeen.ButtonOk->click();
             TerugNaarHoofd();
         }},
        {"Zender Ok",
         [&] {
             Toon(&zender);
             zender.CheckBoxen[0]->click();
             zender.Button1->click();
             TerugNaarHoofd();
         }},
        {"Batch",
         [&] {
             Toon(&batch);
             Typ(batch.MaskEdit3, "021");
             Typ(batch.MaskEdit4, "024");
             Typ(batch.MaskEdit5, "005");
             Typ(batch.MaskEdit1, "145.00000");
             batch.Button1->click();
             TerugNaarHoofd();
         }},
        {"CSV importeren",
         [&] {
             // Channel 6 gets a new number and squelch in the CSV, so importing it is a real
             // change.
             std::vector<eeprom::ChannelRow> rijen = eeprom::DecodeerTabel(EEprom, ImageSoort);
             rijen[6][0] = "77";
             rijen[6][3] = "18dB(r)";
             const std::string csv = eeprom::TabelCsv(rijen);
             std::ofstream(csvPad.toStdString(), std::ios::binary) << csv;
             // antwoord is set before the trigger, so the import gets this path.
             antwoord = csvPad;
             form->CsvImport1->trigger();
         }},
        {"Plakken",
         [&] {
             // After setMimeData the clipboard owns the data. The text is one row of two cells
             // with decimal commas, pasted from cell (1,9).
             auto* mime = new QMimeData;
             mime->setText("145,5\t145,6\n");
             QApplication::clipboard()->setMimeData(mime);
             form->StringGrid1->SelecteerBereik({1, 9, 1, 9});
             form->Bewerken1->Plakken1->trigger();
         }},
        {"Invullen",
         [&] {
             form->StringGrid1->SelecteerBereik({3, 2, 3, 4});
             form->StringGrid1->setFocus();
             // F2 opens column 3's list editor; the chosen squelch is then filled into rows 2 to
             // 4.
             QTest::keyClick(form->StringGrid1, Qt::Key_F2);
             form->ComboBox1->setCurrentIndex(form->ComboBox1->findText("25dB(r)"));
             form->Bewerken1->Invullen1->trigger();
         }},
        {"Wissen",
         [&] {
             // Answers Yes to the confirmation, so the erase goes ahead without a dialog waiting.
             berichten::ZetBerichtHook([](const berichten::Bericht&) { return QMessageBox::Yes; });
             // The last record erased, so that a record can be inserted next.
             const int laatste = eeprom::ChannelCount(ImageSoort);
             form->StringGrid1->SelecteerBereik({0, laatste, 13, laatste});
             form->Bewerken1->Wis();
         }},
        {"Invoegen",
         [&] {
             form->StringGrid1->SelecteerBereik({0, 3, 0, 3});
             form->Bewerken1->Invoegen1->trigger();
         }},
        {"Omlaag",
         [&] {
             form->StringGrid1->SelecteerBereik({0, 1, 13, 2});
             form->Bewerken1->Omlaag1->trigger();
         }},
        {"Sorteren",
         [&] {
             // One cell selected: the whole table.
             form->StringGrid1->SelecteerBereik({0, 1, 0, 1});
             form->Bewerken1->Sorteer(eeprom::SorteerSleutel::TxFrequentie, false);
         }},
        {"Hernummeren",
         [&] {
             form->StringGrid1->SelecteerBereik({0, 1, 0, 6});
             form->Bewerken1->Hernummeren1->trigger();
         }},
    };

    std::vector<Stand> standen = {{EEprom, ImageSoort}};
    for (const Stap& s : stappen) {
        SCOPED_TRACE(s.naam);
        s.doe();
        // The streamed text is only built when the assertion fails, so front() is reached only
        // when a message exists.
        ASSERT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();
        // Every step must give a new state, or undo and redo could not be told apart.
        ASSERT_FALSE(EEprom == standen.back().image && ImageSoort == standen.back().soort);
        standen.push_back({EEprom, ImageSoort});
        EXPECT_TRUE(Ongedaan()->isEnabled());
        // A new step leaves nothing to redo.
        EXPECT_FALSE(Opnieuw()->isEnabled());
    }

    // Counts down over unsigned indices without wrapping. With 15 states, i runs from 13 to 0,
    // giving 14 undos back to the start.
    for (std::size_t i = standen.size() - 1; i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "ongedaan tot " << i);
        ASSERT_TRUE(Ongedaan()->isEnabled());
        // As the user gives it: the shortcut on the grid.
        QTest::keySequence(form->StringGrid1, QKeySequence("Ctrl+Z"));
        ZieStand(standen[i]);
    }
    EXPECT_FALSE(Ongedaan()->isEnabled());
    for (std::size_t i = 1; i < standen.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "opnieuw tot " << i);
        ASSERT_TRUE(Opnieuw()->isEnabled());
        // Alternates the two redo shortcuts, so both are exercised.
        QTest::keySequence(form->StringGrid1,
                           i % 2 ? QKeySequence("Ctrl+Y") : QKeySequence("Ctrl+Shift+Z"));
        ZieStand(standen[i]);
    }
    EXPECT_FALSE(Opnieuw()->isEnabled());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Bewerken, OpenLeegAndAReadStartANewHistory) {
    KlikCel(0, 2);
    Typ(form->MaskEdit2, "12");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    ASSERT_TRUE(Ongedaan()->isEnabled());
    form->Leeg2K1->trigger();
    // Emptying to a new 2K image leaves nothing to undo.
    EXPECT_FALSE(Ongedaan()->isEnabled());

    KlikCel(0, 2);
    Typ(form->MaskEdit2, "12");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    ASSERT_TRUE(Ongedaan()->isEnabled());
    eeprom::Image bestand{};
    // A full-size file of 0x11 bytes for Open to load; loading it must also clear the history.
    bestand.fill(0x11);
    const QString pad = map.filePath("a.bin");
    std::ofstream(pad.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bestand.data()), bestand.size());
    antwoord = pad;
    form->Open1->trigger();
    ASSERT_TRUE(meldingen.empty());
    EXPECT_FALSE(Ongedaan()->isEnabled());
    EXPECT_FALSE(Opnieuw()->isEnabled());
}

TEST_F(Bewerken, CtrlZInAnOpenEditorIsTheEditorsOwn) {
    KlikCel(0, 2);
    Typ(form->MaskEdit2, "12");
    QTest::keyClick(Focus(), Qt::Key_Tab);
    const eeprom::Image na = EEprom;
    ASSERT_TRUE(Ongedaan()->isEnabled());

    KlikCel(1, 4);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    const QString voor = form->MaskEdit1->text();
    Typ(form->MaskEdit1, "1");
    ASSERT_NE(form->MaskEdit1->text(), voor);
    // The open line edit takes the shortcut, not the menu action.
    QTest::keySequence(form->MaskEdit1, QKeySequence("Ctrl+Z"));
    // The field took its own typing back; the image and the history are untouched.
    EXPECT_EQ(Focus(), form->MaskEdit1);
    EXPECT_EQ(form->MaskEdit1->text(), voor);
    EXPECT_TRUE(EEprom == na);
    // Still only the cell step typed before the editor opened.
    EXPECT_EQ(form->Bewerken1->Geschiedenis().AantalOngedaan(), 1u);
}

}  // namespace
