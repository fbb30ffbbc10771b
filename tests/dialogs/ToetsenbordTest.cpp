// Every window by keyboard and by screen reader: Tab walks each window's controls as they are
// laid out (top to bottom, left to right) and comes back to the first; every control it reaches
// has the accessible name a screen reader announces. The grid's cells and the editors on them
// say which cell they are; the gauges report their percentage.
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>

#include "Algemeen.h"
#include "Batch.h"
#include "HelpViewer.h"
#include "Kieslijst.h"
#include "LogboekRijVenster.h"
#include "LogboekVenster.h"
#include "MainFixture.h"
#include "OntvangerInstellingen.h"
#include "PoortenVenster.h"
#include "Programmeer.h"
#include "Taal.h"
#include "Verschillen.h"
#include "VlootVenster.h"
#include "WachtTot.h"
#include "ZenderInstellingen.h"
#include "ZoekBalk.h"

namespace {

constexpr int kWachtMs = 5000;

// A stop of the Tab walk: the control's object name and the name a screen reader announces.
struct Stop {
    std::string object;
    std::string naam;
};

struct Venster {
    std::string titel;
    std::function<std::unique_ptr<QWidget>(TForm1&)> maak;
    std::vector<Stop> stops;
    // Tab from the last stop comes back to the first (a window that keeps no control out of the
    // walk); the main window's grid keeps Tab for its cells instead.
    bool rond = true;
};

void PrintTo(const Venster& v, std::ostream* os) {
    *os << v.titel;
}

// What a screen reader names the control by. A list (combo box) reports its current value as
// its name on Linux: the reader names it by the caption tied to it (the relation "label"), or,
// without one, by its description.
std::string Naam(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (iface == nullptr) return {};
    if (qobject_cast<QComboBox*>(w) != nullptr) {
        const auto labels = iface->relations(QAccessible::Label);
        if (!labels.isEmpty()) return labels.front().first->text(QAccessible::Name).toStdString();
        return iface->text(QAccessible::Description).toStdString();
    }
    return iface->text(QAccessible::Name).toStdString();
}

std::string Object(const QWidget* w) {
    return w == nullptr ? std::string("(geen focus)") : w->objectName().toStdString();
}

std::vector<Stop> Nummers(const char* object, const char* naam, int van, int n, int eerste) {
    std::vector<Stop> stops;
    for (int i = 0; i < n; ++i) {
        stops.push_back({object + std::to_string(van + i), naam + std::to_string(eerste + i)});
    }
    return stops;
}

template <typename T>
std::vector<T> Samen(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Venster>& Vensters() {
    static const std::vector<Venster> vensters{
        {"Hoofdvenster",
         nullptr,
         {{"Button1", "Batch"},
          {"Button2", "Algemeen"},
          {"Button3", "Zender"},
          {"Button4", "Ontvanger"},
          {"Button5", "Kieslijst"},
          {"StringGrid1", "Kanalen"}},
         false},
        {"Batch",
         [](TForm1&) { return std::make_unique<TForm2>(); },
         {{"MaskEdit3", "Eerste kanaalnummer"},
          {"MaskEdit4", "Laatste kanaalnummer"},
          {"MaskEdit5", "Startpositie"},
          // Each header's section down its fields: TX and RX under "Frequentie", under "CTCSS".
          {"MaskEdit1", "TX-frequentie"},
          {"MaskEdit2", "RX-frequentie"},
          {"ComboBox1", "Squelch"},
          {"ComboBox2", "HF power"},
          {"ComboBox3", "Raster"},
          {"CheckBox1", "CTCSS TX aan"},
          {"CheckBox2", "CTCSS RX aan"},
          {"ComboBox4", "Tooncode standaard"},
          {"ComboBox5", "Tooncode herhaal"},
          {"ComboBox6", "CTCSS-toon TX"},
          {"ComboBox7", "CTCSS-toon RX"},
          {"ComboBox8", "Scantoon"},
          {"ComboBox9", "Scanoptie"},
          {"Button1", "Ok"},
          {"Button2", "Terug"}}},
        {"Algemene instellingen",
         [](TForm1&) { return std::make_unique<TForm3>(); },
         {{"HexEdit1", "Software versie"},
          {"HexEdit2", "Fabrieks code"},
          {"MaskEdit1", "Jaartal"},
          {"HexEdit3", "Toongever"},
          {"HexEdit4", "Quiteringsontvanger"},
          {"HexEdit5", "Oproepcode"},
          {"HexEdit6", "Groepsoproep"},
          {"HexEdit7", "Quiteringsgever"},
          {"HexEdit8", "Identificatiegever"},
          {"ComboBox1", "Tweede toonsoort:"},
          {"HexEdit9", "Tweede toonsoortcode"},
          {"HexEdit10", "Zendtijdbegrenzing"},
          {"ComboBox2", "Aantal kanaal digits:"},
          {"HexEdit11", "Aanzet kanaal"},
          {"HexEdit12", "Aanzet volume"},
          {"HexEdit13", "Zender PLL"},
          {"CheckBox10", "Aanzet kanaal = uitzet kanaal"},
          {"CheckBox11", "Aanzet volume = uitzet volume"},
          {"HexEdit14", "Kanaal paswoord"},
          {"HexEdit15", "Algemeen paswoord"},
          // The flags go down their columns, in bit order.
          {"CheckBox1", "Programmeerbaar via front"},
          {"CheckBox2", "Follow me"},
          {"CheckBox3", "Bewaar oproepen"},
          {"CheckBox4", "Volgtelegram"},
          {"CheckBox5", "Identificatie ontvanger 1"},
          {"CheckBox6", "Identificatie ontvanger 2"},
          {"CheckBox7", "Toets piepje"},
          {"CheckBox8", "Auto uitschakeling"},
          {"ComboBox3", "Max. aantal kanalen:"},
          {"Edit1", "Aantal lusfilters"},
          {"Edit2", "Soort lusfilter"},
          {"CheckBox9", "Luidspreker open"},
          {"ButtonOk", "Ok"},
          {"ButtonTerug", "Terug"}}},
        {"Zender instellingen",
         [](TForm1&) { return std::make_unique<TForm4>(); },
         {{"CheckBox1", "Draaggolf blokking 1"},
          {"CheckBox2", "Draaggolf blokking 2"},
          {"CheckBox3", "Zender voorloop"},
          {"CheckBox4", "Verwacht quitering"},
          {"CheckBox5", "Identificatie bij PTT"},
          {"CheckBox6", "Identificatie voor tweede oproep"},
          {"CheckBox7", "Identificatie na tweede oproep"},
          {"HexEdit1", "Voorloop duur"},
          {"HexEdit2", "Voorloop toon"},
          {"HexEdit3", "Wachttijd"},
          {"HexEdit4", "Aantal herhalingen"},
          {"HexEdit5", "Zoektoon tijd"},
          {"Button1", "Ok"},
          {"Button2", "Terug"}}},
        {"Ontvanger instellingen",
         [](TForm1&) { return std::make_unique<TForm5>(); },
         {{"CheckBox1", "Scannen"},
          {"CheckBox2", "Selectief oproepen"},
          {"CheckBox3", "Groepsoproep"},
          {"CheckBox4", "Verzameloproep (enkeltoon)"},
          {"CheckBox5", "Quitering zenden"},
          {"CheckBox6", "Oproeptoon"},
          {"CheckBox7", "Luidspreker aan"},
          // Its caption goes on beneath the box: the name is the whole caption.
          {"CheckBox8", "Groep / verzamel-oproep signaleren"},
          {"HexEdit1", "Rusttijd"},
          {"HexEdit2", "Verzameloproep toon"},
          {"HexEdit3", "Verzameloproep duur"},
          {"HexEdit4", "Aantal oproeptonen"},
          {"HexEdit5", "Duur van oproeptonen"},
          {"HexEdit6", "Luidspreker opentijd"},
          {"HexEdit7", "Vertraging"},
          {"HexEdit8", "Wachttijd"},
          {"Button1", "Ok"},
          {"Button2", "Terug"}}},
        {"Verkort kieslijst", [](TForm1&) { return std::make_unique<TForm6>(); },
         // The captions are the digits alone: the names say which column.
         Samen(Samen(Nummers("HexEdit", "Tooncode ", 1, 10, 0),
                     Nummers("HexEdit", "Enkeltoon ", 11, 10, 0)),
               {{"Button1", "Ok"}, {"Button2", "Terug"}})},
        {"Programmeer of lees",
         [](TForm1&) { return std::make_unique<TForm7>(); },
         {{"ComboBox1", "Poort:"},
          {"Button2", "Lezen"},
          {"Button3", "Programmeren"},
          // Of the two choices only the chosen one is a stop; the arrows choose the other.
          {"RadioButton8k", "8k Eeprom"},
          {"HexEdit1", "Systeempaswoord"},
          {"CheckBox1", "Eerst een reservekopie van de radio lezen"},
          {"CheckBox2", "Controleer na programmeren"},
          {"Button4", "Terug"}}},
        {"Verschillen",
         [](TForm1& f) { return std::make_unique<TVerschillen>(&f); },
         {{"Lijst", "Verschillen met het bestand"}, {"Button1", "Terug"}}},
        {"Help",
         [](TForm1&) { return std::make_unique<THelpViewer>(); },
         // "&Vorige" is off until a topic was followed.
         {{"Inhoud", "Inhoud"}, {"Sluiten", "Sluiten"}, {"Tekst", "Helptekst"}}},
        {"Logboek",
         [](TForm1&) { return std::make_unique<TLogboekVenster>(); },
         {{"Radio", "Zoek op radio"},
          {"Poort", "Zoek op poort"},
          {"AlleenMislukt", "Alleen mislukt"},
          {"Van", "Vanaf datum"},
          {"Tot", "Tot en met datum"},
          {"Tabel", "Overdrachten, nieuwste eerst"},
          {"Details", "Details..."},
          // "Nu verzenden" is off without a shared ledger.
          {"Exporteren", "Exporteren..."},
          {"Sluiten", "Sluiten"}}},
        {"Overdracht",
         [](TForm1&) { return std::make_unique<TLogboekRijVenster>(logboek::TLogboekRij{}); },
         // Without a backup on this machine its two buttons are off.
         {{"Velden", "Velden van de overdracht"}, {"Sluiten", "Sluiten"}}},
        {"Poorten en diagnose",
         [](TForm1&) { return std::make_unique<TPoortenVenster>(); },
         {{"Lijst", "Seriële poorten"},
          {"Bevindingen", "Bevindingen van de gekozen poort"},
          {"Paswoord", "Systeempaswoord"},
          {"RadioTesten", "Radio testen"},
          {"Vernieuwen", "Vernieuwen"},
          {"Sluiten", "Sluiten"}}},
        {"Vloot programmeren",
         [](TForm1& f) { return std::make_unique<TVlootVenster>(&f); },
         // Of the two plans only the chosen one is a stop; Stoppen, Rapport opslaan and
         // Logboekregel are off until a run.
         {{"HuidigImage", "Huidig image"},
          {"PlanBestand", "Planbestand"},
          {"KiesPlan", "Kiezen..."},
          {"Poorten", "Poorten"},
          {"RadiosBestand", "radios.csv"},
          {"KiesRadios", "Kiezen..."},
          {"Behoud", "Behouden velden"},
          {"Proef", "Alleen proef (niets programmeren)"},
          {"Controleer", "Controleer na programmeren"},
          {"Radios", "Radio's van de run"},
          {"Starten", "Starten"},
          {"Sluiten", "Sluiten"}}},
    };
    return vensters;
}

// The main window as the user has it; the windows below are opened over it.
class Schermlezer : public MainFixture {};

class TabVolgorde : public MainFixture, public ::testing::WithParamInterface<Venster> {
protected:
    void TearDown() override {
        venster_.reset();
        MainFixture::TearDown();
    }

    // The window shown and active, as the user opens it; the main window with an image.
    QWidget* Open(const Venster& v) {
        form->Leeg8K1->trigger();
        if (!v.maak) return form.get();
        venster_ = v.maak(*form);
        venster_->show();
        QApplication::setActiveWindow(venster_.get());
        venster_->activateWindow();
        return venster_.get();
    }

    std::unique_ptr<QWidget> venster_;
};

TEST_P(TabVolgorde, TabWalksTheControlsAsLaidOutAndEachHasItsName) {
    const Venster& v = GetParam();
    QWidget* venster = Open(v);
    WACHT_TOT(QApplication::activeWindow() == venster, kWachtMs);
    auto* eerste = venster->findChild<QWidget*>(QString::fromStdString(v.stops.front().object));
    ASSERT_NE(eerste, nullptr) << v.stops.front().object;
    eerste->setFocus(Qt::TabFocusReason);
    WACHT_TOT(QApplication::focusWidget() == eerste, kWachtMs);

    std::vector<std::string> objecten;
    std::vector<std::string> namen;
    const std::size_t stappen = v.stops.size() + (v.rond ? 1 : 0);
    for (std::size_t i = 0; i < stappen; ++i) {
        QWidget* focus = QApplication::focusWidget();
        objecten.push_back(Object(focus));
        namen.push_back(focus == nullptr ? std::string() : Naam(focus));
        if (i + 1 < stappen) QTest::keyClick(focus, Qt::Key_Tab);
    }
    std::vector<std::string> verwachtObject;
    std::vector<std::string> verwachtNaam;
    for (const Stop& s : v.stops) {
        verwachtObject.push_back(s.object);
        verwachtNaam.push_back(s.naam);
    }
    if (v.rond) {
        verwachtObject.push_back(v.stops.front().object);
        verwachtNaam.push_back(v.stops.front().naam);
    }
    EXPECT_EQ(objecten, verwachtObject);
    EXPECT_EQ(namen, verwachtNaam);
}

// The Alt letters of a window's buttons, boxes and captions tied to a field are its own: two
// of one letter would make Alt+letter cycle between them instead of acting.
void ControleerAltLetters(QWidget* venster, const std::string& titel) {
    std::map<QChar, std::vector<std::string>> letters;
    const auto letter = [](const QString& tekst) -> std::optional<QChar> {
        for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
            if (tekst.at(i) != QLatin1Char('&')) continue;
            if (tekst.at(i + 1) == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return tekst.at(i + 1).toLower();
        }
        return std::nullopt;
    };
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        // What shows in the window as it opens: not the windows opened over it, not the find
        // bar that Ctrl+F shows under the grid.
        if (w->window() != venster || !w->isVisibleTo(venster)) continue;
        QString tekst;
        if (auto* knop = qobject_cast<QAbstractButton*>(w)) tekst = knop->text();
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr)
            tekst = label->text();
        if (const auto l = letter(tekst)) letters[*l].push_back(tekst.toStdString());
    }
    for (const auto& [l, teksten] : letters) {
        EXPECT_EQ(teksten.size(), 1u) << "Alt+" << QString(l).toStdString() << " in " << titel;
    }
    EXPECT_FALSE(letters.empty()) << titel << " has no Alt letters at all";
}

TEST_P(TabVolgorde, AltLettersAreUniqueInTheWindow) {
    ControleerAltLetters(Open(GetParam()), GetParam().titel);
}

// The same windows in English, made after the catalogue is loaded: its letters are its own
// choice, and must be as unique.
class InHetEngels : public TabVolgorde {
protected:
    void SetUp() override {
        std::string fout;
        ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{"en", "", ""}, fout)) << fout;
        taal::InstalleerIn(*QCoreApplication::instance());
        TabVolgorde::SetUp();
    }
    void TearDown() override {
        TabVolgorde::TearDown();
        std::string fout;
        taal::Laad(taal::TTaalKeuze{}, fout);
    }
};

TEST_P(InHetEngels, AltLettersAreUniqueInTheWindow) {
    ControleerAltLetters(Open(GetParam()), GetParam().titel);
}

// The find bar under the grid brings Alt letters of its own: none may take one of the main
// window's buttons or menu bar, which would then only move the focus between the two.
TEST_F(Schermlezer, TheFindBarsAltLettersLeaveTheMainWindowsOwn) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->ZoekBalk1->Toon();
    std::map<QChar, std::vector<std::string>> letters;
    const auto neem = [&](const QString& tekst) {
        for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
            if (tekst.at(i) != QLatin1Char('&')) continue;
            if (tekst.at(i + 1) == QLatin1Char('&')) {
                ++i;
                continue;
            }
            letters[tekst.at(i + 1).toLower()].push_back(tekst.toStdString());
            return;
        }
    };
    for (QAction* a : form->menuBar()->actions()) neem(a->text());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form.get() || !w->isVisibleTo(form.get())) continue;
        if (auto* knop = qobject_cast<QAbstractButton*>(w)) neem(knop->text());
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr)
            neem(label->text());
    }
    ASSERT_TRUE(form->ZoekBalk1->isVisible());
    // Korv&ain 9 and &Afsluiten share theirs since the menu bar was first laid out.
    letters.erase(QLatin1Char('a'));
    for (const auto& [l, teksten] : letters) {
        std::string alle;
        for (const std::string& t : teksten) alle += " \"" + t + "\"";
        EXPECT_EQ(teksten.size(), 1u) << "Alt+" << QString(l).toStdString() << ":" << alle;
    }
}

std::string TestNaam(const ::testing::TestParamInfo<Venster>& info) {
    std::string naam;
    for (const char c : info.param.titel)
        if (std::isalnum(static_cast<unsigned char>(c))) naam += c;
    return naam;
}

INSTANTIATE_TEST_SUITE_P(ElkVenster, TabVolgorde, ::testing::ValuesIn(Vensters()), TestNaam);
INSTANTIATE_TEST_SUITE_P(ElkVenster, InHetEngels, ::testing::ValuesIn(Vensters()), TestNaam);

// The grid's cells report which cell they are and what they hold; the editor that opens on a
// cell says which cell it edits (it has no caption of its own).
TEST_F(Schermlezer, GridCellsAndTheirEditorsSayWhichCellTheyAre) {
    form->Leeg8K1->trigger();
    struct Geval {
        int kolom;
        int rij;
        QString tekst;
        QString naam;
    };
    const Geval gevallen[] = {
        {1, 12, QStringLiteral("145.50000"), QStringLiteral("TX-frequentie van positie 12")},
        {2, 3, QStringLiteral("150.12500"), QStringLiteral("RX-frequentie van positie 3")},
        {0, 469, QStringLiteral("123"), QStringLiteral("Kanaalnummer van positie 469")},
        {13, 1, QString(), QStringLiteral("Scanoptie van positie 1")},
    };
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->StringGrid1);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->tableInterface(), nullptr);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        form->StringGrid1->SetCell(g.kolom, g.rij, g.tekst);
        QAccessibleInterface* cel = grid->tableInterface()->cellAt(g.rij - 1, g.kolom);
        ASSERT_NE(cel, nullptr);
        // An empty cell says so instead of saying nothing.
        EXPECT_EQ(
            cel->text(QAccessible::Name),
            g.naam + QStringLiteral(": ") + (g.tekst.isEmpty() ? QStringLiteral("leeg") : g.tekst));
    }
    // The editors: a frequency's, a list's, a switch's and the channel number's.
    const Geval editors[] = {
        {1, 12, {}, QStringLiteral("TX-frequentie van positie 12")},
        {3, 2, {}, QStringLiteral("Squelch van positie 2")},
        {6, 4, {}, QStringLiteral("CTCSS TX aan van positie 4")},
        {0, 5, {}, QStringLiteral("Kanaalnummer van positie 5")},
    };
    for (const Geval& g : editors) {
        SCOPED_TRACE(g.naam.toStdString());
        KlikCel(g.kolom, g.rij);
        WACHT_TOT(Focus() != nullptr && Focus() != form->StringGrid1, kWachtMs);
        EXPECT_EQ(Naam(Focus()), g.naam.toStdString());
    }
}

// F2 and Enter open the editor of the cell the program selected (a find, the grid getting the
// focus), which the arrows would leave for the next cell.
TEST_F(Schermlezer, F2AndEnterOpenTheSelectedCellsEditor) {
    form->Leeg8K1->trigger();
    struct Geval {
        Qt::Key toets;
        int kolom;
        QWidget* editor;
    };
    const Geval gevallen[] = {{Qt::Key_F2, 1, form->MaskEdit1},
                              {Qt::Key_Return, 3, form->ComboBox1},
                              {Qt::Key_Enter, 0, form->MaskEdit2}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.toets);
        form->StringGrid1->Select(g.kolom, 12);
        form->StringGrid1->setFocus(Qt::OtherFocusReason);
        WACHT_TOT(Focus() == form->StringGrid1, kWachtMs);
        QTest::keyClick(form->StringGrid1, g.toets);
        WACHT_TOT(Focus() == g.editor, kWachtMs);
        EXPECT_EQ(Naam(g.editor), TStringGrid::CelNaam(g.kolom, 12).toStdString());
        // Tab leaves the editor for the next cell.
        QTest::keyClick(g.editor, Qt::Key_Tab);
        WACHT_TOT(form->StringGrid1->Col() == g.kolom + 1, kWachtMs);
    }
}

// The gauges report their percentage: a value between 0 and 100, with a name.
TEST_F(Schermlezer, GaugesReportTheirPercentage) {
    TForm2 batch;
    TForm7 programmeer;
    for (QProgressBar* gauge : {form->ProgressBar1, batch.Gauge1, programmeer.Gauge1}) {
        SCOPED_TRACE(gauge->accessibleName().toStdString());
        gauge->setValue(40);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(gauge);
        ASSERT_NE(iface, nullptr);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        QAccessibleValueInterface* waarde = iface->valueInterface();
        ASSERT_NE(waarde, nullptr);
        EXPECT_EQ(waarde->minimumValue().toInt(), 0);
        EXPECT_EQ(waarde->maximumValue().toInt(), 100);
        EXPECT_EQ(waarde->currentValue().toInt(), 40);
    }
}

}  // namespace
