// The ledger's window: the rows newest first a page at a time, the filters as the command
// line's search takes them, the export of every row found (not only the rows shown), a row in
// full whose backup opens only where it really lies, and a new transfer read in.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "Berichten.h"
#include "Logboek.h"
#include "LogboekModel.h"
#include "LogboekRijVenster.h"
#include "LogboekTekst.h"
#include "LogboekTestSteun.h"
#include "LogboekVelden.h"
#include "LogboekVenster.h"
#include "TijdelijkeMap.h"
#include "WachtTot.h"

namespace {

namespace fs = std::filesystem;
using logboek::TLogboekRij;

// More rows than one page, so paging is exercised: the first test expects exactly one page shown
// and more to fetch.
constexpr int kRijen = 450;

// Row n of the fixture's ledger: day 1 + n % 28 of May 2026; every tenth failed, every
// fifteenth verified with differences.
TLogboekRij Rij(int n) {
    TLogboekRij r = logboektest::VolleRij(n);
    // Every tenth row has a failed outcome; row 30 is both failed and has differences.
    r.uitkomst = n % 10 == 0 ? "geen antwoord" : "gelukt";
    r.verschillen = n % 15 == 0 ? std::optional<std::int64_t>(3) : std::nullopt;
    return r;
}

// Must mirror Rij: a row counts as failed when its outcome is not "gelukt" or it has differences,
// so row 15 ("gelukt, 3 verschillen") counts; of rows 1..450 that is 45 + 30 − 15 = 60.
bool Mislukt(int n) {
    return n % 10 == 0 || n % 15 == 0;
}

// Each test gets a fresh SQLite ledger of kRijen rows in its own temporary folder, and a window
// whose ledger chooser returns keuze at each call.
class LogboekVenster : public ::testing::Test {
protected:
    void SetUp() override {
        // Dates are typed in local time: the test's days are UTC days.
        oudeTz_ = std::getenv("TZ") ? std::getenv("TZ") : "";
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        // XDG_DATA_HOME is pointed into the temporary folder, so the backups folder the row window
        // checks is basis/data/korvain9/backups.
        oudeData_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        ::setenv("XDG_DATA_HOME", (basis / "data").c_str(), 1);
        keuze.lokaal = logboek::TLogboekAdres::SQLite((basis / "logboek.sqlite").string());
        logboek::TLogboek l(keuze.lokaal);
        ASSERT_TRUE(l.Open()) << l.Fout();
        for (int n = 1; n <= kRijen; ++n) ASSERT_TRUE(l.Schrijf(Rij(n))) << l.Fout();
        // The lambda captures this, so the window must be destroyed before the fixture's members,
        // which TearDown does first.
        venster = std::make_unique<TLogboekVenster>(nullptr, [this] { return keuze; });
    }
    void TearDown() override {
        venster.reset();
        // Cleared so a hook that captures this test's locals cannot answer a later test's file
        // question.
        berichten::ZetBestandHook({});
        ::setenv("TZ", oudeTz_.c_str(), 1);
        ::tzset();
        ::setenv("XDG_DATA_HOME", oudeData_.c_str(), 1);
    }

    // The uuids shown, fetching every page.
    std::vector<std::string> AllesGetoond() {
        // fetchMore runs until canFetchMore is false, so the result holds every row matching the
        // current filters, in the model's order.
        TLogboekModel& m = *venster->Model;
        while (m.canFetchMore(QModelIndex())) m.fetchMore(QModelIndex());
        std::vector<std::string> uuids;
        for (int i = 0; i < m.rowCount(); ++i) uuids.push_back(m.Rij(i)->uuid);
        return uuids;
    }
    // Rij changes only the outcome and differences of VolleRij(n), so this uuid matches the
    // fixture's row n.
    static std::string Uuid(int n) { return logboektest::VolleRij(n).uuid; }

    // Declared before basis so it is constructed first; basis is initialised from its path.
    TijdelijkeMap tijdelijk{"korvain9-logboekvenster"};
    const fs::path basis = tijdelijk.Pad();
    logboek::TLogboekKeuze keuze;
    std::unique_ptr<TLogboekVenster> venster;
    std::string oudeTz_;
    std::string oudeData_;
};

TEST_F(LogboekVenster, ShowsEveryRowNewestFirstAPageAtATime) {
    venster->Toon();
    TLogboekModel& m = *venster->Model;
    // Only the first page is loaded after opening.
    EXPECT_EQ(m.rowCount(), static_cast<int>(TLogboekModel::kPagina));
    EXPECT_TRUE(m.canFetchMore(QModelIndex()));
    EXPECT_NE(venster->Bron->text().indexOf(QStringLiteral("(lokaal)")), -1)
        << venster->Bron->text().toStdString();
    EXPECT_FALSE(venster->Verzenden->isEnabled());  // no shared ledger to send to

    const std::vector<std::string> uuids = AllesGetoond();
    ASSERT_EQ(uuids.size(), static_cast<std::size_t>(kRijen));
    // Equal set and vector sizes prove no row appears on two pages.
    EXPECT_EQ(std::set<std::string>(uuids.begin(), uuids.end()).size(), uuids.size());
    for (int i = 1; i < m.rowCount(); ++i) {
        const TLogboekRij& a = *m.Rij(i - 1);
        const TLogboekRij& b = *m.Rij(i);
        // Newest first; rows with the same time are ordered by descending id.
        EXPECT_TRUE(a.tijd > b.tijd || (a.tijd == b.tijd && a.id > b.id)) << i;
    }
    // The grid's texts: local time, the radio's identity, the outcome with its differences.
    const int rij = [&] {
        for (int i = 0; i < m.rowCount(); ++i)
            if (m.Rij(i)->uuid == Uuid(15)) return i;
        return -1;
    }();
    ASSERT_GE(rij, 0);
    const auto tekst = [&](int kolom) {
        return m.data(m.index(rij, kolom), Qt::DisplayRole).toString().toStdString();
    };
    EXPECT_EQ(tekst(TLogboekModel::Tijd), "2026-05-16 12:15:00");
    EXPECT_EQ(tekst(TLogboekModel::Radio), "0510415/AAAA15FFF/123415/015");
    EXPECT_EQ(tekst(TLogboekModel::Uitkomst), "gelukt, 3 verschillen");
    EXPECT_EQ(tekst(TLogboekModel::Poort), "COM15");
}

TEST_F(LogboekVenster, FiltersFindWhatTheyName) {
    struct Geval {
        const char* naam;
        QString radio, poort, van, tot;
        bool mislukt;
        std::function<bool(int)> verwacht;  // which rows of the fixture answer
    };
    // Same day formula as the fixture's rows, so the expectations can be computed from n.
    const auto dag = [](int n) { return 1 + n % 28; };
    const std::vector<Geval> gevallen = {
        {"radio by ident", "123417", "", "", "", false, [](int n) { return n == 17; }},
        {"radio by call code, any case", "aaaa9fff", "", "", "", false,
         [](int n) { return n == 9; }},
        {"port as a number", "", "3", "", "", false, [](int n) { return n == 3; }},
        {"port as a device", "", "/dev/ttyUSB12", "", "", false, [](int n) { return n == 12; }},
        {"one day", "", "", "2026-05-02", "2026-05-02", false, [&](int n) { return dag(n) == 2; }},
        {"from a day on", "", "", "2026-05-27", "", false, [&](int n) { return dag(n) >= 27; }},
        {"only failed", "", "", "", "", true, [](int n) { return Mislukt(n); }},
        {"failed on one day", "", "", "2026-05-11", "2026-05-11", true,
         [&](int n) { return Mislukt(n) && dag(n) == 11; }},
        {"nothing", "999999", "", "", "", false, [](int) { return false; }},
    };
    venster->Toon();
    for (const Geval& g : gevallen) {
        venster->Radio->setText(g.radio);
        venster->Poort->setText(g.poort);
        venster->Van->setText(g.van);
        venster->Tot->setText(g.tot);
        venster->AlleenMislukt->setChecked(g.mislukt);
        // Return in a filter field runs the search at once, without waiting for the typing pause.
        QTest::keyClick(venster->Radio, Qt::Key_Return);
        std::set<std::string> verwacht;
        for (int n = 1; n <= kRijen; ++n)
            if (g.verwacht(n)) verwacht.insert(Uuid(n));
        const std::vector<std::string> getoond = AllesGetoond();
        EXPECT_EQ(std::set<std::string>(getoond.begin(), getoond.end()), verwacht) << g.naam;
        // The set comparison hides duplicates, so the counts are compared as well.
        EXPECT_EQ(getoond.size(), verwacht.size()) << g.naam;
        // The message line is empty when rows are found and says something when none are, as in
        // the case "nothing".
        EXPECT_EQ(venster->Melding->text().isEmpty(), !verwacht.empty())
            << g.naam << ": " << venster->Melding->text().toStdString();
    }

    // A date that is none is said, and the rows found before stay.
    const int voor = venster->Model->rowCount();
    venster->Van->setText(QStringLiteral("2026-13-45"));
    QTest::keyClick(venster->Van, Qt::Key_Return);
    EXPECT_NE(venster->Melding->text().indexOf(QStringLiteral("'2026-13-45' is geen datum")), -1)
        << venster->Melding->text().toStdString();
    // The rejected date does not replace the previous results.
    EXPECT_EQ(venster->Model->rowCount(), voor);

    // Typing searches by itself once the typing pauses.
    venster->Van->clear();
    venster->Poort->clear();
    venster->AlleenMislukt->setChecked(false);
    venster->Radio->clear();
    // No Return is pressed here; only the pause after typing may start the search, with 5000 as
    // the wait's limit.
    QTest::keyClicks(venster->Radio, QStringLiteral("123421"));
    WACHT_TOT_GELIJK(venster->Model->rowCount(), 1, 5000);
    EXPECT_EQ(venster->Model->Rij(0)->uuid, Uuid(21));
}

TEST_F(LogboekVenster, ExportWritesEveryRowFoundNotOnlyThoseShown) {
    venster->Toon();
    // Ensures the export cannot pass by writing just the loaded page.
    ASSERT_LT(venster->Model->rowCount(), kRijen);  // a page is shown, not all
    const fs::path uit = basis / "uit.csv";
    // The hook stands in for the file dialog, checks it asks where to save, and answers with uit.
    berichten::ZetBestandHook([&](const berichten::BestandsVraag& v) {
        EXPECT_TRUE(v.bewaren);
        return QString::fromStdString(uit.string());
    });
    venster->Exporteer();
    std::ifstream f(uit);
    std::stringstream inhoud;
    inhoud << f.rdbuf();
    logboek::TLogboek l(keuze.lokaal, false);
    ASSERT_TRUE(l.Open());
    // An empty filter returns every row, the same set the window found with no filters.
    const auto alles = l.Zoek({});
    ASSERT_TRUE(alles && alles->size() == static_cast<std::size_t>(kRijen));
    // The export must equal, byte for byte, the CSV of all rows the ledger holds.
    EXPECT_EQ(inhoud.str(), logboek::LogboekCsv(*alles));
    EXPECT_NE(venster->Melding->text().indexOf(QStringLiteral("450 overdrachten geschreven")), -1)
        << venster->Melding->text().toStdString();

    // A file that cannot be written is said, and nothing is left half-written.
    berichten::ZetBestandHook([&](const berichten::BestandsVraag&) {
        // The folder "geen" does not exist, so writing must fail.
        return QString::fromStdString((basis / "geen/x.csv").string());
    });
    int meldingen = 0;
    // Counts the error dialogs and answers each with Ok instead of waiting for a user.
    berichten::ZetBerichtHook([&](const berichten::Bericht&) {
        ++meldingen;
        return QMessageBox::Ok;
    });
    venster->Exporteer();
    // Cleared before the checks, so a failing expectation cannot leave the hook set.
    berichten::ZetBerichtHook({});
    EXPECT_EQ(meldingen, 1);
    // The failed export must not have created the missing folder.
    EXPECT_FALSE(fs::exists(basis / "geen"));
}

// The row in full, and its backup: offered only when it lies on this bench under a plain name.
TEST_F(LogboekVenster, ARowInFullOffersItsBackupOnlyWhereItLies) {
    const fs::path kopieen = basis / "data/korvain9/backups";
    fs::create_directories(kopieen);
    const std::string hier = QSysInfo::machineHostName().toStdString();
    struct Geval {
        const char* naam;
        std::string host, backup;
        bool bestand;  // the file is there
        bool aangeboden;
    };
    const std::vector<Geval> gevallen = {
        {"here and there", hier, "a_8K_gelezen.bin", true, true},
        {"made on another bench", "elders", "b_8K_gelezen.bin", true, false},
        {"gone", hier, "c_8K_gelezen.bin", false, false},
        {"a name leading out of the folder", hier, "../uit.bin", true, false},
        {"no backup", hier, "", false, false},
    };
    for (const Geval& g : gevallen) {
        TLogboekRij r = Rij(1);
        r.host = g.host;
        r.backup = g.backup;
        // Each case writes its own file name, so files left by earlier cases do not affect later
        // ones.
        if (g.bestand) std::ofstream(kopieen / g.backup) << "x";
        TLogboekRijVenster rij(r);
        EXPECT_EQ(rij.Open->isEnabled(), g.aangeboden) << g.naam;
        EXPECT_EQ(rij.Vergelijk->isEnabled(), g.aangeboden) << g.naam;
        if (!g.aangeboden) continue;
        QSignalSpy open(&rij, &TLogboekRijVenster::OpenReservekopie);
        QSignalSpy vergelijk(&rij, &TLogboekRijVenster::VergelijkReservekopie);
        // Each button emits its own signal once, carrying the backup's full path inside the
        // backups folder.
        rij.Vergelijk->click();
        rij.Open->click();
        ASSERT_EQ(open.count(), 1);
        ASSERT_EQ(vergelijk.count(), 1);
        EXPECT_EQ(open.at(0).at(0).toString().toStdString(), (kopieen / g.backup).string());
        EXPECT_EQ(vergelijk.at(0).at(0).toString().toStdString(), (kopieen / g.backup).string());
    }

    // Every recorded field is listed with its value.
    const TLogboekRij r = Rij(7);
    const TLogboekRijVenster rij(r);
    std::map<std::string, std::string> getoond;
    // Column 0 holds the field's name and column 1 its text.
    for (int i = 0; i < rij.Velden->rowCount(); ++i) {
        getoond[rij.Velden->item(i, 0)->text().toStdString()] =
            rij.Velden->item(i, 1)->text().toStdString();
    }
    for (const logboek::TVeld& veld : logboek::Velden()) {
        // operator[] yields an empty string for a name the table lacks, so a missing field fails
        // unless its expected text is empty too.
        EXPECT_EQ(getoond[std::string(veld.kolom)], logboek::Tekst(r, veld)) << veld.kolom;
    }
}

TEST_F(LogboekVenster, ATransferThatEndsIsReadIn) {
    venster->Toon();
    TLogboekRij nieuw = Rij(kRijen + 1);
    // A June time, later than every May row, so the new row must come first.
    nieuw.tijd = "2026-06-30T08:00:00.000Z";
    {
        logboek::TLogboek l(keuze.lokaal);
        ASSERT_TRUE(l.Open());
        ASSERT_TRUE(l.Schrijf(nieuw));
    }
    venster->Vernieuw();
    ASSERT_GT(venster->Model->rowCount(), 0);
    EXPECT_EQ(venster->Model->Rij(0)->uuid, nieuw.uuid);
    // All pages together now hold the 450 fixture rows plus the new one.
    EXPECT_EQ(AllesGetoond().size(), static_cast<std::size_t>(kRijen + 1));
}

}  // namespace
