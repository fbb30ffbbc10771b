#include "OntvangerInstellingen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "HexEdit.h"
#include "Main.h"
#include "VeldOpslag.h"

TForm5* Form5 = nullptr;

namespace {

const QString kCijfers = QStringLiteral("0123456789");
const QString kHexTekens = QStringLiteral("0123456789abcdefABCDEF");

// One field of panel 2, in the order "&Ok" stores them. The collective-call tone is not a
// packed text (one hex digit as the whole byte 0x34) and has its own writer.
struct Veld {
    THexEdit* TForm5::*edit;
    const char* caption;
    std::string eeprom::SettingsModel::*waarde;
    eeprom::TekstVeld plaats;
};

constexpr eeprom::TekstVeld kVerzamelToonPlaats{eeprom::veld::kVerzamelToon, 1, 1};

const Veld kVelden[] = {
    {&TForm5::HexEdit1, "Rusttijd:", &eeprom::SettingsModel::RustTijd, eeprom::veld::kRustTijd},
    {&TForm5::HexEdit2, "Verzameloproep toon:", &eeprom::SettingsModel::VerzamelToon,
     kVerzamelToonPlaats},
    {&TForm5::HexEdit3, "Verzameloproep duur:", &eeprom::SettingsModel::VerzamelDuur,
     eeprom::veld::kVerzamelDuur},
    {&TForm5::HexEdit4, "Aantal oproeptonen:", &eeprom::SettingsModel::AantalTonen,
     eeprom::veld::kAantalTonen},
    {&TForm5::HexEdit5, "Duur van oproeptonen:", &eeprom::SettingsModel::ToonDuur,
     eeprom::veld::kToonDuur},
    {&TForm5::HexEdit6, "Luidspreker opentijd:", &eeprom::SettingsModel::LuidsprekerOpenTijd,
     eeprom::veld::kLuidsprekerOpenTijd},
    {&TForm5::HexEdit7, "Vertraging:", &eeprom::SettingsModel::VerTraging,
     eeprom::veld::kVerTraging},
    {&TForm5::HexEdit8, "Wachttijd:", &eeprom::SettingsModel::KanaalWachttijd,
     eeprom::veld::kKanaalWachttijd},
};

// The flags in bit order of byte 0x31.
struct Vlag {
    QCheckBox* TForm5::*box;
    const char* caption;
    bool eeprom::SettingsModel::*waarde;
};

const Vlag kVlaggen[] = {
    {&TForm5::CheckBox1, "Scannen", &eeprom::SettingsModel::Scannen},
    {&TForm5::CheckBox2, "Selectief oproepen", &eeprom::SettingsModel::SelectiefOproepen},
    {&TForm5::CheckBox3, "Groepsoproep", &eeprom::SettingsModel::GroepsOproepen},
    {&TForm5::CheckBox4, "Verzameloproep (enkeltoon)", &eeprom::SettingsModel::VerzamelOproep},
    {&TForm5::CheckBox5, "Quitering zenden", &eeprom::SettingsModel::QuiteringZenden},
    {&TForm5::CheckBox6, "Oproeptoon", &eeprom::SettingsModel::OproepToon},
    {&TForm5::CheckBox7, "Luidspreker aan", &eeprom::SettingsModel::LuidSprekerAan},
    {&TForm5::CheckBox8, "Groep / verzamel-", &eeprom::SettingsModel::SignaLeren},
};

}  // namespace

TForm5::TForm5(QWidget* parent)
    : TDialoogVenster(QStringLiteral("Ontvanger instellingen"), parent) {
    Form5 = this;
    setObjectName(QStringLiteral("Form5"));
    resize(449, 300);

    Panel1 = MaakPanel(this, "Panel1", QRect(8, 8, 206, 250));
    Panel2 = MaakPanel(this, "Panel2", QRect(220, 8, 221, 250));
    GeefHelpMenu(Panel1);
    GeefHelpMenu(Panel2);

    int y = 8;
    for (const Vlag& v : kVlaggen) {
        auto* box = new QCheckBox(QString::fromUtf8(v.caption), Panel1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(&v - kVlaggen + 1));
        box->setGeometry(8, y, 192, 20);
        GeefHelpMenu(box);
        this->*v.box = box;
        y += 26;
    }
    // The last flag's caption goes on beneath its box, lined up with the box's text.
    Label9 = new QLabel(QStringLiteral("oproep  signaleren"), Panel1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setGeometry(30, y - 6, 170, 17);

    y = 8;
    for (const Veld& v : kVelden) {
        const auto i = static_cast<std::size_t>(&v - kVelden);
        auto* label = new QLabel(QString::fromUtf8(v.caption), Panel2);
        label->setGeometry(8, y + 3, 140, 17);
        Labels[i] = label;
        const bool hex = v.waarde == &eeprom::SettingsModel::VerzamelToon;
        auto* edit = new THexEdit(hex ? kHexTekens : kCijfers, hex, v.plaats.lengte, Panel2);
        edit->setObjectName(QStringLiteral("HexEdit%1").arg(i + 1));
        edit->setGeometry(152, y, 57, 22);
        label->setBuddy(edit);
        GeefHelpMenu(edit);
        this->*v.edit = edit;
        y += 29;
    }

    Button1 = MaakKnop(this, "Button1", QStringLiteral("&Ok"), QRect(254, 267, 88, 25));
    Button2 = MaakKnop(this, "Button2", QStringLiteral("&Terug"), QRect(353, 267, 88, 25));
    GeefHelpMenu(Button1);
    GeefHelpMenu(Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    HelpContext = 40;
}

std::array<QCheckBox*, 8> TForm5::CheckBoxen() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8};
}

void TForm5::showEvent(QShowEvent* event) {
    for (const Vlag& v : kVlaggen) (this->*v.box)->setChecked(Instellingen.*v.waarde);
    for (const Veld& v : kVelden) VulVeld(this->*v.edit, Instellingen.*v.waarde);
    TDialoogVenster::showEvent(event);
}

void TForm5::Button1Click() {
    // The flags are stored even when a field is refused below.
    std::array<bool, 8> vlaggen{};
    const auto boxen = CheckBoxen();
    for (std::size_t i = 0; i < boxen.size(); ++i) vlaggen[i] = boxen[i]->isChecked();
    eeprom::SchrijfOntvangerVlaggen(EEprom, Instellingen, vlaggen);

    for (const Veld& v : kVelden) {
        const std::string tekst = (this->*v.edit)->text().toStdString();
        const bool goed =
            v.waarde == &eeprom::SettingsModel::VerzamelToon
                ? eeprom::SchrijfVerzamelToon(EEprom, Instellingen, tekst)
                : eeprom::SchrijfTekstVeld(EEprom, Instellingen.*v.waarde, v.plaats, tekst);
        if (!goed) {
            MeldLengteFout(this, this->*v.edit, v.plaats.lengte);
            return;
        }
    }
    hide();
}
