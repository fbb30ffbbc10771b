/*
 * Runs a dialog that reads the radio's EEPROM into the shared image, or programs the image into
 * the radio, over a serial port on the GUI thread. Button2Click opens the port and sends the read
 * request. VerwerkKarakter stores the reply bytes in ontvangen_, lengthens the time-out once the
 * acknowledgement is in, and starts WachtTimer near the end. OnWachtTimer then copies the image
 * and closes the port. Button3Click writes the header and every address group in a loop that
 * yields to the event loop, then starts WachtTimer so that OnWachtTimer sends the programming
 * closing bytes. The flags leesModus_, programmeerModus_ and afbreekVerzoek_ and the counter
 * sessie_ tell every handler which transfer, if any, is still running.
 */
#include "Programmeer.h"

#include <cerrno>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "Berichten.h"
#include "HexEdit.h"
#include "Main.h"
#include "StringGrid.h"
#include "VaComm.h"
#include "VaConst.h"
#include "VaUtils.h"
#include "VeldOpslag.h"

// Set by the constructor and cleared by the destructor only while it still points at that
// instance; the error-report callback uses it as the parent of its message.
TForm7* Form7 = nullptr;

namespace {

// How long a read waits for the acknowledgement, and the interval every handler restores when a
// transfer ends.
constexpr int kTimeOutMs = 2000;
// Started once, at the acknowledgement, and not restarted per byte, so the whole image must arrive
// within it. At 2400 baud with 8N1 a byte takes 10 bits, about 240 bytes/s, so 8204 bytes need
// about 34 s.
constexpr int kTimeOutNaBevestigingMs = 40000;
// The pause between the last expected byte and the closing sequence: near the end of a read, or
// after the last byte written while programming.
constexpr int kWachtMs = 1000;
// Eight hex digits, giving the four password bytes P1..P4.
constexpr int kPaswoordLengte = 8;

constexpr std::uint8_t kSluitLezen[] = {0xF9, 0x27, 0xFF};
constexpr std::uint8_t kSluitProgrammeren[] = {0xF9, 0x27, 0xFF, 0x0D};

}  // namespace

// Builds every control, the port and both timers and connects the handlers. FormCreate must come
// last because it sets CommPort and reads ComboBox1.
TForm7::TForm7(QWidget* parent)
    : TDialoogVenster(QStringLiteral("Programmeer of lees de Korvain 9"), parent) {
    Form7 = this;
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(536, 184);

    Panel1 = MaakPanel(this, "Panel1", QRect(0, 0, 536, 41));
    Panel2 = MaakPanel(this, "Panel2", QRect(0, 41, 536, 41));
    Panel3 = MaakPanel(this, "Panel3", QRect(0, 82, 536, 41));

    Label1 = new QLabel(QStringLiteral("Poort:"), Panel1);
    Label1->setGeometry(8, 12, 36, 17);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // What is typed selects an entry or none; it never becomes a new entry.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    ComboBox1->setGeometry(48, 8, 49, 24);
    Label1->setBuddy(ComboBox1);

    Button2 = MaakKnop(Panel1, "Button2", QStringLiteral("&Lezen"), QRect(112, 8, 89, 25));
    Button3 = MaakKnop(Panel1, "Button3", QStringLiteral("&Programmeren"), QRect(208, 8, 97, 25));
    RadioButton8k = new QRadioButton(QStringLiteral("8k Eeprom"), Panel1);
    RadioButton8k->setObjectName(QStringLiteral("RadioButton8k"));
    RadioButton8k->setGeometry(328, 12, 89, 17);
    RadioButton2k = new QRadioButton(QStringLiteral("2k Eeprom"), Panel1);
    RadioButton2k->setObjectName(QStringLiteral("RadioButton2k"));
    RadioButton2k->setGeometry(424, 12, 89, 17);

    Label2 = new QLabel(QStringLiteral("Systeempaswoord:"), Panel2);
    Label2->setGeometry(8, 12, 116, 17);
    HexEdit1 =
        new THexEdit(QStringLiteral("0123456789ABCDEFabcdef"), true, kPaswoordLengte, Panel2);
    HexEdit1->setObjectName(QStringLiteral("HexEdit1"));
    HexEdit1->setGeometry(128, 8, 89, 24);
    Label2->setBuddy(HexEdit1);
    Label3 = new QLabel(QStringLiteral("?"), Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(240, 12, 288, 17);
    Label3->setStyleSheet(QStringLiteral("color: blue;"));

    Gauge1 = new QProgressBar(Panel3);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Horizontal);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    // Blue fill on a background that matches the button colour.
    QPalette kleuren = Gauge1->palette();
    kleuren.setColor(QPalette::Highlight, Qt::blue);
    kleuren.setColor(QPalette::Base, kleuren.color(QPalette::Button));
    Gauge1->setPalette(kleuren);
    Gauge1->setGeometry(8, 8, 520, 25);

    Button4 = MaakKnop(this, "Button4", QStringLiteral("&Terug"), QRect(224, 144, 89, 25));

    for (QWidget* w : std::initializer_list<QWidget*>{
             Panel1, Panel2, Panel3, Label1, ComboBox1, Button2, Button3, RadioButton8k,
             RadioButton2k, Label2, HexEdit1, Label3, Gauge1, Button4}) {
        GeefHelpMenu(w);
    }

    CommPort = new TVaComm(this);
    CommPort->setObjectName(QStringLiteral("CommPort"));
    // What the window stores for the port; FormCreate puts the link's own settings over it.
    CommPort->SetBaudrate(br2400);
    CommPort->SetDeviceName(VaConst::sDefaultDeviceName);
    CommPort->SetFlowControl(fcDtrDsr);
    CommPort->SetDTRControl(dtrHandshake);
    CommPort->SetRTSControl(rtsHandshake);
    // The notification's count is ignored because VerwerkKarakter drains everything waiting.
    CommPort->OnRxChar = [this](QObject*, int) { VerwerkKarakter(); };

    TimeOutTimer = new QTimer(this);
    TimeOutTimer->setObjectName(QStringLiteral("TimeOutTimer"));
    TimeOutTimer->setInterval(kTimeOutMs);
    TimeOutTimer->setTimerType(Qt::PreciseTimer);
    WachtTimer = new QTimer(this);
    WachtTimer->setObjectName(QStringLiteral("WachtTimer"));
    WachtTimer->setInterval(kWachtMs);
    WachtTimer->setTimerType(Qt::PreciseTimer);

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm7::ComboBox1Change);
    connect(RadioButton8k, &QRadioButton::clicked, this, &TForm7::RadioButton8kClick);
    connect(RadioButton2k, &QRadioButton::clicked, this, &TForm7::RadioButton2kClick);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(TimeOutTimer, &QTimer::timeout, this, &TForm7::TimeOutTimerTimer);
    connect(WachtTimer, &QTimer::timeout, this, &TForm7::OnWachtTimer);

    FormCreate();
}

// The timers stop first so that no handler fires during teardown. The abort flag is also the one
// the programming loop checks. The error report is cleared because its callback refers to Form7.
TForm7::~TForm7() {
    TimeOutTimer->stop();
    WachtTimer->stop();
    afbreekVerzoek_ = true;
    GeefPoortVrij();
    VaSetErrorReport({});
    if (Form7 == this) Form7 = nullptr;
}

// Puts 8N1 with no flow control, DTR or RTS over the settings the constructor stored.
void TForm7::FormCreate() {
    CommPort->SetDTRControl(dtrDisable);
    CommPort->SetRTSControl(rtsDisable);
    CommPort->SetBaudrate(br2400);
    CommPort->SetDatabits(db8);
    CommPort->SetParity(paNone);
    CommPort->SetStopbits(sb1);
    CommPort->SetFlowControl(fcNone);
    // Errors the port meets while it hands received bytes over reach the user the way every
    // other unchecked error does.
    VaSetErrorReport([](const std::string& melding) {
        berichten::ToonFout(Form7, QString::fromStdString(melding));
    });
    HelpContext = 60;
    ComboBox1->setCurrentIndex(0);
    // Called directly because index 0 is already current after addItems, so setCurrentIndex(0)
    // emits no change. This applies port 1 to CommPort.
    ComboBox1Change();
    programmeerModus_ = false;
    afbreekVerzoek_ = false;
    // Replaced by KiesGrootte at each show.
    stap_ = 82;
    // Compared with reply positions 10 and 11 in VerwerkKarakter.
    bevestiging_ = {0xF8, 0x46};
    // File dialogs without an initial folder already start in the current folder
    // (berichten::VraagBestand), for the whole program.
}

void TForm7::showEvent(QShowEvent* event) {
    // Only a show made by the program resets the dialog. A spontaneous show, reported by the
    // window system, leaves a running transfer alone.
    if (!event->spontaneous()) OnShow();
    TDialoogVenster::showEvent(event);
}

void TForm7::hideEvent(QHideEvent* event) {
    // Hidden by the program (Escape, "&Terug", close): the dialog closes. A hide that the
    // window system reports on its own is no closing.
    if (!event->spontaneous()) OnClose();
    TDialoogVenster::hideEvent(event);
}

// Resets the dialog to idle each time it is opened, because a closed dialog may have left flags,
// the gauge and the result label behind.
void TForm7::OnShow() {
    leesModus_ = false;
    programmeerModus_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button4, Button3, ComboBox1,
                                                      RadioButton8k, RadioButton2k}) {
        w->setEnabled(true);
    }
    TimeOutTimer->setInterval(kTimeOutMs);
    Gauge1->setValue(0);
    afbreekVerzoek_ = false;
    Label3->setText(QStringLiteral("?"));
    // With the main grid enabled, the field gets the password from the settings. Otherwise
    // programming is disabled and the field gets a fixed default.
    if (Form1 && Form1->StringGrid1->isEnabled()) {
        VulVeld(HexEdit1, Instellingen.AlgemeenPaswoord);
    } else {
        Button3->setEnabled(false);
        HexEdit1->SetText(QStringLiteral("D2D2D2D2"));
    }
    // The size buttons follow the kind the image has now.
    const bool acht = ImageSoort == eeprom::ImageKind::K8;
    (acht ? RadioButton8k : RadioButton2k)->setChecked(true);
    KiesGrootte(acht);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm7::KiesGrootte(bool acht) {
    const eeprom::ImageKind soort = acht ? eeprom::ImageKind::K8 : eeprom::ImageKind::K2;
    // 8192 bytes gives address 8191, 2048 gives 2047.
    laatsteAdres_ = static_cast<std::int32_t>(eeprom::ImageBytes(soort)) - 1;
    // The gauge advances once every stap_ bytes. A read of 12 + 8192 = 8204 bytes gives 8204 / 80
    // = 102 steps, and 12 + 2048 = 2060 gives 2060 / 20 = 103; VerhoogGauge stops both at 100.
    stap_ = acht ? 80 : 20;
    Gauge1->setValue(0);
    // The switch sets the grid rows together with the kind.
    if (Form1) {
        Form1->ZetImageSoort(soort);
    } else {
        eeprom::SchakelImageSoort(EEprom, ImageSoort, Instellingen, soort);
    }
}

void TForm7::RadioButton8kClick() {
    // Acts only when the click left this button checked.
    if (RadioButton8k->isChecked()) KiesGrootte(true);
}

void TForm7::RadioButton2kClick() {
    if (RadioButton2k->isChecked()) KiesGrootte(false);
}

int TForm7::PoortNummer() const {
    // findText returns -1 for typed text that matches no entry, which gives port 0. Text "3" is at
    // index 2 and gives port 3.
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly) + 1;
}

void TForm7::ComboBox1Change() {
    // The list is only enabled while the port is closed.
    if (!CommPort->IsOpen()) CommPort->SetPortNum(PoortNummer());
}

bool TForm7::ControleerPaswoord(std::string& tekst) {
    if (eeprom::ControleerLengte(tekst, HexEdit1->text().toStdString(), kPaswoordLengte)) {
        return true;
    }
    MeldLengteFout(this, HexEdit1, kPaswoordLengte);
    return false;
}

std::array<std::uint8_t, 4> TForm7::PaswoordBytes(const std::string& tekst) {
    std::array<std::uint8_t, 4> p{};
    // Two hex digits make one byte: "1A2B3C4D" gives 0x1A 0x2B 0x3C 0x4D. Text shorter than eight
    // digits leaves the remaining bytes at 0.
    for (std::size_t k = 0; k < p.size() && 2 * k + 1 < tekst.size(); ++k) {
        p[k] = static_cast<std::uint8_t>(16 * eeprom::HexWaarde(tekst[2 * k]) +
                                         eeprom::HexWaarde(tekst[2 * k + 1]));
    }
    return p;
}

// "&Terug" is disabled too, because the programming loop must not be left by that button.
void TForm7::ZetBezig() {
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button3, Button4, ComboBox1,
                                                      RadioButton8k, RadioButton2k}) {
        w->setEnabled(false);
    }
}

void TForm7::ZetRust() {
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button4, ComboBox1, RadioButton8k,
                                                      RadioButton2k}) {
        w->setEnabled(true);
    }
    // Programming stays possible only while the main grid is enabled.
    Button3->setEnabled(Form1 && Form1->StringGrid1->isEnabled());
}

void TForm7::GeefPoortVrij() {
    // The flag lets Mislukt, LeesMislukt, OnWachtTimer, OnClose and the destructor all call this
    // without closing twice.
    if (!poortVast_) return;
    CommPort->ClosePort();
    poortVast_ = false;
}

void TForm7::Schrijf(const std::uint8_t* data, int count) {
    if (CommPort->WriteBytes(data, count) != count) {
        // A short write is reported with the error text for ETIMEDOUT.
        throw EVaCommError(VaFormat(VaConst::sWriteError, ETIMEDOUT, VaSysErrorText(ETIMEDOUT)));
    }
}

void TForm7::Mislukt(const char* tekst) {
    TimeOutTimer->stop();
    // Restored because a read may have lengthened the interval to kTimeOutNaBevestigingMs.
    TimeOutTimer->setInterval(kTimeOutMs);
    WachtTimer->stop();
    GeefPoortVrij();
    leesModus_ = false;
    programmeerModus_ = false;
    ZetRust();
    berichten::ToonFout(this, QString::fromUtf8(tekst));
}

void TForm7::VerhoogGauge() {
    // Caps the gauge at its maximum of 100, since a transfer can count more steps than that.
    if (Gauge1->value() < Gauge1->maximum()) Gauge1->setValue(Gauge1->value() + 1);
}

void TForm7::Button2Click() {
    std::string paswoord;
    if (!ControleerPaswoord(paswoord)) return;
    Button2->setEnabled(false);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    ComboBox1->setEnabled(false);
    const std::array<std::uint8_t, 4> p = PaswoordBytes(paswoord);
    // The size bytes are N(hi) N(lo): 8192 = 0x2000 gives 0x20 0x00, and 2048 = 0x0800 gives 0x08
    // 0x00.
    const std::uint8_t verzoek[10] = {
        0xF9, 0x0F, p[0],
        p[1], p[2], p[3],
        0x00, 0x00, static_cast<std::uint8_t>(RadioButton8k->isChecked() ? 0x20 : 0x08),
        0x00};
    RadioButton8k->setEnabled(false);
    RadioButton2k->setEnabled(false);
    // A fresh buffer for every read, so that no byte of an earlier read can reach the image.
    ontvangen_.fill(0);
    transferTeller_ = 0;
    leesModus_ = true;
    Gauge1->setValue(0);
    // A programming loop from an earlier transfer sees its session change and stops.
    ++sessie_;
    try {
        CommPort->SetPortNum(PoortNummer());
        CommPort->OpenPort();
        poortVast_ = true;
        // The first 2 s wait is for the acknowledgement. VerwerkKarakter replaces it with the
        // longer wait.
        TimeOutTimer->start(kTimeOutMs);
        Schrijf(verzoek, sizeof verzoek);
    } catch (const EVaCommError& e) {
        Mislukt(e.what());
    }
}

void TForm7::VerwerkKarakter() {
    // Bytes are taken from the port in every state; only a read keeps them.
    const QByteArray bytes = CommPort->ReadWaiting();
    if (!leesModus_) return;
    // For 8k: 8191 + 12 = 8203, one short of the full reply of 12 + 8192 = 8204. For 2k: 2059 of
    // 2060.
    const std::int32_t einde = laatsteAdres_ + 12;
    for (const char c : bytes) {
        // Bytes past position 9000 are counted but not stored.
        if (transferTeller_ < kOntvangPosities) {
            ontvangen_[static_cast<std::size_t>(transferTeller_)] = static_cast<std::uint8_t>(c);
        }
        const bool bevestigd =
            ontvangen_[10] == bevestiging_[0] && ontvangen_[11] == bevestiging_[1];
        if (transferTeller_ == 11 && bevestigd) {
            TimeOutTimer->start(kTimeOutNaBevestigingMs);  // the data follows: a longer wait
        }
        ++transferTeller_;
        if (transferTeller_ % stap_ == 0) VerhoogGauge();
        // The final wait starts with one byte still to come. Without the acknowledgement there
        // is no final wait: the read ends by its time-out.
        if (transferTeller_ == einde && bevestigd) WachtTimer->start(kWachtMs);
    }
}

void TForm7::LeesMislukt() {
    TimeOutTimer->stop();
    TimeOutTimer->setInterval(kTimeOutMs);
    WachtTimer->stop();
    ZetRust();
    // Shows how far the read got before it stopped.
    Label3->setText(QString::number(transferTeller_) + QStringLiteral(" : bytes gelezen."));
    try {
        // The closing bytes are sent even after a time-out. A failed write is only shown, and the
        // port is still released afterwards.
        Schrijf(kSluitLezen, sizeof kSluitLezen);
    } catch (const EVaCommError& e) {
        berichten::ToonFout(this, QString::fromUtf8(e.what()));
    }
    GeefPoortVrij();
    leesModus_ = false;
    berichten::Toon(this, QStringLiteral("Timeout"), berichten::kFout, QMessageBox::Ok);
}

void TForm7::TimeOutTimerTimer() {
    if (leesModus_) {
        LeesMislukt();
    } else {
        // Outside a read, a time-out only stops and resets the timer.
        TimeOutTimer->stop();
        TimeOutTimer->setInterval(kTimeOutMs);
    }
}

void TForm7::OnWachtTimer() {
    WachtTimer->stop();
    try {
        if (programmeerModus_) {
            Schrijf(kSluitProgrammeren, sizeof kSluitProgrammeren);
            // The loop sent laatsteAdres_ bytes and one more went alone, so 8191 + 1 = 8192 for
            // 8k.
            Label3->setText(QString::number(verzonden_ + 1) +
                            QStringLiteral(" : bytes geschreven."));
        }
        if (leesModus_) {
            // Only a whole reply (the image and the 12 bytes before it) replaces the image.
            if (transferTeller_ < laatsteAdres_ + 13) {
                LeesMislukt();
                return;
            }
            Schrijf(kSluitLezen, sizeof kSluitLezen);
            Label3->setText(QString::number(transferTeller_) + QStringLiteral(" : bytes gelezen."));
            TimeOutTimer->stop();
            // Positions 12 to laatsteAdres_ + 12 hold the image: 8192 bytes for 8k.
            std::copy(ontvangen_.begin() + 12, ontvangen_.begin() + laatsteAdres_ + 13,
                      EEprom.begin());
            if (Form1) {
                Form1->StringGrid1->setEnabled(true);
                // Makes the main window show the new image and return to editing.
                Form1->LeesEEpromData();
                Form1->ZetBewerkStand();
            }
        }
    } catch (const EVaCommError& e) {
        Mislukt(e.what());
        return;
    }
    // Reached after a normal end of either transfer; a failed write leaves through Mislukt
    // instead.
    ZetRust();
    GeefPoortVrij();
    leesModus_ = false;
    programmeerModus_ = false;
    TimeOutTimer->setInterval(kTimeOutMs);
}

void TForm7::Button3Click() {
    // The trimmed text becomes the general password of the settings model (not of the image).
    if (!ControleerPaswoord(Instellingen.AlgemeenPaswoord)) return;
    const std::array<std::uint8_t, 4> p = PaswoordBytes(Instellingen.AlgemeenPaswoord);
    Gauge1->setValue(0);
    programmeerModus_ = true;
    // Each group carries one data byte followed by the next address. The first group is EEprom[0]
    // 0x00 0x01, because address 0 went out in the header.
    transferTeller_ = 1;
    ZetBezig();
    const unsigned sessie = ++sessie_;
    // The loop bound stays fixed at its value when programming started.
    const std::int32_t laatste = laatsteAdres_;
    try {
        CommPort->SetPortNum(PoortNummer());
        CommPort->OpenPort();
        poortVast_ = true;
        const std::uint8_t kop[8] = {0xF9, 0x07, p[0], p[1], p[2], p[3], 0x00, 0x00};
        Schrijf(kop, sizeof kop);
        verzonden_ = 0;
        for (std::int32_t i = 0; i < laatste; ++i) {
            // Received bytes, timers, the user and the closing of the dialog get their turn.
            QCoreApplication::processEvents();
            // Ends the loop at once when the dialog closed, the transfer ended, or a new transfer
            // began, without sending the rest or the closing bytes.
            if (afbreekVerzoek_ || !programmeerModus_ || sessie != sessie_) return;
            // The image is read as it is now: edits made meanwhile reach the radio for the
            // addresses not sent yet.
            const std::uint8_t groep[3] = {EEprom[static_cast<std::size_t>(verzonden_)],
                                           static_cast<std::uint8_t>(transferTeller_ >> 8),
                                           static_cast<std::uint8_t>(transferTeller_)};
            ++transferTeller_;
            if (transferTeller_ % stap_ == 0) VerhoogGauge();
            Schrijf(groep, sizeof groep);
            ++verzonden_;
        }
        // The last address, already announced by the final group, gets its data byte alone.
        Schrijf(&EEprom[static_cast<std::size_t>(laatste)], 1);
        // OnWachtTimer sends the programming closing bytes after this pause.
        WachtTimer->start(kWachtMs);
    } catch (const EVaCommError& e) {
        Mislukt(e.what());
    }
}

void TForm7::Button4Click() {
    // Hides the dialog, and that hide reaches OnClose through hideEvent.
    reject();
}

void TForm7::OnClose() {
    TimeOutTimer->stop();
    // The final wait ends with the dialog too: nothing of a transfer runs once it has closed.
    WachtTimer->stop();
    // A programming loop stops at its next check of this flag.
    afbreekVerzoek_ = true;
    GeefPoortVrij();
}

void TForm7::ShowHelp() {
    // The dialog has no help of its own and uses the main window's.
    TForm1::ShowHelp();
}
