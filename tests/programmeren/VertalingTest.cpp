// The texts of a programming run, a fleet run and the ledger in English when the user asks for
// it, and in Dutch otherwise; what other programs read (a fleet report's JSON and CSV) stays
// Dutch either way.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogboekTekst.h"
#include "NaOverdracht.h"
#include "PoortKeuze.h"
#include "ProgrammeerRun.h"
#include "RadioTabel.h"
#include "Taal.h"
#include "TijdelijkeMap.h"
#include "VlootRadio.h"
#include "VlootRapport.h"

namespace {

// Loads the language `code` for one test and goes back to Dutch after it.
class Taal {
public:
    // Loads the language once and keeps whether it worked and its error text, so the test can stop
    // at once and show why a catalogue failed to load.
    explicit Taal(const std::string& code) {
        taal::TTaalKeuze keuze;
        keuze.code = code;
        std::string fout;
        geladen_ = taal::Laad(keuze, fout);
        fout_ = fout;
    }
    // Reloads with a default choice and drops the result, since a destructor has no way to fail
    // the test.
    ~Taal() {
        taal::TTaalKeuze nl;
        std::string fout;
        (void)taal::Laad(nl, fout);
    }
    // Not copyable, so only one object ever restores the language on leaving a scope.
    Taal(const Taal&) = delete;
    Taal& operator=(const Taal&) = delete;

    [[nodiscard]] bool Geladen() const { return geladen_; }
    [[nodiscard]] const std::string& Fout() const { return fout_; }

private:
    bool geladen_ = false;
    std::string fout_;
};

int EenSignaal() {
    return 2;
}

// A fleet radio that is stopped before it starts: its outcome comes from the radio's own step.
cli::VlootResultaat GestopteRadio() {
    cli::VlootPlan plan;
    plan.signaal = &EenSignaal;
    cli::VlootStand stand;
    cli::VlootRadio radio("COM1", "-", plan, stand, {});
    return radio.Draai();
}

// Only the outcome is set and the rest stays default, which is enough for texts built from
// outcomes, such as the summary line counting one verified radio and one link error as "2
// radio's".
cli::VlootResultaat MetUitkomst(cli::VlootUitkomst u) {
    cli::VlootResultaat r;
    r.uitkomst = u;
    return r;
}

// Gives every port text back unchanged, so any error from RadioTabel::Lees comes from the rows'
// shape alone.
std::optional<std::string> AlsGeschreven(const std::string& poort) {
    return poort;
}

std::string RadioTabelFout(const std::string& csv) {
    std::string fout;
    (void)cli::RadioTabel::Lees(csv, &AlsGeschreven, fout);
    return fout;
}

// 100 of 8192 bytes read; the expected texts give 8204 as the total, so the total a text shows is
// more than grootte itself.
TOverdrachtResultaat OnvolledigeLezing() {
    TOverdrachtResultaat r;
    r.richting = TOverdrachtRichting::Lezen;
    r.uitkomst = TOverdrachtUitkomst::Onvolledig;
    r.aantal = 100;
    r.grootte = 8192;
    return r;
}

// maak is a function rather than a string, so each text is built only after the language for that
// pass has been loaded.
struct Geval {
    const char* wat;
    std::function<std::string()> maak;
    std::string nl;
    std::string en;
};

// Built once on first use; the same cases then run under each language in turn.
const std::vector<Geval>& Gevallen() {
    static const std::vector<Geval> gevallen = {
        {"the fleet's summary line",
         [] {
             return cli::VlootSamenvatting({MetUitkomst(cli::VlootUitkomst::Gecontroleerd),
                                            MetUitkomst(cli::VlootUitkomst::Verbinding)});
         },
         "2 radio's: 1 gecontroleerd, 1 met een verbindingsfout.\n",
         "2 radios: 1 verified, 1 with a link error.\n"},
        {"the fleet table's header",
         [] {
             // Only the first line is kept, the header; if the text had no newline, find gives
             // npos and substr keeps it whole.
             const std::string t = cli::VlootTekst({}, {MetUitkomst(cli::VlootUitkomst::Proef)});
             return t.substr(0, t.find('\n'));
         },
         "Poort  Apparaat  Uitkomst  Tijd", "Port  Device  Outcome  Time"},
        {"a fleet radio's outcome", [] { return GestopteRadio().tekst; },
         "onderbroken voor het programmeren: niets verstuurd",
         "interrupted before programming: nothing sent"},
        {"a run's link failure", [] { return RunLinkTekst(OnvolledigeLezing()).getoond; },
         "onvolledig antwoord: 100 van 8204 bytes", "incomplete answer: 100 of 8204 bytes"},
        {"a port that is none", [] { return cli::TPoortKeuze::Fout("x"); },
         "'x' is geen poort: kies 1 tot 4, COM1 tot COM4 of een apparaat",
         "'x' is not a port: choose 1 to 4, COM1 to COM4 or a device"},
        {"radios.csv with a long row", [] { return RadioTabelFout("Poort,Ident\n1,2,3\n"); },
         "regel 2: 3 kolommen, de kopregel heeft er 2", "line 2: 3 columns, the header line has 2"},
        {"the ledger's outcome column",
         [] {
             logboek::TLogboekRij rij;
             rij.uitkomst = "gelukt";
             rij.verschillen = 3;
             rij.wacht = true;
             return logboek::UitkomstTekst(rij);
         },
         "gelukt, 3 verschillen (wacht)", "succeeded, 3 differences (waiting)"},
        {"the ledger's direction column",
         [] {
             logboek::TLogboekRij rij;
             rij.richting = "gecontroleerd";
             return logboek::RichtingTekst(rij);
         },
         "gecontroleerd", "verified"},
        {"a ledger outcome this version does not know",
         [] {
             // An outcome with no translation comes through as written, in both languages.
             logboek::TLogboekRij rij;
             rij.uitkomst = "iets nieuws";
             return logboek::UitkomstTekst(rij);
         },
         "iets nieuws", "iets nieuws"},
    };
    return gevallen;
}

TEST(VertalingProgrammeren, TheRunsFleetAndLedgerTextsAreDutchUnlessEnglishIsAsked) {
    // Each Taal is destroyed at the end of its pass, so Dutch is restored before the English pass
    // loads.
    for (const char* code : {"nl", "en"}) {
        const Taal taal(code);
        ASSERT_TRUE(taal.Geladen()) << taal.Fout();
        const bool engels = std::string(code) == "en";
        for (const Geval& g : Gevallen()) {
            SCOPED_TRACE(std::string(code) + ": " + g.wat);
            EXPECT_EQ(g.maak(), engels ? g.en : g.nl);
        }
    }
}

// A fleet report read by other programs says the same whatever the user reads: the outcome and
// the ledger's warnings reach its JSON and CSV in Dutch, and the table in English.
TEST(VertalingProgrammeren, TheFleetReportsJsonAndCsvStayDutchInEnglish) {
    const TijdelijkeMap map;
    const Taal taal("en");
    ASSERT_TRUE(taal.Geladen()) << taal.Fout();
    // A shared ledger named with an address that is none: its warning follows every row.
    const char* eerder = std::getenv("KORVAIN9_LOGBOEK");
    const std::string bewaard = eerder != nullptr ? eerder : "";
    ::setenv("KORVAIN9_LOGBOEK", "kapot", 1);
    logboek::TLogboekKeuze keuze = logboek::KiesLogboek();
    if (eerder != nullptr) {
        ::setenv("KORVAIN9_LOGBOEK", bewaard.c_str(), 1);
    } else {
        ::unsetenv("KORVAIN9_LOGBOEK");
    }
    // The local ledger and the state folder are moved into the temporary folder, so recording
    // writes nothing outside it.
    keuze.lokaal = logboek::TLogboekAdres::SQLite((map.Pad() / "logboek.sqlite").string());
    keuze.staatMap = (map.Pad() / "staat").string();

    cli::VlootResultaat r = GestopteRadio();
    logboek::TEenmaligeMeldingen meldingen;
    // Recording the incomplete read meets the unusable shared ledger and yields one warning, in
    // English and in Dutch alike.
    const logboek::TVastlegging v =
        logboek::TNaOverdracht((map.Pad() / "kopie").string(), keuze, 1000)
            .LegVast(OnvolledigeLezing(), {}, meldingen);
    ASSERT_EQ(v.waarschuwingen.size(), 1u);
    ASSERT_EQ(v.waarschuwingenNl.size(), 1u);
    EXPECT_EQ(v.waarschuwingen[0].rfind("the shared log cannot be used: KORVAIN9_LOGBOEK: not an "
                                        "address of the form postgresql://",
                                        0),
              0u)
        << v.waarschuwingen[0];
    EXPECT_EQ(v.waarschuwingenNl[0].rfind("het gedeelde logboek kan niet gebruikt worden: "
                                          "KORVAIN9_LOGBOEK: geen adres van de vorm postgresql://",
                                          0),
              0u)
        << v.waarschuwingenNl[0];
    // Both lists go into the result, so each report can take the language it needs.
    r.waarschuwingen = v.waarschuwingen;
    r.waarschuwingenNl = v.waarschuwingenNl;

    const std::string nl = "onderbroken voor het programmeren: niets verstuurd";
    const std::string json = cli::VlootJson({}, {r}, 3);
    // The Dutch outcome stands as a quoted string value, and none of the English texts may appear.
    EXPECT_NE(json.find("\"" + nl + "\""), std::string::npos) << json;
    EXPECT_NE(json.find("het gedeelde logboek"), std::string::npos) << json;
    EXPECT_EQ(json.find("interrupted"), std::string::npos) << json;
    EXPECT_EQ(json.find("shared log"), std::string::npos) << json;
    EXPECT_EQ(json.find("not an address"), std::string::npos) << json;
    const std::string csv = cli::VlootCsv({}, {r}, 3);
    EXPECT_NE(csv.find(nl), std::string::npos) << csv;
    EXPECT_NE(csv.find("het gedeelde logboek"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("interrupted"), std::string::npos) << csv;
    // The table is for the user, so the same result shows its outcome in English there.
    const std::string tabel = cli::VlootTekst({}, {r});
    EXPECT_NE(tabel.find("interrupted before programming: nothing sent"), std::string::npos)
        << tabel;
}

}  // namespace
