// The editor started where there is no display to use: one Dutch line that names the
// command-line tool, exit status 1, no abort and no core dump.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KindProces.h"

namespace {

struct Uitkomst {
    int code = -1;  // 128 + the signal when a signal ended it
    std::string uit, fout;
};

std::string Lees(const std::string& pad) {
    std::ifstream f(pad);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs the editor with the given arguments and environment changes; its output is collected.
Uitkomst Draai(const std::vector<std::string>& args, const std::vector<std::string>& zet,
               const std::vector<std::string>& verwijder) {
    char sjabloon[] = "/tmp/korvain9-scherm-XXXXXX";
    if (::mkdtemp(sjabloon) == nullptr) return {};
    const std::string map = sjabloon;
    KindProces::Opties opties;
    opties.map = map;
    opties.zet = zet;
    opties.verwijder = verwijder;
    opties.uitvoer = map + "/uit";
    opties.foutuitvoer = map + "/fout";
    std::vector<std::string> argumenten{KORVAIN9_BIN};
    argumenten.insert(argumenten.end(), args.begin(), args.end());
    Uitkomst u;
    u.code = KindProces(argumenten, opties).Wacht(std::chrono::seconds(30));
    u.uit = Lees(opties.uitvoer);
    u.fout = Lees(opties.foutuitvoer);
    std::filesystem::remove_all(map);
    return u;
}

TEST(ZonderBeeldscherm, OneDutchLineAndExitOne) {
    // Whatever session the test itself runs in, and wherever Qt would look for a display.
    const std::vector<std::string> geenScherm = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                                 "XDG_SESSION_TYPE"};
    const struct {
        const char* naam;
        std::vector<std::string> args;
        std::vector<std::string> zet;
    } gevallen[] = {
        {"no display at all", {}, {}},
        {"a display no server answers on", {}, {"DISPLAY=:987"}},
        {"the X platform asked for by name", {}, {"QT_QPA_PLATFORM=xcb"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::vector<std::string> weg;
        for (const auto& n : geenScherm) {
            bool gezet = false;
            for (const auto& z : g.zet) gezet = gezet || z.rfind(n + "=", 0) == 0;
            if (!gezet) weg.push_back(n);
        }
        const Uitkomst u = Draai(g.args, g.zet, weg);
        // Not 134, Qt's abort.
        EXPECT_EQ(u.code, 1);
        EXPECT_EQ(u.uit, "");
        // One line: the Dutch explanation, naming the command-line tool.
        ASSERT_FALSE(u.fout.empty());
        EXPECT_EQ(u.fout.find('\n'), u.fout.size() - 1) << u.fout;
        EXPECT_NE(u.fout.find("grafische sessie"), std::string::npos) << u.fout;
        EXPECT_NE(u.fout.find("korvain9-cli"), std::string::npos) << u.fout;
        EXPECT_EQ(u.fout.find("Qt"), std::string::npos) << u.fout;
    }
}

// "--help" and "--version" answer on standard output and exit 0 without a window, so without
// a display too; any argument in front of them does not hide them.
TEST(ZonderBeeldscherm, HelpAndVersionAnswerWithoutAWindow) {
    const std::vector<std::string> geenScherm = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                                 "XDG_SESSION_TYPE"};
    const std::string versie = std::string("korvain9 ") + KORVAIN9_VERSIE + "\n";
    const std::string gebruik =
        "Gebruik: korvain9 (zonder opties; voor de opdrachtregel: korvain9-cli --help)\n";
    const struct {
        std::vector<std::string> args;
        std::string uit;
    } gevallen[] = {
        {{"--help"}, gebruik},
        {{"-h"}, gebruik},
        {{"--version"}, versie},
        {{"-style", "fusion", "--version"}, versie},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.args.back());
        const Uitkomst u = Draai(g.args, {}, geenScherm);
        EXPECT_EQ(u.code, 0);
        EXPECT_EQ(u.uit, g.uit);
        EXPECT_EQ(u.fout, "");
    }
}

// Asked for English, the start-up answers in it before anything of Qt starts: the usage line and
// the line without a display.
TEST(ZonderBeeldscherm, InEnglishWhenAsked) {
    const std::vector<std::string> geenScherm = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                                 "XDG_SESSION_TYPE"};
    const struct {
        std::vector<std::string> args;
        int code;
        std::string uit, fout;
    } gevallen[] = {
        {{"--help"},
         0,
         "Usage: korvain9 (no options; for the command line: korvain9-cli --help)\n",
         ""},
        {{},
         1,
         "",
         "korvain9: this desktop program needs a graphical session and finds no display; use "
         "korvain9-cli on the command line (korvain9-cli --help).\n"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.args.empty() ? "no display" : g.args.back());
        const Uitkomst u = Draai(g.args, {"KORVAIN9_TAAL=en"}, geenScherm);
        EXPECT_EQ(u.code, g.code);
        EXPECT_EQ(u.uit, g.uit);
        EXPECT_EQ(u.fout, g.fout);
    }
}

}  // namespace
