#include "Batch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include "Berichten.h"
#include "ChannelCodec.h"
#include "Image.h"
#include "Main.h"
#include "Toegankelijkheid.h"
#include "ValueTables.h"

TForm2* Form2 = nullptr;

namespace {

constexpr int kHelpContext = 10;
// The highest frequency eight BCD digits hold: 999.99999 MHz in units of 10 Hz.
constexpr long long kHoogsteFrequentie = 99999999;

QString Tekst(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QStringList Teksten(const std::vector<std::string_view>& lijst) {
    QStringList uit;
    for (std::string_view s : lijst) uit << Tekst(s);
    return uit;
}

// The whole number a text of decimal digits stands for. Anything else, an empty text
// included, is the conversion error the general error handler shows.
long long HeelGetal(const QString& tekst) {
    // Eighteen digits cannot overflow; the fields hold at most eight.
    if (tekst.isEmpty() || tekst.size() > 18) throw eeprom::EConversieFout(tekst.toStdString());
    long long waarde = 0;
    for (const QChar c : tekst) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw eeprom::EConversieFout(tekst.toStdString());
        waarde = waarde * 10 + c.digitValue();
    }
    return waarde;
}

// A frequency field in units of 10 Hz: its text without the point, read as a whole number.
long long Frequentie(const QLineEdit* veld) {
    QString t = TForm1::MaskerTekst(veld);
    t.remove(QLatin1Char('.'));
    return HeelGetal(t);
}

// Eight digits with a point after the third: the form the channel codec takes.
QString FrequentieTekst(long long f) {
    QString t = QStringLiteral("%1").arg(f, 8, 10, QLatin1Char('0'));
    t.insert(t.size() - 5, QLatin1Char('.'));
    return t;
}

// The channel spacing of a raster, in units of 10 Hz, by its place in the raster list:
// "20(5)" and "20(6,25)" step 20 kHz, "12,5(5)" and "12,5(6,25)" 12.5 kHz.
int Stap(int rasterIndex) {
    switch (rasterIndex) {
        case 0:
        case 2:
            return 2000;
        case 1:
        case 3:
            return 1250;
        default:
            return 0;
    }
}

}  // namespace

TForm2::TForm2(QWidget* parent) : TDialoogVenster(tr("Batch programmeren"), parent) {
    Form2 = this;
    setFixedSize(478, 255);
    // The small font the fixed layout of 478 x 255 pixels was drawn for.
    QFont klein = font();
    klein.setPointSize(8);
    setFont(klein);

    // The range: channel numbers and the position of the first record.
    QWidget* bereik = MaakPanel(this, "Panel1", QRect(0, 0, width(), 41));
    auto label = [](QWidget* ouder, const QString& tekst, int x, int y) {
        auto* l = new QLabel(tekst, ouder);
        l->move(x, y);
        return l;
    };
    // Qt's mask characters: 0 = digit allowed, 9 = digit required.
    auto masker = [](QWidget* ouder, const char* m, int x, int y, int breedte) {
        auto* e = new QLineEdit(ouder);
        e->setInputMask(QString::fromLatin1(m));
        e->setGeometry(x, y, breedte, 21);
        return e;
    };
    QLabel* vanLabel = label(bereik, tr("Kanaal nummers:"), 8, 12);
    MaskEdit3 = masker(bereik, "000;_", 110, 9, 36);
    QLabel* totLabel = label(bereik, tr("tot"), 156, 12);
    MaskEdit4 = masker(bereik, "000;_", 178, 9, 36);
    QLabel* startLabel = label(bereik, tr("Start positie"), 268, 12);
    MaskEdit5 = masker(bereik, "000;_", 346, 9, 36);

    // Frequencies, squelch, power, raster and the CTCSS switches.
    QWidget* kanaal = MaakPanel(this, "Panel2", QRect(0, 41, width(), 72));
    static const char* const kKop1[] = {
        QT_TRANSLATE_NOOP("TForm2", "Frequentie"), QT_TRANSLATE_NOOP("TForm2", "Squelch"),
        QT_TRANSLATE_NOOP("TForm2", "HF power"), QT_TRANSLATE_NOOP("TForm2", "Raster"),
        QT_TRANSLATE_NOOP("TForm2", "CTCSS")};
    static const int kBreedte1[] = {145, 65, 60, 85, 60};
    HeaderControl1 = MaakKop(kanaal, kKop1, kBreedte1, 5);
    const int x1 = HeaderControl1->x();
    label(kanaal, tr("TX"), x1 + 8, 27);
    MaskEdit1 = masker(kanaal, "999.99999;_", x1 + 30, 24, 80);
    label(kanaal, tr("RX"), x1 + 8, 49);
    MaskEdit2 = masker(kanaal, "999.99999;_", x1 + 30, 46, 80);
    ComboBox1 = MaakLijst(kanaal, x1 + 147, 24, 61);
    ComboBox2 = MaakLijst(kanaal, x1 + 212, 24, 56);
    ComboBox3 = MaakLijst(kanaal, x1 + 271, 24, 84);
    label(kanaal, tr("TX"), x1 + 362, 27);
    CheckBox1 = new QCheckBox(kanaal);
    CheckBox1->move(x1 + 388, 26);
    label(kanaal, tr("RX"), x1 + 362, 49);
    CheckBox2 = new QCheckBox(kanaal);
    CheckBox2->move(x1 + 388, 48);

    // Tone code, CTCSS tones and scanning.
    QWidget* toon = MaakPanel(this, "Panel3", QRect(0, 113, width(), 72));
    static const char* const kKop2[] = {QT_TRANSLATE_NOOP("TForm2", "Tooncode"),
                                        QT_TRANSLATE_NOOP("TForm2", "CTCSS"),
                                        QT_TRANSLATE_NOOP("TForm2", "Scannen")};
    static const int kBreedte2[] = {105, 135, 125};
    HeaderControl2 = MaakKop(toon, kKop2, kBreedte2, 3);
    const int x2 = HeaderControl2->x();
    label(toon, tr("Standaard"), x2 + 3, 22);
    ComboBox4 = MaakLijst(toon, x2 + 3, 40, 62);
    label(toon, tr("Herhaal"), x2 + 67, 22);
    ComboBox5 = MaakLijst(toon, x2 + 67, 40, 36);
    label(toon, tr("TX"), x2 + 112, 22);
    ComboBox6 = MaakLijst(toon, x2 + 108, 40, 64);
    label(toon, tr("RX"), x2 + 178, 22);
    ComboBox7 = MaakLijst(toon, x2 + 174, 40, 64);
    label(toon, tr("Toon"), x2 + 247, 22);
    ComboBox8 = MaakLijst(toon, x2 + 243, 40, 40);
    label(toon, tr("Optie"), x2 + 290, 22);
    ComboBox9 = MaakLijst(toon, x2 + 286, 40, 76);

    Gauge1 = new QProgressBar(this);
    Gauge1->setGeometry(8, 190, 462, 16);
    Gauge1->setFormat(QStringLiteral("%p%"));
    Gauge1->setTextVisible(true);
    Gauge1->setAlignment(Qt::AlignCenter);
    Gauge1->setStyleSheet(QStringLiteral(
        "QProgressBar { background-color: palette(button); border: 1px solid palette(mid);"
        " text-align: center; }"
        "QProgressBar::chunk { background-color: #0000ff; }"));
    Gauge1->hide();

    Button1 = MaakKnop(this, "Button1", tr("&Ok"), QRect(148, 218, 80, 27));
    Button2 = MaakKnop(this, "Button2", tr("&Terug"), QRect(250, 218, 80, 27));
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);

    for (QWidget* w : {bereik, kanaal, toon}) VolgHelp(w);
    for (QWidget* w : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5}) VolgHelp(w);
    for (QWidget* w : {CheckBox1, CheckBox2}) VolgHelp(w);
    for (QWidget* w : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7,
                       ComboBox8, ComboBox9})
        VolgHelp(w);

    // The captions above and beside the fields are short ("TX", "tot"): each field is tied to
    // its caption and named for screen readers by what it is for.
    for (auto [l, veld] : {std::pair{vanLabel, MaskEdit3}, std::pair{totLabel, MaskEdit4},
                           std::pair{startLabel, MaskEdit5}}) {
        l->setBuddy(veld);
    }
    const std::pair<QWidget*, const char*> namen[] = {
        {MaskEdit3, QT_TRANSLATE_NOOP("TForm2", "Eerste kanaalnummer")},
        {MaskEdit4, QT_TRANSLATE_NOOP("TForm2", "Laatste kanaalnummer")},
        {MaskEdit5, QT_TRANSLATE_NOOP("TForm2", "Startpositie")},
        {MaskEdit1, QT_TRANSLATE_NOOP("TForm2", "TX-frequentie")},
        {MaskEdit2, QT_TRANSLATE_NOOP("TForm2", "RX-frequentie")},
        {ComboBox1, QT_TRANSLATE_NOOP("TForm2", "Squelch")},
        {ComboBox2, QT_TRANSLATE_NOOP("TForm2", "HF power")},
        {ComboBox3, QT_TRANSLATE_NOOP("TForm2", "Raster")},
        {CheckBox1, QT_TRANSLATE_NOOP("TForm2", "CTCSS TX aan")},
        {CheckBox2, QT_TRANSLATE_NOOP("TForm2", "CTCSS RX aan")},
        {ComboBox4, QT_TRANSLATE_NOOP("TForm2", "Tooncode standaard")},
        {ComboBox5, QT_TRANSLATE_NOOP("TForm2", "Tooncode herhaal")},
        {ComboBox6, QT_TRANSLATE_NOOP("TForm2", "CTCSS-toon TX")},
        {ComboBox7, QT_TRANSLATE_NOOP("TForm2", "CTCSS-toon RX")},
        {ComboBox8, QT_TRANSLATE_NOOP("TForm2", "Scantoon")},
        {ComboBox9, QT_TRANSLATE_NOOP("TForm2", "Scanoptie")},
        {Gauge1, QT_TRANSLATE_NOOP("TForm2", "Voortgang")}};
    for (const auto& [w, naam] : namen) {
        toegankelijkheid::Noem(w, QCoreApplication::translate("TForm2", naam));
    }
    // The members' names as object names, so that a window inspector or a test finds them.
    const std::pair<QWidget*, const char*> objecten[] = {
        {MaskEdit1, "MaskEdit1"}, {MaskEdit2, "MaskEdit2"}, {MaskEdit3, "MaskEdit3"},
        {MaskEdit4, "MaskEdit4"}, {MaskEdit5, "MaskEdit5"}, {ComboBox1, "ComboBox1"},
        {ComboBox2, "ComboBox2"}, {ComboBox3, "ComboBox3"}, {ComboBox4, "ComboBox4"},
        {ComboBox5, "ComboBox5"}, {ComboBox6, "ComboBox6"}, {ComboBox7, "ComboBox7"},
        {ComboBox8, "ComboBox8"}, {ComboBox9, "ComboBox9"}, {CheckBox1, "CheckBox1"},
        {CheckBox2, "CheckBox2"}, {Gauge1, "Gauge1"}};
    for (const auto& [w, naam] : objecten) w->setObjectName(QString::fromLatin1(naam));
    // Tab goes through the window as it was made, which is as it is laid out: the range, then
    // each header's section from left to right, down its fields.
    FormCreate();
}

QHeaderView* TForm2::MaakKop(QWidget* panel, const char* const* teksten, const int* breedtes,
                             int n) {
    auto* secties = new QStandardItemModel(1, n, panel);
    auto* kop = new QHeaderView(Qt::Horizontal, panel);
    kop->setModel(secties);
    int totaal = 0;
    for (int i = 0; i < n; ++i) {
        secties->setHeaderData(i, Qt::Horizontal,
                               QCoreApplication::translate("TForm2", teksten[i]));
        kop->resizeSection(i, breedtes[i]);
        totaal += breedtes[i];
    }
    kop->setSectionResizeMode(QHeaderView::Fixed);
    kop->setSectionsMovable(false);
    kop->setSectionsClickable(false);
    kop->setDefaultAlignment(Qt::AlignCenter);
    kop->setGeometry((panel->width() - totaal) / 2, 3, totaal, 17);
    return kop;
}

QComboBox* TForm2::MaakLijst(QWidget* panel, int x, int y, int breedte) {
    auto* lijst = new QComboBox(panel);
    // Selection only: a text outside the value tables has no code to store.
    lijst->setEditable(false);
    lijst->setMaxVisibleItems(16);
    lijst->setGeometry(x, y, breedte, 21);
    return lijst;
}

void TForm2::VolgHelp(QWidget* w) {
    w->installEventFilter(this);
    GeefHelpMenu(w);
}

void TForm2::FormCreate() {
    MaskEdit3->setText(QStringLiteral("000"));
    MaskEdit4->setText(QStringLiteral("000"));
    MaskEdit5->setText(QStringLiteral("001"));
    MaskEdit1->setText(Tekst(eeprom::kDefaultBatchFrequency));
    MaskEdit2->setText(Tekst(eeprom::kDefaultBatchFrequency));

    struct Vulling {
        QComboBox* lijst;
        std::vector<std::string_view> teksten;
        int index;
    };
    const Vulling vullingen[] = {
        {ComboBox1, eeprom::SquelchList().Texts(), 0},
        {ComboBox2, eeprom::PowerList().Texts(), 3},
        {ComboBox3, eeprom::RasterList().Texts(), 3},
        {ComboBox4, eeprom::ToneSystemList().Texts(), 0},
        {ComboBox5, eeprom::RepeatDigitList().Texts(), 14},
        {ComboBox6, eeprom::CtcssTexts(), 38},
        {ComboBox7, eeprom::CtcssTexts(), 38},
        {ComboBox8, eeprom::ScanToneList().Texts(), 15},
        {ComboBox9, eeprom::OptionList().Texts(), 0},
    };
    for (const Vulling& v : vullingen) {
        v.lijst->addItems(Teksten(v.teksten));
        v.lijst->setCurrentIndex(v.index);
    }
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
}

void TForm2::showEvent(QShowEvent* event) {
    Button2->setEnabled(true);
    Gauge1->hide();
    TDialoogVenster::showEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
    // Closed while a field was refusing (the click on "&Terug" took its focus): the field
    // keeps its text, and the next "&Ok" refuses it again; no message pops up meanwhile.
    weigerend_ = nullptr;
    TDialoogVenster::hideEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == MaskEdit1 || watched == MaskEdit2) &&
        FrequentieFilter(static_cast<QLineEdit*>(watched), event)) {
        return true;
    }
    const bool lijst = qobject_cast<QComboBox*>(watched) != nullptr;
    if ((!lijst && event->type() == QEvent::MouseButtonPress) ||
        (lijst && event->type() == QEvent::ContextMenu)) {
        HelpContext = kHelpContext;
    }
    return TDialoogVenster::eventFilter(watched, event);
}

bool TForm2::FrequentieOnvolledig(const QLineEdit* veld) {
    return veld->isModified() && !veld->hasAcceptableInput();
}

QString& TForm2::BeginTekst(const QLineEdit* veld) {
    return veld == MaskEdit1 ? beginTekst1_ : beginTekst2_;
}

bool TForm2::FrequentieFilter(QLineEdit* veld, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn: {
            // A new visit starts unchanged. The focus coming back from another window or a
            // pop-up, or to a refusing field (still changed), is no new visit.
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            if (reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason &&
                !veld->isModified()) {
                BeginTekst(veld) = veld->text();
            }
            return false;
        }
        case QEvent::FocusOut: {
            const auto reden = static_cast<QFocusEvent*>(event)->reason();
            if (reden == Qt::ActiveWindowFocusReason || reden == Qt::PopupFocusReason ||
                weigerend_ != nullptr || !isVisible()) {
                return false;
            }
            if (FrequentieOnvolledig(veld)) {
                WeigerVerlaten(veld);
            } else {
                veld->setModified(false);  // left whole: the visit is over
            }
            return false;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                FrequentieOnvolledig(veld)) {
                veld->setText(BeginTekst(veld));
                veld->setModified(false);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void TForm2::WeigerVerlaten(QLineEdit* veld) {
    // Shown once the focus change has settled: a message box in the middle of it would
    // leave the focus wherever the change was heading.
    weigerend_ = veld;
    QTimer::singleShot(0, this, [this] { ToonWeigering(); });
}

void TForm2::ToonWeigering() {
    QLineEdit* veld = std::exchange(weigerend_, nullptr);
    if (veld == nullptr || !isVisible()) return;
    veld->setFocus();
    berichten::ToonFout(this, TForm1::kOngeldigeInvoer);
    veld->setFocus();
}

void TForm2::Weiger(const QString& tekst) {
    berichten::Toon(this, tekst, berichten::kFoutmelding);
}

void TForm2::Button1Click() {
    // A frequency field left incomplete refuses the run as it refuses to be left.
    if (weigerend_ == nullptr) {
        for (QLineEdit* veld : {MaskEdit1, MaskEdit2}) {
            if (FrequentieOnvolledig(veld)) {
                weigerend_ = veld;
                break;
            }
        }
    }
    if (weigerend_ != nullptr) {
        ToonWeigering();
        return;
    }
    // Everything is read and checked before the first byte is written, so a run writes all
    // its records or none.
    long long eerste = 0;
    long long aantal = 0;
    long long start = 0;
    long long tx = 0;
    long long rx = 0;
    try {
        eerste = HeelGetal(TForm1::MaskerTekst(MaskEdit3).trimmed());
        const long long laatste = HeelGetal(TForm1::MaskerTekst(MaskEdit4).trimmed());
        aantal = laatste - eerste + 1;
        if (aantal < 0) {
            throw std::range_error(
                tr("Value must be between %1 and %2").arg(1).arg(2147483647).toStdString());
        }
        start = HeelGetal(TForm1::MaskerTekst(MaskEdit5).trimmed());
        if (aantal > 0) {
            tx = Frequentie(MaskEdit1);
            rx = Frequentie(MaskEdit2);
        }
    } catch (const std::exception& e) {
        berichten::ToonFout(this, QString::fromStdString(e.what()));
        return;
    }

    const long long stap = Stap(ComboBox3->currentIndex());
    if (aantal > 0) {
        const int posities = eeprom::ChannelCount(ImageSoort);
        const long long laatstePositie = start + aantal - 1;
        if (start < 1 || laatstePositie > posities) {
            Weiger(tr("De posities %1 tot en met %2 passen niet in de kanaaltabel: "
                      "toegestaan zijn de posities 1 tot en met %3.")
                       .arg(start)
                       .arg(laatstePositie)
                       .arg(posities));
            return;
        }
        const long long verschuiving = (aantal - 1) * stap;
        const struct {
            const char* naam;
            long long start;
        } frequenties[] = {{"TX", tx}, {"RX", rx}};
        for (const auto& f : frequenties) {
            const long long hoogste = f.start + verschuiving;
            if (hoogste > kHoogsteFrequentie) {
                QString t = QString::number(hoogste);
                t.insert(t.size() - 5, QLatin1Char('.'));
                Weiger(tr("De %1 frequentie van het laatste kanaal (%2 MHz) is hoger "
                          "dan de hoogste frequentie van 999.99999 MHz.")
                           .arg(QString::fromLatin1(f.naam), t));
                return;
            }
        }
    }

    Button2->setEnabled(false);
    // A run of no records leaves the gauge at 0%.
    Gauge1->setRange(0, static_cast<int>(std::max(aantal, 1LL)));
    Gauge1->setValue(0);
    Gauge1->show();

    // Written into a copy that replaces the image at the end: should an encoder still refuse
    // a text, the image is left as it was.
    eeprom::Image werk = EEprom;
    try {
        for (long long i = 0; i < aantal; ++i) {
            const int positie = static_cast<int>(start + i);
            const std::array<QString, eeprom::kColumns> teksten = {
                QString::number(eerste + i),
                FrequentieTekst(tx + i * stap),
                FrequentieTekst(rx + i * stap),
                ComboBox1->currentText(),
                ComboBox2->currentText(),
                ComboBox3->currentText(),
                Tekst(CheckBox1->isChecked() ? eeprom::kJa : eeprom::kNee),
                Tekst(CheckBox2->isChecked() ? eeprom::kJa : eeprom::kNee),
                ComboBox4->currentText(),
                ComboBox5->currentText(),
                ComboBox6->currentText(),
                ComboBox7->currentText(),
                ComboBox8->currentText(),
                ComboBox9->currentText(),
            };
            for (int kolom = 0; kolom < eeprom::kColumns; ++kolom) {
                eeprom::SchrijfKanaalVeld(werk, kolom, positie,
                                          teksten[static_cast<std::size_t>(kolom)].toStdString());
            }
            Gauge1->setValue(static_cast<int>(i + 1));
        }
    } catch (const std::exception& e) {
        Button2->setEnabled(true);
        Gauge1->hide();
        berichten::ToonFout(this, QString::fromStdString(e.what()));
        return;
    }
    EEprom = werk;

    Form1->LeesEEpromData();
    Form1->ZetBewerkStand();
    Form1->LegStapVast(windowTitle());
    accept();
}

void TForm2::Button2Click() {
    reject();
}
