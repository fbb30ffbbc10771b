// The channel table through a real spreadsheet and back: LibreOffice Calc, headless, opens the
// CSV as a user's Calc does when the file is double-clicked (its import dialog's default
// settings, in a Dutch or an English locale), saves it as CSV again, and csv-in of what it
// wrote must give back the very same image.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "BestandInhoud.h"
#include "CliProces.h"
#include "ImageFile.h"
#include "KanaalCsv.h"
#include "TestImages.h"
#include "TijdelijkeMap.h"
#include "ValueTables.h"

namespace {

namespace fs = std::filesystem;
using eeprom::Image;
using eeprom::ImageKind;

// A radio's channel plan: channel numbers counting up (with leading zeros), frequencies from
// 4 m to 70 cm with their repeater shifts, and every value of every list used, the lists
// cycling at their own lengths. Some records carry bits the grid does not show.
Image Kanaalplan(ImageKind soort, unsigned variant) {
    Image image = testimages::Leeg(soort);
    const int n = eeprom::ChannelCount(soort);
    const char* const banden[] = {"068.", "145.", "438.", "000.", "172."};
    for (int p = 1; p <= n; ++p) {
        const auto i = static_cast<std::size_t>(p + static_cast<int>(variant));
        char nummer[8];
        std::snprintf(nummer, sizeof nummer, "%03d", (p * 7 + static_cast<int>(variant)) % 1000);
        eeprom::SchrijfKanaalVeld(image, 0, p, nummer);
        char decimalen[8];
        std::snprintf(decimalen, sizeof decimalen, "%05d", static_cast<int>((i * 1250) % 100000));
        const std::string tx = std::string(banden[i % 5]) + decimalen;
        std::snprintf(decimalen, sizeof decimalen, "%05d",
                      static_cast<int>((i * 625 + 60000) % 100000));
        const std::string rx = std::string(banden[(i + i / 5) % 5]) + decimalen;
        eeprom::SchrijfKanaalVeld(image, 1, p, tx);
        eeprom::SchrijfKanaalVeld(image, 2, p, rx);
        eeprom::SchrijfKanaalVeld(image, 6, p, i % 2 ? "Ja" : "Nee");
        eeprom::SchrijfKanaalVeld(image, 7, p, i % 3 ? "Nee" : "Ja");
        for (const int c : {3, 4, 5, 8, 9, 10, 11, 12, 13}) {
            const auto lijst = eeprom::ColumnListTexts(c);
            eeprom::SchrijfKanaalVeld(image, c, p, lijst[(i * (c == 11 ? 5 : 1)) % lijst.size()]);
        }
        const std::size_t r = eeprom::RecordOffset(p);
        if (p % 11 == 0) image[r + eeprom::rec::kChannel] |= 0xA0;  // not shown
        if (p % 13 == 0) image[r + eeprom::rec::kRaster] |= 0x07;   // not interpreted
    }
    return image;
}

struct Geval {
    std::string naam;
    Image image;
    ImageKind soort;
};

std::vector<Geval> Gevallen() {
    return {
        {"plan-8k", Kanaalplan(ImageKind::K8, 0), ImageKind::K8},
        {"plan-2k", Kanaalplan(ImageKind::K2, 3), ImageKind::K2},
        {"ander-plan-2k", Kanaalplan(ImageKind::K2, 40), ImageKind::K2},
        {"leeg-8k", testimages::Leeg(ImageKind::K8), ImageKind::K8},
    };
}

// One run of LibreOffice: every file in invoer converted to CSV in uitvoer, in the locale
// given, with its own throw-away profile. Answers false (and says why) when it failed.
::testing::AssertionResult DraaiCalc(const std::string& locale, const std::string& invoerFilter,
                                     const std::string& uitvoerFilter,
                                     const std::vector<std::string>& invoer,
                                     const fs::path& uitvoer, const fs::path& profiel) {
    std::vector<std::string> args{
        KORVAIN_SOFFICE, "-env:UserInstallation=file://" + profiel.string(),
        "--headless",    "--norestore",
        "--nolockcheck", "--infilter=" + invoerFilter,
        "--convert-to",  uitvoerFilter,
        "--outdir",      uitvoer.string()};
    args.insert(args.end(), invoer.begin(), invoer.end());
    const fs::path log = uitvoer / "soffice.log";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::setenv("LC_ALL", locale.c_str(), 1);
        ::setenv("LANG", locale.c_str(), 1);
        ::setenv("LANGUAGE", locale.substr(0, 2).c_str(), 1);
        ::setenv("HOME", profiel.c_str(), 1);
        std::FILE* f = std::fopen(log.c_str(), "w");
        if (f) {
            ::dup2(fileno(f), 1);
            ::dup2(fileno(f), 2);
        }
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
    // LibreOffice starts slowly, more so on a loaded machine: a generous bound.
    const auto einde = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > einde) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return ::testing::AssertionFailure() << "LibreOffice did not finish:\n"
                                                 << BestandInhoud(log);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(-pid, SIGKILL);  // anything it left behind in its group
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return ::testing::AssertionFailure() << "LibreOffice failed (status " << status << "):\n"
                                             << BestandInhoud(log);
    }
    return ::testing::AssertionSuccess();
}

// The import dialog's default settings: comma, semicolon and tab as separators, the double
// quote, UTF-8, from line 1, standard cell formats, the locale's own language, quoted fields
// read as numbers where they are numbers, no detection of special numbers.
const std::string kStandaardImport = "CSV:44/59/9,34,76,1,,0,false,false";

class Rekenblad : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(map_ / "in"); }

    // Writes each image and its CSV in the form asked; answers the CSVs' paths.
    std::vector<std::string> Schrijf(const std::vector<Geval>& gevallen, bool rekenblad) {
        std::vector<std::string> csv;
        for (const Geval& g : gevallen) {
            const std::string bin = g.naam + ".bin";
            EXPECT_TRUE(eeprom::BewaarImageBestand((map_ / bin).string(), g.image, g.soort).ok);
            std::vector<std::string> args{"csv-uit", bin, "-o", "in/" + g.naam + ".csv"};
            if (rekenblad) args.push_back("--rekenblad");
            const CliUitkomst u = DraaiCli(args, map_.string());
            EXPECT_EQ(u.code, 0) << u.fout;
            csv.push_back((map_ / "in" / (g.naam + ".csv")).string());
        }
        return csv;
    }

    // Every CSV the spreadsheet wrote, read into its own image, changes nothing; read into an
    // empty image, it gives the same channel table.
    void ControleerTerug(const std::vector<Geval>& gevallen, const fs::path& uit) {
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(g.naam);
            const std::string csv = fs::relative(uit / (g.naam + ".csv"), map_).string();
            ASSERT_TRUE(fs::exists(map_ / csv)) << BestandInhoud(uit / "soffice.log");
            const CliUitkomst terug =
                DraaiCli({"csv-in", g.naam + ".bin", csv, "-o", "terug.bin"}, map_.string());
            ASSERT_EQ(terug.code, 0) << terug.fout << "\n"
                                     << BestandInhoud(map_ / csv).substr(0, 600);
            EXPECT_EQ(terug.uit, "0 cellen gewijzigd\n");
            EXPECT_EQ(BestandInhoud(map_ / "terug.bin"), BestandInhoud(map_ / (g.naam + ".bin")));

            const Image leeg = testimages::Leeg(g.soort);
            ASSERT_TRUE(eeprom::BewaarImageBestand((map_ / "leeg.bin").string(), leeg, g.soort).ok);
            const CliUitkomst vol =
                DraaiCli({"csv-in", "leeg.bin", csv, "-o", "vol.bin"}, map_.string());
            ASSERT_EQ(vol.code, 0) << vol.fout;
            Image gelezen{};
            ImageKind soort = ImageKind::K8;
            ASSERT_TRUE(eeprom::LaadImageBestand((map_ / "vol.bin").string(), gelezen, soort).ok);
            EXPECT_EQ(eeprom::DecodeerTabel(gelezen, soort),
                      eeprom::DecodeerTabel(g.image, g.soort));
        }
    }

    void Rondgang(const std::string& locale, bool rekenblad, const std::string& uitvoerFilter,
                  const std::string& naam) {
        const std::vector<Geval> gevallen = Gevallen();
        const std::vector<std::string> csv = Schrijf(gevallen, rekenblad);
        const fs::path uit = map_ / naam;
        fs::create_directories(uit);
        ASSERT_TRUE(DraaiCalc(locale, kStandaardImport, uitvoerFilter, csv, uit, map_ / "profiel"));
        ControleerTerug(gevallen, uit);
    }

    const TijdelijkeMap tijdelijk_{"korvain9-rekenblad"};
    const fs::path& map_ = tijdelijk_.Pad();
};

// Saved again as LibreOffice saves CSV by default (comma, double quote, UTF-8), or with the
// semicolon the Dutch file came with.
const std::string kKomma = "csv:Text - txt - csv (StarCalc):44,34,76,1";
const std::string kPuntkomma = "csv:Text - txt - csv (StarCalc):59,34,76,1";

TEST_F(Rekenblad, RekenbladFormInADutchCalcSavedWithSemicolons) {
    Rondgang("nl_NL.UTF-8", true, kPuntkomma, "nl-puntkomma");
}

TEST_F(Rekenblad, RekenbladFormInADutchCalcSavedWithCommas) {
    Rondgang("nl_NL.UTF-8", true, kKomma, "nl-komma");
}

TEST_F(Rekenblad, PlainFormInAnEnglishCalc) {
    Rondgang("en_US.UTF-8", false, kKomma, "en");
}

TEST_F(Rekenblad, PlainFormInADutchCalc) {
    Rondgang("nl_NL.UTF-8", false, kKomma, "nl");
}

}  // namespace
