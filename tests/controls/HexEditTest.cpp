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
#include "WachtTot.h"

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

// One way of entering text into a field, and what the field must then hold. A row names what
// it sets; the rest keeps its default: an empty field, nothing selected, no beep, the clipboard
// not checked.
struct Geval {
    explicit Geval(const char* n) : naam(n) {}

    // The field: its mask and maximum length, and whether it turns letters to upper case.
    Geval& Veld(const QString& m) { return Zet(masker, m); }
    Geval& Max(int n) { return Zet(maxLengte, n); }
    Geval& Hoofdletters() { return Zet(hoofdletters, true); }
    // The text the field holds before, and whether all of it is selected.
    Geval& Begin(const char* tekst) { return Zet(begin, tekst); }
    Geval& Geselecteerd() { return Zet(allesGeselecteerd, true); }
    // The entry: typed character by character, one key with modifiers, or another path.
    Geval& Typ(const char* tekst) { return Via(Pad::Typen, tekst); }
    Geval& Toets(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        pad = Pad::Toets;
        toets = k;
        toetsen = m;
        return *this;
    }
    Geval& Via(Pad p, const char* tekst) {
        pad = p;
        invoer = tekst;
        return *this;
    }
    // The outcome: the field's text, the beeps, and the clipboard's text.
    Geval& Geeft(const char* tekst) { return Zet(verwacht, tekst); }
    Geval& Piept(int n) { return Zet(piepen, n); }
    Geval& Klembord(const char* tekst) { return Zet(klembordNa, tekst); }

    const char* naam;
    QString masker;
    bool hoofdletters = false;
    int maxLengte = 0;
    const char* begin = "";
    bool allesGeselecteerd = false;
    Pad pad = Pad::Typen;
    const char* invoer = "";
    Qt::Key toets = Qt::Key_unknown;
    Qt::KeyboardModifiers toetsen = Qt::NoModifier;
    const char* verwacht = "";
    int piepen = 0;
    const char* klembordNa = nullptr;  // nullptr: not checked

private:
    template <typename T, typename W>
    Geval& Zet(T& veld, W waarde) {
        veld = waarde;
        return *this;
    }
};

void PrintTo(const Geval& g, std::ostream* os) {
    *os << g.naam;
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kMeta = Qt::MetaModifier;

// One row per way text can enter the field: its field and the text before on the first line, the
// entry and the outcome on the second (kept so by hand, a row easier to read than a column).
const Geval kGevallen[] = {
    // clang-format off
    // Typing.
    Geval("HexKleineLetterWordtHoofdletter").Veld(kHex).Max(8).Hoofdletters().Typ("a").Geeft("A"),
    Geval("HexGPieptEnVerandertNiets").Veld(kHex).Max(8).Hoofdletters().Begin("12")
        .Typ("g").Geeft("12").Piept(1),
    Geval("HexGemengdAlleenGeweigerdePiepen").Veld(kHex).Max(8).Hoofdletters()
        .Typ("1g2Z3").Geeft("123").Piept(2),
    Geval("DecimaalWeigertLetters").Veld(kDecimaal).Max(4).Typ("abc").Geeft("").Piept(3),
    Geval("DecimaalMaximumLengte").Veld(kDecimaal).Max(4).Typ("123456").Geeft("1234"),
    Geval("VolVeldVervangtSelectie").Veld(kDecimaal).Max(2).Begin("12").Geselecteerd()
        .Typ("9").Geeft("9"),
    Geval("ToonveldFWordtHoofdletter").Veld(kToon).Max(4).Hoofdletters()
        .Typ("1f2a").Geeft("1F2").Piept(1),
    Geval("ZonderHoofdlettersBlijftKlein").Veld(kHex).Max(8).Typ("ab").Geeft("ab"),
    Geval("LeegMaskerPieptVoorElkTeken").Veld(QString()).Max(8).Hoofdletters()
        .Typ("a1 !~").Geeft("").Piept(5),
    // Keys: control characters 3, 8, 22, 24 pass; others beep.
    Geval("BackspaceWist").Veld(kDecimaal).Max(4).Begin("12").Toets(Qt::Key_Backspace).Geeft("1"),
    Geval("DeleteWistZonderPiep").Veld(kDecimaal).Max(4).Begin("12").Geselecteerd()
        .Toets(Qt::Key_Delete).Geeft(""),
    Geval("CtrlCKopieertInDecimaalVeld").Veld(kDecimaal).Max(4).Begin("123").Geselecteerd()
        .Toets(Qt::Key_C, kCtrl).Geeft("123").Klembord("123"),
    Geval("CtrlXKnipt").Veld(kDecimaal).Max(4).Begin("123").Geselecteerd()
        .Toets(Qt::Key_X, kCtrl).Geeft("").Klembord("123"),
    Geval("CtrlAPiept").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_A, kCtrl).Geeft("12").Piept(1),
    Geval("CtrlZPiept").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_Z, kCtrl).Geeft("12").Piept(1),
    Geval("PijlLinksPieptNiet").Veld(kDecimaal).Max(4).Begin("12").Toets(Qt::Key_Left).Geeft("12"),
    Geval("EnterGaatNaarHetVenster").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_Return).Geeft("12"),
    Geval("EscapeGaatNaarHetVenster").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_Escape).Geeft("12"),
    // Keys with Alt, Meta or AltGr that no shortcut takes: typed text like any other, through
    // the same test, upper case and maximum length.
    Geval("AltGPiept").Veld(kHex).Max(8).Hoofdletters().Begin("D2D2")
        .Toets(Qt::Key_G, kAlt).Geeft("D2D2").Piept(1),
    Geval("AltAWordtHoofdletter").Veld(kHex).Max(8).Hoofdletters().Begin("D2")
        .Toets(Qt::Key_A, kAlt).Geeft("D2A"),
    Geval("AltVoorbijMaximumLengte").Veld(kHex).Max(2).Hoofdletters().Begin("12")
        .Toets(Qt::Key_A, kAlt).Geeft("12"),
    Geval("AltShiftXPiept").Veld(kDecimaal).Max(2).Begin("12")
        .Toets(Qt::Key_X, kAlt | Qt::ShiftModifier).Geeft("12").Piept(1),
    Geval("AltCijferInDecimaalVeld").Veld(kDecimaal).Max(4).Begin("1")
        .Toets(Qt::Key_5, kAlt).Geeft("15"),
    Geval("MetaQPiept").Veld(kHex).Max(8).Hoofdletters().Begin("12")
        .Toets(Qt::Key_Q, kMeta).Geeft("12").Piept(1),
    Geval("MetaFInToonveld").Veld(kToon).Max(4).Hoofdletters().Begin("1")
        .Toets(Qt::Key_F, kMeta).Geeft("1F"),
    Geval("CtrlAltYPiept").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_Y, kCtrl | kAlt).Geeft("12").Piept(1),
    Geval("AltPijlLinksPieptNiet").Veld(kDecimaal).Max(4).Begin("12")
        .Toets(Qt::Key_Left, kAlt).Geeft("12"),
    // Paste: all or nothing, silent when refused, cut to the maximum length.
    Geval("CtrlVGoed").Veld(kHex).Max(8).Hoofdletters().Via(Pad::PlakToets, "1a2B").Geeft("1A2B"),
    Geval("CtrlVEenGWeigertAlles").Veld(kHex).Max(8).Hoofdletters().Begin("9")
        .Via(Pad::PlakToets, "12G4").Geeft("9"),
    Geval("CtrlVTotMaximumLengte").Veld(kDecimaal).Max(8)
        .Via(Pad::PlakToets, "1234567890").Geeft("12345678"),
    Geval("CtrlVVervangtSelectie").Veld(kDecimaal).Max(4).Begin("9999").Geselecteerd()
        .Via(Pad::PlakToets, "1234").Geeft("1234"),
    Geval("CtrlVMetRegeleinde").Veld(kDecimaal).Max(8).Via(Pad::PlakToets, "12\n34").Geeft(""),
    Geval("ShiftInsertGoed").Veld(kDecimaal).Max(8).Begin("1")
        .Via(Pad::PlakShiftInsert, "23").Geeft("123"),
    Geval("ShiftInsertFout").Veld(kDecimaal).Max(8).Begin("1")
        .Via(Pad::PlakShiftInsert, "2x").Geeft("1"),
    Geval("PasteSlotGoed").Veld(kHex).Max(8).Hoofdletters().Via(Pad::PlakSlot, "ff").Geeft("FF"),
    Geval("PasteSlotFout").Veld(kHex).Max(8).Hoofdletters().Via(Pad::PlakSlot, "fg").Geeft(""),
    Geval("MenuPlakkenGoed").Veld(kHex).Max(8).Hoofdletters()
        .Via(Pad::PlakMenu, "c0de").Geeft("C0DE"),
    Geval("MenuPlakkenFout").Veld(kHex).Max(8).Hoofdletters().Begin("1")
        .Via(Pad::PlakMenu, "code").Geeft("1"),
    // Drag and drop.
    Geval("SlepenGoed").Veld(kHex).Max(8).Hoofdletters().Via(Pad::Slepen, "1f").Geeft("1F"),
    Geval("SlepenFout").Veld(kHex).Max(8).Hoofdletters().Via(Pad::Slepen, "1x").Geeft(""),
    Geval("SlepenTotMaximumLengte").Veld(kDecimaal).Max(3).Begin("1")
        .Via(Pad::Slepen, "2345").Geeft("123"),
    // Input methods: committed text is typed text.
    Geval("InvoermethodeGoed").Veld(kHex).Max(8).Hoofdletters()
        .Via(Pad::Invoermethode, "ab").Geeft("AB"),
    Geval("InvoermethodeFout").Veld(kHex).Max(8).Hoofdletters().Begin("1")
        .Via(Pad::Invoermethode, "zz").Geeft("1").Piept(1),
    // Text assigned by the program: filtered, silent, not limited by the maximum length.
    Geval("ZetTekstGoed").Veld(kHex).Max(8).Hoofdletters().Begin("12")
        .Via(Pad::ZetTekst, "abcdef").Geeft("ABCDEF"),
    Geval("ZetTekstFoutHoudtTekst").Veld(kHex).Max(8).Hoofdletters().Begin("34")
        .Via(Pad::ZetTekst, "12G").Geeft("34"),
    Geval("ZetTekstLeegWist").Veld(kDecimaal).Max(4).Begin("34").Via(Pad::ZetTekst, "").Geeft(""),
    Geval("ZetTekstLeegWistOokBijLeegMasker").Veld(QString()).Max(4)
        .Via(Pad::ZetTekst, "").Geeft(""),
    Geval("ZetTekstLangerDanMaximum").Veld(kDecimaal).Max(4)
        .Via(Pad::ZetTekst, "123456").Geeft("123456"),
    Geval("EigenschapTekstFout").Veld(kDecimaal).Max(4).Begin("5")
        .Via(Pad::ZetEigenschap, "zz").Geeft("5"),
    Geval("EigenschapTekstGoed").Veld(kDecimaal).Max(4).Begin("5")
        .Via(Pad::ZetEigenschap, "42").Geeft("42"),
    Geval("InvoegenGoed").Veld(kDecimaal).Max(4).Begin("1").Via(Pad::Invoegen, "23").Geeft("123"),
    Geval("InvoegenFout").Veld(kDecimaal).Max(4).Begin("1").Via(Pad::Invoegen, "2x").Geeft("1"),
    // clang-format on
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
    WACHT_TOT_GELIJK(geklikt.count(), 1, 10000);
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
