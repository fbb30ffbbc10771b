// The one rule for what COMn is: the link in the ports folder, else ttyUSB, else ttyS, and the
// names that count as "COMn".
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "ComKoppeling.h"

namespace {

namespace fs = std::filesystem;
using poorten::TComToewijzing;
using poorten::TKoppeling;

// A ports folder of its own, removed afterwards.
class ComKoppeling : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string sjabloon = std::string(tmp && *tmp ? tmp : "/tmp") + "/comkoppeling-XXXXXX";
        ASSERT_NE(::mkdtemp(sjabloon.data()), nullptr);
        basis_ = sjabloon;
        map_ = basis_ + "/ports";
        fs::create_directories(map_);
    }
    void TearDown() override {
        std::error_code fout;
        fs::remove_all(basis_, fout);
    }

    std::string basis_;
    std::string map_;
};

TEST_F(ComKoppeling, LinkThenUsbThenOnBoardPort) {
    fs::create_symlink("/dev/pts/7", map_ + "/com1");           // a simulator that is running
    fs::create_symlink("/dev/pts/nergens", map_ + "/com2");     // dangling: still the user's
    fs::create_symlink("../../../etc/passwd", map_ + "/com3");  // leads out: never followed here
    fs::create_symlink("/dev/ttyUSB5", map_ + "/com0");         // a link even names COM0
    std::ofstream(map_ + "/com6") << "";                        // any entry of that name counts
    fs::create_directory(map_ + "/com7");
    // The /dev nodes as the asker's root sees them; the links are not asked about.
    const std::set<std::string> aanwezig{"/dev/pts/7", "/dev/ttyUSB3", "/dev/ttyS3", "/dev/ttyS4"};
    const auto bestaat = [&](const std::string& pad) { return aanwezig.count(pad) > 0; };
    const struct {
        long long n;
        std::optional<TKoppeling> via;
        std::string pad;
    } gevallen[] = {
        {1, TKoppeling::PoortenMap, map_ + "/com1"},
        {2, TKoppeling::PoortenMap, map_ + "/com2"},
        {3, TKoppeling::PoortenMap, map_ + "/com3"},
        {0, TKoppeling::PoortenMap, map_ + "/com0"},
        {6, TKoppeling::PoortenMap, map_ + "/com6"},
        {7, TKoppeling::PoortenMap, map_ + "/com7"},
        {4, TKoppeling::TtyUsbNummer, "/dev/ttyUSB3"},  // goes before the ttyS3 there too
        {5, TKoppeling::TtySNummer, "/dev/ttyS4"},
        {40, TKoppeling::TtySNummer, "/dev/ttyS39"},  // nothing there: opening tells
        {LLONG_MAX, TKoppeling::TtySNummer, "/dev/ttyS" + std::to_string(LLONG_MAX - 1)},
        {-1, std::nullopt, ""},  // no link, no device
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.n);
        const std::optional<TComToewijzing> c = poorten::ComApparaat(g.n, map_, bestaat);
        ASSERT_EQ(c.has_value(), g.via.has_value());
        if (!c) continue;
        EXPECT_EQ(c->nummer, g.n);
        EXPECT_EQ(c->via, *g.via);
        EXPECT_EQ(c->pad, g.pad);
    }
    // Without a link COM0 is no port at all.
    fs::remove(map_ + "/com0");
    EXPECT_FALSE(poorten::ComApparaat(0, map_, bestaat).has_value());
}

TEST_F(ComKoppeling, AMissingPortsFolderLeavesTheDevices) {
    const auto bestaat = [](const std::string& pad) { return pad == "/dev/ttyUSB0"; };
    const std::optional<TComToewijzing> c =
        poorten::ComApparaat(1, basis_ + "/bestaat-niet", bestaat);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->pad, "/dev/ttyUSB0");
}

TEST_F(ComKoppeling, CandidatesInTheRulesOrder) {
    fs::create_symlink("/dev/pts/nergens", map_ + "/com2");
    const auto paden = [&](long long n) {
        std::vector<std::string> p;
        for (const TComToewijzing& k : poorten::ComKandidaten(n, map_)) p.push_back(k.pad);
        return p;
    };
    EXPECT_EQ(paden(1), (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS0"}));
    EXPECT_EQ(paden(2), (std::vector<std::string>{map_ + "/com2"}));
    EXPECT_TRUE(paden(0).empty());
}

TEST(ComNummer, OnlyComAndDigits) {
    const struct {
        const char* naam;
        std::optional<long long> nummer;
    } gevallen[] = {
        {"COM1", 1},
        {"com2", 2},
        {"cOm007", 7},
        {"COM0", 0},
        {"COM99999999999999999999", LLONG_MAX},
        {"COM", std::nullopt},
        {"COM1a", std::nullopt},
        {"COM-1", std::nullopt},
        {"COM+1", std::nullopt},
        {" COM1", std::nullopt},
        {"COM 1", std::nullopt},
        {"CON1", std::nullopt},
        {"ttyUSB0", std::nullopt},
        {"/dev/ttyS0", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(poorten::ComNummer(g.naam), g.nummer) << "'" << g.naam << "'";
    }
}

TEST(ComToewijzing, SaysHowItIsReached) {
    EXPECT_EQ((TComToewijzing{2, TKoppeling::PoortenMap, "/home/a/.korvain9/ports/com2"}).Hoe(),
              "link com2 in de poortenmap");
    EXPECT_EQ((TComToewijzing{1, TKoppeling::TtyUsbNummer, "/dev/ttyUSB0"}).Hoe(), "ttyUSB-nummer");
    EXPECT_EQ((TComToewijzing{1, TKoppeling::TtySNummer, "/dev/ttyS0"}).Hoe(), "ttyS-nummer");
}

}  // namespace
