// The settings, batch, dial list and read/program windows in Dutch and, once the user asked
// for it, in English: titles, captions, table texts (each looked up in its own table's
// context), accessible names and a message filled in with its values.

#include <functional>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Algemeen.h"
#include "Batch.h"
#include "HexEdit.h"
#include "Kieslijst.h"
#include "MainFixture.h"
#include "OntvangerInstellingen.h"
#include "Programmeer.h"
#include "Taal.h"
#include "ZenderInstellingen.h"

namespace {

// Every window of the part, made as the program makes them.
struct Vensters {
    // Each window is built when a Vensters is built, so its texts are fixed then; the test
    // rebuilds the whole struct to see a change of language.
    std::unique_ptr<TForm2> batch = std::make_unique<TForm2>();
    std::unique_ptr<TForm3> algemeen = std::make_unique<TForm3>();
    std::unique_ptr<TForm4> zender = std::make_unique<TForm4>();
    std::unique_ptr<TForm5> ontvanger = std::make_unique<TForm5>();
    std::unique_ptr<TForm6> kieslijst = std::make_unique<TForm6>();
    std::unique_ptr<TForm7> programmeer = std::make_unique<TForm7>();
};

// Translated header texts live in the header view's model, not on a widget, so they are read
// through headerData for the horizontal section sectie.
QString Kop(const QHeaderView* kop, int sectie) {
    return kop->model()->headerData(sectie, Qt::Horizontal).toString();
}

// The caption tied to a field.
QString Label(const QWidget* venster, const QWidget* veld) {
    // Takes the first QLabel under venster whose buddy is veld; if none matches, the marker text
    // is returned so the comparison fails with a readable value.
    for (const QLabel* l : venster->findChildren<QLabel*>()) {
        if (l->buddy() == veld) return l->text();
    }
    return QStringLiteral("<no caption>");
}

// Holds the windows through a pointer so one test can destroy them and build them again after
// switching language.
class InstellingenEngels : public MainFixture {
public:
    // vensters may still be null here, and reset on a null pointer does nothing, so this also
    // holds when a test fails before building the windows.
    void TearDown() override {
        // The windows go before the main window they report to.
        vensters.reset();
        MainFixture::TearDown();
    }

    // The message a batch run refuses with when its positions lie past the channel table.
    QString BatchWeigering() {
        // The expected texts name positions 468 to 470, three positions, as many as 001 to 003
        // span; the table allows 1 to 469, so the run is refused.
        TForm2* b = vensters->batch.get();
        b->MaskEdit3->setText(QStringLiteral("001"));
        b->MaskEdit4->setText(QStringLiteral("003"));
        b->MaskEdit5->setText(QStringLiteral("468"));
        // Cleared first so only messages from this click are counted; no message or several give
        // the marker text.
        meldingen.clear();
        b->Button1Click();
        return meldingen.size() == 1 ? meldingen[0].tekst : QStringLiteral("<no single message>");
    }

    // Null until the test builds the windows, and null again between the Dutch and the English
    // pass.
    std::unique_ptr<Vensters> vensters;
};

TEST_F(InstellingenEngels, EveryWindowSpeaksDutchUntilEnglishIsAsked) {
    // wat labels a failure; tekst reads one text from fresh windows and gets the fixture too,
    // because the batch refusal needs a click; nl and en are the expected texts.
    struct Geval {
        const char* wat;
        std::function<QString(InstellingenEngels&, Vensters&)> tekst;
        const char* nl;
        const char* en;
    };
    // Each lambda reads its text again when called, so the same table checks both the Dutch and
    // the English windows.
    const Geval gevallen[] = {
        {"general: title", [](auto&, Vensters& v) { return v.algemeen->windowTitle(); },
         "Algemene instellingen", "General settings"},
        {"general: caption",
         [](auto&, Vensters& v) { return Label(v.algemeen.get(), v.algemeen->HexEdit4); },
         "Quiteringsontvanger:", "Ack. decoder:"},
        {"general: list of kinds, stored by place",
         [](auto&, Vensters& v) { return v.algemeen->ComboBox1->itemText(4); }, "geen", "none"},
        {"general: flag", [](auto&, Vensters& v) { return v.algemeen->CheckBox8->text(); },
         "Auto uitschakeling", "Auto switch-off"},
        {"general: button", [](auto&, Vensters& v) { return v.algemeen->ButtonTerug->text(); },
         "&Terug", "&Back"},
        {"batch: header from its table",
         [](auto&, Vensters& v) { return Kop(v.batch->HeaderControl1, 3); }, "Raster", "Spacing"},
        {"batch: accessible name from its table",
         [](auto&, Vensters& v) { return v.batch->ComboBox9->accessibleName(); }, "Scanoptie",
         "Scan option"},
        {"batch: refusal with its values",
         [](InstellingenEngels& t, Vensters&) { return t.BatchWeigering(); },
         "De posities 468 tot en met 470 passen niet in de kanaaltabel: toegestaan zijn de "
         "posities 1 tot en met 469.",
         "Positions 468 to 470 do not fit in the channel table: positions 1 to 469 are allowed."},
        {"transmitter: title", [](auto&, Vensters& v) { return v.zender->windowTitle(); },
         "Zender instellingen", "Transmitter settings"},
        {"transmitter: flag", [](auto&, Vensters& v) { return v.zender->CheckBoxen[3]->text(); },
         "Verwacht quitering", "Expect acknowledgement"},
        // The same Dutch caption in both tables, each with its own English.
        {"transmitter: wait time", [](auto&, Vensters& v) { return v.zender->Labels[2]->text(); },
         "Wachttijd:", "Wait time:"},
        {"receiver: wait time", [](auto&, Vensters& v) { return v.ontvanger->Labels[7]->text(); },
         "Wachttijd:", "Channel wait time:"},
        {"receiver: caption split over box and line",
         [](auto&, Vensters& v) { return v.ontvanger->CheckBoxen.back()->accessibleName(); },
         "Groep / verzamel-oproep signaleren", "Group / collective-call signalling"},
        {"receiver: button", [](auto&, Vensters& v) { return v.ontvanger->Button1->text(); }, "&Ok",
         "&OK"},
        {"dial list: header",
         [](auto&, Vensters& v) { return Kop(v.kieslijst->HeaderControl1, 1); }, "Enkeltonen",
         "Single tones"},
        {"dial list: accessible name with its row",
         [](auto&, Vensters& v) { return v.kieslijst->HexEdit13->accessibleName(); }, "Enkeltoon 2",
         "Single tone 2"},
        {"read/program: title", [](auto&, Vensters& v) { return v.programmeer->windowTitle(); },
         "Programmeer of lees de Korvain 9", "Program or read the Korvain 9"},
        {"read/program: backup choice",
         [](auto&, Vensters& v) { return v.programmeer->CheckBox1->text(); },
         "Eerst een &reservekopie van de radio lezen", "First read a back&up of the radio"},
        {"read/program: diagnosis link",
         [](auto&, Vensters& v) { return v.programmeer->Diagnose->text(); },
         "<a href=\"dokter\">Diagnose...</a>", "<a href=\"dokter\">Diagnosis...</a>"},
    };

    // Dutch: the program loads no catalogue.
    ASSERT_EQ(taal::Actief(), "nl");
    // Built only after Dutch is confirmed active, so these windows carry the untranslated texts.
    vensters = std::make_unique<Vensters>();
    for (const Geval& g : gevallen) {
        // The text is compared as a std::string against the char literal, and wat is printed when
        // it differs.
        EXPECT_EQ(g.tekst(*this, *vensters).toStdString(), g.nl) << g.wat;
    }

    // English, asked for as the program's start asks; the windows made afterwards speak it.
    vensters.reset();
    std::string fout;
    // On failure Laad leaves its reason in fout, which the assertion prints before the test stops.
    ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{"en", "test", ""}, fout)) << fout;
    // The translation is installed on the running application, and the windows built next take
    // their texts from it.
    taal::InstalleerIn(*QCoreApplication::instance());
    // Same windows, same table, now expected to give each case's English text.
    vensters = std::make_unique<Vensters>();
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.tekst(*this, *vensters).toStdString(), g.en) << g.wat;
    }
}

}  // namespace
