/*
 * Drives the main window TForm1 through MainFixture: its start state, empty 8K and 2K images,
 * opening and saving files, and backups made before an edited image is replaced. It also covers
 * help contexts, the grid's tooltip, header alignment and scrolling, the application's handling of
 * uncaught errors and the Dutch date text. The fixture's antwoord is the path a file question is
 * answered with, and an empty one cancels. vragen records each question, and meldingen collects
 * the messages shown. After triggering actions, tests read the shared EEprom, Instellingen,
 * ImageSoort, HuidigBestand and HelpContext directly.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "ChannelCodec.h"
#include "Help.h"
#include "HelpViewer.h"
#include "MainFixture.h"
#include "StandaardWindow.h"
#include "Toepassing.h"
#include "WachtTot.h"

namespace {

// Writes the bytes unchanged in binary mode, replacing any existing file.
void WriteFile(const QString& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(path.toStdString(), std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadFile(const QString& path) {
    std::ifstream f(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Byte i is i * 11 + 3 cut to 8 bits: 3, 14, 25 for i = 0, 1, 2, and 11 for i = 24 (267 - 256).
// Neighbouring bytes differ, so a shifted or cut copy shows up in comparisons.
std::vector<std::uint8_t> Pattern(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(i * 11 + 3);
    return v;
}

// The five buttons in the order HelpContextFromButtonPresses pairs with contexts 10 to 50.
std::vector<QPushButton*> Knoppen(TForm1& f) {
    return {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5};
}

using MainWindow = MainFixture;

// Before any image exists, the grid has only its title row and is disabled, and the file label
// shows "?". Actions that need an image are disabled, while those that create an image, open one
// or show help are enabled.
TEST_F(MainWindow, StartState) {
    EXPECT_EQ(form->windowTitle(), "Korvain 9 EEPROM software versie: 1.6, build: 11");
    EXPECT_EQ(form->StringGrid1->RowCount(), 2);
    EXPECT_FALSE(form->StringGrid1->isEnabled());
    EXPECT_EQ(form->Label2->text(), "?");
    EXPECT_EQ(form->Label1->text(), "Bestand: ");
    for (QPushButton* b : Knoppen(*form)) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    for (QAction* a : {form->Bewaar1, form->Export1, form->Print1}) EXPECT_FALSE(a->isEnabled());
    for (QAction* a : {form->Open1, form->Leeg8K1, form->Leeg2K1, form->Korvain1, form->Afsluiten1,
                       form->PrinterSetup1, form->Help1}) {
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_FALSE(form->ProgressBar1->isVisible());
    const char* titels[] = {"Kanaal", "TX freq.", "RX freq.", "Squelch",   "Power",
                            "Raster", "TX",       "RX",       "Standaard", "Herhaal",
                            "TX",     "RX",       "Toon",     "Optie"};
    // Column widths in pixels; HeaderSectionsSitOverTheirColumns expects the same table.
    const int breedtes[] = {40, 65, 65, 50, 40, 70, 25, 25, 60, 42, 55, 55, 50, 50};
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(form->StringGrid1->Cell(c, 0), titels[c]);
        EXPECT_EQ(form->StringGrid1->CelBreedte(c), breedtes[c]);
    }
    for (QWidget* e :
         {static_cast<QWidget*>(form->ComboBox1), static_cast<QWidget*>(form->MaskEdit1),
          static_cast<QWidget*>(form->CheckBox1), static_cast<QWidget*>(form->MaskEdit2)}) {
        EXPECT_FALSE(e->isVisible());
    }
}

TEST_F(MainWindow, EmptyImages) {
    struct Case {
        QAction* TForm1::*actie;
        int rows;
        eeprom::ImageKind kind;
        std::uint8_t bc;
    };
    // Each action is reached through a pointer to a TForm1 member. RowCount includes the title
    // row, so 470 and 109 leave 469 and 108 positions. 8K comes again after 2K to show that
    // switching back rebuilds the rows.
    const Case cases[] = {{&TForm1::Leeg8K1, 470, eeprom::ImageKind::K8, 0xFE},
                          {&TForm1::Leeg2K1, 109, eeprom::ImageKind::K2, 0xFF},
                          {&TForm1::Leeg8K1, 470, eeprom::ImageKind::K8, 0xFE}};
    for (const auto& c : cases) {
        (form.get()->*c.actie)->trigger();
        EXPECT_EQ(form->StringGrid1->RowCount(), c.rows);
        EXPECT_EQ(ImageSoort, c.kind);
        EXPECT_EQ(EEprom[0xBC], c.bc);
        // KanaalUitvoering is set only for a 2K image.
        EXPECT_EQ(Instellingen.KanaalUitvoering, c.kind == eeprom::ImageKind::K2);
        EXPECT_EQ(Instellingen.SoftWareVersie, "03");
        EXPECT_TRUE(form->StringGrid1->isEnabled());
        for (QPushButton* b : Knoppen(*form)) EXPECT_TRUE(b->isEnabled());
        for (QAction* a : {form->Bewaar1, form->Export1, form->Print1}) EXPECT_TRUE(a->isEnabled());
        // A zero record as the grid shows it.
        const QStringList row1 = {"000", "000.00000", "000.00000", "12dB",  "", "20(5)", "Nee",
                                  "Nee", "",          "0",         "250.3", "", "0",     "Geen"};
        for (int col = 0; col < 14; ++col) EXPECT_EQ(form->StringGrid1->Cell(col, 1), row1[col]);
        EXPECT_EQ(form->Label2->text(), "?");
    }
}

// The file size decides the kind. Exactly 8192 bytes gives 8K; any other size of at least 2048
// gives 2K using the first 2048 bytes, 8193 included. Below 2048 the open is refused with a
// message, and the image, settings, grid, label and HuidigBestand stay as the last good open left
// them.
TEST_F(MainWindow, OpenDecidesKindAndFailedOpenChangesNothing) {
    QTemporaryDir dir;
    struct Case {
        std::size_t size;
        bool ok;
        int rows;
        eeprom::ImageKind kind;
    };
    // Order matters: the refused sizes follow an 8K open, so the expected rows and kind are still
    // 470 and K8.
    const Case cases[] = {
        {8192, true, 470, eeprom::ImageKind::K8},  {8193, true, 109, eeprom::ImageKind::K2},
        {2048, true, 109, eeprom::ImageKind::K2},  {8192, true, 470, eeprom::ImageKind::K8},
        {2047, false, 470, eeprom::ImageKind::K8}, {0, false, 470, eeprom::ImageKind::K8}};
    int n = 0;
    QString laatsteGoed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Each case writes its own file, so the label check can tell which open was the last good
        // one.
        antwoord = dir.filePath(QStringLiteral("img%1.bin").arg(n++));
        auto bytes = Pattern(c.size);
        WriteFile(antwoord, bytes);
        const eeprom::Image voor = EEprom;
        const eeprom::SettingsModel model = Instellingen;
        const QString cel = form->StringGrid1->Cell(1, 5);
        meldingen.clear();

        form->Open1->trigger();

        if (!c.ok) {
            ASSERT_EQ(meldingen.size(), 1u);
            EXPECT_EQ(meldingen[0].tekst, "Read beyond end of file");
            EXPECT_EQ(EEprom, voor);
            EXPECT_EQ(Instellingen, model);
            EXPECT_EQ(form->StringGrid1->Cell(1, 5), cel);
            EXPECT_EQ(form->Label2->text(), laatsteGoed);
            EXPECT_EQ(HuidigBestand, laatsteGoed);
        } else {
            EXPECT_TRUE(meldingen.empty());
            laatsteGoed = antwoord;
            EXPECT_EQ(form->Label2->text(), antwoord);
            // Only the part of the file the image took is compared: all 8192 bytes for 8K, the
            // first 2048 for 2K.
            const std::size_t taken = c.kind == eeprom::ImageKind::K8 ? 8192 : 2048;
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + static_cast<long>(taken),
                                   EEprom.begin()));
            const eeprom::ChannelRow rij = eeprom::DecodeerKanaal(EEprom, 5);
            EXPECT_EQ(form->StringGrid1->Cell(1, 5).toStdString(), rij[1]);
            EXPECT_TRUE(form->StringGrid1->isEnabled());
        }
        EXPECT_EQ(form->StringGrid1->RowCount(), c.rows);
        EXPECT_EQ(ImageSoort, c.kind);
    }
    // A missing file.
    meldingen.clear();
    antwoord = dir.filePath(QStringLiteral("bestaat-niet.bin"));
    form->Open1->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "File not found");
    // Cancel.
    antwoord.clear();
    const eeprom::Image voor = EEprom;
    form->Open1->trigger();
    EXPECT_EQ(EEprom, voor);
    EXPECT_EQ(vragen.back().filter, "Binaire bestanden (*.bin)");
}

TEST_F(MainWindow, TwoKAfterEightKKeepsHiddenRows) {
    QTemporaryDir dir;
    antwoord = dir.filePath("a.bin");
    WriteFile(antwoord, Pattern(8192));
    form->Open1->trigger();
    const QString rij200 = form->StringGrid1->Cell(1, 200);
    antwoord = dir.filePath("b.bin");
    WriteFile(antwoord, std::vector<std::uint8_t>(2048, 0x00));
    form->Open1->trigger();
    EXPECT_EQ(form->StringGrid1->RowCount(), 109);
    // RowCount counts the title row and the model does not, hence 109 against 108.
    EXPECT_EQ(form->StringGrid1->model()->rowCount(), 108);
    // Positions beyond 108 are still decoded from the bytes the 8K image left.
    EXPECT_EQ(form->StringGrid1->Cell(1, 200), rij200);
}

TEST_F(MainWindow, SaveWritesTheImage) {
    QTemporaryDir dir;
    form->Leeg2K1->trigger();
    antwoord = dir.filePath("leeg2k.bin");
    form->Bewaar1->trigger();
    const std::vector<std::uint8_t> bytes = ReadFile(antwoord);
    // A 2K image is saved as exactly 2048 bytes, equal to the image.
    ASSERT_EQ(bytes.size(), 2048u);
    EXPECT_EQ(bytes[0xBC], 0xFF);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), EEprom.begin()));
    EXPECT_EQ(vragen.back().voorstel, "");  // no file opened since start-up
    EXPECT_TRUE(meldingen.empty());

    // A failed save reports its cause.
    antwoord = dir.path();
    form->Bewaar1->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_FALSE(meldingen[0].tekst.isEmpty());
}

// Nothing typed is lost when the image is replaced: an image edited since it was last opened,
// saved or made empty is kept as a "werk" backup first, without a word; an unchanged one is not.
TEST_F(MainWindow, AnEditedImageIsKeptBeforeItIsReplaced) {
    QTemporaryDir dir;
    // Backups land under XDG_DATA_HOME, which must be set for this test.
    const QString map = qEnvironmentVariable("XDG_DATA_HOME") + "/korvain9/backups";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    const auto backups = [&] { return QDir(map).entryList(QDir::Files, QDir::Name); };
    // Opens the editor on a frequency cell, types digits from the start of the mask and leaves
    // with Tab, which commits the value. For example, 14562500 shows as 145.62500.
    const auto typFrequentie = [&](int row, const char* cijfers) {
        KlikCel(1, row);
        form->MaskEdit1->home(false);
        QTest::keyClicks(form->MaskEdit1, cijfers);
        QTest::keyClick(form->MaskEdit1, Qt::Key_Tab);
    };

    // Unchanged: "&Leeg" twice, then "&Open" of a file, keep nothing.
    form->Leeg8K1->trigger();
    form->Leeg2K1->trigger();
    antwoord = dir.filePath("plan.bin");
    WriteFile(antwoord, Pattern(8192));
    form->Open1->trigger();
    // Leeg twice and then Open leave no backup, because nothing was edited.
    EXPECT_TRUE(backups().isEmpty());

    // Edited, then made empty: the edited image is kept, byte for byte.
    typFrequentie(3, "14562500");
    ASSERT_EQ(form->StringGrid1->Cell(1, 3), "145.62500");
    const eeprom::Image bewerkt = EEprom;
    form->Leeg8K1->trigger();
    QStringList namen = backups();
    ASSERT_EQ(namen.size(), 1) << namen.join(' ').toStdString();
    EXPECT_TRUE(namen[0].endsWith("_werk_8K_bewerkt.bin")) << namen[0].toStdString();
    const std::vector<std::uint8_t> bytes = ReadFile(map + "/" + namen[0]);
    EXPECT_TRUE(bytes == std::vector<std::uint8_t>(bewerkt.begin(), bewerkt.end()));
    EXPECT_TRUE(meldingen.empty());

    // Edited and saved: kept already, so "&Open" keeps nothing more; edited again: it does.
    typFrequentie(4, "43000000");
    antwoord = dir.filePath("bewaard.bin");
    // Saving counts as keeping the edit, so the Open after it makes no backup.
    form->Bewaar1->trigger();
    antwoord = dir.filePath("plan.bin");
    form->Open1->trigger();
    EXPECT_EQ(backups().size(), 1);
    typFrequentie(5, "44600625");
    antwoord = dir.filePath("bewaard.bin");
    form->Open1->trigger();
    // Editing again after that Open makes the next Open keep a second backup.
    EXPECT_EQ(backups().size(), 2);
    EXPECT_TRUE(meldingen.empty());

    // Typed, and still in its field when "&Leeg" comes from the menu: the typing is kept too.
    const eeprom::Image geopend = EEprom;
    KlikCel(1, 6);
    form->MaskEdit1->home(false);
    // Typed but not committed: the editor is still open when Leeg comes from the menu.
    QTest::keyClicks(form->MaskEdit1, "43112500");
    ASSERT_TRUE(form->MaskEdit1->isVisible());
    form->Leeg8K1->trigger();
    namen = backups();
    ASSERT_EQ(namen.size(), 3) << namen.join(' ').toStdString();
    const std::vector<std::uint8_t> getypt = ReadFile(map + "/" + namen.back());
    // The last file by name differs from the opened image, so the uncommitted typing reached the
    // backup.
    EXPECT_FALSE(getypt == std::vector<std::uint8_t>(geopend.begin(), geopend.end()));
    EXPECT_TRUE(meldingen.empty());
}

// Afsluiten keeps the edits the same way, a frequency still in its field included; nothing is
// asked. An unchanged image leaves nothing, and the program's last word (which a signal reaches
// too) writes no second copy of what Afsluiten kept.
TEST_F(MainWindow, AfsluitenKeepsTheEditedImage) {
    const QString map = qEnvironmentVariable("XDG_DATA_HOME") + "/korvain9/backups";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_DATA_HOME"));
    // Empties the backup folder first, so the counts below cover only this test.
    ASSERT_TRUE(QDir(map).removeRecursively());
    const auto backups = [&] { return QDir(map).entryList(QDir::Files, QDir::Name); };

    form->Leeg8K1->trigger();
    form->Afsluiten1->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(backups().isEmpty());

    form->show();
    form->Leeg8K1->trigger();
    KlikCel(1, 7);
    form->MaskEdit1->home(false);
    QTest::keyClicks(form->MaskEdit1, "14562500");
    ASSERT_TRUE(form->MaskEdit1->isVisible());
    form->Afsluiten1->trigger();
    EXPECT_FALSE(form->isVisible());
    // Typing still in the field is committed to the grid before the window goes.
    EXPECT_EQ(form->StringGrid1->Cell(1, 7), "145.62500");
    QStringList namen = backups();
    ASSERT_EQ(namen.size(), 1) << namen.join(' ').toStdString();
    EXPECT_TRUE(namen[0].endsWith("_werk_8K_bewerkt.bin")) << namen[0].toStdString();
    const std::vector<std::uint8_t> bytes = ReadFile(map + "/" + namen[0]);
    EXPECT_TRUE(bytes == std::vector<std::uint8_t>(EEprom.begin(), EEprom.end()));
    // Called again as it is at the program's end: the image Afsluiten kept is not written a second
    // time.
    form->BewaarWerkKopie(TForm1::FoutMelding::Foutuitvoer);
    EXPECT_EQ(backups().size(), 1);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(MainWindow, HelpContextFromButtonPresses) {
    form->Leeg8K1->trigger();
    const int contexts[] = {10, 20, 30, 40, 50};
    const auto knoppen = Knoppen(*form);
    for (std::size_t i = 0; i < knoppen.size(); ++i) {
        // HelpContext is set by the press itself, before the release.
        QTest::mousePress(knoppen[i], Qt::LeftButton);
        EXPECT_EQ(HelpContext, contexts[i]);
        QTest::mouseRelease(knoppen[i], Qt::LeftButton);
    }
}

TEST_F(MainWindow, HelpMenuOpensContentsAndClosingTheWindowClosesTheViewer) {
    // Help is looked up in KORVAIN_APP_MAP, and help messages go to helpMeldingen until the empty
    // function at the end removes the collector.
    InitHelpBestand(QStringList{QStringLiteral(KORVAIN_APP_MAP)});
    std::vector<QString> helpMeldingen;
    ZetHelpMeldingFunctie([&](const QString& t) { helpMeldingen.push_back(t); });
    form->Help1->trigger();
    ASSERT_NE(HuidigeHelpViewer(), nullptr);
    EXPECT_TRUE(HuidigeHelpViewer()->isVisible());
    EXPECT_TRUE(helpMeldingen.empty());
    form->Korvain1->trigger();
    EXPECT_EQ(HelpContext, 60);
    form->close();
    // Closing the main window must close or hide the viewer within 2000 ms.
    WACHT_TOT(HuidigeHelpViewer() == nullptr || !HuidigeHelpViewer()->isVisible(), 2000);
    ZetHelpMeldingFunctie({});
}

TEST_F(MainWindow, ClosingTheMainWindowClosesTheOthers) {
    // A separate top-level window with this title must also be hidden when the main window closes.
    QWidget ander;
    ander.setWindowTitle("Programmeer of lees de Korvain 9");
    ander.show();
    ASSERT_TRUE(ander.isVisible());
    form->close();
    EXPECT_FALSE(ander.isVisible());
}

TEST_F(MainWindow, GridTooltipNamesTheSelectedCell) {
    form->Leeg8K1->trigger();
    KlikCel(4, 7);
    // A tooltip event anywhere in the viewport shows the selected cell. The text names the row
    // first, although KlikCel takes the column first.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5),
                   form->StringGrid1->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(form->StringGrid1->viewport(), &tip);
    EXPECT_EQ(form->StringGrid1->toolTip(), "Rij: 7, Kolom: 4");
}

// An error no handler caught reaches the general error handler as a message, and the program
// goes on.
TEST(Toepassing, UncaughtErrorBecomesAMessage) {
    class Werper : public QObject {
    protected:
        bool event(QEvent* e) override {
            if (e->type() == QEvent::User) throw std::runtime_error("Read beyond end of file");
            return QObject::event(e);
        }
    };
    auto* app = qobject_cast<TToepassing*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    std::vector<QString> gezien;
    berichten::ZetBerichtHook([&](const berichten::Bericht& b) {
        gezien.push_back(b.tekst);
        return QMessageBox::Ok;
    });
    Werper w;
    QEvent e(QEvent::User);
    // The exception does not escape sendEvent. The application turns it into one message through
    // the berichten hook, and sendEvent reports the event as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&w, &e));
    berichten::ZetBerichtHook({});
    ASSERT_EQ(gezien.size(), 1u);
    EXPECT_EQ(gezien[0], "Read beyond end of file");
}

TEST(Datum, DutchNames) {
    // The weekday is capitalized, the day has no leading zero and the month is lower case.
    EXPECT_EQ(NederlandseDatum(QDate(2026, 12, 6)), "Zondag 6 december 2026");
    EXPECT_EQ(NederlandseDatum(QDate(2026, 12, 12)), "Zaterdag 12 december 2026");
    EXPECT_EQ(NederlandseDatum(QDate(2027, 3, 1)), "Maandag 1 maart 2027");
}

// The right edge of each header section and of the grid column below it, in the coordinates
// of the panel that holds both.
std::vector<std::pair<int, int>> SectieRanden(TForm1& f) {
    // Last grid column under each header section. Section 1 spans columns 1 and 2, section 2
    // columns 3 to 5, and so on up to columns 12 and 13.
    constexpr int kLaatsteKolom[] = {0, 2, 5, 7, 9, 11, 13};
    QHeaderView* kop = f.HeaderControl1;
    TStringGrid* g = f.StringGrid1;
    QWidget* panel = kop->parentWidget();
    std::vector<std::pair<int, int>> randen;
    for (int i = 0; i < kop->count(); ++i) {
        // Right edge of the section: the header's x in the panel plus the section's viewport
        // position and its width.
        const int sectie = kop->x() + kop->sectionViewportPosition(i) + kop->sectionSize(i);
        const int c = kLaatsteKolom[i];
        // The column's right edge is mapped from the grid's viewport into the panel, so both edges
        // share one origin.
        const int kolom =
            g->viewport()
                ->mapTo(panel, QPoint(g->columnViewportPosition(c) + g->columnWidth(c), 0))
                .x();
        randen.emplace_back(sectie, kolom);
    }
    return randen;
}

TEST_F(MainWindow, HeaderSectionsSitOverTheirColumns) {
    form->Leeg8K1->trigger();
    TStringGrid* g = form->StringGrid1;
    const int breedtes[] = {40, 65, 65, 50, 40, 70, 25, 25, 60, 42, 55, 55, 50, 50};
    for (int c = 0; c < 14; ++c) {
        SCOPED_TRACE(c);
        // The cell itself is as wide as the table says; its grid line lies beside it.
        EXPECT_EQ(g->CellRect(c, 1, g).width(), breedtes[c]);
        EXPECT_EQ(g->CellRect(c, 1, g).height(), 19);
        if (c > 0) {
            EXPECT_EQ(g->CellRect(c, 1, g).left(), g->CellRect(c - 1, 1, g).right() + 1 + 2);
        }
    }
    const auto begin = SectieRanden(*form);
    for (const auto& [sectie, kolom] : begin) EXPECT_EQ(sectie, kolom);
    // Right edge of column 13 before any scrolling.
    EXPECT_EQ(begin.back().second, 733);

    // Sideways as far as the grid goes (the column at the right edge selected).
    g->scrollTo(g->model()->index(0, 13));
    // At the far right the edges must still match. The last column's edge moves left by exactly
    // the scroll value, so sideways scrolling is counted in pixels.
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
    const int verschoven = g->horizontalScrollBar()->value();
    for (const auto& [sectie, kolom] : SectieRanden(*form)) EXPECT_EQ(sectie, kolom);
    EXPECT_EQ(SectieRanden(*form).back().second, 733 - verschoven);
}

TEST_F(MainWindow, ScrolledGridShowsWholeRowsUnderTheTitles) {
    form->Leeg8K1->trigger();
    TStringGrid* g = form->StringGrid1;
    QScrollBar* balk = g->verticalScrollBar();
    ASSERT_GT(balk->maximum(), 0);
    // The scroll bar's value is the index of the top row, and that row starts at y 0, so no row is
    // cut at the top, even at the maximum.
    for (const int waarde : {1, 7, balk->maximum() - 1, balk->maximum()}) {
        SCOPED_TRACE(waarde);
        balk->setValue(waarde);
        const int boven = g->rowAt(0);
        EXPECT_EQ(boven, waarde);
        EXPECT_EQ(g->rowViewportPosition(boven), 0);
    }
    // At the end the last position is still shown whole.
    const QRect laatste = g->visualRect(g->model()->index(468, 0));
    EXPECT_GE(laatste.top(), 0);
    EXPECT_LE(laatste.bottom(), g->viewport()->height() - 1);

    // Also after the window changes its height.
    form->resize(form->width(), form->height() + 7);
    QCoreApplication::processEvents();
    balk->setValue(balk->maximum());
    EXPECT_EQ(g->rowViewportPosition(g->rowAt(0)), 0);
}

}  // namespace
