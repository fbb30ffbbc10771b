// The workshop's windows (fleet, ports, ledger, differences) and the comparison's lines in
// English when the user asks for it, and in Dutch when nobody does. The catalogue is the one
// the build compiles, found next to the test program as the editor finds its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekModel.h"
#include "LogboekRijVenster.h"
#include "LogboekTestSteun.h"
#include "LogboekVenster.h"
#include "PoortenVenster.h"
#include "Taal.h"
#include "TijdelijkeMap.h"
#include "Vergelijking.h"
#include "Verschillen.h"
#include "VlootPoorten.h"
#include "VlootVenster.h"

namespace {

// A text a window shows, made afresh each time it is asked for: windows take their texts
// when they are built.
struct TGeval {
    const char* wat;
    std::function<QString()> tekst;
    QString nl;
    QString en;
};

// Scans every QLabel under the window and returns the text of the first one whose buddy is the
// field. If no label has that buddy it returns an empty QString, so the case fails on its text
// instead of crashing.
QString LabelVan(const QWidget& venster, const QWidget* veld) {
    for (const QLabel* l : venster.findChildren<QLabel*>()) {
        if (l->buddy() == veld) return l->text();
    }
    return {};
}

// One USB adapter with a serial number, as the fleet's port list reads it.
poorten::TInventaris EenAdapter() {
    // Passed to TVlootPoorten at the fleet port case, so the table shows this one port and not the
    // machine's own. Its manufacturer, product and serial number reappear joined in the expected
    // adapter text.
    poorten::TPoortInfo p;
    p.id.apparaat = "/dev/ttyUSB0";
    p.id.bestaat = true;
    p.id.usb = true;
    p.id.fabrikant = "FTDI";
    p.id.productNaam = "FT232R USB UART";
    p.id.serienummer = "A10K3XY4";
    p.soort = poorten::TPoortSoort::Usb;
    poorten::TInventaris inv;
    inv.poorten.push_back(p);
    return inv;
}

// SetUp writes a one-row ledger that the direction case reads. TearDown loads the default language
// choice again, so a later test in the same program does not start in English.
class WerkplaatsEngels : public ::testing::Test {
protected:
    void SetUp() override {
        // A ledger of one verified transfer, for the ledger's table.
        adres = logboek::TLogboekAdres::SQLite((tijdelijk.Pad() / "logboek.sqlite").string());
        logboek::TLogboek l(adres);
        ASSERT_TRUE(l.Open()) << l.Fout();
        logboek::TLogboekRij r = logboektest::VolleRij(1);
        // The direction is stored in Dutch. The expectations show it translated on display
        // ("verified" in English) while the stored value stays the same.
        r.richting = "gecontroleerd";
        ASSERT_TRUE(l.Schrijf(r)) << l.Fout();
    }
    void TearDown() override {
        std::string fout;
        taal::Laad(taal::TTaalKeuze{}, fout);
    }

    // The ledger model's text at column `kolom` of its first row.
    QString LogboekCel(TLogboekModel::Kolom kolom) const {
        TLogboekModel m;
        // A missing or empty ledger gives a marker text instead of an assertion, so the case fails
        // with a readable mismatch.
        if (!m.Zoek(adres, {}) || m.rowCount() == 0) return QStringLiteral("(geen rij)");
        return m.data(m.index(0, kolom), Qt::DisplayRole).toString();
    }

    std::vector<TGeval> Gevallen() const {
        // Turns a reader into a generator that builds a new fleet window on every call. A window
        // built before the language changes would keep its Dutch texts.
        const auto vloot = [](const std::function<QString(TVlootVenster&)>& lees) {
            return [lees] {
                // An image open in the editor, so that starting stops at the ports.
                TVlootVenster v(nullptr, [](bool) {
                    return TVlootHuidigImage{{}, eeprom::ImageKind::K8, "plan", "plan"};
                });
                return lees(v);
            };
        };
        // One channel difference at position 12 and one address difference at 0x1FF9 whose old
        // value is empty. That gives the count 2 in the title, and the second line's
        // "(leeg)"/"(empty)".
        const std::vector<listing::Verschil> verschillen{
            {listing::Verschil::Soort::Kanaal, "TX freq.", 12, 1, 0, "000.00000", "145.65000"},
            {listing::Verschil::Soort::Adres, {}, 0, -1, 0x1FF9, "", "12"}};
        // Captures the differences by value: the generators are returned in the vector and outlive
        // this local.
        const auto differenties = [verschillen](const std::function<QString(TVerschillen&)>& lees) {
            return [lees, verschillen] {
                TVerschillen v;
                // Only the file name of this path appears in the window's count label ("→
                // ander.bin").
                v.ToonVerschillen(QStringLiteral("/tmp/ander.bin"), verschillen);
                return lees(v);
            };
        };
        return {
            {"fleet window's title", vloot([](TVlootVenster& v) { return v.windowTitle(); }),
             "Vloot programmeren", "Program fleet"},
            {"fleet window's check box", vloot([](TVlootVenster& v) { return v.Proef->text(); }),
             "Alleen proe&f (niets programmeren)", "&Dry run only (program nothing)"},
            {"fleet run's column", vloot([](TVlootVenster& v) {
                 return v.Radios->horizontalHeaderItem(TVlootVenster::KolomStap)->text();
             }),
             "Stap", "Step"},
            {"fleet window's refusal", vloot([](TVlootVenster& v) {
                 // Starting with no ports chosen is refused, and the refusal lands in Melding.
                 v.Start();
                 return v.Melding->text();
             }),
             "kies de poorten van de radio's", "choose the radios' ports"},
            {"fleet port's adapter",
             [] {
                 TVlootPoorten p(nullptr, EenAdapter);
                 // Two texts joined by '|' so one expectation checks both, here the adapter cell
                 // and the state column's title.
                 return p.item(0, TVlootPoorten::KolomAdapter)->text() + QLatin1Char('|') +
                        p.horizontalHeaderItem(TVlootPoorten::KolomToestand)->text();
             },
             "FTDI FT232R USB UART, serienr. A10K3XY4|Toestand",
             "FTDI FT232R USB UART, serial no. A10K3XY4|State"},
            {"ports window",
             [] {
                 TPoortenVenster v;
                 return v.windowTitle() + QLatin1Char('|') + v.RadioTesten->text();
             },
             "Poorten en diagnose|Radio &testen", "Ports and diagnosis|&Test radio"},
            {"ledger window's label, from a table",
             [] {
                 // The ledger window gets a callback returning a default TLogboekKeuze.
                 TLogboekVenster v(nullptr, [] { return logboek::TLogboekKeuze{}; });
                 return v.windowTitle() + QLatin1Char('|') + LabelVan(v, v.Van);
             },
             "Logboek|Va&n:", "Log|&From:"},
            {"ledger's column title",
             [] {
                 return TLogboekModel()
                     .headerData(TLogboekModel::Reservekopie, Qt::Horizontal, Qt::DisplayRole)
                     .toString();
             },
             "Reservekopie", "Backup"},
            {"ledger's stored direction, shown",
             [this] { return LogboekCel(TLogboekModel::Richting); }, "gecontroleerd", "verified"},
            {"ledger row window",
             [] {
                 logboek::TLogboekRij r;
                 // The id 7 shows in the title as "Overdracht 7". With no backup set, the
                 // explanation says the transfer has none.
                 r.id = 7;
                 TLogboekRijVenster v(r);
                 const auto* uitleg =
                     v.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(0);
                 return v.windowTitle() + QLatin1Char('|') + (uitleg ? uitleg->text() : QString());
             },
             "Overdracht 7|Bij deze overdracht hoort geen reservekopie.",
             "Transfer 7|This transfer has no backup."},
            {"differences window's count", differenties([](TVerschillen& v) {
                 return v.windowTitle() + QLatin1Char('|') + v.Label1->text();
             }),
             QString::fromUtf8("Verschillen (2)|Open image \u2192 ander.bin: 2 verschillen."),
             QString::fromUtf8("Differences (2)|Open image \u2192 ander.bin: 2 differences.")},
            {"differences window's lines", differenties([](TVerschillen& v) {
                 return v.Lijst->topLevelItem(0)->text(0) + QLatin1Char('|') +
                        v.Lijst->topLevelItem(1)->text(0) + QLatin1Char('|') +
                        v.Lijst->topLevelItem(1)->text(1);
             }),
             "positie 12, TX freq.|adres 0x1FF9|(leeg)",
             "position 12, TX freq.|address 0x1FF9|(empty)"},
            {"address list",
             [] {
                 // A single difference, 00 to 12 at 0x1FE0, which gives the singular summary line.
                 return QString::fromStdString(listing::AdresLijst({{0x1FE0, 0x00, 0x12}}));
             },
             "adres 0x1FE0: 00 -> 12\n1 adres verschilt.\n",
             "address 0x1FE0: 00 -> 12\n1 address differs.\n"},
        };
    }

    // Declared before adres and built before SetUp runs, so its folder exists when the ledger is
    // opened.
    TijdelijkeMap tijdelijk{"korvain9-werkplaats-engels"};
    logboek::TLogboekAdres adres;
};

TEST_F(WerkplaatsEngels, TextsAreEnglishOnlyWhenAskedFor) {
    // Built once: each case's generator builds its window again when called under either language.
    const std::vector<TGeval> gevallen = Gevallen();
    // Precondition: nothing has asked for English yet, so the Dutch expectations hold.
    ASSERT_EQ(taal::Actief(), "nl");
    for (const TGeval& g : gevallen)
        EXPECT_EQ(g.tekst().toStdString(), g.nl.toStdString()) << g.wat << " (Dutch)";

    std::string fout;
    // Loads the English catalogue. On failure the reason is in fout and is printed with the
    // assertion.
    ASSERT_TRUE(taal::Laad(taal::TTaalKeuze{"en", "test", ""}, fout)) << fout;
    // Installs the loaded catalogue into the running application. Only windows built after this
    // line show English, which is why each case builds its window afresh.
    taal::InstalleerIn(*QCoreApplication::instance());
    for (const TGeval& g : gevallen)
        EXPECT_EQ(g.tekst().toStdString(), g.en.toStdString()) << g.wat << " (English)";
}

}  // namespace
