#pragma once
// The menu "B&ewerken" of the main window and the commands it holds, starting with undo and
// redo. Every change of the image is laid down as one step of the history; "&Open", "&Leeg"
// and a completed read start a new history, since the image they replace is kept by the work
// backup.

#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

#include "Geschiedenis.h"
#include "RecordBewerking.h"
#include "StringGrid.h"

class QAction;
class QKeyEvent;
class QMenu;
class TForm1;
class TSorteerVraag;

class TBewerken : public QObject {
    Q_OBJECT
public:
    explicit TBewerken(TForm1& form);

    // Fills the menu with the commands, each with its shortcut.
    void VulMenu(QMenu* menu);
    // The grid's pop-up menu holds the same commands; their state follows its selection.
    void KoppelGrid(TStringGrid* grid);

    // A new history from the image as it now is.
    void BeginGeschiedenis();
    // The image has been changed by the command wat: one step, when anything changed.
    void LegStap(const QString& wat);

    void Ongedaan();
    void Opnieuw();

    // The selected cells to the clipboard: as tab-separated text (with kolomNamen a first line
    // of the CSV's column names and a "Positie" column), and, when whole records are selected,
    // as the records' bytes in the program's own format.
    void Kopieer(bool kolomNamen);
    // The clipboard at the selected cell: the program's records whole, or text cell by cell,
    // all or nothing.
    void Plak();
    // The clipboard format of whole records: 17 bytes a record.
    static const QString kRecordFormaat;

    // A shortcut pressed in an open text editor: true when the command takes it rather than the
    // editor (a paste of more than one cell, a copy with no text selected in the field).
    [[nodiscard]] bool NeemtToetsOver(const QKeyEvent* toets, bool tekstGeselecteerd) const;

    // The value of the open editor (or of the selected cell) into every selected cell of its
    // column, as one step.
    void Invullen();
    // Delete on whole records: after a confirmation naming the positions, they are erased
    // (17 bytes 0xFF each).
    void Wis();
    // The find bar (Ctrl+F), and the next or previous match (F3, Shift+F3).
    void Zoeken();
    void ZoekVerder(bool vooruit);

    // The record commands, on the rows of the grid's selection.
    void Invoegen();
    void Verwijderen();
    void Verschuif(int stap);  // -1 up, +1 down
    void Dupliceren();
    // Asks for the column and the order ("Sorteren..."), then sorts.
    void VraagSorteren();
    // The selected records, or all when no more than one row is selected.
    void Sorteer(eeprom::SorteerSleutel sleutel, bool oplopend);
    void Hernummer();
    // The question of the last "Sorteren...", while it is open.
    [[nodiscard]] TSorteerVraag* SorteerVenster() const;

    // Enables each command where it applies: in the editing state and with something to do.
    void WerkBij();

    [[nodiscard]] const eeprom::Geschiedenis& Geschiedenis() const { return geschiedenis_; }

    QAction* Ongedaan1 = nullptr;          // "&Ongedaan maken", Ctrl+Z
    QAction* Opnieuw1 = nullptr;           // "Opn&ieuw", Ctrl+Y and Ctrl+Shift+Z
    QAction* Kopieren1 = nullptr;          // "&Kopiëren", Ctrl+C
    QAction* KopierenMetNamen1 = nullptr;  // "Kopiëren &met kolomnamen", Ctrl+Shift+C
    QAction* Plakken1 = nullptr;           // "&Plakken", Ctrl+V
    QAction* Invullen1 = nullptr;          // "I&nvullen in selectie", Ctrl+Enter
    QMenu* RecordMenu = nullptr;           // "&Records"
    QAction* Invoegen1 = nullptr;          // Ctrl++ and Insert
    QAction* Verwijderen1 = nullptr;       // Ctrl+-
    QAction* Omhoog1 = nullptr;            // Alt+Up
    QAction* Omlaag1 = nullptr;            // Alt+Down
    QAction* Dupliceren1 = nullptr;        // Ctrl+D
    QAction* Sorteren1 = nullptr;          // "&Sorteren..."
    QAction* Hernummeren1 = nullptr;       // "Kanaalnummers he&rnummeren"
    QAction* Zoeken1 = nullptr;            // "&Zoeken...", Ctrl+F
    QAction* VolgendeZoeken1 = nullptr;    // F3
    QAction* VorigeZoeken1 = nullptr;      // Shift+F3

private:
    [[nodiscard]] eeprom::ImageStand Nu() const;
    // Writes the stand back and shows it as after any fill of the image.
    void ZetTerug(const eeprom::ImageStand& stand);
    // Runs a record command on a copy of the image; when it succeeds the copy replaces the
    // image as one step named wat and the selection becomes daarna. False when it refused.
    bool RecordOpdracht(const QString& wat,
                        const std::function<bool(eeprom::Image&, eeprom::ImageKind)>& opdracht,
                        int rij1, int rij2);
    // A record command on the block of the selection's rows, as RecordOpdracht.
    using BlokOpdracht = bool (*)(eeprom::Image&, eeprom::ImageKind, int, int);
    bool OpBlok(const QString& wat, BlokOpdracht opdracht, const TStringGrid::Bereik& b, int rij1,
                int rij2);
    [[nodiscard]] bool InBewerkStand() const;

    QPointer<TSorteerVraag> sorteerVraag_;

    TForm1& form_;
    eeprom::Geschiedenis geschiedenis_;
};
