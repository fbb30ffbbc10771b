// Copy and paste between the grid and the clipboard, in this process: the text a spreadsheet
// takes, the records' own format, all or nothing with one message.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include "BewerkFixture.h"
#include "Bewerken.h"
#include "RecordBewerking.h"

namespace {

// ZetTekst puts only plain text on the clipboard, without the records' own format, as a
// spreadsheet would.
class Klembord : public BewerkFixture {
protected:
    static void ZetTekst(const QString& tekst) {
        // The clipboard takes ownership of the QMimeData given to setMimeData.
        auto* mime = new QMimeData;
        mime->setText(tekst);
        QApplication::clipboard()->setMimeData(mime);
    }
};

TEST_F(Klembord, CopyPutsTheCellsAsShownAndWholeRecordsAsBytes) {
    EEprom[eeprom::RecordOffset(3) + eeprom::rec::kRaster] = 0x0B;  // the uninterpreted nibble
    eeprom::SchrijfKanaalVeld(EEprom, 1, 3, "145.62500");
    form->LeesEEpromData();

    // A Bereik is given as first column, first row, last column, last row: here columns 1 to 3 of
    // rows 2 and 3. A partial selection yields only text, with tab-separated cells and CRLF line
    // ends.
    form->StringGrid1->SelecteerBereik({1, 2, 3, 3});
    B().Kopieren1->trigger();
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(mime->text(), "000.00000\t000.00000\t12dB\r\n145.62500\t000.00000\t12dB\r\n");
    EXPECT_FALSE(mime->hasFormat(TBewerken::kRecordFormaat));

    // KopierenMetNamen adds a title line and puts each row's position in front.
    B().KopierenMetNamen1->trigger();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->text(),
              "Positie\tTX freq.\tRX freq.\tSquelch\r\n"
              "2\t000.00000\t000.00000\t12dB\r\n3\t145.62500\t000.00000\t12dB\r\n");

    // Columns 0 to 13 cover whole rows, so the records' format is added next to the text. It holds
    // the 34 bytes starting at record 3's offset, which are records 3 and 4 as stored, the nibble
    // set above included.
    form->StringGrid1->SelecteerBereik({0, 3, 13, 4});
    B().Kopieren1->trigger();
    mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasFormat(TBewerken::kRecordFormaat));
    const QByteArray bytes = mime->data(TBewerken::kRecordFormaat);
    ASSERT_EQ(bytes.size(), 34);
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char*>(EEprom.data()) + eeprom::RecordOffset(3), 34),
        bytes);
    EXPECT_TRUE(mime->text().startsWith("000\t145.62500\t"));
}

TEST_F(Klembord, RecordsPastedByteForByteAsOneStep) {
    EEprom[eeprom::RecordOffset(3) + eeprom::rec::kRaster] = 0x0B;
    EEprom[eeprom::RecordOffset(4) + eeprom::rec::kScan] = 0xEE;
    form->LeesEEpromData();
    // History starts before voor is taken, so undoing the paste must return to exactly this image.
    form->BeginGeschiedenis();
    const eeprom::Image voor = EEprom;
    form->StringGrid1->SelecteerBereik({0, 3, 13, 4});
    QTest::keySequence(form->StringGrid1, QKeySequence("Ctrl+C"));
    // Pasted from an open editor: the records go in, not into the field.
    KlikCel(1, 100);
    ASSERT_EQ(Focus(), form->MaskEdit1);
    QTest::keySequence(form->MaskEdit1, QKeySequence("Ctrl+V"));
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 100), eeprom::LeesRecord(voor, 3));
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 101), eeprom::LeesRecord(voor, 4));
    // Two records were copied, so row 102 keeps its own bytes.
    EXPECT_EQ(eeprom::LeesRecord(EEprom, 102), eeprom::LeesRecord(voor, 102));
    const TStringGrid::Bereik b = form->StringGrid1->Selectie();
    EXPECT_TRUE(b.HeleRijen());
    EXPECT_EQ(b.rij1, 100);
    EXPECT_EQ(b.rij2, 101);
    // Both records count as one undo step.
    EXPECT_EQ(B().Geschiedenis().AantalOngedaan(), 1u);
    B().Ongedaan1->trigger();
    EXPECT_TRUE(EEprom == voor);
}

TEST_F(Klembord, SpreadsheetTextPastedAtTheCurrentCell) {
    KlikCel(1, 10);
    // Two rows of three cells go in from column 1, row 10. A comma is taken as decimal sign, a
    // frequency without decimals is accepted, and squelch text goes in as shown.
    ZetTekst("145,5\t145,6\t18dB(r)\n438.125\t430\t25dB(r)\n");
    QTest::keySequence(form->MaskEdit1, QKeySequence("Ctrl+V"));
    ASSERT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();
    const auto b = [](int p, std::size_t k) { return EEprom[eeprom::RecordOffset(p) + k]; };
    EXPECT_EQ(b(10, 2), 0x14);
    EXPECT_EQ(b(10, 3), 0x55);
    EXPECT_EQ(b(10, 6), 0x14);
    EXPECT_EQ(b(10, 7), 0x56);
    EXPECT_EQ(b(11, 2), 0x43);
    EXPECT_EQ(b(11, 3), 0x81);
    EXPECT_EQ(b(11, 4), 0x25);
    EXPECT_EQ(form->StringGrid1->Cell(3, 11), "25dB(r)");
    // Afterwards the selection covers the pasted block: columns 1 to 3, ending at row 11.
    const TStringGrid::Bereik s = form->StringGrid1->Selectie();
    EXPECT_EQ(s.kolom1, 1);
    EXPECT_EQ(s.kolom2, 3);
    EXPECT_EQ(s.rij2, 11);

    // One value without a tab or line end goes into the open field: the field's own paste.
    KlikCel(1, 20);
    ZetTekst("1");
    const eeprom::Image voor = EEprom;
    QTest::keySequence(form->MaskEdit1, QKeySequence("Ctrl+V"));
    EXPECT_TRUE(EEprom == voor);
    EXPECT_EQ(Focus(), form->MaskEdit1);
}

// Four lines pasted at position 467 are refused as a whole. Two unreadable frequencies and a line
// past the end make three refusals in one message, while the image and the undo state stay as they
// were.
TEST_F(Klembord, RefusedPasteChangesNothingAndNamesEveryRefusal) {
    const eeprom::Image voor = EEprom;
    form->StringGrid1->SelecteerBereik({1, 467, 1, 467});
    form->StringGrid1->setFocus();
    ZetTekst("14x\tluid\n145\t145\n145\t145\n145\t145\n");
    B().Plakken1->trigger();
    EXPECT_TRUE(EEprom == voor);
    EXPECT_FALSE(B().Ongedaan1->isEnabled());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].titel, "Foutmelding!!!");
    const QStringList regels = meldingen[0].tekst.split('\n');
    // The message has a summary line, an unchecked second line and one line per refusal.
    ASSERT_EQ(regels.size(), 5) << meldingen[0].tekst.toStdString();
    EXPECT_EQ(regels[0], "Er is niets geplakt (3 weigeringen); er is niets veranderd.");
    EXPECT_TRUE(regels[2].startsWith("positie 467, TX freq.: \"14x\" is geen frequentie"));
    EXPECT_TRUE(regels[3].startsWith("positie 467, RX freq.: \"luid\" is geen frequentie"));
    EXPECT_EQ(regels[4], "regel 4: valt voorbij de laatste positie (469)");
}

}  // namespace
