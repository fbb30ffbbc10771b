// The record commands as the user gives them: a selection in the grid, the shortcut (or the
// menu entry), then the image bytes, the grid, the selection and one undo step.
#include <functional>
#include <string>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

#include "BewerkFixture.h"
#include "Bewerken.h"
#include "RecordBewerking.h"
#include "SorteerVraag.h"

namespace {

using eeprom::Record;

// Builds a record whose every byte holds the letter's character code, so each letter stands for
// one recognisable record and whole records can be compared with it.
Record Letter(char c) {
    Record r;
    r.fill(static_cast<std::uint8_t>(c));
    return r;
}

// Fixture that turns a string of letters into the image and the grid. Laad must run before each
// case, because it also restarts the undo history, so a case's single command is the only step
// counted.
class RecordMenu : public BewerkFixture {
protected:
    // Positions 1.. hold the records named by the letters ('.' erased), the rest erased.
    void Laad(const std::string& tabel, eeprom::ImageKind soort = eeprom::ImageKind::K8) {
        // The empty-image action for the kind runs first, so EEprom has that kind's size before
        // Tabel copies it as the base.
        soort == eeprom::ImageKind::K8 ? form->Leeg8K1->trigger() : form->Leeg2K1->trigger();
        EEprom = Tabel(tabel, soort);
        form->LeesEEpromData();
        form->BeginGeschiedenis();
    }
    // Starts from the current EEprom, so bytes outside the records stay as they are, and writes
    // every position from 1 to ChannelCount. For example, "A.BCD" gives A at 1, an erased record
    // at 2, B, C and D at 3 to 5, and erased records from 6 to the end.
    static eeprom::Image Tabel(const std::string& tabel, eeprom::ImageKind soort) {
        eeprom::Image image = EEprom;
        for (int p = 1; p <= eeprom::ChannelCount(soort); ++p) {
            const auto i = static_cast<std::size_t>(p - 1);
            eeprom::SchrijfRecord(
                image, p,
                i < tabel.size() && tabel[i] != '.' ? Letter(tabel[i]) : eeprom::GewistRecord());
        }
        return image;
    }
    // Whole rows span columns 0 to 13; otherwise only column 2 of rows r1 to r2 is selected. The
    // focus lets the key sequences reach the grid.
    void Selecteer(int r1, int r2, bool heleRijen) {
        form->StringGrid1->SelecteerBereik({heleRijen ? 0 : 2, r1, heleRijen ? 13 : 2, r2});
        form->StringGrid1->setFocus();
    }
};

TEST_F(RecordMenu, EachCommandOnTheSelectionWithItsShortcut) {
    struct Geval {
        const char* naam;
        std::string voor;
        int r1, r2;
        bool heleRijen;
        QKeySequence toets;
        std::string na;
        int nr1, nr2;  // the selection afterwards
    };
    // Traced examples: Omhoog on rows 3-4 (C, D) gives ACDBE and the selection follows to 2-3.
    // Dupliceren on rows 2-3 puts the copies BC after them, and the selection moves to the copies
    // at 4-5. Verwijderen on rows 2-3 leaves only row 2 selected.
    const Geval gevallen[] = {
        {"Invoegen", "ABCD", 2, 2, false, QKeySequence(Qt::Key_Insert), "A.BCD", 2, 2},
        {"Invoegen Ctrl++", "ABCD", 3, 3, false, QKeySequence(Qt::CTRL | Qt::Key_Plus), "AB.CD", 3,
         3},
        {"Verwijderen", "ABCDE", 2, 3, true, QKeySequence(Qt::CTRL | Qt::Key_Minus), "ADE", 2, 2},
        {"Omhoog", "ABCDE", 3, 4, true, QKeySequence(Qt::ALT | Qt::Key_Up), "ACDBE", 2, 3},
        {"Omlaag", "ABCDE", 2, 3, false, QKeySequence(Qt::ALT | Qt::Key_Down), "ADBCE", 3, 4},
        {"Dupliceren", "ABCD", 2, 3, true, QKeySequence(Qt::CTRL | Qt::Key_D), "ABCBCD", 4, 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Laad(g.voor);
        // Snapshot taken after Laad, so the undo check compares against the loaded table.
        const eeprom::Image voor = EEprom;
        Selecteer(g.r1, g.r2, g.heleRijen);
        QTest::keySequence(form->StringGrid1, g.toets);
        EXPECT_TRUE(meldingen.empty());
        EXPECT_TRUE(EEprom == Tabel(g.na, eeprom::ImageKind::K8));
        // The grid shows the records where they now are.
        for (int p = 1; p <= 7; ++p) {
            // Only rows 1 to 7 are checked, which covers every row these cases change. Matching
            // the decoded field shows the grid was reread after the command.
            EXPECT_EQ(form->StringGrid1->Cell(1, p).toStdString(),
                      eeprom::DecodeerKanaal(EEprom, p)[1]);
        }
        const TStringGrid::Bereik b = form->StringGrid1->Selectie();
        EXPECT_EQ(b.rij1, g.nr1);
        EXPECT_EQ(b.rij2, g.nr2);
        EXPECT_EQ(b.HeleRijen(), g.heleRijen);
        // One step: undo brings the table back whole.
        EXPECT_EQ(B().Geschiedenis().AantalOngedaan(), 1u);
        B().Ongedaan1->trigger();
        EXPECT_TRUE(EEprom == voor);
    }
}

// Every position holds 'Q', so the last record is never erased, for both image kinds. A refused
// command leaves the image unchanged and records no undo step.
TEST_F(RecordMenu, InsertAndDuplicateAreRefusedWhenTheLastRecordIsNotErased) {
    for (const auto soort : {eeprom::ImageKind::K8, eeprom::ImageKind::K2}) {
        const int n = eeprom::ChannelCount(soort);
        SCOPED_TRACE(n);
        Laad(std::string(static_cast<std::size_t>(n), 'Q'), soort);
        const eeprom::Image voor = EEprom;
        Selecteer(5, 5, false);
        // Cleared so the count below holds only this command's message.
        meldingen.clear();
        B().Invoegen1->trigger();
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst,
                  QStringLiteral("Er kan geen record ingevoegd worden: het laatste record "
                                 "(positie %1) is niet gewist en zou verloren gaan.\n\n"
                                 "Verwijder eerst een record onderaan de tabel.")
                      .arg(n));
        EXPECT_TRUE(EEprom == voor);
        EXPECT_FALSE(B().Ongedaan1->isEnabled());

        meldingen.clear();
        Selecteer(5, 6, true);
        B().Dupliceren1->trigger();
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_TRUE(meldingen[0].tekst.contains(
            QStringLiteral("de laatste 2 records (posities %1-%2)").arg(n - 1).arg(n)));
        EXPECT_TRUE(EEprom == voor);
    }
}

// Rows 468-469 are the last two rows of a K8 table. The edges decide, not the contents: those rows
// are erased here.
TEST_F(RecordMenu, MoveIsDisabledAtTheTablesEdges) {
    Laad("ABC");
    Selecteer(1, 2, true);
    EXPECT_FALSE(B().Omhoog1->isEnabled());
    EXPECT_TRUE(B().Omlaag1->isEnabled());
    Selecteer(468, 469, true);
    EXPECT_TRUE(B().Omhoog1->isEnabled());
    EXPECT_FALSE(B().Omlaag1->isEnabled());
}

TEST_F(RecordMenu, SortAskedThenSelectionOrWholeTable) {
    // Channel numbers 5, 2, 9 at positions 1-3, 4 at position 4.
    Laad("ABCD");
    const char* nummers[] = {"5", "2", "9", "4"};
    // Only field 0 (the channel number) changes. The grid is reread and the history restarted, so
    // `begin` is the state both parts start from.
    for (int p = 1; p <= 4; ++p) eeprom::SchrijfKanaalVeld(EEprom, 0, p, nummers[p - 1]);
    form->LeesEEpromData();
    form->BeginGeschiedenis();
    const eeprom::Image begin = EEprom;

    Selecteer(1, 3, true);
    B().Sorteren1->trigger();
    TSorteerVraag* vraag = B().SorteerVenster();
    ASSERT_NE(vraag, nullptr);
    EXPECT_TRUE(vraag->isVisible());
    // Column index 0 is the channel number. Descending turns 5, 2, 9 into 9, 5, 2 within rows 1-3.
    vraag->Kolom->setCurrentIndex(0);
    vraag->Aflopend1->setChecked(true);
    vraag->accept();
    const auto Kanaal = [](int p) { return eeprom::DecodeerKanaal(EEprom, p)[0]; };
    EXPECT_EQ(Kanaal(1), "009");
    EXPECT_EQ(Kanaal(2), "005");
    EXPECT_EQ(Kanaal(3), "002");
    EXPECT_EQ(Kanaal(4), "004");  // outside the selection
    EXPECT_EQ(form->StringGrid1->Cell(0, 1), "009");

    // One row selected: the whole table, erased records staying at the end.
    EEprom = begin;
    // Restores the unsorted table and rereads the grid before the second sort.
    form->LeesEEpromData();
    Selecteer(2, 2, false);
    // Called directly, without the dialog. With a single row selected, the sort covers the whole
    // table: 5, 2, 9, 4 comes out as 2, 4, 5, 9.
    B().Sorteer(eeprom::SorteerSleutel::Kanaal, true);
    EXPECT_EQ(Kanaal(1), "002");
    EXPECT_EQ(Kanaal(2), "004");
    EXPECT_EQ(Kanaal(3), "005");
    EXPECT_EQ(Kanaal(4), "009");
    EXPECT_TRUE(eeprom::IsGewist(EEprom, 5));
    EXPECT_TRUE(eeprom::IsGewist(EEprom, 469));
}

TEST_F(RecordMenu, RenumberSetsTheSelectionsNumbersToTheirPositions) {
    Laad("ABCDEF");
    Selecteer(3, 5, false);
    B().Hernummeren1->trigger();
    for (int p = 3; p <= 5; ++p) {
        // "00%1" gives three digits only while p is a single digit, which holds for rows 3 to 5.
        EXPECT_EQ(form->StringGrid1->Cell(0, p), QStringLiteral("00%1").arg(p));
    }
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 2), Letter('B'));
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 6), Letter('F'));
}

TEST_F(RecordMenu, CommandsCommitAnOpenEditorFirstAndSitInThePopupMenu) {
    Laad("ABC");
    // Clicking column 0 opens MaskEdit2. The field is cleared and "77" typed, which the record
    // stores as "077".
    KlikCel(0, 2);
    ASSERT_EQ(Focus(), form->MaskEdit2);
    form->MaskEdit2->selectAll();
    QTest::keyClick(form->MaskEdit2, Qt::Key_Delete);
    form->MaskEdit2->home(false);
    QTest::keyClicks(form->MaskEdit2, "77");
    // Alt+Down from the open editor: first the typed number, then the move; two steps.
    QTest::keySequence(form->MaskEdit2, QKeySequence(Qt::ALT | Qt::Key_Down));
    EXPECT_EQ(eeprom::DecodeerKanaal(EEprom, 3)[0], "077");
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 2), Letter('C'));
    EXPECT_EQ(B().Geschiedenis().AantalOngedaan(), 2u);

    QStringList teksten;
    // The commands live in submenus of the edit menu, so the texts are gathered one level down.
    for (QAction* a : form->BewerkMenu->actions()) {
        if (a->menu() != nullptr) {
            for (QAction* b : a->menu()->actions()) teksten << b->text();
        }
    }
    for (const char* t : {"&Invoegen", "&Verwijderen", "Om&hoog", "Om&laag", "&Dupliceren",
                          "&Sorteren...", "Kanaalnummers he&rnummeren"}) {
        EXPECT_TRUE(teksten.contains(QString::fromUtf8(t))) << t;
    }
    // With a custom policy, the grid raises its own popup menu rather than Qt's default one.
    EXPECT_EQ(form->StringGrid1->contextMenuPolicy(), Qt::CustomContextMenu);
}

}  // namespace
