// The bash completion of korvain9-cli, sourced into a real bash: what a TAB offers after each
// kind of word, and that it knows every command and option the program itself has.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Opdrachten.h"
#include "TijdelijkeMap.h"

namespace {

namespace fs = std::filesystem;
using Woorden = std::set<std::string>;

class Voltooiing : public ::testing::Test {
protected:
    // What bash offers for the command line `regel` with the cursor in its last word (an empty
    // last word when the line ends in a blank), run in the test's folder.
    Woorden Voltooi(const std::string& regel) const {
        const fs::path script = map / "voltooi.sh";
        std::ofstream(script) << "source '" KORVAIN9_VOLTOOIING "'\n"
                              << "cd '" << map.string() << "/werk'\n"
                              << "COMP_LINE='" << regel << "'\n"
                              << "read -ra COMP_WORDS <<< \"$COMP_LINE\"\n"
                              << "[[ \"$COMP_LINE\" == *' ' ]] && COMP_WORDS+=('')\n"
                              << "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n"
                              << "_korvain9_cli\n"
                              << "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
        fs::create_directories(map / "werk");
        Woorden uit;
        FILE* p = ::popen(("bash --norc --noprofile '" + script.string() + "'").c_str(), "r");
        if (!p) return uit;
        char regelBuffer[4096];
        while (std::fgets(regelBuffer, sizeof regelBuffer, p)) {
            std::string w = regelBuffer;
            if (!w.empty() && w.back() == '\n') w.pop_back();
            if (!w.empty()) uit.insert(w);
        }
        ::pclose(p);
        return uit;
    }

    TijdelijkeMap tijdelijk{"korvain9-voltooi"};
    const fs::path map = tijdelijk.Pad();
};

TEST_F(Voltooiing, KnowsEveryCommandAndItsOptions) {
    const Woorden eerste = Voltooi("korvain9-cli ");
    for (const cli::Opdracht& op : cli::Opdrachten()) {
        SCOPED_TRACE(std::string(op.naam));
        EXPECT_EQ(eerste.count(std::string(op.naam)), 1u);
        Woorden opties = {"--help"};
        for (const cli::OptieDefinitie& d : op.opties) opties.insert(std::string(d.naam));
        EXPECT_EQ(Voltooi("korvain9-cli " + std::string(op.naam) + " -"), opties);
    }
    // Nothing offered that the program would refuse.
    for (const std::string& w : eerste) {
        if (w.rfind("--", 0) == 0) {
            EXPECT_TRUE(w == "--help" || w == "--version" || w == "--versie") << w;
        } else {
            EXPECT_TRUE(cli::ZoekOpdracht(w) != nullptr || w == cli::kHulpOpdracht) << w;
        }
    }
    EXPECT_EQ(eerste.count(std::string(cli::kHulpOpdracht)), 1u);
    // After help, the commands (help takes one).
    Woorden opdrachten = eerste;
    for (const char* w : {"help", "--help", "--version", "--versie"}) opdrachten.erase(w);
    EXPECT_EQ(Voltooi("korvain9-cli help "), opdrachten);
    EXPECT_EQ(Voltooi("korvain9-cli help lees "), Woorden{});
    EXPECT_EQ(Voltooi("korvain9-cli pro"), (Woorden{"programmeer", "programmeren"}));
    EXPECT_EQ(Voltooi("korvain9-cli lezen --p"), (Woorden{"--poort", "--paswoord"}));
}

TEST_F(Voltooiing, ValuesAndFilesWhereACommandTakesThem) {
    fs::create_directories(map / "werk" / "map");
    for (const char* naam : {"radio.bin", "plan.BIN", "kanalen.csv", "notities.txt"}) {
        std::ofstream(map / "werk" / naam) << "x";
    }
    const struct {
        const char* regel;
        Woorden verwacht;
    } gevallen[] = {
        {"korvain9-cli toon ", {"radio.bin", "plan.BIN", "map"}},
        {"korvain9-cli programmeer --controleer r", {"radio.bin"}},
        {"korvain9-cli csv-in radio.bin ", {"kanalen.csv", "map"}},
        {"korvain9-cli csv-in radio.bin kanalen.csv -o ",
         {"radio.bin", "plan.BIN", "kanalen.csv", "notities.txt", "map"}},
        {"korvain9-cli leeg ", {"8k", "2k"}},
        {"korvain9-cli lees --grootte ", {"8k", "2k"}},
        {"korvain9-cli lees --poort C", {"COM1", "COM2", "COM3", "COM4"}},
        {"korvain9-cli controleer radio.bin --paswoord ", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        EXPECT_EQ(Voltooi(g.regel), g.verwacht);
    }
    const Woorden poorten = Voltooi("korvain9-cli lees --poort ");
    for (const char* p : {"1", "2", "3", "4"}) EXPECT_EQ(poorten.count(p), 1u) << p;
}

// A port is a number, a COM name or a device: in a --poorten list the word after the last
// comma is completed, the ports before it kept and not offered again; a path being typed is
// completed to character devices and the folders on the way, not to other files.
TEST_F(Voltooiing, PortsInAListAndDevicePaths) {
    const fs::path werk = map / "werk";
    fs::create_directories(werk / "serieel");
    std::ofstream(werk / "notities.txt") << "x";
    const std::string w = werk.string();
    const struct {
        std::string regel;
        Woorden verwacht;
    } gevallen[] = {
        {"korvain9-cli vloot plan.bin --poorten 2,CO", {"2,COM1", "2,COM3", "2,COM4"}},
        {"korvain9-cli vloot plan.bin --poorten COM1,3,C", {"COM1,3,COM2", "COM1,3,COM4"}},
        {"korvain9-cli vloot plan.bin --poorten 1,/dev/nul", {"1,/dev/null"}},
        {"korvain9-cli vloot plan.bin --poorten 1," + w + "/", {"1," + w + "/serieel/"}},
        {"korvain9-cli lees --poort /dev/nul", {"/dev/null"}},
        {"korvain9-cli dokter --poort " + w + "/", {w + "/serieel"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.regel);
        EXPECT_EQ(Voltooi(g.regel), g.verwacht);
    }
    const Woorden lijst = Voltooi("korvain9-cli vloot plan.bin --poorten 1,");
    for (const char* p : {"1,2", "1,3", "1,4", "1,COM2"}) EXPECT_EQ(lijst.count(p), 1u) << p;
    for (const char* p : {"1,1", "1,COM1"}) EXPECT_EQ(lijst.count(p), 0u) << p;
}

}  // namespace
