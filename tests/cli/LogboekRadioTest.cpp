// What korvain9-cli's transfers leave in the ledger, against the radio simulator: a row for a
// read, a programming run, its read-back and a verification, and for a port that failed; and
// a shared PostgreSQL ledger whose server stops in the middle of the work: the rows wait
// locally and arrive after --synchroniseer, each exactly once.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "CliProces.h"
#include "Logboek.h"
#include "LogboekTestSteun.h"
#include "RadioSim.h"
#include "SettingsMap.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using logboek::TLogboekRij;

// Builds an 8192-byte image from the seeded random image of kind K8, so the same seed always gives
// the same bytes; the rows later expect soort "8K".
Bytes Willekeurig(unsigned zaad) {
    const eeprom::Image image = testimages::Willekeurig(zaad, eeprom::ImageKind::K8);
    return Bytes(image.begin(), image.begin() + 8192);
}

void SchrijfBytes(const fs::path& pad, const Bytes& bytes) {
    // Binary mode keeps the bytes untranslated, and trunc makes a file left by an earlier run in
    // the same map shorter than nothing of the old content.
    std::ofstream f(pad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Lowercase hex of the SHA-256, the form the test compares with each ledger row's sha256 field.
std::string Sha256(const Bytes& bytes) {
    return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Each test gets a temporary map of its own: werk is the program's working directory, and data is
// XDG_DATA_HOME, under which the program keeps korvain9/logboek.sqlite and korvain9/backups.
class LogboekRadio : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(werk);
        fs::create_directories(data);
    }

    // Runs the command line to its end with the test's XDG maps; the second argument is passed as
    // KORVAIN9_LOGBOEK, and the PostgreSQL tests pass the server's URI there.
    CliUitkomst Draai(const std::vector<std::string>& args, const std::string& logboek = {}) {
        return LopendeCli(args, werk.string(), {},
                          {"XDG_DATA_HOME=" + data.string(),
                           "XDG_CONFIG_HOME=" + (basis / "config").string(),
                           // What a program remembers of a server it could not reach stays
                           // with this test (its server's port may later be another's).
                           "XDG_STATE_HOME=" + (basis / "toestand").string(),
                           "KORVAIN9_LOGBOEK=" + logboek})
            .Wacht();
    }
    // The rows of a ledger, newest first.
    static std::vector<TLogboekRij> Rijen(const logboek::TLogboekAdres& adres) {
        logboek::TLogboek l(adres, false);
        // A ledger that cannot be opened gives no rows, so the caller's size assertion fails
        // instead of the test reading a broken ledger.
        if (!l.Open()) return {};
        return l.Zoek({}).value_or(std::vector<TLogboekRij>{});
    }
    logboek::TLogboekAdres Lokaal() const {
        return logboek::TLogboekAdres::SQLite((data / "korvain9/logboek.sqlite").string());
    }

    // The members are initialised in declaration order, so tijdelijk must come first: basis, werk
    // and data are all derived from its Pad().
    TijdelijkeMap tijdelijk{"korvain9-logboek-radio"};
    const fs::path basis = tijdelijk.Pad();
    const fs::path werk = basis / "werk";
    const fs::path data = basis / "data";
};

TEST_F(LogboekRadio, EveryTransferOfTheCommandLineLeavesItsRow) {
    const Bytes radio = Willekeurig(21);
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());
    // The new image keeps the radio's password, so that the read-back asks once.
    Bytes nieuw = Willekeurig(22);
    // The four bytes from 0xB4 are set to 0xD2, matching the "D2D2D2D2" later given as --paswoord.
    std::fill(nieuw.begin() + 0xB4, nieuw.begin() + 0xB8, 0xD2);
    SchrijfBytes(werk / "nieuw.bin", nieuw);
    Bytes anders = nieuw;
    // XOR with a non-zero value always changes a byte, so exactly these three addresses differ
    // from nieuw and the verification must count 3.
    for (const std::size_t a : {std::size_t{0x300}, std::size_t{0x301}, std::size_t{0x1000}}) {
        anders[a] ^= 0x5A;
    }
    SchrijfBytes(werk / "anders.bin", anders);

    // Five runs give five rows: a read, a programming run with --controleer (a programmed row and
    // a verified row with 0 differences), a failing verification, and a read on a port that does
    // not exist.
    EXPECT_EQ(Draai({"lees", "-o", "radio.bin", "--poort", sim.Poort()}).code, 0);
    const CliUitkomst p = Draai({"programmeer", "nieuw.bin", "--controleer", "--poort", sim.Poort(),
                                 "--paswoord", "D2D2D2D2"});
    EXPECT_EQ(p.code, 0) << p.fout;
    // A verification that finds differences ends with code 1, yet its row still has uitkomst
    // "gelukt".
    EXPECT_EQ(
        Draai({"controleer", "anders.bin", "--poort", sim.Poort(), "--paswoord", "D2D2D2D2"}).code,
        1);
    // The port path lies inside the test's own map and is never created, so the run ends with code
    // 3 and its row has no image.
    EXPECT_EQ(Draai({"lees", "-o", "x.bin", "--poort", (basis / "geen-poort").string()}).code, 3);

    const std::vector<TLogboekRij> rijen = Rijen(Lokaal());
    ASSERT_EQ(rijen.size(), 5u);
    std::vector<std::string> backups;
    // Backups are named by file name only; each row's backup field must be one of these names.
    for (const auto& e : fs::directory_iterator(data / "korvain9/backups")) {
        backups.push_back(e.path().filename());
    }
    // Decodes the identity fields from an image the way a row stores them; image{} is zero-filled
    // first, so bytes past the 8192 copied are zero.
    const auto identiteit = [](const Bytes& b) {
        eeprom::Image image{};
        std::copy(b.begin(), b.end(), image.begin());
        eeprom::SettingsModel m;
        eeprom::DecodeerInstellingen(image, m);
        return std::vector<std::string>{m.FaBrieksCode, m.OproepCode, m.Ident, m.SoftWareVersie};
    };
    // One entry per row, in the ledger's newest-first order, so verwacht[i] matches rijen[i].
    const struct {
        const char* richting;
        const char* uitkomst;
        const Bytes* image;  // what the row's identity and SHA-256 are of; none for a failure
        std::optional<std::int64_t> verschillen;
    } verwacht[] = {
        // Oldest last, as the ledger answers.
        {"gelezen", "poortfout", nullptr, std::nullopt},
        {"gecontroleerd", "gelukt", &nieuw, 3},
        {"gecontroleerd", "gelukt", &nieuw, 0},
        {"geprogrammeerd", "gelukt", &nieuw, std::nullopt},
        {"gelezen", "gelukt", &radio, std::nullopt},
    };
    std::set<std::string> uuids;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const TLogboekRij& r = rijen[i];
        SCOPED_TRACE(std::to_string(i) + " " + r.richting);
        // insert returns false for a uuid already seen, so this fails if two rows share a uuid.
        EXPECT_TRUE(uuids.insert(r.uuid).second);
        EXPECT_EQ(r.programma, "korvain9-cli");
        EXPECT_EQ(r.richting, verwacht[i].richting);
        EXPECT_EQ(r.uitkomst, verwacht[i].uitkomst);
        EXPECT_EQ(r.verschillen, verwacht[i].verschillen);
        EXPECT_EQ(r.soort, "8K");
        if (verwacht[i].image) {
            EXPECT_EQ(r.poort, sim.Poort());
            EXPECT_EQ(r.apparaat, sim.Poort());
            // A programmed row counts 8192 bytes; read and verified rows are expected to count 12
            // more.
            EXPECT_EQ(r.bytes, r.richting == std::string("geprogrammeerd") ? 8192 : 8192 + 12);
            EXPECT_EQ(r.sha256, Sha256(*verwacht[i].image));
            EXPECT_EQ(
                (std::vector<std::string>{r.fabriekscode, r.oproepcode, r.ident, r.softwareversie}),
                identiteit(*verwacht[i].image));
            EXPECT_NE(std::find(backups.begin(), backups.end(), r.backup), backups.end())
                << r.backup;
            EXPECT_EQ(r.oorzaak, "");
        } else {
            EXPECT_EQ(r.sha256, "");
            EXPECT_EQ(r.backup, "");
            EXPECT_EQ(r.fabriekscode, "");
            EXPECT_NE(r.oorzaak.find("bestaat niet"), std::string::npos) << r.oorzaak;
        }
    }
    // Every backup made belongs to a row.
    EXPECT_EQ(backups.size(), 4u);
}

// A ledger that cannot be written (here a file that is no database) never stops a transfer:
// the image is written, the exit code is that of the transfer, and the cause is told.
TEST_F(LogboekRadio, ADamagedLedgerIsToldAndTheTransferStillSucceeds) {
    // A ledger file filled with 3000 'q' bytes cannot be opened as a database, yet the read must
    // still succeed.
    const Bytes radio = Willekeurig(41);
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());
    fs::create_directories(data / "korvain9");
    const std::string onzin(3000, 'q');
    std::ofstream(data / "korvain9/logboek.sqlite") << onzin;

    // --stil: the warning is the only line.
    const CliUitkomst u = Draai({"lees", "-o", "radio.bin", "--poort", sim.Poort(), "--stil"});
    EXPECT_EQ(u.code, 0) << u.fout;
    std::ifstream f(werk / "radio.bin", std::ios::binary);
    EXPECT_TRUE(Bytes(std::istreambuf_iterator<char>(f), {}) == radio);
    // rfind with position 0 only matches at the start, so this checks that stderr begins with the
    // warning and the ledger's path.
    EXPECT_EQ(u.fout.rfind("korvain9-cli: lees: het logboek kon niet geschreven worden: " +
                               (data / "korvain9/logboek.sqlite").string() + ": ",
                           0),
              0u)
        << u.fout;
    // With --stil, one newline means the warning is stderr's only line.
    EXPECT_EQ(std::count(u.fout.begin(), u.fout.end(), '\n'), 1);
    std::ifstream logboek(data / "korvain9/logboek.sqlite", std::ios::binary);
    // The program leaves the damaged file as it was instead of replacing it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(logboek), {}), onzin);
}

// A PostgreSQL server of this test's own, so that stopping it disturbs no other test.
class EigenServer {
public:
    // init prepares the server in the given map, and the first line of its file "adres" holds the
    // URI; Ok() needs both the script's success and a non-empty URI.
    explicit EigenServer(const fs::path& map) : map_(map) {
        ok_ = Script("init") == 0;
        std::ifstream f(map_ / "adres");
        std::getline(f, uri_);
    }
    // Removes the server even when an assertion ends the test early.
    ~EigenServer() { (void)Script("remove"); }
    [[nodiscard]] bool Ok() const { return ok_ && !uri_.empty(); }
    [[nodiscard]] const std::string& Uri() const { return uri_; }
    // Runs the test script as a shell command with the map in single quotes; the result is
    // std::system's raw status, and the callers only compare it with 0.
    [[nodiscard]] int Script(const std::string& opdracht) const {
        return std::system(
            (std::string(KORVAIN9_TEST_PG_SCRIPT) + " " + opdracht + " '" + map_.string() + "'")
                .c_str());
    }

private:
    fs::path map_;
    std::string uri_;
    bool ok_ = false;
};

TEST_F(LogboekRadio, RowsWrittenWhileTheServerIsDownArriveOnceAfterSynchronising) {
    EigenServer server(basis / "pg");
    ASSERT_TRUE(server.Ok());
    const std::string paswoord = server.Uri().substr(
        server.Uri().find(':', 13) + 1, server.Uri().find('@') - server.Uri().find(':', 13) - 1);
    std::string fout;
    const auto adres = logboek::TLogboekAdres::UitUri(server.Uri(), fout);
    ASSERT_TRUE(adres) << fout;
    const Bytes radio = Willekeurig(31);
    RadioSim sim(radio, {});
    ASSERT_TRUE(sim.Klaar());
    SchrijfBytes(werk / "radio.bin", radio);

    // With the server running, the row goes straight to the shared ledger, and stderr stays empty.
    CliUitkomst u = Draai({"lees", "-o", "a.bin", "--poort", sim.Poort(), "--stil"}, server.Uri());
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");  // no warning
    EXPECT_EQ(Rijen(*adres).size(), 1u);

    // From here on, both runs still succeed with code 0; each must warn that its row waits
    // locally, without showing the password from the URI.
    ASSERT_EQ(server.Script("stop"), 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"lees", "-o", "b.bin", "--poort", sim.Poort()},
          std::vector<std::string>{"controleer", "radio.bin", "--poort", sim.Poort(), "--paswoord",
                                   "D2D2D2D2"}}) {
        SCOPED_TRACE(args[0]);
        u = Draai(args, server.Uri());
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_NE(u.fout.find("het gedeelde logboek kan niet gebruikt worden"), std::string::npos)
            << u.fout;
        EXPECT_NE(u.fout.find("wacht in het lokale logboek"), std::string::npos);
        EXPECT_EQ(u.fout.find(paswoord), std::string::npos) << u.fout;
    }
    std::vector<TLogboekRij> lokaal = Rijen(Lokaal());
    ASSERT_EQ(lokaal.size(), 2u);
    for (const TLogboekRij& r : lokaal) EXPECT_TRUE(r.wacht);
    // While the server is down, both the listing and --synchroniseer end with code 3, and the two
    // rows stay waiting.
    u = Draai({"logboek"}, server.Uri());
    EXPECT_EQ(u.code, 3);
    u = Draai({"logboek", "--synchroniseer"}, server.Uri());
    EXPECT_EQ(u.code, 3);
    EXPECT_NE(u.uit.find("0 overdrachten verzonden"), std::string::npos) << u.uit;
    EXPECT_NE(u.uit.find("2 wacht(en) nog"), std::string::npos) << u.uit;

    ASSERT_EQ(server.Script("start"), 0);
    // Once the server is back, the listing succeeds but notes on stderr that two rows still wait.
    u = Draai({"logboek"}, server.Uri());
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_NE(u.fout.find("2 overdrachten wachten nog in het lokale logboek"), std::string::npos)
        << u.fout;
    const std::string zonderPaswoord =
        "postgresql://korvain@127.0.0.1:" +
        server.Uri().substr(server.Uri().rfind(':') + 1,
                            server.Uri().rfind('/') - server.Uri().rfind(':') - 1) +
        "/logboek";
    u = Draai({"logboek", "--synchroniseer"}, server.Uri());
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "2 overdrachten verzonden naar " + zonderPaswoord + "\n");
    // A second run sends nothing, so rows already sent are not sent again.
    u = Draai({"logboek", "--synchroniseer"}, server.Uri());
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "0 overdrachten verzonden naar " + zonderPaswoord + "\n");

    const std::vector<TLogboekRij> gedeeld = Rijen(*adres);
    // Three rows: the first read, sent directly, plus the two that waited; distinct uuids prove
    // none was doubled.
    ASSERT_EQ(gedeeld.size(), 3u);
    std::set<std::string> uuids;
    for (const TLogboekRij& r : gedeeld) {
        uuids.insert(r.uuid);
        EXPECT_FALSE(r.wacht);
    }
    EXPECT_EQ(uuids.size(), 3u);
    lokaal = Rijen(Lokaal());
    // After sending, each local row is no longer waiting and has the same uuid as a row in the
    // shared ledger.
    for (const TLogboekRij& r : lokaal) {
        EXPECT_FALSE(r.wacht);
        EXPECT_EQ(uuids.count(r.uuid), 1u);
    }
    // The newest row is the verification of radio.bin, which holds the simulator's own image, so
    // it finds 0 differences.
    EXPECT_EQ(gedeeld[0].richting, "gecontroleerd");
    EXPECT_EQ(gedeeld[0].verschillen, 0);
    // Reading the shared ledger shows all three, with no note of waiting rows.
    u = Draai({"logboek", "--csv"}, server.Uri());
    EXPECT_EQ(u.code, 0);
    EXPECT_EQ(u.fout, "");
    // Four newlines for three rows: the output has one line more than the rows.
    EXPECT_EQ(std::count(u.uit.begin(), u.uit.end(), '\n'), 4);
}

// Ctrl+C while the row waits for a table another session holds: the program ends at once, as
// a signal ends it, not when the lock goes; the row waits locally and is sent once later.
TEST_F(LogboekRadio, CtrlCWhileTheSharedLedgerIsBlockedEndsAtOnceAndTheRowWaitsLocally) {
    EigenServer server(basis / "pg");
    ASSERT_TRUE(server.Ok());
    std::string fout;
    const auto adres = logboek::TLogboekAdres::UitUri(server.Uri(), fout);
    ASSERT_TRUE(adres) << fout;
    {
        // Opening the shared ledger once creates its table, and the scope closes it before another
        // session locks that table.
        logboek::TLogboek maak(*adres);
        ASSERT_TRUE(maak.Open()) << maak.Fout();
    }
    // Held in a unique_ptr so the lock can be released at a chosen moment by reset(); the 60
    // seconds bounds how long it is held.
    auto slot = std::make_unique<logboektest::SlotHouder>(
        *adres,
        std::vector<std::string>{"BEGIN", "LOCK TABLE overdrachten IN ACCESS EXCLUSIVE MODE"},
        std::chrono::seconds(60));
    ASSERT_TRUE(slot->Genomen()) << slot->Fout();
    RadioSim sim(Willekeurig(51), {});
    ASSERT_TRUE(sim.Klaar());
    // Started without Wacht(), so the test can send a signal while the program runs.
    LopendeCli cli(
        {"lees", "-o", "a.bin", "--poort", sim.Poort(), "--stil"}, werk.string(), {},
        {"XDG_DATA_HOME=" + data.string(), "XDG_CONFIG_HOME=" + (basis / "config").string(),
         "XDG_STATE_HOME=" + (basis / "toestand").string(), "KORVAIN9_LOGBOEK=" + server.Uri()});
    ASSERT_TRUE(cli.Gestart());
    // The program's row waits for the lock, as the server sees it.
    ASSERT_TRUE(logboektest::WachtOpSlot(*adres, std::chrono::seconds(60)));
    cli.Signaal(SIGINT);
    const auto signaal = std::chrono::steady_clock::now();
    const CliUitkomst u = cli.Wacht();
    // The program must end within 2.5 seconds of SIGINT, well before the lock is released.
    EXPECT_LT(std::chrono::steady_clock::now() - signaal, std::chrono::milliseconds(2500));
    // 130 is 128 plus SIGINT's number 2, the code for a program ended by that signal.
    EXPECT_EQ(u.code, 130) << u.fout;
    std::vector<TLogboekRij> lokaal = Rijen(Lokaal());
    ASSERT_EQ(lokaal.size(), 1u) << u.fout;
    EXPECT_TRUE(lokaal[0].wacht);
    EXPECT_EQ(lokaal[0].uitkomst, "gelukt");

    // Releasing the lock lets --synchroniseer write; the singular "overdracht" is expected for one
    // row.
    slot.reset();
    const CliUitkomst s = Draai({"logboek", "--synchroniseer"}, server.Uri());
    EXPECT_EQ(s.code, 0) << s.fout;
    EXPECT_EQ(s.uit.rfind("1 overdracht verzonden naar ", 0), 0u) << s.uit;
    EXPECT_EQ(Rijen(*adres).size(), 1u);
}

}  // namespace
