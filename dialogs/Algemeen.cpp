#include "Algemeen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "HexEdit.h"
#include "Main.h"
#include "SettingsMap.h"
#include "Toegankelijkheid.h"
#include "VeldOpslag.h"
#include "VensterWacht.h"

TForm3* Form3 = nullptr;

namespace {

const QString kHexMasker = QStringLiteral("0123456789abcdefABCDEF");
const QString kDigitMasker = QStringLiteral("0123456789");

const char* const kHelpEigenschap = "helpContext";

// Whether a press at pos of w is on w's own surface, not on a child. The scroll area that holds
// a window's contents when they do not fit the screen is part of the window's surface.
bool OpEigenOppervlak(const QWidget* w, const QPoint& pos) {
    const QWidget* kind = w->childAt(pos);
    if (kind == nullptr) return true;
    const QScrollArea* vlak = TVensterWacht::Schuifvlak(w);
    return vlak != nullptr && (kind == vlak || kind == vlak->viewport() || kind == vlak->widget());
}

// Room for n characters of the widest digit, so that a field shows what it can hold.
int VeldBreedte(const QWidget* w, int n) {
    return w->fontMetrics().horizontalAdvance(QString(std::max(n, 2), QLatin1Char('D'))) + 14;
}

QFrame* MaakPaneel(QWidget* ouder) {
    auto* p = new QFrame(ouder);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return p;
}

QGridLayout* PaneelRaster(QFrame* p) {
    auto* g = new QGridLayout(p);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    return g;
}

// A caption and its control in the panel's grid, at (row, pair).
void Plaats(QGridLayout* g, int rij, int paar, const QString& tekst, QWidget* veld) {
    auto* label = new QLabel(tekst, g->parentWidget());
    label->setBuddy(veld);
    g->addWidget(label, rij, 2 * paar, Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(veld, rij, 2 * paar + 1, Qt::AlignLeft | Qt::AlignVCenter);
}

QComboBox* MaakLijst(QWidget* ouder, const QStringList& items) {
    auto* c = new QComboBox(ouder);
    c->addItems(items);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// Selects index i, or nothing when i lies outside the list.
void KiesIndex(QComboBox* c, int i) {
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

}  // namespace

TForm3::TForm3(QWidget* parent) : TDialoogVenster(tr("Algemene instellingen"), parent) {
    Form3 = this;

    auto hex = [this](int n) {
        auto* e = new THexEdit(kHexMasker, true, n, this);
        e->setFixedWidth(VeldBreedte(e, n));
        return e;
    };
    auto digits = [this](int n, bool hoofdletters = false) {
        auto* e = new THexEdit(kDigitMasker, hoofdletters, n, this);
        e->setFixedWidth(VeldBreedte(e, n));
        return e;
    };
    auto vak = [this](const QString& tekst) { return new QCheckBox(tekst, this); };

    for (QFrame*& p : Panel) p = MaakPaneel(this);

    // Panel 1: identification.
    HexEdit1 = hex(2);
    HexEdit2 = hex(6);
    MaskEdit1 = new QLineEdit(this);
    // Two required digits, a blank shown as "_".
    MaskEdit1->setInputMask(QStringLiteral("99;_"));
    MaskEdit1->setFixedWidth(VeldBreedte(MaskEdit1, 2));
    {
        QGridLayout* g = PaneelRaster(Panel[0]);
        Plaats(g, 0, 0, tr("Software versie:"), HexEdit1);
        Plaats(g, 0, 1, tr("Fabrieks code:"), HexEdit2);
        Plaats(g, 0, 2, tr("Jaartal:"), MaskEdit1);
        g->setColumnStretch(6, 1);
    }

    // Panel 2: the radio's own selective-call codes.
    HexEdit3 = hex(8);
    HexEdit4 = hex(8);
    HexEdit5 = hex(8);
    HexEdit6 = hex(8);
    HexEdit7 = hex(8);
    HexEdit8 = hex(8);
    // The kinds are stored by their place in the list, never by their text.
    ComboBox1 = MaakLijst(this, {tr("Enkeltoon (Hz)"), tr("Enkeltoon (tab)"),
                                 tr("Dubbeltoon (tab)"), tr("toonvolgorde"), tr("geen")});
    HexEdit9 = hex(8);
    {
        QGridLayout* g = PaneelRaster(Panel[1]);
        Plaats(g, 0, 0, tr("Toongever:"), HexEdit3);
        Plaats(g, 0, 1, tr("Quiteringsontvanger:"), HexEdit4);
        Plaats(g, 1, 0, tr("Oproepcode:"), HexEdit5);
        Plaats(g, 1, 1, tr("Groepsoproep:"), HexEdit6);
        Plaats(g, 2, 0, tr("Quiteringsgever:"), HexEdit7);
        Plaats(g, 2, 1, tr("Identificatiegever:"), HexEdit8);
        Plaats(g, 3, 0, tr("Tweede toonsoort:"), ComboBox1);
        Plaats(g, 3, 1, tr("Tweede toonsoortcode:"), HexEdit9);
        g->setColumnStretch(4, 1);
    }

    // Panel 3: switch-on behaviour.
    HexEdit10 = digits(4);
    ComboBox2 = MaakLijst(this, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    HexEdit11 = digits(3);
    HexEdit12 = digits(1);
    HexEdit13 = digits(8, true);
    CheckBox10 = vak(tr("Aanzet kanaal = uitzet kanaal"));
    CheckBox11 = vak(tr("Aanzet volume = uitzet volume"));
    {
        QGridLayout* g = PaneelRaster(Panel[2]);
        Plaats(g, 0, 0, tr("Zendtijdbegrenzing:"), HexEdit10);
        Plaats(g, 0, 1, tr("Aantal kanaal digits:"), ComboBox2);
        Plaats(g, 1, 0, tr("Aanzet kanaal:"), HexEdit11);
        Plaats(g, 1, 1, tr("Aanzet volume:"), HexEdit12);
        Plaats(g, 2, 0, tr("Zender PLL:"), HexEdit13);
        g->addWidget(CheckBox10, 3, 0, 1, 2);
        g->addWidget(CheckBox11, 3, 2, 1, 2);
        g->setColumnStretch(4, 1);
    }

    // Panel 4: passwords.
    HexEdit14 = hex(8);
    HexEdit15 = hex(8);
    {
        QGridLayout* g = PaneelRaster(Panel[3]);
        Plaats(g, 0, 0, tr("Kanaal paswoord:"), HexEdit14);
        Plaats(g, 0, 1, tr("Algemeen paswoord:"), HexEdit15);
        g->setColumnStretch(4, 1);
    }

    // Panel 5: the general flags, bit 0 first.
    CheckBox1 = vak(tr("Programmeerbaar via front"));
    CheckBox2 = vak(tr("Follow me"));
    CheckBox3 = vak(tr("Bewaar oproepen"));
    CheckBox4 = vak(tr("Volgtelegram"));
    CheckBox5 = vak(tr("Identificatie ontvanger 1"));
    CheckBox6 = vak(tr("Identificatie ontvanger 2"));
    CheckBox7 = vak(tr("Toets piepje"));
    CheckBox8 = vak(tr("Auto uitschakeling"));
    {
        QGridLayout* g = PaneelRaster(Panel[4]);
        const std::array<QCheckBox*, 8> vakken = VlagVakken();
        // Down the columns, so that the long captions do not all share one row.
        for (int i = 0; i < 8; ++i) g->addWidget(vakken[i], i % 3, i / 3);
    }

    // Panel 6: hardware.
    ComboBox3 = MaakLijst(this, {QStringLiteral("469"), QStringLiteral("108")});
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setReadOnly(true);
        e->setFixedWidth(VeldBreedte(e, 2));
    }
    CheckBox9 = vak(tr("Luidspreker open"));
    {
        QGridLayout* g = PaneelRaster(Panel[5]);
        Plaats(g, 0, 0, tr("Max. aantal kanalen:"), ComboBox3);
        Plaats(g, 0, 1, tr("Aantal lusfilters:"), Edit1);
        Plaats(g, 0, 2, tr("Soort lusfilter:"), Edit2);
        g->addWidget(CheckBox9, 1, 0, 1, 2);
        g->setColumnStretch(6, 1);
    }

    ButtonOk = new QPushButton(tr("&Ok"), this);
    ButtonTerug = new QPushButton(tr("&Terug"), this);
    for (QPushButton* b : {ButtonOk, ButtonTerug}) {
        // Enter presses neither button, also not the one that has the focus.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(ButtonOk, &QPushButton::clicked, this, &TForm3::Button1Click);
    // What "&Ok" wrote is one step of the undo history, also when a field stopped it halfway.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        if (Form1 != nullptr) Form1->LegStapVast(windowTitle());
    });
    connect(ButtonTerug, &QPushButton::clicked, this, &QDialog::reject);
    // Escape presses "&Terug" wherever the focus is: the edit fields would otherwise take the
    // key as a refused character before the window sees it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ButtonTerug, &QPushButton::click);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ButtonOk);
    knoppen->addWidget(ButtonTerug);

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(4, 4, 4, 4);
    hoofd->setSpacing(2);
    for (QFrame* p : Panel) hoofd->addWidget(p);
    hoofd->addStretch(1);
    hoofd->addLayout(knoppen);

    setFixedSize(546, 448);

    // The members' names as object names, so that a window inspector or a test finds them.
    const std::pair<QWidget*, const char*> namen[] = {
        {HexEdit1, "HexEdit1"},     {HexEdit2, "HexEdit2"},
        {MaskEdit1, "MaskEdit1"},   {HexEdit3, "HexEdit3"},
        {HexEdit4, "HexEdit4"},     {HexEdit5, "HexEdit5"},
        {HexEdit6, "HexEdit6"},     {HexEdit7, "HexEdit7"},
        {HexEdit8, "HexEdit8"},     {ComboBox1, "ComboBox1"},
        {HexEdit9, "HexEdit9"},     {HexEdit10, "HexEdit10"},
        {ComboBox2, "ComboBox2"},   {HexEdit11, "HexEdit11"},
        {HexEdit12, "HexEdit12"},   {HexEdit13, "HexEdit13"},
        {CheckBox10, "CheckBox10"}, {CheckBox11, "CheckBox11"},
        {HexEdit14, "HexEdit14"},   {HexEdit15, "HexEdit15"},
        {CheckBox1, "CheckBox1"},   {CheckBox2, "CheckBox2"},
        {CheckBox3, "CheckBox3"},   {CheckBox4, "CheckBox4"},
        {CheckBox5, "CheckBox5"},   {CheckBox6, "CheckBox6"},
        {CheckBox7, "CheckBox7"},   {CheckBox8, "CheckBox8"},
        {ComboBox3, "ComboBox3"},   {Edit1, "Edit1"},
        {Edit2, "Edit2"},           {CheckBox9, "CheckBox9"},
        {ButtonOk, "ButtonOk"},     {ButtonTerug, "ButtonTerug"}};
    for (const auto& [w, naam] : namen) w->setObjectName(QString::fromLatin1(naam));
    // Every field is named for screen readers by its caption.
    toegankelijkheid::NoemNaarLabels(this);

    // Help: the window's surface and each panel with its fields name their own topic.
    ZetHelpContext(this, 20);
    const std::array<std::pair<int, std::vector<QWidget*>>, 6> contexten{{
        {61, {Panel[0], HexEdit1, HexEdit2, MaskEdit1}},
        {62,
         {Panel[1], HexEdit3, HexEdit4, HexEdit5, HexEdit6, HexEdit7, HexEdit8, HexEdit9,
          ComboBox1}},
        {63,
         {Panel[2], HexEdit10, HexEdit11, HexEdit12, HexEdit13, CheckBox10, CheckBox11, ComboBox2}},
        {64, {Panel[3], HexEdit14, HexEdit15}},
        {65,
         {Panel[4], CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7,
          CheckBox8}},
        {66, {Panel[5], Edit1, Edit2, CheckBox9, ComboBox3}},
    }};
    for (const auto& [context, widgets] : contexten) {
        for (QWidget* w : widgets) {
            ZetHelpContext(w, context);
            GeefHelpMenu(w);
        }
    }
}

std::array<QCheckBox*, 8> TForm3::VlagVakken() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
}

void TForm3::ZetHelpContext(QWidget* w, int context) {
    w->setProperty(kHelpEigenschap, context);
    w->installEventFilter(this);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr) return TDialoogVenster::eventFilter(watched, event);
    const QVariant context = w->property(kHelpEigenschap);
    if (!context.isValid()) return TDialoogVenster::eventFilter(watched, event);

    const bool isVenster = w == this || std::find(Panel.begin(), Panel.end(), w) != Panel.end();
    if (event->type() == QEvent::MouseButtonPress) {
        if (!isVenster) {
            HelpContext = context.toInt();
            return false;
        }
        // A press that a caption (or a check box beside its text) passed on reaches its panel
        // with a child under the mouse: captions set nothing. Only the panel's or the window's
        // own surface sets their topic, and the press goes no further up.
        const auto* me = static_cast<QMouseEvent*>(event);
        if (OpEigenOppervlak(w, me->position().toPoint())) HelpContext = context.toInt();
        return true;
    }
    // The lists also take their topic when their context menu is asked for from the keyboard.
    if (event->type() == QEvent::ContextMenu &&
        (w == ComboBox1 || w == ComboBox2 || w == ComboBox3)) {
        HelpContext = context.toInt();
    }
    return TDialoogVenster::eventFilter(watched, event);
}

void TForm3::showEvent(QShowEvent* event) {
    // Only the program's own show refills; the window manager restoring it does not.
    if (!event->spontaneous()) OnShow();
    TDialoogVenster::showEvent(event);
}

void TForm3::OnShow() {
    const eeprom::SettingsModel& m = Instellingen;
    VulVeld(HexEdit1, m.SoftWareVersie);
    VulVeld(HexEdit2, m.FaBrieksCode);
    MaskEdit1->setText(QString::fromStdString(m.JaarTal));
    VulVeld(HexEdit3, m.ToonGever);
    VulVeld(HexEdit4, m.QuitOntv);
    VulVeld(HexEdit5, m.OproepCode);
    VulVeld(HexEdit6, m.Groepsoproep);
    VulVeld(HexEdit7, m.QuitGever);
    VulVeld(HexEdit8, m.Ident);
    KiesIndex(ComboBox1, m.TweedeOproepSoort);
    VulVeld(HexEdit9, m.TweedeOproepCode);
    VulVeld(HexEdit10, m.ZendTijdBegrenzing);
    KiesIndex(ComboBox2, m.AantalKanaalDigits - 1);
    VulVeld(HexEdit11, m.AanzetKanaal);
    VulVeld(HexEdit12, m.AanZetVolume);
    VulVeld(HexEdit13, m.ZenderPLL);
    VulVeld(HexEdit14, m.KanaalPaswoord);
    VulVeld(HexEdit15, m.AlgemeenPaswoord);
    const std::array<bool, 8> vlaggen{m.ProgrammeerViaFront,
                                      m.FollowMe,
                                      m.BewaarOproepen,
                                      m.VolgTelegram,
                                      m.IdentificatieOntvager1,
                                      m.IdentificatieOntvager2,
                                      m.ToetsPiep,
                                      m.AutoOff};
    const std::array<QCheckBox*, 8> vakken = VlagVakken();
    for (std::size_t i = 0; i < vakken.size(); ++i) vakken[i]->setChecked(vlaggen[i]);
    ComboBox3->setCurrentIndex(m.KanaalUitvoering ? 1 : 0);
    Edit1->setText(m.AantalLusFilters ? QStringLiteral("02") : QStringLiteral("00"));
    Edit2->setText(m.SoortLusFilter ? QStringLiteral("04") : QStringLiteral("00"));
    CheckBox9->setChecked(m.LuidSprekerOpen);
    CheckBox10->setChecked(m.AanzetGelijkUitzetKanaal);
    CheckBox11->setChecked(m.AanzetGelijkUitzetVolume);
}

void TForm3::Button1Click() {
    eeprom::SettingsModel& m = Instellingen;
    // Passwords first, so that a wrong one stops before anything else is written.
    if (!BewaarVeld(this, HexEdit14, m.KanaalPaswoord, eeprom::veld::kKanaalPaswoord)) return;
    if (!BewaarVeld(this, HexEdit15, m.AlgemeenPaswoord, eeprom::veld::kAlgemeenPaswoord)) return;
    if (!BewaarVeld(this, HexEdit1, m.SoftWareVersie, eeprom::veld::kSoftWareVersie)) return;
    if (!BewaarVeld(this, HexEdit2, m.FaBrieksCode, eeprom::veld::kFaBrieksCode)) return;
    // The year field asks for both digits; one still blank is refused like a short field.
    if (!eeprom::SchrijfJaarTal(EEprom, m, TForm1::MaskerTekst(MaskEdit1).toStdString())) {
        MeldLengteFout(this, MaskEdit1, 2);
        return;
    }
    if (!BewaarVeld(this, HexEdit3, m.ToonGever, eeprom::veld::kToonGever)) return;
    if (!BewaarVeld(this, HexEdit4, m.QuitOntv, eeprom::veld::kQuitOntv)) return;
    if (!BewaarVeld(this, HexEdit5, m.OproepCode, eeprom::veld::kOproepCode)) return;
    if (!BewaarVeld(this, HexEdit6, m.Groepsoproep, eeprom::veld::kGroepsoproep)) return;
    if (!BewaarVeld(this, HexEdit7, m.QuitGever, eeprom::veld::kQuitGever)) return;
    if (!BewaarVeld(this, HexEdit8, m.Ident, eeprom::veld::kIdent)) return;
    eeprom::SchrijfTweedeOproepSoort(EEprom, m, ComboBox1->currentIndex());
    if (!BewaarVeld(this, HexEdit9, m.TweedeOproepCode, eeprom::veld::kTweedeOproepCode)) return;
    if (!BewaarVeld(this, HexEdit10, m.ZendTijdBegrenzing, eeprom::veld::kZendTijdBegrenzing))
        return;
    eeprom::SchrijfAantalKanaalDigits(EEprom, m, ComboBox2->currentIndex());
    eeprom::SchrijfAanzetGelijkUitzetKanaal(EEprom, m, CheckBox10->isChecked());
    if (!eeprom::SchrijfAanzetKanaal(EEprom, m, HexEdit11->text().toStdString())) {
        MeldLengteFout(this, HexEdit11, 3);
        return;
    }
    m.AanzetGelijkUitzetVolume = CheckBox11->isChecked();
    if (!eeprom::SchrijfAanZetVolume(EEprom, m, HexEdit12->text().toStdString())) {
        MeldLengteFout(this, HexEdit12, 1);
        return;
    }
    if (!BewaarVeld(this, HexEdit13, m.ZenderPLL, eeprom::veld::kZenderPLL)) return;

    std::array<bool, 8> vlaggen{};
    const std::array<QCheckBox*, 8> vakken = VlagVakken();
    for (std::size_t i = 0; i < vakken.size(); ++i) vlaggen[i] = vakken[i]->isChecked();
    eeprom::SchrijfAlgemeneVlaggen(EEprom, m, vlaggen);

    // The channel count is applied on every "&Ok", changed or not: grid rows and image kind.
    const eeprom::ImageKind soort =
        ComboBox3->currentIndex() != 0 ? eeprom::ImageKind::K2 : eeprom::ImageKind::K8;
    if (Form1 != nullptr) {
        Form1->ZetImageSoort(soort);
    } else {
        eeprom::SchakelImageSoort(EEprom, ImageSoort, m, soort);
    }
    eeprom::SchrijfHardwareByte(EEprom, m, CheckBox9->isChecked());
    hide();
}
