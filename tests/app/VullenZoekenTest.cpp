// Many cells at once (Ctrl+Enter fill, Delete on whole records) and the find bar.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "BewerkFixture.h"
#include "Bewerken.h"
#include "RecordBewerking.h"
#include "ZoekBalk.h"

namespace {

// Selecteer picks a rectangle given as column, row, column, row and then focuses the grid so the
// key events sent next reach it. Byte reads byte k of the record at position p straight from the
// EEprom image rather than from the grid.
class VullenZoeken : public BewerkFixture {
protected:
    TStringGrid* Grid() const { return form->StringGrid1; }
    void Selecteer(int k1, int r1, int k2, int r2) {
        Grid()->SelecteerBereik({k1, r1, k2, r2});
        Grid()->setFocus();
    }
    std::uint8_t Byte(int p, std::size_t k) const { return EEprom[eeprom::RecordOffset(p) + k]; }
};

// The typed "1" opens the frequency editor already holding that digit, so "4550000" completes
// 145.50000. Ctrl+Enter then writes it into rows 5 to 7 together, leaves row 8 alone, closes the
// editor, keeps the selection and records a single undo step for all three cells.
TEST_F(VullenZoeken, TypedFrequencyFilledIntoEverySelectedCellAsOneStep) {
    Selecteer(1, 5, 1, 7);
    // Typing opens the selected cell's editor and keeps the range.
    QTest::keyClicks(Grid(), "1");
    ASSERT_EQ(Focus(), form->MaskEdit1);
    QTest::keyClicks(form->MaskEdit1, "4550000");
    EXPECT_EQ(Grid()->Selectie().rij2, 7);
    ASSERT_TRUE(B().Invullen1->isEnabled());
    QTest::keySequence(form->MaskEdit1, QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_TRUE(meldingen.empty());
    for (int p = 5; p <= 7; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Grid()->Cell(1, p), "145.50000");
        // Each filled record must carry the same two bytes, 0x14 and 0x55, so the image and not
        // only the grid text was written.
        EXPECT_EQ(Byte(p, 2), 0x14);
        EXPECT_EQ(Byte(p, 3), 0x55);
    }
    EXPECT_EQ(Grid()->Cell(1, 8), "000.00000");
    EXPECT_FALSE(form->MaskEdit1->isVisible());
    const TStringGrid::Bereik b = Grid()->Selectie();
    EXPECT_EQ(b.rij1, 5);
    EXPECT_EQ(b.rij2, 7);
    EXPECT_EQ(B().Geschiedenis().AantalOngedaan(), 1u);
}

TEST_F(VullenZoeken, ListEntryAndCheckBoxFilledFromTheOpenEditor) {
    Selecteer(3, 10, 3, 13);
    QTest::keyClick(Grid(), Qt::Key_F2);
    ASSERT_EQ(Focus(), form->ComboBox1);
    form->ComboBox1->setCurrentIndex(form->ComboBox1->findText("18dB(r)"));
    B().Invullen1->trigger();
    // Choosing 18dB(r) must set the upper four bits of that byte to 5 in rows 10 to 13; row 14,
    // just outside the range, keeps 0.
    for (int p = 10; p <= 13; ++p) EXPECT_EQ(Byte(p, eeprom::rec::kSquelchPower) >> 4, 5) << p;
    EXPECT_EQ(Byte(14, eeprom::rec::kSquelchPower) >> 4, 0);

    // Without an open editor the selected cell's own value is filled in.
    Selecteer(6, 2, 6, 4);
    Grid()->SelecteerBereik({6, 2, 6, 4});
    // Record 2 gets 0x10 in its CTCSS switch byte and the grid is reloaded, so row 2 shows Ja; the
    // fill must copy that into rows 3 and 4.
    EEprom[eeprom::RecordOffset(2) + eeprom::rec::kCtcssSwitch] = 0x10;
    form->LeesEEpromData();
    Grid()->SelecteerBereik({6, 2, 6, 4});
    B().Invullen1->trigger();
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(Grid()->Cell(6, p), "Ja") << p;
    EXPECT_TRUE(meldingen.empty());

    // Two columns: not a fill.
    Selecteer(6, 2, 7, 4);
    EXPECT_FALSE(B().Invullen1->isEnabled());
}

// Moving to the end and erasing the last digit leaves the mask incomplete; the fill must give the
// same kOngeldigeInvoer message as leaving the editor, change no byte and keep focus in the
// editor.
TEST_F(VullenZoeken, IncompleteFrequencyIsRefusedAsOnLeaving) {
    Selecteer(2, 5, 2, 6);
    QTest::keyClicks(Grid(), "1");
    ASSERT_EQ(Focus(), form->MaskEdit1);
    const eeprom::Image voor = EEprom;
    form->MaskEdit1->end(false);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Backspace);
    B().Invullen1->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, TForm1::kOngeldigeInvoer);
    EXPECT_TRUE(EEprom == voor);
    EXPECT_EQ(Focus(), form->MaskEdit1);
}

TEST_F(VullenZoeken, DeleteErasesWholeRecordsAfterAConfirmation) {
    eeprom::SchrijfKanaalVeld(EEprom, 1, 3, "145.62500");
    form->LeesEEpromData();
    // The hook captures antwoordKnop by reference, so setting it to Yes later changes the answer
    // to the next confirmation without a new hook; every message still lands in meldingen.
    QMessageBox::StandardButton antwoordKnop = QMessageBox::No;
    berichten::ZetBerichtHook([&](const berichten::Bericht& b) {
        meldingen.push_back(b);
        return antwoordKnop;
    });
    const eeprom::Image voor = EEprom;
    // Columns 0 to 13 of rows 3 and 4 count as whole records; answering No must leave the image
    // untouched.
    Selecteer(0, 3, 13, 4);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst,
              "Wilt u de 2 records op de posities 3-4 wissen? Een gewist record bestaat uit 17 "
              "bytes FF en toont kanaal 999.");
    EXPECT_TRUE(EEprom == voor);

    antwoordKnop = QMessageBox::Yes;
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_TRUE(eeprom::IsGewist(EEprom, 3));
    EXPECT_TRUE(eeprom::IsGewist(EEprom, 4));
    EXPECT_FALSE(eeprom::IsGewist(EEprom, 5));
    EXPECT_EQ(Grid()->Cell(0, 3), "999");

    // Not whole records: Delete does nothing and asks nothing.
    meldingen.clear();
    Selecteer(0, 6, 3, 7);
    QTest::keyClick(Grid(), Qt::Key_Delete);
    EXPECT_TRUE(meldingen.empty());
    EXPECT_FALSE(eeprom::IsGewist(EEprom, 6));
}

TEST_F(VullenZoeken, FindBarCountsAndWalksTheMatchesWrapping) {
    // Rows 20 and 300 hold 145.60000 in column 1 and row 7 holds 145.62500 in column 2, so "145.6"
    // matches three times. Searching starts from the current row 10 downwards, and F3 past row 300
    // wraps to row 7.
    eeprom::SchrijfKanaalVeld(EEprom, 1, 20, "145.60000");
    eeprom::SchrijfKanaalVeld(EEprom, 2, 7, "145.62500");
    eeprom::SchrijfKanaalVeld(EEprom, 2, 300, "145.60000");
    form->LeesEEpromData();
    TZoekBalk* balk = form->ZoekBalk1;
    EXPECT_FALSE(balk->isVisible());
    const int hoogte = Grid()->height();

    KlikCel(0, 10);
    QTest::keySequence(Focus(), QKeySequence(Qt::CTRL | Qt::Key_F));
    ASSERT_TRUE(balk->isVisible());
    EXPECT_EQ(Focus(), balk->Tekst);
    EXPECT_LT(Grid()->height(), hoogte);  // the bar sits under the grid
    EXPECT_LE(Grid()->geometry().bottom(), balk->geometry().top());

    QTest::keyClicks(balk->Tekst, "145.6");
    EXPECT_EQ(balk->Aantal->text(), "3 gevonden");
    // From row 10 on: row 20 first.
    EXPECT_EQ(Grid()->Row(), 20);
    EXPECT_EQ(Grid()->Col(), 1);
    QTest::keyClick(balk->Tekst, Qt::Key_F3);
    EXPECT_EQ(Grid()->Row(), 300);
    QTest::keyClick(balk->Tekst, Qt::Key_F3);
    EXPECT_EQ(Grid()->Row(), 7);  // wrapped
    QTest::keyClick(balk->Tekst, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(Grid()->Row(), 300);
    // Going to a match opens no editor.
    EXPECT_FALSE(form->MaskEdit1->isVisible());

    // A decimal comma, one column, case-blind.
    balk->Kolom->setCurrentIndex(3);  // "RX freq."
    balk->Tekst->setText("145,6");
    // Rows 7 and 300 were the two written in column 2, hence two matches for "145,6".
    EXPECT_EQ(balk->Aantal->text(), "2 gevonden");
    balk->Kolom->setCurrentIndex(0);
    balk->Tekst->setText("geen");
    // The option column of every empty record shows "Geen".
    EXPECT_EQ(balk->Aantal->text(), "469 gevonden");
    balk->Tekst->setText("xyz");
    EXPECT_EQ(balk->Aantal->text(), "Niet gevonden");

    QTest::keyClick(balk->Tekst, Qt::Key_Escape);
    EXPECT_FALSE(balk->isVisible());
    EXPECT_EQ(Grid()->height(), hoogte);
}

}  // namespace
