/*
 * Builds a settings window from an Opzet table: one checkbox per flag in Panel1 and one labelled
 * hex field per value in Panel2, each column stepping down from its start. Every showing refills
 * the widgets from Instellingen through the table's member pointers. "&Ok" writes the flags first,
 * then the fields in table order, stopping at the first one refused with the window left open; a
 * second slot on the same click then records one undo step.
 */
#include "InstellingenVenster.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "HexEdit.h"
#include "Main.h"
#include "Toegankelijkheid.h"
#include "VeldOpslag.h"

namespace {

// A text of the window's table, in the user's language.
QString Tekst(const TInstellingenVenster::Opzet& opzet, const char* tekst) {
    // The table names its own translation context, so its texts are looked up there rather than
    // under this class.
    return QCoreApplication::translate(opzet.context, tekst);
}

}  // namespace

TInstellingenVenster::TInstellingenVenster(const Opzet& opzet, QWidget* parent)
    : TDialoogVenster(Tekst(opzet, opzet.titel), parent), opzet_(opzet) {
    setObjectName(QString::fromLatin1(opzet.naam));
    if (opzet.vasteGrootte) {
        setFixedSize(opzet.grootte);
    } else {
        resize(opzet.grootte);
    }

    Panel1 = MaakPanel(this, "Panel1", opzet.panel1);
    Panel2 = MaakPanel(this, "Panel2", opzet.panel2);
    GeefHelpMenu(Panel1);
    GeefHelpMenu(Panel2);

    int y = opzet.vlagKolom.y;
    // Boxes are numbered CheckBox1, CheckBox2, … in table order, and y steps by the column's stap:
    // with y 10 and stap 22 they sit at 10, 32 and 54.
    for (const Vlag& v : opzet.vlaggen) {
        auto* box = new QCheckBox(Tekst(opzet, v.caption), Panel1);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(CheckBoxen.size() + 1));
        box->setGeometry(opzet.vlagX, y, opzet.vlagBreedte, 20);
        GeefHelpMenu(box);
        CheckBoxen.push_back(box);
        y += opzet.vlagKolom.stap;
    }
    // The continuation label extends the last flag's caption, so a table with a vervolg needs at
    // least one flag.
    if (opzet.vervolg.naam != nullptr) {
        Vervolg = new QLabel(Tekst(opzet, opzet.vervolg.caption), Panel1);
        Vervolg->setObjectName(QString::fromLatin1(opzet.vervolg.naam));
        Vervolg->setGeometry(opzet.vervolg.plaats);
        // A screen reader hears the box's whole caption, not the half that is on it.
        CheckBoxen.back()->setAccessibleName(
            (CheckBoxen.back()->text() + Vervolg->text()).simplified());
        // The label's mnemonic then moves the focus to the box it continues.
        Vervolg->setBuddy(CheckBoxen.back());
    }

    y = opzet.veldKolom.y;
    for (const Veld& v : opzet.velden) {
        auto* label = new QLabel(Tekst(opzet, v.caption), Panel2);
        // Three pixels lower than the 22-pixel field, so the 17-pixel caption lines up with the
        // field's text.
        label->setGeometry(opzet.labelX, y + 3, opzet.labelBreedte, 17);
        Labels.push_back(label);
        auto* edit =
            new THexEdit(QString::fromLatin1(v.masker), v.hoofdletters, v.plaats.lengte, Panel2);
        edit->setObjectName(QStringLiteral("HexEdit%1").arg(HexEdits.size() + 1));
        edit->setGeometry(opzet.editX, y, opzet.editBreedte, 22);
        label->setBuddy(edit);
        GeefHelpMenu(edit);
        HexEdits.push_back(edit);
        y += opzet.veldKolom.stap;
    }

    Button1 = MaakKnop(this, "Button1", tr("&Ok"), opzet.okPlaats);
    Button2 = MaakKnop(this, "Button2", tr("&Terug"), opzet.terugPlaats);
    GeefHelpMenu(Button1);
    GeefHelpMenu(Button2);
    connect(Button1, &QPushButton::clicked, this, &TInstellingenVenster::Button1Click);
    // What "&Ok" wrote is one step of the undo history, also when a field stopped it halfway.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Form1 != nullptr) Form1->LegStapVast(windowTitle());
    });
    // reject hides the window; nothing is written.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // The "Help" entries given above open the program-wide help, while this number is the table's
    // own context.
    HelpContext = opzet.helpContext;
    // Every field is named for screen readers by its caption.
    toegankelijkheid::NoemNaarLabels(this);
}

void TInstellingenVenster::showEvent(QShowEvent* event) {
    // CheckBoxen and HexEdits were made in table order, so index i matches entry i; edits not
    // confirmed in an earlier showing are overwritten here.
    for (std::size_t i = 0; i < CheckBoxen.size(); ++i) {
        CheckBoxen[i]->setChecked(Instellingen.*opzet_.vlaggen[i].waarde);
    }
    for (std::size_t i = 0; i < HexEdits.size(); ++i) {
        VulVeld(HexEdits[i], Instellingen.*opzet_.velden[i].waarde);
    }
    TDialoogVenster::showEvent(event);
}

void TInstellingenVenster::Button1Click() {
    // The flags are stored even when a field is refused below.
    std::vector<bool> vlaggen;
    for (const QCheckBox* box : CheckBoxen) vlaggen.push_back(box->isChecked());
    opzet_.schrijfVlaggen(EEprom, Instellingen, vlaggen);

    for (std::size_t i = 0; i < HexEdits.size(); ++i) {
        const Veld& v = opzet_.velden[i];
        THexEdit* edit = HexEdits[i];
        // Fields with no writer of their own are stored by BewaarVeld into their Instellingen
        // member; a writer that returns false gets the length message. Fields before the refused
        // one stay written.
        if (v.schrijf == nullptr) {
            if (!BewaarVeld(this, edit, Instellingen.*v.waarde, v.plaats)) return;
        } else if (!v.schrijf(EEprom, Instellingen, edit->text().toStdString())) {
            MeldLengteFout(this, edit, v.plaats.lengte);
            return;
        }
    }
    // Reached only when every field was stored.
    hide();
}
