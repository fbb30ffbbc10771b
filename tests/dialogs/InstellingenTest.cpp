// The transmitter, receiver and short dial list windows, driven as a user drives them: typing
// into the fields, clicking the check boxes and buttons, pressing keys. Each window is
// described once below (its fields with the bytes they must land in, its flags), and the
// same tests run over all three.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "Help.h"
#include "HelpViewer.h"
#include "HexEdit.h"
#include "Kieslijst.h"
#include "MainFixture.h"
#include "OntvangerInstellingen.h"
#include "WachtTot.h"
#include "ZenderInstellingen.h"

namespace {

using eeprom::SettingsModel;

const QString kCijfers = QStringLiteral("0123456789");
const QString kHex = QStringLiteral("0123456789abcdefABCDEF");
const QString kToon = QStringLiteral("0123456789Ff");

enum class Soort { Zender, Ontvanger, Kieslijst };

// A field as the user sees it, and what "&Ok" must make of it. A row names what it sets, step
// by step: the field, where its value lives, then what the user types, sees and stores.
struct Veld {
    Veld(QString n, QString c) : naam(std::move(n)), caption(std::move(c)) {}

    // Decimal digits, at most n of them.
    Veld& Cijfers(int n) { return Masker(kCijfers, n); }
    // The characters the field takes, at most n of them; Hoofdletters: typed letters in upper
    // case.
    Veld& Masker(const QString& m, int n) {
        masker = m;
        maxLengte = n;
        return *this;
    }
    Veld& Hoofdletters() {
        hoofdletters = true;
        return *this;
    }
    // The first image byte of the value, and the value in the settings model.
    Veld& Op(std::size_t o, std::function<std::string&()> m) {
        offset = o;
        model = std::move(m);
        return *this;
    }
    // What the user types (refused characters included), what the field then holds, and the
    // bytes "&Ok" lays at offset.
    Veld& Typ(QString tekst) {
        typ = std::move(tekst);
        return *this;
    }
    Veld& Toont(QString tekst) {
        getoond = std::move(tekst);
        return *this;
    }
    Veld& Bytes(std::vector<std::uint8_t> b) {
        bytes = std::move(b);
        return *this;
    }

    QString naam;     // object name, "HexEdit1"
    QString caption;  // the label beside it
    QString masker;
    bool hoofdletters = false;
    int maxLengte = 0;
    std::size_t offset = 0;
    std::function<std::string&()> model;
    QString typ;
    QString getoond;
    std::vector<std::uint8_t> bytes;
};

struct Vlag {
    QString naam;
    QString caption;
    bool SettingsModel::*model;
};

struct Dialoog {
    Soort soort = Soort::Zender;
    std::string naam;
    QString titel;
    QSize grootte;
    bool vast = false;
    int helpContext = 0;
    std::size_t vlagByte = 0;   // meaningful when vlaggen is not empty
    std::vector<Vlag> vlaggen;  // in bit order
    std::vector<Veld> velden;   // in the order "&Ok" stores them
    int weigerVeld = 0;         // a field whose Masker refuses the text of weigerBytes
    std::vector<std::uint8_t> weigerBytes;
};

template <std::string SettingsModel::*M>
std::string& Lid() {
    return Instellingen.*M;
}

Dialoog Zender() {
    Dialoog d;
    d.soort = Soort::Zender;
    d.naam = "Zender";
    d.titel = "Zender instellingen";
    d.grootte = {427, 201};
    d.vast = true;
    d.helpContext = 30;
    d.vlagByte = 0x29;
    d.vlaggen = {
        {"CheckBox1", "Draaggolf blokking 1", &SettingsModel::DraagGolfBlokking1},
        {"CheckBox2", "Draaggolf blokking 2", &SettingsModel::DraagGolfBlokking2},
        {"CheckBox3", "Zender voorloop", &SettingsModel::ZenderVoorLoop},
        {"CheckBox4", "Verwacht quitering", &SettingsModel::QuiteringVerwacht},
        {"CheckBox5", "Identificatie bij PTT", &SettingsModel::PTTIdentificatie},
        {"CheckBox6", "Identificatie voor tweede oproep",
         &SettingsModel::IdentificatieVoorTweedeOproep},
        {"CheckBox7", "Identificatie na tweede oproep",
         &SettingsModel::IdentificatieNaTweedeOproep},
    };
    // clang-format off
    d.velden = {
        Veld("HexEdit1", "Voorloop duur:").Cijfers(4).Op(0x2C, Lid<&SettingsModel::VoorloopDuur>)
            .Typ("1a2b3c4").Toont("1234").Bytes({0x12, 0x34}),
        Veld("HexEdit2", "Voorloop toon:").Masker(kToon, 4).Hoofdletters()
            .Op(0x2A, Lid<&SettingsModel::VoorloopToon>)
            .Typ("fa0e9F").Toont("F09F").Bytes({0xF0, 0x9F}),
        Veld("HexEdit3", "Wachttijd:").Cijfers(4).Op(0x2E, Lid<&SettingsModel::Wachttijd>)
            .Typ("009987").Toont("0099").Bytes({0x00, 0x99}),
        Veld("HexEdit4", "Aantal herhalingen:").Cijfers(2)
            .Op(0x30, Lid<&SettingsModel::AantalHerhalingen>)
            .Typ("07").Toont("07").Bytes({0x07}),
        Veld("HexEdit5", "Zoektoon tijd:").Cijfers(4).Op(0xC1, Lid<&SettingsModel::ZoekToonTijd>)
            .Typ("4321").Toont("4321").Bytes({0x43, 0x21}),
    };
    // clang-format on
    d.weigerVeld = 1;
    d.weigerBytes = {0xAB, 0xCD};
    return d;
}

Dialoog Ontvanger() {
    Dialoog d;
    d.soort = Soort::Ontvanger;
    d.naam = "Ontvanger";
    d.titel = "Ontvanger instellingen";
    d.grootte = {449, 300};
    d.vast = false;
    d.helpContext = 40;
    d.vlagByte = 0x31;
    d.vlaggen = {
        {"CheckBox1", "Scannen", &SettingsModel::Scannen},
        {"CheckBox2", "Selectief oproepen", &SettingsModel::SelectiefOproepen},
        {"CheckBox3", "Groepsoproep", &SettingsModel::GroepsOproepen},
        {"CheckBox4", "Verzameloproep (enkeltoon)", &SettingsModel::VerzamelOproep},
        {"CheckBox5", "Quitering zenden", &SettingsModel::QuiteringZenden},
        {"CheckBox6", "Oproeptoon", &SettingsModel::OproepToon},
        {"CheckBox7", "Luidspreker aan", &SettingsModel::LuidSprekerAan},
        {"CheckBox8", "Groep / verzamel-", &SettingsModel::SignaLeren},
    };
    // clang-format off
    d.velden = {
        Veld("HexEdit1", "Rusttijd:").Cijfers(4).Op(0x32, Lid<&SettingsModel::RustTijd>)
            .Typ("1357").Toont("1357").Bytes({0x13, 0x57}),
        Veld("HexEdit2", "Verzameloproep toon:").Masker(kHex, 1).Hoofdletters()
            .Op(0x34, Lid<&SettingsModel::VerzamelToon>)
            .Typ("b").Toont("B").Bytes({0x0B}),
        Veld("HexEdit3", "Verzameloproep duur:").Cijfers(4)
            .Op(0x35, Lid<&SettingsModel::VerzamelDuur>)
            .Typ("2468").Toont("2468").Bytes({0x24, 0x68}),
        Veld("HexEdit4", "Aantal oproeptonen:").Cijfers(2)
            .Op(0x37, Lid<&SettingsModel::AantalTonen>)
            .Typ("07").Toont("07").Bytes({0x07}),
        Veld("HexEdit5", "Duur van oproeptonen:").Cijfers(4)
            .Op(0x38, Lid<&SettingsModel::ToonDuur>)
            .Typ("0002").Toont("0002").Bytes({0x00, 0x02}),
        Veld("HexEdit6", "Luidspreker opentijd:").Cijfers(4)
            .Op(0x3A, Lid<&SettingsModel::LuidsprekerOpenTijd>)
            .Typ("0300").Toont("0300").Bytes({0x03, 0x00}),
        Veld("HexEdit7", "Vertraging:").Cijfers(4).Op(0xB8, Lid<&SettingsModel::VerTraging>)
            .Typ("0040").Toont("0040").Bytes({0x00, 0x40}),
        Veld("HexEdit8", "Wachttijd:").Cijfers(4).Op(0xBA, Lid<&SettingsModel::KanaalWachttijd>)
            .Typ("0050").Toont("0050").Bytes({0x00, 0x50}),
    };
    // clang-format on
    d.weigerVeld = 0;
    d.weigerBytes = {0xFF, 0xFF};
    return d;
}

Dialoog Kieslijst() {
    Dialoog d;
    d.soort = Soort::Kieslijst;
    d.naam = "Kieslijst";
    d.titel = "Verkort kieslijst";
    d.grootte = {435, 378};
    d.vast = false;
    d.helpContext = 50;
    // Ten tone codes of eight hex digits, then ten single tones of four digits.
    for (int i = 0; i < 10; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const auto b = static_cast<std::uint8_t>(i);
        d.velden.push_back(
            Veld(QStringLiteral("HexEdit%1").arg(i + 1), QString::number(i))
                .Masker(kHex, 8)
                .Hoofdletters()
                .Op(0x3C + 4 * u, [u]() -> std::string& { return Instellingen.ToonCode[u]; })
                .Typ(QStringLiteral("abcdef0%1").arg(i))
                .Toont(QStringLiteral("ABCDEF0%1").arg(i))
                .Bytes({0xAB, 0xCD, 0xEF, b}));
    }
    for (int i = 0; i < 10; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const auto b = static_cast<std::uint8_t>(i);
        const QString cijfers =
            QLatin1Char('1') + QString::number(i) + QString::number(9 - i) + '0';
        d.velden.push_back(
            Veld(QStringLiteral("HexEdit%1").arg(i + 11), QString::number(i))
                .Cijfers(4)
                .Op(0x64 + 2 * u, [u]() -> std::string& { return Instellingen.EnkelToon[u]; })
                .Typ(cijfers)
                .Toont(cijfers)
                .Bytes({static_cast<std::uint8_t>(0x10 + b),
                        static_cast<std::uint8_t>((9 - b) << 4)}));
    }
    d.weigerVeld = 13;
    d.weigerBytes = {0xFF, 0xFF};
    return d;
}

const std::vector<Dialoog>& Dialogen() {
    static const std::vector<Dialoog> dialogen{Zender(), Ontvanger(), Kieslijst()};
    return dialogen;
}

const Dialoog& Van(Soort s) {
    for (const Dialoog& d : Dialogen()) {
        if (d.soort == s) return d;
    }
    throw std::logic_error("onbekend venster");
}

// The differing bytes of two images, "0x2c: 15 -> 12" per line; empty when equal.
std::string Verschillen(const eeprom::Image& verwacht, const eeprom::Image& echt) {
    std::ostringstream s;
    s << std::hex;
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        if (verwacht[i] != echt[i]) {
            s << "0x" << i << ": verwacht " << int{verwacht[i]} << ", echt " << int{echt[i]}
              << "\n";
        }
    }
    return s.str();
}

void Leg(eeprom::Image& image, const Veld& v, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[v.offset + i] = bytes[i];
}

// The flag byte the dialog's check boxes were decoded from, and the one they give when each
// box is clicked once: every flag inverted, the bits without a flag written as 0.
constexpr std::uint8_t kVlagStart = 0xA5;
std::uint8_t OmgeklapteVlaggen(const Dialoog& d) {
    const auto bits = static_cast<unsigned>((1u << d.vlaggen.size()) - 1);
    return static_cast<std::uint8_t>(~kVlagStart & bits);
}

class DialoogTest : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        form->Leeg8K1->trigger();
        vorigePiep_ = TFilteredEdit::ZetPiepFunctie([this] { ++piepjes; });
        vorigeHelpMelding_ =
            ZetHelpMeldingFunctie([this](const QString& tekst) { helpMeldingen.push_back(tekst); });
    }
    void TearDown() override {
        venster.reset();
        SluitHelp();
        TFilteredEdit::ZetPiepFunctie(std::move(vorigePiep_));
        ZetHelpMeldingFunctie(std::move(vorigeHelpMelding_));
        MainFixture::TearDown();
    }

    void Maak(Soort s) {
        switch (s) {
            case Soort::Zender:
                venster = std::make_unique<TForm4>();
                break;
            case Soort::Ontvanger:
                venster = std::make_unique<TForm5>();
                break;
            case Soort::Kieslijst:
                venster = std::make_unique<TForm6>();
                break;
        }
    }

    // Shows the window (creating it the first time) and makes it the active one.
    void Toon(Soort s) {
        if (!venster) Maak(s);
        venster->show();
        QApplication::setActiveWindow(venster.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(venster.get()));
    }

    THexEdit* Edit(const Veld& v) const {
        auto* e = venster->findChild<THexEdit*>(v.naam);
        EXPECT_NE(e, nullptr) << v.naam.toStdString();
        return e;
    }
    QCheckBox* Box(const Vlag& v) const {
        auto* b = venster->findChild<QCheckBox*>(v.naam);
        EXPECT_NE(b, nullptr) << v.naam.toStdString();
        return b;
    }
    QPushButton* Knop(const char* naam) const {
        auto* b = venster->findChild<QPushButton*>(QString::fromLatin1(naam));
        EXPECT_NE(b, nullptr) << naam;
        return b;
    }

    // Replaces a field's text by typing, as a user does: erase it from the end, then type.
    void Typ(THexEdit* e, const QString& tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_End);
        for (int n = static_cast<int>(e->text().size()); n > 0; --n) {
            QTest::keyClick(e, Qt::Key_Backspace);
        }
        ASSERT_EQ(e->text(), "");
        QTest::keyClicks(e, tekst);
    }
    void KlikVlaggen(const Dialoog& d) {
        // On the box itself: a click beside a short caption does not reach the check box.
        for (const Vlag& v : d.vlaggen) {
            QCheckBox* b = Box(v);
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
        }
    }
    void Ok() { QTest::mouseClick(Knop("Button1"), Qt::LeftButton); }

    // Starts from the empty image with the flag byte set to kVlagStart, decoded.
    void ZetVlagStart(const Dialoog& d) {
        if (d.vlaggen.empty()) return;
        EEprom[d.vlagByte] = kVlagStart;
        form->LeesEEpromData();
    }

    // The entries of the pop-up menu a right click on w opens; with kies the first entry is
    // chosen, otherwise the menu is closed.
    QStringList Menu(QWidget* w, bool kies) {
        QStringList entries;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (QAction* a : menu->actions()) entries << a->text();
            if (kies && !menu->actions().isEmpty()) menu->actions().first()->trigger();
            menu->close();
        });
        timer.start(0);
        const QPoint p(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &event);
        if (timer.isActive()) QTest::qWait(20);  // no menu opened: let the timer run out
        return entries;
    }

    std::unique_ptr<TDialoogVenster> venster;
    int piepjes = 0;
    std::vector<QString> helpMeldingen;

private:
    TFilteredEdit::PiepFunctie vorigePiep_;
    HelpMeldingFunctie vorigeHelpMelding_;
};

class PerDialoog : public DialoogTest, public ::testing::WithParamInterface<Soort> {};

std::string DialoogNaam(const ::testing::TestParamInfo<Soort>& info) {
    return Van(info.param).naam;
}

TEST_P(PerDialoog, ControlsAndWindow) {
    const Dialoog& d = Van(GetParam());
    Maak(d.soort);
    EXPECT_EQ(HelpContext, d.helpContext);
    Toon(d.soort);

    EXPECT_EQ(venster->windowTitle(), d.titel);
    EXPECT_FALSE(venster->isModal());
    EXPECT_FALSE(venster->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(venster->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(venster->size(), d.grootte);
    EXPECT_EQ(venster->minimumSize() == venster->maximumSize(), d.vast);
    EXPECT_EQ(Knop("Button1")->text(), "&Ok");
    EXPECT_EQ(Knop("Button2")->text(), "&Terug");

    const auto labels = venster->findChildren<QLabel*>();
    for (const Veld& v : d.velden) {
        SCOPED_TRACE(v.naam.toStdString());
        THexEdit* e = Edit(v);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Masker(), v.masker);
        EXPECT_EQ(e->UpperCase(), v.hoofdletters);
        EXPECT_EQ(e->maxLength(), v.maxLengte);
        EXPECT_TRUE(venster->rect().contains(e->mapTo(venster.get(), e->rect().bottomRight())));
        int gevonden = 0;
        for (QLabel* l : labels) {
            if (l->buddy() == e) {
                ++gevonden;
                EXPECT_EQ(l->text(), v.caption);
            }
        }
        EXPECT_EQ(gevonden, 1);
    }
    for (const Vlag& v : d.vlaggen) {
        SCOPED_TRACE(v.naam.toStdString());
        ASSERT_NE(Box(v), nullptr);
        EXPECT_EQ(Box(v)->text(), v.caption);
    }
    if (d.soort == Soort::Ontvanger) {
        auto* rest = venster->findChild<QLabel*>(QStringLiteral("Label9"));
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(rest->text(), "oproep  signaleren");
        QCheckBox* laatste = Box(d.vlaggen.back());
        EXPECT_GT(rest->y(), laatste->y());
    }
    if (d.soort == Soort::Kieslijst) {
        auto* kop = venster->findChild<QHeaderView*>(QStringLiteral("HeaderControl1"));
        ASSERT_NE(kop, nullptr);
        ASSERT_EQ(kop->count(), 2);
        const char* titels[] = {"Tooncodes", "Enkeltonen"};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(kop->sectionSize(i), 180);
            EXPECT_EQ(kop->model()->headerData(i, Qt::Horizontal).toString(), titels[i]);
        }
        // Each row's two fields lie level with each other, the tone codes in the left column.
        for (int i = 0; i < 10; ++i) {
            THexEdit* code = Edit(d.velden[static_cast<std::size_t>(i)]);
            THexEdit* toon = Edit(d.velden[static_cast<std::size_t>(i + 10)]);
            EXPECT_EQ(code->y(), toon->y());
            EXPECT_LT(code->x(), toon->x());
        }
    }
}

// Every field shows its own value when the window is shown, and every flag its own bit.
TEST_P(PerDialoog, ShowFillsEachControlFromItsOwnValue) {
    const Dialoog& d = Van(GetParam());
    for (const Veld& v : d.velden) Leg(EEprom, v, v.bytes);
    ZetVlagStart(d);
    form->LeesEEpromData();
    Toon(d.soort);
    for (const Veld& v : d.velden) {
        SCOPED_TRACE(v.naam.toStdString());
        EXPECT_EQ(Edit(v)->text(), v.getoond);
    }
    for (std::size_t i = 0; i < d.vlaggen.size(); ++i) {
        SCOPED_TRACE(d.vlaggen[i].naam.toStdString());
        EXPECT_EQ(Box(d.vlaggen[i])->isChecked(), ((kVlagStart >> i) & 1) != 0);
    }
}

// A decoded text the field's Masker refuses leaves the text the field already had; "&Ok"
// then stores that text.
TEST_P(PerDialoog, RefusedValueKeepsThePreviousText) {
    const Dialoog& d = Van(GetParam());
    const Veld& w = d.velden[static_cast<std::size_t>(d.weigerVeld)];
    Toon(d.soort);
    const QString vorig = Edit(w)->text();
    ASSERT_FALSE(vorig.isEmpty());
    QTest::mouseClick(Knop("Button2"), Qt::LeftButton);

    // Another image: the refused field and, elsewhere, a changed field that must refill.
    Leg(EEprom, w, d.weigerBytes);
    const Veld& ander = d.velden[d.weigerVeld == 0 ? 1 : 0];
    Leg(EEprom, ander, ander.bytes);
    form->LeesEEpromData();
    const std::string gedecodeerd = w.model();
    Toon(d.soort);
    EXPECT_EQ(Edit(w)->text(), vorig);
    EXPECT_EQ(Edit(ander)->text(), ander.getoond);

    eeprom::Image verwacht = EEprom;
    eeprom::PakDigits(verwacht, w.offset, d.weigerBytes.size(), vorig.toStdString());
    ASSERT_NE(verwacht, EEprom);
    Ok();
    EXPECT_FALSE(venster->isVisible());
    EXPECT_NE(w.model(), gedecodeerd);
    EXPECT_EQ(w.model(), vorig.toStdString());
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
}

// Everything typed and every flag clicked: "&Ok" writes exactly those bytes and nothing else.
TEST_P(PerDialoog, OkStoresEverythingAndTouchesNoOtherByte) {
    const Dialoog& d = Van(GetParam());
    ZetVlagStart(d);
    eeprom::Image verwacht = EEprom;
    SettingsModel model = Instellingen;
    Toon(d.soort);
    for (const Veld& v : d.velden) {
        Typ(Edit(v), v.typ);
        Leg(verwacht, v, v.bytes);
    }
    KlikVlaggen(d);
    if (!d.vlaggen.empty()) verwacht[d.vlagByte] = OmgeklapteVlaggen(d);
    ASSERT_NE(verwacht, EEprom);

    Ok();
    EXPECT_FALSE(venster->isVisible());
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
    for (const Veld& v : d.velden) {
        SCOPED_TRACE(v.naam.toStdString());
        EXPECT_EQ(v.model(), v.getoond.toStdString());
    }
    for (std::size_t i = 0; i < d.vlaggen.size(); ++i) {
        SCOPED_TRACE(d.vlaggen[i].naam.toStdString());
        EXPECT_EQ(Instellingen.*d.vlaggen[i].model, ((kVlagStart >> i) & 1) == 0);
    }

    // The model holds what the image now decodes to.
    SettingsModel opnieuw;
    eeprom::DecodeerInstellingen(EEprom, opnieuw);
    EXPECT_TRUE(opnieuw == Instellingen);
    EXPECT_TRUE(model != Instellingen);
}

// "&Terug" and Escape hide the window and store nothing; the next showing shows the stored
// values again.
TEST_P(PerDialoog, TerugAndEscapeStoreNothing) {
    const Dialoog& d = Van(GetParam());
    const std::function<void()> acties[] = {
        [this] { QTest::mouseClick(Knop("Button2"), Qt::LeftButton); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    for (const auto& actie : acties) {
        SCOPED_TRACE(&actie - acties);
        const eeprom::Image voor = EEprom;
        const SettingsModel model = Instellingen;
        Toon(d.soort);
        for (const Veld& v : d.velden) Typ(Edit(v), v.typ);
        KlikVlaggen(d);
        actie();
        EXPECT_FALSE(venster->isVisible());
        EXPECT_EQ(Verschillen(voor, EEprom), "");
        EXPECT_TRUE(model == Instellingen);

        Toon(d.soort);
        for (const Veld& v : d.velden) EXPECT_EQ(Edit(v)->text().toStdString(), v.model());
        for (const Vlag& v : d.vlaggen) EXPECT_EQ(Box(v)->isChecked(), Instellingen.*v.model);
        QTest::mouseClick(Knop("Button2"), Qt::LeftButton);
    }
    EXPECT_TRUE(meldingen.empty());
}

TEST_P(PerDialoog, EnterPressesNoButton) {
    const Dialoog& d = Van(GetParam());
    Toon(d.soort);
    Typ(Edit(d.velden[0]), d.velden[0].typ);
    const eeprom::Image voor = EEprom;
    const SettingsModel model = Instellingen;
    std::vector<QWidget*> doelen = {Edit(d.velden[0]), Knop("Button1"), Knop("Button2")};
    if (!d.vlaggen.empty()) doelen.push_back(Box(d.vlaggen[0]));
    for (QWidget* w : doelen) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        WACHT_TOT_GELIJK(QApplication::focusWidget(), w, 10000);
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter);
        EXPECT_TRUE(venster->isVisible());
    }
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(Verschillen(voor, EEprom), "");
    EXPECT_TRUE(model == Instellingen);
}

// The pop-up menu with the single entry "Help" on the window and each of its controls; the
// entry opens the help at the context the window set when it was created.
TEST_P(PerDialoog, HelpMenuOnEveryControl) {
    const Dialoog& d = Van(GetParam());
    InitHelpBestand({QStringLiteral(KORVAIN_HELP_BRONMAP)});
    Toon(d.soort);
    std::vector<QWidget*> doelen = {venster.get()};
    for (QWidget* w : venster->findChildren<QWidget*>()) {
        if (qobject_cast<QFrame*>(w) || qobject_cast<QAbstractButton*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QHeaderView*>(w)) {
            if (w->isVisible()) doelen.push_back(w);
        }
    }
    ASSERT_GE(doelen.size(), d.velden.size() + d.vlaggen.size() + 3);
    for (QWidget* w : doelen) {
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_EQ(Menu(w, false), QStringList{"Help"});
    }

    EXPECT_EQ(Menu(Edit(d.velden.back()), true), QStringList{"Help"});
    EXPECT_TRUE(helpMeldingen.empty());
    ASSERT_NE(HuidigeHelpViewer(), nullptr);
    EXPECT_EQ(HuidigeHelpViewer()->HuidigOnderwerp(), QString::number(d.helpContext));
}

INSTANTIATE_TEST_SUITE_P(Vensters, PerDialoog,
                         ::testing::Values(Soort::Zender, Soort::Ontvanger, Soort::Kieslijst),
                         DialoogNaam);

// One field typed at a time, everything else left as shown: the exact bytes and model value.
class PerVeld : public DialoogTest,
                public ::testing::WithParamInterface<std::pair<Soort, std::size_t>> {};

TEST_P(PerVeld, TypedTextLandsInItsBytes) {
    const Dialoog& d = Van(GetParam().first);
    const Veld& v = d.velden[GetParam().second];
    eeprom::Image verwacht = EEprom;
    Leg(verwacht, v, v.bytes);
    ASSERT_NE(verwacht, EEprom);

    Toon(d.soort);
    Typ(Edit(v), v.typ);
    EXPECT_EQ(Edit(v)->text(), v.getoond);
    Ok();
    EXPECT_FALSE(venster->isVisible());
    EXPECT_TRUE(meldingen.empty());
    EXPECT_EQ(v.model(), v.getoond.toStdString());
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
}

std::vector<std::pair<Soort, std::size_t>> AlleVelden() {
    std::vector<std::pair<Soort, std::size_t>> p;
    for (const Dialoog& d : Dialogen()) {
        for (std::size_t i = 0; i < d.velden.size(); ++i) p.emplace_back(d.soort, i);
    }
    return p;
}

INSTANTIATE_TEST_SUITE_P(Velden, PerVeld, ::testing::ValuesIn(AlleVelden()),
                         [](const ::testing::TestParamInfo<std::pair<Soort, std::size_t>>& info) {
                             const Dialoog& d = Van(info.param.first);
                             return d.naam + "_" + d.velden[info.param.second].naam.toStdString();
                         });

// A field one character short in the middle of "&Ok": the flags and every field before it are
// stored, it and the fields after it are not, it has the focus and the window stays open.
// Correcting it and pressing "&Ok" again stores the rest.
class Weigering : public DialoogTest,
                  public ::testing::WithParamInterface<std::pair<Soort, std::size_t>> {};

TEST_P(Weigering, StopsAtTheRefusedField) {
    const Dialoog& d = Van(GetParam().first);
    const std::size_t k = GetParam().second;
    const Veld& fout = d.velden[k];
    ZetVlagStart(d);
    const eeprom::Image voor = EEprom;
    const SettingsModel model = Instellingen;
    eeprom::Image verwacht = EEprom;
    if (!d.vlaggen.empty()) verwacht[d.vlagByte] = OmgeklapteVlaggen(d);
    for (std::size_t i = 0; i < k; ++i) Leg(verwacht, d.velden[i], d.velden[i].bytes);

    Toon(d.soort);
    for (const Veld& v : d.velden) Typ(Edit(v), v.typ);
    Typ(Edit(fout), fout.getoond.left(fout.getoond.size() - 1));
    KlikVlaggen(d);
    Ok();

    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, QStringLiteral("%1 Karakters ingeven.").arg(fout.maxLengte));
    EXPECT_EQ(meldingen[0].titel, "Foutmelding!!!");
    EXPECT_EQ(meldingen[0].knoppen, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(venster->isVisible());
    WACHT_TOT_GELIJK(QApplication::focusWidget(), static_cast<QWidget*>(Edit(fout)), 10000);
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
    for (std::size_t i = 0; i < d.velden.size(); ++i) {
        const Veld& v = d.velden[i];
        SCOPED_TRACE(v.naam.toStdString());
        if (i < k) {
            EXPECT_EQ(v.model(), v.getoond.toStdString());
        } else {
            SettingsModel huidig = Instellingen;
            Instellingen = model;
            const std::string oud = v.model();
            Instellingen = std::move(huidig);
            EXPECT_EQ(v.model(), oud);
            EXPECT_NE(oud, v.getoond.toStdString());
        }
    }
    for (std::size_t i = 0; i < d.vlaggen.size(); ++i) {
        EXPECT_EQ(Instellingen.*d.vlaggen[i].model, ((kVlagStart >> i) & 1) == 0);
    }

    Typ(Edit(fout), fout.typ);
    Ok();
    EXPECT_FALSE(venster->isVisible());
    EXPECT_EQ(meldingen.size(), 1u);
    for (std::size_t i = k; i < d.velden.size(); ++i) Leg(verwacht, d.velden[i], d.velden[i].bytes);
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
    EXPECT_NE(voor, EEprom);
}

INSTANTIATE_TEST_SUITE_P(Halverwege, Weigering,
                         ::testing::Values(std::pair{Soort::Zender, std::size_t{0}},
                                           std::pair{Soort::Zender, std::size_t{3}},
                                           std::pair{Soort::Zender, std::size_t{4}},
                                           std::pair{Soort::Ontvanger, std::size_t{0}},
                                           std::pair{Soort::Ontvanger, std::size_t{1}},
                                           std::pair{Soort::Ontvanger, std::size_t{7}},
                                           std::pair{Soort::Kieslijst, std::size_t{0}},
                                           std::pair{Soort::Kieslijst, std::size_t{13}},
                                           std::pair{Soort::Kieslijst, std::size_t{19}}),
                         [](const ::testing::TestParamInfo<std::pair<Soort, std::size_t>>& info) {
                             const Dialoog& d = Van(info.param.first);
                             return d.naam + "_" + d.velden[info.param.second].naam.toStdString();
                         });

// An erased settings area: the receiver's digit fields refuse FFFF and stay empty on the
// first showing, so "&Ok" stops at the first field, after the flags (all set) are stored.
TEST_F(DialoogTest, ErasedImageStopsTheReceiverAfterItsFlags) {
    std::fill(EEprom.begin(), EEprom.begin() + 0xD4, 0xFF);
    EEprom[0x31] = 0x00;
    form->LeesEEpromData();
    Toon(Soort::Ontvanger);
    const Dialoog& d = Van(Soort::Ontvanger);
    EXPECT_EQ(Edit(d.velden[0])->text(), "");
    EXPECT_EQ(Edit(d.velden[1])->text(), "F");
    KlikVlaggen(d);
    eeprom::Image verwacht = EEprom;
    verwacht[0x31] = 0xFF;
    Ok();
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "4 Karakters ingeven.");
    EXPECT_EQ(Verschillen(verwacht, EEprom), "");
    EXPECT_TRUE(Instellingen.SignaLeren);
}

}  // namespace
