/*
 * Builds and runs the main window: a file panel, five buttons, a section header strip over the
 * channel grid, and four cell editors that float over the grid cell being edited. The image being
 * edited lives in the globals EEprom and ImageSoort. Opening, clearing and importing replace it,
 * LeesEEpromData redraws the grid from it, and a closing editor writes one cell back through
 * SchrijfCel. Before Open and Leeg replace the image, BewaarWerkKopie writes the open cell into
 * the old work and keeps that work as a backup. Editing runs through bewerking_, whose state
 * (Dicht, Open or Weigert) decides whether a click, key or focus change closes the editor, writes
 * it, or refuses because the frequency is incomplete.
 */
#include "Main.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "Backup.h"
#include "Berichten.h"
#include "Bewerken.h"
#include "ChirpCsv.h"
#include "Help.h"
#include "ImageFile.h"
#include "KanaalCsv.h"
#include "StandaardWindow.h"
#include "StringGrid.h"
#include "TekstBestand.h"
#include "Toegankelijkheid.h"
#include "Uiterlijk.h"
#include "ValueTables.h"
#include "VersieInfo.h"
#include "ZoekBalk.h"

// The image being edited. LeesEEpromData fills the grid from it, and its kind decides how many
// grid rows ZetRijen shows.
eeprom::Image EEprom{};
eeprom::ImageKind ImageSoort = eeprom::ImageKind::K8;
// Decoded from EEprom by LeesEEpromData, and passed with the image to SchakelImageSoort when the
// kind changes.
eeprom::SettingsModel Instellingen;
// The help context chosen last. A press on a button, or a right click on a menu entry, with a
// helpContext property sets it, and the Korvain 9 entry sets 60. ShowHelp opens that topic; the
// value is 0 until one of these happens.
int HelpContext = 0;
// The path of the file opened last, empty until an Open succeeds. It seeds the file dialogs and
// the name CsvVoorstel proposes; saving does not change it.
QString HuidigBestand;
// Set by TForm1's constructor, and reset by its destructor only while it still points at that
// window.
TForm1* Form1 = nullptr;

namespace {

// An edited image that could not be kept is told once per run of the program.
bool werkKopieFoutGemeld = false;

// The cells' own widths; the grid lines come between them. The titles stay in the title row as
// written (the printed listing prints them); the grid's header shows them in the user's language.
struct Kolom {
    // The source text, marked for translation but stored untranslated; the constructor writes it
    // into row 0.
    const char* titel;
    int breedte;
};
// Indexed by grid column, 0 to 13. The widths add up to 692. The header strip's 733 pixels add
// each column's 2-pixel grid line and the 13-pixel margin: 692 + 28 + 13 = 733.
constexpr Kolom kKolommen[eeprom::kColumns] = {{QT_TRANSLATE_NOOP("StringGrid", "Kanaal"), 40},
                                               {QT_TRANSLATE_NOOP("StringGrid", "TX freq."), 65},
                                               {QT_TRANSLATE_NOOP("StringGrid", "RX freq."), 65},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Squelch"), 50},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Power"), 40},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Raster"), 70},
                                               {QT_TRANSLATE_NOOP("StringGrid", "TX"), 25},
                                               {QT_TRANSLATE_NOOP("StringGrid", "RX"), 25},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Standaard"), 60},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Herhaal"), 42},
                                               {QT_TRANSLATE_NOOP("StringGrid", "TX"), 55},
                                               {QT_TRANSLATE_NOOP("StringGrid", "RX"), 55},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Toon"), 50},
                                               {QT_TRANSLATE_NOOP("StringGrid", "Optie"), 50}};

// Each section spans its columns with their grid lines (the first also the 13-pixel margin
// left of the grid): 55 = 13 + 40 + 2, 134 = 65 + 2 + 65 + 2, and so on.
struct Sectie {
    const char* tekst;
    int breedte;
};
// Another trace: 166 spans Squelch, Power and Raster, 50 + 2 + 40 + 2 + 70 + 2. The sections with
// an empty text head columns without a shared title.
constexpr Sectie kSecties[] = {{"", 55},
                               {QT_TRANSLATE_NOOP("TForm1", "Frequentie"), 134},
                               {"", 166},
                               {QT_TRANSLATE_NOOP("TForm1", "CTCSS"), 54},
                               {QT_TRANSLATE_NOOP("TForm1", "Tooncode"), 106},
                               {QT_TRANSLATE_NOOP("TForm1", "CTCSS"), 114},
                               {QT_TRANSLATE_NOOP("TForm1", "Scannen"), 104}};

// Translated at each call, not stored.
QString BinFilter() {
    return TForm1::tr("Binaire bestanden (*.bin)");
}
QString CsvFilter() {
    return TForm1::tr("CSV-bestanden (*.csv)");
}

// "1 kanaal", "3 kanalen".
QString Kanalen(std::size_t n) {
    // n of 1 gives the singular. Any other n, 0 included, uses "%1 kanalen", so 0 gives "0
    // kanalen".
    return n == 1 ? TForm1::tr("1 kanaal") : TForm1::tr("%1 kanalen").arg(n);
}

// The channels a CHIRP export left out that its message names one by one, as many as an
// import's message names refusals; the rest are counted, so that the box fits the screen.
constexpr std::size_t kGenoemdeKanalen = 20;

// The width the main window's panels were drawn for.
constexpr int kVensterBreedte = 774;

// Columns 1 and 2 hold the TX and RX frequency and are edited with the masked field MaskEdit1.
bool IsFrequentieKolom(int c) {
    return c == 1 || c == 2;
}
// Columns 6 and 7 hold a yes/no value, "Ja" or "Nee", edited with CheckBox1.
bool IsVinkKolom(int c) {
    return c == 6 || c == 7;
}

}  // namespace

// Shown whenever an incomplete frequency refuses to be left; it does not go through tr.
const QString TForm1::kOngeldigeInvoer =
    QStringLiteral("Invalid input value.  Use escape key to abandon changes");

// The builders' order matters. MaakMenu creates Bewerken1, which KoppelGrid needs. MaakPanelen
// creates gridPanel_ and StringGrid1, which MaakEditors uses as parent and as source of the font.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    VersieInfo1 = new TVersieInfo(this);

    StatusBar1 = new TStandaardWindow(this);
    setStatusBar(StatusBar1);

    setWindowTitle(
        tr("Korvain 9 EEPROM software versie: %1.%2, build: %3")
            .arg(VersieInfo1->MajorVersion(), VersieInfo1->MinorVersion(), VersieInfo1->Build()));
    move(13, 11);
    resize(kVensterBreedte, 571);

    ImageSoort = eeprom::ImageKind::K8;
    MaakMenu();
    MaakPanelen();
    MaakEditors();
    Bewerken1->KoppelGrid(StringGrid1);

    // Until an image exists through Open or Leeg, the grid, the buttons and the file commands stay
    // disabled; ZetBewerkStand enables them again.
    ProgressBar1->hide();
    StringGrid1->setEnabled(false);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) b->setEnabled(false);
    Bewaar1->setEnabled(false);
    for (QAction* a : {CsvExport1, CsvImport1, Vergelijk1}) a->setEnabled(false);
    Export1->setEnabled(false);
    Print1->setEnabled(false);

    // The tooltip over the grid names the selected cell.
    StringGrid1->setMouseTracking(true);
    // The filter on the viewport sets the tooltip text when Qt asks for a tooltip.
    StringGrid1->viewport()->installEventFilter(this);

    // Row 0 is the title row; channel rows start at 1.
    for (int c = 0; c < eeprom::kColumns; ++c) {
        StringGrid1->SetCell(c, 0, QString::fromLatin1(kKolommen[c].titel));
    }
    // No column has number 255, so the first click on a list column always fills ComboBox1.
    ListCacheKolom = 255;
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::MaakMenu() {
    QMenuBar* bar = menuBar();
    QMenu* bestand = bar->addMenu(tr("&Bestand"));
    Open1 = bestand->addAction(tr("&Open"), this, &TForm1::Open1Click);
    Bewaar1 = bestand->addAction(tr("&Bewaar"), this, &TForm1::Bewaar1Click);
    bestand->addSeparator();
    CsvExport1 = bestand->addAction(tr("CSV &exporteren..."), this, &TForm1::CsvExporterenClick);
    CsvImport1 = bestand->addAction(tr("CSV &importeren..."), this, &TForm1::CsvImporterenClick);
    Vergelijk1 = bestand->addAction(tr("&Vergelijk met..."));
    bestand->addSeparator();
    // A right click on these entries offers "Help" on their own topic, as on the buttons.
    CsvExport1->setProperty("helpContext", kHelpCsvExport);
    CsvImport1->setProperty("helpContext", kHelpCsvImport);
    Vergelijk1->setProperty("helpContext", kHelpVergelijk);
    // The filter lets MenuHelp see mouse presses on this menu's entries; the edit and record menus
    // below get the same filter.
    bestand->installEventFilter(this);
    bestandMenu_ = bestand;
    QMenu* leeg = bestand->addMenu(tr("&Leeg"));
    Leeg8K1 = leeg->addAction(QStringLiteral("8K"), this, [this] { Leeg(eeprom::ImageKind::K8); });
    Leeg2K1 = leeg->addAction(QStringLiteral("2K"), this, [this] { Leeg(eeprom::ImageKind::K2); });
    BewerkMenu = bar->addMenu(tr("B&ewerken"));
    // Bewerken1 fills the edit menu itself. It must exist before the loops below walk that menu's
    // actions.
    Bewerken1 = new TBewerken(*this);
    Bewerken1->VulMenu(BewerkMenu);
    // A right click on an entry offers "Help" on editing, or on the record commands.
    for (QAction* a : BewerkMenu->actions()) a->setProperty("helpContext", kHelpBewerken);
    for (QAction* a : Bewerken1->RecordMenu->actions()) a->setProperty("helpContext", kHelpRecords);
    Bewerken1->RecordMenu->menuAction()->setProperty("helpContext", kHelpRecords);
    BewerkMenu->installEventFilter(this);
    Bewerken1->RecordMenu->installEventFilter(this);
    Korvain1 = bar->addAction(QStringLiteral("Korv&ain 9"));
    // This entry opens nothing. It only sets HelpContext to 60, the number ShowHelp then passes
    // on.
    connect(Korvain1, &QAction::triggered, this, [] { HelpContext = 60; });
    // The workshop's windows: one plan into several radios at once, the ledger of every
    // transfer of this bench or workshop, and the serial ports with why one fails.
    QMenu* werkplaats = bar->addMenu(tr("&Werkplaats"));
    Vloot1 = werkplaats->addAction(tr("&Vloot programmeren..."));
    Logboek1 = werkplaats->addAction(tr("&Logboek..."));
    Poorten1 = werkplaats->addAction(tr("&Poorten en diagnose..."));
    // Closing goes through closeEvent, so the veto and the backup apply as for any other close.
    Afsluiten1 = bar->addAction(tr("&Afsluiten"), this, &QWidget::close);
    Export1 = bar->addAction(tr("E&xport"));
    Print1 = bar->addAction(tr("&Print"));
    PrinterSetup1 = bar->addAction(tr("P&rinter setup"), this, &TForm1::PrintersetupClick);
    // Help in the menu bar always opens the contents, whatever HelpContext holds.
    Help1 = bar->addAction(tr("&Help"), this, [] { ToonHelpInhoud(); });
}

void TForm1::MaakPanelen() {
    // Three panels are stacked without spacing: the file name (57 high), the buttons (41 high) and
    // the grid panel. Only the grid panel takes extra height (stretch 1).
    auto* centraal = new QWidget(this);
    auto* layout = new QVBoxLayout(centraal);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bestandPanel = new QFrame(centraal);
    bestandPanel->setFixedHeight(57);
    bestandPanel->setFrameShape(QFrame::Panel);
    bestandPanel->setFrameShadow(QFrame::Raised);
    Label1 = new QLabel(tr("Bestand: "), bestandPanel);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->adjustSize();
    // Right-aligned so that "Bestand: " ends at x = 61, where Label2 with the file name begins.
    Label1->move(61 - Label1->width(), 22);
    Label2 = new QLabel(QStringLiteral("?"), bestandPanel);
    Label2->move(61, 22);
    Label2->setMinimumWidth(600);
    layout->addWidget(bestandPanel);

    auto* knoppenPanel = new QFrame(centraal);
    knoppenPanel->setFixedHeight(41);
    knoppenPanel->setFrameShape(QFrame::Panel);
    knoppenPanel->setFrameShadow(QFrame::Raised);
    // Each entry gives where to store the button, its text, its x and its help context. The x
    // values step by 96: a 75-pixel button plus a 21-pixel gap.
    const struct {
        QPushButton** knop;
        const char* tekst;
        int x;
        int context;
    } knoppen[] = {{&Button1, QT_TRANSLATE_NOOP("TForm1", "Ba&tch"), 40, 10},
                   {&Button2, QT_TRANSLATE_NOOP("TForm1", "A&lgemeen"), 136, 20},
                   {&Button3, QT_TRANSLATE_NOOP("TForm1", "&Zender"), 232, 30},
                   {&Button4, QT_TRANSLATE_NOOP("TForm1", "&Ontvanger"), 328, 40},
                   {&Button5, QT_TRANSLATE_NOOP("TForm1", "&Kieslijst"), 424, 50}};
    for (const auto& k : knoppen) {
        auto* b = new QPushButton(tr(k.tekst), knoppenPanel);
        b->setGeometry(k.x, 8, 75, 25);
        // A mouse press on the button, left or right, reaches the event filter, which copies this
        // number into HelpContext. So the context menu's Help shows this button's topic.
        b->setProperty("helpContext", k.context);
        b->installEventFilter(this);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, b, [b](const QPoint& pos) {
            QMenu menu;
            menu.addAction(tr("Help"), [] { ShowHelp(); });
            menu.exec(b->mapToGlobal(pos));
        });
        *k.knop = b;
    }
    for (auto [knop, naam] : {std::pair{Button1, "Button1"}, std::pair{Button2, "Button2"},
                              std::pair{Button3, "Button3"}, std::pair{Button4, "Button4"},
                              std::pair{Button5, "Button5"}}) {
        knop->setObjectName(QString::fromLatin1(naam));
    }
    // Placed right of the last button, which ends at 424 + 75 = 499. The constructor hides it.
    ProgressBar1 = new QProgressBar(knoppenPanel);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(544, 12, 214, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setAccessibleName(tr("Voortgang van het afdrukken"));
    layout->addWidget(knoppenPanel);

    gridPanel_ = new QFrame(centraal);
    gridPanel_->setFrameShape(QFrame::Panel);
    gridPanel_->setFrameShadow(QFrame::Sunken);
    // The filter calls PlaatsGrid whenever this panel is resized.
    gridPanel_->installEventFilter(this);
    layout->addWidget(gridPanel_, 1);

    // A one-row model that only gives the header strip its sections and their texts.
    auto* secties = new QStandardItemModel(1, static_cast<int>(std::size(kSecties)), this);
    HeaderControl1 = new QHeaderView(Qt::Horizontal, gridPanel_);
    HeaderControl1->setModel(secties);
    for (int i = 0; i < static_cast<int>(std::size(kSecties)); ++i) {
        secties->setHeaderData(i, Qt::Horizontal, tr(kSecties[i].tekst));
        HeaderControl1->resizeSection(i, kSecties[i].breedte);
    }
    HeaderControl1->setSectionResizeMode(QHeaderView::Fixed);
    HeaderControl1->setSectionsMovable(false);
    HeaderControl1->setSectionsClickable(false);
    HeaderControl1->setDefaultAlignment(Qt::AlignCenter);
    // 733 is the sum of the section widths in kSecties.
    HeaderControl1->setGeometry(0, 0, 733, 17);

    StringGrid1 = new TStringGrid(gridPanel_);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(tr("Kanalen"));
    const QFont font = TUiterlijk::Lettertype();
    StringGrid1->setFont(font);
    StringGrid1->horizontalHeader()->setFont(font);
    // Fixed colours, independent of the desktop palette; disabled cells get a light grey text.
    StringGrid1->setStyleSheet(QStringLiteral(
        "QTableView { background-color: #800000; color: white; gridline-color: #c0c0c0;"
        " selection-background-color: #000080; selection-color: white; }"
        "QTableView::item { padding: 0px 1px; }"
        "QTableView:disabled { color: #e0e0e0; }"
        "QHeaderView::section { background-color: #808000; color: white;"
        " border: 1px solid #c0c0c0; padding: 0px; }"));
    for (int c = 0; c < eeprom::kColumns; ++c) StringGrid1->SetCelBreedte(c, kKolommen[c].breedte);
    // The header strip stays over its columns when the grid scrolls sideways.
    connect(StringGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, HeaderControl1,
            &QHeaderView::setOffset);
    // No frame of its own: the cells begin at x = 13, where the header strip's first section
    // (the margin and the first column) ends its margin.
    StringGrid1->setFrameShape(QFrame::NoFrame);
    // Placed just below the header strip, which runs from y = 0 to 17.
    StringGrid1->move(13, 19);
    connect(StringGrid1, &TStringGrid::CellSelected, this, &TForm1::StringGrid1Click);
    connect(StringGrid1, &TStringGrid::SelectieGewijzigd, this, &TForm1::SelectieGewijzigd);
    // The find bar lives in the grid panel. The filter calls PlaatsGrid when the bar is shown or
    // hidden, so the grid gives up height for it.
    ZoekBalk1 = new TZoekBalk(StringGrid1, gridPanel_);
    ZoekBalk1->installEventFilter(this);

    // The panels keep the width they were drawn for: in a window narrower than that (a small
    // screen, a large scale factor) they scroll sideways instead of being cut off.
    centraal->setMinimumWidth(kVensterBreedte);
    auto* schuif = new QScrollArea(this);
    schuif->setFrameShape(QFrame::NoFrame);
    // widgetResizable lets the panels follow the window's size down to the minimum width; below
    // that, the area scrolls.
    schuif->setWidgetResizable(true);
    schuif->setWidget(centraal);
    setCentralWidget(schuif);
}

void TForm1::PlaatsGrid() {
    // The width is fixed at 719 plus the frame and the vertical scroll bar, whatever the panel's
    // width. The height is what the panel leaves under y = 19, less 4 at the bottom.
    const int breedte =
        719 + StringGrid1->frameWidth() * 2 + StringGrid1->verticalScrollBar()->sizeHint().width();
    // Traced: a panel 400 high gives 377. With a 30-pixel find bar the grid gets 347 and the bar
    // sits at y = 366. The grid is never made lower than 40.
    int hoogte = gridPanel_->height() - 19 - 4;
    // The find bar, when shown, takes its height from the grid's bottom.
    if (ZoekBalk1->isVisible()) {
        const int balk = ZoekBalk1->sizeHint().height();
        hoogte -= balk;
        ZoekBalk1->setGeometry(13, 19 + std::max(40, hoogte), breedte, balk);
    }
    StringGrid1->setGeometry(13, 19, breedte, std::max(40, hoogte));
}

void TForm1::MaakEditors() {
    // The editors are children of the grid panel and start hidden. PlaatsEditor shows one at a
    // time over the cell being edited.
    QWidget* ouder = gridPanel_;
    ComboBox1 = new QComboBox(ouder);
    ComboBox1->setEditable(false);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox1->view()->setStyleSheet(QStringLiteral("QAbstractItemView::item { height: 16px; }"));

    // Qt's mask characters: 9 = digit required, 0 = digit allowed.
    MaskEdit1 = new QLineEdit(ouder);
    // '_' marks an empty position, and MaskerTekst turns it into a space. The nine characters are
    // three digits, the dot and five digits.
    MaskEdit1->setInputMask(QStringLiteral("999.99999;_"));
    MaskEdit1->setMaxLength(9);

    CheckBox1 = new QCheckBox(ouder);
    // Fills its own background, so the cell's text underneath does not show around the box.
    CheckBox1->setAutoFillBackground(true);

    MaskEdit2 = new QLineEdit(ouder);
    // Up to three digits, none required: the channel number in column 0.
    MaskEdit2->setInputMask(QStringLiteral("000;_"));

    for (QWidget* e : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(MaskEdit1),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(MaskEdit2)}) {
        // The grid's own small face, so that a whole frequency fits its cell.
        e->setFont(StringGrid1->font());
        e->hide();
        // Through the filter, each editor's focus changes, keys and shortcuts reach eventFilter.
        e->installEventFilter(this);
    }
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    MaskEdit2->setObjectName(QStringLiteral("MaskEdit2"));
    for (QLineEdit* e : {MaskEdit1, MaskEdit2}) {
        // No margin or padding, so the text fits the 21-pixel height PlaatsEditor gives the line
        // edits.
        e->setTextMargins(0, 0, 0, 0);
        e->setStyleSheet(QStringLiteral("QLineEdit { padding: 0px; }"));
    }
}

void TForm1::ZetRijen(int rows) {
    // An editor over a row that is no longer shown closes without writing: its record lies
    // outside the channel table of the smaller image.
    if (bewerking_.Editor() != nullptr && bewerking_.Rij() >= rows) VerbergEditors();
    StringGrid1->SetRowCount(rows);
}

void TForm1::ZetImageSoort(eeprom::ImageKind kind) {
    // The rows are set first, so an editor on a row beyond the new count closes unwritten before
    // SchakelImageSoort changes the image.
    ZetRijen(eeprom::GridRows(kind));
    eeprom::SchakelImageSoort(EEprom, ImageSoort, Instellingen, kind);
}

void TForm1::ZetBewerkStand() {
    StringGrid1->setEnabled(true);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) b->setEnabled(true);
    Bewaar1->setEnabled(true);
    for (QAction* a : {CsvExport1, CsvImport1, Vergelijk1}) a->setEnabled(true);
    Export1->setEnabled(true);
    Print1->setEnabled(true);
    Bewerken1->WerkBij();
}

void TForm1::LeesEEpromData() {
    // An editor still open belongs to the image being replaced: it closes without writing.
    VerbergEditors();
    // Decodes the settings, then every one of the kMaxPositions channels whatever the image kind;
    // position p lands in rows[p - 1].
    eeprom::DecodeerInstellingen(EEprom, Instellingen);
    std::vector<eeprom::ChannelRow> rows(eeprom::kMaxPositions);
    for (int p = 1; p <= eeprom::kMaxPositions; ++p) {
        rows[static_cast<std::size_t>(p - 1)] = eeprom::DecodeerKanaal(EEprom, p);
    }
    StringGrid1->SetRows(rows);
}

void TForm1::Open1Click() {
    // The dialog starts at the file opened last, or with the pattern *.bin when none was opened.
    const QString pad = berichten::VraagBestand(
        this, {tr("Open"), HuidigBestand.isEmpty() ? QStringLiteral("*.bin") : HuidigBestand,
               BinFilter(), QString(), false});
    if (pad.isEmpty()) return;
    OpenBestand(pad);
}

void TForm1::OpenBestand(const QString& pad) {
    // The whole file is read before anything changes, so a failed open leaves image, kind,
    // grid, settings model and file name as they were.
    eeprom::Image nieuw = EEprom;
    eeprom::ImageKind soort = ImageSoort;
    const eeprom::FileResult r = eeprom::LaadImageBestand(pad.toStdString(), nieuw, soort);
    if (!r.ok) {
        berichten::ToonFout(this, QString::fromStdString(r.error));
        return;
    }
    // Only reached once loading has succeeded. The open cell is written into the old image, and
    // that image is kept as backup before it is replaced below.
    BewaarWerkKopie();
    HuidigBestand = pad;
    ZetBewerkStand();
    Label2->setText(pad);
    Label2->adjustSize();
    VerbergEditors();
    EEprom = nieuw;
    ImageSoort = soort;
    ZetRijen(eeprom::GridRows(soort));
    LeesEEpromData();
    // The image just loaded counts as kept work, and the undo history starts from it.
    OnthoudWerk();
    BeginGeschiedenis();
}

void TForm1::Bewaar1Click() {
    // An open cell is written into the image first. An incomplete frequency refuses, and then
    // nothing is saved.
    if (!BevestigOpenEditor()) return;
    const QString pad = berichten::VraagBestand(
        this, {tr("Bewaar"), HuidigBestand, BinFilter(), QStringLiteral("bin"), true});
    if (pad.isEmpty()) return;
    const eeprom::FileResult r = eeprom::BewaarImageBestand(pad.toStdString(), EEprom, ImageSoort);
    if (!r.ok) {
        berichten::ToonFout(this, QString::fromStdString(r.error));
        return;
    }
    // The saved image counts as kept work.
    OnthoudWerk();
}

void TForm1::BewaarWerkKopie(FoutMelding melding) {
    // stil_ makes SchrijfCel print a failed cell write to standard error instead of showing a box,
    // for the closing just below.
    stil_ = melding == FoutMelding::Foutuitvoer;
    // A cell still being edited is part of the work: it goes in as if the user had left it,
    // unless the field would refuse (an incomplete frequency), which no message interrupts
    // here.
    if (bewerking_.Huidig() == TGridBewerking::Stand::Open &&
        !(bewerking_.Editor() == MaskEdit1 && FrequentieOnvolledig())) {
        SluitEditor();
    }
    stil_ = false;
    const std::string map = eeprom::BackupMap();
    const std::optional<eeprom::BackupResultaat> r =
        werkKopie_.BewaarVoorVervangen(map, EEprom, ImageSoort, std::time(nullptr));
    // Nothing returned means nothing was written, and nothing is reported.
    if (!r) return;
    if (r->ok) {
        // Kept: ending the program right after this does not write the same work again.
        OnthoudWerk();
        return;
    }
    const QString tekst =
        tr("Het bewerkte image kon niet als reservekopie bewaard worden in %1: %2")
            .arg(QString::fromStdString(map.empty() ? std::string("?") : map),
                 QString::fromStdString(r->fout));
    // The standard-error path does not set werkKopieFoutGemeld, so the box can still appear on a
    // later failure.
    if (melding == FoutMelding::Foutuitvoer) {
        std::fprintf(stderr, "korvain9: %s\n", tekst.toLocal8Bit().constData());
        return;
    }
    if (werkKopieFoutGemeld) return;
    werkKopieFoutGemeld = true;
    berichten::Toon(this, tekst, berichten::kWaarschuwing, QMessageBox::Ok);
}

void TForm1::OnthoudWerk() {
    werkKopie_.Onthoud(EEprom, ImageSoort);
}

void TForm1::OnthoudWerk(const std::vector<std::uint8_t>& geprogrammeerd) {
    // Only the two known image sizes are recorded, as the kind their size matches. Bytes of any
    // other size leave the kept work as it was.
    if (geprogrammeerd.size() == eeprom::kImageSize) {
        werkKopie_.Onthoud(geprogrammeerd.data(), eeprom::ImageKind::K8);
    } else if (geprogrammeerd.size() == eeprom::kImageSize2K) {
        werkKopie_.Onthoud(geprogrammeerd.data(), eeprom::ImageKind::K2);
    }
}

void TForm1::Leeg(eeprom::ImageKind kind) {
    // Order matters. The old work is kept first, with any open cell written into it. Then the
    // editors close, the rows are set for the new kind, and the blank image is built, decoded into
    // the grid and opened for editing.
    BewaarWerkKopie();
    VerbergEditors();
    ZetRijen(eeprom::GridRows(kind));
    StringGrid1->setEnabled(true);
    StringGrid1->setFocus();
    eeprom::MaakLeegImage(EEprom, kind);
    Bewaar1->setEnabled(true);
    eeprom::SchakelImageSoort(EEprom, ImageSoort, Instellingen, kind);
    LeesEEpromData();
    ZetBewerkStand();
    OnthoudWerk();
    BeginGeschiedenis();
}

QString TForm1::CsvVoorstel() const {
    // With no file opened yet, the proposal is "kanalen.csv". Otherwise it keeps the folder and
    // name with .csv: "/x/radio.v2.bin" becomes "/x/radio.v2.csv", since completeBaseName drops
    // only the last suffix.
    if (HuidigBestand.isEmpty()) return QStringLiteral("kanalen.csv");
    const QFileInfo info(HuidigBestand);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".csv"));
}

void TForm1::CsvExporterenClick() {
    // An open cell is written first, so the export includes it.
    if (!BevestigOpenEditor()) return;
    const QMessageBox::StandardButton vorm =
        berichten::Kies(this,
                        tr("In welke vorm wilt u de kanalen exporteren?\n\n"
                           "Korvain 9: de kanaaltabel zoals het raster haar toont, voor een "
                           "rekenblad en om weer in te lezen.\n"
                           "CHIRP: een regel per kanaal, voor CHIRP en andere "
                           "programmeerprogramma's."),
                        tr("CSV exporteren"),
                        {{QMessageBox::Yes, tr("&Korvain 9")},
                         {QMessageBox::No, tr("&CHIRP")},
                         {QMessageBox::Cancel, tr("Annuleren")}});
    // Yes is the Korvain 9 table and No is CHIRP. Cancel, or closing the box, stops here.
    if (vorm != QMessageBox::Yes && vorm != QMessageBox::No) return;
    const QString pad = berichten::VraagBestand(
        this, {tr("CSV exporteren"), CsvVoorstel(), CsvFilter(), QStringLiteral("csv"), true});
    if (pad.isEmpty()) return;
    // One result type serves both forms; the table form fills only csv.
    eeprom::ChirpUitvoer chirp;
    if (vorm == QMessageBox::No) {
        chirp = eeprom::ChirpCsv(EEprom, ImageSoort);
    } else {
        chirp.csv =
            eeprom::TabelCsv(eeprom::DecodeerTabel(EEprom, ImageSoort), eeprom::CsvVorm::Rekenblad);
    }
    const eeprom::FileResult r =
        eeprom::SchrijfBestandVeilig(pad.toStdString(), chirp.csv.data(), chirp.csv.size());
    if (!r.ok) {
        berichten::ToonFout(this, QString::fromStdString(r.error));
        return;
    }
    // Only the CHIRP form reports a channel count in the status bar.
    if (vorm == QMessageBox::No) {
        StatusBar1->ZetMelding(
            tr("%1 geëxporteerd").arg(Kanalen(static_cast<std::size_t>(chirp.rijen))));
    }
    const std::size_t weg = chirp.overgeslagen.size();
    if (weg > 0) {
        QStringList regels;
        // Names at most kGenoemdeKanalen channels. With 25 left out, the box lists 20 and adds "en
        // nog 5 kanalen, 25 in totaal".
        for (std::size_t i = 0; i < weg && i < kGenoemdeKanalen; ++i)
            regels << QString::fromStdString(chirp.overgeslagen[i]);
        if (weg > kGenoemdeKanalen) {
            regels << tr("en nog %1, %2 in totaal")
                          .arg(Kanalen(weg - kGenoemdeKanalen), QString::number(weg));
        }
        const QString wegTekst =
            weg == 1 ? tr("Dit kanaal staat er niet in, de vorm van CHIRP kan het niet "
                          "beschrijven")
                     : tr("Deze %1 staan er niet in, de vorm van CHIRP kan ze niet "
                          "beschrijven")
                           .arg(Kanalen(weg));
        berichten::Toon(
            this,
            tr("%1 is geschreven met %2. %3:\n\n%4")
                .arg(QFileInfo(pad).fileName(), Kanalen(static_cast<std::size_t>(chirp.rijen)),
                     wegTekst, regels.join('\n')),
            berichten::kWaarschuwing);
    }
}

void TForm1::VervangImage(const eeprom::Image& nieuw, const QString& wat) {
    // The image is replaced, the grid is redrawn from it, and one undo step named wat is recorded.
    EEprom = nieuw;
    LeesEEpromData();
    LegStapVast(wat);
}

void TForm1::LegStapVast(const QString& wat) {
    Bewerken1->LegStap(wat);
}

void TForm1::BeginGeschiedenis() {
    Bewerken1->BeginGeschiedenis();
}

void TForm1::CsvImporterenClick() {
    // An open cell is written first, so the import starts from the image as the grid shows it.
    if (!BevestigOpenEditor()) return;
    const QString pad = berichten::VraagBestand(
        this, {tr("CSV importeren"), CsvVoorstel(), CsvFilter(), QString(), false});
    if (pad.isEmpty()) return;
    std::string csv;
    std::string fout;
    if (!eeprom::LeesTekstBestand(pad.toStdString(), csv, fout)) {
        berichten::ToonFout(this, QString::fromStdString(fout));
        return;
    }
    const QString naam = QFileInfo(pad).fileName();
    // The import writes into a copy. A refused import returns before VervangImage, so EEprom stays
    // untouched.
    eeprom::Image nieuw = EEprom;
    // Recognised by the text alone, not by the file name. Any other text is read as the Korvain 9
    // table.
    if (eeprom::IsChirpCsv(csv)) {
        const eeprom::ChirpInvoerUitkomst r = eeprom::SchrijfChirpCsv(nieuw, ImageSoort, csv);
        // The summary of what was read appears in both the refusal message and the success
        // message.
        const QString gedaan = QString::fromStdString(eeprom::ChirpSamenvatting(r));
        if (!r.ok) {
            berichten::Toon(
                this,
                tr("Het CHIRP-bestand %1 is niet ingelezen: %2.\n\n%3")
                    .arg(naam, gedaan,
                         QString::fromStdString(eeprom::WeigeringenTekst(r.weigeringen)).trimmed()),
                berichten::kFoutmelding);
            return;
        }
        VervangImage(nieuw);
        berichten::Toon(this, tr("Het CHIRP-bestand %1 is ingelezen: %2.").arg(naam, gedaan),
                        tr("CSV importeren"), QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    const eeprom::CsvInvoerUitkomst r = eeprom::SchrijfCsv(nieuw, ImageSoort, csv);
    if (!r.ok) {
        berichten::Toon(
            this,
            tr("Het CSV-bestand %1 is niet ingelezen (%2); er is niets "
               "veranderd.\n\n%3")
                .arg(naam,
                     QString::fromStdString(eeprom::AantalWeigeringenTekst(r.weigeringen.size())),
                     QString::fromStdString(eeprom::WeigeringenTekst(r.weigeringen)).trimmed()),
            berichten::kFoutmelding);
        return;
    }
    VervangImage(nieuw);
    // A successful table import reports the number of cells written in the status bar, with no
    // box.
    StatusBar1->ZetMelding(QString::fromStdString(eeprom::AantalCellenTekst(r.geschreven)));
}

void TForm1::SelecteerCel(int col, int row) {
    if (!BevestigOpenEditor()) return;
    // Row 0 is the title row; a row outside the channel rows is ignored.
    if (row < 1 || row >= StringGrid1->RowCount()) return;
    StringGrid1->setFocus(Qt::OtherFocusReason);
    StringGrid1->Select(col, row);
    // No editor opens, but the cell chosen is where the user now works.
    StatusBar1->ZetPositie(row);
    // The main window comes to the front, so the selected cell is in view.
    activateWindow();
    raise();
}

void TForm1::ShowHelp() {
    ToonHelp(HelpContext);
}

QPrinter& TForm1::Printer() {
    // Created on first use and kept, so the page setup chosen in PrintersetupClick stays for later
    // uses.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The whole channel table fits across an A4 or Letter page in landscape.
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

void TForm1::PrintersetupClick() {
    // The dialog edits the kept printer's page settings directly.
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

// --- Grid editing ---

void TForm1::PlaatsEditor(QWidget* editor, int col, int row, int height) {
    // The cell's rectangle in the grid panel's coordinates, since the editors are children of that
    // panel. The caller gives the height: 22 for the drop-down and the check box, 21 for the line
    // edits.
    const QRect cel = StringGrid1->CellRect(col, row, gridPanel_);
    editor->setGeometry(cel.x(), cel.y(), cel.width(), height);
    // The editor has no caption: a screen reader hears which cell it edits.
    toegankelijkheid::Noem(editor, TStringGrid::CelNaam(col, row));
    editor->show();
    editor->raise();
    // The editor takes the focus. Its later FocusOut decides whether it closes and writes or
    // refuses.
    editor->setFocus(Qt::OtherFocusReason);
}

void TForm1::StringGrid1Click(int col, int row) {
    // While a refusal's message is pending, clicks on cells are ignored.
    if (bewerking_.Huidig() == TGridBewerking::Stand::Weigert) return;
    // A previous editor still open closes (and writes) before the next one opens.
    SluitEditor();
    const QString tekst = StringGrid1->Cell(col, row);

    if (eeprom::IsListColumn(col)) {
        // The drop-down is refilled only when the list column differs from the one ListCacheKolom
        // records.
        if (col != ListCacheKolom) {
            ComboBox1->clear();
            for (std::string_view t : eeprom::ColumnListTexts(col)) {
                ComboBox1->addItem(QString::fromLatin1(t.data(), static_cast<int>(t.size())));
            }
            ListCacheKolom = col;
        }
        // A cell text that is not in the list gives index -1. No item is then current, and closing
        // without a choice writes nothing.
        ComboBox1->setCurrentIndex(
            ComboBox1->findText(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive));
        bewerking_.Open(ComboBox1, col, row);
        PlaatsEditor(ComboBox1, col, row, 22);
    } else {
        ComboBox1->hide();
    }
    if (IsFrequentieKolom(col)) {
        MaskEdit1->setText(tekst);
        // Reset after setText, so only typing marks the field modified; EditorTekst writes nothing
        // for an unmodified field.
        MaskEdit1->setModified(false);
        // The opening text is kept for Escape.
        bewerking_.Open(MaskEdit1, col, row, MaskEdit1->text());
        PlaatsEditor(MaskEdit1, col, row, 21);
    } else {
        MaskEdit1->hide();
    }
    if (IsVinkKolom(col)) {
        // Any text other than "Ja" or "ja" opens the box unchecked.
        CheckBox1->setChecked(tekst == QLatin1String("Ja") || tekst == QLatin1String("ja"));
        bewerking_.Open(CheckBox1, col, row);
        PlaatsEditor(CheckBox1, col, row, 22);
    } else {
        CheckBox1->hide();
    }
    // Column 0, the channel number, gets MaskEdit2.
    if (col == 0) {
        MaskEdit2->setText(tekst);
        MaskEdit2->setModified(false);
        bewerking_.Open(MaskEdit2, col, row, MaskEdit2->text());
        PlaatsEditor(MaskEdit2, col, row, 21);
    } else {
        MaskEdit2->hide();
    }
}

QString TForm1::MaskerTekst(const QLineEdit* edit) {
    // displayText shows the mask's blanks as '_': "145.5____" becomes "145.5    ".
    QString t = edit->displayText();
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t;
}

bool TForm1::FrequentieOnvolledig() const {
    // An unchanged field counts as complete, whatever it shows. A field cleared down to its dot
    // counts as empty, not incomplete. Otherwise the mask decides: "145.5    " is incomplete and
    // "145.50000" is complete.
    if (!MaskEdit1->isModified()) return false;
    const QString t = MaskerTekst(MaskEdit1);
    const bool leeg = t.trimmed() == QLatin1String(".");
    return !leeg && !MaskEdit1->hasAcceptableInput();
}

void TForm1::UpdateKolomNummer() {
    // Shows the edited row in the status bar.
    StatusBar1->ZetPositie(bewerking_.Rij());
}

void TForm1::SelectieGewijzigd() {
    const TStringGrid::Bereik b = StringGrid1->Selectie();
    // A single selected cell changes nothing here.
    if (b.EenCel()) return;
    if (bewerking_.Huidig() == TGridBewerking::Stand::Open &&
        QApplication::focusWidget() == bewerking_.Editor()) {
        // Taking the focus away from the editor makes its FocusOut close it, or refuse when the
        // frequency is incomplete.
        StringGrid1->setFocus(Qt::OtherFocusReason);
    }
    // The status bar shows the range of selected rows.
    StatusBar1->ZetPositie(b.rij1, b.rij2);
}

bool TForm1::BreidSelectieUit(QWidget* editor, const QKeyEvent* key) {
    // Handles Shift with Up or Down from any editor, and Shift with Left or Right from the
    // drop-down and the check box. Other keys return false and stay with the editor.
    if (!(key->modifiers() & Qt::ShiftModifier)) return false;
    const bool opNeer = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
    const bool opzij = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
    // In a text field Shift with Left or Right selects text: that stays the field's own.
    const bool tekstVeld = editor == MaskEdit1 || editor == MaskEdit2;
    if (!opNeer && !(opzij && !tekstVeld)) return false;
    if (editor == MaskEdit1 && FrequentieOnvolledig()) {
        WeigerVerlaten();
        return true;
    }
    StringGrid1->setFocus(Qt::OtherFocusReason);
    if (editor == bewerking_.Editor()) SluitEditor();
    // Returning true consumes the original event, so the grid gets a copy to extend its selection.
    QKeyEvent kopie(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(StringGrid1, &kopie);
    return true;
}

void TForm1::SchrijfCel(int col, int row, const QString& text) {
    // The grid shows the text even when writing it into the image throws, and the undo step is
    // recorded in both cases.
    StringGrid1->SetCell(col, row, text);
    try {
        eeprom::SchrijfKanaalVeld(EEprom, col, row, text.toStdString());
    } catch (const std::exception& e) {
        if (stil_) {
            // stil_ is set by BewaarWerkKopie when its errors go to standard error.
            std::fprintf(stderr, "korvain9: %s\n", e.what());
        } else {
            berichten::ToonFout(this, QString::fromStdString(e.what()));
        }
    }
    LegStapVast(tr("Cel"));
}

void TForm1::SluitEditor() {
    const int c = bewerking_.Kolom();
    const int r = bewerking_.Rij();
    // The state is closed before the editor hides, so that the focus it loses on hiding
    // does not close it a second time.
    QWidget* editor = bewerking_.Sluit();
    // Nothing was open, so there is nothing to write.
    if (editor == nullptr) return;
    editor->hide();
    if (const std::optional<QString> t = EditorTekst(editor)) SchrijfCel(c, r, *t);
}

std::optional<QString> TForm1::EditorTekst(const QWidget* editor) const {
    if (editor == ComboBox1) {
        // No item is current, so nothing is written.
        if (ComboBox1->currentIndex() < 0) return std::nullopt;
        return ComboBox1->currentText();
    }
    if (editor == MaskEdit1) {
        // Left without a change: nothing to write (the text may show nibbles the field
        // cannot hold, and writing it back would change the record).
        if (!MaskEdit1->isModified()) return std::nullopt;
        const QString t = MaskerTekst(MaskEdit1);
        // Only the dot is left, meaning the field was cleared, so nothing is written.
        if (t.trimmed() == QLatin1String(".")) return std::nullopt;
        return t;
    }
    if (editor == MaskEdit2) {
        if (!MaskEdit2->isModified()) return std::nullopt;
        const QString t = MaskerTekst(MaskEdit2);
        // A blank channel number writes nothing.
        if (t.trimmed().isEmpty()) return std::nullopt;
        return t;
    }
    if (editor == CheckBox1) {
        // A check box always gives a value, so closing it always writes "Ja" or "Nee".
        return CheckBox1->isChecked() ? QStringLiteral("Ja") : QStringLiteral("Nee");
    }
    return std::nullopt;
}

TForm1::EditorWaarde TForm1::NeemEditorWaarde(QString& tekst) {
    // Closes the open editor and hands its text to the caller instead of writing it to the cell.
    // The result is Waarde with tekst set, Geen when nothing is open or the editor has nothing to
    // give, and Geweigerd during a refusal.
    switch (bewerking_.Huidig()) {
        case TGridBewerking::Stand::Dicht:
            return EditorWaarde::Geen;
        case TGridBewerking::Stand::Weigert:
            return EditorWaarde::Geweigerd;
        case TGridBewerking::Stand::Open:
            break;
    }
    // BevestigOpenEditor sees the same incomplete field, shows the message and returns false, so
    // this yields Geweigerd.
    if (bewerking_.Editor() == MaskEdit1 && FrequentieOnvolledig()) {
        // Refused as leaving it would be: BevestigOpenEditor shows the message.
        return BevestigOpenEditor() ? EditorWaarde::Geen : EditorWaarde::Geweigerd;
    }
    QWidget* editor = bewerking_.Sluit();
    // The state is closed first, so the FocusOut caused by the grid taking the focus finds nothing
    // open.
    StringGrid1->setFocus(Qt::OtherFocusReason);
    editor->hide();
    const std::optional<QString> t = EditorTekst(editor);
    if (!t) return EditorWaarde::Geen;
    tekst = *t;
    return EditorWaarde::Waarde;
}

bool TForm1::BevestigOpenEditor() {
    // The gate before a command. It returns true when no editor is open or the open one has been
    // written, and false when the frequency is incomplete or a refusal is underway.
    switch (bewerking_.Huidig()) {
        case TGridBewerking::Stand::Dicht:
            return true;
        case TGridBewerking::Stand::Weigert:
            return false;  // its message is on its way
        case TGridBewerking::Stand::Open:
            break;
    }
    if (bewerking_.Editor() == MaskEdit1 && FrequentieOnvolledig()) {
        // While the message box holds the focus, the state is Weigert, so the editor's FocusOut
        // neither closes it nor starts a second refusal. Hervat returns the state to open after
        // the box.
        bewerking_.Weiger();
        berichten::ToonFout(this, kOngeldigeInvoer);
        bewerking_.Hervat();
        MaskEdit1->setFocus();
        return false;
    }
    // As when the user leaves it: the grid takes the focus and the editor closes and writes.
    StringGrid1->setFocus(Qt::OtherFocusReason);
    SluitEditor();
    return true;
}

std::function<void()> TForm1::NaBevestigen(std::function<void()> opdracht) {
    // The command runs only if BevestigOpenEditor allows it, checked at the moment the command is
    // triggered.
    return [this, opdracht = std::move(opdracht)] {
        if (BevestigOpenEditor()) opdracht();
    };
}

void TForm1::VerbergEditors() {
    // Closes the state without writing; the editor Sluit returns is ignored.
    bewerking_.Sluit();
    for (QWidget* e : {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(MaskEdit1),
                       static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(MaskEdit2)}) {
        e->hide();
    }
}

void TForm1::WeigerVerlaten() {
    // The frequency field refuses to be left incomplete: it takes the focus back, the grid
    // returns to its cell, and the message says how to get out.
    if (!bewerking_.Weiger()) return;
    // Deferred until the current event, such as the focus change that caused the refusal, has
    // finished.
    QTimer::singleShot(0, this, [this] {
        // The image may have been replaced meanwhile, which closed the editor unwritten.
        if (bewerking_.Huidig() != TGridBewerking::Stand::Weigert) return;
        {
            // Without the blocker, selecting the cell would emit CellSelected and open an editor
            // again.
            const QSignalBlocker blok(StringGrid1);
            StringGrid1->Select(bewerking_.Kolom(), bewerking_.Rij());
        }
        MaskEdit1->show();
        MaskEdit1->setFocus();
        berichten::ToonFout(this, kOngeldigeInvoer);
        // The focus is set again because the message box took it.
        MaskEdit1->setFocus();
        bewerking_.Hervat();
    });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // MaakMenu installs the menus' filter before the grid and the editors exist. Until both exist,
    // events go to the base class unchanged.
    if (StringGrid1 == nullptr || MaskEdit2 == nullptr)
        return QMainWindow::eventFilter(watched, event);
    if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && MenuHelp(menu, event)) {
        return true;
    }
    // Help context from mouse presses on the five buttons.
    if (event->type() == QEvent::MouseButtonPress) {
        // Any watched object with a helpContext property (among those shown, the five buttons): a
        // press, left or right, sets HelpContext.
        const QVariant context = watched->property("helpContext");
        if (context.isValid()) HelpContext = context.toInt();
    }
    if ((watched == gridPanel_ && event->type() == QEvent::Resize) ||
        (watched == ZoekBalk1 &&
         (event->type() == QEvent::Show || event->type() == QEvent::Hide))) {
        PlaatsGrid();
        return false;
    }
    // The tooltip names the grid's current cell; returning false lets Qt show it.
    if (watched == StringGrid1->viewport() && event->type() == QEvent::ToolTip) {
        StringGrid1->setToolTip(
            tr("Rij: %1, Kolom: %2").arg(StringGrid1->Row()).arg(StringGrid1->Col()));
        return false;
    }

    QWidget* editor = qobject_cast<QWidget*>(watched);
    const bool isEditor =
        editor == ComboBox1 || editor == MaskEdit1 || editor == CheckBox1 || editor == MaskEdit2;
    // Everything below applies only to the four editors.
    if (!isEditor) return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
        case QEvent::FocusIn:
            // The status bar follows the editor that gains the focus.
            UpdateKolomNummer();
            break;
        case QEvent::ShortcutOverride: {
            // A text field keeps its own copy and paste of text, except a paste of cells or
            // records and a copy with no text selected: those go to the grid's commands.
            auto* edit = qobject_cast<QLineEdit*>(editor);
            if (edit != nullptr && Bewerken1->NeemtToetsOver(static_cast<QKeyEvent*>(event),
                                                             edit->hasSelectedText())) {
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            // The drop-down's own list and another window taking the focus do not close it.
            if (reden == Qt::PopupFocusReason || reden == Qt::ActiveWindowFocusReason) break;
            // Only the editor currently open closes. A hidden one, or one under refusal, ignores
            // its focus loss.
            if (bewerking_.Huidig() != TGridBewerking::Stand::Open ||
                editor != bewerking_.Editor()) {
                break;
            }
            if (editor == MaskEdit1 && FrequentieOnvolledig()) {
                WeigerVerlaten();
                break;
            }
            SluitEditor();
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Escape restores the text the editor opened with and clears the modified flag, so
            // leaving afterwards writes nothing. The editor stays open.
            if (key->key() == Qt::Key_Escape && (editor == MaskEdit1 || editor == MaskEdit2)) {
                auto* edit = static_cast<QLineEdit*>(editor);
                edit->setText(bewerking_.BeginTekst());
                edit->setModified(false);
                return true;
            }
            if (BreidSelectieUit(editor, key)) return true;
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                if (editor == MaskEdit1 && FrequentieOnvolledig()) {
                    WeigerVerlaten();
                    return true;
                }
                // Tab goes forward; Shift+Tab and Backtab go back.
                const bool vooruit =
                    key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                // The grid takes the focus first. The editor is closed only if it is still the
                // open one, and then the cursor moves to the next or previous cell.
                StringGrid1->setFocus(Qt::TabFocusReason);
                if (editor == bewerking_.Editor()) SluitEditor();
                StringGrid1->MoveInReadingOrder(vooruit);
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::MenuHelp(QMenu* bron, QEvent* event) {
    // Acts only on a right click on an entry with a helpContext property; anything else goes on to
    // the menu.
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* muis = static_cast<QMouseEvent*>(event);
    if (muis->button() != Qt::RightButton) return false;
    const QAction* entry = bron->actionAt(muis->position().toPoint());
    const QVariant context = entry != nullptr ? entry->property("helpContext") : QVariant();
    if (!context.isValid()) return false;
    // The release belongs to the same click: it must not choose the entry.
    if (event->type() == QEvent::MouseButtonRelease) return true;
    // The press opens a small menu whose Help shows this entry's topic.
    HelpContext = context.toInt();
    QMenu menu;
    menu.addAction(tr("Help"), [] { ShowHelp(); });
    menu.exec(muis->globalPosition().toPoint());
    return true;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // magAfsluiten_, when set, can refuse the close.
    if (magAfsluiten_ && !magAfsluiten_()) {
        event->ignore();
        return;
    }
    // The edits are kept as before "&Open": the work backup, nothing asked.
    BewaarWerkKopie();
    // The help viewer closes with the program.
    SluitHelp();
    QMainWindow::closeEvent(event);
    // Ending the program closes every other window too, so that a transfer still running in
    // the read/program dialog stops instead of going on unseen.
    if (event->isAccepted()) {
        // Each other visible top-level window is asked to close.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != this && w->isVisible()) w->close();
        }
    }
}
