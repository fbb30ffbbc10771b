#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "TekstBestand.h"

namespace {

namespace fs = std::filesystem;

class TekstBestand : public ::testing::Test {
protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("korvain-tekst-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }
    std::string Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(Pad(naam), std::ios::binary) << inhoud;
        return Pad(naam);
    }

    fs::path map_;
};

TEST_F(TekstBestand, ReadsARegularFileOrALinkToOne) {
    const std::string pad = Schrijf("kanalen.csv", std::string("a,b\r\n\0c", 7));
    fs::create_symlink(pad, Pad("koppeling.csv"));
    for (const std::string& p : {pad, Pad("koppeling.csv")}) {
        std::string inhoud;
        std::string fout;
        ASSERT_TRUE(eeprom::LeesTekstBestand(p, inhoud, fout)) << fout;
        EXPECT_EQ(inhoud, std::string("a,b\r\n\0c", 7));
    }
}

TEST_F(TekstBestand, RefusesWhatIsNoSmallRegularFile) {
    ASSERT_EQ(::mkfifo(Pad("fifo").c_str(), 0600), 0);
    fs::create_directory(Pad("map"));
    // A sparse file takes no room on disk but would take its whole size in memory.
    { std::ofstream(Pad("groot.csv")); }
    fs::resize_file(Pad("groot.csv"), 100ull * 1024 * 1024);
    Schrijf("net-te-groot.csv", std::string(eeprom::kMaxTekstBestand + 1, 'x'));
    const struct {
        const char* naam;
        std::string pad;
        std::string fout;
    } gevallen[] = {
        {"FIFO without a writer", Pad("fifo"),
         "'" + Pad("fifo") + "' is een FIFO (benoemde pijp), geen gewoon bestand"},
        {"folder", Pad("map"), "'" + Pad("map") + "' is een map, geen gewoon bestand"},
        {"endless device", "/dev/zero", "'/dev/zero' is een apparaat, geen gewoon bestand"},
        {"large sparse file", Pad("groot.csv"),
         "'" + Pad("groot.csv") +
             "' is te groot: 104857600 bytes, hoogstens 1048576 (een volledige kanaaltabel is "
             "ongeveer 33 KB)"},
        {"one byte over", Pad("net-te-groot.csv"),
         "'" + Pad("net-te-groot.csv") + "' is te groot: 1048577 bytes, hoogstens 1048576"},
        {"missing", Pad("weg.csv"),
         "'" + Pad("weg.csv") + "' kan niet gelezen worden: het bestand bestaat niet"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::string inhoud = "vooraf";
        std::string fout;
        EXPECT_FALSE(eeprom::LeesTekstBestand(g.pad, inhoud, fout));
        EXPECT_EQ(fout.substr(0, g.fout.size()), g.fout);
        EXPECT_EQ(inhoud, "vooraf");
    }
}

// What is not a regular file is refused without being opened: opening a serial device raises
// its control lines, whatever is read afterwards.
TEST_F(TekstBestand, WhatIsNoRegularFileIsNotOpened) {
    ASSERT_EQ(::mkfifo(Pad("fifo").c_str(), 0600), 0);
    const int waker = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(waker, 0);
    ASSERT_GE(::inotify_add_watch(waker, Pad("fifo").c_str(), IN_OPEN), 0);
    std::string inhoud;
    std::string fout;
    EXPECT_FALSE(eeprom::LeesTekstBestand(Pad("fifo"), inhoud, fout));
    alignas(inotify_event) char buf[4096];
    EXPECT_LT(::read(waker, buf, sizeof buf), 0) << "the FIFO was opened";
    ::close(waker);
}

TEST_F(TekstBestand, TheLimitItselfIsRead) {
    const std::string pad = Schrijf("precies.csv", std::string(eeprom::kMaxTekstBestand, 'x'));
    std::string inhoud;
    std::string fout;
    ASSERT_TRUE(eeprom::LeesTekstBestand(pad, inhoud, fout)) << fout;
    EXPECT_EQ(inhoud.size(), eeprom::kMaxTekstBestand);
}

}  // namespace
