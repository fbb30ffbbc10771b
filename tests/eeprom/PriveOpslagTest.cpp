#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AndereUmask.h"
#include "PriveOpslag.h"
#include "TijdelijkeMap.h"

namespace eeprom {
namespace {

namespace fs = std::filesystem;

std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Schrijf(const fs::path& pad, const std::string& inhoud, mode_t rechten) {
    std::ofstream(pad, std::ios::binary) << inhoud;
    fs::permissions(pad, static_cast<fs::perms>(rechten));
}

// Whatever the umask, even one that takes the owner's own permissions, what is made is for
// the owner alone and usable by them.
class PriveOpslagTest : public ::testing::TestWithParam<mode_t> {
protected:
    TijdelijkeMap tmp_{"korvain9-prive"};
};

TEST_P(PriveOpslagTest, NewFoldersAndFilesAreTheOwnersAlone) {
    const AndereUmask umask(GetParam());
    const fs::path map = tmp_.Pad() / "state" / "korvain9" / "sporen";
    std::string fout;
    ASSERT_TRUE(MaakPriveMap(map.string(), 2, fout)) << fout;
    for (const fs::path& p : {tmp_.Pad() / "state", tmp_.Pad() / "state" / "korvain9", map}) {
        EXPECT_EQ(Rechten(p), 0700) << p;
    }

    const fs::path bestand = map / "spoor.txt";
    ASSERT_TRUE(SchrijfPriveBestand(bestand.string(), "F9 0F", 5).ok);
    EXPECT_EQ(Rechten(bestand), 0600);
    EXPECT_EQ(Lees(bestand), "F9 0F");

    const fs::path db = map / "logboek.sqlite";
    ASSERT_TRUE(MaakPriveBestand(db.string(), true, fout)) << fout;
    EXPECT_EQ(Rechten(db), 0600);
}

INSTANTIATE_TEST_SUITE_P(Umasks, PriveOpslagTest, ::testing::Values(0000, 0022, 0077, 0277));

class PriveBestaandTest : public ::testing::Test {
protected:
    TijdelijkeMap tmp_{"korvain9-prive"};
    AndereUmask umask_{0022};
};

// An earlier version left the program's folders 0755: they are tightened, the folders above
// them (the user's ~/.local/state, a folder they named) stay as they are.
TEST_F(PriveBestaandTest, OnlyTheProgramsOwnFoldersAreTightened) {
    const fs::path boven = tmp_.Pad() / "state";
    const fs::path eigen = boven / "korvain9";
    const fs::path map = eigen / "sporen";
    fs::create_directories(map);
    for (const fs::path& p : {boven, eigen, map}) fs::permissions(p, fs::perms(0755));

    std::string fout;
    ASSERT_TRUE(MaakPriveMap(map.string() + "/", 2, fout)) << fout;
    EXPECT_EQ(Rechten(boven.string()), 0755);
    EXPECT_EQ(Rechten(eigen.string()), 0700);
    EXPECT_EQ(Rechten(map.string()), 0700);
}

// Only a path that ends as the program names its folders has own parts above its last; a
// shared folder (sticky, as /tmp) is never tightened, whatever the count says.
TEST_F(PriveBestaandTest, AFolderGivenOtherwiseLeavesWhatIsAboveItAlone) {
    const struct {
        const char* map;
        std::size_t eigen;
    } gevallen[] = {
        {"/home/a/.local/share/korvain9/backups", 2},
        {"/home/a/.local/share/korvain9/backups/", 2},
        {"/tmp/korvain9-test-x1", 1},
        {"/tmp/backups", 1},
        {"/tmp/xkorvain9/backups", 1},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(EigenDelen(g.map, "/korvain9/backups"), g.eigen) << g.map;
    }

    const fs::path gedeeld = tmp_.Pad() / "gedeeld";
    fs::create_directories(gedeeld);
    fs::permissions(gedeeld, fs::perms(01777));
    const fs::path map = gedeeld / "sporen";
    std::string fout;
    ASSERT_TRUE(MaakPriveMap(map.string(), 2, fout)) << fout;
    EXPECT_EQ(fs::status(gedeeld).permissions() & fs::perms::mask, fs::perms(01777));
    EXPECT_EQ(Rechten(map.string()), 0700);
}

// A world-readable file left by an earlier version loses group and others on the next write,
// whether it is replaced or, with a second hard link, written in place.
TEST_F(PriveBestaandTest, ExistingFilesAreTightenedOnTheNextWrite) {
    struct Geval {
        const char* naam;
        bool tweedeLink;
        mode_t voor;
        mode_t na;
    };
    const Geval gevallen[] = {
        {"vervangen", false, 0644, 0600},
        {"ter plaatse", true, 0664, 0600},
        {"de rechten van de eigenaar blijven", false, 0644 | 0100, 0700},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const fs::path pad = tmp_.Pad() / (std::string(g.naam) + ".txt");
        Schrijf(pad, "oud", g.voor);
        if (g.tweedeLink) fs::create_hard_link(pad, tmp_.Pad() / (std::string(g.naam) + ".link"));
        ASSERT_TRUE(SchrijfPriveBestand(pad.string(), "nieuw", 5).ok);
        EXPECT_EQ(Rechten(pad.string()), static_cast<int>(g.na));
        EXPECT_EQ(Lees(pad), "nieuw");
    }
}

TEST_F(PriveBestaandTest, AFileAnotherLibraryWritesIsMadeOrTightened) {
    const fs::path db = tmp_.Pad() / "logboek.sqlite";
    const fs::path wal = tmp_.Pad() / "logboek.sqlite-wal";
    std::string fout;
    // Not asked to make it: a missing file stays missing.
    ASSERT_TRUE(MaakPriveBestand(wal.string(), false, fout)) << fout;
    EXPECT_FALSE(fs::exists(wal));

    Schrijf(db, "inhoud", 0644);
    Schrijf(wal, "journaal", 0644);
    ASSERT_TRUE(MaakPriveBestand(db.string(), true, fout)) << fout;
    ASSERT_TRUE(MaakPriveBestand(wal.string(), false, fout)) << fout;
    EXPECT_EQ(Rechten(db.string()), 0600);
    EXPECT_EQ(Rechten(wal.string()), 0600);
    EXPECT_EQ(Lees(db), "inhoud");  // an existing file is never emptied
}

TEST_F(PriveBestaandTest, AFolderThatCannotBeMadeIsNamed) {
    const fs::path bestand = tmp_.Pad() / "bestand";
    Schrijf(bestand, "x", 0644);
    std::string fout;
    EXPECT_FALSE(MaakPriveMap((bestand / "korvain9").string(), 1, fout));
    EXPECT_NE(fout.find(bestand.string()), std::string::npos) << fout;
}

}  // namespace
}  // namespace eeprom
