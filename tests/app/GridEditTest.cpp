#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include "ChannelCodec.h"
#include "MainFixture.h"
#include "StandaardWindow.h"

namespace {

class GridEdit : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        form->Leeg8K1->trigger();
    }
    std::uint8_t RecordByte(int row, std::size_t k) const {
        return EEprom[eeprom::RecordOffset(row) + k];
    }
    QWidget* EditorOf(int col) const {
        if (col == 0) return form->MaskEdit2;
        if (col == 1 || col == 2) return form->MaskEdit1;
        if (col == 6 || col == 7) return form->CheckBox1;
        return form->ComboBox1;
    }
};

TEST_F(GridEdit, TabWalksTheRowOpeningEachEditorAndWraps) {
    KlikCel(0, 3);
    for (int step = 0; step < 14; ++step) {
        const int col = step;
        SCOPED_TRACE(col);
        EXPECT_EQ(form->StringGrid1->Col(), col);
        EXPECT_EQ(form->StringGrid1->Row(), 3);
        QWidget* e = EditorOf(col);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(Focus(), e);
        const QRect cel = form->StringGrid1->CellRect(col, 3, e->parentWidget());
        EXPECT_EQ(e->geometry().topLeft(), cel.topLeft());
        EXPECT_EQ(e->width(), cel.width());
        QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    EXPECT_EQ(form->StringGrid1->Col(), 0);
    EXPECT_EQ(form->StringGrid1->Row(), 4);
    EXPECT_EQ(Focus(), form->MaskEdit2);
    EXPECT_EQ(form->StatusBar1->Panel(2)->text(), "Positie: 4");

    // Shift+Tab goes back, and from row 1 column 0 back to the last row.
    QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->StringGrid1->Col(), 13);
    EXPECT_EQ(form->StringGrid1->Row(), 3);
    KlikCel(0, 1);
    QTest::keyClick(Focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->StringGrid1->Row(), 469);
    EXPECT_EQ(form->StringGrid1->Col(), 13);
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(form->StringGrid1->Row(), 1);
    EXPECT_EQ(form->StringGrid1->Col(), 0);
}

TEST_F(GridEdit, TabbingThroughWritesNothingNew) {
    // Walking a row of a fresh image without changing anything rewrites the same values:
    // the image stays byte for byte as it was.
    const eeprom::Image voor = EEprom;
    KlikCel(0, 2);
    for (int i = 0; i < 14; ++i) QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(EEprom, voor);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(GridEdit, CheckBoxTickedAndTabbed) {
    ASSERT_EQ(form->StringGrid1->Cell(6, 2), "Nee");
    KlikCel(6, 2);
    ASSERT_EQ(Focus(), form->CheckBox1);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    QTest::keyClick(form->CheckBox1, Qt::Key_Space);
    QTest::keyClick(form->CheckBox1, Qt::Key_Tab);
    EXPECT_EQ(form->StringGrid1->Cell(6, 2), "Ja");
    EXPECT_EQ(RecordByte(2, eeprom::rec::kCtcssSwitch), 0x10);
    EXPECT_EQ(form->StringGrid1->Col(), 7);
    EXPECT_EQ(Focus(), form->CheckBox1);
    EXPECT_FALSE(form->CheckBox1->isChecked());

    // A cell with "ja" opens ticked too.
    form->StringGrid1->SetCell(7, 5, "ja");
    KlikCel(7, 5);
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

TEST_F(GridEdit, DropDownWithAndWithoutSelection) {
    KlikCel(3, 4);
    ASSERT_EQ(Focus(), form->ComboBox1);
    EXPECT_EQ(form->ComboBox1->count(), 6);
    EXPECT_EQ(form->ComboBox1->currentText(), "12dB");
    form->ComboBox1->setCurrentIndex(form->ComboBox1->findText("18dB(r)"));
    QTest::keyClick(form->ComboBox1, Qt::Key_Tab);
    EXPECT_EQ(form->StringGrid1->Cell(3, 4), "18dB(r)");
    EXPECT_EQ(RecordByte(4, eeprom::rec::kSquelchPower), 0x50);

    // The power cell of a zero record is empty: no selection, and leaving writes nothing.
    ASSERT_EQ(form->StringGrid1->Cell(4, 4), "");
    EXPECT_EQ(form->StringGrid1->Col(), 4);
    EXPECT_EQ(form->ComboBox1->currentIndex(), -1);
    const eeprom::Image voor = EEprom;
    QTest::keyClick(form->ComboBox1, Qt::Key_Tab);
    EXPECT_EQ(EEprom, voor);
    EXPECT_EQ(form->StringGrid1->Cell(4, 4), "");
}

TEST_F(GridEdit, ListIsRefilledOnlyForAnotherColumn) {
    QSignalSpy vulling(form->ComboBox1->model(), &QAbstractItemModel::rowsInserted);
    KlikCel(10, 1);
    const int naEerste = vulling.count();
    EXPECT_GT(naEerste, 0);
    EXPECT_EQ(form->ComboBox1->count(), 39);
    EXPECT_EQ(form->ListCacheKolom, 10);
    KlikCel(10, 2);
    EXPECT_EQ(vulling.count(), naEerste);
    KlikCel(11, 2);
    EXPECT_GT(vulling.count(), naEerste);
    EXPECT_EQ(form->ComboBox1->count(), 39);
    EXPECT_EQ(form->ListCacheKolom, 11);
}

TEST_F(GridEdit, ChannelNumberField) {
    struct Case {
        const char* typed;
        const char* cell;
        std::uint8_t b0, b1;
        const char* melding;  // nullptr: none
    };
    const Case cases[] = {
        {"12", "12 ", 0x00, 0x12, nullptr},
        {"7", "7  ", 0x00, 0x07, nullptr},
        {"345", "345", 0x03, 0x45, nullptr},
    };
    int row = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        KlikCel(0, row);
        ASSERT_EQ(Focus(), form->MaskEdit2);
        form->MaskEdit2->selectAll();
        QTest::keyClick(form->MaskEdit2, Qt::Key_Delete);
        form->MaskEdit2->home(false);
        QTest::keyClicks(form->MaskEdit2, c.typed);
        QTest::keyClick(form->MaskEdit2, Qt::Key_Tab);
        EXPECT_EQ(form->StringGrid1->Cell(0, row), c.cell);
        EXPECT_EQ(RecordByte(row, 0), c.b0);
        EXPECT_EQ(RecordByte(row, 1), c.b1);
        EXPECT_TRUE(meldingen.empty());
        ++row;
    }

    // A blank between two digits: the conversion error, the cell shows the typed text, the
    // record keeps its number.
    KlikCel(0, 20);
    form->MaskEdit2->selectAll();
    QTest::keyClick(form->MaskEdit2, Qt::Key_Delete);
    form->MaskEdit2->home(false);
    QTest::keyClick(form->MaskEdit2, Qt::Key_1);
    QTest::keyClick(form->MaskEdit2, Qt::Key_Right);
    QTest::keyClick(form->MaskEdit2, Qt::Key_2);
    ASSERT_EQ(TForm1::MaskerTekst(form->MaskEdit2), "1 2");
    QTest::keyClick(form->MaskEdit2, Qt::Key_Tab);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "' ' is not a valid integer value");
    EXPECT_EQ(form->StringGrid1->Cell(0, 20), "1 2");
    EXPECT_EQ(RecordByte(20, 0), 0x00);
    EXPECT_EQ(RecordByte(20, 1), 0x00);
}

TEST_F(GridEdit, FrequencyField) {
    // Left unchanged: nothing written, even for a text the field cannot hold.
    EEprom[eeprom::RecordOffset(6) + eeprom::rec::kTxFreq] = 0x1A;
    form->LeesEEpromData();
    const eeprom::Image voor = EEprom;
    KlikCel(1, 6);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(EEprom, voor);
    EXPECT_EQ(form->StringGrid1->Cell(1, 6), "1100.00000");

    // Typed whole: written.
    KlikCel(1, 7);
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "14562500");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(form->StringGrid1->Cell(1, 7), "145.62500");
    EXPECT_EQ(RecordByte(7, 2), 0x14);
    EXPECT_EQ(RecordByte(7, 3), 0x56);
    EXPECT_EQ(RecordByte(7, 4), 0x25);
    EXPECT_EQ(RecordByte(7, 5), 0x00);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(GridEdit, IncompleteFrequencyRefusesToBeLeft) {
    KlikCel(2, 8);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    const eeprom::Image voor = EEprom;
    form->MaskEdit1->end(false);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Backspace);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(meldingen.size(), std::size_t{1}, 10000);
    EXPECT_EQ(meldingen[0].tekst, "Invalid input value.  Use escape key to abandon changes");
    EXPECT_TRUE(form->MaskEdit1->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(Focus(), static_cast<QWidget*>(form->MaskEdit1), 10000);
    EXPECT_EQ(form->StringGrid1->Col(), 2);
    EXPECT_EQ(form->StringGrid1->Row(), 8);

    // Clicking another cell is refused as well.
    KlikCel(5, 12);
    QTRY_COMPARE_WITH_TIMEOUT(meldingen.size(), std::size_t{2}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Focus(), static_cast<QWidget*>(form->MaskEdit1), 10000);
    EXPECT_EQ(form->StringGrid1->Col(), 2);
    EXPECT_EQ(form->StringGrid1->Row(), 8);

    // Escape restores the opening text; then the field can be left.
    QTest::keyClick(form->MaskEdit1, Qt::Key_Escape);
    EXPECT_EQ(TForm1::MaskerTekst(form->MaskEdit1), "000.00000");
    QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(form->StringGrid1->Col(), 3);
    EXPECT_EQ(EEprom, voor);
    EXPECT_EQ(meldingen.size(), 2u);
}

TEST_F(GridEdit, ReplacingTheImageClosesTheEditorWithoutWriting) {
    KlikCel(1, 3);
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "43000000");
    form->Leeg2K1->trigger();
    EXPECT_FALSE(form->MaskEdit1->isVisible());
    EXPECT_EQ(form->StringGrid1->Cell(1, 3), "000.00000");
    EXPECT_EQ(RecordByte(3, 2), 0x00);
}

}  // namespace
