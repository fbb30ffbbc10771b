#pragma once
// The main window: the channel grid with its four in-place editors, the file commands, the
// buttons that open the dialogs, the menu and the status bar.
//
// The program-wide state (the EEPROM image, its kind, the settings model, the help context
// and the current file name) lives in this module. The dialogs read and write it directly
// and call back into the main window for the grid and the editing state; the main window
// itself knows nothing of the dialogs (start-up wires the buttons to them).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QMainWindow>

#include "ChannelCodec.h"
#include "GridBewerking.h"
#include "Image.h"
#include "SettingsMap.h"
#include "WerkKopie.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QHeaderView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QProgressBar;
class QPushButton;
class TBewerken;
class TStandaardWindow;
class TStringGrid;
class TVersieInfo;
class TZoekBalk;

// Program-wide values.
extern eeprom::Image EEprom;
extern eeprom::ImageKind ImageSoort;
extern eeprom::SettingsModel Instellingen;
extern int HelpContext;
extern QString HuidigBestand;  // full path of the file last opened with "&Open"

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Decodes the whole image: the settings area into the settings model, then all 469
    // positions into the grid. Never changes the image.
    void LeesEEpromData();
    // Enables the grid, the five buttons, "&Bewaar", "E&xport" and "&Print".
    void ZetBewerkStand();
    // 470 rows for an 8K image, 109 for 2K (title row included).
    void ZetRijen(int rows);
    // The image-kind switch together with the grid rows that follow the kind.
    void ZetImageSoort(eeprom::ImageKind kind);

    // How a failure to keep the work is told: in a message box (once per run), or as one line
    // on standard error when the program is ending and no box may wait for a user.
    enum class FoutMelding { Venster, Foutuitvoer };
    // Edits are never lost: before "&Open", "&Leeg" or a completed read replaces the image, and
    // however the program ends, an image changed since it was last kept is written to the
    // backup folder as a "werk" backup (nothing is asked). Once written it counts as kept.
    void BewaarWerkKopie(FoutMelding melding = FoutMelding::Venster);
    // The image as it now is, or the bytes just programmed, have been kept elsewhere: opened,
    // saved, read, programmed or made empty.
    void OnthoudWerk();
    void OnthoudWerk(const std::vector<std::uint8_t>& geprogrammeerd);

    // File commands; the file names come from the file dialogs.
    void Open1Click();
    // Opens the image file at `pad` as "&Open" does once a file is chosen: read whole first, the
    // work backup written, then the file replaces the image; a file that cannot be read changes
    // nothing and gets its message.
    void OpenBestand(const QString& pad);
    void Bewaar1Click();
    void Leeg(eeprom::ImageKind kind);
    // "CSV &exporteren...": asks the form, then the file. Korvain 9: the channel table in the
    // spreadsheet form (semicolons, a byte order mark, decimal commas); CHIRP: one row per
    // channel as csv-uit --chirp writes it, and a message naming any channel it leaves out.
    void CsvExporterenClick();
    // "CSV &importeren...": the file applied to the open image exactly as csv-in does, all or
    // nothing, whichever of the two forms it has. The channel table's form: the refusals in one
    // message box, the cells written in the status bar. A CHIRP file: one message saying what
    // was done (rows read, channels written, names dropped, a shift from 0) or every refusal.
    void CsvImporterenClick();

    // Replaces the whole image by nieuw and shows it: the one step an import makes, so that it
    // can be undone as one.
    void VervangImage(const eeprom::Image& nieuw, const QString& wat = tr("CSV importeren"));

    // The image has been changed by the command wat (a dialog's "&Ok", a batch run, ...): one
    // step of the undo history, when anything changed.
    void LegStapVast(const QString& wat);
    // The image was replaced as a whole ("&Open", "&Leeg", a completed read): a new history.
    void BeginGeschiedenis();

    // Selects a grid cell as a click would (the comparison window points at a channel with it).
    void SelecteerCel(int col, int row);

    // Commits an open grid editor exactly as leaving it would, before a command that reads the
    // image or the grid. False when the frequency field refuses its incomplete text: the message
    // has been shown, the field keeps the focus, and the command must not run.
    [[nodiscard]] bool BevestigOpenEditor();
    // Closes an open editor without writing and answers the text leaving it would write (Waarde),
    // or that it holds nothing to write (Geen), or that the frequency field refused its
    // incomplete text as on leaving (Geweigerd: the message has been shown).
    enum class EditorWaarde { Geen, Waarde, Geweigerd };
    [[nodiscard]] EditorWaarde NeemEditorWaarde(QString& tekst);
    // The command wrapped so that it runs only when BevestigOpenEditor allows it.
    [[nodiscard]] std::function<void()> NaBevestigen(std::function<void()> opdracht);

    // Help topics of the menu entries and the comparison window.
    static constexpr int kHelpCsvExport = 80;
    static constexpr int kHelpCsvImport = 81;
    static constexpr int kHelpVergelijk = 82;
    static constexpr int kHelpBewerken = 83;
    static constexpr int kHelpRecords = 84;

    // The toolkit's validation message of a masked field left with a required digit missing.
    static const QString kOngeldigeInvoer;

    // What may hold the program's end back; start-up sets it. Asked when the window is to
    // close: false keeps the program running (for now; the check may end it itself later).
    void ZetAfsluitControle(std::function<bool()> magAfsluiten) {
        magAfsluiten_ = std::move(magAfsluiten);
    }

    // Opens the help file at the program-wide help context.
    static void ShowHelp();

    // The printer that "P&rinter setup" sets up and printing uses.
    [[nodiscard]] QPrinter& Printer();

    // Controls other modules use.
    TStringGrid* StringGrid1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Ba&tch"
    QPushButton* Button2 = nullptr;  // "A&lgemeen"
    QPushButton* Button3 = nullptr;  // "&Zender"
    QPushButton* Button4 = nullptr;  // "&Ontvanger"
    QPushButton* Button5 = nullptr;  // "&Kieslijst"
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;  // "Bestand: "
    QLabel* Label2 = nullptr;  // the file name, "?" until a file is opened
    QHeaderView* HeaderControl1 = nullptr;
    TStandaardWindow* StatusBar1 = nullptr;
    TVersieInfo* VersieInfo1 = nullptr;

    QAction* Open1 = nullptr;
    QAction* Bewaar1 = nullptr;
    QAction* Leeg8K1 = nullptr;
    QAction* Leeg2K1 = nullptr;
    QAction* CsvExport1 = nullptr;  // "CSV &exporteren..."
    QAction* CsvImport1 = nullptr;  // "CSV &importeren..."
    QAction* Vloot1 = nullptr;      // "&Werkplaats" > "&Vloot programmeren...": start-up opens it
    QAction* Logboek1 = nullptr;    // "&Werkplaats" > "&Logboek...": start-up opens the ledger
    QAction* Poorten1 = nullptr;    // "&Werkplaats" > "&Poorten en diagnose...": the ports' window
    QAction* Vergelijk1 = nullptr;  // "&Vergelijk met...": start-up connects it to "Verschillen"
    QAction* Korvain1 = nullptr;    // "Korv&ain 9": start-up connects it to the read/program dialog
    QAction* Afsluiten1 = nullptr;
    QAction* Export1 = nullptr;
    QAction* Print1 = nullptr;
    QAction* PrinterSetup1 = nullptr;
    QAction* Help1 = nullptr;
    QMenu* BewerkMenu = nullptr;     // "B&ewerken"
    TZoekBalk* ZoekBalk1 = nullptr;  // the find bar under the grid
    TBewerken* Bewerken1 = nullptr;

    // The four grid editors.
    QComboBox* ComboBox1 = nullptr;  // drop-down list, columns 3-5 and 8-13
    QLineEdit* MaskEdit1 = nullptr;  // frequency, columns 1 and 2
    QCheckBox* CheckBox1 = nullptr;  // CTCSS switches, columns 6 and 7
    QLineEdit* MaskEdit2 = nullptr;  // channel number, column 0
    int ListCacheKolom = 255;        // column whose list ComboBox1 holds

    // Cell selected (mouse or keyboard): opens the editor of the column.
    void StringGrid1Click(int col, int row);
    // The open editor's text as the cell would take it (blanks as spaces).
    [[nodiscard]] static QString MaskerTekst(const QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void MaakMenu();
    void MaakPanelen();
    void MaakEditors();
    // The grid fills its panel, less the find bar under it when that is shown.
    void PlaatsGrid();
    void PlaatsEditor(QWidget* editor, int col, int row, int height);
    void SluitEditor();
    // The text the editor writes when it is left; nothing when it writes nothing.
    [[nodiscard]] std::optional<QString> EditorTekst(const QWidget* editor) const;
    bool FrequentieOnvolledig() const;
    void WeigerVerlaten();
    void UpdateKolomNummer();
    // A range of more than one cell was selected: an open editor closes as when it is left,
    // and the status bar shows the rows.
    void SelectieGewijzigd();
    // Shift with an arrow in an editor widens the grid's selection, as it does in the grid.
    bool BreidSelectieUit(QWidget* editor, const QKeyEvent* key);
    void SchrijfCel(int col, int row, const QString& text);
    void VerbergEditors();
    void PrintersetupClick();
    // A right click on an entry of the menu bron with a help topic of its own: the pop-up with
    // "Help".
    bool MenuHelp(QMenu* bron, QEvent* event);
    // The CSV file name the file dialogs propose: the open image's name with ".csv".
    [[nodiscard]] QString CsvVoorstel() const;

    std::unique_ptr<QPrinter> printer_;
    eeprom::TWerkKopie werkKopie_;
    QFrame* gridPanel_ = nullptr;
    QMenu* bestandMenu_ = nullptr;
    TGridBewerking bewerking_;
    std::function<bool()> magAfsluiten_;
    // Set while the work is kept at the program's end: errors go to standard error.
    bool stil_ = false;
};

extern TForm1* Form1;
