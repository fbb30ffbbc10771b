// The post-transfer step: which endings leave a backup, of which kind and direction, and that a
// backup that cannot be written is told to its owner once per cause, whatever the number of
// transfers.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include "Logboek.h"
#include "LogboekSchrijver.h"
#include "LogboekTestSteun.h"
#include "NaOverdracht.h"
#include "NepSysteem.h"
#include "Onderbreking.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using logboek::TDoel;
using logboek::TNaOverdracht;

// Each test gets its own temporary folder holding the ledger, the state folder and the backup
// folders. SetUp clears the warnings TNaOverdracht remembers across step objects, so a cause
// already told in an earlier test still gets told in this one.
class NaOverdracht : public ::testing::Test {
protected:
    void SetUp() override { TNaOverdracht::VergeetWaarschuwingen(); }

    // Returns an empty list for a folder that does not exist. The order is whatever the directory
    // iterator yields, so callers count entries or check one entry rather than compare order.
    std::vector<fs::path> Bestanden(const fs::path& map) const {
        std::vector<fs::path> uit;
        if (!fs::exists(map)) return uit;
        for (const auto& e : fs::directory_iterator(map)) uit.push_back(e.path());
        return uit;
    }

    // The step with its backups in `map` and its ledger in the test's own folder.
    TNaOverdracht Stap(const std::string& map, int bezigWachtMs = 1000) const {
        logboek::TLogboekKeuze keuze;
        keuze.lokaal = logboek::TLogboekAdres::SQLite(LogboekPad());
        keuze.staatMap = (basis / "staat").string();
        return TNaOverdracht(map, keuze, bezigWachtMs);
    }
    std::string LogboekPad() const { return (basis / "logboek.sqlite").string(); }
    // The rows of the test's own ledger, newest first.
    std::vector<logboek::TLogboekRij> Rijen() const {
        logboek::TLogboek l(logboek::TLogboekAdres::SQLite(LogboekPad()), false);
        // A ledger that cannot be opened, or a query that fails, looks like an empty ledger here.
        if (!l.Open()) return {};
        return l.Zoek({}).value_or(std::vector<logboek::TLogboekRij>{});
    }

    TijdelijkeMap tijdelijk{"korvain9-na"};
    const fs::path basis = tijdelijk.Pad();
};

TOverdrachtResultaat Resultaat(TOverdrachtRichting richting, TOverdrachtUitkomst uitkomst,
                               std::size_t bytes) {
    TOverdrachtResultaat r;
    r.richting = richting;
    r.uitkomst = uitkomst;
    // A pseudo-terminal port is used so that no USB adapter information is looked up for these
    // results.
    r.poort = "/dev/pts/7";
    // Only a successful transfer carries an image. Each byte is i*7 truncated to 8 bits, for
    // example i = 37 gives 259, stored as 3. Every other outcome has an empty image whatever bytes
    // says.
    if (uitkomst == TOverdrachtUitkomst::Gelukt) {
        for (std::size_t i = 0; i < bytes; ++i) r.image.push_back(static_cast<std::uint8_t>(i * 7));
    }
    return r;
}

std::vector<std::uint8_t> Inhoud(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Each case expects the backup file name to end in the port's base name, the size kind and the
// direction text. Controleren reads the radio and is filed as "gelezen".
TEST_F(NaOverdracht, ACompleteTransferIsKeptUnderItsKindAndDirection) {
    const struct {
        TOverdrachtRichting richting;
        TDoel doel;
        std::size_t bytes;
        const char* einde;
    } gevallen[] = {
        {TOverdrachtRichting::Lezen, TDoel::Lezen, 8192, "_ttyUSB7_8K_gelezen.bin"},
        {TOverdrachtRichting::Lezen, TDoel::Controleren, 2048, "_ttyUSB7_2K_gelezen.bin"},
        {TOverdrachtRichting::Programmeren, TDoel::Programmeren, 2048,
         "_ttyUSB7_2K_geprogrammeerd.bin"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.einde);
        // Each case gets a folder of its own, named after its expected ending, so exactly one file
        // is found per case.
        const fs::path map = basis / g.einde;
        TOverdrachtResultaat r = Resultaat(g.richting, TOverdrachtUitkomst::Gelukt, g.bytes);
        r.poort = "/dev/ttyUSB7";
        logboek::TOverdrachtContext context;
        context.doel = g.doel;
        const logboek::TVastlegging v = Stap(map.string()).LegVast(r, context);
        EXPECT_TRUE(v.waarschuwingen.empty());
        const std::vector<fs::path> kopie = Bestanden(map);
        ASSERT_EQ(kopie.size(), 1u);
        EXPECT_EQ(v.backup, kopie[0].string());
        const std::string naam = kopie[0].filename().string();
        // Compares only the tail of the name; what comes before the port name is left unchecked
        // here.
        EXPECT_EQ(naam.substr(naam.size() - std::string(g.einde).size()), g.einde);
        EXPECT_EQ(Inhoud(kopie[0]), r.image);
    }
}

// Six non-successful outcomes, each in both directions, make twelve steps. Resultaat gives them no
// image, so none may write a backup or warn.
TEST_F(NaOverdracht, AnEndingWithoutTheWholeImageLeavesNoBackup) {
    for (const TOverdrachtUitkomst u :
         {TOverdrachtUitkomst::GeenAntwoord, TOverdrachtUitkomst::VerkeerdAntwoord,
          TOverdrachtUitkomst::Onvolledig, TOverdrachtUitkomst::Verbroken,
          TOverdrachtUitkomst::PoortFout, TOverdrachtUitkomst::Afgebroken}) {
        SCOPED_TRACE(static_cast<int>(u));
        for (const TOverdrachtRichting richting :
             {TOverdrachtRichting::Lezen, TOverdrachtRichting::Programmeren}) {
            const logboek::TVastlegging v =
                Stap((basis / "kopie").string()).LegVast(Resultaat(richting, u, 8192), {});
            EXPECT_EQ(v.backup, "");
            EXPECT_TRUE(v.waarschuwingen.empty());
        }
    }
    // All twelve steps used the same folder, so one check at the end covers them all.
    EXPECT_TRUE(Bestanden(basis / "kopie").empty());
}

TEST_F(NaOverdracht, AFolderThatCannotBeMadeIsToldOnceWithItsCause) {
    // A regular file stands where a parent folder is needed, so the backup folder below it cannot
    // be created.
    std::ofstream(basis / "bestand") << "x";
    const std::string map = (basis / "bestand" / "kopie").string();
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::Gelukt, 2048);
    const logboek::TVastlegging eerste = Stap(map).LegVast(r, {});
    EXPECT_EQ(eerste.backup, "");
    ASSERT_EQ(eerste.waarschuwingen.size(), 1u);
    const std::string begin = "de reservekopie kon niet bewaard worden in " + map + ": ";
    // rfind(begin, 0) == 0 is a prefix test. The next check requires that a cause follows the
    // prefix.
    EXPECT_EQ(eerste.waarschuwingen[0].rfind(begin, 0), 0u) << eerste.waarschuwingen[0];
    EXPECT_GT(eerste.waarschuwingen[0].size(), begin.size());
    // The second transfer of the same run, also through another step object: not again.
    const logboek::TVastlegging tweede = Stap(map).LegVast(r, {});
    EXPECT_EQ(tweede.backup, "");
    EXPECT_TRUE(tweede.waarschuwingen.empty());
}

// The backup warnings of the recording's owner: told once while the cause stays, again when it
// changes, again after a backup was written in between; a second owner hears it itself.
TEST_F(NaOverdracht, TheOwnerIsToldAgainWhenTheCauseChanges) {
    const fs::path blok = basis / "blok";
    const std::string map = (blok / "kopie").string();
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::Gelukt, 2048);
    // Rebuilds blok as an empty folder and puts a regular file where the backup folder should be.
    // The cause thereby changes from "cannot be made" to "is not a folder".
    const auto kopieIsBestand = [&] {
        fs::remove_all(blok);
        fs::create_directory(blok);
        std::ofstream(map) << "x";
    };
    // Each step: what changes, and the cause told (nullptr: nothing told).
    const struct {
        const char* wat;
        std::function<void()> doe;
        const char* verteld;
        bool bewaard;
    } stappen[] = {
        {"blok is een bestand", [&] { std::ofstream(blok) << "x"; }, "kan niet gemaakt worden",
         false},
        {"nog eens", [] {}, nullptr, false},
        {"de map is een bestand", kopieIsBestand, "is geen map", false},
        {"nog eens", [] {}, nullptr, false},
        {"de map kan weer", [&] { fs::remove(map); }, nullptr, true},
        {"de map is weer een bestand", kopieIsBestand, "is geen map", false},
    };
    // One owner's memory of told causes is kept across all steps, so each step's expectation
    // depends on the ones before it.
    logboek::TEenmaligeMeldingen venster;
    const TNaOverdracht stap = Stap(map);
    for (const auto& s : stappen) {
        SCOPED_TRACE(s.wat);
        // The change comes first, then a transfer is recorded through the same step object with
        // the same owner.
        s.doe();
        const logboek::TVastlegging v = stap.LegVast(r, {}, venster);
        EXPECT_EQ(!v.backup.empty(), s.bewaard);
        // ASSERT stops the loop at the first wrong count, since later steps assume the earlier
        // ones held.
        ASSERT_EQ(v.waarschuwingen.size(), s.verteld ? 1u : 0u);
        if (!s.verteld) continue;
        EXPECT_EQ(v.waarschuwingen[0].rfind("de reservekopie kon niet bewaard worden in " + map, 0),
                  0u)
            << v.waarschuwingen[0];
        EXPECT_NE(v.waarschuwingen[0].find(s.verteld), std::string::npos) << v.waarschuwingen[0];
    }
    // Another owner, the same trouble: it is told too; the first owner still is not.
    logboek::TEenmaligeMeldingen opdracht;
    // A fresh owner has heard nothing, so it gets the warning. After that both owners stay silent
    // for the same cause.
    EXPECT_EQ(stap.LegVast(r, {}, opdracht).waarschuwingen.size(), 1u);
    EXPECT_TRUE(stap.LegVast(r, {}, venster).waarschuwingen.empty());
    EXPECT_TRUE(stap.LegVast(r, {}, opdracht).waarschuwingen.empty());
}

// In a child process: with files limited to 1 KiB, three backups into `map` at three moments
// fail; whether the owner was told the first time only.
bool EenmaalBijGrensOpBestanden(const TNaOverdracht& stap, const TOverdrachtResultaat& r,
                                const std::string& map) {
    // With SIGXFSZ ignored, writing past the file size limit fails with an error instead of
    // killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limits are both 1024 bytes, and the 8192-byte image in the calling test
    // exceeds them.
    const rlimit grens{1024, 1024};
    bool ok = ::setrlimit(RLIMIT_FSIZE, &grens) == 0;
    logboek::TEenmaligeMeldingen eigenaar;
    const std::string begin = "de reservekopie kon niet bewaard worden in " + map + ": ";
    std::vector<std::size_t> verteld;
    // Three different moments give three different backup names, yet the cause is the same. The
    // expected counts are 1, 0, 0.
    for (const std::time_t moment : {1797139500, 1797139501, 1797139502}) {
        const logboek::TVastlegging v = stap.LegVast(r, {}, eigenaar, moment);
        ok = ok && v.backup.empty();
        std::size_t n = 0;
        for (const std::string& w : v.waarschuwingen) {
            if (w.rfind(begin, 0) == 0) {
                ++n;
                // Only "goed" is matched by the death test; printing the warnings helps diagnose a
                // failure in the child.
                std::fprintf(stderr, "%s\n", w.c_str());
            }
        }
        verteld.push_back(n);
    }
    return ok && verteld == std::vector<std::size_t>{1, 0, 0};
}

// A file that cannot be written in a folder that is there: every backup has a name of its own
// (its moment), yet the cause is the same, so it is told once. Run in a child process: the limit
// on a file's size stays for the rest of the process.
TEST_F(NaOverdracht, AFileThatCannotBeWrittenIsOneCauseWhateverItsName) {
    const std::string map = (basis / "kopie").string();
    // The folder exists, so the failure must come from writing the file, not from creating the
    // folder.
    fs::create_directories(map);
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::Gelukt, 8192);
    const TNaOverdracht stap = Stap(map);
    // The block runs in a forked child. std::_Exit ends it without running destructors or exit
    // handlers, and the regex is matched against the child's stderr.
    EXPECT_EXIT(
        {
            const bool ok = EenmaalBijGrensOpBestanden(stap, r, map);
            std::fprintf(stderr, "%s\n", ok ? "goed" : "fout");
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "goed");
}

// 2048 bytes with a radio's identity in them: software version 03, factory code 051048,
// call code AAAAAFFF, ident 12345678; the rest zero.
std::vector<std::uint8_t> RadioImage(std::size_t grootte) {
    std::vector<std::uint8_t> image(grootte, 0);
    const std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> velden = {
        {0x00, {0x03}},
        {0x01, {0x05, 0x10, 0x48}},
        {0x0D, {0xAA, 0xAA, 0xAF, 0xFF}},
        {0x19, {0x12, 0x34, 0x56, 0x78}},
    };
    for (const auto& [adres, bytes] : velden) {
        // The cast gives the iterator offset a signed type.
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(adres));
    }
    return image;
}

TEST_F(NaOverdracht, EveryTransferAndEveryEndingGetsItsRow) {
    // These are the expected SHA-256 texts of RadioImage at 2048 and 8192 bytes. Cases that did
    // not succeed expect an empty hash.
    const std::string sha2K = "5c9fa80f975393585d7b5f6460de8ca1dc5d5c92e1469e85576eb081659eb606";
    const std::string sha8K = "3c081e3d22d3ffe9bf2ea41d19dd5a992843d075a31de2563a6498480f193bf6";
    const struct {
        const char* naam;
        TOverdrachtRichting richting;
        TDoel doel;
        TOverdrachtUitkomst uitkomst;
        int grootte;
        // Only the Controleren cases give a count, and 0 must be kept as a present value, distinct
        // from no count.
        std::optional<std::size_t> verschillen;
        bool vloot;
        // expected
        const char* richtingTekst;
        const char* uitkomstTekst;
        const char* soort;
        std::string sha256;
    } gevallen[] = {
        {"gelezen 8K",
         TOverdrachtRichting::Lezen,
         TDoel::Lezen,
         TOverdrachtUitkomst::Gelukt,
         8192,
         {},
         false,
         "gelezen",
         "gelukt",
         "8K",
         sha8K},
        {"geprogrammeerd 2K",
         TOverdrachtRichting::Programmeren,
         TDoel::Programmeren,
         TOverdrachtUitkomst::Gelukt,
         2048,
         {},
         false,
         "geprogrammeerd",
         "gelukt",
         "2K",
         sha2K},
        {"gecontroleerd, gelijk", TOverdrachtRichting::Lezen, TDoel::Controleren,
         TOverdrachtUitkomst::Gelukt, 2048, 0, false, "gecontroleerd", "gelukt", "2K", sha2K},
        {"gecontroleerd, 5 verschillen", TOverdrachtRichting::Lezen, TDoel::Controleren,
         TOverdrachtUitkomst::Gelukt, 8192, 5, false, "gecontroleerd", "gelukt", "8K", sha8K},
        {"vloot",
         TOverdrachtRichting::Programmeren,
         TDoel::Programmeren,
         TOverdrachtUitkomst::Gelukt,
         8192,
         {},
         true,
         "geprogrammeerd",
         "gelukt",
         "8K",
         sha8K},
        {"geen antwoord",
         TOverdrachtRichting::Lezen,
         TDoel::Lezen,
         TOverdrachtUitkomst::GeenAntwoord,
         8192,
         {},
         false,
         "gelezen",
         "geen antwoord",
         "8K",
         ""},
        {"verkeerd antwoord",
         TOverdrachtRichting::Lezen,
         TDoel::Controleren,
         TOverdrachtUitkomst::VerkeerdAntwoord,
         2048,
         {},
         false,
         "gecontroleerd",
         "verkeerd antwoord",
         "2K",
         ""},
        {"onvolledig",
         TOverdrachtRichting::Lezen,
         TDoel::Lezen,
         TOverdrachtUitkomst::Onvolledig,
         8192,
         {},
         false,
         "gelezen",
         "onvolledig",
         "8K",
         ""},
        {"verbroken",
         TOverdrachtRichting::Programmeren,
         TDoel::Programmeren,
         TOverdrachtUitkomst::Verbroken,
         8192,
         {},
         false,
         "geprogrammeerd",
         "verbroken",
         "8K",
         ""},
        {"poortfout",
         TOverdrachtRichting::Lezen,
         TDoel::Lezen,
         TOverdrachtUitkomst::PoortFout,
         2048,
         {},
         false,
         "gelezen",
         "poortfout",
         "2K",
         ""},
        {"afgebroken, vloot",
         TOverdrachtRichting::Programmeren,
         TDoel::Programmeren,
         TOverdrachtUitkomst::Afgebroken,
         8192,
         {},
         true,
         "geprogrammeerd",
         "afgebroken",
         "8K",
         ""},
    };
    // The zero-filled buffer and the size minus one keep the name terminated even if gethostname
    // truncates it.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    // Collects every row's uuid so that a repeated one fails the insert check.
    std::set<std::string> uuids;
    const std::int64_t begin = 1779280496789;  // 2026-05-20T12:34:56.789Z
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TOverdrachtResultaat r;
        r.richting = g.richting;
        r.uitkomst = g.uitkomst;
        r.poort = "COM2";
        r.apparaat = "/dev/ttyS1";
        r.grootte = g.grootte;
        r.beginMs = begin;
        r.duurMs = 4321;
        // Success reports the full size and failures report 17 bytes done; the row's bytes must
        // equal this value either way.
        r.aantal = g.uitkomst == TOverdrachtUitkomst::Gelukt ? g.grootte : 17;
        if (g.uitkomst == TOverdrachtUitkomst::Gelukt) {
            r.image = RadioImage(static_cast<std::size_t>(g.grootte));
        } else if (g.uitkomst == TOverdrachtUitkomst::PoortFout) {
            // the port's own text, no cause
            r.poortFout = TVaError::Make(TVaErrorKind::Other, 0, 2, {}, "Fout bij openen van COM2");
        } else {
            r.oorzaak = std::string("oorzaak: ") + g.naam;
        }
        logboek::TOverdrachtContext context;
        context.programma = "korvain9-cli";
        context.doel = g.doel;
        context.verschillen = g.verschillen;
        if (g.vloot) {
            context.plan = "vloot.csv";
            context.planSha256 = std::string(64, 'c');
            context.run = "run-7";
        }
        // Each case uses a new step with the same ledger. Rijen() is newest first, so front() is
        // the row just written.
        const logboek::TVastlegging v = Stap((basis / "kopie").string()).LegVast(r, context);
        EXPECT_TRUE(v.waarschuwingen.empty());
        const std::vector<logboek::TLogboekRij> rijen = Rijen();
        ASSERT_FALSE(rijen.empty());
        const logboek::TLogboekRij& rij = rijen.front();
        EXPECT_EQ(rij.uuid, v.rij.uuid);
        EXPECT_TRUE(uuids.insert(rij.uuid).second);
        // 36 characters is the length of a uuid's 8-4-4-4-12 hex groups joined by four hyphens.
        EXPECT_EQ(rij.uuid.size(), 36u);
        // The time comes from beginMs, not from the clock, so it can be checked exactly.
        EXPECT_EQ(rij.tijd, "2026-05-20T12:34:56.789Z");
        EXPECT_EQ(rij.programma, "korvain9-cli");
        EXPECT_FALSE(rij.versie.empty());
        EXPECT_FALSE(rij.gebruiker.empty());
        EXPECT_EQ(rij.host, host);
        EXPECT_EQ(rij.poort, "COM2");
        EXPECT_EQ(rij.apparaat, "/dev/ttyS1");
        // The direction text follows the purpose: Controleren gives "gecontroleerd" although the
        // transfer reads.
        EXPECT_EQ(rij.richting, g.richtingTekst);
        EXPECT_EQ(rij.uitkomst, g.uitkomstTekst);
        EXPECT_EQ(rij.soort, g.soort);
        EXPECT_EQ(rij.duurMs, 4321);
        EXPECT_EQ(rij.bytes, r.aantal);
        EXPECT_EQ(rij.sha256, g.sha256);
        const bool gelukt = g.uitkomst == TOverdrachtUitkomst::Gelukt;
        // The identity fields are read from the image only on success; they match the values
        // planted by RadioImage.
        EXPECT_EQ(rij.fabriekscode, gelukt ? "051048" : "");
        EXPECT_EQ(rij.oproepcode, gelukt ? "AAAAAFFF" : "");
        EXPECT_EQ(rij.ident, gelukt ? "12345678" : "");
        EXPECT_EQ(rij.softwareversie, gelukt ? "03" : "");
        EXPECT_EQ(rij.oorzaak, gelukt ? ""
                               : g.uitkomst == TOverdrachtUitkomst::PoortFout
                                   ? "Fout bij openen van COM2"
                                   : std::string("oorzaak: ") + g.naam);
        // The row keeps only the backup's file name, not the full path returned in v.backup.
        EXPECT_EQ(rij.backup, gelukt ? fs::path(v.backup).filename().string() : "");
        EXPECT_EQ(rij.verschillen.has_value(), g.verschillen.has_value());
        if (g.verschillen) {
            EXPECT_EQ(rij.verschillen, static_cast<std::int64_t>(*g.verschillen));
        }
        EXPECT_EQ(rij.plan, g.vloot ? "vloot.csv" : "");
        EXPECT_EQ(rij.planSha256, g.vloot ? std::string(64, 'c') : "");
        EXPECT_EQ(rij.run, g.vloot ? "run-7" : "");
        EXPECT_FALSE(rij.wacht);
    }
    // One row per case and none replaced, so the count equals the number of cases.
    EXPECT_EQ(Rijen().size(), std::size(gevallen));
}

TEST_F(NaOverdracht, ADamagedLedgerIsToldOnceAndTheBackupIsStillWritten) {
    // 4096 'x' bytes are no database file, so opening the ledger fails.
    const std::string onzin(4096, 'x');
    std::ofstream(LogboekPad(), std::ios::binary) << onzin;
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::Gelukt, 8192);
    const logboek::TVastlegging eerste = Stap((basis / "kopie").string()).LegVast(r, {});
    EXPECT_FALSE(eerste.backup.empty());
    EXPECT_EQ(Bestanden(basis / "kopie").size(), 1u);
    ASSERT_EQ(eerste.waarschuwingen.size(), 1u);
    const std::string begin = "het logboek kon niet geschreven worden: ";
    EXPECT_EQ(eerste.waarschuwingen[0].rfind(begin, 0), 0u) << eerste.waarschuwingen[0];
    EXPECT_NE(eerste.waarschuwingen[0].find(LogboekPad()), std::string::npos);
    // An empty uuid in the result shows that no row was written.
    EXPECT_TRUE(eerste.rij.uuid.empty());
    // The same cause is not told a second time, yet the backup is still written.
    const logboek::TVastlegging tweede = Stap((basis / "kopie").string()).LegVast(r, {});
    EXPECT_TRUE(tweede.waarschuwingen.empty());
    EXPECT_FALSE(tweede.backup.empty());
    // The file is left as it was: nobody's data is overwritten.
    std::ifstream f(LogboekPad(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), onzin);
}

// Another program holds the ledger's write lock until it is let go.
class Slot : public logboektest::SlotHouder {
public:
    explicit Slot(const std::string& pad)
        : SlotHouder(logboek::TLogboekAdres::SQLite(pad), {"BEGIN EXCLUSIVE"}) {}
};

// A ledger locked past the busy time: the row waits in the state folder, said once, and the
// next writer moves it in; a lock let go within the wait: the row is written after it.
TEST_F(NaOverdracht, ALockedLedgerKeepsTheRowBesideItUntilTheNextWriterMovesItIn) {
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Programmeren, TOverdrachtUitkomst::Gelukt, 2048);
    // A first row creates the ledger file and its tables before another connection locks it.
    ASSERT_TRUE(Stap((basis / "kopie").string()).LegVast(r, {}).waarschuwingen.empty());
    const fs::path wacht = basis / "staat/logboek-wacht";
    std::vector<std::string> bewaard;
    {
        Slot slot(LogboekPad());
        ASSERT_TRUE(slot.Genomen()) << slot.Fout();
        for (int keer = 0; keer < 2; ++keer) {
            // A 300 ms busy wait against a lock held throughout sends the row to the waiting
            // folder. Only the first time warns, naming the lock and the folder.
            const logboek::TVastlegging v = Stap((basis / "kopie").string(), 300).LegVast(r, {});
            EXPECT_FALSE(v.backup.empty());
            EXPECT_FALSE(v.rij.uuid.empty());
            bewaard.push_back(v.rij.uuid);
            if (keer == 0) {
                ASSERT_EQ(v.waarschuwingen.size(), 1u);
                EXPECT_NE(v.waarschuwingen[0].find("locked"), std::string::npos)
                    << v.waarschuwingen[0];
                EXPECT_NE(v.waarschuwingen[0].find(wacht.string()), std::string::npos)
                    << v.waarschuwingen[0];
            } else {
                EXPECT_TRUE(v.waarschuwingen.empty());
            }
        }
        // Both rows wait as separate files, each readable by its owner only, inside a folder that
        // only its owner may enter.
        ASSERT_EQ(Bestanden(wacht).size(), 2u);
        EXPECT_EQ(fs::status(wacht).permissions() & fs::perms::all, fs::perms::owner_all);
        for (const fs::path& p : Bestanden(wacht)) {
            EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write)
                << p;
        }
    }
    {
        Slot slot(LogboekPad());
        ASSERT_TRUE(slot.Genomen()) << slot.Fout();
        // The lock is let go after about 300 ms, well within this writer's 20000 ms wait. The
        // writer then gets the lock and also moves in the two waiting rows.
        std::thread later([&slot] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            slot.Laat();
        });
        const logboek::TVastlegging v = Stap((basis / "kopie").string(), 20000).LegVast(r, {});
        later.join();
        EXPECT_TRUE(v.waarschuwingen.empty());
        EXPECT_FALSE(v.rij.uuid.empty());
    }
    // The third writer moved the two rows in: four rows, each once, and nothing waits.
    EXPECT_TRUE(Bestanden(wacht).empty());
    // Four rows: the first, the two that waited, and the third writer's own. The set shows each
    // uuid appears once.
    const auto rijen = Rijen();
    EXPECT_EQ(rijen.size(), 4u);
    std::set<std::string> uuids;
    for (const auto& rij : rijen) uuids.insert(rij.uuid);
    EXPECT_EQ(uuids.size(), 4u);
    for (const std::string& uuid : bewaard) EXPECT_EQ(uuids.count(uuid), 1u) << uuid;
}

// Once a stop was asked (Ctrl+C, SIGTERM, SIGHUP) an ending program does not wait for a
// ledger another program holds: the row waits beside it at once. Run in a child process of its
// own: a signal, once noted, stays noted for the rest of the process.
TEST_F(NaOverdracht, AfterAStopARowDoesNotWaitForALockedLedger) {
    // No answer and 0 bytes means no backup, only a row.
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::GeenAntwoord, 0);
    // Creates the ledger in the parent before the child locks it.
    ASSERT_FALSE(Stap((basis / "kopie").string()).LegVast(r, {}).rij.uuid.empty());
    const fs::path wacht = basis / "staat/logboek-wacht";
    // In the child, the slot holds the lock, SIGINT is raised and noted, and a step with a 20 s
    // wait must return within 3 s. Its row must have gone to the waiting folder.
    EXPECT_EXIT(
        {
            Slot slot(LogboekPad());
            const TOnderbreking onderbreking([](int) {});
            std::raise(SIGINT);
            const auto begin = std::chrono::steady_clock::now();
            const logboek::TVastlegging v = Stap((basis / "kopie").string(), 20000).LegVast(r, {});
            const auto duur = std::chrono::steady_clock::now() - begin;
            const bool ok = slot.Genomen() && TOnderbreking::Ontvangen() == SIGINT &&
                            duur < std::chrono::seconds(3) && !v.rij.uuid.empty() &&
                            Bestanden(wacht).size() == 1;
            std::fprintf(stderr, "%s\n", ok ? "goed" : "fout");
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "goed");
    // The next program moves it in.
    ASSERT_FALSE(Stap((basis / "kopie").string()).LegVast(r, {}).rij.uuid.empty());
    // The parent's step moved the child's waiting row in, giving three rows: the first, the
    // child's and this one.
    EXPECT_TRUE(Bestanden(wacht).empty());
    EXPECT_EQ(Rijen().size(), 3u);
}

// A server that takes connections and never answers: what a shared ledger behind a dead
// network or a hung server looks like to libpq. Counts the connections it was asked for.
class StilleServer {
public:
    StilleServer() {
        // Binding loopback with port 0 lets the kernel choose a free port, which getsockname reads
        // back. Any failure leaves poort_ at 0, which the test asserts against.
        luister_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (luister_ < 0 || ::bind(luister_, reinterpret_cast<sockaddr*>(&a), n) != 0 ||
            ::listen(luister_, 16) != 0 ||
            ::getsockname(luister_, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            return;
        }
        poort_ = ntohs(a.sin_port);
        // The 50 ms poll timeout lets the thread see stop_ soon. Accepted sockets are kept open
        // and never answered, so a client waits until its own timeout.
        draad_ = std::thread([this] {
            while (!stop_) {
                pollfd p{luister_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                const int fd = ::accept4(luister_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0) continue;
                const std::lock_guard<std::mutex> slot(mutex_);
                verbindingen_.push_back(fd);
            }
        });
    }
    ~StilleServer() {
        // The thread is joined before the sockets are closed, so it no longer touches
        // verbindingen_ or luister_.
        stop_ = true;
        if (draad_.joinable()) draad_.join();
        for (const int fd : verbindingen_) ::close(fd);
        if (luister_ >= 0) ::close(luister_);
    }
    StilleServer(const StilleServer&) = delete;
    StilleServer& operator=(const StilleServer&) = delete;

    [[nodiscard]] int Poort() const { return poort_; }
    [[nodiscard]] std::size_t Verbindingen() {
        // The lock is needed because the accepting thread appends concurrently.
        const std::lock_guard<std::mutex> slot(mutex_);
        return verbindingen_.size();
    }

private:
    int luister_ = -1;
    int poort_ = 0;
    std::atomic<bool> stop_{false};
    std::thread draad_;
    std::mutex mutex_;
    std::vector<int> verbindingen_;
};

// A shared ledger that does not answer costs its connection time-out once, not once per
// transfer nor once per program: the next transfers' rows, also another program's, wait
// locally at once, and are said to; the command that sends the waiting rows still asks.
TEST_F(NaOverdracht, AnUnreachableSharedLedgerIsAskedOnceNotPerTransfer) {
    StilleServer server;
    ASSERT_GT(server.Poort(), 0);
    logboek::TLogboekKeuze keuze;
    keuze.lokaal = logboek::TLogboekAdres::SQLite(LogboekPad());
    keuze.staatMap = (basis / "staat").string();
    keuze.gedeeldGenoemd = true;
    std::string fout;
    // connect_timeout=1 keeps each attempt to about a second.
    keuze.gedeeld = logboek::TLogboekAdres::UitUri(
        "postgresql://x@127.0.0.1:" + std::to_string(server.Poort()) +
            "/x?connect_timeout=1&sslmode=disable",
        fout);
    ASSERT_TRUE(keuze.gedeeld) << fout;
    const logboek::TLogboekSchrijver schrijver(keuze, 1000);

    const logboek::TSchrijfUitkomst eerste = schrijver.Schrijf(logboektest::VolleRij(1));
    EXPECT_TRUE(eerste.wachtLokaal);
    EXPECT_FALSE(eerste.gedeeldFout.empty());
    // The connection count after the first write; the later writes must not raise it.
    const std::size_t gevraagd = server.Verbindingen();
    EXPECT_GE(gevraagd, 1u);
    for (int i = 2; i <= 4; ++i) {
        const logboek::TSchrijfUitkomst u = schrijver.Schrijf(logboektest::VolleRij(i));
        EXPECT_TRUE(u.opgeslagen);
        EXPECT_TRUE(u.wachtLokaal);
        EXPECT_EQ(u.gedeeldFout, eerste.gedeeldFout);
    }
    EXPECT_EQ(server.Verbindingen(), gevraagd);
    // Another program of the same user: it knows nothing of this one's memory.
    logboek::TLogboekSchrijver::VergeetOnbereikbaar();
    const logboek::TSchrijfUitkomst ander = schrijver.Schrijf(logboektest::VolleRij(5));
    EXPECT_TRUE(ander.wachtLokaal);
    EXPECT_EQ(ander.gedeeldFout, eerste.gedeeldFout);
    EXPECT_EQ(server.Verbindingen(), gevraagd);
    EXPECT_EQ(fs::status(basis / "staat/logboek-onbereikbaar").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // All five rows, including the first, are in the local ledger.
    EXPECT_EQ(Rijen().size(), 5u);

    // Synchronising asks the server again, so connections rise. It sends nothing and reports all
    // five rows as waiting.
    const logboek::TSynchronisatie s = schrijver.Synchroniseer();
    EXPECT_EQ(s.verzonden, 0);
    EXPECT_EQ(s.wachtend, 5);
    EXPECT_GT(server.Verbindingen(), gevraagd);
}

TEST_F(NaOverdracht, RowsThatWaitedForTheSharedLedgerGoWithTheNextTransferOnce) {
    // This test needs the tests' PostgreSQL server; without it the assertion fails with the
    // reason.
    logboektest::LegeDatabase server(logboektest::Database::PostgreSQL, basis.string());
    ASSERT_TRUE(server.Klaar()) << server.Fout();
    logboek::TLogboekKeuze keuze;
    keuze.lokaal = logboek::TLogboekAdres::SQLite(LogboekPad());
    keuze.gedeeldGenoemd = true;
    std::string fout;
    // First unreachable: nothing listens on port 1.
    keuze.gedeeld = logboek::TLogboekAdres::UitUri("postgresql://x@127.0.0.1:1/x", fout);
    const TOverdrachtResultaat r =
        Resultaat(TOverdrachtRichting::Lezen, TOverdrachtUitkomst::GeenAntwoord, 0);
    const std::string kopie = (basis / "kopie").string();
    const logboek::TVastlegging a = TNaOverdracht(kopie, keuze, 1000).LegVast(r, {});
    const logboek::TVastlegging b = TNaOverdracht(kopie, keuze, 1000).LegVast(r, {});
    EXPECT_EQ(a.waarschuwingen.size() + b.waarschuwingen.size(), 1u);
    EXPECT_TRUE(a.rij.wacht);
    EXPECT_TRUE(b.rij.wacht);
    ASSERT_EQ(Rijen().size(), 2u);

    // The server as it is after a crash between sending and marking: it has one of them.
    keuze.gedeeld = server.Adres();
    {
        // The oldest local row (the back of the newest-first list) is put on the server without
        // the wait mark, as if sent before a crash.
        logboek::TLogboek s(server.Adres());
        ASSERT_TRUE(s.Open()) << s.Fout();
        logboek::TLogboekRij al = Rijen().back();
        al.wacht = false;
        ASSERT_TRUE(s.Schrijf(al));
    }
    // The reachable server takes the two waiting rows and c's own. The one already there is not
    // duplicated, so the server holds three distinct uuids.
    const logboek::TVastlegging c = TNaOverdracht(kopie, keuze, 1000).LegVast(r, {});
    EXPECT_TRUE(c.waarschuwingen.empty());
    EXPECT_FALSE(c.rij.wacht);
    EXPECT_EQ(server.Waarde("SELECT COUNT(*) FROM overdrachten"), "3");
    EXPECT_EQ(server.Waarde("SELECT COUNT(DISTINCT uuid) FROM overdrachten"), "3");
    for (const std::string& uuid : {a.rij.uuid, b.rij.uuid, c.rij.uuid}) {
        EXPECT_EQ(server.Waarde("SELECT COUNT(*) FROM overdrachten WHERE uuid = '" + uuid + "'"),
                  "1");
    }
    // Locally: the two that waited, now sent; the third never came here.
    const std::vector<logboek::TLogboekRij> lokaal = Rijen();
    // c's row went straight to the server and never to the local ledger. The two local rows are no
    // longer marked as waiting.
    ASSERT_EQ(lokaal.size(), 2u);
    for (const auto& rij : lokaal) EXPECT_FALSE(rij.wacht);
    // A second synchronisation finds nothing left to send and reports no error.
    const logboek::TSynchronisatie nogmaals = logboek::TLogboekSchrijver(keuze).Synchroniseer();
    EXPECT_EQ(nogmaals.verzonden, 0);
    EXPECT_EQ(nogmaals.fout, "");
    EXPECT_EQ(server.Waarde("SELECT COUNT(*) FROM overdrachten"), "3");
}

// A row names the USB adapter its transfer went through, as sysfs tells it: vendor and product,
// the maker's texts, the serial number and the socket (by-path); a pseudo-terminal names none.
TEST(NaOverdrachtRij, NamesTheUsbAdapterOfItsDevice) {
    NepSysteem nep;
    NepSysteem::Adapter a;
    a.naam = "ttyUSB0";
    a.driver = "ftdi_sio";
    a.vendor = "0403";
    a.product = "6001";
    a.fabrikant = "FTDI";
    a.productNaam = "FT232R USB UART";
    a.serienummer = "A10K3XYZ";
    a.usbPoort = 3;
    a.byId = "usb-FTDI_FT232R_USB_UART_A10K3XYZ-if00-port0";
    nep.VoegToe(a);
    ::setenv("KORVAIN9_SYSTEEMWORTEL", nep.Wortel().c_str(), 1);

    TOverdrachtResultaat r;
    r.poort = "COM1";
    r.apparaat = "/dev/ttyUSB0";
    // The by-path name is built from the adapter's USB port number, 3 here.
    const logboek::TLogboekRij usb = TNaOverdracht::Rij(r, {}, 1797139500);
    EXPECT_EQ(usb.usbId, "0403:6001");
    EXPECT_EQ(usb.usbFabrikant, "FTDI");
    EXPECT_EQ(usb.usbProduct, "FT232R USB UART");
    EXPECT_EQ(usb.usbSerienummer, "A10K3XYZ");
    EXPECT_EQ(usb.usbPad, "pci-0000:00:14.0-usb-0:3:1.0-port0");

    // Reached through its by-id link: the same adapter.
    r.apparaat = "/dev/serial/by-id/" + a.byId;
    EXPECT_EQ(TNaOverdracht::Rij(r, {}, 1797139500).usbSerienummer, "A10K3XYZ");

    // A pseudo-terminal, a ttyUSB device absent from the fake tree, and an empty device each give
    // no adapter fields.
    for (const char* geen : {"/dev/pts/3", "/dev/ttyUSB7", ""}) {
        SCOPED_TRACE(geen);
        r.apparaat = geen;
        const logboek::TLogboekRij rij = TNaOverdracht::Rij(r, {}, 1797139500);
        EXPECT_EQ(rij.usbId, "");
        EXPECT_EQ(rij.usbPad, "");
    }
    ::unsetenv("KORVAIN9_SYSTEEMWORTEL");
}

}  // namespace
