#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ChannelCodec.h"
#include "MainFixture.h"
#include "StandaardWindow.h"
#include "WachtTot.h"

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
    WACHT_TOT_GELIJK(meldingen.size(), std::size_t{1}, 10000);
    EXPECT_EQ(meldingen[0].tekst, "Invalid input value.  Use escape key to abandon changes");
    EXPECT_TRUE(form->MaskEdit1->isVisible());
    WACHT_TOT_GELIJK(Focus(), static_cast<QWidget*>(form->MaskEdit1), 10000);
    EXPECT_EQ(form->StringGrid1->Col(), 2);
    EXPECT_EQ(form->StringGrid1->Row(), 8);

    // Clicking another cell is refused as well.
    KlikCel(5, 12);
    WACHT_TOT_GELIJK(meldingen.size(), std::size_t{2}, 10000);
    WACHT_TOT_GELIJK(Focus(), static_cast<QWidget*>(form->MaskEdit1), 10000);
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

// --- Commands run on what the user sees: an open editor is committed first ---

// One way the user leaves text in an editor without closing it; answers the text the cell
// and the record are to receive.
struct EditorGeval {
    const char* naam;
    int col;
    std::function<QString(TForm1&)> invoer;
};

// A command that reads the image or the grid, triggered the way a mouse click does it (an
// action triggered from the menu bar, a button clicked), without moving the focus first.
struct Opdracht {
    const char* naam;
    std::function<void(TForm1&)> start;
};

// Empties a masked field and puts the cursor at its start.
void MaakLeeg(QLineEdit* e) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    e->home(false);
}

const EditorGeval kEditors[] = {
    {"kanaal", 0,
     [](TForm1& f) {
         MaakLeeg(f.MaskEdit2);
         QTest::keyClicks(f.MaskEdit2, "123");
         return QStringLiteral("123");
     }},
    {"frequentie", 1,
     [](TForm1& f) {
         f.MaskEdit1->home(false);
         QTest::keyClicks(f.MaskEdit1, "44600625");
         return QStringLiteral("446.00625");
     }},
    {"lijst", 3,
     [](TForm1& f) {
         const int was = f.ComboBox1->currentIndex();
         QTest::keyClick(f.ComboBox1, Qt::Key_Down);
         EXPECT_NE(f.ComboBox1->currentIndex(), was);
         return f.ComboBox1->currentText();
     }},
    {"vinkje", 6,
     [](TForm1& f) {
         QTest::keyClick(f.CheckBox1, Qt::Key_Space);
         return QStringLiteral("Ja");
     }},
};

const Opdracht kOpdrachten[] = {
    {"Bewaar", [](TForm1& f) { f.Bewaar1->trigger(); }},
    {"Export", [](TForm1& f) { f.Export1->trigger(); }},
    {"Print", [](TForm1& f) { f.Print1->trigger(); }},
    {"Korvain 9", [](TForm1& f) { f.Korvain1->trigger(); }},
    {"Batch", [](TForm1& f) { f.Button1->click(); }},
    {"Algemeen", [](TForm1& f) { f.Button2->click(); }},
    {"Zender", [](TForm1& f) { f.Button3->click(); }},
    {"Ontvanger", [](TForm1& f) { f.Button4->click(); }},
    {"Kieslijst", [](TForm1& f) { f.Button5->click(); }},
};

class OpdrachtNaEditor : public GridEdit {
protected:
    void SetUp() override {
        GridEdit::SetUp();
        antwoord = dir.filePath("bewaard.bin");
        // The commands wired at start-up, each recording the image it ran on. "&Bewaar"
        // commits in its own handler.
        for (QAction* a : {form->Export1, form->Print1, form->Korvain1})
            Neem(a, &QAction::triggered);
        for (QPushButton* b :
             {form->Button1, form->Button2, form->Button3, form->Button4, form->Button5}) {
            Neem(b, &QPushButton::clicked);
        }
    }

    template <typename Bron, typename Signaal>
    void Neem(Bron* bron, Signaal signaal) {
        QObject::connect(bron, signaal, form.get(),
                         form->NaBevestigen([this] { gezien.push_back(EEprom); }));
    }

    // The images the command worked on: the saved file for "&Bewaar".
    std::vector<eeprom::Image> Gezien(const Opdracht& o) const {
        if (std::string_view(o.naam) != "Bewaar") return gezien;
        std::vector<eeprom::Image> uit;
        std::ifstream f(antwoord.toStdString(), std::ios::binary);
        if (!f) return uit;
        const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
        eeprom::Image beeld{};
        EXPECT_EQ(bytes.size(), beeld.size());
        std::copy_n(bytes.begin(), std::min(bytes.size(), beeld.size()), beeld.begin());
        uit.push_back(beeld);
        return uit;
    }

    QTemporaryDir dir;
    std::vector<eeprom::Image> gezien;
};

TEST_F(OpdrachtNaEditor, EveryEditorIsCommittedBeforeEveryCommand) {
    constexpr int kRij = 5;
    for (const EditorGeval& e : kEditors) {
        for (const Opdracht& o : kOpdrachten) {
            SCOPED_TRACE(std::string(e.naam) + " / " + o.naam);
            form->Leeg8K1->trigger();
            gezien.clear();
            QFile::remove(antwoord);
            const eeprom::Image voor = EEprom;

            KlikCel(e.col, kRij);
            ASSERT_EQ(Focus(), EditorOf(e.col));
            const QString tekst = e.invoer(*form);
            ASSERT_EQ(EEprom, voor);  // still open: nothing written yet
            eeprom::Image verwacht = voor;
            eeprom::SchrijfKanaalVeld(verwacht, e.col, kRij, tekst.toStdString());
            ASSERT_NE(verwacht, voor);
            o.start(*form);

            const std::vector<eeprom::Image> beelden = Gezien(o);
            ASSERT_EQ(beelden.size(), 1u);
            EXPECT_EQ(beelden[0], verwacht);
            EXPECT_EQ(EEprom, verwacht);
            EXPECT_EQ(form->StringGrid1->Cell(e.col, kRij), tekst);
            EXPECT_FALSE(EditorOf(e.col)->isVisible());
            EXPECT_TRUE(meldingen.empty());
        }
    }
}

TEST_F(OpdrachtNaEditor, IncompleteFrequencyStopsEveryCommand) {
    for (const Opdracht& o : kOpdrachten) {
        SCOPED_TRACE(o.naam);
        form->Leeg8K1->trigger();
        gezien.clear();
        meldingen.clear();
        vragen.clear();
        const eeprom::Image voor = EEprom;
        KlikCel(2, 9);
        ASSERT_EQ(Focus(), form->MaskEdit1);
        MaakLeeg(form->MaskEdit1);
        QTest::keyClicks(form->MaskEdit1, "1450");
        o.start(*form);

        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, "Invalid input value.  Use escape key to abandon changes");
        EXPECT_TRUE(gezien.empty());
        EXPECT_TRUE(vragen.empty());  // "&Bewaar" did not even ask for a file name
        EXPECT_TRUE(form->MaskEdit1->isVisible());
        EXPECT_EQ(Focus(), form->MaskEdit1);
        EXPECT_EQ(EEprom, voor);

        // Completed, the same command runs on the new frequency.
        QTest::keyClicks(form->MaskEdit1, "0000");
        o.start(*form);
        EXPECT_EQ(meldingen.size(), 1u);
        eeprom::Image verwacht = voor;
        eeprom::SchrijfKanaalVeld(verwacht, 2, 9, "145.00000");
        EXPECT_EQ(EEprom, verwacht);
        const std::vector<eeprom::Image> beelden = Gezien(o);
        ASSERT_EQ(beelden.size(), 1u);
        EXPECT_EQ(beelden[0], verwacht);
    }
}

TEST_F(OpdrachtNaEditor, MouseClickOnAButtonRefusesOnce) {
    // A real click moves the focus to the button first: the field refuses that, and the
    // command refuses too, with one message between them.
    KlikCel(1, 4);
    MaakLeeg(form->MaskEdit1);
    QTest::keyClicks(form->MaskEdit1, "43");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    WACHT_TOT_GELIJK(meldingen.size(), std::size_t{1}, 10000);
    WACHT_TOT_GELIJK(Focus(), static_cast<QWidget*>(form->MaskEdit1), 10000);
    QCoreApplication::processEvents();
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_TRUE(gezien.empty());
}

// --- The program moving the selection opens no editor and writes nothing ---

TEST_F(GridEdit, SwitchingTo2KWritesNoRecord) {
    // Record 108 holds both CTCSS switches on, which a check box opened there would rewrite.
    EEprom[eeprom::RecordOffset(108) + eeprom::rec::kCtcssSwitch] = 0x22;
    form->LeesEEpromData();
    KlikCel(6, 300);
    ASSERT_EQ(Focus(), form->CheckBox1);
    QTest::keyClick(form->CheckBox1, Qt::Key_Space);  // typed, never left

    eeprom::Image verwacht = EEprom;
    eeprom::ImageKind soort = ImageSoort;
    eeprom::SettingsModel model = Instellingen;
    eeprom::SchakelImageSoort(verwacht, soort, model, eeprom::ImageKind::K2);

    form->ZetImageSoort(eeprom::ImageKind::K2);
    EXPECT_EQ(form->StringGrid1->RowCount(), 109);
    for (QWidget* e :
         {static_cast<QWidget*>(form->ComboBox1), static_cast<QWidget*>(form->MaskEdit1),
          static_cast<QWidget*>(form->CheckBox1), static_cast<QWidget*>(form->MaskEdit2)}) {
        EXPECT_FALSE(e->isVisible());
    }
    // The user carries on elsewhere; nothing was written on the way.
    KlikCel(3, 2);
    QTest::keyClick(form->ComboBox1, Qt::Key_Tab);
    EXPECT_EQ(EEprom, verwacht);
    EXPECT_EQ(EEprom[eeprom::RecordOffset(108) + eeprom::rec::kCtcssSwitch], 0x22);

    // Selecting by program opens nothing either; only the user's keys do.
    form->StringGrid1->setFocus();
    form->StringGrid1->Select(6, 50);
    EXPECT_FALSE(form->CheckBox1->isVisible());
    QTest::keyClick(form->StringGrid1, Qt::Key_Down);
    EXPECT_TRUE(form->CheckBox1->isVisible());
    EXPECT_EQ(form->StringGrid1->Row(), 51);
    EXPECT_EQ(EEprom, verwacht);
}

}  // namespace
