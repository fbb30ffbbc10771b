#pragma once
// The window "Programmeer of lees de Korvain 9": reads the radio's whole EEPROM into the
// image, or programs the image into the radio, over the serial port at 2400 baud.
//
// The byte protocol (P1..P4: the system password, N: 8192 or 2048 bytes):
//   read request   F9 0F P1 P2 P3 P4 00 00 N(hi) N(lo), one write;
//   reply          10 bytes not examined, acknowledgement F8 46, then the N image bytes;
//   programming    F9 07 P1 P2 P3 P4, then per address A: A(hi) A(lo) byte(A), written as
//                  8 bytes (request + address 0), 3-byte groups (data + next address) and the
//                  last data byte alone;
//   closing bytes  F9 27 FF after a read (also after a time-out), F9 27 FF 0D after
//                  programming, each followed by closing the port.
//
// Everything runs on the GUI thread: received bytes arrive through the port's OnRxChar, the
// programming loop gives the event loop a turn after every 3-byte write.

#include <array>
#include <cstdint>
#include <string>

#include "DialoogVenster.h"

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
    void VerwerkKarakter();
    void TimeOutTimerTimer();
    void OnWachtTimer();
    static void ShowHelp();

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
    TVaComm* CommPort = nullptr;
    QTimer* TimeOutTimer = nullptr;
    QTimer* WachtTimer = nullptr;

    // The transfer state, for whoever needs to look at it.
    [[nodiscard]] bool LeesModus() const { return leesModus_; }
    [[nodiscard]] bool ProgrammeerModus() const { return programmeerModus_; }
    [[nodiscard]] bool PoortVast() const { return poortVast_; }
    [[nodiscard]] bool AfbreekVerzoek() const { return afbreekVerzoek_; }
    [[nodiscard]] std::int32_t TransferTeller() const { return transferTeller_; }
    [[nodiscard]] std::int32_t VerzondenBytes() const { return verzonden_; }
    [[nodiscard]] std::int32_t LaatsteAdres() const { return laatsteAdres_; }
    [[nodiscard]] std::int32_t ProgressieStap() const { return stap_; }

    static constexpr int kOntvangPosities = 9001;  // receive buffer: positions 0 to 9000

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void KiesGrootte(bool acht);
    // The length check of the password field; shows the message and puts the focus into the
    // field when it refuses. The trimmed text goes to `tekst`.
    [[nodiscard]] bool ControleerPaswoord(std::string& tekst);
    // The four bytes of the eight digits of `tekst`.
    [[nodiscard]] static std::array<std::uint8_t, 4> PaswoordBytes(const std::string& tekst);
    // The number of the port the list names: list index + 1, 0 when no entry is selected.
    [[nodiscard]] int PoortNummer() const;
    void ZetBezig();
    void ZetRust();
    // Writes all bytes or raises EVaCommError: a write that the port gave up on (its write
    // time-out) counts as failed, so that a stalled line is never reported as a transfer.
    void Schrijf(const std::uint8_t* data, int count);
    // Shows the port's error and returns the dialog to idle: timers stopped, port closed.
    void Mislukt(const char* tekst);
    // Closes the port if the dialog holds it.
    void GeefPoortVrij();
    // The time-out steps: result label, closing bytes, port closed, "Timeout".
    void LeesMislukt();
    void VerhoogGauge();

    std::array<std::uint8_t, kOntvangPosities> ontvangen_{};
    std::int32_t transferTeller_ = 0;
    std::int32_t verzonden_ = 0;
    std::int32_t laatsteAdres_ = 8191;
    std::int32_t stap_ = 82;
    bool leesModus_ = false;
    bool programmeerModus_ = false;
    bool poortVast_ = false;
    bool afbreekVerzoek_ = false;
    std::array<std::uint8_t, 2> bevestiging_{};
    // Counts transfers, so that a programming loop that lost its transfer (the dialog was
    // closed and opened again during one of its event-loop turns) stops too.
    unsigned sessie_ = 0;
};

extern TForm7* Form7;
