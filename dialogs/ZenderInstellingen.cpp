#include "ZenderInstellingen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "HexEdit.h"
#include "Main.h"
#include "VeldOpslag.h"

TForm4* Form4 = nullptr;

namespace {

const QString kCijfers = QStringLiteral("0123456789");
// The lead-in tone holds decimal digits and F (F = no tone).
const QString kToonTekens = QStringLiteral("0123456789Ff");

// One field of panel 2, in the order "&Ok" stores them.
struct Veld {
    THexEdit* TForm4::*edit;
    const char* caption;
    const QString& masker;
    bool hoofdletters;
    std::string eeprom::SettingsModel::*waarde;
    eeprom::TekstVeld plaats;
};

const Veld kVelden[] = {
    {&TForm4::HexEdit1, "Voorloop duur:", kCijfers, false, &eeprom::SettingsModel::VoorloopDuur,
     eeprom::veld::kVoorloopDuur},
    {&TForm4::HexEdit2, "Voorloop toon:", kToonTekens, true, &eeprom::SettingsModel::VoorloopToon,
     eeprom::veld::kVoorloopToon},
    {&TForm4::HexEdit3, "Wachttijd:", kCijfers, false, &eeprom::SettingsModel::Wachttijd,
     eeprom::veld::kWachttijd},
    {&TForm4::HexEdit4, "Aantal herhalingen:", kCijfers, false,
     &eeprom::SettingsModel::AantalHerhalingen, eeprom::veld::kAantalHerhalingen},
    {&TForm4::HexEdit5, "Zoektoon tijd:", kCijfers, false, &eeprom::SettingsModel::ZoekToonTijd,
     eeprom::veld::kZoekToonTijd},
};

// The flags in bit order of byte 0x29.
struct Vlag {
    QCheckBox* TForm4::*box;
    const char* caption;
    bool eeprom::SettingsModel::*waarde;
};

const Vlag kVlaggen[] = {
    {&TForm4::CheckBox1, "Draaggolf blokking 1", &eeprom::SettingsModel::DraagGolfBlokking1},
    {&TForm4::CheckBox2, "Draaggolf blokking 2", &eeprom::SettingsModel::DraagGolfBlokking2},
    {&TForm4::CheckBox3, "Zender voorloop", &eeprom::SettingsModel::ZenderVoorLoop},
    {&TForm4::CheckBox4, "Verwacht quitering", &eeprom::SettingsModel::QuiteringVerwacht},
    {&TForm4::CheckBox5, "Identificatie bij PTT", &eeprom::SettingsModel::PTTIdentificatie},
    {&TForm4::CheckBox6, "Identificatie voor tweede oproep",
     &eeprom::SettingsModel::IdentificatieVoorTweedeOproep},
    {&TForm4::CheckBox7, "Identificatie na tweede oproep",
     &eeprom::SettingsModel::IdentificatieNaTweedeOproep},
};

}  // namespace

TForm4::TForm4(QWidget* parent) : TDialoogVenster(QStringLiteral("Zender instellingen"), parent) {
    Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    setFixedSize(427, 201);

    Panel1 = MaakPanel(this, "Panel1", QRect(6, 8, 234, 154));
    Panel2 = MaakPanel(this, "Panel2", QRect(244, 8, 177, 154));
    GeefHelpMenu(Panel1);
    GeefHelpMenu(Panel2);

    int y = 6;
    for (const Vlag& v : kVlaggen) {
        auto* box = new QCheckBox(QString::fromUtf8(v.caption), Panel1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(&v - kVlaggen + 1));
        box->setGeometry(6, y, 226, 20);
        GeefHelpMenu(box);
        this->*v.box = box;
        y += 20;
    }

    y = 8;
    for (const Veld& v : kVelden) {
        const auto i = static_cast<std::size_t>(&v - kVelden);
        auto* label = new QLabel(QString::fromUtf8(v.caption), Panel2);
        label->setGeometry(6, y + 3, 126, 17);
        Labels[i] = label;
        auto* edit = new THexEdit(v.masker, v.hoofdletters, v.plaats.lengte, Panel2);
        edit->setObjectName(QStringLiteral("HexEdit%1").arg(i + 1));
        edit->setGeometry(132, y, 40, 22);
        label->setBuddy(edit);
        GeefHelpMenu(edit);
        this->*v.edit = edit;
        y += 29;
    }

    Button1 = MaakKnop(this, "Button1", QStringLiteral("&Ok"), QRect(244, 169, 84, 25));
    Button2 = MaakKnop(this, "Button2", QStringLiteral("&Terug"), QRect(337, 169, 84, 25));
    GeefHelpMenu(Button1);
    GeefHelpMenu(Button2);
    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    HelpContext = 30;
}

std::array<QCheckBox*, 7> TForm4::CheckBoxen() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
}

void TForm4::showEvent(QShowEvent* event) {
    for (const Vlag& v : kVlaggen) (this->*v.box)->setChecked(Instellingen.*v.waarde);
    for (const Veld& v : kVelden) VulVeld(this->*v.edit, Instellingen.*v.waarde);
    TDialoogVenster::showEvent(event);
}

void TForm4::Button1Click() {
    // The flags are stored even when a field is refused below.
    std::array<bool, 7> vlaggen{};
    const auto boxen = CheckBoxen();
    for (std::size_t i = 0; i < boxen.size(); ++i) vlaggen[i] = boxen[i]->isChecked();
    eeprom::SchrijfZenderVlaggen(EEprom, Instellingen, vlaggen);

    for (const Veld& v : kVelden) {
        if (!BewaarVeld(this, this->*v.edit, Instellingen.*v.waarde, v.plaats)) return;
    }
    hide();
}
