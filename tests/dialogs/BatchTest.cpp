// The batch window driven as a user drives it: keys into the masked fields and the lists,
// clicks on its buttons; the result checked in the image bytes and in the grid.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "Batch.h"
#include "ChannelCodec.h"
#include "MainFixture.h"
#include "ValueTables.h"
#include "WachtTot.h"

namespace {

using Record = std::array<std::uint8_t, eeprom::kRecordSize>;

// Converts by explicit length rather than relying on a terminator, so any slice of a longer string
// converts exactly as long as the view says.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Each test starts from an empty 8K image and a batch window freshly built and shown; form, EEprom
// and meldingen belong to MainFixture and are shared with the window under test.
class Batch : public MainFixture {
public:
    void SetUp() override {
        // The base goes first, because NieuwVenster empties the image through form, which the base
        // provides.
        MainFixture::SetUp();
        NieuwVenster(eeprom::ImageKind::K8);
    }
    void TearDown() override {
        // The dialog is released before the base is taken down, so no batch window outlives the
        // main fixture.
        dlg.reset();
        MainFixture::TearDown();
    }

    // An empty image of the kind and a batch window as the program creates it, shown.
    void NieuwVenster(eeprom::ImageKind kind) {
        // The old window is destroyed before the new one is built, so only one TForm2 exists at a
        // time; WindowAsCreated checks that Form2 then points at this one.
        form->Leeg(kind);
        dlg.reset();
        dlg = std::make_unique<TForm2>();
        Toon();
    }
    void Toon() {
        // QTest sends keys to the focused widget of the active window, so the window must be
        // active before any typing. The ASSERT returns only from this helper, not from the test
        // that called it.
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    // Clears a masked field and types the keys into it from its first place.
    static void Typ(QLineEdit* veld, const QString& toetsen) {
        // Ctrl+A and Delete empty the mask, and Home puts the cursor on its first place, so the
        // keys fill it from the left. For example "1450" in the frequency mask reads "145.0    ",
        // with the dot supplied by the mask.
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_Delete);
        QTest::keyClick(veld, Qt::Key_Home);
        QTest::keyClicks(veld, toetsen);
    }
    // Picks an entry of a list with the keyboard.
    static void Kies(QComboBox* lijst, const QString& tekst) {
        lijst->setFocus();
        // Home starts from the first entry, and Down is pressed until the text matches or the last
        // entry is reached, so the loop always ends. The ASSERT then fails if the text is not in
        // the list.
        QTest::keyClick(lijst, Qt::Key_Home);
        while (lijst->currentText() != tekst && lijst->currentIndex() + 1 < lijst->count())
            QTest::keyClick(lijst, Qt::Key_Down);
        ASSERT_EQ(lijst->currentText(), tekst);
    }
    void Vink(QCheckBox* vak) {
        // Space toggles the box, so a second call puts it back as it was.
        vak->setFocus();
        QTest::keyClick(vak, Qt::Key_Space);
    }
    void Bereik(const QString& eerste, const QString& laatste, const QString& positie) {
        // The first channel number, the last channel number and the start position, in that order,
        // into the three small masks.
        Typ(dlg->MaskEdit3, eerste);
        Typ(dlg->MaskEdit4, laatste);
        Typ(dlg->MaskEdit5, positie);
    }
    // A real mouse click, so focus leaves the field being edited just as it does for a user.
    void Ok() { QTest::mouseClick(dlg->Button1, Qt::LeftButton); }

    static Record RecordAt(const eeprom::Image& image, int positie) {
        // Copies kRecordSize bytes starting at the record's offset; the casts are there because
        // image iterators step by signed distances.
        Record r;
        std::copy_n(image.begin() + static_cast<long>(eeprom::RecordOffset(positie)), r.size(),
                    r.begin());
        return r;
    }
    static void ZetRecord(eeprom::Image& image, int positie, const Record& r) {
        std::copy(r.begin(), r.end(),
                  image.begin() + static_cast<long>(eeprom::RecordOffset(positie)));
    }
    // The record the default choices give (squelch 12dB, power 10, raster 12,5(6,25), switches
    // off, ZVEI 1, repeat E, CTCSS Geen, scan F, option Geen) with its number and frequencies.
    static Record StandaardRecord(std::uint8_t nrHoog, std::uint8_t nrLaag,
                                  std::array<std::uint8_t, 4> tx, std::array<std::uint8_t, 4> rx) {
        // The layout follows from the tests: two BCD bytes of channel number (00 01 for channel
        // 1), four BCD bytes of TX frequency (145.00000 gives 14 50 00 00), four of RX, then the
        // seven bytes the default choices give.
        return {nrHoog, nrLaag, tx[0], tx[1], tx[2], tx[3], rx[0], rx[1], rx[2],
                rx[3],  0x09,   0x30,  0x00,  0x1E,  0xFF,  0xFF,  0xF0};
    }

    // The window under test; replaced by NieuwVenster and released in TearDown.
    std::unique_ptr<TForm2> dlg;
};

TEST_F(Batch, WindowAsCreated) {
    EXPECT_EQ(dlg->windowTitle(), "Batch programmeren");
    EXPECT_EQ(dlg->size(), QSize(478, 255));
    EXPECT_FALSE(dlg->isModal());
    EXPECT_EQ(Form2, dlg.get());

    QStringList labels;
    // findChildren gives no fixed order, so both lists are sorted before comparing. Duplicates
    // stay in, so "TX" and "RX" must each appear three times.
    for (const QLabel* l : dlg->findChildren<QLabel*>()) labels << l->text();
    labels.sort();
    QStringList verwacht = {"Kanaal nummers:",
                            "tot",
                            "Start positie",
                            "TX",
                            "RX",
                            "TX",
                            "RX",
                            "Standaard",
                            "Herhaal",
                            "TX",
                            "RX",
                            "Toon",
                            "Optie"};
    verwacht.sort();
    EXPECT_EQ(labels, verwacht);

    struct Kop {
        const QHeaderView* kop;
        QStringList teksten;
        std::vector<int> breedtes;
    };
    const Kop koppen[] = {
        {dlg->HeaderControl1,
         {"Frequentie", "Squelch", "HF power", "Raster", "CTCSS"},
         {145, 65, 60, 85, 60}},
        {dlg->HeaderControl2, {"Tooncode", "CTCSS", "Scannen"}, {105, 135, 125}},
    };
    for (const Kop& k : koppen) {
        // ASSERT rather than EXPECT, so a short header stops here instead of indexing past
        // teksten.
        ASSERT_EQ(k.kop->count(), k.teksten.size());
        for (int i = 0; i < k.kop->count(); ++i) {
            SCOPED_TRACE(k.teksten[i].toStdString());
            EXPECT_EQ(k.kop->model()->headerData(i, Qt::Horizontal).toString(), k.teksten[i]);
            EXPECT_EQ(k.kop->sectionSize(i), k.breedtes[static_cast<std::size_t>(i)]);
        }
    }

    struct Veld {
        const QLineEdit* veld;
        const char* tekst;
        int lengte;
    };
    // Channel numbers show three places and the position starts at "001". Frequencies take nine
    // places, the dot included, and start at 144.00000.
    const Veld velden[] = {{dlg->MaskEdit3, "000", 3},
                           {dlg->MaskEdit4, "000", 3},
                           {dlg->MaskEdit5, "001", 3},
                           {dlg->MaskEdit1, "144.00000", 9},
                           {dlg->MaskEdit2, "144.00000", 9}};
    for (const Veld& v : velden) {
        SCOPED_TRACE(v.tekst);
        EXPECT_EQ(v.veld->displayText(), v.tekst);
        EXPECT_EQ(v.veld->maxLength(), v.lengte);
    }

    struct Lijst {
        const QComboBox* lijst;
        std::vector<std::string_view> teksten;
        const char* keuze;
    };
    // Each list must hold its value table's texts in order, so adding to a table changes the
    // window too. Both CTCSS lists use the same text table.
    const Lijst lijsten[] = {
        {dlg->ComboBox1, eeprom::SquelchList().Texts(), "12dB"},
        {dlg->ComboBox2, eeprom::PowerList().Texts(), "10"},
        {dlg->ComboBox3, eeprom::RasterList().Texts(), "12,5(6,25)"},
        {dlg->ComboBox4, eeprom::ToneSystemList().Texts(), "ZVEI 1"},
        {dlg->ComboBox5, eeprom::RepeatDigitList().Texts(), "E"},
        {dlg->ComboBox6, eeprom::CtcssTexts(), "Geen"},
        {dlg->ComboBox7, eeprom::CtcssTexts(), "Geen"},
        {dlg->ComboBox8, eeprom::ScanToneList().Texts(), "F"},
        {dlg->ComboBox9, eeprom::OptionList().Texts(), "Geen"},
    };
    for (const Lijst& l : lijsten) {
        // Lists have no names, so the trace names each one by its first entry.
        SCOPED_TRACE(l.lijst->itemText(0).toStdString());
        ASSERT_EQ(l.lijst->count(), static_cast<int>(l.teksten.size()));
        for (int i = 0; i < l.lijst->count(); ++i)
            EXPECT_EQ(l.lijst->itemText(i), Q(l.teksten[static_cast<std::size_t>(i)]));
        EXPECT_EQ(l.lijst->currentText(), l.keuze);
        EXPECT_FALSE(l.lijst->isEditable());
    }
    // Fixed counts on top of the table comparison: 15 repeat digits, 16 scan tones and 39 CTCSS
    // entries, so a change in a table is noticed here as well.
    EXPECT_EQ(dlg->ComboBox5->count(), 15);
    EXPECT_EQ(dlg->ComboBox8->count(), 16);
    EXPECT_EQ(dlg->ComboBox6->count(), 39);

    for (const QCheckBox* c : {dlg->CheckBox1, dlg->CheckBox2}) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_TRUE(c->text().isEmpty());
    }
    // The gauge stays hidden until a run starts; with format "%p%" a full run reads "100%", as
    // ExampleRun checks.
    EXPECT_FALSE(dlg->Gauge1->isVisible());
    EXPECT_EQ(dlg->Gauge1->format(), "%p%");
    EXPECT_EQ(dlg->Button1->text(), "&Ok");
    EXPECT_EQ(dlg->Button2->text(), "&Terug");
    EXPECT_TRUE(dlg->Button1->isEnabled());
    EXPECT_TRUE(dlg->Button2->isEnabled());
}

// Channels 1 to 3 into positions 5 to 7 at raster 12,5. TX steps 145.00000, 145.01250, 145.02500,
// stored as 14 50 00 00, 14 50 12 50, 14 50 25 00; RX likewise from 145.60000.
TEST_F(Batch, ExampleRunByteForByteAndInTheGrid) {
    // The low half of the raster byte means nothing to the program and must survive.
    EEprom[eeprom::RecordOffset(6) + eeprom::rec::kRaster] = 0x0A;
    // Starting from a full copy means every byte outside positions 5 to 7 must come through the
    // run unchanged.
    eeprom::Image verwacht = EEprom;
    ZetRecord(verwacht, 5,
              StandaardRecord(0x00, 0x01, {0x14, 0x50, 0x00, 0x00}, {0x14, 0x56, 0x00, 0x00}));
    Record zes = StandaardRecord(0x00, 0x02, {0x14, 0x50, 0x12, 0x50}, {0x14, 0x56, 0x12, 0x50});
    // The run writes the high half of the raster byte and keeps the low 0xA placed earlier, giving
    // 0x3A.
    zes[eeprom::rec::kRaster] = 0x3A;
    ZetRecord(verwacht, 6, zes);
    ZetRecord(verwacht, 7,
              StandaardRecord(0x00, 0x03, {0x14, 0x50, 0x25, 0x00}, {0x14, 0x56, 0x25, 0x00}));

    Bereik("001", "003", "005");
    Typ(dlg->MaskEdit1, "145.00000");
    Typ(dlg->MaskEdit2, "145.60000");
    Kies(dlg->ComboBox3, "12,5(6,25)");
    Ok();

    // An empty list means no message box was raised during the run.
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(EEprom, verwacht);

    const QString tx[] = {"145.00000", "145.01250", "145.02500"};
    const QString rx[] = {"145.60000", "145.61250", "145.62500"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Column 0 shows the channel number padded to three digits, so channel 1 reads "001" in
        // grid row 5.
        const QStringList rij = {QStringLiteral("00%1").arg(i + 1),
                                 tx[i],
                                 rx[i],
                                 "12dB",
                                 "10",
                                 "12,5(6,25)",
                                 "Nee",
                                 "Nee",
                                 "ZVEI 1",
                                 "E",
                                 "Geen",
                                 "Geen",
                                 "F",
                                 "Geen"};
        for (int col = 0; col < eeprom::kColumns; ++col)
            EXPECT_EQ(form->StringGrid1->Cell(col, 5 + i), rij[col]) << "kolom " << col;
    }
    // Row 8 follows the run and still shows an empty record's frequency.
    EXPECT_EQ(form->StringGrid1->Cell(1, 8), "000.00000");

    EXPECT_FALSE(dlg->isVisible());
    // The gauge counts channels: three channels give a maximum and final value of 3.
    EXPECT_EQ(dlg->Gauge1->maximum(), 3);
    EXPECT_EQ(dlg->Gauge1->value(), 3);
    EXPECT_EQ(dlg->Gauge1->text(), "100%");
    // After the run the main window's grid, buttons and file actions are usable again.
    EXPECT_TRUE(form->StringGrid1->isEnabled());
    for (QPushButton* b : {form->Button2, form->Button3, form->Button4, form->Button5})
        EXPECT_TRUE(b->isEnabled());
    for (QAction* a : {form->Bewaar1, form->Export1, form->Print1}) EXPECT_TRUE(a->isEnabled());

    // Shown again: the values of the run, idle.
    Toon();
    // The fields keep what the run used, and the gauge is hidden again until the next run.
    EXPECT_EQ(dlg->MaskEdit3->displayText(), "001");
    EXPECT_EQ(dlg->MaskEdit4->displayText(), "003");
    EXPECT_EQ(dlg->MaskEdit5->displayText(), "005");
    EXPECT_EQ(dlg->MaskEdit1->displayText(), "145.00000");
    EXPECT_EQ(dlg->MaskEdit2->displayText(), "145.60000");
    EXPECT_TRUE(dlg->Button2->isEnabled());
    EXPECT_FALSE(dlg->Gauge1->isVisible());
}

// The step is the raster's first figure in kHz: 20 gives 0.02000 MHz per channel and 12,5 gives
// 0.01250. The bracketed figure does not change it, as the 20(5) and 20(6,25) cases show.
TEST_F(Batch, FrequenciesStepByTheRasterSpacing) {
    struct Geval {
        const char* raster;
        const char* eerste;
        const char* laatste;
        const char* tx;
        const char* rx;
        QStringList txVerwacht;
        QStringList rxVerwacht;
    };
    const Geval gevallen[] = {
        {"20(5)",
         "001",
         "003",
         "144.00000",
         "144.00000",
         {"144.00000", "144.02000", "144.04000"},
         {"144.00000", "144.02000", "144.04000"}},
        {"20(6,25)",
         "001",
         "003",
         "144.00000",
         "439.97000",
         {"144.00000", "144.02000", "144.04000"},
         {"439.97000", "439.99000", "440.01000"}},
        {"12,5(5)",
         "001",
         "003",
         "144.00000",
         "144.00000",
         {"144.00000", "144.01250", "144.02500"},
         {"144.00000", "144.01250", "144.02500"}},
        // Below 100 MHz the leading zero is kept, and the step carries into the hundreds.
        {"20(5)",
         "001",
         "002",
         "085.00000",
         "099.99000",
         {"085.00000", "085.02000"},
         {"099.99000", "100.01000"}},
        // One channel: the start frequencies as typed.
        {"12,5(6,25)", "007", "007", "999.99999", "000.00000", {"999.99999"}, {"000.00000"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.raster) + " " + g.tx + " " + g.rx);
        // Each case starts from an empty image, so only the last case's records remain afterwards.
        // Every run starts at position 1, so channel i lands in grid row 1 + i.
        NieuwVenster(eeprom::ImageKind::K8);
        Bereik(g.eerste, g.laatste, "001");
        Typ(dlg->MaskEdit1, g.tx);
        Typ(dlg->MaskEdit2, g.rx);
        Kies(dlg->ComboBox3, g.raster);
        Ok();
        EXPECT_TRUE(meldingen.empty());
        EXPECT_FALSE(dlg->isVisible());
        for (int i = 0; i < g.txVerwacht.size(); ++i) {
            EXPECT_EQ(form->StringGrid1->Cell(1, 1 + i), g.txVerwacht[i]);
            EXPECT_EQ(form->StringGrid1->Cell(2, 1 + i), g.rxVerwacht[i]);
        }
        // The record after the run is untouched.
        EXPECT_EQ(form->StringGrid1->Cell(1, 1 + static_cast<int>(g.txVerwacht.size())),
                  "000.00000");
    }
    // The last case's frequencies as stored: eight BCD digits.
    EXPECT_EQ(RecordAt(EEprom, 1)[2], 0x99);
    EXPECT_EQ(RecordAt(EEprom, 1)[5], 0x99);
}

TEST_F(Batch, BelowHundredMegahertzStoredWithLeadingZero) {
    Bereik("001", "001", "002");
    Typ(dlg->MaskEdit1, "085.00000");
    Typ(dlg->MaskEdit2, "085.00000");
    Ok();
    // Only position 2 is written; 085.00000 becomes 08 50 00 00 for both TX and RX.
    const Record r = RecordAt(EEprom, 2);
    // The same four bytes are checked at the TX offset and again at the RX offset.
    for (std::size_t k : {eeprom::rec::kTxFreq, eeprom::rec::kRxFreq}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r[k], 0x08);
        EXPECT_EQ(r[k + 1], 0x50);
        EXPECT_EQ(r[k + 2], 0x00);
        EXPECT_EQ(r[k + 3], 0x00);
    }
    EXPECT_EQ(form->StringGrid1->Cell(1, 2), "085.00000");
}

TEST_F(Batch, EveryChoiceReachesItsField) {
    // Channels 10 to 12 into positions 1 to 3, every list away from its default.
    Bereik("010", "012", "001");
    Kies(dlg->ComboBox1, "12dB(r)");  // squelch code 4: the codes skip 3
    Kies(dlg->ComboBox2, "5");        // power code 6
    Kies(dlg->ComboBox3, "20(5)");    // raster code 0
    Vink(dlg->CheckBox1);
    Vink(dlg->CheckBox2);
    Kies(dlg->ComboBox4, "CCIR");  // code 3
    Kies(dlg->ComboBox5, "0");
    Kies(dlg->ComboBox6, "67.0");   // TX code 0x3F
    Kies(dlg->ComboBox7, "250.3");  // RX code 0x40
    Kies(dlg->ComboBox8, "A");
    Kies(dlg->ComboBox9, "Versie 2");
    Ok();
    // Stops here if the run was refused, since the records would then not be worth comparing.
    ASSERT_TRUE(meldingen.empty());

    const std::uint8_t nummers[] = {0x10, 0x11, 0x12};
    const std::uint8_t tx3[] = {0x00, 0x20, 0x40};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Channels 010 to 012 give number bytes 0x10 to 0x12. At 20 kHz steps TX and RX run
        // 144.00000, 144.02000, 144.04000, so the third frequency byte goes 00, 20, 40. Bytes 14
        // and 15 carry the CTCSS codes noted at the choices, where the default record has 0xFF.
        const Record verwacht = {0x00, nummers[i], 0x14, 0x40, tx3[i], 0x00, 0x14, 0x40, tx3[i],
                                 0x00, 0x46,       0x00, 0x11, 0x30,   0x3F, 0x40, 0xA2};
        EXPECT_EQ(RecordAt(EEprom, 1 + i), verwacht);
    }
    const QStringList rij = {"010",   "144.00000", "144.00000", "12dB(r)", "5",
                             "20(5)", "Ja",        "Ja",        "CCIR",    "0",
                             "67.0",  "250.3",     "A",         "Versie 2"};
    for (int col = 0; col < eeprom::kColumns; ++col)
        EXPECT_EQ(form->StringGrid1->Cell(col, 1), rij[col]) << "kolom " << col;
    // The third channel lands in grid row 3.
    EXPECT_EQ(form->StringGrid1->Cell(0, 3), "012");
}

// Each case gets a fresh window of its image kind. After Ok there must be exactly one message, the
// image and grid unchanged, and the window open with both buttons usable.
TEST_F(Batch, RefusalsWriteNothingAndKeepTheWindowOpen) {
    // Marker only: a case with this title expects the application's name as the caption.
    const QString algemeen = QStringLiteral("algemeen");
    struct Geval {
        const char* naam;
        eeprom::ImageKind soort;
        std::function<void(Batch&)> invoer;
        QString tekst;
        QString titel;  // "algemeen": the general error handler's caption
    };
    // The caption of the program's own range messages, unlike the general handler's.
    const QString foutmelding = berichten::kFoutmelding;
    const Geval gevallen[] = {
        {"blank first number", eeprom::ImageKind::K8, [](Batch& t) { t.Bereik("", "003", "001"); },
         "'' is not a valid integer value", algemeen},
        {"blank between digits", eeprom::ImageKind::K8,
         [](Batch& t) {
             t.Bereik("001", "1", "001");
             // Right skips the second place, leaving a blank, so the field reads "1 2".
             QTest::keyClick(t.dlg->MaskEdit4, Qt::Key_Right);
             QTest::keyClick(t.dlg->MaskEdit4, Qt::Key_2);
         },
         "'1 2' is not a valid integer value", algemeen},
        {"blank position", eeprom::ImageKind::K8, [](Batch& t) { t.Bereik("001", "003", ""); },
         "'' is not a valid integer value", algemeen},
        // Typed incomplete and "&Ok" clicked: the field refuses to be left, so the run
        // never starts.
        {"incomplete TX frequency", eeprom::ImageKind::K8,
         [](Batch& t) {
             t.Bereik("001", "003", "001");
             // Only two of the nine places filled.
             Typ(t.dlg->MaskEdit1, "14");
         },
         TForm1::kOngeldigeInvoer, algemeen},
        {"incomplete RX frequency", eeprom::ImageKind::K8,
         [](Batch& t) {
             t.Bereik("001", "003", "001");
             Typ(t.dlg->MaskEdit2, "1455");
         },
         TForm1::kOngeldigeInvoer, algemeen},
        {"last two below first", eeprom::ImageKind::K8,
         [](Batch& t) { t.Bereik("005", "003", "001"); }, "Value must be between 1 and 2147483647",
         algemeen},
        {"position 0", eeprom::ImageKind::K8, [](Batch& t) { t.Bereik("001", "001", "000"); },
         "De posities 0 tot en met 0 passen niet in de kanaaltabel: toegestaan zijn de posities "
         "1 tot en met 469.",
         foutmelding},
        {"past position 469", eeprom::ImageKind::K8,
         [](Batch& t) { t.Bereik("001", "003", "468"); },
         "De posities 468 tot en met 470 passen niet in de kanaaltabel: toegestaan zijn de "
         "posities 1 tot en met 469.",
         foutmelding},
        {"past position 108 of a 2K image", eeprom::ImageKind::K2,
         [](Batch& t) { t.Bereik("001", "003", "107"); },
         "De posities 107 tot en met 109 passen niet in de kanaaltabel: toegestaan zijn de "
         "posities 1 tot en met 108.",
         foutmelding},
        {"TX frequency past 999.99999", eeprom::ImageKind::K8,
         [](Batch& t) {
             t.Bereik("001", "002", "001");
             Typ(t.dlg->MaskEdit1, "999.99000");
             Kies(t.dlg->ComboBox3, "20(5)");
         },
         "De TX frequentie van het laatste kanaal (1000.01000 MHz) is hoger dan de hoogste "
         "frequentie van 999.99999 MHz.",
         foutmelding},
        {"RX frequency past 999.99999", eeprom::ImageKind::K8,
         [](Batch& t) {
             t.Bereik("001", "003", "001");
             Typ(t.dlg->MaskEdit2, "999.98750");
             Kies(t.dlg->ComboBox3, "12,5(5)");
         },
         "De RX frequentie van het laatste kanaal (1000.01250 MHz) is hoger dan de hoogste "
         "frequentie van 999.99999 MHz.",
         foutmelding},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NieuwVenster(g.soort);
        g.invoer(*this);
        // Image and cell are taken after the input but before Ok, so the comparison covers only
        // what Ok does.
        const eeprom::Image voor = EEprom;
        const QString cel = form->StringGrid1->Cell(1, 1);
        // Cleared so the count below holds only what Ok raised.
        meldingen.clear();
        Ok();
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, g.tekst);
        EXPECT_EQ(meldingen[0].titel,
                  g.titel == algemeen ? QCoreApplication::applicationName() : g.titel);
        EXPECT_EQ(EEprom, voor);
        EXPECT_EQ(form->StringGrid1->Cell(1, 1), cel);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(dlg->Button1->isEnabled());
        EXPECT_TRUE(dlg->Button2->isEnabled());
    }
}

TEST_F(Batch, RefusedRunCanBeCorrectedAndRunAgain) {
    // Two channels from position 469 would need 469 to 470, past the 8K table's last position.
    Bereik("001", "002", "469");
    Ok();
    ASSERT_EQ(meldingen.size(), 1u);
    ASSERT_TRUE(dlg->isVisible());
    Typ(dlg->MaskEdit5, "468");
    Ok();
    // Still one message: the corrected run adds none. Channels 1 and 2 land in rows 468 and 469.
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(form->StringGrid1->Cell(0, 468), "001");
    EXPECT_EQ(form->StringGrid1->Cell(0, 469), "002");
}

TEST_F(Batch, IncompleteFrequencyRefusesToBeLeft) {
    // Each way out of the field: Tab, a click into another field, Shift+Tab back.
    const std::function<void(Batch&)> wegen[] = {
        [](Batch& t) { QTest::keyClick(t.dlg->MaskEdit1, Qt::Key_Tab); },
        [](Batch& t) { QTest::mouseClick(t.dlg->MaskEdit3, Qt::LeftButton); },
        [](Batch& t) { QTest::keyClick(t.dlg->MaskEdit1, Qt::Key_Backtab, Qt::ShiftModifier); },
    };
    // Numbers the ways out for the trace.
    int weg = 0;
    for (const auto& verlaat : wegen) {
        SCOPED_TRACE(weg++);
        NieuwVenster(eeprom::ImageKind::K8);
        meldingen.clear();
        Typ(dlg->MaskEdit1, "1450");
        // The mask puts in the dot itself, leaving four blank places.
        ASSERT_EQ(TForm1::MaskerTekst(dlg->MaskEdit1), "145.0    ");
        verlaat(*this);
        // Message and focus are waited for, up to 10 seconds, rather than checked at once after
        // the key or click.
        WACHT_TOT_GELIJK(meldingen.size(), std::size_t{1}, 10000);
        EXPECT_EQ(meldingen[0].tekst, TForm1::kOngeldigeInvoer);
        WACHT_TOT_GELIJK(QApplication::focusWidget(), static_cast<QWidget*>(dlg->MaskEdit1), 10000);
        EXPECT_EQ(TForm1::MaskerTekst(dlg->MaskEdit1), "145.0    ");
    }

    // Escape gives back the text the field had when it got the focus, and the dialog stays;
    // the field can then be left. Complete, it can be left at once.
    QTest::keyClick(dlg->MaskEdit1, Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible());
    // The value the field held when it got the focus.
    EXPECT_EQ(dlg->MaskEdit1->text(), "144.00000");
    QTest::keyClick(dlg->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->MaskEdit2);
    Typ(dlg->MaskEdit2, "43000000");
    QTest::keyClick(dlg->MaskEdit2, Qt::Key_Tab);
    // A complete entry lets the focus go, and the count below shows no new message came.
    EXPECT_NE(QApplication::focusWidget(), dlg->MaskEdit2);
    QCoreApplication::processEvents();
    EXPECT_EQ(meldingen.size(), 1u);

    // Left incomplete by closing the window, it still refuses the next run.
    Typ(dlg->MaskEdit2, "43");
    QTest::mouseClick(dlg->Button2, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    Toon();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldingen.size(), 1u);  // closing dropped the refusal of that last click
    const eeprom::Image voor = EEprom;
    // click() moves no focus, so this refusal happens without the field being left.
    dlg->Button1->click();
    ASSERT_EQ(meldingen.size(), 2u);
    // The same message as for leaving, with the focus sent back to the incomplete field.
    EXPECT_EQ(meldingen[1].tekst, TForm1::kOngeldigeInvoer);
    EXPECT_EQ(QApplication::focusWidget(), dlg->MaskEdit2);
    EXPECT_EQ(EEprom, voor);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(Batch, LastOneBelowFirstWritesNothingButDecodesAndCloses) {
    // Changed behind the grid's back: only a fresh decode shows it.
    EEprom[eeprom::RecordOffset(1)] = 0x01;
    EEprom[eeprom::RecordOffset(1) + 1] = 0x23;
    ASSERT_EQ(form->StringGrid1->Cell(0, 1), "000");
    const eeprom::Image voor = EEprom;
    // Neither the position nor the frequencies are used when there is nothing to write.
    // (An incomplete frequency can only come from the program: typed, it cannot be left.)
    Bereik("005", "004", "000");
    // setText puts in a value no typing could leave in the field.
    dlg->MaskEdit1->setText(QStringLiteral("1"));
    Ok();
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(EEprom, voor);
    EXPECT_EQ(form->StringGrid1->Cell(0, 1), "123");
    EXPECT_FALSE(dlg->isVisible());
}

// Three channels starting two before the table's end: 467 to 469 for 8K and 106 to 108 for 2K. The
// last channel fills the last row exactly.
TEST_F(Batch, RunEndsAtTheTablesLastPosition) {
    struct Geval {
        eeprom::ImageKind soort;
        const char* start;
        int eerstePositie;
    };
    const Geval gevallen[] = {{eeprom::ImageKind::K8, "467", 467},
                              {eeprom::ImageKind::K2, "106", 106}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.start);
        NieuwVenster(g.soort);
        // Bytes past a 2K image hold a pattern: none of them may change.
        if (g.soort == eeprom::ImageKind::K2) {
            // Each byte past the 2K table holds its own index's low byte, so any write there shows
            // up in the comparison.
            for (std::size_t k = eeprom::kImageSize2K; k < eeprom::kImageSize; ++k)
                EEprom[k] = static_cast<std::uint8_t>(k);
        }
        eeprom::Image verwacht = EEprom;
        // BCD for 144.00000, 144.01250 and 144.02500, the default 12,5 raster's steps from the
        // default start.
        const std::uint8_t tx[][4] = {
            {0x14, 0x40, 0x00, 0x00}, {0x14, 0x40, 0x12, 0x50}, {0x14, 0x40, 0x25, 0x00}};
        for (int i = 0; i < 3; ++i) {
            const std::array<std::uint8_t, 4> f = {tx[i][0], tx[i][1], tx[i][2], tx[i][3]};
            ZetRecord(verwacht, g.eerstePositie + i,
                      StandaardRecord(0x00, static_cast<std::uint8_t>(0x21 + i), f, f));
        }
        Bereik("021", "023", g.start);
        Ok();
        EXPECT_TRUE(meldingen.empty());
        EXPECT_EQ(EEprom, verwacht);
        EXPECT_FALSE(dlg->isVisible());
        // ChannelCount gives the table's last position, which is also its last grid row.
        const int laatste = eeprom::ChannelCount(g.soort);
        EXPECT_EQ(form->StringGrid1->Cell(0, laatste), "023");
        EXPECT_EQ(form->StringGrid1->Cell(1, laatste), "144.02500");
    }
}

TEST_F(Batch, TerugAndEscapeCloseWithoutWriting) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        // Reopened each time, because the previous pass closed it.
        Toon();
        Bereik("001", "005", "001");
        const eeprom::Image voor = EEprom;
        if (escape)
            QTest::keyClick(dlg->MaskEdit5, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg->Button2, Qt::LeftButton);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(EEprom, voor);
        EXPECT_TRUE(meldingen.empty());
        // Row 1 still shows an empty record, so nothing reached the grid.
        EXPECT_EQ(form->StringGrid1->Cell(0, 1), "000");
    }
    // What was typed is still there.
    Toon();
    EXPECT_EQ(dlg->MaskEdit4->displayText(), "005");
}

TEST_F(Batch, HelpContextFromMousePressesAndListMenus) {
    // Presses go to the panels holding the masks and lists as well as to single fields, and each
    // must set help context 10.
    const std::vector<QWidget*> drukken = {dlg->MaskEdit3->parentWidget(),
                                           dlg->MaskEdit1,
                                           dlg->MaskEdit5,
                                           dlg->CheckBox2,
                                           dlg->ComboBox1->parentWidget(),
                                           dlg->ComboBox9->parentWidget()};
    for (QWidget* w : drukken) {
        SCOPED_TRACE(w->metaObject()->className());
        HelpContext = 0;
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(HelpContext, 10);
    }

    // A list's context menu request: the context, and the pop-up menu with "Help" alone.
    for (QComboBox* lijst : {dlg->ComboBox3, dlg->ComboBox6}) {
        SCOPED_TRACE(lijst->currentText().toStdString());
        HelpContext = 0;
        QStringList entries;
        // The timer polls every 10 ms for a pop-up menu, records its entries, closes it and stops.
        // It fires from whatever event loop the menu runs, so it works even if sendEvent does not
        // return until the menu closes.
        QTimer sluiter;
        sluiter.setInterval(10);
        QObject::connect(&sluiter, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* a : menu->actions()) entries << a->text();
                menu->close();
                sluiter.stop();
            }
        });
        sluiter.start();
        QContextMenuEvent verzoek(QContextMenuEvent::Mouse, QPoint(3, 3),
                                  lijst->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(lijst, &verzoek);
        // The timer stops only once a menu was found, so this waits for the menu to have appeared.
        WACHT_TOT(!sluiter.isActive(), 10000);
        EXPECT_EQ(HelpContext, 10);
        EXPECT_EQ(entries, QStringList{"Help"});
    }
}

}  // namespace
