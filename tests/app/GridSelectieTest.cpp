// Selecting a range in the channel grid: Shift+click, Shift+arrows (also from an open editor),
// dragging, Shift+Space and Ctrl+A, with the range in the status bar, while a plain click still
// opens the cell's editor.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "BewerkFixture.h"
#include "Bewerken.h"
#include "StandaardWindow.h"

namespace {

class GridSelectie : public BewerkFixture {
protected:
    TStringGrid* Grid() const { return form->StringGrid1; }
    QPoint Midden(int col, int row) const {
        Grid()->scrollTo(Grid()->model()->index(row - 1, col));
        return Grid()->visualRect(Grid()->model()->index(row - 1, col)).center();
    }
    void ShiftKlik(int col, int row) {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier, Midden(col, row));
    }
    void ZieBereik(int k1, int r1, int k2, int r2) const {
        const TStringGrid::Bereik b = Grid()->Selectie();
        EXPECT_EQ(b.kolom1, k1);
        EXPECT_EQ(b.rij1, r1);
        EXPECT_EQ(b.kolom2, k2);
        EXPECT_EQ(b.rij2, r2);
    }
    QString Positie() const { return form->StatusBar1->Panel(2)->text(); }
    bool EditorOpen() const {
        for (QWidget* e :
             {static_cast<QWidget*>(form->ComboBox1), static_cast<QWidget*>(form->MaskEdit1),
              static_cast<QWidget*>(form->CheckBox1), static_cast<QWidget*>(form->MaskEdit2)}) {
            if (e->isVisible()) return true;
        }
        return false;
    }
};

TEST_F(GridSelectie, ShiftClickWidensFromTheClickedCellAndClosesItsEditor) {
    KlikCel(1, 12);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    // Typed into the editor, then Shift+click elsewhere: the edit is written as on leaving.
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "14550000");
    ShiftKlik(3, 40);
    ZieBereik(1, 12, 3, 40);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Positie(), "Positie: 12-40");
    EXPECT_EQ(Grid()->Cell(1, 12), "145.50000");
    EXPECT_EQ(EEprom[eeprom::RecordOffset(12) + eeprom::rec::kTxFreq], 0x14);
    EXPECT_TRUE(meldingen.empty());

    // A plain click afterwards opens the editor exactly as before, on one cell.
    KlikCel(4, 20);
    EXPECT_EQ(Focus(), form->ComboBox1);
    ZieBereik(4, 20, 4, 20);
    EXPECT_EQ(Positie(), "Positie: 20");
}

TEST_F(GridSelectie, ShiftArrowsFromAnEditorAndInTheGrid) {
    KlikCel(0, 5);
    ASSERT_EQ(Focus(), form->MaskEdit2);
    QTest::keyClick(Focus(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Focus(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Grid());
    EXPECT_FALSE(EditorOpen());
    ZieBereik(0, 5, 0, 7);
    EXPECT_EQ(Positie(), "Positie: 5-7");
    QTest::keyClick(Grid(), Qt::Key_Right, Qt::ShiftModifier);
    ZieBereik(0, 5, 1, 7);
    QTest::keyClick(Grid(), Qt::Key_Up, Qt::ShiftModifier);
    ZieBereik(0, 5, 1, 6);
    EXPECT_FALSE(EditorOpen());

    // In a text field Shift+Left stays the field's own (it selects text).
    KlikCel(1, 9);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    form->MaskEdit1->end(false);
    QTest::keyClick(Focus(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), form->MaskEdit1);
    EXPECT_TRUE(form->MaskEdit1->hasSelectedText());
    ZieBereik(1, 9, 1, 9);
    // In the drop-down list it widens the selection.
    KlikCel(4, 9);
    ASSERT_EQ(Focus(), form->ComboBox1);
    QTest::keyClick(Focus(), Qt::Key_Left, Qt::ShiftModifier);
    ZieBereik(3, 9, 4, 9);

    // A plain arrow in the grid moves the cell and opens its editor, as it always did.
    QTest::keyClick(Grid(), Qt::Key_Down);
    EXPECT_EQ(Grid()->Row(), 10);
    EXPECT_TRUE(EditorOpen());
}

TEST_F(GridSelectie, IncompleteFrequencyRefusesTheWideningToo) {
    KlikCel(2, 5);
    form->MaskEdit1->end(false);
    QTest::keyClick(form->MaskEdit1, Qt::Key_Backspace);
    const eeprom::Image voor = EEprom;
    QTest::keyClick(Focus(), Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !meldingen.empty(); }, 10000));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, TForm1::kOngeldigeInvoer);
    EXPECT_EQ(Focus(), form->MaskEdit1);
    ZieBereik(2, 5, 2, 5);
    EXPECT_TRUE(EEprom == voor);
}

TEST_F(GridSelectie, DraggingSelectsARangeWithoutEditors) {
    const QPoint van = Midden(2, 3);
    QTest::mousePress(Grid()->viewport(), Qt::LeftButton, {}, van);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    QMouseEvent beweeg(QEvent::MouseMove, QPointF(Midden(5, 8)),
                       Grid()->viewport()->mapToGlobal(QPointF(Midden(5, 8))), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid()->viewport(), &beweeg);
    QTest::mouseRelease(Grid()->viewport(), Qt::LeftButton, {}, Midden(5, 8));
    ZieBereik(2, 3, 5, 8);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Positie(), "Positie: 3-8");
}

TEST_F(GridSelectie, ShiftSpaceTakesWholeRowsAndCtrlATheTable) {
    KlikCel(3, 10);
    QTest::keyClick(Focus(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(Grid(), Qt::Key_Space, Qt::ShiftModifier);
    ZieBereik(0, 10, 13, 11);
    EXPECT_TRUE(Grid()->Selectie().HeleRijen());
    // Shift+arrows go on from the cell the selection started at.
    QTest::keyClick(Grid(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Grid()->Selectie().rij2, 12);

    QTest::keySequence(Grid(), QKeySequence::SelectAll);
    ZieBereik(0, 1, 13, 469);
    EXPECT_EQ(Positie(), "Positie: 1-469");
    EXPECT_FALSE(EditorOpen());
}

TEST_F(GridSelectie, RightClickKeepsTheRangeAndOpensNoEditor) {
    KlikCel(0, 4);
    ShiftKlik(13, 6);
    ZieBereik(0, 4, 13, 6);
    // The pop-up menu would block; only the press and release are sent.
    Grid()->setContextMenuPolicy(Qt::NoContextMenu);
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, Midden(5, 5));
    ZieBereik(0, 4, 13, 6);
    EXPECT_FALSE(EditorOpen());
}

}  // namespace
