// korvain9-cli rapport as a process: what the archive holds (read back with the system's own
// tar), the last five traces without the password and, unless asked, without the radio's
// contents, the ledger's last twenty rows, and never the shared ledger's password.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BestandInhoud.h"
#include "CliProces.h"
#include "NaOverdracht.h"
#include "NepSysteem.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The radio's password and contents: bytes that stand out in a trace's hex.
const Bytes kVerzoek = {0xF9, 0x0F, 0x1A, 0x2B, 0x3C, 0x4D, 0x00, 0x00, 0x08, 0x00};
constexpr std::uint8_t kInhoud = 0xE7;

class Rapport : public ::testing::Test {
protected:
    void SetUp() override {
        basis = sys.Wortel() + "/werk";
        fs::create_directories(basis);
        omgeving = {"XDG_DATA_HOME=" + basis + "/data", "XDG_STATE_HOME=" + basis + "/toestand",
                    "KORVAIN9_SYSTEEMWORTEL=" + sys.Wortel(),
                    "KORVAIN9_PORTS_DIR=" + sys.PoortenMap(), "KORVAIN9_LOGBOEK="};
        for (const std::string& z : omgeving) {
            const std::size_t is = z.find('=');
            ::setenv(z.substr(0, is).c_str(), z.substr(is + 1).c_str(), 1);
        }
        sys.VoegToe({"ttyUSB0", "ftdi_sio", "0403", "6001", "FTDI", "FT232R USB UART", "A1", 2, "",
                     "188:0"});
    }
    void TearDown() override {
        for (const char* n : {"XDG_DATA_HOME", "XDG_STATE_HOME", "KORVAIN9_SYSTEEMWORTEL",
                              "KORVAIN9_PORTS_DIR", "KORVAIN9_LOGBOEK"}) {
            ::unsetenv(n);
        }
    }

    // `n` reads of a 2K radio, each through the post-transfer step as the program does it:
    // a trace, a backup and a row in the ledger.
    void Overdrachten(int n, const std::string& poort = "COM1", const Bytes& ervoor = {}) {
        for (int i = 0; i < n; ++i) {
            auto spoor = std::make_shared<TSpoor>();
            spoor->Begin();
            spoor->ZetBeginTijd(std::chrono::system_clock::from_time_t(1'800'000'000) +
                                std::chrono::seconds(i));
            spoor->VoegToe(100, TSpoorSoort::Uit, kVerzoek.data(), kVerzoek.size());
            Bytes antwoord = ervoor;  // a stray byte on the line before the echo
            antwoord.insert(antwoord.end(), kVerzoek.begin(), kVerzoek.end());
            antwoord.insert(antwoord.end(), {0xF8, 0x46});
            antwoord.insert(antwoord.end(), 2048, kInhoud);
            spoor->VoegToe(5000, TSpoorSoort::In, antwoord.data(), antwoord.size());
            TOverdrachtResultaat r;
            r.poort = poort;
            r.grootte = 2048;
            r.aantal = static_cast<int>(antwoord.size());
            r.image.assign(2048, kInhoud);
            r.image[0] = static_cast<std::uint8_t>(i);  // each backup its own
            r.spoor = spoor;
            logboek::TOverdrachtContext context;
            context.programma = "korvain9-cli";
            const logboek::TVastlegging v =
                logboek::TNaOverdracht().LegVast(r, context, 1'800'000'000 + i);
            ASSERT_TRUE(v.waarschuwingen.empty()) << v.waarschuwingen[0];
        }
    }

    // Runs rapport and unpacks the archive it wrote; the files by name.
    std::vector<std::string> Maak(const std::vector<std::string>& extra,
                                  std::vector<std::string> zet = {}) {
        fs::remove_all(basis + "/uit");
        fs::create_directories(basis + "/uit");
        std::vector<std::string> args = {"rapport", "-o", "r.tar.gz"};
        args.insert(args.end(), extra.begin(), extra.end());
        zet.insert(zet.end(), omgeving.begin(), omgeving.end());
        const CliUitkomst u = LopendeCli(args, basis + "/uit", std::string(), zet).Wacht();
        EXPECT_EQ(u.code, 0) << u.fout;
        EXPECT_EQ(u.fout, "");
        EXPECT_EQ(u.uit.rfind("Rapport geschreven naar r.tar.gz:\n", 0), 0u) << u.uit;
        uit = u.uit;
        const std::string opdracht = "cd '" + basis + "/uit' && tar -xzf r.tar.gz";
        EXPECT_EQ(std::system(opdracht.c_str()), 0);
        std::vector<std::string> namen;
        for (const auto& e : fs::recursive_directory_iterator(basis + "/uit/korvain9-rapport")) {
            if (e.is_regular_file()) {
                namen.push_back(fs::relative(e.path(), basis + "/uit/korvain9-rapport").string());
            }
        }
        std::sort(namen.begin(), namen.end());
        // The listing on standard output names the same files.
        for (const std::string& n : namen) {
            EXPECT_NE(u.uit.find("  korvain9-rapport/" + n + "\n"), std::string::npos) << n;
        }
        return namen;
    }
    std::string Bestand(const std::string& naam) const {
        return BestandInhoud(basis + "/uit/korvain9-rapport/" + naam);
    }

    NepSysteem sys;
    std::string basis;
    std::string uit;  // what the last Maak printed
    std::vector<std::string> omgeving;
};

TEST_F(Rapport, WhatHelpsAndNoSecret) {
    Overdrachten(25);
    const std::vector<std::string> namen =
        Maak({}, {"KORVAIN9_LOGBOEK=postgresql://wie:geheim123@127.0.0.1:1/logboek"});
    // The five newest traces, by their start: seconds 20 to 24.
    std::vector<std::string> sporen;
    for (const std::string& n : namen) {
        if (n.rfind("sporen/", 0) == 0) sporen.push_back(n);
    }
    ASSERT_EQ(sporen.size(), 5u);
    EXPECT_EQ(namen.size(), 5u + 6u);
    for (const char* n : {"LEESMIJ.txt", "versies.txt", "poorten.txt", "poorten.json", "dokter.txt",
                          "logboek.txt"}) {
        EXPECT_TRUE(std::count(namen.begin(), namen.end(), n)) << n;
    }
    for (const std::string& n : sporen) {
        const std::string tekst = Bestand(n);
        EXPECT_NE(tekst.find("->  F9 0F ** ** ** ** 00 00 08 00\n"), std::string::npos) << n;
        EXPECT_NE(tekst.find("<-  F9 0F ** ** ** ** 00 00 08 00 F8 46 ** ** ** **\n"),
                  std::string::npos);
        EXPECT_EQ(tekst.find("E7"), std::string::npos) << n;
        EXPECT_EQ(tekst.find("1A"), std::string::npos) << n;
        EXPECT_NE(tekst.find("# verborgen: paswoord, inhoud van de radio\n"), std::string::npos);
    }
    // The shared ledger named, not reachable: named without its password, as is everything.
    const std::string logboek = Bestand("logboek.txt");
    EXPECT_NE(logboek.find("127.0.0.1"), std::string::npos) << logboek;
    for (const std::string& n : namen)
        EXPECT_EQ(Bestand(n).find("geheim123"), std::string::npos) << n;

    const std::string versies = Bestand("versies.txt");
    EXPECT_EQ(versies.rfind("korvain9-cli 1.6.0.11\nQt 6.", 0), 0u) << versies;
    EXPECT_NE(versies.find("\nkernel: Linux "), std::string::npos);
    EXPECT_NE(versies.find("\ndistributie: "), std::string::npos);
    // What poorten says, as it says it.
    const CliUitkomst poorten = LopendeCli({"poorten"}, basis, std::string(), omgeving).Wacht();
    EXPECT_EQ(Bestand("poorten.txt"), poorten.uit);
    const std::string dokter = Bestand("dokter.txt");
    for (const char* com : {"COM1 = /dev/ttyUSB0\n", "\nCOM2\n", "\nCOM3\n", "\nCOM4\n"}) {
        EXPECT_NE(dokter.find(com), std::string::npos) << com;
    }
}

// A stray byte before the radio's echo moves the password from where it is expected: it is
// hidden all the same.
TEST_F(Rapport, ThePasswordIsHiddenWhereverTheEchoPutsIt) {
    Overdrachten(1, "COM1", {0x55});
    std::vector<std::string> sporen;
    for (const std::string& n : Maak({})) {
        if (n.rfind("sporen/", 0) == 0) sporen.push_back(n);
    }
    ASSERT_EQ(sporen.size(), 1u);
    const std::string tekst = Bestand(sporen[0]);
    EXPECT_NE(tekst.find("<-  55 F9 "), std::string::npos) << tekst;
    for (const char* b : {"1A", "2B", "3C", "4D"}) EXPECT_EQ(tekst.find(b), std::string::npos) << b;
}

// A port named by its long by-id path gives a trace name longer than a tar name field holds:
// the trace still goes along, whole.
TEST_F(Rapport, ATraceWithALongPortNameGoesAlong) {
    Overdrachten(1,
                 "/dev/serial/by-id/"
                 "usb-Prolific_Technology_Inc._USB-Serial_Controller_D_ABCDEFGH-if00-port0");
    std::vector<std::string> sporen;
    for (const std::string& n : Maak({})) {
        if (n.rfind("sporen/", 0) == 0) sporen.push_back(n);
    }
    ASSERT_EQ(sporen.size(), 1u);
    EXPECT_GT(("korvain9-rapport/" + sporen[0]).size(), 100u) << sporen[0];
    EXPECT_NE(Bestand(sporen[0]).find("# uitkomst:"), std::string::npos) << Bestand(sporen[0]);
}

// A trace far larger than any transfer leaves (here 400 MB, sparse) is left out by its size,
// before it is read.
TEST_F(Rapport, AHugeTraceIsLeftOutUnread) {
    Overdrachten(1);
    const std::string naam = "2099-01-01_000000.000_COM1_lezen.txt";  // the newest
    const std::string pad = basis + "/toestand/korvain9/sporen/" + naam;
    { std::ofstream maak(pad); }
    fs::resize_file(pad, 400ULL * 1024 * 1024);
    const std::vector<std::string> namen = Maak({});
    ASSERT_TRUE(std::count(namen.begin(), namen.end(), "sporen/" + naam + ".weggelaten"));
    const std::string reden = Bestand("sporen/" + naam + ".weggelaten");
    EXPECT_NE(reden.find("is te groot: 419430400 bytes"), std::string::npos) << reden;
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "sporen/" + naam), 0);
}

TEST_F(Rapport, TheLedgersLastTwentyRows) {
    Overdrachten(25);
    (void)Maak({});
    const std::string logboek = Bestand("logboek.txt");
    // A title line, then twenty rows of the local ledger, newest first.
    EXPECT_EQ(std::count(logboek.begin(), logboek.end(), '\n'), 2 + 1 + 20) << logboek;
    EXPECT_NE(logboek.find("\nNr "), std::string::npos);
    EXPECT_NE(logboek.find("\n25 "), std::string::npos);
    EXPECT_NE(logboek.find("\n6 "), std::string::npos);
    EXPECT_EQ(logboek.find("\n5 "), std::string::npos);
}

TEST_F(Rapport, WithImagesTheRadiosContentsGoAlong) {
    Overdrachten(7);
    const std::vector<std::string> namen = Maak({"--met-images"});
    std::vector<std::string> images;
    for (const std::string& n : namen) {
        if (n.rfind("images/", 0) == 0) images.push_back(n);
    }
    ASSERT_EQ(images.size(), 5u);
    // The images hold the radio's passwords: the user is told, and the report is theirs alone.
    EXPECT_NE(uit.find("de images in het rapport bevatten de paswoorden van de radio"),
              std::string::npos)
        << uit;
    EXPECT_NE(Bestand("LEESMIJ.txt").find("paswoorden"), std::string::npos);
    EXPECT_EQ(fs::status(basis + "/uit/r.tar.gz").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& n : images) {
        EXPECT_EQ(Bestand(n), BestandInhoud(basis + "/data/korvain9/backups/" +
                                            fs::path(n).filename().string()));
    }
    for (const std::string& n : namen) {
        if (n.rfind("sporen/", 0) != 0) continue;
        const std::string tekst = Bestand(n);
        EXPECT_NE(tekst.find("F8 46 E7 E7"), std::string::npos) << n;
        EXPECT_EQ(tekst.find("1A"), std::string::npos) << n;
    }
}

TEST_F(Rapport, NoReportWithoutAFolderToWriteIt) {
    const CliUitkomst u =
        LopendeCli({"rapport", "-o", "weg/r.tar.gz"}, basis, std::string(), omgeving).Wacht();
    EXPECT_EQ(u.code, 2);
    EXPECT_EQ(u.uit, "");
    EXPECT_EQ(u.fout.rfind("korvain9-cli: rapport: 'weg/r.tar.gz' kan niet geschreven worden: ", 0),
              0u)
        << u.fout;
}

}  // namespace
