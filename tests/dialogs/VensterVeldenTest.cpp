// Each settings window's "&Ok" writes the image exactly as the field table's window writes do,
// field by field, for every field of the table that a window edits.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "Algemeen.h"
#include "HexEdit.h"
#include "InstellingVelden.h"
#include "InstellingenVenster.h"
#include "Kieslijst.h"
#include "MainFixture.h"
#include "OntvangerInstellingen.h"
#include "ZenderInstellingen.h"

namespace {

using eeprom::Image;

// A control's value as its window passes it on: a text, a number or a check box.
using Waarde = std::variant<std::string, int, bool>;

// One control and the field it edits, by the field's label.
struct Rij {
    std::string_view label;
    std::function<Waarde()> lees;
};

// A window, the controls it writes from, and how a user changes every one of them.
struct Venster {
    std::unique_ptr<TDialoogVenster> dialoog;
    std::vector<Rij> rijen;
    std::function<void()> ok;
    std::function<void()> wijzig;
};

// Fields that no window edits: the loop filters fitted, shown read-only and written as the
// hardware byte's rebuild sets them.
const std::vector<std::string_view> kGeenVenster{"AantalLusFilters", "SoortLusFilter"};

// A settings area every window can show as it is: decimal nibbles in every field, and in the
// bits the windows rebuild something else than they write: 0x29 bit 7, the high nibble of 0x34,
// a flag nibble that reads "Nee" without being 0, a selection no list holds, and a hardware
// byte with its loop-filter bits and bits 4-7 clear.
Image Begin() {
    Image b{};
    for (std::size_t i = 0; i < eeprom::kSettingsSize; ++i) {
        b[i] = static_cast<std::uint8_t>(((i % 10) << 4) | ((i * 7) % 10));
    }
    b[0x1D] = 0x07;
    b[0x24] = 0x02;
    b[0x25] = 0x35;
    b[0x27] = 0x34;
    b[0x29] |= 0x80;
    b[0x34] = 0xA5;
    b[eeprom::kHardwareByte] = 0x08;  // 8K, speaker closed
    return b;
}

Waarde Tekst(const QLineEdit* e) {
    return e->text().toStdString();
}
Waarde Vak(const QCheckBox* c) {
    return c->isChecked();
}

// New digits for every text field (decimal digits fit every field's characters), every check
// box turned over.
void WijzigVelden(const QWidget* venster) {
    int k = 0;
    for (THexEdit* e : venster->findChildren<THexEdit*>()) {
        QString t;
        for (int j = 0; j < e->maxLength(); ++j) t += QChar('0' + (3 * k + j + 1) % 10);
        ASSERT_TRUE(e->SetText(t)) << e->objectName().toStdString();
        ++k;
    }
    for (QCheckBox* c : venster->findChildren<QCheckBox*>()) c->setChecked(!c->isChecked());
}

Venster MaakAlgemeen() {
    auto* d = new TForm3;
    Venster v;
    v.dialoog.reset(d);
    v.rijen = {
        {"SoftWareVersie", [d] { return Tekst(d->HexEdit1); }},
        {"FaBrieksCode", [d] { return Tekst(d->HexEdit2); }},
        {"JaarTal", [d] { return Waarde(TForm1::MaskerTekst(d->MaskEdit1).toStdString()); }},
        {"ToonGever", [d] { return Tekst(d->HexEdit3); }},
        {"QuitOntv", [d] { return Tekst(d->HexEdit4); }},
        {"OproepCode", [d] { return Tekst(d->HexEdit5); }},
        {"Groepsoproep", [d] { return Tekst(d->HexEdit6); }},
        {"QuitGever", [d] { return Tekst(d->HexEdit7); }},
        {"Ident", [d] { return Tekst(d->HexEdit8); }},
        {"TweedeOproepSoort", [d] { return Waarde(d->ComboBox1->currentIndex()); }},
        {"TweedeOproepCode", [d] { return Tekst(d->HexEdit9); }},
        {"ZendTijdBegrenzing", [d] { return Tekst(d->HexEdit10); }},
        {"AantalKanaalDigits", [d] { return Waarde(d->ComboBox2->currentIndex() + 1); }},
        {"Inschakelkan = uitschakelkan", [d] { return Vak(d->CheckBox10); }},
        {"AanzetKanaal", [d] { return Tekst(d->HexEdit11); }},
        {"Inschakelvol = uitschakelvol", [d] { return Vak(d->CheckBox11); }},
        {"AanZetVolume", [d] { return Tekst(d->HexEdit12); }},
        {"ZenderPLL", [d] { return Tekst(d->HexEdit13); }},
        {"KanaalPaswoord", [d] { return Tekst(d->HexEdit14); }},
        {"AlgemeenPaswoord", [d] { return Tekst(d->HexEdit15); }},
        {"ProgrammeerViaFront", [d] { return Vak(d->CheckBox1); }},
        {"FollowMe", [d] { return Vak(d->CheckBox2); }},
        {"BewaarOproepen", [d] { return Vak(d->CheckBox3); }},
        {"VolgTelegram", [d] { return Vak(d->CheckBox4); }},
        {"IdentificatieOntvager1", [d] { return Vak(d->CheckBox5); }},
        {"IdentificatieOntvager2", [d] { return Vak(d->CheckBox6); }},
        {"ToetsPiep", [d] { return Vak(d->CheckBox7); }},
        {"AutoOff", [d] { return Vak(d->CheckBox8); }},
        {"KanaalUitvoering", [d] { return Waarde(d->ComboBox3->currentIndex() != 0); }},
        {"LuidSprekerOpen", [d] { return Vak(d->CheckBox9); }},
    };
    v.ok = [d] { d->Button1Click(); };
    v.wijzig = [d] {
        WijzigVelden(d);
        d->MaskEdit1->setText(QStringLiteral("97"));
        d->ComboBox1->setCurrentIndex(3);
        d->ComboBox2->setCurrentIndex(2);
        d->ComboBox3->setCurrentIndex(1);
    };
    return v;
}

// A window of the shared settings-window class: its boxes and fields name these labels, in
// the window's order.
Venster MaakInstellingenVenster(TInstellingenVenster* d,
                                const std::vector<std::string_view>& vlaggen,
                                const std::vector<std::string_view>& velden) {
    Venster v;
    v.dialoog.reset(d);
    for (std::size_t i = 0; i < vlaggen.size(); ++i) {
        v.rijen.push_back({vlaggen[i], [d, i] { return Vak(d->CheckBoxen.at(i)); }});
    }
    for (std::size_t i = 0; i < velden.size(); ++i) {
        v.rijen.push_back({velden[i], [d, i] { return Tekst(d->HexEdits.at(i)); }});
    }
    v.ok = [d] { d->Button1Click(); };
    v.wijzig = [d] { WijzigVelden(d); };
    return v;
}

Venster MaakZender() {
    return MaakInstellingenVenster(
        new TForm4,
        {"DraagGolfBlokking1", "DraagGolfBlokking2", "ZenderVoorLoop", "QuiteringVerwacht",
         "PTTIdentificatie", "IdentificatieVoorTweedeOproep", "IdentificatieNaTweedeOproep"},
        {"VoorloopDuur", "VoorloopToon", "Wachttijd", "AantalHerhalingen", "ZoekToonTijd"});
}

Venster MaakOntvanger() {
    return MaakInstellingenVenster(
        new TForm5,
        {"Scannen", "SelectiefOproepen", "GroepsOproepen", "VerzamelOproep", "QuiteringZenden",
         "OproepToon", "LuidSprekerAan", "SignaLeren"},
        {"RustTijd", "VerzamelToon", "VerzamelDuur", "AantalTonen", "ToonDuur",
         "LuidsprekerOpenTijd", "VerTraging", "KanaalWachttijd"});
}

Venster MaakKieslijst() {
    auto* d = new TForm6;
    Venster v;
    v.dialoog.reset(d);
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> l;
        for (int i = 0; i < 10; ++i) l.push_back("ToonCode" + std::to_string(i));
        for (int i = 0; i < 10; ++i) l.push_back("EnkelToon" + std::to_string(i));
        return l;
    }();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        v.rijen.push_back({labels[i], [d, i] { return Tekst(d->Velden().at(i)); }});
    }
    v.ok = [d] { d->Button1Click(); };
    v.wijzig = [d] { WijzigVelden(d); };
    return v;
}

using Maker = Venster (*)();
const std::vector<std::pair<const char*, Maker>> kVensters{{"Algemeen", &MaakAlgemeen},
                                                           {"Zender", &MaakZender},
                                                           {"Ontvanger", &MaakOntvanger},
                                                           {"Kieslijst", &MaakKieslijst}};

// The field table's window write of one control's value.
void SchrijfTabel(Image& image, const Rij& rij) {
    const eeprom::InstellingVeld* veld = eeprom::ZoekInstelling(rij.label);
    ASSERT_NE(veld, nullptr) << rij.label;
    const Waarde w = rij.lees();
    std::optional<std::string> fout;
    if (const auto* t = std::get_if<std::string>(&w)) {
        fout = eeprom::SchrijfVensterTekst(image, *veld, *t);
    } else if (const auto* g = std::get_if<int>(&w)) {
        fout = eeprom::SchrijfVensterGetal(image, *veld, *g);
    } else {
        fout = eeprom::SchrijfVensterVlag(image, *veld, std::get<bool>(w));
    }
    ASSERT_FALSE(fout.has_value()) << rij.label << ": " << *fout;
}

class VensterVelden : public MainFixture {
protected:
    void TearDown() override {
        venster.dialoog.reset();
        MainFixture::TearDown();
    }

    // Loads the begin image, shows the window, optionally changes every control, presses
    // "&Ok", and compares the image with the table's writes of what the controls hold.
    void Controleer(Maker maak, bool wijzig) {
        EEprom = Begin();
        ImageSoort = eeprom::ImageKind::K8;
        form->ZetRijen(eeprom::GridRows(ImageSoort));
        form->LeesEEpromData();
        form->ZetBewerkStand();

        venster = maak();
        venster.dialoog->show();
        if (wijzig) venster.wijzig();
        const Image voor = EEprom;
        venster.ok();
        ASSERT_TRUE(meldingen.empty()) << meldingen.front().tekst.toStdString();
        EXPECT_FALSE(venster.dialoog->isVisible()) << "every field accepted";

        Image verwacht = voor;
        for (const Rij& rij : venster.rijen) SchrijfTabel(verwacht, rij);
        for (std::size_t i = 0; i < verwacht.size(); ++i) {
            EXPECT_EQ(int{EEprom[i]}, int{verwacht[i]}) << "byte 0x" << std::hex << i;
        }
    }

    Venster venster;
};

TEST_F(VensterVelden, OkWritesWhatTheTableWritesForEveryControl) {
    for (const auto& [naam, maak] : kVensters) {
        for (const bool wijzig : {false, true}) {
            SCOPED_TRACE(std::string(naam) + (wijzig ? ", every control changed" : ", as shown"));
            Controleer(maak, wijzig);
            venster.dialoog.reset();
        }
    }
}

// Every field of the table is edited by exactly one window's control, or by none on purpose.
TEST_F(VensterVelden, EveryFieldHasOneWindowControl) {
    std::map<std::string, int> keer;
    for (const auto& [naam, maak] : kVensters) {
        const Venster v = maak();
        for (const Rij& rij : v.rijen) ++keer[std::string(rij.label)];
    }
    for (const std::string_view label : kGeenVenster) ++keer[std::string(label)];
    for (const eeprom::InstellingVeld& veld : eeprom::InstellingVelden()) {
        EXPECT_EQ(keer[std::string(veld.label)], 1) << veld.label;
        keer.erase(std::string(veld.label));
    }
    EXPECT_TRUE(keer.empty()) << keer.begin()->first << " is no field of the table";
}

}  // namespace
