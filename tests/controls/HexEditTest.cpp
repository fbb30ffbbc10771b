#include <memory>
#include <ostream>
#include <string>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "HexEdit.h"

namespace {

const QString kHex = QStringLiteral("0123456789abcdefABCDEF");
const QString kDecimaal = QStringLiteral("0123456789");
const QString kToon = QStringLiteral("0123456789Ff");

// Counts the beeps of refused typed characters for as long as it lives.
class PiepTeller {
public:
    PiepTeller() : vorige_(TFilteredEdit::ZetPiepFunctie([this] { ++aantal_; })) {}
    ~PiepTeller() { TFilteredEdit::ZetPiepFunctie(std::move(vorige_)); }
    PiepTeller(const PiepTeller&) = delete;
    PiepTeller& operator=(const PiepTeller&) = delete;
    [[nodiscard]] int Aantal() const { return aantal_; }

private:
    int aantal_ = 0;
    TFilteredEdit::PiepFunctie vorige_;
};

enum class Pad {
    Typen,            // invoer typed character by character
    Toets,            // one key with modifiers
    PlakToets,        // invoer on the clipboard, then Ctrl+V
    PlakShiftInsert,  // invoer on the clipboard, then Shift+Insert
    PlakSlot,         // invoer on the clipboard, then paste() called by the program
    PlakMenu,         // invoer on the clipboard, then the context menu's paste entry
    Slepen,           // invoer dropped as text
    Invoermethode,    // invoer committed by an input method
    ZetTekst,         // invoer assigned with setText
    ZetEigenschap,    // invoer assigned through the "text" property
    Invoegen,         // invoer inserted with insert()
};

struct Geval {
    const char* naam;
    QString masker;
    bool hoofdletters;
    int maxLengte;
    const char* begin;
    bool allesGeselecteerd;
    Pad pad;
    const char* invoer;
    Qt::Key toets;
    Qt::KeyboardModifiers toetsen;
    const char* verwacht;
    int piepen;
    const char* klembordNa;  // nullptr: not checked
};

void PrintTo(const Geval& g, std::ostream* os) {
    *os << g.naam;
}

constexpr auto kGeen = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kMeta = Qt::MetaModifier;

// One row per way text can enter the field.
const Geval kGevallen[] = {
    // Typing.
    {"HexKleineLetterWordtHoofdletter", kHex, true, 8, "", false, Pad::Typen, "a", Qt::Key_unknown,
     kGeen, "A", 0, nullptr},
    {"HexGPieptEnVerandertNiets", kHex, true, 8, "12", false, Pad::Typen, "g", Qt::Key_unknown,
     kGeen, "12", 1, nullptr},
    {"HexGemengdAlleenGeweigerdePiepen", kHex, true, 8, "", false, Pad::Typen, "1g2Z3",
     Qt::Key_unknown, kGeen, "123", 2, nullptr},
    {"DecimaalWeigertLetters", kDecimaal, false, 4, "", false, Pad::Typen, "abc", Qt::Key_unknown,
     kGeen, "", 3, nullptr},
    {"DecimaalMaximumLengte", kDecimaal, false, 4, "", false, Pad::Typen, "123456", Qt::Key_unknown,
     kGeen, "1234", 0, nullptr},
    {"VolVeldVervangtSelectie", kDecimaal, false, 2, "12", true, Pad::Typen, "9", Qt::Key_unknown,
     kGeen, "9", 0, nullptr},
    {"ToonveldFWordtHoofdletter", kToon, true, 4, "", false, Pad::Typen, "1f2a", Qt::Key_unknown,
     kGeen, "1F2", 1, nullptr},
    {"ZonderHoofdlettersBlijftKlein", kHex, false, 8, "", false, Pad::Typen, "ab", Qt::Key_unknown,
     kGeen, "ab", 0, nullptr},
    {"LeegMaskerPieptVoorElkTeken", QString(), true, 8, "", false, Pad::Typen, "a1 !~",
     Qt::Key_unknown, kGeen, "", 5, nullptr},
    // Keys: control characters 3, 8, 22, 24 pass; others beep.
    {"BackspaceWist", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Backspace, kGeen,
     "1", 0, nullptr},
    {"DeleteWistZonderPiep", kDecimaal, false, 4, "12", true, Pad::Toets, "", Qt::Key_Delete, kGeen,
     "", 0, nullptr},
    {"CtrlCKopieertInDecimaalVeld", kDecimaal, false, 4, "123", true, Pad::Toets, "", Qt::Key_C,
     kCtrl, "123", 0, "123"},
    {"CtrlXKnipt", kDecimaal, false, 4, "123", true, Pad::Toets, "", Qt::Key_X, kCtrl, "", 0,
     "123"},
    {"CtrlAPiept", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_A, kCtrl, "12", 1,
     nullptr},
    {"CtrlZPiept", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Z, kCtrl, "12", 1,
     nullptr},
    {"PijlLinksPieptNiet", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Left, kGeen,
     "12", 0, nullptr},
    {"EnterGaatNaarHetVenster", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Return,
     kGeen, "12", 0, nullptr},
    {"EscapeGaatNaarHetVenster", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Escape,
     kGeen, "12", 0, nullptr},
    // Keys with Alt, Meta or AltGr that no shortcut takes: typed text like any other, through
    // the same test, upper case and maximum length.
    {"AltGPiept", kHex, true, 8, "D2D2", false, Pad::Toets, "", Qt::Key_G, kAlt, "D2D2", 1,
     nullptr},
    {"AltAWordtHoofdletter", kHex, true, 8, "D2", false, Pad::Toets, "", Qt::Key_A, kAlt, "D2A", 0,
     nullptr},
    {"AltVoorbijMaximumLengte", kHex, true, 2, "12", false, Pad::Toets, "", Qt::Key_A, kAlt, "12",
     0, nullptr},
    {"AltShiftXPiept", kDecimaal, false, 2, "12", false, Pad::Toets, "", Qt::Key_X,
     kAlt | Qt::ShiftModifier, "12", 1, nullptr},
    {"AltCijferInDecimaalVeld", kDecimaal, false, 4, "1", false, Pad::Toets, "", Qt::Key_5, kAlt,
     "15", 0, nullptr},
    {"MetaQPiept", kHex, true, 8, "12", false, Pad::Toets, "", Qt::Key_Q, kMeta, "12", 1, nullptr},
    {"MetaFInToonveld", kToon, true, 4, "1", false, Pad::Toets, "", Qt::Key_F, kMeta, "1F", 0,
     nullptr},
    {"CtrlAltYPiept", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Y, kCtrl | kAlt,
     "12", 1, nullptr},
    {"AltPijlLinksPieptNiet", kDecimaal, false, 4, "12", false, Pad::Toets, "", Qt::Key_Left, kAlt,
     "12", 0, nullptr},
    // Paste: all or nothing, silent when refused, cut to the maximum length.
    {"CtrlVGoed", kHex, true, 8, "", false, Pad::PlakToets, "1a2B", Qt::Key_unknown, kGeen, "1A2B",
     0, nullptr},
    {"CtrlVEenGWeigertAlles", kHex, true, 8, "9", false, Pad::PlakToets, "12G4", Qt::Key_unknown,
     kGeen, "9", 0, nullptr},
    {"CtrlVTotMaximumLengte", kDecimaal, false, 8, "", false, Pad::PlakToets, "1234567890",
     Qt::Key_unknown, kGeen, "12345678", 0, nullptr},
    {"CtrlVVervangtSelectie", kDecimaal, false, 4, "9999", true, Pad::PlakToets, "1234",
     Qt::Key_unknown, kGeen, "1234", 0, nullptr},
    {"CtrlVMetRegeleinde", kDecimaal, false, 8, "", false, Pad::PlakToets, "12\n34",
     Qt::Key_unknown, kGeen, "", 0, nullptr},
    {"ShiftInsertGoed", kDecimaal, false, 8, "1", false, Pad::PlakShiftInsert, "23",
     Qt::Key_unknown, kGeen, "123", 0, nullptr},
    {"ShiftInsertFout", kDecimaal, false, 8, "1", false, Pad::PlakShiftInsert, "2x",
     Qt::Key_unknown, kGeen, "1", 0, nullptr},
    {"PasteSlotGoed", kHex, true, 8, "", false, Pad::PlakSlot, "ff", Qt::Key_unknown, kGeen, "FF",
     0, nullptr},
    {"PasteSlotFout", kHex, true, 8, "", false, Pad::PlakSlot, "fg", Qt::Key_unknown, kGeen, "", 0,
     nullptr},
    {"MenuPlakkenGoed", kHex, true, 8, "", false, Pad::PlakMenu, "c0de", Qt::Key_unknown, kGeen,
     "C0DE", 0, nullptr},
    {"MenuPlakkenFout", kHex, true, 8, "1", false, Pad::PlakMenu, "code", Qt::Key_unknown, kGeen,
     "1", 0, nullptr},
    // Drag and drop.
    {"SlepenGoed", kHex, true, 8, "", false, Pad::Slepen, "1f", Qt::Key_unknown, kGeen, "1F", 0,
     nullptr},
    {"SlepenFout", kHex, true, 8, "", false, Pad::Slepen, "1x", Qt::Key_unknown, kGeen, "", 0,
     nullptr},
    {"SlepenTotMaximumLengte", kDecimaal, false, 3, "1", false, Pad::Slepen, "2345",
     Qt::Key_unknown, kGeen, "123", 0, nullptr},
    // Input methods: committed text is typed text.
    {"InvoermethodeGoed", kHex, true, 8, "", false, Pad::Invoermethode, "ab", Qt::Key_unknown,
     kGeen, "AB", 0, nullptr},
    {"InvoermethodeFout", kHex, true, 8, "1", false, Pad::Invoermethode, "zz", Qt::Key_unknown,
     kGeen, "1", 1, nullptr},
    // Text assigned by the program: filtered, silent, not limited by the maximum length.
    {"ZetTekstGoed", kHex, true, 8, "12", false, Pad::ZetTekst, "abcdef", Qt::Key_unknown, kGeen,
     "ABCDEF", 0, nullptr},
    {"ZetTekstFoutHoudtTekst", kHex, true, 8, "34", false, Pad::ZetTekst, "12G", Qt::Key_unknown,
     kGeen, "34", 0, nullptr},
    {"ZetTekstLeegWist", kDecimaal, false, 4, "34", false, Pad::ZetTekst, "", Qt::Key_unknown,
     kGeen, "", 0, nullptr},
    {"ZetTekstLeegWistOokBijLeegMasker", QString(), false, 4, "", false, Pad::ZetTekst, "",
     Qt::Key_unknown, kGeen, "", 0, nullptr},
    {"ZetTekstLangerDanMaximum", kDecimaal, false, 4, "", false, Pad::ZetTekst, "123456",
     Qt::Key_unknown, kGeen, "123456", 0, nullptr},
    {"EigenschapTekstFout", kDecimaal, false, 4, "5", false, Pad::ZetEigenschap, "zz",
     Qt::Key_unknown, kGeen, "5", 0, nullptr},
    {"EigenschapTekstGoed", kDecimaal, false, 4, "5", false, Pad::ZetEigenschap, "42",
     Qt::Key_unknown, kGeen, "42", 0, nullptr},
    {"InvoegenGoed", kDecimaal, false, 4, "1", false, Pad::Invoegen, "23", Qt::Key_unknown, kGeen,
     "123", 0, nullptr},
    {"InvoegenFout", kDecimaal, false, 4, "1", false, Pad::Invoegen, "2x", Qt::Key_unknown, kGeen,
     "1", 0, nullptr},
};

class HexEditInvoer : public ::testing::TestWithParam<Geval> {};

void ZetKlembord(const QString& tekst) {
    QGuiApplication::clipboard()->setText(tekst, QClipboard::Clipboard);
}

void PlakViaContextMenu(THexEdit& edit) {
    const QPoint plek(4, 4);
    QContextMenuEvent verzoek(QContextMenuEvent::Mouse, plek, edit.mapToGlobal(plek));
    QApplication::sendEvent(&edit, &verzoek);
    QMenu* menu = edit.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* plakken = nullptr;
    for (QAction* actie : menu->actions()) {
        if (actie->objectName() == QLatin1String("edit-paste")) {
            plakken = actie;
        }
    }
    ASSERT_NE(plakken, nullptr);
    plakken->trigger();
    menu->close();
}

void Laat(THexEdit& edit, const QString& tekst) {
    QMimeData data;
    data.setText(tekst);
    const QPointF plek(edit.width() - 2, edit.height() / 2);
    QDragEnterEvent binnen(plek.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &binnen);
    QDropEvent los(plek, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &los);
    // A refused drop must also be refused when it enters, so the cursor shows it cannot land.
    EXPECT_EQ(binnen.isAccepted(), edit.AcceptsText(tekst));
    EXPECT_EQ(los.isAccepted(), edit.AcceptsText(tekst));
}

TEST_P(HexEditInvoer, HoudtAlleenToegestaneTekens) {
    const Geval& g = GetParam();
    THexEdit edit(g.masker, g.hoofdletters, g.maxLengte);
    ASSERT_TRUE(edit.SetText(QString::fromLatin1(g.begin)));
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    if (g.allesGeselecteerd) {
        edit.selectAll();
    }
    ZetKlembord(QStringLiteral("klembord"));
    const QString invoer = QString::fromLatin1(g.invoer);

    PiepTeller piep;
    switch (g.pad) {
        case Pad::Typen:
            QTest::keyClicks(&edit, invoer);
            break;
        case Pad::Toets:
            QTest::keyClick(&edit, g.toets, g.toetsen);
            break;
        case Pad::PlakToets:
            ZetKlembord(invoer);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Pad::PlakShiftInsert:
            ZetKlembord(invoer);
            QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Pad::PlakSlot:
            ZetKlembord(invoer);
            edit.paste();
            break;
        case Pad::PlakMenu:
            ZetKlembord(invoer);
            PlakViaContextMenu(edit);
            break;
        case Pad::Slepen:
            Laat(edit, invoer);
            break;
        case Pad::Invoermethode: {
            QInputMethodEvent vastleggen;
            vastleggen.setCommitString(invoer);
            QApplication::sendEvent(&edit, &vastleggen);
            break;
        }
        case Pad::ZetTekst:
            edit.setText(invoer);
            break;
        case Pad::ZetEigenschap:
            edit.setProperty("text", invoer);
            break;
        case Pad::Invoegen:
            edit.insert(invoer);
            break;
    }
    EXPECT_EQ(edit.text(), QString::fromLatin1(g.verwacht));
    EXPECT_EQ(piep.Aantal(), g.piepen);
    if (g.klembordNa != nullptr) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(g.klembordNa));
    }
}

INSTANTIATE_TEST_SUITE_P(Paden, HexEditInvoer, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<Geval>& info) {
                             return std::string(info.param.naam);
                         });

TEST(HexEdit, MiddelklikPlaktSelectieAlsHetPlatformDieHeeft) {
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        GTEST_SKIP() << "this platform has no selection clipboard";
    }
    for (const auto& [selectie, verwacht] : {std::pair{"12", "12"}, std::pair{"1x", ""}}) {
        SCOPED_TRACE(selectie);
        THexEdit edit(kDecimaal, false, 8);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        QGuiApplication::clipboard()->setText(QString::fromLatin1(selectie), QClipboard::Selection);
        QTest::mouseClick(&edit, Qt::MiddleButton);
        EXPECT_EQ(edit.text(), QString::fromLatin1(verwacht));
    }
}

// Enter and Escape are not typed text for the field: they reach the window's buttons.
TEST(HexEdit, EnterEnEscapeBereikenDeKnoppenVanHetVenster) {
    for (const Qt::Key toets : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(toets);
        QDialog venster;
        auto* edit = new THexEdit(kDecimaal, false, 4, &venster);
        auto* ok = new QPushButton(QStringLiteral("&Ok"), &venster);
        ok->setDefault(true);
        auto* indeling = new QVBoxLayout(&venster);
        indeling->addWidget(edit);
        indeling->addWidget(ok);
        QSignalSpy okGeklikt(ok, &QPushButton::clicked);
        QSignalSpy afgewezen(&venster, &QDialog::rejected);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        edit->setFocus();
        PiepTeller piep;
        QTest::keyClick(edit, toets);
        EXPECT_EQ(okGeklikt.count(), toets == Qt::Key_Return ? 1 : 0);
        EXPECT_EQ(afgewezen.count(), toets == Qt::Key_Escape ? 1 : 0);
        EXPECT_EQ(piep.Aantal(), 0);
    }
}

// A key with Alt that a shortcut of the window takes never reaches the field, even when the
// field would accept its letter.
TEST(HexEdit, AltLetterVanEenKnopBlijftBijDeKnop) {
    QDialog venster;
    auto* edit = new THexEdit(kHex, true, 8, &venster);
    auto* knop = new QPushButton(QStringLiteral("&Ad"), &venster);
    auto* indeling = new QVBoxLayout(&venster);
    indeling->addWidget(edit);
    indeling->addWidget(knop);
    QSignalSpy geklikt(knop, &QPushButton::clicked);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
    edit->setFocus();
    ASSERT_TRUE(edit->SetText(QStringLiteral("12")));
    PiepTeller piep;
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    // The mnemonic clicks the button after its short press animation.
    QTRY_COMPARE_WITH_TIMEOUT(geklikt.count(), 1, 10000);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(piep.Aantal(), 0);
}

TEST(HexEdit, ZetMaskerToetstBestaandeTekstNietOpnieuw) {
    THexEdit edit(kHex, true, 8);
    ASSERT_TRUE(edit.SetText(QStringLiteral("a1")));
    edit.ZetMasker(kDecimaal);
    EXPECT_EQ(edit.text(), QStringLiteral("A1"));
    EXPECT_EQ(edit.Masker(), kDecimaal);
    EXPECT_EQ(edit.property("Masker").toString(), kDecimaal);
    EXPECT_FALSE(edit.SetText(QStringLiteral("A1")));
}

// A field with a test of its own instead of a mask: the program's texts go in whole or not at
// all, whichever character the test refuses.
class CijferEdit : public TFilteredEdit {
public:
    [[nodiscard]] bool AcceptsChar(QChar c) const override { return c >= u'0' && c <= u'9'; }
};

TEST(HexEdit, EigenTestLaatAlleenHeleTekstenToe) {
    struct Rij {
        const char* tekst;
        bool aanvaard;
        const char* naZetten;    // the field held "42"
        const char* naInvoegen;  // "42" with the cursor between its digits
    };
    const Rij rijen[] = {
        {"123", true, "123", "41232"}, {"x123", false, "42", "42"}, {"1x23", false, "42", "42"},
        {"123x", false, "42", "42"},   {"1 2", false, "42", "42"},  {"", true, "", "42"},
    };
    for (const Rij& r : rijen) {
        SCOPED_TRACE(r.tekst);
        const QString tekst = QString::fromLatin1(r.tekst);
        CijferEdit edit;
        ASSERT_TRUE(edit.SetText(QStringLiteral("42")));
        EXPECT_EQ(edit.AcceptsText(tekst), r.aanvaard);
        EXPECT_EQ(edit.SetText(tekst), r.aanvaard);
        EXPECT_EQ(edit.text(), QString::fromLatin1(r.naZetten));

        ASSERT_TRUE(edit.SetText(QStringLiteral("42")));
        edit.setCursorPosition(1);
        edit.insert(tekst);
        EXPECT_EQ(edit.text(), QString::fromLatin1(r.naInvoegen));
    }
}

}  // namespace
