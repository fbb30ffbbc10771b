// "CSV exporteren..." and "CSV importeren..." in the menu "&Bestand": enabled with "&Bewaar",
// the same files and the same image as the command line's csv-uit --rekenblad and csv-in, all
// or nothing, and a right click on each entry offers its help.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>

#include "Bewerken.h"
#include "ChannelCodec.h"
#include "CliProces.h"
#include "Help.h"
#include "HelpViewer.h"
#include "ImageFile.h"
#include "KanaalCsv.h"
#include "MainFixture.h"
#include "StandaardWindow.h"
#include "TestImages.h"
#include "ZoekBalk.h"

namespace {

// Reads the whole file as bytes, carriage returns included. A missing file gives an empty string.
std::string Lees(const QString& pad) {
    std::ifstream f(pad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Schrijf(const QString& pad, const std::string& bytes) {
    // Binary, so the "\r\n" line ends of the CHIRP rows reach the file unchanged.
    std::ofstream(pad.toStdString(), std::ios::binary) << bytes;
}

class CsvMenu : public MainFixture {
protected:
    // The fixture's window and its recorders come from MainFixture::SetUp. The temporary folder
    // must exist, because every file of these tests goes there.
    void SetUp() override {
        MainFixture::SetUp();
        ASSERT_TRUE(map_.isValid());
        // The export's question of the form is answered with vorm; other boxes with Ok.
        berichten::ZetBerichtHook([this](const berichten::Bericht& b) {
            // Every box is recorded, so a test can count them and read their title, text and
            // buttons.
            meldingen.push_back(b);
            // Only a box that offers Yes gets vorm. That is the export's form question, so setting
            // vorm to Cancel stops the export there. Any other box is answered Ok.
            return b.knoppen.testFlag(QMessageBox::Yes) ? vorm : QMessageBox::Ok;
        });
    }

    // Opens the image as "&Open" does.
    void Open(const eeprom::Image& image, eeprom::ImageKind soort) {
        // The image is written in the temporary folder as open.bin, the name the command-line runs
        // later read relative to map_.
        const QString pad = Pad("open.bin");
        ASSERT_TRUE(eeprom::BewaarImageBestand(pad.toStdString(), image, soort).ok);
        // Set before the trigger so the file question of "&Open" is answered with this path.
        antwoord = pad;
        form->Open1->trigger();
        // Proves the window reached the editing state, in which the CSV entries work.
        ASSERT_TRUE(form->CsvImport1->isEnabled());
    }

    QString Pad(const QString& naam) const { return map_.filePath(naam); }

    // The grid's texts of every position of the open image's kind.
    std::vector<eeprom::ChannelRow> Raster() const {
        std::vector<eeprom::ChannelRow> rijen;
        // Positions run from 1 to the kind's channel count. Row 0 of the grid is its title row and
        // is left out.
        for (int p = 1; p <= eeprom::ChannelCount(ImageSoort); ++p) {
            eeprom::ChannelRow r;
            for (int c = 0; c < eeprom::kColumns; ++c) {
                // Each cell is copied as text, in the same shape DecodeerTabel gives, so the two
                // can be compared row by row.
                r[static_cast<std::size_t>(c)] = form->StringGrid1->Cell(c, p).toStdString();
            }
            rijen.push_back(r);
        }
        return rijen;
    }

    // Removed with its files when the fixture ends. Every path of the tests is inside it.
    QTemporaryDir map_;
    // Each test sets this before it triggers the export.
    QMessageBox::StandardButton vorm = QMessageBox::Yes;  // Yes: Korvain 9, No: CHIRP
};

// Compared in full against the export's question, so every word and line break counts.
const QString kVormVraag = QStringLiteral(
    "In welke vorm wilt u de kanalen exporteren?\n\n"
    "Korvain 9: de kanaaltabel zoals het raster haar toont, voor een rekenblad en om weer in te "
    "lezen.\n"
    "CHIRP: een regel per kanaal, voor CHIRP en andere programmeerprogramma's.");

// The CHIRP title line, ending in CRLF. It is put before the rows of each CHIRP file the tests
// write.
const std::string kChirpKop =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

TEST_F(CsvMenu, EnabledInTheEditingStateOnlyLikeBewaar) {
    // With no image open, all three entries are disabled. Triggering one asks for no file.
    for (QAction* a : {form->CsvExport1, form->CsvImport1, form->Vergelijk1}) {
        SCOPED_TRACE(a->text().toStdString());
        EXPECT_FALSE(a->isEnabled());
        a->trigger();  // a disabled entry does nothing
        EXPECT_TRUE(vragen.empty());
    }
    // An empty 8K image gives the editing state. Each entry must then follow Bewaar and be
    // enabled.
    form->Leeg8K1->trigger();
    for (QAction* a : {form->CsvExport1, form->CsvImport1, form->Vergelijk1}) {
        EXPECT_EQ(a->isEnabled(), form->Bewaar1->isEnabled()) << a->text().toStdString();
        EXPECT_TRUE(a->isEnabled());
    }
    // The labels, with their Alt letters, are checked as well.
    const QStringList teksten{form->CsvExport1->text(), form->CsvImport1->text(),
                              form->Vergelijk1->text()};
    EXPECT_EQ(teksten,
              (QStringList{"CSV &exporteren...", "CSV &importeren...", "&Vergelijk met..."}));
}

// The export asks the form, then the file, and writes what csv-uit writes for the image:
// --rekenblad for Korvain 9, --chirp for CHIRP. Cancelling the question writes nothing.
TEST_F(CsvMenu, ExportAsksTheFormAndWritesWhatCsvUitWrites) {
    eeprom::Image image = testimages::GeldigeKanalen(4, eeprom::ImageKind::K2);
    // Puts a tone of 94.8 in columns 10 and 11 of every one of the 108 positions. The status bar
    // later counts all 108.
    for (int p = 1; p <= 108; ++p) {
        for (const int c : {10, 11}) eeprom::SchrijfKanaalVeld(image, c, p, "94.8");
    }
    Open(image, eeprom::ImageKind::K2);
    const struct {
        QMessageBox::StandardButton vorm;
        std::vector<std::string> cli;
    } gevallen[] = {
        {QMessageBox::Yes, {"csv-uit", "open.bin", "--rekenblad"}},
        {QMessageBox::No, {"csv-uit", "open.bin", "--chirp"}},
    };
    // Each case runs the menu export and the command line with the matching flag, then compares
    // the files byte for byte.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.cli.back());
        vorm = g.vorm;
        vragen.clear();
        meldingen.clear();
        antwoord = Pad("kanalen.csv");
        form->CsvExport1->trigger();
        // Exactly one box, the form question. The file question is recorded apart, in vragen.
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, kVormVraag);
        EXPECT_EQ(meldingen[0].titel, "CSV exporteren");
        EXPECT_EQ(meldingen[0].knoppen, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        ASSERT_EQ(vragen.size(), 1u);
        EXPECT_EQ(vragen[0].filter, "CSV-bestanden (*.csv)");
        EXPECT_TRUE(vragen[0].bewaren);
        // The suggested name is the open file's name with .csv.
        EXPECT_EQ(vragen[0].voorstel, Pad("open.csv"));
        // Run in the temporary folder, so "open.bin" is the file Open wrote.
        const CliUitkomst cli = DraaiCli(g.cli, map_.path().toStdString());
        ASSERT_EQ(cli.code, 0) << cli.fout;
        EXPECT_EQ(Lees(Pad("kanalen.csv")), cli.uit);
    }
    // Both forms end with the same count: 108 positions, none left out.
    EXPECT_EQ(form->StatusBar1->Panel(6)->text(), "108 kanalen geëxporteerd");

    vorm = QMessageBox::Cancel;
    vragen.clear();
    // The file is removed first, so its absence proves that Cancel wrote nothing.
    QFile::remove(Pad("kanalen.csv"));
    form->CsvExport1->trigger();
    // Cancel on the form question means the file question never comes.
    EXPECT_TRUE(vragen.empty());
    EXPECT_FALSE(QFile::exists(Pad("kanalen.csv")));
}

// A channel the CHIRP form cannot describe is left out of the file and named in a warning, in
// Dutch that counts right; past twenty, the rest are counted so that the box fits the screen.
TEST_F(CsvMenu, ChirpExportNamesTheChannelsItLeavesOut) {
    // Builds the expected list, one line per left-out position, each beginning with a newline.
    // noemt(2, 3) gives the lines for positions 2 and 3.
    const auto noemt = [](int van, int tot) {
        QString regels;
        for (int p = van; p <= tot; ++p)
            regels +=
                QStringLiteral("\npositie %1: CTCSS staat aan zonder toon uit de lijst").arg(p);
        return regels;
    };
    // Cases of 1, 2 and 25 left-out channels. 25 is past twenty, so positions 2 to 21 are named
    // and the other 5 are only counted.
    const struct {
        int zonderToon;  // positions 2 up to here have CTCSS on without a tone
        QString tekst;
    } gevallen[] = {
        {2,
         "chirp.csv is geschreven met 1 kanaal. Dit kanaal staat er niet in, de vorm van CHIRP kan "
         "het niet beschrijven:\n" +
             noemt(2, 2)},
        {3,
         "chirp.csv is geschreven met 1 kanaal. Deze 2 kanalen staan er niet in, de vorm van CHIRP "
         "kan ze niet beschrijven:\n" +
             noemt(2, 3)},
        {26,
         "chirp.csv is geschreven met 1 kanaal. Deze 25 kanalen staan er niet in, de vorm van "
         "CHIRP kan ze niet beschrijven:\n" +
             noemt(2, 21) + "\nen nog 5 kanalen, 25 in totaal"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.zonderToon);
        eeprom::Image image = testimages::Leeg(eeprom::ImageKind::K8);
        // Position 1 gets only a frequency. It is the one channel written in every case.
        eeprom::SchrijfKanaalVeld(image, 2, 1, "145.60000");
        for (int p = 2; p <= g.zonderToon; ++p) {
            eeprom::SchrijfKanaalVeld(image, 2, p, "145.62500");
            // Column 6 "Ja" with column 10 "Geen" gives CTCSS on without a tone from the list,
            // which CHIRP cannot describe.
            eeprom::SchrijfKanaalVeld(image, 6, p, "Ja");
            eeprom::SchrijfKanaalVeld(image, 10, p, "Geen");
        }
        Open(image, eeprom::ImageKind::K8);
        vorm = QMessageBox::No;
        meldingen.clear();
        antwoord = Pad("chirp.csv");
        form->CsvExport1->trigger();
        // Two boxes, in order: the form question, then the warning.
        ASSERT_EQ(meldingen.size(), 2u);
        EXPECT_EQ(meldingen[1].titel, berichten::kWaarschuwing);
        EXPECT_EQ(meldingen[1].tekst, g.tekst);
        EXPECT_EQ(form->StatusBar1->Panel(6)->text(), "1 kanaal geëxporteerd");
        const std::string csv = Lees(Pad("chirp.csv"));
        // Two newlines: the title line and the single channel row.
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
    }
}

// A CHIRP file gives the image csv-in gives, as one replacement, and one message says what was
// done.
TEST_F(CsvMenu, ChirpImportGivesTheImageOfCsvInAndSaysWhatItDid) {
    const eeprom::Image begin = testimages::GeldigeKanalen(8, eeprom::ImageKind::K8);
    Open(begin, eeprom::ImageKind::K8);
    // Two CHIRP rows with Location 0 and 1, names and powers. The expected message reports that
    // the names are dropped and that each row lands one position further on.
    Schrijf(Pad("chirp.csv"),
            kChirpKop +
                "0,NOORD,145.600000,-,0.600000,Tone,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,"
                "50W,,,,,\r\n"
                "1,ZUID,430.075000,+,1.600000,TSQL,88.5,71.0,023,NN,023,Tone->Tone,NFM,12.50,,"
                "5.0W,,,,,\r\n");
    antwoord = Pad("chirp.csv");
    form->CsvImport1->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].titel, "CSV importeren");
    EXPECT_EQ(meldingen[0].tekst,
              "Het CHIRP-bestand chirp.csv is ingelezen: 2 regels gelezen, 2 kanalen "
              "geschreven, 2 namen niet overgenomen (de radio heeft geen namen); het bestand "
              "nummert vanaf 0, dus staat elke regel een positie verder (Location 0 is "
              "positie 1).");

    // The same file through csv-in gives the reference image.
    const CliUitkomst cli =
        DraaiCli({"csv-in", "open.bin", "chirp.csv", "-o", "cli.bin"}, map_.path().toStdString());
    ASSERT_EQ(cli.code, 0) << cli.fout;
    eeprom::Image verwacht{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    ASSERT_TRUE(eeprom::LaadImageBestand(Pad("cli.bin").toStdString(), verwacht, soort).ok);
    // Proves the import really changed something, so the equality that follows is not empty.
    EXPECT_FALSE(verwacht == begin);
    EXPECT_TRUE(EEprom == verwacht);
    EXPECT_EQ(Raster(), eeprom::DecodeerTabel(verwacht, soort));
    // Grid row 2 is position 2, Location 1 of the file: 430.075 written with five decimals.
    EXPECT_EQ(form->StringGrid1->Cell(2, 2), "430.07500");
}

// A CHIRP file with refused rows changes nothing and lists every refusal in one box.
TEST_F(CsvMenu, ChirpImportWithRefusalsChangesNothing) {
    const eeprom::Image begin = testimages::GeldigeKanalen(9, eeprom::ImageKind::K8);
    Open(begin, eeprom::ImageKind::K8);
    const std::vector<eeprom::ChannelRow> rasterVoor = Raster();
    Schrijf(Pad("chirp.csv"),
            kChirpKop +
                "1,,145.600000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,,,,,,\r\n"
                "2,,145.500000,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,,,,,,\r\n");
    antwoord = Pad("chirp.csv");
    form->CsvImport1->trigger();
    ASSERT_EQ(meldingen.size(), 1u);
    // A refusal is shown as an error, with every refused cell listed below the summary.
    EXPECT_EQ(meldingen[0].titel, berichten::kFoutmelding);
    EXPECT_EQ(meldingen[0].tekst,
              "Het CHIRP-bestand chirp.csv is niet ingelezen: 2 regels gelezen, 2 weigeringen; "
              "er is niets geschreven.\n\n"
              "regel 3, kolom 6 (Tone): \"DTCS\" kan de Korvain 9 niet: hij kent CTCSS, geen "
              "DTCS\n"
              "regel 3, kolom 13 (Mode): \"AM\" kan de Korvain 9 niet: alleen FM (raster 20) en "
              "NFM (raster 12,5)");
    // All or nothing: image and grid stay as they were, including the row that passed.
    EXPECT_TRUE(EEprom == begin);
    EXPECT_EQ(Raster(), rasterVoor);
}

// A file with two refused cells changes nothing and names both in one box.
TEST_F(CsvMenu, ImportWithRefusalsChangesNothing) {
    const eeprom::Image begin = testimages::GeldigeKanalen(5, eeprom::ImageKind::K8);
    Open(begin, eeprom::ImageKind::K8);
    std::vector<eeprom::ChannelRow> rijen = eeprom::DecodeerTabel(begin, eeprom::ImageKind::K8);
    rijen[2][1] = "145,5";     // a good cell: not written either
    rijen[4][3] = "13dB";      // line 6, column 5
    rijen[9][11] = "1455000";  // line 11, column 13: no tone
    // Written in the Korvain 9 form, as the export would write it.
    Schrijf(Pad("fout.csv"), eeprom::TabelCsv(rijen, eeprom::CsvVorm::Rekenblad));
    const std::vector<eeprom::ChannelRow> rasterVoor = Raster();
    antwoord = Pad("fout.csv");
    form->CsvImport1->trigger();

    ASSERT_EQ(meldingen.size(), 1u);
    const QString tekst = meldingen[0].tekst;
    EXPECT_EQ(meldingen[0].titel, berichten::kFoutmelding);
    EXPECT_TRUE(
        tekst.startsWith("Het CSV-bestand fout.csv is niet ingelezen (2 weigeringen); er "
                         "is niets veranderd."))
        << tekst.toStdString();
    // The order of the refusals within the box is not checked, only that both are named.
    EXPECT_TRUE(tekst.contains("regel 6, kolom 5 (Squelch): \"13dB\" staat niet in de lijst"));
    EXPECT_TRUE(
        tekst.contains("regel 11, kolom 13 (CTCSS-toon RX): \"1455000\" staat niet in de "
                       "lijst"));
    EXPECT_TRUE(EEprom == begin);
    EXPECT_EQ(Raster(), rasterVoor);
    // A refused import leaves the status panel empty.
    EXPECT_EQ(form->StatusBar1->Panel(6)->text(), "");
}

// A good file gives the image csv-in gives, and the grid and settings show it.
TEST_F(CsvMenu, ImportGivesTheImageOfCsvIn) {
    const eeprom::Image begin = testimages::GeldigeKanalen(6, eeprom::ImageKind::K8);
    Open(begin, eeprom::ImageKind::K8);
    std::vector<eeprom::ChannelRow> rijen = eeprom::DecodeerTabel(begin, eeprom::ImageKind::K8);
    // What a Dutch spreadsheet writes for the same table, then three real changes.
    for (eeprom::ChannelRow& r : rijen) r[0] = std::to_string(std::stoi(r[0]));
    rijen[0][1] = "145,5";
    // Flips between 25dB and 12dB, so the cell always differs from the original.
    rijen[0][3] = rijen[0][3] == "25dB" ? "12dB" : "25dB";
    rijen[468][13] = rijen[468][13] == "Geen" ? "Versie 1" : "Geen";
    Schrijf(Pad("goed.csv"), eeprom::TabelCsv(rijen, eeprom::CsvVorm::Rekenblad));
    antwoord = Pad("goed.csv");
    form->CsvImport1->trigger();
    // A good import shows no box at all. The message streamed on failure is the first one's text.
    EXPECT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();

    const CliUitkomst cli =
        DraaiCli({"csv-in", "open.bin", "goed.csv", "-o", "cli.bin"}, map_.path().toStdString());
    ASSERT_EQ(cli.code, 0) << cli.fout;
    // The command line reports three changed cells, and the window's status bar must show the same
    // count.
    EXPECT_EQ(cli.uit, "3 cellen gewijzigd\n");
    eeprom::Image verwacht{};
    eeprom::ImageKind soort = eeprom::ImageKind::K8;
    ASSERT_TRUE(eeprom::LaadImageBestand(Pad("cli.bin").toStdString(), verwacht, soort).ok);
    EXPECT_TRUE(EEprom == verwacht);
    EXPECT_EQ(Raster(), eeprom::DecodeerTabel(verwacht, soort));
    eeprom::SettingsModel model;
    eeprom::DecodeerInstellingen(verwacht, model);
    // The settings are decoded from the reference image too, so the import must refresh the
    // settings as well as the grid.
    EXPECT_TRUE(Instellingen == model);
    EXPECT_EQ(form->StatusBar1->Panel(6)->text(), "3 cellen gewijzigd");
}

// A file that is no small regular file is refused with its own message; nothing changes.
TEST_F(CsvMenu, ImportOfAFolderOrDeviceIsRefused) {
    const eeprom::Image begin = testimages::Leeg(eeprom::ImageKind::K8);
    Open(begin, eeprom::ImageKind::K8);
    // The folder itself and /dev/zero: neither is a regular file, and /dev/zero would never end if
    // read.
    for (const QString& pad : {map_.path(), QStringLiteral("/dev/zero")}) {
        meldingen.clear();
        antwoord = pad;
        form->CsvImport1->trigger();
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_TRUE(meldingen[0].tekst.contains("geen gewoon bestand"))
            << meldingen[0].tekst.toStdString();
        EXPECT_TRUE(EEprom == begin);
    }
}

// A right click on each entry opens the pop-up with "Help", which opens the entry's topic;
// the entry itself is not chosen.
TEST_F(CsvMenu, RightClickOnAnEntryOffersItsHelp) {
    // Help is read from the source folder the build names. Any message from help is collected, and
    // none is expected.
    InitHelpBestand({QStringLiteral(KORVAIN_HELP_BRONMAP)});
    QStringList helpMeldingen;
    ZetHelpMeldingFunctie([&](const QString& t) { helpMeldingen.append(t); });
    form->Leeg8K1->trigger();
    QMenu* bestand = form->menuBar()->actions().first()->menu();
    ASSERT_NE(bestand, nullptr);
    // The records menu is a submenu of the editing menu, so it is opened on its own.
    QMenu* records = form->Bewerken1->RecordMenu;
    const eeprom::Image voor = EEprom;
    const struct {
        QMenu* menu;
        QAction* entry;
        // The help topic number each entry must open.
        int context;
    } gevallen[] = {{bestand, form->CsvExport1, 80},
                    {bestand, form->CsvImport1, 81},
                    {bestand, form->Vergelijk1, 82},
                    {form->BewerkMenu, form->Bewerken1->Invullen1, 83},
                    {form->BewerkMenu, form->Bewerken1->Zoeken1, 83},
                    {records, form->Bewerken1->Invoegen1, 84},
                    {records, form->Bewerken1->Sorteren1, 84}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.entry->text().toStdString());
        QMenu* menu = g.menu;
        // The menu is opened at a fixed point so that actionGeometry gives a spot to click.
        menu->popup(form->mapToGlobal(QPoint(20, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QPoint plek = menu->actionGeometry(g.entry).center();
        bool hulpGetoond = false;
        // Runs once the right click's pop-up has its own event loop. It returns early while the
        // menu itself is still the active pop-up. Otherwise it records whether the pop-up offers
        // only "Help", chooses it and closes it.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr || popup == menu) return;
            hulpGetoond = popup->actions().size() == 1 && popup->actions()[0]->text() == "Help";
            popup->actions()[0]->trigger();
            popup->close();
        });
        // Press and release with the right button. Neither may choose the entry.
        QTest::mousePress(menu, Qt::RightButton, {}, plek);
        QTest::mouseRelease(menu, Qt::RightButton, {}, plek);
        EXPECT_TRUE(hulpGetoond);
        EXPECT_EQ(HelpContext, g.context);
        ASSERT_NE(HuidigeHelpViewer(), nullptr);
        EXPECT_EQ(HuidigeHelpViewer()->HuidigOnderwerp(), QString::number(g.context));
        // Closed so that the next case opens its menu afresh.
        menu->close();
    }
    // No file question, no change to the image, no sort window and no find bar: none of the
    // entries ran.
    EXPECT_EQ(vragen.size(), 0u) << "no entry was chosen";
    EXPECT_TRUE(EEprom == voor);
    EXPECT_EQ(form->Bewerken1->SorteerVenster(), nullptr);
    EXPECT_FALSE(form->ZoekBalk1->isVisible());
    EXPECT_TRUE(helpMeldingen.isEmpty()) << helpMeldingen.join('\n').toStdString();
    // Closes the viewer and removes the message hook, so later tests start without them.
    SluitHelp();
    ZetHelpMeldingFunctie({});
}

}  // namespace
