/*
 * Tests the general-settings dialog TForm3 against an EEPROM image held by the fixture. Each test
 * loads an image with Laad, which sets the grid rows for the image kind, reads the image and
 * enters edit mode, then shows the dialog with Toon and drives its controls with simulated keys
 * and clicks. Stappen lists every storable control in the order "&Ok" stores them, with the bytes
 * and model values each writes. The tests apply these steps alone, all together up to a refused
 * field, or before cancelling, and compare EEprom, Instellingen, meldingen and the grid row count
 * with what the steps predict. Other tests cover filling from the model, character filters,
 * layout, help topics and the scroll-area fallback.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "Algemeen.h"
#include "HexEdit.h"
#include "MainFixture.h"
#include "VensterWacht.h"

namespace {

using eeprom::Image;
using eeprom::ImageKind;
using eeprom::SettingsModel;

// An image whose every byte differs from its neighbours, with the general dialog's own
// fields holding values its controls can show and store back unchanged.
Image Basis() {
    Image b{};
    // Each byte is i * 37 + 11 cut to eight bits, so byte 2 is 85 and byte 7 is 270 mod 256 = 14.
    // Neighbours always differ by 37, so a write one offset off shows up as a changed byte.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // Offsets and values the dialog reads back unchanged. For example 0x01..0x03 show as "051048",
    // 0x22..0x23 as "0060", 0x25..0x26 as channel "512", 0x27 as volume "4", and 0xBD..0xC0 as
    // "00123456".
    const std::pair<std::size_t, std::uint8_t> velden[] = {
        {0x00, 0x03}, {0x01, 0x05}, {0x02, 0x10}, {0x03, 0x48}, {0x04, 0x01}, {0x1D, 0x01},
        {0x22, 0x00}, {0x23, 0x60}, {0x24, 0x03}, {0x25, 0x05}, {0x26, 0x12}, {0x27, 0x04},
        {0x28, 0x11}, {0xBC, 0xFE}, {0xBD, 0x00}, {0xBE, 0x12}, {0xBF, 0x34}, {0xC0, 0x56}};
    for (const auto& [offset, waarde] : velden) b[offset] = waarde;
    return b;
}

// Replaces the whole text of a field by typing, as a user would.
void Typ(QLineEdit* veld, const QString& tekst) {
    veld->setFocus();
    // Select all, then Backspace, so the whole old text goes before the new text is typed through
    // the field's own key filter.
    veld->selectAll();
    QTest::keyClick(veld, Qt::Key_Backspace);
    // An empty text leaves the field cleared.
    if (!tekst.isEmpty()) QTest::keyClicks(veld, tekst);
}

void Klik(QCheckBox* vak) {
    // Clicks 6 pixels from the left edge, vertically centred, so the press falls on the box
    // itself.
    QTest::mouseClick(vak, Qt::LeftButton, {}, QPoint(6, vak->height() / 2));
}

class Algemeen : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        // With a fatal failure in the base setup there is no usable main form, so no dialog is
        // built.
        if (HasFatalFailure()) return;
        dlg = std::make_unique<TForm3>();
        // The image is loaded before the first showing so the dialog fills from the model read
        // from Basis.
        Laad(Basis(), ImageKind::K8);
        Toon();
    }

    void TearDown() override {
        // The dialog is destroyed before the base teardown, while the state it refers to still
        // exists.
        dlg.reset();
        MainFixture::TearDown();
    }

    void Laad(const Image& image, ImageKind soort) {
        // The image and its kind are set first, because the grid rows and the read that follows
        // depend on both.
        EEprom = image;
        ImageSoort = soort;
        // K8 gives the grid 470 rows and K2 gives 109, as the channel-count test expects.
        form->ZetRijen(eeprom::GridRows(soort));
        form->LeesEEpromData();
        form->ZetBewerkStand();
    }

    void Toon() {
        // Hiding first means that show runs again even when the window is already visible, so the
        // controls refill from the current model.
        dlg->hide();
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        // Waits until the window is active, so later key clicks and focus checks go to this
        // dialog.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }

    void Ok() { QTest::mouseClick(dlg->ButtonOk, Qt::LeftButton); }

    std::unique_ptr<TForm3> dlg;
};

// One step of "&Ok": how the test changes its control, what storing it does to the image and
// the model, and, for the fields with a length, how to make it refused.
struct Stap {
    using Wijzig = std::function<void(TForm3&)>;
    using Effect = std::function<void(Image&, SettingsModel&)>;
    using Veld = std::function<QWidget*(TForm3&)>;

    // Constructor for lists and check boxes, which have no length and so cannot be refused.
    Stap(const char* n, Wijzig w, Effect e) : naam(n), wijzig(std::move(w)), effect(std::move(e)) {}
    // Constructor for text fields: v gives the field a refusal must focus, kort is a text too
    // short for it, and n2 is the length named in the message.
    Stap(const char* n, Wijzig w, Effect e, Veld v, const char* kort, int n2)
        : naam(n),
          wijzig(std::move(w)),
          effect(std::move(e)),
          veld(std::move(v)),
          teKort(QString::fromLatin1(kort)),
          lengte(n2) {}

    const char* naam;
    Wijzig wijzig;
    Effect effect;
    Veld veld;  // the field a refusal focuses; empty for steps without a length
    // Text typed to make the field too short; it may be empty.
    QString teKort;
    // The count shown in "%1 Karakters ingeven.".
    int lengte = 0;
    // What "&Ok" does when this is the only change, where a later step rewrites a byte from it.
    Effect alleen;

    // Returns *this so a step can be built and given its single-step effect in one expression
    // inside the list.
    Stap& Alleen(Effect e) {
        alleen = std::move(e);
        return *this;
    }
};

void Zet(Image& b, std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    // Writes the bytes one after another, starting at offset.
    for (std::uint8_t x : bytes) b[offset++] = x;
}

// The steps in the order "&Ok" takes them.
std::vector<Stap> Stappen() {
    // Builds a Wijzig from a pointer to a THexEdit member, so one lambda serves each hex or digit
    // field.
    auto tekst = [](THexEdit* TForm3::*veld, const char* nieuw) {
        return [veld, nieuw](TForm3& d) { Typ(d.*veld, QString::fromLatin1(nieuw)); };
    };
    // Gives back the field a refusal should focus, as a plain QWidget pointer for comparing with
    // the focus widget.
    auto veld = [](THexEdit* TForm3::*lid) {
        return [lid](TForm3& d) -> QWidget* { return d.*lid; };
    };
    return {
        {"Kanaal paswoord", tekst(&TForm3::HexEdit14, "0badcafe"),
         [](Image& b, SettingsModel& m) {
             // Typed in small letters but stored as the bytes 0B AD CA FE, with the model text in
             // capitals.
             Zet(b, 0xC3, {0x0B, 0xAD, 0xCA, 0xFE});
             m.KanaalPaswoord = "0BADCAFE";
         },
         veld(&TForm3::HexEdit14), "0bad", 8},
        {"Algemeen paswoord", tekst(&TForm3::HexEdit15, "1234abcd"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0xB4, {0x12, 0x34, 0xAB, 0xCD});
             m.AlgemeenPaswoord = "1234ABCD";
         },
         veld(&TForm3::HexEdit15), "1234abc", 8},
        {"Software versie", tekst(&TForm3::HexEdit1, "0a"),
         [](Image& b, SettingsModel& m) {
             // Byte 0x00 is 0x03 in Basis and becomes 0x0A.
             b[0x00] = 0x0A;
             m.SoftWareVersie = "0A";
         },
         veld(&TForm3::HexEdit1), "7", 2},
        {"Fabrieks code", tekst(&TForm3::HexEdit2, "987654"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x01, {0x98, 0x76, 0x54});
             m.FaBrieksCode = "987654";
         },
         veld(&TForm3::HexEdit2), "98765", 6},
        {"Jaartal", [](TForm3& d) { Typ(d.MaskEdit1, QStringLiteral("97")); },
         [](Image& b, SettingsModel& m) {
             // The two typed digits go into one byte as nibbles, so "97" gives 0x97.
             b[0x04] = 0x97;
             m.JaarTal = "97";
         },
         [](TForm3& d) -> QWidget* { return d.MaskEdit1; }, "9", 2},
        {"Toongever", tekst(&TForm3::HexEdit3, "a1b2c3d4"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x05, {0xA1, 0xB2, 0xC3, 0xD4});
             m.ToonGever = "A1B2C3D4";
         },
         veld(&TForm3::HexEdit3), "", 8},
        {"Quiteringsontvanger", tekst(&TForm3::HexEdit4, "00000001"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x09, {0x00, 0x00, 0x00, 0x01});
             m.QuitOntv = "00000001";
         },
         veld(&TForm3::HexEdit4), "0000000", 8},
        {"Oproepcode", tekst(&TForm3::HexEdit5, "fedcba98"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x0D, {0xFE, 0xDC, 0xBA, 0x98});
             m.OproepCode = "FEDCBA98";
         },
         veld(&TForm3::HexEdit5), "f", 8},
        {"Groepsoproep", tekst(&TForm3::HexEdit6, "77665544"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x11, {0x77, 0x66, 0x55, 0x44});
             m.Groepsoproep = "77665544";
         },
         veld(&TForm3::HexEdit6), "776655", 8},
        {"Quiteringsgever", tekst(&TForm3::HexEdit7, "AAAAAFFF"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x15, {0xAA, 0xAA, 0xAF, 0xFF});
             m.QuitGever = "AAAAAFFF";
         },
         veld(&TForm3::HexEdit7), "AAA", 8},
        {"Identificatiegever", tekst(&TForm3::HexEdit8, "13579bdf"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x19, {0x13, 0x57, 0x9B, 0xDF});
             m.Ident = "13579BDF";
         },
         veld(&TForm3::HexEdit8), "13579bd", 8},
        {"Tweede toonsoort", [](TForm3& d) { d.ComboBox1->setCurrentIndex(4); },
         [](Image& b, SettingsModel& m) {
             // The list index is stored as it is: index 4 writes 4, where Basis holds 1.
             b[0x1D] = 4;
             m.TweedeOproepSoort = 4;
         }},
        {"Tweede toonsoortcode", tekst(&TForm3::HexEdit9, "0950abcd"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x1E, {0x09, 0x50, 0xAB, 0xCD});
             m.TweedeOproepCode = "0950ABCD";
         },
         veld(&TForm3::HexEdit9), "0950", 8},
        {"Zendtijdbegrenzing", tekst(&TForm3::HexEdit10, "0120"),
         [](Image& b, SettingsModel& m) {
             Zet(b, 0x22, {0x01, 0x20});
             m.ZendTijdBegrenzing = "0120";
         },
         veld(&TForm3::HexEdit10), "12", 4},
        {"Aantal kanaal digits", [](TForm3& d) { d.ComboBox2->setCurrentIndex(0); },
         [](Image& b, SettingsModel& m) {
             // The list index plus one is stored: index 0, shown as "1", writes 1 where Basis
             // holds 3.
             b[0x24] = 1;
             m.AantalKanaalDigits = 1;
         }},
        {"Aanzet kanaal = uitzet kanaal", [](TForm3& d) { Klik(d.CheckBox10); },
         [](Image& b, SettingsModel& m) {
             // Sets the top nibble of 0x25 to 8 and keeps its low nibble, which holds the
             // channel's first digit: Basis's 0x05 becomes 0x85.
             b[0x25] = static_cast<std::uint8_t>(0x80 | (b[0x25] & 0x0F));
             m.AanzetGelijkUitzetKanaal = true;
         }},
        {"Aanzet kanaal", tekst(&TForm3::HexEdit11, "207"),
         [](Image& b, SettingsModel& m) {
             // The first digit of "207" goes into the low nibble of 0x25 and the other two into
             // 0x26, with 0x25's top nibble kept. After the flag step 0x85 becomes 0x82; alone,
             // 0x05 becomes 0x02.
             b[0x25] = static_cast<std::uint8_t>((b[0x25] & 0xF0) | 0x02);
             b[0x26] = 0x07;
             m.AanzetKanaal = "207";
         },
         veld(&TForm3::HexEdit11), "20", 3},
        Stap(
            "Aanzet volume = uitzet volume", [](TForm3& d) { Klik(d.CheckBox11); },
            [](Image&, SettingsModel& m) { m.AanzetGelijkUitzetVolume = true; })
            .Alleen([](Image& b, SettingsModel& m) {
                // Basis's 0x27 is 0x04, and setting the flag bit gives 0x84.
                b[0x27] = 0x84;  // the unchanged volume digit is stored again with the flag
                m.AanzetGelijkUitzetVolume = true;
            }),
        {"Aanzet volume", tekst(&TForm3::HexEdit12, "9"),
         [](Image& b, SettingsModel& m) {
             // Reads the flag the previous step put in the model: 0x89 in the full sequence, or
             // 0x09 when this step runs alone on Basis's model.
             b[0x27] = m.AanzetGelijkUitzetVolume ? 0x89 : 0x09;
             m.AanZetVolume = "9";
         },
         veld(&TForm3::HexEdit12), "", 1},
        {"Zender PLL", tekst(&TForm3::HexEdit13, "87654321"),
         [](Image& b, SettingsModel& m) {
             // Shown as a digit field, yet each digit is stored as a nibble: "87654321" gives 87
             // 65 43 21 at 0xBD..0xC0.
             Zet(b, 0xBD, {0x87, 0x65, 0x43, 0x21});
             m.ZenderPLL = "87654321";
         },
         veld(&TForm3::HexEdit13), "8765432", 8},
        {"Algemene vlaggen",
         [](TForm3& d) {
             Klik(d.CheckBox1);  // clears bit 0
             Klik(d.CheckBox2);
             Klik(d.CheckBox7);
         },
         [](Image& b, SettingsModel& m) {
             // Basis's 0x11 with bit 0 cleared and bits 1 and 6 set gives 0x52.
             b[0x28] = 0x52;
             m.ProgrammeerViaFront = false;
             m.FollowMe = true;
             m.ToetsPiep = true;
         }},
        {"Max. aantal kanalen", [](TForm3& d) { d.ComboBox3->setCurrentIndex(1); },
         [](Image& b, SettingsModel& m) {
             // Choosing "108" sets bit 0 of 0xBC: Basis's 0xFE becomes 0xFF.
             b[0xBC] |= 1;
             m.KanaalUitvoering = true;
         }},
        {"Luidspreker open", [](TForm3& d) { Klik(d.CheckBox9); },
         [](Image& b, SettingsModel& m) {
             // Opening the speaker clears bit 3 of 0xBC. That gives 0xF6 from Basis, or 0xF7 when
             // the previous step has set bit 0.
             b[0xBC] = m.KanaalUitvoering ? 0xF7 : 0xF6;
             m.LuidSprekerOpen = true;
         }},
    };
}

TEST_F(Algemeen, OkWithoutChangesKeepsImageAndModel) {
    const SettingsModel voor = Instellingen;
    Ok();
    EXPECT_TRUE(meldingen.empty());
    EXPECT_FALSE(dlg->isVisible());
    // With nothing changed, every field writes back exactly the bytes it was filled from.
    EXPECT_TRUE(EEprom == Basis());
    EXPECT_TRUE(Instellingen == voor);
    EXPECT_EQ(ImageSoort, ImageKind::K8);
    // 470 rows means the image kind K8 was kept.
    EXPECT_EQ(form->StringGrid1->RowCount(), 470);
}

// Each step alone: exactly its bytes and its model value change, every other byte of the
// image (other dialogs' fields, channels, the uninterpreted stretches) stays.
TEST_F(Algemeen, EachFieldStoresExactlyItsBytes) {
    for (const Stap& stap : Stappen()) {
        SCOPED_TRACE(stap.naam);
        // Each step starts from a freshly loaded Basis, so the effects of earlier steps do not
        // carry over.
        Laad(Basis(), ImageKind::K8);
        Toon();
        Image verwacht = EEprom;
        SettingsModel model = Instellingen;
        (stap.alleen ? stap.alleen : stap.effect)(verwacht, model);

        stap.wijzig(*dlg);
        Ok();
        EXPECT_TRUE(meldingen.empty());
        EXPECT_FALSE(dlg->isVisible());
        // Compares byte by byte, so each wrong offset is reported in hex with both values.
        for (std::size_t i = 0; i < EEprom.size(); ++i) {
            if (EEprom[i] != verwacht[i]) {
                ADD_FAILURE() << "byte 0x" << std::hex << i << ": 0x" << int{EEprom[i]}
                              << " instead of 0x" << int{verwacht[i]};
            }
        }
        EXPECT_TRUE(Instellingen == model);
    }
}

// A refusal at each field with a length, after every field was changed: the steps before it
// stored, it and the later ones not, the message, the focus on it and the window open.
TEST_F(Algemeen, RefusalStopsAtTheRefusedField) {
    const std::vector<Stap> stappen = Stappen();
    for (std::size_t k = 0; k < stappen.size(); ++k) {
        const Stap& geweigerd = stappen[k];
        // Lists and check boxes cannot be refused, so only steps with a field are tried.
        if (!geweigerd.veld) continue;
        SCOPED_TRACE(geweigerd.naam);
        Laad(Basis(), ImageKind::K8);
        Toon();
        meldingen.clear();
        Image verwacht = EEprom;
        SettingsModel model = Instellingen;
        // "&Ok" stores fields in Stappen order and stops at the first refused one, so only the
        // effects of the steps before k are expected.
        for (std::size_t i = 0; i < k; ++i) stappen[i].effect(verwacht, model);

        // Every control is changed first, then the refused field is overwritten with its short
        // text, so the later fields hold valid changes that must not be stored.
        for (const Stap& s : stappen) s.wijzig(*dlg);
        QWidget* veld = geweigerd.veld(*dlg);
        Typ(static_cast<QLineEdit*>(veld), geweigerd.teKort);
        // Focus is moved away so the check below shows that the refusal put it back on the field.
        dlg->ButtonOk->setFocus();
        Ok();

        // Exactly one message: the refusal must stop the storing rather than report every field.
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst,
                  QStringLiteral("%1 Karakters ingeven.").arg(geweigerd.lengte));
        EXPECT_EQ(meldingen[0].titel, QStringLiteral("Foutmelding!!!"));
        EXPECT_EQ(meldingen[0].knoppen, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), veld);
        EXPECT_TRUE(EEprom == verwacht);
        EXPECT_TRUE(Instellingen == model);
        EXPECT_EQ(ImageSoort, ImageKind::K8);
        EXPECT_EQ(form->StringGrid1->RowCount(), 470);
    }
}

// A refused switch-on channel keeps its first digit in byte 0x25; only the flag nibble
// changes until the field is put right.
TEST_F(Algemeen, RefusedSwitchOnChannelKeepsItsFirstDigit) {
    Klik(dlg->CheckBox10);
    Typ(dlg->HexEdit11, QStringLiteral("20"));
    Ok();
    ASSERT_EQ(meldingen.size(), 1u);
    // The flag step before the channel was stored (0x05 | 0x80), but the refused channel left its
    // digit 5 in the low nibble, 0x26 as 0x12 and the model as "512".
    EXPECT_EQ(EEprom[0x25], 0x85);
    EXPECT_EQ(EEprom[0x26], 0x12);
    EXPECT_EQ(Instellingen.AanzetKanaal, "512");

    Typ(dlg->HexEdit11, QStringLiteral("207"));
    Ok();
    // The count stays at one, so the corrected field is accepted without a second message.
    EXPECT_EQ(meldingen.size(), 1u);
    EXPECT_FALSE(dlg->isVisible());
    // With "207" the low nibble becomes 2 beside the kept flag, and 0x26 becomes 0x07.
    EXPECT_EQ(EEprom[0x25], 0x82);
    EXPECT_EQ(EEprom[0x26], 0x07);
}

TEST_F(Algemeen, ShowFillsEveryControlFromTheModel) {
    // The model is changed without touching the image. Toon then refills the text fields from
    // these values, while the fields not set here still show what was read from Basis.
    Instellingen.ToonGever = "0123ABCD";
    Instellingen.QuitOntv = "11111111";
    Instellingen.OproepCode = "22222222";
    Instellingen.Groepsoproep = "33333333";
    Instellingen.QuitGever = "44444444";
    Instellingen.Ident = "55555555";
    Instellingen.TweedeOproepCode = "66666666";
    Instellingen.KanaalPaswoord = "77777777";
    Instellingen.AlgemeenPaswoord = "88888888";
    Instellingen.AutoOff = true;
    Instellingen.FollowMe = true;
    Instellingen.AanzetGelijkUitzetVolume = true;
    Instellingen.AantalLusFilters = false;
    Instellingen.SoortLusFilter = true;
    Toon();
    const std::pair<QLineEdit*, const char*> teksten[] = {
        {dlg->HexEdit1, "03"},        {dlg->HexEdit2, "051048"},    {dlg->MaskEdit1, "01"},
        {dlg->HexEdit3, "0123ABCD"},  {dlg->HexEdit4, "11111111"},  {dlg->HexEdit5, "22222222"},
        {dlg->HexEdit6, "33333333"},  {dlg->HexEdit7, "44444444"},  {dlg->HexEdit8, "55555555"},
        {dlg->HexEdit9, "66666666"},  {dlg->HexEdit10, "0060"},     {dlg->HexEdit11, "512"},
        {dlg->HexEdit12, "4"},        {dlg->HexEdit13, "00123456"}, {dlg->HexEdit14, "77777777"},
        {dlg->HexEdit15, "88888888"}, {dlg->Edit1, "00"},           {dlg->Edit2, "04"}};
    for (const auto& [veld, tekst] : teksten) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(veld->text(), QString::fromLatin1(tekst));
    }
    // Index 1 comes from byte 0x1D = 1, index 2 from byte 0x24 = 3 digits, and index 0 (469) from
    // bit 0 of 0xBC being clear.
    EXPECT_EQ(dlg->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(dlg->ComboBox2->currentIndex(), 2);
    EXPECT_EQ(dlg->ComboBox3->currentIndex(), 0);
    const std::pair<QCheckBox*, bool> vakken[] = {
        {dlg->CheckBox1, true},   {dlg->CheckBox2, true}, {dlg->CheckBox3, false},
        {dlg->CheckBox4, false},  {dlg->CheckBox5, true}, {dlg->CheckBox6, false},
        {dlg->CheckBox7, false},  {dlg->CheckBox8, true}, {dlg->CheckBox9, false},
        {dlg->CheckBox10, false}, {dlg->CheckBox11, true}};
    for (const auto& [vak, aan] : vakken) {
        SCOPED_TRACE(vak->text().toStdString());
        EXPECT_EQ(vak->isChecked(), aan);
    }
}

// A value a field's Masker refuses leaves that field's text; lists without a matching entry
// select nothing.
TEST_F(Algemeen, RefusedValuesKeepTheFieldsText) {
    Image b = Basis();
    Zet(b, 0x22, {0xAB, 0xCD});  // not digits: the digit field keeps its text
    // 0 digits has no entry in the list, and kind 5 is past the five entries, so both lists show
    // no selection.
    b[0x24] = 0;
    b[0x1D] = 5;
    Laad(b, ImageKind::K8);
    Toon();
    EXPECT_EQ(dlg->HexEdit10->text(), "0060");
    EXPECT_EQ(dlg->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(dlg->ComboBox2->currentIndex(), -1);

    // Without a selection "&Ok" stores 0 digits and 0xFF for the second tone kind.
    Ok();
    EXPECT_FALSE(dlg->isVisible());
    // With no selection, index -1 plus one stores 0 digits, and -1 written as a byte is 0xFF.
    EXPECT_EQ(EEprom[0x24], 0);
    EXPECT_EQ(Instellingen.AantalKanaalDigits, 0);
    EXPECT_EQ(EEprom[0x1D], 0xFF);
    EXPECT_EQ(Instellingen.TweedeOproepSoort, -1);
}

// An erased radio: the time-out field cannot show FFFF, the software version shows 1515,
// and "&Ok" stores both passwords before it stops at the software version.
TEST_F(Algemeen, ErasedImageStopsAtSoftwareVersion) {
    // A new dialog, so nothing from the window shown in SetUp carries over.
    dlg = std::make_unique<TForm3>();  // a window not shown before
    Image leeg;
    leeg.fill(0xFF);
    Laad(leeg, ImageKind::K8);
    Toon();
    EXPECT_EQ(dlg->HexEdit10->text(), "");
    EXPECT_EQ(dlg->HexEdit1->text(), "1515");
    // Every bit of 0xBC is set, so the read-only fields show bits 1 and 2 as "02" and "04" and the
    // list shows "108".
    EXPECT_EQ(dlg->Edit1->text(), "02");
    EXPECT_EQ(dlg->Edit2->text(), "04");
    EXPECT_EQ(dlg->ComboBox3->currentIndex(), 1);

    // The two passwords are the first two steps of "&Ok", so they are stored before the software
    // version, which holds four characters against a length of two, is refused.
    Typ(dlg->HexEdit14, QStringLiteral("11111111"));
    Typ(dlg->HexEdit15, QStringLiteral("22222222"));
    Ok();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "2 Karakters ingeven.");
    EXPECT_EQ(QApplication::focusWidget(), dlg->HexEdit1);
    EXPECT_TRUE(dlg->isVisible());
    Image verwacht = leeg;
    Zet(verwacht, 0xC3, {0x11, 0x11, 0x11, 0x11});
    Zet(verwacht, 0xB4, {0x22, 0x22, 0x22, 0x22});
    EXPECT_TRUE(EEprom == verwacht);
    EXPECT_EQ(Instellingen.KanaalPaswoord, "11111111");
    EXPECT_EQ(Instellingen.AlgemeenPaswoord, "22222222");
    EXPECT_EQ(Instellingen.SoftWareVersie, "1515");
}

// A year with a blank is refused like a short field, and nothing is written for it.
TEST_F(Algemeen, IncompleteYearIsRefused) {
    // An empty year and a single digit must both be refused with the two-character message.
    const QString jaren[] = {QString(), QStringLiteral("4")};
    for (const QString& jaar : jaren) {
        SCOPED_TRACE(jaar.toStdString());
        meldingen.clear();
        Typ(dlg->MaskEdit1, jaar);
        // Focus is moved away so the check below shows that the refusal returned it to the year
        // field.
        dlg->ButtonOk->setFocus();
        Ok();
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, "2 Karakters ingeven.");
        EXPECT_EQ(QApplication::focusWidget(), dlg->MaskEdit1);
        // Byte 0x04 and the model keep Basis's 0x01.
        EXPECT_EQ(EEprom[0x04], 0x01);
        EXPECT_EQ(Instellingen.JaarTal, "01");
        EXPECT_TRUE(dlg->isVisible());
    }
}

// The channel count is applied on every "&Ok", both ways, also when the list was not touched
// but does not match the image kind.
TEST_F(Algemeen, ChannelCountSwitchesImageKind) {
    struct Geval {
        const char* naam;
        ImageKind soort;
        std::uint8_t bc;
        // kies is the index to choose, getoond the index expected after showing, and the last
        // three are the kind, rows and byte 0xBC expected after "&Ok".
        int kies;  // -1: leave the list as shown
        int getoond;
        ImageKind nieuweSoort;
        int rijen;
        std::uint8_t nieuweBc;
    };
    // The shown index follows bit 0 of 0xBC and not the loaded kind. So the K2 image with bit 0
    // clear shows "469" and switches to K8 with 470 rows, even without a choice.
    const Geval gevallen[] = {
        {"8K, 108 chosen", ImageKind::K8, 0xFE, 1, 0, ImageKind::K2, 109, 0xFF},
        {"2K, 469 chosen", ImageKind::K2, 0xFF, 0, 1, ImageKind::K8, 470, 0xFE},
        {"2K file with bit 0 clear", ImageKind::K2, 0xFE, -1, 0, ImageKind::K8, 470, 0xFE},
        {"8K with bit 0 set, speaker open", ImageKind::K8, 0xF7, -1, 1, ImageKind::K2, 109, 0xF7},
        {"8K unchanged", ImageKind::K8, 0xF6, -1, 0, ImageKind::K8, 470, 0xF6},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Image b = Basis();
        b[0xBC] = g.bc;
        Laad(b, g.soort);
        Toon();
        EXPECT_EQ(dlg->ComboBox3->currentIndex(), g.getoond);
        if (g.kies >= 0) dlg->ComboBox3->setCurrentIndex(g.kies);
        Ok();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(ImageSoort, g.nieuweSoort);
        EXPECT_EQ(form->StringGrid1->RowCount(), g.rijen);
        EXPECT_EQ(EEprom[0xBC], g.nieuweBc);
        // The model's flag is true exactly when the kind becomes K2.
        EXPECT_EQ(Instellingen.KanaalUitvoering, g.nieuweSoort == ImageKind::K2);
    }
}

// Bits 1 and 2 of byte 0xBC are always written as 1: after "&Ok" and a new decode the
// read-only fields show "02" and "04".
TEST_F(Algemeen, LoopFilterFieldsAfterOk) {
    struct Geval {
        std::uint8_t bc;
        const char* lusfilters;
        const char* soort;
    };
    // 0xF2 shows "02" in the count field and 0xF4 shows "04" in the kind field, so each field
    // reads one of bits 1 and 2.
    const Geval gevallen[] = {{0xF0, "00", "00"}, {0xF2, "02", "00"}, {0xF4, "00", "04"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(int{g.bc});
        Image b = Basis();
        b[0xBC] = g.bc;
        Laad(b, ImageKind::K8);
        Toon();
        EXPECT_EQ(dlg->Edit1->text(), g.lusfilters);
        EXPECT_EQ(dlg->Edit2->text(), g.soort);
        Ok();
        EXPECT_EQ(EEprom[0xBC], 0xF6);  // bit 3 clear: the speaker was shown open
        // Reads the stored image again, so the next showing decodes the new byte rather than the
        // model values from before.
        form->LeesEEpromData();
        Toon();
        EXPECT_EQ(dlg->Edit1->text(), "02");
        EXPECT_EQ(dlg->Edit2->text(), "04");
    }
}

// "&Terug" and Escape hide the window and store nothing; the next showing shows the stored
// values again. Enter presses neither button.
TEST_F(Algemeen, CancelStoresNothing) {
    // Both ways must close the window without storing; the Escape goes to a text field.
    const std::pair<const char*, std::function<void(TForm3&)>> manieren[] = {
        {"Terug", [](TForm3& d) { QTest::mouseClick(d.ButtonTerug, Qt::LeftButton); }},
        {"Escape", [](TForm3& d) { QTest::keyClick(d.HexEdit3, Qt::Key_Escape); }},
    };
    const SettingsModel voor = Instellingen;
    for (const auto& [naam, annuleer] : manieren) {
        SCOPED_TRACE(naam);
        Toon();
        // Every control is changed first, so a cancel that stored anything would show in the image
        // or the model.
        for (const Stap& s : Stappen()) s.wijzig(*dlg);
        annuleer(*dlg);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_TRUE(EEprom == Basis());
        EXPECT_TRUE(Instellingen == voor);
        EXPECT_EQ(ImageSoort, ImageKind::K8);
        // The next showing must reset the controls to the stored values rather than keep the
        // cancelled edits.
        Toon();
        EXPECT_EQ(dlg->HexEdit14->text(), QString::fromStdString(voor.KanaalPaswoord));
        EXPECT_EQ(dlg->ComboBox3->currentIndex(), 0);
        EXPECT_FALSE(dlg->CheckBox9->isChecked());
    }

    for (QWidget* w :
         {static_cast<QWidget*>(dlg->ButtonOk), static_cast<QWidget*>(dlg->ButtonTerug),
          static_cast<QWidget*>(dlg->HexEdit3)}) {
        SCOPED_TRACE(w->metaObject()->className());
        // A changed field makes any stored change visible in the image.
        Typ(dlg->HexEdit3, QStringLiteral("12345678"));
        w->setFocus();
        // Return and Enter are tried on each of the two buttons and on a field; the window must
        // stay open and nothing may be stored.
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(EEprom == Basis());
    }
}

// The typed-character filter of each field: hex fields take a..f as capitals, digit fields
// refuse letters, and each takes no more than its length; with the caption beside it.
TEST_F(Algemeen, FieldsTakeTheirCharacters) {
    struct Geval {
        THexEdit* TForm3::*veld;
        const char* bijschrift;
        bool hex;
        int lengte;
    };
    const Geval gevallen[] = {
        {&TForm3::HexEdit1, "Software versie:", true, 2},
        {&TForm3::HexEdit2, "Fabrieks code:", true, 6},
        {&TForm3::HexEdit3, "Toongever:", true, 8},
        {&TForm3::HexEdit4, "Quiteringsontvanger:", true, 8},
        {&TForm3::HexEdit5, "Oproepcode:", true, 8},
        {&TForm3::HexEdit6, "Groepsoproep:", true, 8},
        {&TForm3::HexEdit7, "Quiteringsgever:", true, 8},
        {&TForm3::HexEdit8, "Identificatiegever:", true, 8},
        {&TForm3::HexEdit9, "Tweede toonsoortcode:", true, 8},
        {&TForm3::HexEdit10, "Zendtijdbegrenzing:", false, 4},
        {&TForm3::HexEdit11, "Aanzet kanaal:", false, 3},
        {&TForm3::HexEdit12, "Aanzet volume:", false, 1},
        {&TForm3::HexEdit13, "Zender PLL:", false, 8},
        {&TForm3::HexEdit14, "Kanaal paswoord:", true, 8},
        {&TForm3::HexEdit15, "Algemeen paswoord:", true, 8},
    };
    // Finds the caption by looking for the label whose buddy is the field, and gives an empty text
    // when there is none.
    const auto bijschrift = [this](QWidget* veld) {
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            if (l->buddy() == veld) return l->text();
        }
        return QString();
    };
    for (const Geval& g : gevallen) {
        // Reads the field from the dialog through the stored pointer to member.
        THexEdit* veld = dlg.get()->*g.veld;
        SCOPED_TRACE(g.bijschrift);
        EXPECT_EQ(bijschrift(veld), g.bijschrift);
        // "G" is refused and letters become capitals in hex fields, so HexEdit1 (length 2) gets
        // "FA". Digit fields keep only "9".
        Typ(veld, QStringLiteral("fA9bG"));
        EXPECT_EQ(veld->text(), g.hex ? QStringLiteral("FA9B").left(g.lengte) : "9");
        // A text longer than any field, cut at the field's length: the six-character hex field
        // gets "012345" and the three-digit channel field gets "012".
        Typ(veld, QStringLiteral("0123456789ABCDEF"));
        EXPECT_EQ(veld->text(),
                  (g.hex ? QStringLiteral("0123456789ABCDEF") : QStringLiteral("0123456789"))
                      .left(g.lengte));
    }
    const std::pair<QWidget*, const char*> bijschriften[] = {
        {dlg->MaskEdit1, "Jaartal:"},
        {dlg->ComboBox1, "Tweede toonsoort:"},
        {dlg->ComboBox2, "Aantal kanaal digits:"},
        {dlg->ComboBox3, "Max. aantal kanalen:"},
        {dlg->Edit1, "Aantal lusfilters:"},
        {dlg->Edit2, "Soort lusfilter:"}};
    for (const auto& [w, tekst] : bijschriften) EXPECT_EQ(bijschrift(w), tekst);
    EXPECT_TRUE(dlg->Edit1->isReadOnly());
    EXPECT_TRUE(dlg->Edit2->isReadOnly());

    // The year field takes two digits only.
    Typ(dlg->MaskEdit1, QStringLiteral("a1b23"));
    // Letters are dropped and the third digit does not fit, so "a1b23" gives "12".
    EXPECT_EQ(dlg->MaskEdit1->text(), "12");
}

TEST_F(Algemeen, WindowLayout) {
    EXPECT_EQ(dlg->windowTitle(), "Algemene instellingen");
    EXPECT_EQ(dlg->size(), QSize(546, 448));
    // Equal minimum and maximum sizes mean the window has a fixed size.
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_FALSE(dlg->isModal());
    // Everything fits: the laid-out panels do not need more room than the window has.
    const QSize nodig = dlg->layout()->minimumSize();
    EXPECT_LE(nodig.width(), 546);
    EXPECT_LE(nodig.height(), 448);
    // The panels are stacked top to bottom without overlap, and the last one (index 5) ends above
    // the buttons.
    for (std::size_t i = 1; i < dlg->Panel.size(); ++i) {
        EXPECT_LE(dlg->Panel[i - 1]->geometry().bottom(), dlg->Panel[i]->geometry().top());
    }
    EXPECT_LE(dlg->Panel[5]->geometry().bottom(), dlg->ButtonOk->geometry().top());

    const QStringList lijst1 = {"Enkeltoon (Hz)", "Enkeltoon (tab)", "Dubbeltoon (tab)",
                                "toonvolgorde", "geen"};
    const QStringList lijst2 = {"1", "2", "3"};
    // Index 0 is "469" and index 1 is "108", the order the channel-count and step tests rely on.
    const QStringList lijst3 = {"469", "108"};
    const std::pair<QComboBox*, QStringList> lijsten[] = {
        {dlg->ComboBox1, lijst1}, {dlg->ComboBox2, lijst2}, {dlg->ComboBox3, lijst3}};
    for (const auto& [lijst, items] : lijsten) {
        QStringList echt;
        for (int i = 0; i < lijst->count(); ++i) echt << lijst->itemText(i);
        EXPECT_EQ(echt, items);
    }
    EXPECT_EQ(dlg->ButtonOk->text(), "&Ok");
    EXPECT_EQ(dlg->ButtonTerug->text(), "&Terug");
}

// Mouse presses set the help topic of the window, the panel or the field under the mouse;
// captions and buttons set nothing; the lists also on a context-menu request.
TEST_F(Algemeen, HelpContextFollowsTheMouse) {
    // A point of w's own surface, not covered by a child.
    const auto vrijPunt = [](QWidget* w) {
        // Tries odd coordinates in steps of two and gives (-1, -1) when every point is covered;
        // the ASSERT_GE below stops the test then.
        for (int y = 1; y < w->height(); y += 2) {
            for (int x = 1; x < w->width(); x += 2) {
                if (w->childAt(x, y) == nullptr) return QPoint(x, y);
            }
        }
        return QPoint(-1, -1);
    };
    struct Geval {
        QWidget* w;
        QPoint punt;
        int context;
    };
    // The window's own surface has topic 20, and the panels at index 0 to 5 have topics 61 to 66
    // in order.
    std::vector<Geval> gevallen = {{dlg.get(), vrijPunt(dlg.get()), 20}};
    for (int i = 0; i < 6; ++i) {
        gevallen.push_back({dlg->Panel[i], vrijPunt(dlg->Panel[i]), 61 + i});
    }
    const std::pair<QWidget*, int> velden[] = {
        {dlg->HexEdit1, 61},   {dlg->HexEdit2, 61},   {dlg->MaskEdit1, 61}, {dlg->HexEdit3, 62},
        {dlg->HexEdit8, 62},   {dlg->HexEdit9, 62},   {dlg->HexEdit10, 63}, {dlg->HexEdit13, 63},
        {dlg->CheckBox10, 63}, {dlg->CheckBox11, 63}, {dlg->HexEdit14, 64}, {dlg->HexEdit15, 64},
        {dlg->CheckBox1, 65},  {dlg->CheckBox8, 65},  {dlg->Edit1, 66},     {dlg->Edit2, 66},
        {dlg->CheckBox9, 66}};
    for (const auto& [w, context] : velden) gevallen.push_back({w, w->rect().center(), context});
    for (QWidget* w :
         {static_cast<QWidget*>(dlg->ButtonOk), static_cast<QWidget*>(dlg->ButtonTerug)}) {
        // Buttons and labels expect -1: a press on them must leave the topic unchanged.
        gevallen.push_back({w, w->rect().center(), -1});
    }
    for (QLabel* l : dlg->findChildren<QLabel*>()) gevallen.push_back({l, l->rect().center(), -1});

    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.w->metaObject()->className() + std::string(" ") + std::to_string(g.context));
        ASSERT_GE(g.punt.x(), 0);
        // Reset before each press, so a press that sets nothing still reads -1.
        HelpContext = -1;
        QTest::mousePress(g.w, Qt::LeftButton, {}, g.punt);
        EXPECT_EQ(HelpContext, g.context);
        // Releases the button so the next press starts from a clean mouse state.
        QTest::mouseRelease(g.w, Qt::LeftButton, {}, g.punt);
    }

    const std::pair<QComboBox*, int> lijsten[] = {
        {dlg->ComboBox1, 62}, {dlg->ComboBox2, 63}, {dlg->ComboBox3, 66}};
    for (const auto& [lijst, context] : lijsten) {
        SCOPED_TRACE(context);
        HelpContext = -1;
        // Pressing a combo box opens its list, so the list is hidden again before the next
        // request.
        QTest::mousePress(lijst, Qt::LeftButton, {}, lijst->rect().center());
        EXPECT_EQ(HelpContext, context);
        lijst->hidePopup();

        // The keyboard's menu key: the pop-up menu opens after the topic is set; close it.
        HelpContext = -1;
        QTimer sluiter;
        // A repeating timer that closes whatever pop-up is active whenever the event loop runs; it
        // stops when it goes out of scope at the end of this pass.
        QObject::connect(&sluiter, &QTimer::timeout, [] {
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
        });
        sluiter.start(10);
        QContextMenuEvent verzoek(QContextMenuEvent::Keyboard, lijst->rect().center(),
                                  lijst->mapToGlobal(lijst->rect().center()));
        // The request is sent directly to the list as a keyboard context-menu event.
        QApplication::sendEvent(lijst, &verzoek);
        EXPECT_EQ(HelpContext, context);
    }
}

// A window too large for the screen shows its contents in a scroll area: the window's surface
// still names the window's topic, the panels and fields theirs, Tab goes from field to field in
// the same order as before, and Escape still closes it.
TEST_F(Algemeen, TopicsAndTabOrderStayInAScrollArea) {
    // Follows the focus chain from the dialog back to itself, keeping only widgets that Tab can
    // reach and that are visible inside the dialog.
    const auto tabVolgorde = [this] {
        std::vector<QWidget*> volgorde;
        QWidget* w = dlg.get();
        do {
            w = w->nextInFocusChain();
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dlg.get()))
                volgorde.push_back(w);
        } while (w != dlg.get());
        return volgorde;
    };
    dlg = std::make_unique<TForm3>();
    // The tab order is taken from a new dialog before it is enlarged or shown, as the order to
    // compare against.
    const std::vector<QWidget*> voor = tabVolgorde();
    // 200 pixels taller than the screen's available height, so the window cannot fit on the
    // screen.
    dlg->setFixedSize(dlg->width(), dlg->screen()->availableGeometry().height() + 200);
    Toon();
    QScrollArea* vlak = TVensterWacht::Schuifvlak(dlg.get());
    // Schuifvlak gives null when the contents are not in a scroll area.
    ASSERT_NE(vlak, nullptr);
    EXPECT_TRUE(tabVolgorde() == voor);

    // A point of the contents' own surface, not covered by a control or panel.
    QWidget* inhoud = vlak->widget();
    QPoint vrij(-1, -1);
    for (int y = 1; y < vlak->viewport()->height() && vrij.x() < 0; y += 2) {
        for (int x = 1; x < vlak->viewport()->width(); x += 2) {
            // Points are picked in the viewport, so only the visible part is tried, and then
            // mapped into the contents' coordinates.
            const QPoint p = inhoud->mapFrom(vlak->viewport(), QPoint(x, y));
            if (inhoud->childAt(p) == nullptr) {
                vrij = p;
                break;
            }
        }
    }
    ASSERT_GE(vrij.x(), 0);
    const struct {
        QWidget* w;
        QPoint punt;
        int context;
    } gevallen[] = {
        {inhoud, vrij, 20},
        {dlg->HexEdit1, dlg->HexEdit1->rect().center(), 61},
        {dlg->Panel[0], QPoint(2, 2), 61},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.context);
        HelpContext = -1;
        QTest::mousePress(g.w, Qt::LeftButton, {}, g.punt);
        EXPECT_EQ(HelpContext, g.context);
        QTest::mouseRelease(g.w, Qt::LeftButton, {}, g.punt);
    }

    // Escape from a field in the area still presses "&Terug".
    Toon();
    QTest::keyClick(dlg->HexEdit3, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
}

}  // namespace
