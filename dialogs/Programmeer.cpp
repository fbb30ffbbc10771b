#include "Programmeer.h"

#include <algorithm>
#include <ctime>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "Berichten.h"
#include "HexEdit.h"
#include "Leesbaarheid.h"
#include "Main.h"
#include "NaOverdracht.h"
#include "SettingsMap.h"
#include "StringGrid.h"
#include "VaComm.h"
#include "VaUtils.h"
#include "VeldOpslag.h"

TForm7* Form7 = nullptr;

namespace {

constexpr int kPaswoordLengte = 8;

}  // namespace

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
    // Only what the items allow can be typed (an entry's digit, or nothing).
    ComboBox1->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-4]?")), ComboBox1));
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
    leesbaarheid::ZetTekstKleur(Label3, Qt::blue);

    Gauge1 = new QProgressBar(Panel3);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setOrientation(Qt::Horizontal);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    QPalette kleuren = Gauge1->palette();
    kleuren.setColor(QPalette::Highlight, Qt::blue);
    kleuren.setColor(QPalette::Base, kleuren.color(QPalette::Button));
    Gauge1->setPalette(kleuren);
    Gauge1->setGeometry(8, 8, 520, 25);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 124, 520, 18);
    leesbaarheid::ZetTekstKleur(Label4, Qt::blue);

    Button4 = MaakKnop(this, "Button4", QStringLiteral("&Terug"), QRect(224, 144, 89, 25));

    for (QWidget* w : std::initializer_list<QWidget*>{
             Panel1, Panel2, Panel3, Label1, ComboBox1, Button2, Button3, RadioButton8k,
             RadioButton2k, Label2, HexEdit1, Label3, Label4, Gauge1, Button4}) {
        GeefHelpMenu(w);
    }

    Overdracht = new TOverdracht(this);
    CommPort = Overdracht->Poort();
    TimeOutTimer = Overdracht->TimeOutTimer();
    WachtTimer = Overdracht->WachtTimer();
    connect(Overdracht, &TOverdracht::Voortgang, this, [this](int gedaan) { Voortgang(gedaan); });
    connect(Overdracht, &TOverdracht::Klaar, this, &TForm7::Klaar);

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm7::ComboBox1Change);
    connect(RadioButton8k, &QRadioButton::clicked, this, &TForm7::RadioButton8kClick);
    connect(RadioButton2k, &QRadioButton::clicked, this, &TForm7::RadioButton2kClick);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);

    FormCreate();
}

TForm7::~TForm7() {
    Overdracht->Stop();
    VaSetErrorReport({});
    if (Form7 == this) Form7 = nullptr;
}

void TForm7::FormCreate() {
    // The link's line settings are the engine's own.
    // Errors the port meets while it hands received bytes over reach the user the way every
    // other unchecked error does.
    VaSetErrorReport([](const std::string& melding) {
        berichten::ToonFout(Form7, QString::fromStdString(melding));
    });
    HelpContext = 60;
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    stap_ = 82;
    // File dialogs without an initial folder already start in the current folder
    // (berichten::VraagBestand), for the whole program.
}

void TForm7::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) OnShow();
    TDialoogVenster::showEvent(event);
}

void TForm7::hideEvent(QHideEvent* event) {
    // Hidden by the program (Escape, "&Terug", close): the dialog closes. A hide that the
    // window system reports on its own is no closing.
    if (!event->spontaneous()) OnClose();
    TDialoogVenster::hideEvent(event);
}

void TForm7::OnShow() {
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button4, Button3, ComboBox1,
                                                      RadioButton8k, RadioButton2k}) {
        w->setEnabled(true);
    }
    Gauge1->setValue(0);
    Label3->setText(QStringLiteral("?"));
    Label4->clear();
    if (Form1 && Form1->StringGrid1->isEnabled()) {
        VulVeld(HexEdit1, Instellingen.AlgemeenPaswoord);
    } else {
        Button3->setEnabled(false);
        HexEdit1->SetText(QString::fromLatin1(eeprom::kStandaardPaswoord));
    }
    const bool acht = ImageSoort == eeprom::ImageKind::K8;
    (acht ? RadioButton8k : RadioButton2k)->setChecked(true);
    KiesGrootte(acht);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TForm7::KiesGrootte(bool acht) {
    const eeprom::ImageKind soort = acht ? eeprom::ImageKind::K8 : eeprom::ImageKind::K2;
    laatsteAdres_ = static_cast<std::int32_t>(eeprom::ImageBytes(soort)) - 1;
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
    if (RadioButton8k->isChecked()) KiesGrootte(true);
}

void TForm7::RadioButton2kClick() {
    if (RadioButton2k->isChecked()) KiesGrootte(false);
}

int TForm7::PoortNummer() const {
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchExactly) + 1;
}

void TForm7::ComboBox1Change() {
    // The list is only enabled while the port is closed; the engine takes a port only then.
    (void)Overdracht->ZetPoort(PoortNummer());
}

bool TForm7::ControleerPaswoord(std::string& tekst) {
    if (eeprom::ControleerLengte(tekst, HexEdit1->text().toStdString(), kPaswoordLengte)) {
        return true;
    }
    MeldLengteFout(this, HexEdit1, kPaswoordLengte);
    return false;
}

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
    Button3->setEnabled(Form1 && Form1->StringGrid1->isEnabled());
}

bool TForm7::PoortVast() const {
    return CommPort->IsOpen();
}

void TForm7::VerhoogGauge() {
    if (Gauge1->value() < Gauge1->maximum()) Gauge1->setValue(Gauge1->value() + 1);
}

void TForm7::Button2Click() {
    std::string paswoord;
    if (!ControleerPaswoord(paswoord)) return;
    ZetBezig();
    Gauge1->setValue(0);
    Label4->clear();
    (void)Overdracht->ZetPoort(PoortNummer());
    (void)Overdracht->Lees(laatsteAdres_ + 1, TOverdracht::PaswoordBytes(paswoord));
}

void TForm7::Voortgang(int gedaan) {
    if (gedaan % stap_ == 0) VerhoogGauge();
}

void TForm7::Klaar(const TOverdrachtResultaat& r) {
    const bool lezen = r.richting == TOverdrachtRichting::Lezen;
    const bool gelukt = r.Gelukt();
    const bool tijd = r.uitkomst == TOverdrachtUitkomst::GeenAntwoord ||
                      r.uitkomst == TOverdrachtUitkomst::VerkeerdAntwoord ||
                      r.uitkomst == TOverdrachtUitkomst::Onvolledig;
    if (lezen && (gelukt || tijd || r.uitkomst == TOverdrachtUitkomst::Verbroken)) {
        Label3->setText(QString::number(r.aantal) + QStringLiteral(" : bytes gelezen."));
    } else if (!lezen && gelukt) {
        Label3->setText(QString::number(r.aantal) + QStringLiteral(" : bytes geschreven."));
    }
    if (lezen && gelukt) {
        if (Form1) Form1->BewaarWerkKopie();
        std::copy(r.image.begin(), r.image.end(), EEprom.begin());
        if (Form1) {
            Form1->StringGrid1->setEnabled(true);
            Form1->LeesEEpromData();
            Form1->ZetBewerkStand();
            Form1->OnthoudWerk();
        }
    } else if (gelukt && Form1) {
        Form1->OnthoudWerk(r.image);
    }
    ZetRust();
    Label4->setText(QString::fromStdString(r.oorzaak));
    Label4->setToolTip(Label4->text());
    LegVast(r);
    if (afsluiten_) return;  // the program ends: nobody is left to answer a message box
    if (tijd) {
        if (!r.sluitFout.empty()) berichten::ToonFout(this, QString::fromStdString(r.sluitFout));
        berichten::Toon(this, QStringLiteral("Timeout"), berichten::kFout, QMessageBox::Ok);
    } else if (r.uitkomst == TOverdrachtUitkomst::Verbroken) {
        berichten::ToonFout(this, QString::fromStdString(r.oorzaak));
    } else if (r.uitkomst == TOverdrachtUitkomst::PoortFout) {
        // A port that would not open gets its cause as a second line; other port errors keep
        // the port's own text.
        berichten::ToonFout(this, QString::fromStdString(r.geopend ? r.melding : r.Tekst()));
    }
}

void TForm7::LegVast(const TOverdrachtResultaat& r) {
    logboek::TOverdrachtContext context;
    context.programma = "korvain9";
    context.doel = r.richting == TOverdrachtRichting::Lezen ? logboek::TDoel::Lezen
                                                            : logboek::TDoel::Programmeren;
    const logboek::TVastlegging v = logboek::TNaOverdracht().LegVast(r, context);
    if (afsluiten_) return;
    for (const std::string& w : v.waarschuwingen) {
        const QString tekst = QString::fromStdString(w);
        // The transfer itself stands: the warning says so first.
        berichten::Toon(
            this,
            (r.Gelukt() ? QStringLiteral("De overdracht is gelukt, maar ") : QString()) + tekst,
            berichten::kWaarschuwing, QMessageBox::Ok);
    }
}

// The window's handlers under their own names. The engine binds the port and both timers to
// itself and acts only in the states where each event belongs; these go the same way, so that
// none of them can end a transfer where its event could not.
void TForm7::VerwerkKarakter() {
    if (CommPort->OnRxChar) CommPort->OnRxChar(CommPort, CommPort->WaitingCount());
}

void TForm7::TimeOutTimerTimer() {
    // A read that is waiting ends by its time-out now; nothing else has one.
    if (TimeOutTimer->isActive()) TimeOutTimer->start(0);
}

void TForm7::OnWachtTimer() {
    // A final wait ends now; in the middle of a stream there is none.
    if (WachtTimer->isActive()) WachtTimer->start(0);
}

void TForm7::Button3Click() {
    // The dialog stays open beside the main window, so the user may have gone back to the
    // grid and left an editor open there: what the radio gets is what the grid shows.
    if (Form1 && !Form1->BevestigOpenEditor()) return;
    // The trimmed text becomes the general password of the settings model (not of the image).
    if (!ControleerPaswoord(Instellingen.AlgemeenPaswoord)) return;
    Gauge1->setValue(0);
    Label4->clear();
    ZetBezig();
    (void)Overdracht->ZetPoort(PoortNummer());
    (void)Overdracht->Programmeer(EEprom.data(), laatsteAdres_ + 1,
                                  TOverdracht::PaswoordBytes(Instellingen.AlgemeenPaswoord));
}

void TForm7::Button4Click() {
    reject();
}

void TForm7::BeeindigOverdracht() {
    afsluiten_ = true;
    Overdracht->Annuleer();
}

void TForm7::OnClose() {
    // The final wait ends with the dialog too: nothing of a transfer runs once it has closed.
    Overdracht->Stop();
}

void TForm7::ShowHelp() {
    TForm1::ShowHelp();
}
