#include "Programmeer.h"

#include <algorithm>
#include <ctime>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>

#include "Berichten.h"
#include "HexEdit.h"
#include "Leesbaarheid.h"
#include "Main.h"
#include "NaOverdracht.h"
#include "PoortInventaris.h"
#include "PriveOpslag.h"
#include "SettingsMap.h"
#include "StringGrid.h"
#include "Toegankelijkheid.h"
#include "VaComm.h"
#include "VaSerialDevice.h"
#include "VaUtils.h"
#include "VeldOpslag.h"
#include "Vergelijking.h"

TForm7* Form7 = nullptr;

namespace {

constexpr int kPaswoordLengte = 8;
// How often the device line looks at the port again: within a second of a plug or unplug.
constexpr int kApparaatMs = 500;
// The height the device line adds under the port list, and the second line of the cause.
constexpr int kApparaatHoogte = 20;
constexpr int kOorzaakExtra = 14;

// How the cause line points at the command that finds out why; the port's number follows.
QString MeerDokter() {
    return QCoreApplication::translate("Programmeer", " Meer: %1")
        .arg(QStringLiteral("korvain9-cli dokter --poort "));
}

// The cause line of an ending the doctor can explain: the port would not open, or the radio
// did not answer. It points at the command that finds out why.
QString OorzaakRegel(const TOverdrachtResultaat& r) {
    QString regel = QString::fromStdString(r.oorzaak);
    const bool poort = r.uitkomst == TOverdrachtUitkomst::PoortFout && !r.geopend;
    const bool stil = r.uitkomst == TOverdrachtUitkomst::GeenAntwoord;
    if ((poort || stil) && r.poort.rfind("COM", 0) == 0) {
        if (!regel.endsWith(QLatin1Char('.'))) regel += QLatin1Char('.');
        regel += MeerDokter() + QString::fromStdString(r.poort.substr(3));
    }
    return regel;
}

// The port a cause line points the doctor at; 0 when it points at none.
int DokterPoort(const QString& oorzaak) {
    const QString meer = MeerDokter();
    const int plaats = oorzaak.lastIndexOf(meer);
    bool getal = false;
    const int n = plaats < 0 ? 0 : oorzaak.mid(plaats + meer.size()).toInt(&getal);
    return getal && n > 0 ? n : 0;
}

// The height of the panel with the two choices for programming; what lies below it moves down
// by as much.
constexpr int kKeuzeHoogte = 41;

// Where the editor keeps the user's choices: $XDG_CONFIG_HOME/korvain9/editor.conf.
const QString kVoorkeurMap = QStringLiteral("korvain9");
const QString kVoorkeurBestand = QStringLiteral("editor");
const QString kSleutelReservekopie = QStringLiteral("programmeren/reservekopie");
const QString kSleutelControle = QStringLiteral("programmeren/controleer");

// At most this many differing addresses in the tooltip of the cause line.
constexpr std::size_t kTipAdressen = 20;

using Stap = TProgrammeerVerloop::Stap;

// A transfer that ended for want of an answer the protocol expects: none, a wrong one, or one
// cut short.
bool IsTijdFout(const TOverdrachtResultaat& r) {
    return r.uitkomst == TOverdrachtUitkomst::GeenAntwoord ||
           r.uitkomst == TOverdrachtUitkomst::VerkeerdAntwoord ||
           r.uitkomst == TOverdrachtUitkomst::Onvolledig;
}

// The first differing addresses ("image -> radio") that fit in `breedte` pixels of `label`'s
// font, with "..." when not all of them do.
QString EersteAdressen(const std::vector<listing::AdresVerschil>& v, const QLabel* label,
                       int breedte) {
    const QFontMetrics maat = label->fontMetrics();
    const QString begin = QCoreApplication::translate("Programmeer", "Image -> radio: ");
    const QString meer = QStringLiteral("; ...");
    QString tekst = begin;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const QString volgende = (i == 0 ? QString() : QStringLiteral("; ")) +
                                 QString::fromStdString(listing::AdresTekst(v[i]));
        const bool laatste = i + 1 == v.size();
        if (maat.horizontalAdvance(tekst + volgende + (laatste ? QString() : meer)) > breedte) {
            return tekst + (i == 0 ? QStringLiteral("...") : meer);
        }
        tekst += volgende;
    }
    return tekst;
}

}  // namespace

TForm7::TForm7(QWidget* parent) : TDialoogVenster(tr("Programmeer of lees de Korvain 9"), parent) {
    Form7 = this;
    setObjectName(QStringLiteral("Form7"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setFixedSize(536, 184 + kKeuzeHoogte + kApparaatHoogte + kOorzaakExtra);

    Panel1 = MaakPanel(this, "Panel1", QRect(0, 0, 536, 41));
    Panel2 = MaakPanel(this, "Panel2", QRect(0, 41 + kApparaatHoogte, 536, 41));
    Panel3 = MaakPanel(this, "Panel3", QRect(0, 82 + kApparaatHoogte, 536, 41));

    Label1 = new QLabel(tr("P&oort:"), Panel1);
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

    Button2 = MaakKnop(Panel1, "Button2", tr("&Lezen"), QRect(112, 8, 89, 25));
    Button3 = MaakKnop(Panel1, "Button3", tr("&Programmeren"), QRect(208, 8, 97, 25));
    RadioButton8k = new QRadioButton(tr("8k Eeprom"), Panel1);
    RadioButton8k->setObjectName(QStringLiteral("RadioButton8k"));
    RadioButton8k->setGeometry(328, 12, 89, 17);
    RadioButton2k = new QRadioButton(tr("2k Eeprom"), Panel1);
    RadioButton2k->setObjectName(QStringLiteral("RadioButton2k"));
    RadioButton2k->setGeometry(424, 12, 89, 17);

    Label2 = new QLabel(tr("&Systeempaswoord:"), Panel2);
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

    // Below the gauge: what programming does besides programming.
    Panel4 = MaakPanel(this, "Panel4", QRect(0, 123 + kApparaatHoogte, 536, kKeuzeHoogte));
    CheckBox1 = new QCheckBox(tr("Eerst een &reservekopie van de radio lezen"), Panel4);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(8, 12, 248, 17);
    CheckBox2 = new QCheckBox(tr("&Controleer na programmeren"), Panel4);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(272, 12, 248, 17);

    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(8, 124 + kKeuzeHoogte + kApparaatHoogte, 520, 18 + kOorzaakExtra);
    leesbaarheid::ZetTekstKleur(Label4, Qt::blue);
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Causes and device names come from outside (a port's name, an adapter's product text):
    // shown as they are, never as markup.
    Label4->setTextFormat(Qt::PlainText);

    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(8, 41 + 1, 520, kApparaatHoogte - 2);
    Label5->setTextFormat(Qt::PlainText);
    ApparaatTimer = new QTimer(this);
    ApparaatTimer->setObjectName(QStringLiteral("ApparaatTimer"));
    ApparaatTimer->setInterval(kApparaatMs);
    connect(ApparaatTimer, &QTimer::timeout, this, &TForm7::ToonApparaat);

    Button4 = MaakKnop(this, "Button4", tr("&Terug"),
                       QRect(224, 144 + kKeuzeHoogte + kApparaatHoogte + kOorzaakExtra, 89, 25));
    Diagnose = new QLabel(this);
    Diagnose->setObjectName(QStringLiteral("Diagnose"));
    Diagnose->setGeometry(328, 144 + kKeuzeHoogte + kApparaatHoogte + kOorzaakExtra, 200, 25);
    Diagnose->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Diagnose->setTextFormat(Qt::RichText);
    Diagnose->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Diagnose->setText(QStringLiteral("<a href=\"dokter\">%1</a>").arg(tr("Diagnose...")));
    Diagnose->setToolTip(tr("Waarom deze poort niet werkt, en wat te doen"));
    Diagnose->hide();
    connect(Diagnose, &QLabel::linkActivated, this, [this] {
        if (const int n = DokterPoort(Label4->text()); n > 0) emit DiagnoseGevraagd(n);
    });

    for (QWidget* w : std::initializer_list<QWidget*>{
             Panel1, Panel2, Panel3, Label1, ComboBox1, Button2, Button3, RadioButton8k,
             RadioButton2k, Label2, HexEdit1, Label3, Label4, Label5, Gauge1, Button4}) {
        GeefHelpMenu(w);
    }
    GeefHelpMenu(Panel4);
    GeefHelpMenu(CheckBox1, kHelpReservekopie);
    GeefHelpMenu(CheckBox2, kHelpControle);

    // For screen readers: the fields by their captions, the lines by what they show. The result
    // and cause lines keep their text as their name, so that every change of it is announced.
    toegankelijkheid::NoemNaarLabels(this);
    Gauge1->setAccessibleName(tr("Voortgang"));
    Label3->setAccessibleDescription(tr("Resultaat van de overdracht"));
    Label4->setAccessibleDescription(tr("Oorzaak"));
    Label5->setAccessibleDescription(tr("Apparaat op de poort"));

    Overdracht = new TOverdracht(this);
    CommPort = Overdracht->Poort();
    TimeOutTimer = Overdracht->TimeOutTimer();
    WachtTimer = Overdracht->WachtTimer();
    connect(Overdracht, &TOverdracht::Voortgang, this, [this](int gedaan) { Voortgang(gedaan); });
    Run = new TProgrammeerRun(
        *Overdracht,
        [this](const TOverdrachtResultaat& r, logboek::TDoel doel,
               std::optional<std::size_t> verschillen) { return LegVast(r, doel, verschillen); },
        this);
    connect(Run, &TProgrammeerRun::StapGewijzigd, this, &TForm7::StapBegint);
    connect(Run, &TProgrammeerRun::OverdrachtKlaar, this,
            [this](const TOverdrachtResultaat& r, logboek::TDoel, const logboek::TVastlegging& v,
                   TRunStap volgende) { OverdrachtKlaar(r, v, volgende); });
    connect(Run, &TProgrammeerRun::Klaar, this, [this] { ZetRust(); });
    // The cause line is written while the ending is handled (perhaps under a message box that
    // waits for the user): the link follows it as soon as the event loop turns.
    connect(Overdracht, &TOverdracht::Klaar, this,
            [this] { QTimer::singleShot(0, this, &TForm7::ToonDiagnose); });
    Verloop = new TProgrammeerVerloop(this);
    Verloop->Volg(*Run);

    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TForm7::ComboBox1Change);
    connect(RadioButton8k, &QRadioButton::clicked, this, &TForm7::RadioButton8kClick);
    connect(RadioButton2k, &QRadioButton::clicked, this, &TForm7::RadioButton2kClick);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);

    FormCreate();
    LaadKeuzes();
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm7::BewaarKeuzes);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm7::BewaarKeuzes);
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
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button2, Button4, Button3, ComboBox1, RadioButton8k,
                                         RadioButton2k, CheckBox1, CheckBox2}) {
        w->setEnabled(true);
    }
    Gauge1->setValue(0);
    Label3->setText(QStringLiteral("?"));
    Label4->clear();
    ToonDiagnose();
    if (Form1 && Form1->StringGrid1->isEnabled()) {
        VulVeld(HexEdit1, Instellingen.AlgemeenPaswoord);
    } else {
        Button3->setEnabled(false);
        HexEdit1->SetText(QString::fromLatin1(eeprom::kStandaardPaswoord));
    }
    const bool acht = ImageSoort == eeprom::ImageKind::K8;
    (acht ? RadioButton8k : RadioButton2k)->setChecked(true);
    KiesGrootte(acht);
    ToonApparaat();
    ApparaatTimer->start();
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
        Form1->LegStapVast(tr("Grootte"));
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
    ToonApparaat();
}

void TForm7::ToonApparaat() {
    const int n = PoortNummer();
    const QString regel =
        n > 0 ? QString::fromStdString(poorten::ApparaatRegel(n, VaPortsDir())) : QString();
    if (Label5->text() != regel) {
        Label5->setText(regel);
        Label5->setToolTip(regel);
    }
}

void TForm7::ToonDiagnose() {
    Diagnose->setVisible(DokterPoort(Label4->text()) > 0);
}

QString TForm7::Paswoord() const {
    if (isVisible()) return HexEdit1->text();
    // As OnShow fills the field.
    return Form1 && Form1->StringGrid1->isEnabled()
               ? QString::fromStdString(Instellingen.AlgemeenPaswoord)
               : QString::fromLatin1(eeprom::kStandaardPaswoord);
}

bool TForm7::ControleerPaswoord(std::string& tekst) {
    if (eeprom::ControleerLengte(tekst, HexEdit1->text().toStdString(), kPaswoordLengte)) {
        return true;
    }
    MeldLengteFout(this, HexEdit1, kPaswoordLengte);
    return false;
}

void TForm7::ZetBezig() {
    // The choices hold for the whole run, so they cannot change during it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button2, Button3, Button4, ComboBox1, RadioButton8k,
                                         RadioButton2k, CheckBox1, CheckBox2}) {
        w->setEnabled(false);
    }
    Diagnose->hide();
}

void TForm7::ZetRust() {
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button4, ComboBox1, RadioButton8k,
                                                      RadioButton2k, CheckBox1, CheckBox2}) {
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
    if (Run->Bezig()) return;
    ZetBezig();
    Gauge1->setValue(0);
    Label4->clear();
    (void)Overdracht->ZetPoort(PoortNummer());
    TRunOpdracht lezen;
    lezen.grootte = laatsteAdres_ + 1;
    lezen.paswoord = TOverdracht::PaswoordBytes(paswoord);
    lezen.lezen = true;
    (void)Run->Start(std::move(lezen));
}

void TForm7::Voortgang(int gedaan) {
    if (gedaan % stap_ == 0) VerhoogGauge();
}

void TForm7::ToonAantal(const TOverdrachtResultaat& r) {
    const bool lezen = r.richting == TOverdrachtRichting::Lezen;
    const bool gelukt = r.Gelukt();
    const bool tijd = IsTijdFout(r);
    if (lezen && (gelukt || tijd || r.uitkomst == TOverdrachtUitkomst::Verbroken)) {
        Label3->setText(tr("%1 : bytes gelezen.").arg(r.aantal));
    } else if (!lezen && gelukt) {
        Label3->setText(tr("%1 : bytes geschreven.").arg(r.aantal));
    }
}

void TForm7::MeldMislukking(const TOverdrachtResultaat& r) {
    if (afsluiten_) return;  // the program ends: nobody is left to answer a message box
    const bool tijd = IsTijdFout(r);
    if (tijd && r.richting == TOverdrachtRichting::Programmeren) {
        // The radio's echo stayed away: no time-out of a read, the cause says what happened.
        if (r.sluitFout) berichten::ToonFout(this, QString::fromStdString(r.sluitFout->text));
        berichten::ToonFout(this, QString::fromStdString(r.oorzaak));
    } else if (tijd) {
        if (r.sluitFout) berichten::ToonFout(this, QString::fromStdString(r.sluitFout->text));
        berichten::Toon(this, tr("Timeout"), berichten::kFout, QMessageBox::Ok);
    } else if (r.uitkomst == TOverdrachtUitkomst::Verbroken) {
        berichten::ToonFout(this, QString::fromStdString(r.oorzaak));
    } else if (r.uitkomst == TOverdrachtUitkomst::PoortFout) {
        // A port that would not open gets its cause as a second line; other port errors keep
        // the port's own text.
        berichten::ToonFout(this, QString::fromStdString(r.geopend ? r.Melding() : r.Tekst()));
    }
}

void TForm7::StapBegint(TRunStap stap) {
    switch (stap) {
        case TRunStap::Lezen:
            if (Run->Opdracht().programmeren) {
                Label4->setText(tr("Eerst wordt de radio gelezen voor een reservekopie."));
            }
            break;
        case TRunStap::Programmeren:
        case TRunStap::Teruglezen:
        case TRunStap::TeruglezenOud:
            Gauge1->setValue(0);
            break;
        default:
            break;
    }
}

void TForm7::OverdrachtKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                             TRunStap volgende) {
    const bool verder = volgende != TRunStap::Klaar;
    switch (Run->Huidig()) {
        case TRunStap::Lezen:
            if (Run->Opdracht().programmeren) return ReservekopieKlaar(r, v, verder);
            return LeesOfProgrammeerKlaar(r, v, verder);
        case TRunStap::Programmeren:
            return LeesOfProgrammeerKlaar(r, v, verder);
        default:
            return ControleKlaar(r, v, verder);
    }
}

void TForm7::LeesOfProgrammeerKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                                    bool verder) {
    const bool lezen = r.richting == TOverdrachtRichting::Lezen;
    const bool gelukt = r.Gelukt();
    ToonAantal(r);
    if (lezen && gelukt) {
        if (Form1) Form1->BewaarWerkKopie();
        std::copy(r.image.begin(), r.image.end(), EEprom.begin());
        if (Form1) {
            Form1->StringGrid1->setEnabled(true);
            Form1->LeesEEpromData();
            Form1->ZetBewerkStand();
            Form1->OnthoudWerk();
            Form1->BeginGeschiedenis();
        }
    } else if (gelukt) {
        if (Form1) Form1->OnthoudWerk(r.image);
    }
    // The run goes on only after this ending's messages, so that no transfer starts while one
    // of them waits for the user.
    if (!verder) ZetRust();
    Label4->setText(OorzaakRegel(r));
    Label4->setToolTip(Label4->text());
    if (!lezen && gelukt && !reservekopie_.isEmpty()) ToonReservekopie();
    Waarschuw(r, v);
    MeldMislukking(r);
    if (verder) {
        Label4->setText(tr("Geprogrammeerd; de radio wordt zo teruggelezen."));
        Label4->setToolTip(QString());
    }
}

void TForm7::ReservekopieKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                               bool verder) {
    // The radio's bytes are only kept: the image in the editor stays what is to be programmed.
    ToonAantal(r);
    Waarschuw(r, v);
    reservekopie_ = QString::fromStdString(v.backup);
    if (!r.Gelukt()) {
        Label4->setText(OorzaakRegel(r));
        Label4->setToolTip(Label4->text());
        ZetRust();
        MeldMislukking(r);
    } else if (v.backup.empty()) {
        // Programming follows only once what the radio held is safe in a file.
        const QString tekst =
            tr("De reservekopie van de radio kon niet bewaard worden; er is niets geprogrammeerd.");
        Label4->setText(tekst);
        Label4->setToolTip(tekst);
        ZetRust();
        if (!afsluiten_) berichten::Toon(this, tekst, berichten::kFout, QMessageBox::Ok);
    } else {
        ToonReservekopie();
    }
    if (!verder) ZetRust();
}

void TForm7::ControleKlaar(const TOverdrachtResultaat& r, const logboek::TVastlegging& v,
                           bool verder) {
    if (verder) {
        // No answer to the new password: the run asks once more with the one the radio was
        // programmed with.
        Waarschuw(r, v);
        Label4->setText(
            tr("Geen antwoord op het nieuwe paswoord; teruglezen met het paswoord hierboven."));
        Label4->setToolTip(QString());
        return;
    }
    if (r.Gelukt()) {
        const std::vector<listing::AdresVerschil>& verschillen = Run->TotNu().verschillen;
        const std::size_t n = verschillen.size();
        if (n == 0) {
            Label3->setText(tr("Gecontroleerd: de radio is gelijk aan het image"));
            Label4->clear();
            Label4->setToolTip(QString());
            if (!reservekopie_.isEmpty()) ToonReservekopie();
            if (Run->TotNu().metOudPaswoord) {
                // Worth more than the backup's name: the radio kept its old password.
                Label4->setText(
                    tr("De radio antwoordt op het paswoord hierboven, niet op dat van het image."));
                Label4->setToolTip(Label4->text());
            }
        } else {
            Label3->setText((n == 1 ? tr("Controle mislukt: %1 adres verschilt")
                                    : tr("Controle mislukt: %1 adressen verschillen"))
                                .arg(n));
            Label4->setText(EersteAdressen(verschillen, Label4, Label4->width()));
            Label4->setToolTip(
                QString::fromStdString(listing::AdresLijst(verschillen, kTipAdressen)).trimmed());
        }
    } else {
        Label3->setText(tr("Controle mislukt: de radio kon niet teruggelezen worden"));
        Label4->setText(OorzaakRegel(r));
        Label4->setToolTip(Label4->text());
    }
    ZetRust();
    Waarschuw(r, v);
    MeldMislukking(r);
}

void TForm7::ToonReservekopie() {
    Label4->setText(tr("Reservekopie van de radio: %1").arg(QFileInfo(reservekopie_).fileName()));
    Label4->setToolTip(reservekopie_);
}

logboek::TVastlegging TForm7::LegVast(const TOverdrachtResultaat& r, logboek::TDoel doel,
                                      std::optional<std::size_t> verschillen) {
    logboek::TOverdrachtContext context;
    context.programma = "korvain9";
    context.doel = doel;
    context.verschillen = verschillen;
    logboek::TVastlegging v = logboek::TNaOverdracht().LegVast(r, context, meldingen_);
    emit Vastgelegd();
    return v;
}

void TForm7::Waarschuw(const TOverdrachtResultaat& r, const logboek::TVastlegging& v) {
    if (afsluiten_) return;  // the program ends: nobody is left to answer a message box
    for (const std::string& w : v.waarschuwingen) {
        const QString tekst = QString::fromStdString(w);
        // The transfer itself stands: the warning says so first.
        berichten::Toon(this,
                        r.Gelukt() ? tr("De overdracht is gelukt, maar %1").arg(tekst) : tekst,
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
    // A run already going on takes no second one (the button is disabled meanwhile).
    if (Run->Bezig()) return;
    // The dialog stays open beside the main window, so the user may have gone back to the
    // grid and left an editor open there: what the radio gets is what the grid shows.
    if (Form1 && !Form1->BevestigOpenEditor()) return;
    // The trimmed text becomes the general password of the settings model (not of the image).
    if (!ControleerPaswoord(Instellingen.AlgemeenPaswoord)) return;
    Gauge1->setValue(0);
    Label4->clear();
    ZetBezig();
    (void)Overdracht->ZetPoort(PoortNummer());
    reservekopie_.clear();
    // Every transfer of the run uses the password and the size of this click.
    TRunOpdracht programmeren;
    programmeren.grootte = laatsteAdres_ + 1;
    programmeren.paswoord = TOverdracht::PaswoordBytes(Instellingen.AlgemeenPaswoord);
    programmeren.lezen = CheckBox1->isChecked();
    programmeren.programmeren = true;
    programmeren.controleren = CheckBox2->isChecked();
    programmeren.reservekopieVereist = true;
    if (programmeren.lezen) {
        // The image as it is at the click: the main window stays usable during the read and
        // the rest after it.
        programmeren.image.assign(EEprom.begin(), EEprom.begin() + programmeren.grootte);
    } else {
        // Edits made during the run reach the radio for the addresses not sent yet.
        programmeren.bron = EEprom.data();
    }
    (void)Run->Start(std::move(programmeren));
}

void TForm7::Button4Click() {
    reject();
}

void TForm7::reject() {
    if (!Button4->isEnabled()) return;
    TDialoogVenster::reject();
}

void TForm7::BeeindigOverdracht() {
    afsluiten_ = true;
    // Nothing of the run follows: not after a rest, nor after the ending just told.
    if (Run->Bezig()) {
        Run->Stop();
    } else {
        Overdracht->Annuleer();
    }
    ZetRust();
}

QString TForm7::AfsluitVraag() const {
    Stap stap = Verloop->Huidig();
    // A transfer outside a run (none starts one) is taken by its direction.
    if (stap == Stap::Rust && Overdracht->Bezig()) {
        stap = Overdracht->ProgrammeerModus() ? Stap::Programmeren : Stap::Lezen;
    }
    switch (stap) {
        case Stap::Rust:
            break;
        case Stap::Lezen:
            return tr(
                "Er wordt nog gelezen: afsluiten breekt het lezen af en het image blijft zoals "
                "het was. Toch afsluiten?");
        case Stap::Reservekopie:
        case Stap::RustVoorProgrammeren:
            return tr(
                "Er wordt nog een reservekopie van de radio gelezen: afsluiten breekt het af en "
                "er wordt niets geprogrammeerd. Toch afsluiten?");
        case Stap::Programmeren:
            return tr(
                "Er wordt nog geprogrammeerd: afsluiten laat de radio half geprogrammeerd "
                "achter. Toch afsluiten?");
        case Stap::RustVoorControle:
        case Stap::Controle:
            return tr(
                "De radio wordt nog teruggelezen ter controle: afsluiten breekt de controle af; "
                "de radio is wel geprogrammeerd. Toch afsluiten?");
    }
    return {};
}

bool TForm7::MagAfsluiten(std::function<void()> daarna) {
    const QString vraag = AfsluitVraag();
    if (vraag.isEmpty() || afsluiten_) return true;
    // Asked once: a second Afsluiten while the question waits adds nothing.
    if (vraagtAfsluiten_) return false;
    vraagtAfsluiten_ = true;
    berichten::Vraag(this, vraag, berichten::kWaarschuwing, QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No,
                     [this, daarna = std::move(daarna)](QMessageBox::StandardButton knop) {
                         vraagtAfsluiten_ = false;
                         if (knop != QMessageBox::Yes) return;
                         // Also when the run ended meanwhile: the user chose to end the program.
                         BeeindigOverdracht();
                         daarna();
                     });
    return false;
}

void TForm7::OnClose() {
    ApparaatTimer->stop();
    // The final wait ends with the dialog too: nothing of a transfer runs once it has closed,
    // and no step of the run follows.
    Run->Verlaat();
}

void TForm7::LaadKeuzes() {
    const QSettings voorkeur(kVoorkeurMap, kVoorkeurBestand);
    CheckBox1->setChecked(voorkeur.value(kSleutelReservekopie, false).toBool());
    CheckBox2->setChecked(voorkeur.value(kSleutelControle, false).toBool());
}

void TForm7::BewaarKeuzes() const {
    QSettings voorkeur(kVoorkeurMap, kVoorkeurBestand);
    // The program's configuration folder is the user's alone, as its state and data folders
    // are; should it fail, QSettings finds the same cause and the choices are simply not kept.
    std::string fout;
    (void)eeprom::MaakPriveMap(QFileInfo(voorkeur.fileName()).absolutePath().toStdString(), 1,
                               fout);
    voorkeur.setValue(kSleutelReservekopie, CheckBox1->isChecked());
    voorkeur.setValue(kSleutelControle, CheckBox2->isChecked());
}

void TForm7::ShowHelp() {
    TForm1::ShowHelp();
}
