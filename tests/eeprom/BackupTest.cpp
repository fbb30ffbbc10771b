#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>

#include "AndereUmask.h"
#include "Backup.h"
#include "SignaalTijdensSchrijven.h"

namespace eeprom {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards; the clock is pinned to UTC so that the names
// in the expectations are the same on every machine.
class BackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        std::string tmpl = (fs::temp_directory_path() / "korvain-backup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root_ = tmpl;
    }
    void TearDown() override { fs::remove_all(root_); }

    static std::time_t Moment(int j, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        std::tm tm{};
        tm.tm_year = j - 1900;
        tm.tm_mon = mo - 1;
        tm.tm_mday = d;
        tm.tm_hour = h;
        tm.tm_min = mi;
        tm.tm_sec = s;
        return ::timegm(&tm);
    }

    [[nodiscard]] std::set<std::string> Namen(const fs::path& map) const {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(map)) namen.insert(e.path().filename());
        return namen;
    }

    static std::vector<char> Lees(const fs::path& pad) {
        std::ifstream in(pad, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
};

TEST_F(BackupTest, NameCarriesTimePortKindAndDirection) {
    const std::time_t t = Moment(2026, 12, 12, 15, 30, 12);
    EXPECT_EQ(BackupNaam(t, "COM1", ImageKind::K8, BackupRichting::Gelezen),
              "2026-12-12_153012_COM1_8K_gelezen.bin");
    EXPECT_EQ(BackupNaam(t, "/dev/ttyUSB0", ImageKind::K2, BackupRichting::Geprogrammeerd),
              "2026-12-12_153012_ttyUSB0_2K_geprogrammeerd.bin");
    EXPECT_EQ(BackupNaam(t, "/dev/ser ial.1", ImageKind::K8, BackupRichting::Gelezen),
              "2026-12-12_153012_ser-ial-1_8K_gelezen.bin");
    EXPECT_EQ(
        BackupNaam(Moment(2026, 12, 13, 5, 15, 0), "werk", ImageKind::K8, BackupRichting::Bewerkt),
        "2026-12-13_051500_werk_8K_bewerkt.bin");
}

// The names the program gives, and names a person may give a file beside them: only the
// first are the program's own.
TEST_F(BackupTest, OnlyTheProgramsOwnNamesAreBackups) {
    const char* eigen[] = {
        "2026-12-12_153012_COM1_8K_gelezen.bin",
        "2026-12-12_153012_ttyUSB0_2K_geprogrammeerd.bin",
        "2026-12-12_153012_ser-ial-1_8K_gelezen.bin",
        "2026-12-13_051500_werk_8K_bewerkt.bin",
        "2026-01-02_030405_COM2_2K_geprogrammeerd_2.bin",
        "2026-01-02_030405_COM2_2K_geprogrammeerd_17.bin",
        "2024-02-29_235959_poort_8K_gelezen.bin",  // a leap day
        "1970-01-02_000000_COM1_8K_gelezen.bin",
    };
    for (const char* naam : eigen) EXPECT_TRUE(IsBackupNaam(naam)) << naam;

    const char* nietEigen[] = {
        "2026-12-12_153012_COM1_8K_gelezen_BEWAREN.bin",
        "2026-12-12_153012_COM1_8K_gelezen (kopie).bin",
        "2026-12-12_153012_COM1_8K_gelezen-oud.bin",
        " 2026-12-12_153012_COM1_8K_gelezen.bin",
        "0000-00-00_000000_x_gelezen.bin",
        "2026-12-12_153012_COM1_8K_gelezen.bin.bak",
        "2026-12-12_153012_COM1_8K_gelezen.bin~",
        "2026-12-12_153012_COM1_8K_gelezen.BIN",
        "2026-12-12_153012_COM1_8K_Gelezen.bin",
        "2026-12-12_153012_COM1_4K_gelezen.bin",
        "2026-12-12_153012_COM1_8k_gelezen.bin",
        "2026-12-12_153012_COM1_gelezen.bin",
        "2026-12-12_153012__8K_gelezen.bin",
        "2026-12-12_153012_COM 1_8K_gelezen.bin",
        "2026-12-12_153012_COM1_8K_gelezen_.bin",
        "2026-12-12_153012_COM1_8K_gelezen_1.bin",
        "2026-12-12_153012_COM1_8K_gelezen_02.bin",
        "2026-12-12_153012_COM1_8K_gelezen_2_3.bin",
        "2026-12-12_153012_COM1_8K_gelezenx.bin",
        "2026-12-12_153012_COM1_8K_bewerken.bin",
        "2026-13-12_153012_COM1_8K_gelezen.bin",
        "2026-02-30_153012_COM1_8K_gelezen.bin",
        "2025-02-29_153012_COM1_8K_gelezen.bin",
        "2026-12-12_243012_COM1_8K_gelezen.bin",
        "2026-12-12_156012_COM1_8K_gelezen.bin",
        "2026-1-12_153012_COM1_8K_gelezen.bin",
        "2026-12-12 153012_COM1_8K_gelezen.bin",
        "+026-12-12_153012_COM1_8K_gelezen.bin",
        "kopie_2026-12-12_153012_COM1_8K_gelezen.bin",
        "2026-12-12_153012_COM1_8K_gelezen",
        ".bin",
        "",
    };
    for (const char* naam : nietEigen) EXPECT_FALSE(IsBackupNaam(naam)) << "'" << naam << "'";
}

// The clean-up deletes none of the near misses, however old their date, and nothing that is
// not a regular file; it still removes the program's own old backups beside them.
TEST_F(BackupTest, CleanUpLeavesEveryOtherFileAlone) {
    const std::time_t nu = Moment(2026, 12, 12);
    const std::string oud = "2020-01-01_120000_COM1_8K_gelezen";
    const std::vector<std::string> bijna = {
        oud + "_BEWAREN.bin",
        oud + " (kopie).bin",
        oud + "-oud.bin",
        " " + oud + ".bin",
        "0000-00-00_000000_x_gelezen.bin",
        oud + ".bin.bak",
        oud + ".BIN",
        oud + "_1.bin",
        "2020-01-01_120000_COM1_8K_Gelezen.bin",
        "2020-01-01_120000_COM1_4K_gelezen.bin",
        "2020-01-01_120000__8K_gelezen.bin",
        "2020-02-30_120000_COM1_8K_gelezen.bin",
        "2020-01-01_120000_COM1_gelezen.bin",
        "kopie " + oud + ".bin",
    };
    for (const std::string& naam : bijna) std::ofstream(root_ / naam) << "bewaren";
    // Named like a backup but no regular file: a folder, and a link to a file of the user's.
    fs::create_directory(root_ / "2020-01-02_120000_COM1_8K_gelezen.bin");
    std::ofstream(root_ / "werk.bin") << "van de gebruiker";
    fs::create_symlink("werk.bin", root_ / "2020-01-03_120000_COM1_8K_gelezen.bin");
    for (int i = 0; i < 60; ++i) {
        std::ofstream(root_ / BackupNaam(nu - (400 + i) * 86400L, "COM1", ImageKind::K8,
                                         BackupRichting::Gelezen))
            << "o";
    }

    EXPECT_EQ(RuimBackupsOp(root_, nu), 10u);
    const std::set<std::string> namen = Namen(root_);
    for (const std::string& naam : bijna) EXPECT_EQ(namen.count(naam), 1u) << "'" << naam << "'";
    EXPECT_TRUE(fs::is_directory(root_ / "2020-01-02_120000_COM1_8K_gelezen.bin"));
    EXPECT_TRUE(fs::is_symlink(root_ / "2020-01-03_120000_COM1_8K_gelezen.bin"));
    EXPECT_EQ(Lees(root_ / "werk.bin").size(), std::string("van de gebruiker").size());
    EXPECT_EQ(namen.size(), bijna.size() + 3 + kBackupMinimum);
}

// A save killed outright leaves its temporary file; the clean-up removes those of the program's
// own pattern once they are a day old, whatever the number of backups.
TEST_F(BackupTest, CleanUpRemovesOldLeftoversOfSaves) {
    const std::time_t nu = Moment(2026, 12, 12);
    const auto maak = [&](const std::string& naam, std::time_t tijd) {
        std::ofstream(root_ / naam) << "half";
        const timespec tijden[2] = {{tijd, 0}, {tijd, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (root_ / naam).c_str(), tijden, 0), 0);
    };
    maak(".korvain9-Ab3xY9", nu - 2 * 86400);      // two days old: goes
    maak(".korvain9-QQQQQQ", nu - 86400 - 60);     // just over a day: goes
    maak(".korvain9-jong01", nu - 3600);           // a save that may still be running
    maak(".korvain9-Ab3xY", nu - 2 * 86400);       // not the pattern: five letters
    maak(".korvain9-Ab3xY9.bin", nu - 2 * 86400);  // not the pattern
    maak(".korvain9-Ab3-Y9", nu - 2 * 86400);      // not the pattern
    maak("korvain9-Ab3xY9", nu - 2 * 86400);       // not hidden: not the pattern
    fs::create_directory(root_ / ".korvain9-MAP123");

    EXPECT_EQ(RuimBackupsOp(root_, nu), 2u);
    EXPECT_EQ(Namen(root_),
              (std::set<std::string>{".korvain9-jong01", ".korvain9-Ab3xY", ".korvain9-Ab3xY9.bin",
                                     ".korvain9-Ab3-Y9", "korvain9-Ab3xY9", ".korvain9-MAP123"}));
}

// Ctrl+C, SIGTERM or a hang-up while a backup is saved: the backup is written whole, the
// program then ends by the signal, and no temporary file stays in the backup folder.
TEST_F(BackupTest, SignalDuringTheSaveOfABackup) {
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        const fs::path map = root_ / std::to_string(sig);
        EXPECT_EQ(SignaalTijdensSchrijven(sig,
                                          [&] {
                                              (void)BewaarBackup(map, "COM1", ImageKind::K8,
                                                                 BackupRichting::Gelezen, image,
                                                                 Moment(2026, 12, 12));
                                          }),
                  sig);
        EXPECT_EQ(Namen(map), std::set<std::string>{"2026-12-12_120000_COM1_8K_gelezen.bin"});
        const std::vector<char> bytes = Lees(map / "2026-12-12_120000_COM1_8K_gelezen.bin");
        EXPECT_TRUE(
            bytes.size() == image.size() &&
            std::equal(bytes.begin(), bytes.end(), image.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            << "the backup is not the image";
    }
}

TEST_F(BackupTest, FolderFollowsXdgDataHomeThenHome) {
    const char* oudXdg = std::getenv("XDG_DATA_HOME");
    const char* oudHome = std::getenv("HOME");
    const std::string bewaardXdg = oudXdg ? oudXdg : "";
    const std::string bewaardHome = oudHome ? oudHome : "";

    ::setenv("XDG_DATA_HOME", "/data/x", 1);
    ::setenv("HOME", "/home/tech", 1);
    EXPECT_EQ(BackupMap(), "/data/x/korvain9/backups");
    ::setenv("XDG_DATA_HOME", "relatief", 1);  // not absolute: ignored, as the standard says
    EXPECT_EQ(BackupMap(), "/home/tech/.local/share/korvain9/backups");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(BackupMap(), "/home/tech/.local/share/korvain9/backups");

    if (oudXdg) ::setenv("XDG_DATA_HOME", bewaardXdg.c_str(), 1);
    if (oudHome) ::setenv("HOME", bewaardHome.c_str(), 1);
}

TEST_F(BackupTest, WritesExactBytesOfTheKindIntoANewFolder) {
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 13 + 5);
    const fs::path map = root_ / "a" / "b" / "backups";
    const std::time_t t = Moment(2026, 12, 12, 15, 30, 12);

    for (const ImageKind kind : {ImageKind::K8, ImageKind::K2}) {
        SCOPED_TRACE(kind == ImageKind::K8 ? "8K" : "2K");
        const BackupResultaat r =
            BewaarBackup(map, "COM1", kind, BackupRichting::Gelezen, image, t);
        ASSERT_TRUE(r.ok) << r.fout;
        const std::vector<char> bytes = Lees(r.pad);
        ASSERT_EQ(bytes.size(), ImageBytes(kind));
        EXPECT_TRUE(
            std::equal(bytes.begin(), bytes.end(), image.begin(),
                       [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    }
    EXPECT_EQ(Namen(map), (std::set<std::string>{"2026-12-12_153012_COM1_8K_gelezen.bin",
                                                 "2026-12-12_153012_COM1_2K_gelezen.bin"}));
}

// A backup holds the radio's passwords: with the usual umask 022 its folders and the file
// are still for the user alone.
TEST_F(BackupTest, BackupsAreTheUsersAlone) {
    const AndereUmask umask(0022);
    const fs::path map = root_ / "data" / "korvain9" / "backups";
    const BackupResultaat r = BewaarBackup(map, "COM1", ImageKind::K8, BackupRichting::Gelezen,
                                           Image{}, Moment(2026, 12, 12));
    ASSERT_TRUE(r.ok) << r.fout;
    EXPECT_EQ(Rechten(r.pad), 0600);
    EXPECT_EQ(Rechten(map), 0700);
    EXPECT_EQ(Rechten(map.parent_path()), 0700);
}

// A folder not named as the program names its backup folder (a test's, one below /tmp) is made
// private itself, but the folder above it stays as it is.
TEST_F(BackupTest, TheFolderAboveAGivenFolderStaysAsItIs) {
    const AndereUmask umask(0022);
    fs::permissions(root_, fs::perms(0755));
    const fs::path map = root_ / "los";
    const BackupResultaat r = BewaarBackup(map, "COM1", ImageKind::K8, BackupRichting::Gelezen,
                                           Image{}, Moment(2026, 12, 12));
    ASSERT_TRUE(r.ok) << r.fout;
    EXPECT_EQ(Rechten(map), 0700);
    EXPECT_EQ(Rechten(root_), 0755);
}

TEST_F(BackupTest, SecondBackupInTheSameSecondKeepsTheFirst) {
    Image a{}, b{};
    a.fill(0x11);
    b.fill(0x22);
    const std::time_t t = Moment(2026, 1, 2, 3, 4, 5);
    const auto r1 =
        BewaarBackup(root_, "COM2", ImageKind::K2, BackupRichting::Geprogrammeerd, a, t);
    const auto r2 =
        BewaarBackup(root_, "COM2", ImageKind::K2, BackupRichting::Geprogrammeerd, b, t);
    ASSERT_TRUE(r1.ok && r2.ok);
    EXPECT_NE(r1.pad, r2.pad);
    EXPECT_EQ(fs::path(r2.pad).filename(), "2026-01-02_030405_COM2_2K_geprogrammeerd_2.bin");
    EXPECT_EQ(Lees(r1.pad), std::vector<char>(2048, 0x11));
    EXPECT_EQ(Lees(r2.pad), std::vector<char>(2048, 0x22));
}

TEST_F(BackupTest, UnwritableFolderIsReportedNotThrown) {
    // A plain file where a folder should be: no permission trick, so it holds as root too.
    const fs::path bestand = root_ / "bestand";
    std::ofstream(bestand) << "x";
    Image image{};
    const auto r = BewaarBackup(bestand / "backups", "COM1", ImageKind::K8, BackupRichting::Gelezen,
                                image, Moment(2026, 1, 1));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.fout.find(bestand.string()), std::string::npos) << r.fout;
    const auto leeg = BewaarBackup("", "COM1", ImageKind::K8, BackupRichting::Gelezen, image, 0);
    EXPECT_FALSE(leeg.ok);
    EXPECT_FALSE(leeg.fout.empty());
}

// Retention over folders of dated files: the newest 50 always stay, older than 365 days goes.
TEST_F(BackupTest, RetentionKeepsAYearAndAtLeastFifty) {
    struct Geval {
        const char* naam;
        int recent;  // backups of the last days
        int oud;     // backups of more than a year ago
        int blijft;
    };
    const Geval gevallen[] = {
        {"few and all old: all stay", 0, 30, 30},
        {"exactly fifty old: all stay", 0, 50, 50},
        {"old beyond the newest fifty go", 10, 60, 50},
        {"a year of backups stays whole", 80, 5, 80},
        {"recent fill the fifty, old go", 50, 7, 50},
    };
    const std::time_t nu = Moment(2026, 12, 12);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const fs::path map = root_ / g.naam;
        fs::create_directories(map);
        std::set<std::string> nieuwste;
        for (int i = 0; i < g.recent; ++i) {
            const auto naam =
                BackupNaam(nu - i * 3600, "COM1", ImageKind::K8, BackupRichting::Gelezen);
            std::ofstream(map / naam) << "r";
        }
        for (int i = 0; i < g.oud; ++i) {
            const auto naam = BackupNaam(nu - (366 + i) * 86400L, "COM3", ImageKind::K2,
                                         BackupRichting::Geprogrammeerd);
            std::ofstream(map / naam) << "o";
        }
        std::ofstream(map / "notities.txt") << "niet van ons";
        std::ofstream(map / "2020-01-01_000000_COM1_8K_iets.bin") << "ook niet";

        RuimBackupsOp(map, nu);
        const auto namen = Namen(map);
        EXPECT_EQ(namen.size(), static_cast<std::size_t>(g.blijft + 2));
        EXPECT_EQ(namen.count("notities.txt"), 1U);
        // Whatever went, the newest that stayed is the newest that was there.
        if (g.recent > 0) {
            EXPECT_EQ(namen.count(BackupNaam(nu, "COM1", ImageKind::K8, BackupRichting::Gelezen)),
                      1U);
        }
    }
}

TEST_F(BackupTest, WritingABackupPrunesTheFolder) {
    const std::time_t nu = Moment(2026, 12, 12);
    for (int i = 0; i < 60; ++i) {
        std::ofstream(root_ / BackupNaam(nu - (400 + i) * 86400L, "COM1", ImageKind::K8,
                                         BackupRichting::Gelezen))
            << "o";
    }
    Image image{};
    ASSERT_TRUE(BewaarBackup(root_, "COM1", ImageKind::K8, BackupRichting::Gelezen, image, nu).ok);
    EXPECT_EQ(Namen(root_).size(), kBackupMinimum);
}

}  // namespace
}  // namespace eeprom
