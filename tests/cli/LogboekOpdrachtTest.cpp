// korvain9-cli logboek as a process: the list, its filters and formats, one row in full, the
// exit codes of wrong input, no ledger yet, and a shared ledger that cannot be used, whose
// password is in no output.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "CliProces.h"

#include "Csv.h"
#include "Logboek.h"
#include "LogboekTestSteun.h"
#include "LogboekVelden.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using logboek::TLogboekRij;

// Each test gets its own temporary folder, used as HOME and as the base for XDG data and config.
// This puts the local ledger at data/korvain9/logboek.sqlite and the configuration under
// config/korvain9.
class LogboekOpdracht : public ::testing::Test {
protected:
    // The program with the test's own folders, in Amsterdam's time zone, without a shared
    // ledger unless `zet` names one; the names in `verwijder` are taken out of its environment.
    CliUitkomst Draai(const std::vector<std::string>& args, std::vector<std::string> zet = {},
                      const std::vector<std::string>& verwijder = {},
                      const std::string& uitPad = {}) {
        // TZ is fixed so that the local times shown and the day bounds of --sinds and --tot come
        // out the same on any machine.
        std::vector<std::string> omgeving{"XDG_DATA_HOME=" + (basis / "data").string(),
                                          "XDG_CONFIG_HOME=" + (basis / "config").string(),
                                          "HOME=" + basis.string(), "TZ=Europe/Amsterdam"};
        // An empty KORVAIN9_LOGBOEK means no shared ledger, even when the configuration file names
        // one. Listing the name in verwijder leaves it out entirely, so the file's value counts.
        if (std::find(verwijder.begin(), verwijder.end(), "KORVAIN9_LOGBOEK") == verwijder.end()) {
            omgeving.push_back("KORVAIN9_LOGBOEK=");
        }
        for (const std::string& z : zet) {
            // Each entry of zet must have the form NAME=value. Keeping the '=' in the prefix means
            // KORVAIN9_LOGBOEK= matches only that name, not a longer one starting with the same
            // letters.
            const std::string naam = z.substr(0, z.find('=') + 1);
            omgeving.erase(
                std::remove_if(omgeving.begin(), omgeving.end(),
                               [&](const std::string& o) { return o.rfind(naam, 0) == 0; }),
                omgeving.end());
            // The entry from zet replaces any earlier setting of the same name, including the
            // empty KORVAIN9_LOGBOEK added above.
            omgeving.push_back(z);
        }
        // When uitPad is given, standard output goes to that file instead of being captured;
        // FullStandardOutputIsAnError uses this to point it at /dev/full.
        return LopendeCli(args, basis.string(), uitPad, omgeving, verwijder).Wacht();
    }
    std::string LokaalPad() const { return (basis / "data/korvain9/logboek.sqlite").string(); }
    void Schrijf(const std::vector<TLogboekRij>& rijen) {
        // Writes the rows through the library before the program runs, creating the SQLite file
        // that the program then reads as its local ledger.
        logboek::TLogboek l(logboek::TLogboekAdres::SQLite(LokaalPad()));
        ASSERT_TRUE(l.Open()) << l.Fout();
        for (const TLogboekRij& r : rijen) ASSERT_TRUE(l.Schrijf(r)) << l.Fout();
    }
    // The uuids a CSV listing answers, in its order.
    static std::vector<std::string> Uuids(const std::string& csv) {
        std::vector<std::string> uit;
        const eeprom::CsvInhoud inhoud = eeprom::LeesCsv(csv);
        EXPECT_EQ(inhoud.fout, "");
        // Record 0 is the header; the uuid is the second field, right after id.
        for (std::size_t i = 1; i < inhoud.records.size(); ++i) {
            uit.push_back(inhoud.records[i].velden.at(1));
        }
        return uit;
    }

    TijdelijkeMap tijdelijk{"korvain9-logboek-cli"};
    const fs::path basis = tijdelijk.Pad();
};

// Only a successful transfer gets a radio identity and a backup name, so the other rows show '-'
// in those columns of the list.
TLogboekRij Rij(const std::string& uuid, const std::string& tijd, const std::string& poort,
                const std::string& uitkomst, const std::string& fabriekscode) {
    TLogboekRij r;
    r.uuid = uuid;
    r.tijd = tijd;
    r.host = "bank1";
    r.poort = poort;
    // COM1 is recorded with the device /dev/ttyS0, which is why --poort /dev/ttyS0 picks the COM1
    // rows.
    r.apparaat = poort == "COM1" ? "/dev/ttyS0" : poort;
    r.richting = "gelezen";
    r.uitkomst = uitkomst;
    if (uitkomst == "gelukt") {
        r.fabriekscode = fabriekscode;
        r.oproepcode = "AAAAAFFF";
        r.ident = "12345678";
        r.softwareversie = "03";
        // The backup name uses the port after its last '/': /dev/ttyUSB0 gives ttyUSB0, and COM1,
        // which has no '/', is used whole.
        r.backup = "2026-05-20_143456_" + poort.substr(poort.rfind('/') + 1) + "_8K_gelezen.bin";
    }
    return r;
}

const std::vector<TLogboekRij>& DrieRijen() {
    // Built once and shared by the tests. The UTC times sit around local midnight: with summer
    // time at UTC+2, 21:59:59Z on 19 May is 23:59:59 on 19 May, and 22:00:00Z on 20 May is
    // 00:00:00 on 21 May.
    static const std::vector<TLogboekRij> rijen = [] {
        std::vector<TLogboekRij> r{
            Rij("11111111-0000-4000-8000-000000000001", "2026-05-19T21:59:59.000Z", "COM1",
                "gelukt", "051048"),
            Rij("22222222-0000-4000-8000-000000000002", "2026-05-20T12:34:56.789Z", "/dev/ttyUSB0",
                "gelukt", "777777"),
            Rij("33333333-0000-4000-8000-000000000003", "2026-05-20T22:00:00.000Z", "COM1",
                "geen antwoord", ""),
        };
        // The second row is a check that found 3 differences; the list shows it as "gelukt, 3
        // verschillen", and --mislukt counts it as failed.
        r[1].richting = "gecontroleerd";
        r[1].verschillen = 3;
        return r;
    }();
    return rijen;
}

TEST_F(LogboekOpdracht, ListsOneLinePerTransferNewestFirstInLocalTime) {
    Schrijf(DrieRijen());
    // Rows are numbered by id and listed newest first, so row 3 comes out on top.
    const CliUitkomst u = Draai({"logboek"});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    // Each column as wide as its widest text, two spaces between.
    EXPECT_EQ(
        u.uit,
        R"(Nr  Tijd                 Bank   Poort         Richting       Radio                        Uitkomst               Reservekopie
3   2026-05-21 00:00:00  bank1  COM1          gelezen        -                            geen antwoord          -
2   2026-05-20 14:34:56  bank1  /dev/ttyUSB0  gecontroleerd  777777/AAAAAFFF/12345678/03  gelukt, 3 verschillen  2026-05-20_143456_ttyUSB0_8K_gelezen.bin
1   2026-05-19 23:59:59  bank1  COM1          gelezen        051048/AAAAAFFF/12345678/03  gelukt                 2026-05-20_143456_COM1_8K_gelezen.bin
)");
}

TEST_F(LogboekOpdracht, TheOptionsChooseTheRows) {
    Schrijf(DrieRijen());
    const std::string een = DrieRijen()[0].uuid, twee = DrieRijen()[1].uuid,
                      drie = DrieRijen()[2].uuid;
    const struct {
        std::vector<std::string> opties;
        std::vector<std::string> verwacht;
    } gevallen[] = {
        {{}, {drie, twee, een}},
        {{"--max", "2"}, {drie, twee}},
        {{"--radio", "777777"}, {twee}},
        {{"--radio", "aaaaafff"}, {twee, een}},
        {{"--poort", "1"}, {drie, een}},
        {{"--poort", "COM1"}, {drie, een}},
        {{"--poort", "/dev/ttyS0"}, {drie, een}},
        {{"--poort", "/dev/ttyUSB0"}, {twee}},
        // Local days (Amsterdam, summer time): 20 May runs from 19 May 22:00 UTC.
        {{"--sinds", "2026-05-20"}, {drie, twee}},
        {{"--tot", "2026-05-20"}, {twee, een}},
        {{"--sinds", "2026-05-20", "--tot", "2026-05-20"}, {twee}},
        {{"--sinds", "2026-05-20 14:34"}, {drie, twee}},
        {{"--tot", "2026-05-20T14:34"}, {twee, een}},
        {{"--tot", "2026-05-20 14:34:55"}, {een}},
        {{"--sinds", "2026-05-21T00:00:00"}, {drie}},
        {{"--mislukt"}, {drie, twee}},
        {{"--mislukt", "--poort", "1"}, {drie}},
        {{"--radio", "999999"}, {}},
    };
    for (const auto& g : gevallen) {
        std::vector<std::string> args{"logboek", "--csv"};
        args.insert(args.end(), g.opties.begin(), g.opties.end());
        std::string naam;
        for (const std::string& a : g.opties) naam += a + " ";
        SCOPED_TRACE(naam);
        const CliUitkomst u = Draai(args);
        EXPECT_EQ(u.code, 0) << u.fout;
        // The --csv output is used only to read back which uuids were chosen and in what order.
        EXPECT_EQ(Uuids(u.uit), g.verwacht);
    }
}

TEST_F(LogboekOpdracht, WrongInputIsRefusedWithExitTwo) {
    Schrijf(DrieRijen());
    const struct {
        std::vector<std::string> args;
        std::string fout;
    } gevallen[] = {
        {{"logboek", "--sinds", "2026-13-01"}, "'2026-13-01' is geen datum"},
        {{"logboek", "--tot", "gisteren"}, "'gisteren' is geen datum"},
        {{"logboek", "--max", "0"}, "'0' is geen aantal"},
        {{"logboek", "--max", "tien"}, "'tien' is geen aantal"},
        {{"logboek", "--json", "--csv"}, "kies --json of --csv"},
        {{"logboek", "toon"}, "verwacht: korvain9-cli logboek"},
        {{"logboek", "lijst", "1"}, "verwacht: korvain9-cli logboek"},
        {{"logboek", "toon", "99"}, "geen overdracht '99'"},
        {{"logboek", "toon", "abc"}, "te kort"},
        {{"logboek", "--onbekend"}, "onbekende optie"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.args.back());
        // Every refusal exits with 2, writes nothing to standard output, and names the reason on
        // standard error.
        const CliUitkomst u = Draai(g.args);
        EXPECT_EQ(u.code, 2);
        EXPECT_EQ(u.uit, "");
        EXPECT_NE(u.fout.find(g.fout), std::string::npos) << u.fout;
    }
}

TEST_F(LogboekOpdracht, JsonAndCsvGiveEveryRecordedField) {
    TLogboekRij volle = logboektest::VolleRij(5);
    TLogboekRij zonder = logboektest::VolleRij(6);
    // Without a count of differences, JSON gives null rather than 0; the second query below checks
    // this.
    zonder.verschillen.reset();
    Schrijf({volle, zonder});

    const CliUitkomst json = Draai({"logboek", "--json", "--radio", volle.fabriekscode});
    EXPECT_EQ(json.code, 0) << json.fout;
    const QJsonArray lijst = QJsonDocument::fromJson(QByteArray::fromStdString(json.uit)).array();
    ASSERT_EQ(lijst.size(), 1) << json.uit;
    const QJsonObject o = lijst[0].toObject();
    EXPECT_TRUE(o.value("id").isDouble());
    for (const logboek::TVeld& v : logboek::Velden()) {
        SCOPED_TRACE(v.kolom);
        const QJsonValue waarde =
            o.value(QString::fromUtf8(v.kolom.data(), static_cast<qsizetype>(v.kolom.size())));
        // Text fields must match the library's own text for that field; number fields are compared
        // through that same text.
        if (v.soort == logboek::TVeld::Soort::Tekst) {
            EXPECT_EQ(waarde.toString().toStdString(), logboek::Tekst(volle, v));
        } else {
            EXPECT_EQ(std::to_string(waarde.toInteger()), logboek::Tekst(volle, v));
        }
    }
    EXPECT_EQ(o.value("wacht"), QJsonValue(false));
    const CliUitkomst leeg = Draai({"logboek", "--json", "--radio", zonder.fabriekscode});
    const QJsonArray zonderLijst =
        QJsonDocument::fromJson(QByteArray::fromStdString(leeg.uit)).array();
    ASSERT_EQ(zonderLijst.size(), 1) << leeg.uit;
    EXPECT_TRUE(zonderLijst[0].toObject().value("verschillen").isNull()) << leeg.uit;

    const CliUitkomst csv = Draai({"logboek", "--csv"});
    EXPECT_EQ(csv.code, 0) << csv.fout;
    const eeprom::CsvInhoud inhoud = eeprom::LeesCsv(csv.uit);
    ASSERT_EQ(inhoud.fout, "");
    // One header record plus the two rows.
    ASSERT_EQ(inhoud.records.size(), 3u);
    // The CSV header is id, then every recorded field in the library's order, then wacht.
    std::vector<std::string> kop{"id"};
    for (const logboek::TVeld& v : logboek::Velden()) kop.emplace_back(v.kolom);
    kop.emplace_back("wacht");
    EXPECT_EQ(inhoud.records[0].velden, kop);
    for (std::size_t i = 1; i < 3; ++i) {
        const std::vector<std::string>& velden = inhoud.records[i].velden;
        ASSERT_EQ(velden.size(), kop.size());
        // Rows are matched by uuid, so the check does not depend on the order they are listed in.
        const TLogboekRij& rij = velden[1] == volle.uuid ? volle : zonder;
        for (std::size_t k = 0; k < logboek::Velden().size(); ++k) {
            EXPECT_EQ(velden[k + 1], logboek::Tekst(rij, logboek::Velden()[k])) << kop[k + 1];
        }
    }
}

// A bench can write anything into the shared ledger: a port, bench or backup name with an
// escape sequence is shown as text in the list, one row in full and the CSV, never sent to the
// terminal; JSON keeps its own escapes.
TEST_F(LogboekOpdracht, EscapesInARowAreShownNotObeyed) {
    TLogboekRij rij = logboektest::VolleRij(3);
    rij.poort = "/dev/tty\x1B[2J";
    rij.host = "bank\x1B]0;titel\x07";
    // The literal is split so that the hex escape stops before "31m"; otherwise 3 and 1 would be
    // read as more hex digits.
    rij.backup =
        "kopie\xC2\x9B"
        "31m.bin";  // C1's CSI, as UTF-8
    rij.oorzaak = "regel 1\nregel 2";
    Schrijf({rij});
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> zichtbaar;
    } gevallen[] = {
        {{"logboek"}, {"/dev/tty\\x1B[2J", "bank\\x1B]0;titel\\x07", "kopie\\u{009B}31m.bin"}},
        {{"logboek", "toon", "1"},
         {"/dev/tty\\x1B[2J", "bank\\x1B]0;titel\\x07", "regel 1\\x0Aregel 2"}},
        {{"logboek", "--csv"}, {"/dev/tty\\x1B[2J", "regel 1\\x0Aregel 2"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.args.back());
        const CliUitkomst u = Draai(g.args);
        ASSERT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.uit.find('\x1B'), std::string::npos) << u.uit;
        EXPECT_EQ(u.uit.find('\x07'), std::string::npos) << u.uit;
        EXPECT_EQ(u.uit.find("\xC2\x9B"), std::string::npos) << u.uit;
        for (const std::string& z : g.zichtbaar) EXPECT_NE(u.uit.find(z), std::string::npos) << z;
    }
    const CliUitkomst json = Draai({"logboek", "--json"});
    ASSERT_EQ(json.code, 0) << json.fout;
    const QJsonArray lijst = QJsonDocument::fromJson(QByteArray::fromStdString(json.uit)).array();
    ASSERT_EQ(lijst.size(), 1) << json.uit;
    // After parsing, JSON gives back the raw port name, yet its text holds no raw ESC, because
    // JSON escapes it itself.
    EXPECT_EQ(lijst[0].toObject().value("poort").toString().toStdString(), rij.poort);
    EXPECT_EQ(json.uit.find('\x1B'), std::string::npos) << json.uit;
}

TEST_F(LogboekOpdracht, ToonShowsOneRowInFullWithTheBackupWhereItStillIs) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    TLogboekRij hier = logboektest::VolleRij(1);
    hier.host = host;
    TLogboekRij weg = logboektest::VolleRij(2);
    weg.host = host;
    TLogboekRij elders = logboektest::VolleRij(3);
    elders.host = "een-andere-bank";
    Schrijf({hier, weg, elders});
    const fs::path backups = basis / "data/korvain9/backups";
    fs::create_directories(backups);
    // Backup files are made for hier and elders but not for weg.
    for (const TLogboekRij* r : {&hier, &elders}) std::ofstream(backups / r->backup) << "x";

    const struct {
        std::string sleutel;
        const TLogboekRij* rij;
        bool pad;
    } gevallen[] = {
        {"1", &hier, true},
        {weg.uuid.substr(0, 8), &weg, false},  // its backup is gone
        {elders.uuid, &elders, false},         // made on another bench
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.sleutel);
        const CliUitkomst u = Draai({"logboek", "toon", g.sleutel});
        EXPECT_EQ(u.code, 0) << u.fout;
        for (const logboek::TVeld& v : logboek::Velden()) {
            const std::string waarde = logboek::Tekst(*g.rij, v);
            // Every field appears on a line of its own: the column name and a colon, then a space
            // and the value, or the line ends right after the colon when the value is empty.
            EXPECT_NE(u.uit.find("\n" + std::string(v.kolom) + ":" + (waarde.empty() ? "\n" : " ")),
                      std::string::npos)
                << v.kolom;
            if (!waarde.empty()) {
                EXPECT_NE(u.uit.find(waarde + "\n"), std::string::npos);
            }
        }
        // The backup path is shown only when the row was made on this host and its file still
        // exists; elders has a file but another host, and weg has neither condition met through
        // its missing file.
        const std::string pad = "backup_pad:      " + (backups / g.rij->backup).string() + "\n";
        EXPECT_EQ(u.uit.find(pad) != std::string::npos, g.pad) << u.uit;
        // The output names the ledger file it read.
        EXPECT_NE(u.uit.find("logboek: " + LokaalPad() + "\n"), std::string::npos);
    }
}

// A listing that cannot be written is a failure, in every form, also of an empty ledger.
TEST_F(LogboekOpdracht, FullStandardOutputIsAnError) {
    // Every write to /dev/full fails as if the disk were full.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // Without a ledger, only JSON and CSV are tried, because they still write brackets or a
    // header; the plain list of an empty ledger writes nothing, so nothing could fail.
    const std::vector<std::vector<std::string>> zonderLogboek = {{"logboek", "--json"},
                                                                 {"logboek", "--csv"}};
    const std::vector<std::vector<std::string>> metLogboek = {
        {"logboek"}, {"logboek", "--json"}, {"logboek", "--csv"}, {"logboek", "toon", "1"}};
    for (const auto* gevallen : {&zonderLogboek, &metLogboek}) {
        // The ledger is written once, just before the second group.
        if (gevallen == &metLogboek) Schrijf(DrieRijen());
        for (const auto& args : *gevallen) {
            SCOPED_TRACE(args.back() + (gevallen == &metLogboek ? " met logboek" : ""));
            const CliUitkomst u = Draai(args, {}, {}, "/dev/full");
            EXPECT_EQ(u.code, 2);
            EXPECT_EQ(u.fout,
                      "korvain9-cli: de standaarduitvoer kan niet geschreven worden: de schijf is "
                      "vol\n");
        }
    }
}

TEST_F(LogboekOpdracht, WithoutALedgerYetTheListIsEmpty) {
    const struct {
        std::vector<std::string> args;
        std::string uit;
    } gevallen[] = {
        {{"logboek"}, ""},
        {{"logboek", "--json"}, "[\n]\n"},
        {{"logboek", "--csv", "--mislukt"}, ""},
    };
    for (const auto& g : gevallen) {
        const CliUitkomst u = Draai(g.args);
        EXPECT_EQ(u.code, 0) << u.fout;
        // With --mislukt and no ledger, the CSV still has its header; rfind(..., 0) == 0 checks
        // that the output starts with it.
        if (g.args.back() == "--mislukt") {
            EXPECT_EQ(u.uit.rfind("id,uuid,tijd,", 0), 0u) << u.uit;
        } else {
            EXPECT_EQ(u.uit, g.uit);
        }
    }
    // Reading makes no ledger.
    EXPECT_FALSE(fs::exists(LokaalPad()));
}

TEST_F(LogboekOpdracht, ASharedLedgerThatCannotBeUsedIsToldWithoutItsPassword) {
    const std::string paswoord = "Zeer-Geheim-42";
    // Port 1 on the loopback address is used so the connection fails, and every read through it
    // ends with exit code 3.
    const std::string onbereikbaar =
        "KORVAIN9_LOGBOEK=postgresql://bank:" + paswoord + "@127.0.0.1:1/korvain9";
    fs::create_directories(basis / "config/korvain9");
    const fs::path conf = basis / "config/korvain9/korvain9.conf";
    std::ofstream(conf) << "logboek = postgresql://bank:" << paswoord << "@127.0.0.1:1/korvain9\n";
    ::chmod(conf.c_str(), 0644);
    const std::vector<std::string> geen;
    const std::vector<std::string> zonderOmgeving{"KORVAIN9_LOGBOEK"};  // the file counts
    const struct {
        const char* naam;
        std::vector<std::string> args;
        std::vector<std::string> zet;
        // A reference to geen or zonderOmgeving, both of which outlive the array.
        const std::vector<std::string>& verwijder;
        int code;
        std::string fout;
    } gevallen[] = {
        {"lezen, onbereikbaar", {"logboek"}, {onbereikbaar}, geen, 3, "is niet bereikbaar"},
        {"toon, onbereikbaar",
         {"logboek", "toon", "1"},
         {onbereikbaar},
         geen,
         3,
         "is niet bereikbaar"},
        {"synchroniseren, onbereikbaar",
         {"logboek", "--synchroniseer"},
         {onbereikbaar},
         geen,
         3,
         "is niet bereikbaar"},
        {"lezen, bestand voor anderen leesbaar",
         {"logboek"},
         {},
         zonderOmgeving,
         2,
         conf.string() + " bevat een paswoord"},
        {"synchroniseren, bestand voor anderen leesbaar",
         {"logboek", "--synchroniseer"},
         {},
         zonderOmgeving,
         2,
         "chmod 600"},
        {"synchroniseren zonder gedeeld logboek",
         {"logboek", "--synchroniseer"},
         {},
         geen,
         2,
         "geen gedeeld logboek"},
    };
    // The local ledger holds rows, so in each case the program has something it could list.
    Schrijf(DrieRijen());
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const CliUitkomst u = Draai(g.args, g.zet, g.verwijder);
        EXPECT_EQ(u.code, g.code) << u.fout;
        EXPECT_NE(u.fout.find(g.fout), std::string::npos) << u.fout;
        // The password appears on neither stream, even in messages that name the ledger they could
        // not use.
        EXPECT_EQ(u.fout.find(paswoord), std::string::npos) << u.fout;
        EXPECT_EQ(u.uit.find(paswoord), std::string::npos) << u.uit;
    }
}

}  // namespace
