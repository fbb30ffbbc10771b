// The main window, its find bar, sort question, help viewer, status bar and message captions in
// English when the user asks for it, and in Dutch, as written, when not.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Bewerken.h"
#include "ChannelCodec.h"
#include "HelpViewer.h"
#include "KanaalCsv.h"
#include "Main.h"
#include "SorteerVraag.h"
#include "StandaardWindow.h"
#include "StartWacht.h"
#include "StringGrid.h"
#include "Taal.h"
#include "ZoekBalk.h"

namespace {

// English while it lives, loaded as the start-up loads it; Dutch again afterwards, so that no
// other test of the run sees it.
class Engels {
public:
    // Laad hooks vertaling's texts. catalogus_, a second copy of the same catalogue, is installed
    // for Qt's tr(). If Laad fails, the && skips loading the copy, and nothing is installed.
    Engels() {
        std::string fout;
        geladen_ = taal::Laad(taal::TTaalKeuze{"en", "test", ""}, fout) &&
                   catalogus_.load(QStringLiteral("korvain9_en"), taal::VertalingenMap());
        fout_ = fout;
        if (geladen_) QCoreApplication::installTranslator(&catalogus_);
    }
    ~Engels() {
        // The copy is removed first, then Laad with the default choice, "nl", unhooks vertaling
        // and sets Actief back to "nl".
        QCoreApplication::removeTranslator(&catalogus_);
        std::string fout;
        taal::Laad(taal::TTaalKeuze{}, fout);
    }
    Engels(const Engels&) = delete;
    Engels& operator=(const Engels&) = delete;

    [[nodiscard]] bool Geladen() const { return geladen_; }
    [[nodiscard]] const std::string& Fout() const { return fout_; }

private:
    QTranslator catalogus_;
    bool geladen_ = false;
    std::string fout_;
};

// The header's text over column c of the grid, as the user sees it.
QString Kop(const TForm1& f, int c) {
    // Reads the model's header, the text the view shows, not the grid's title row in cell row 0.
    return f.StringGrid1->model()->headerData(c, Qt::Horizontal).toString();
}

QString MenuTitel(const TForm1& f, int i) {
    // i is the position in the menu bar: 0 File, 1 Edit, 3 Workshop, as used below.
    return f.menuBar()->actions().at(i)->text();
}

// Shows a box through berichten::Toon with a hook that only catches its title, then removes the
// hook. The result is the title as berichten turns it.
QString Caption(const QString& titel) {
    QString gezien;
    berichten::ZetBerichtHook([&gezien](const berichten::Bericht& b) {
        gezien = b.titel;
        return QMessageBox::Ok;
    });
    berichten::Toon(nullptr, QStringLiteral("tekst"), titel);
    berichten::ZetBerichtHook({});
    return gezien;
}

QString TaalRegel() {
    THelpViewer viewer;
    // "(none)" when the viewer has no label of that name, which is what Dutch expects.
    const auto* regel = viewer.findChild<QLabel*>(QStringLiteral("TaalRegel"));
    return regel == nullptr ? QStringLiteral("(none)") : regel->text();
}

// One text to check: a name for the trace, a reader, and the expected Dutch and English.
struct Tekst {
    const char* wat;
    std::function<QString(TForm1&)> lees;
    const char* nl;
    const char* en;
};

const std::vector<Tekst>& Teksten() {
    // Built once. Some readers change the window first (a cell, the position), so each reads right
    // after its own change.
    static const std::vector<Tekst> teksten = {
        {"caption", [](TForm1& f) { return f.windowTitle(); },
         "Korvain 9 EEPROM software versie: 1.6, build: 11",
         "Korvain 9 EEPROM software version: 1.6, build: 11"},
        {"menu File", [](TForm1& f) { return MenuTitel(f, 0); }, "&Bestand", "&File"},
        {"menu Edit", [](TForm1& f) { return MenuTitel(f, 1); }, "B&ewerken", "&Edit"},
        {"menu Workshop", [](TForm1& f) { return MenuTitel(f, 3); }, "&Werkplaats", "&Workshop"},
        {"Quit", [](TForm1& f) { return f.Afsluiten1->text(); }, "&Afsluiten", "&Quit"},
        {"CSV export", [](TForm1& f) { return f.CsvExport1->text(); }, "CSV &exporteren...",
         "&Export CSV..."},
        {"fleet", [](TForm1& f) { return f.Vloot1->text(); }, "&Vloot programmeren...",
         "Program &fleet..."},
        {"undo", [](TForm1& f) { return f.Bewerken1->Ongedaan1->text(); }, "&Ongedaan maken",
         "&Undo"},
        {"records", [](TForm1& f) { return f.Bewerken1->RecordMenu->title(); }, "&Records",
         "Rec&ords"},
        {"renumber", [](TForm1& f) { return f.Bewerken1->Hernummeren1->text(); },
         "Kanaalnummers he&rnummeren", "Renumber &channels"},
        {"button 5", [](TForm1& f) { return f.Button5->text(); }, "&Kieslijst", "&Dial list"},
        {"file label", [](TForm1& f) { return f.Label1->text(); }, "Bestand: ", "File: "},
        {"section",
         [](TForm1& f) {
             // Section 1 of the header control above the grid.
             return f.HeaderControl1->model()->headerData(1, Qt::Horizontal).toString();
         },
         "Frequentie", "Frequency"},
        {"grid header", [](TForm1& f) { return Kop(f, 0); }, "Kanaal", "Channel"},
        {"grid header", [](TForm1& f) { return Kop(f, 5); }, "Raster", "Spacing"},
        // The title row itself stays as written: the printed listing prints it.
        {"title row", [](TForm1& f) { return f.StringGrid1->Cell(5, 0); }, "Raster", "Raster"},
        // Cell values encode bytes and stay as they are.
        {"cell value", [](TForm1& f) { return f.StringGrid1->Cell(6, 1); }, "Nee", "Nee"},
        {"screen reader", [](TForm1&) { return TStringGrid::CelNaam(1, 12); },
         "TX-frequentie van positie 12", "TX frequency of position 12"},
        {"screen reader, empty cell",
         [](TForm1& f) {
             // A cell of one space. Its accessible text after ": " is the word for empty.
             f.StringGrid1->SetCell(13, 1, QStringLiteral(" "));
             return f.StringGrid1->model()
                 ->index(0, 13)
                 .data(Qt::AccessibleTextRole)
                 .toString()
                 .section(QStringLiteral(": "), 1);
         },
         "leeg", "empty"},
        {"position",
         [](TForm1& f) {
             // Panel 2 of the status bar shows the position given here.
             f.StatusBar1->ZetPositie(3, 40);
             return f.StatusBar1->Panel(2)->text();
         },
         "Positie: 3-40", "Position: 3-40"},
        {"date", [](TForm1&) { return NederlandseDatum(QDate(2026, 12, 6)); },
         "Zondag 6 december 2026", "Sunday 6 December 2026"},
        {"find bar, every column", [](TForm1& f) { return f.ZoekBalk1->Kolom->itemText(0); },
         "Alle kolommen", "All columns"},
        {"find bar, a column", [](TForm1& f) { return f.ZoekBalk1->Kolom->itemText(9); },
         "Tooncode Standaard", "Tone code standard"},
        {"find bar, next", [](TForm1& f) { return f.ZoekBalk1->Volgende->text(); }, "Vol&gende",
         "&Next"},
        {"sort question",
         [](TForm1& f) {
             // Opens the sort question and closes it again, so later entries see no sort window.
             // Empty if none opened.
             f.Bewerken1->VraagSorteren();
             TSorteerVraag* vraag = f.Bewerken1->SorteerVenster();
             const QString titel = vraag == nullptr ? QString() : vraag->windowTitle();
             if (vraag != nullptr) vraag->close();
             return titel;
         },
         "Sorteren", "Sort"},
        {"caption of a check", [](TForm1&) { return Caption(berichten::kFoutmelding); },
         "Foutmelding!!!", "Error!!!"},
        {"caption of a warning", [](TForm1&) { return Caption(berichten::kWaarschuwing); },
         "Waarschuwing!", "Warning!"},
        // Any other caption is the caller's, already in the user's language.
        {"other caption", [](TForm1&) { return Caption(QStringLiteral("CSV importeren")); },
         "CSV importeren", "CSV importeren"},
        {"no display",
         [](TForm1&) { return TStartWacht::Melding().section(QLatin1Char(';'), 0, 0); },
         "korvain9: dit programma voor het bureaublad heeft een grafische sessie nodig en vindt "
         "geen beeldscherm",
         "korvain9: this desktop program needs a graphical session and finds no display"},
        // Only a user who asked for English is told that the help is Dutch.
        {"help viewer", [](TForm1&) { return TaalRegel(); }, "(none)", "This help is in Dutch."},
    };
    return teksten;
}

// A main window in the editing state, its message boxes answered.
std::unique_ptr<TForm1> Venster() {
    // Global state is reset so each window starts from a zeroed 8K image with no file.
    EEprom.fill(0);
    ImageSoort = eeprom::ImageKind::K8;
    HuidigBestand.clear();
    // Any box during construction and Leeg is answered Ok. The hook is removed afterwards.
    berichten::ZetBerichtHook([](const berichten::Bericht&) { return QMessageBox::Ok; });
    auto form = std::make_unique<TForm1>();
    form->Leeg(eeprom::ImageKind::K8);
    berichten::ZetBerichtHook({});
    return form;
}

void VergelijkTeksten(bool engels) {
    const std::unique_ptr<TForm1> form = Venster();
    for (const Tekst& t : Teksten()) {
        SCOPED_TRACE(t.wat);
        // Compared as std::string, so a failure prints both texts.
        EXPECT_EQ(t.lees(*form).toStdString(), engels ? t.en : t.nl);
    }
}

TEST(Engels, WithoutAskingEveryTextIsTheDutchAsWritten) {
    // Stops if an earlier test left English active.
    ASSERT_EQ(taal::Actief(), "nl");
    VergelijkTeksten(false);
    // The find bar lists the channel table's own column names.
    const std::unique_ptr<TForm1> form = Venster();
    // Item 0 is "Alle kolommen", so column c is item c+1.
    for (int c = 0; c < eeprom::kColumns; ++c) {
        EXPECT_EQ(form->ZoekBalk1->Kolom->itemText(c + 1).toStdString(),
                  std::string(eeprom::KanaalKolomNaam(c)));
    }
}

TEST(Engels, AskedForTheTextsAreEnglish) {
    const Engels engels;
    // Without the catalogue the test stops and prints Laad's reason.
    ASSERT_TRUE(engels.Geladen()) << engels.Fout();
    VergelijkTeksten(true);
}

// Alt with a letter reaches one control only: in English every menu of the menu bar, button and
// find-bar field of the main window has its own letter, and so has every entry of each menu.
TEST(Engels, EveryMnemonicOfTheMainWindowIsItsOwn) {
    const Engels engels;
    ASSERT_TRUE(engels.Geladen()) << engels.Fout();
    const std::unique_ptr<TForm1> form = Venster();
    // Each text must have an Alt letter. The map, keyed by that letter's key sequence, names the
    // text that took it first.
    const auto controleer = [](const char* waar, const QStringList& teksten) {
        std::map<QString, QString> gezien;
        for (const QString& t : teksten) {
            const QKeySequence alt = QKeySequence::mnemonic(t);
            EXPECT_FALSE(alt.isEmpty()) << waar << ": " << t.toStdString() << " has no letter";
            if (alt.isEmpty()) continue;
            const auto [waarGezien, nieuw] = gezien.emplace(alt.toString(), t);
            EXPECT_TRUE(nieuw) << waar << ": " << t.toStdString() << " and "
                               << waarGezien->second.toStdString();
        }
    };
    // Menu titles, the five buttons, the find-bar labels that have a buddy, and the find bar's two
    // buttons share one set, since they are reached from the same window.
    QStringList venster;
    for (const QAction* a : form->menuBar()->actions()) venster << a->text();
    for (const QPushButton* b :
         {form->Button1, form->Button2, form->Button3, form->Button4, form->Button5}) {
        venster << b->text();
    }
    for (const QLabel* l : form->ZoekBalk1->findChildren<QLabel*>()) {
        if (l->buddy() != nullptr) venster << l->text();
    }
    venster << form->ZoekBalk1->Vorige->text() << form->ZoekBalk1->Volgende->text();
    controleer("main window", venster);
    // Each menu is then checked on its own, separators skipped, since entries of different menus
    // may share a letter.
    for (const QAction* a : form->menuBar()->actions()) {
        if (a->menu() == nullptr) continue;
        QStringList menu;
        for (const QAction* e : a->menu()->actions()) {
            if (!e->isSeparator()) menu << e->text();
        }
        controleer(a->text().toUtf8().constData(), menu);
    }
    // The records submenu is not an action of the menu bar, so it is checked apart.
    QStringList records;
    for (const QAction* e : form->Bewerken1->RecordMenu->actions()) {
        if (!e->isSeparator()) records << e->text();
    }
    controleer("records", records);
}

}  // namespace
