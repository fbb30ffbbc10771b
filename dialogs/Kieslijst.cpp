/*
 * Builds the short dial list window: a two-section header over a raised panel that holds twenty
 * fields in two columns of ten, each with a digit label beside it. A field index i from 0 to 19
 * drives everything: the first ten are tone codes, the rest single tones, and Plaats, Waarde and
 * Velden all answer for the same i. The constructor, showEvent and Button1Click therefore walk the
 * fields in one order. Showing the window refills every field from the settings model. "&Ok"
 * stores the fields one by one and stops at the first refusal, and a second handler on the same
 * click records the undo step.
 */
#include "Kieslijst.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardItemModel>

#include "HexEdit.h"
#include "Main.h"
#include "VeldOpslag.h"

// Set to the window by its constructor, so it points at the last TForm6 built.
TForm6* Form6 = nullptr;

namespace {

// Rows per column; the loop runs over 2 * kRijen fields.
constexpr int kRijen = 10;
// Width of each column, used both for the header sections and for the x offset of the second
// column.
constexpr int kKolomBreedte = 180;

// Field i (0-based, in "&Ok" order): where it lies and which model text it shows.
[[nodiscard]] eeprom::TekstVeld Plaats(int i) {
    // For example, i = 3 gives ToonCode(3) and i = 13 gives EnkelToon(3).
    return i < kRijen ? eeprom::veld::ToonCode(i) : eeprom::veld::EnkelToon(i - kRijen);
}
// Returns a reference into the global Instellingen, so the caller works on the model's own string.
// The index mapping is the same as in Plaats.
[[nodiscard]] std::string& Waarde(int i) {
    return i < kRijen ? Instellingen.ToonCode[static_cast<std::size_t>(i)]
                      : Instellingen.EnkelToon[static_cast<std::size_t>(i - kRijen)];
}

}  // namespace

TForm6::TForm6(QWidget* parent) : TDialoogVenster(tr("Verkort kieslijst"), parent) {
    Form6 = this;
    setObjectName(QStringLiteral("Form6"));
    resize(435, 378);

    // (435 - 2 * 180) / 2 = 37, which centres the 360-wide header and panel in the 435-wide
    // window.
    const int links = (435 - 2 * kKolomBreedte) / 2;
    // A one-row, two-column item model exists only to give the header its two captions.
    auto* secties = new QStandardItemModel(1, 2, this);
    secties->setHeaderData(0, Qt::Horizontal, tr("Tooncodes"));
    secties->setHeaderData(1, Qt::Horizontal, tr("Enkeltonen"));
    HeaderControl1 = new QHeaderView(Qt::Horizontal, this);
    HeaderControl1->setObjectName(QStringLiteral("HeaderControl1"));
    HeaderControl1->setModel(secties);
    HeaderControl1->setSectionResizeMode(QHeaderView::Fixed);
    HeaderControl1->resizeSection(0, kKolomBreedte);
    HeaderControl1->resizeSection(1, kKolomBreedte);
    HeaderControl1->setSectionsMovable(false);
    HeaderControl1->setSectionsClickable(false);
    HeaderControl1->setDefaultAlignment(Qt::AlignCenter);
    // The header takes y 8 to 28, so the panel placed at y 28 starts right beneath it.
    HeaderControl1->setGeometry(links, 8, 2 * kKolomBreedte, 20);
    GeefHelpMenu(HeaderControl1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(links, 28, 2 * kKolomBreedte, 300);
    GeefHelpMenu(Panel1);

    // Addresses of the twenty members, so the loop can assign HexEdit1 to HexEdit20 in index
    // order.
    THexEdit** const velden[] = {&HexEdit1,  &HexEdit2,  &HexEdit3,  &HexEdit4,  &HexEdit5,
                                 &HexEdit6,  &HexEdit7,  &HexEdit8,  &HexEdit9,  &HexEdit10,
                                 &HexEdit11, &HexEdit12, &HexEdit13, &HexEdit14, &HexEdit15,
                                 &HexEdit16, &HexEdit17, &HexEdit18, &HexEdit19, &HexEdit20};
    for (int i = 0; i < 2 * kRijen; ++i) {
        const bool toonCode = i < kRijen;
        const int rij = i % kRijen;
        const int x = toonCode ? 0 : kKolomBreedte;
        // For example, i = 13 gives rij 3, x 180 and y = 8 + 29 * 3 = 95.
        const int y = 8 + 29 * rij;

        auto* label = new QLabel(QString::number(rij), Panel1);
        label->setGeometry(x + 40, y + 3, 16, 17);
        Labels[static_cast<std::size_t>(i)] = label;

        // Tone-code fields accept hexadecimal characters in either case; single-tone fields accept
        // decimal digits only.
        auto* edit = toonCode
                         ? new THexEdit(QStringLiteral("0123456789abcdefABCDEF"), true, 8, Panel1)
                         : new THexEdit(QStringLiteral("0123456789"), false, 4, Panel1);
        edit->setObjectName(QStringLiteral("HexEdit%1").arg(i + 1));
        edit->setGeometry(x + 60, y, toonCode ? 84 : 52, 22);
        label->setBuddy(edit);
        // The caption is the digit alone: the name says which column it belongs to.
        edit->setAccessibleName((toonCode ? tr("Tooncode %1") : tr("Enkeltoon %1")).arg(rij));
        GeefHelpMenu(edit);
        *velden[i] = edit;
    }

    Button1 = MaakKnop(this, "Button1", tr("&Ok"), QRect(links + 72, 342, 88, 25));
    Button2 = MaakKnop(this, "Button2", tr("&Terug"), QRect(links + 200, 342, 88, 25));
    GeefHelpMenu(Button1);
    GeefHelpMenu(Button2);
    // Qt calls the two click handlers in the order they were connected. The fields are stored
    // first, and the step is laid down afterwards, even when Button1Click returned early.
    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    // What "&Ok" wrote is one step of the undo history, also when a field stopped it halfway.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Form1 != nullptr) Form1->LegStapVast(windowTitle());
    });
    // "&Terug" rejects the dialog and stores nothing.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    HelpContext = 50;
}

std::array<THexEdit*, 20> TForm6::Velden() const {
    return {HexEdit1,  HexEdit2,  HexEdit3,  HexEdit4,  HexEdit5,  HexEdit6,  HexEdit7,
            HexEdit8,  HexEdit9,  HexEdit10, HexEdit11, HexEdit12, HexEdit13, HexEdit14,
            HexEdit15, HexEdit16, HexEdit17, HexEdit18, HexEdit19, HexEdit20};
}

void TForm6::showEvent(QShowEvent* event) {
    const auto velden = Velden();
    for (int i = 0; i < 2 * kRijen; ++i) VulVeld(velden[static_cast<std::size_t>(i)], Waarde(i));
    TDialoogVenster::showEvent(event);
}

void TForm6::Button1Click() {
    const auto velden = Velden();
    for (int i = 0; i < 2 * kRijen; ++i) {
        // A refused field ends the loop. The fields before it stay stored, and the window stays
        // open.
        if (!BewaarVeld(this, velden[static_cast<std::size_t>(i)], Waarde(i), Plaats(i))) return;
    }
    // Reached only when all twenty fields were accepted.
    hide();
}
