#pragma once
// The window "Programmeer of lees de Korvain 9": reads the radio's whole EEPROM into the
// image, or programs the image into the radio. A window over the transfer engine
// (TOverdracht), which holds the protocol, the port and the timers; the window starts it, shows
// its progress in the gauge and its outcome in the result label, the cause line and a message,
// and hands every ending to the post-transfer step, which keeps the backup.
//
// Two check boxes, off unless the user turned them on (remembered between runs), add steps to
// programming: first a read of the radio, whose bytes are kept as a backup of what it held, and
// afterwards a read-back that is compared with what the radio was given. The steps of a run
// are the GUI-free programming run (TProgrammeerRun) that the command line and the fleet use
// too; the window starts it and shows it, and TProgrammeerVerloop names its steps.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include <optional>
#include <vector>

#include "DialoogVenster.h"
#include "NaOverdracht.h"
#include "Overdracht.h"
#include "ProgrammeerRun.h"
#include "ProgrammeerVerloop.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QHideEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QTimer;
class THexEdit;
class TVaComm;

class TForm7 : public TDialoogVenster {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    // Handlers, under the names the window binds them to.
    void FormCreate();
    void OnShow();
    void OnClose();
    void ComboBox1Change();
    void RadioButton8kClick();
    void RadioButton2kClick();
    void Button2Click();  // "&Lezen"
    void Button3Click();  // "&Programmeren"
    void Button4Click();  // "&Terug"
    // The port's receive event, the read's time-out and the end of the final wait: each acts
    // only where its event would (see Programmeer.cpp).
    void VerwerkKarakter();
    void TimeOutTimerTimer();
    void OnWachtTimer();
    static void ShowHelp();

    // The program is about to end (a signal came): a running transfer ends the clean way, as
    // by the engine's cancel (a read gets its closing bytes; programming finishes the group
    // begun and sends them), and from now on no message box waits for a user.
    void BeeindigOverdracht();

    // The program is to end (Afsluiten, the main window's close). True when nothing runs. While
    // a run is going on the user is asked first, without stopping it (the stream keeps its
    // pace): Yes ends it as BeeindigOverdracht does and then calls `daarna`, No lets it go on;
    // false either way, as the program does not end now.
    [[nodiscard]] bool MagAfsluiten(std::function<void()> daarna);
    // The question that ending the program asks now: what the run going on would leave behind.
    // Empty when no run is going on.
    [[nodiscard]] QString AfsluitVraag() const;
    // The system password a read started now would send: the field's while the window shows,
    // otherwise what showing it would put there.
    [[nodiscard]] QString Paswoord() const;

    // Controls.
    QFrame* Panel1 = nullptr;  // port list, "&Lezen", "&Programmeren", the two sizes
    QFrame* Panel2 = nullptr;  // system password and result label
    QFrame* Panel3 = nullptr;  // gauge
    QLabel* Label1 = nullptr;  // "Poort:"
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QRadioButton* RadioButton8k = nullptr;
    QRadioButton* RadioButton2k = nullptr;
    QLabel* Label2 = nullptr;  // "Systeempaswoord:"
    THexEdit* HexEdit1 = nullptr;
    QLabel* Label3 = nullptr;  // the result label
    QProgressBar* Gauge1 = nullptr;
    QPushButton* Button4 = nullptr;
    QLabel* Label4 = nullptr;  // the cause of the last transfer's ending, beside the result
    // Under the port list: what the chosen port is right now ("COM1 = /dev/ttyUSB0 · ..."),
    // looked at again every half second while the window shows, so that plugging an adapter
    // in or out shows at once.
    QLabel* Label5 = nullptr;
    QTimer* ApparaatTimer = nullptr;
    // Beside "&Terug", while the cause line ends in "Meer: korvain9-cli dokter --poort n": the
    // link "Diagnose...", which asks for the ports' window at COMn (DiagnoseGevraagd).
    QLabel* Diagnose = nullptr;
    QFrame* Panel4 = nullptr;                // the two choices for programming, below the gauge
    QCheckBox* CheckBox1 = nullptr;          // "Eerst een &reservekopie van de radio lezen"
    QCheckBox* CheckBox2 = nullptr;          // "&Controleer na programmeren"
    TProgrammeerVerloop* Verloop = nullptr;  // follows Run
    TOverdracht* Overdracht = nullptr;
    TProgrammeerRun* Run = nullptr;  // every read and programming run of the window
    // The engine's port and timers, under the names the window has always given them.
    TVaComm* CommPort = nullptr;
    QTimer* TimeOutTimer = nullptr;
    QTimer* WachtTimer = nullptr;

    // The transfer state, for whoever needs to look at it.
    [[nodiscard]] bool LeesModus() const { return Overdracht->LeesModus(); }
    [[nodiscard]] bool ProgrammeerModus() const { return Overdracht->ProgrammeerModus(); }
    [[nodiscard]] bool PoortVast() const;
    [[nodiscard]] bool AfbreekVerzoek() const { return Overdracht->AfbreekVerzoek(); }
    [[nodiscard]] std::int32_t TransferTeller() const { return Overdracht->TransferTeller(); }
    [[nodiscard]] std::int32_t VerzondenBytes() const { return Overdracht->VerzondenBytes(); }
    [[nodiscard]] std::int32_t LaatsteAdres() const { return laatsteAdres_; }
    [[nodiscard]] std::int32_t ProgressieStap() const { return stap_; }

    // The help topics of the two check boxes.
    static constexpr int kHelpReservekopie = 67;
    static constexpr int kHelpControle = 68;

    // "&Terug", Escape and the window's close: nothing while "&Terug" is disabled, as a run
    // that the window no longer showed would end unseen.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void KiesGrootte(bool acht);
    // The length check of the password field; shows the message and puts the focus into the
    // field when it refuses. The trimmed text goes to `tekst`.
    [[nodiscard]] bool ControleerPaswoord(std::string& tekst);
    // The number of the port the list names: list index + 1, 0 when no entry is selected.
    [[nodiscard]] int PoortNummer() const;
    void ZetBezig();
    void ZetRust();
    void VerhoogGauge();
    // The engine's progress: one gauge step every progress step.
    void Voortgang(int gedaan);
    // A step of the run begins.
    void StapBegint(TRunStap stap);
    // A transfer of the run ended and was recorded; `volgende` follows it (Klaar: nothing).
    void OverdrachtKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                         TRunStap volgende);
    // The ending of a read that replaces the image, and of programming.
    void LeesOfProgrammeerKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                                bool verder);
    // The ending of the read before programming and of the read-back after it.
    void ReservekopieKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                           bool verder);
    void ControleKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v, bool verder);
    // Records the transfer through the post-transfer step (the backup of a completed one).
    logboek::TVastlegging LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                  std::optional<std::size_t> verschillen);
    // Shows the record's warnings; each is told once, and again when its cause changed or
    // after a success (meldingen_).
    void Waarschuw(const TOverdrachtResultaat& r, const logboek::TVastlegging& v);
    // The result label of a transfer: the bytes read or written.
    void ToonAantal(const TOverdrachtResultaat& r);
    // The message a failed transfer gets.
    void MeldMislukking(const TOverdrachtResultaat& r);
    // The cause line names the backup of what the radio held before this run.
    void ToonReservekopie();
    // The check boxes as the user left them last time, and kept when they change.
    void LaadKeuzes();
    void BewaarKeuzes() const;
    // Names in Label5 what the chosen port leads to now.
    void ToonApparaat();
    // Shows the link "Diagnose..." exactly while the cause line points at the doctor.
    void ToonDiagnose();

    // What this window has told of failing backups and ledgers: its own, so that it hears of a
    // new cause even when another window or command was told of an older one.
    logboek::TEenmaligeMeldingen meldingen_;
    std::int32_t laatsteAdres_ = 8191;
    std::int32_t stap_ = 82;
    // The backup of what the radio held before the run going on.
    QString reservekopie_;
    bool afsluiten_ = false;        // the program ends: no more message boxes
    bool vraagtAfsluiten_ = false;  // the question of MagAfsluiten waits for its answer

signals:
    // A transfer's row went into the ledger (or waits to): the ledger's window reads again.
    void Vastgelegd();
    // "Diagnose..." was chosen: the ports' window is wanted at COM`poort`.
    void DiagnoseGevraagd(int poort);
};

extern TForm7* Form7;
