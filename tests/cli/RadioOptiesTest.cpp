// The options of the radio commands, checked before any port opens, and the progress line.
#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "RadioOpdrachten.h"
#include "Voortgangsregel.h"

namespace {

using Paswoord = std::array<std::uint8_t, 4>;

TEST(RadioOpties, Paswoord) {
    const struct {
        const char* tekst;
        std::optional<Paswoord> bytes;
    } gevallen[] = {
        {"D2D2D2D2", Paswoord{0xD2, 0xD2, 0xD2, 0xD2}},
        {"1a2B3c4D", Paswoord{0x1A, 0x2B, 0x3C, 0x4D}},  // sent as the window sends it
        {"00000000", Paswoord{0, 0, 0, 0}},
        {"ffffffff", Paswoord{0xFF, 0xFF, 0xFF, 0xFF}},
        {"D2D2D2", std::nullopt},
        {"D2D2D2D2D", std::nullopt},
        {"D2D2D2DG", std::nullopt},
        {" D2D2D2D", std::nullopt},
        {"0x12ABCD", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(cli::LeesPaswoord(g.tekst), g.bytes);
    }
}

TEST(RadioOpties, GrootteEnPoort) {
    EXPECT_EQ(cli::LeesGrootte("8k"), 8192);
    EXPECT_EQ(cli::LeesGrootte("8K"), 8192);
    EXPECT_EQ(cli::LeesGrootte("2k"), 2048);
    EXPECT_EQ(cli::LeesGrootte("2K"), 2048);
    for (const char* fout : {"", "4k", "8", "8192", "8kb"}) {
        EXPECT_EQ(cli::LeesGrootte(fout), std::nullopt) << fout;
    }

    // The editor's names COM1 to COM4, in any case, are the ports 1 to 4.
    const struct {
        const char* tekst;
        const char* poort;
    } poorten[] = {
        {"1", "1"},    {"2", "2"},    {"3", "3"},
        {"4", "4"},    {"COM1", "1"}, {"com2", "2"},
        {"Com3", "3"}, {"cOM4", "4"}, {"/dev/ttyUSB0", "/dev/ttyUSB0"},
    };
    for (const auto& p : poorten) EXPECT_EQ(cli::LeesPoort(p.tekst), p.poort) << p.tekst;
    for (const char* fout : {"", "0", "5", "12", "-1", "ttyUSB0", "COM", "COM0", "COM5", "COM12",
                             "COM1 ", " COM1", "CON1", "COMx", "xCOM1"}) {
        EXPECT_EQ(cli::LeesPoort(fout), std::nullopt) << "'" << fout << "'";
    }
    // A relative device path is taken from the working folder.
    char map[4096];
    ASSERT_NE(::getcwd(map, sizeof map), nullptr);
    EXPECT_EQ(cli::LeesPoort("dev/pts1"), std::string(map) + "/dev/pts1");
}

TEST(Voortgangsregel, Tekst) {
    const struct {
        int gedaan, totaal;
        double seconden;
        const char* tekst;
    } gevallen[] = {
        {0, 8204, 0.5, "lezen:   0%     0/8204 bytes"},  // nothing came: no estimate yet
        {4102, 8204, 17.0, "lezen:  50%  4102/8204 bytes, nog 0:17"},
        {2051, 8204, 10.0, "lezen:  25%  2051/8204 bytes, nog 0:30"},
        {100, 8204, 1.0, "lezen:   1%   100/8204 bytes, nog 1:21"},
        {8204, 8204, 34.0, "lezen: 100%  8204/8204 bytes"},
        {9000, 8204, 34.0, "lezen: 100%  8204/8204 bytes"},  // never beyond the whole
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(cli::Voortgangsregel::Tekst("lezen", g.gedaan, g.totaal, g.seconden), g.tekst);
    }
}

// With the line's pace known, the estimate starts from it instead of from the first bytes,
// which trail the wait for the radio's acknowledgement, and follows the actual pace later.
TEST(Voortgangsregel, TheFirstEstimateComesFromTheLinesPace) {
    constexpr double kLees = cli::Voortgangsregel::kLeesTempo;
    constexpr double kProgrammeer = cli::Voortgangsregel::kProgrammeerTempo;
    const struct {
        int gedaan, totaal;
        double seconden, tempo;
        const char* tekst;
    } gevallen[] = {
        // 8K at 2400 baud: 34 s to read, 102 s to program (three bytes an address).
        {0, 8204, 0.0, kLees, "lezen:   0%     0/8204 bytes, nog 0:34"},
        {0, 8192, 0.0, kProgrammeer, "lezen:   0%     0/8192 bytes, nog 1:42"},
        // Twelve bytes after a second (the reply's head, then the acknowledgement's wait):
        // from those alone the estimate was 11:23.
        {12, 8204, 1.0, kLees, "lezen:   0%    12/8204 bytes, nog 0:45"},
        {12, 8204, 1.0, 0, "lezen:   0%    12/8204 bytes, nog 11:23"},
        // Later the pace the radio keeps counts: half way after 17 s, 17 s to go.
        {4102, 8204, 17.0, kLees, "lezen:  50%  4102/8204 bytes, nog 0:17"},
        {8204, 8204, 34.0, kLees, "lezen: 100%  8204/8204 bytes"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(cli::Voortgangsregel::Tekst("lezen", g.gedaan, g.totaal, g.seconden, g.tempo),
                  g.tekst);
    }
}

// A read reports every byte; the terminal gets at most ten lines a second, and the end of the
// transfer, also one held back, is always the last thing on the line.
TEST(Voortgangsregel, AtMostTenRedrawsASecond) {
    using Klok = std::chrono::steady_clock;
    Klok::time_point nu{};
    const auto klok = [&nu] { return nu; };
    const auto regels = [](const std::string& s) {
        return static_cast<long>(std::count(s.begin(), s.end(), '\r'));
    };
    const auto laatste = [](const std::string& s) { return s.substr(s.rfind('\r') + 1); };

    // 8206 bytes in 35 s, as a whole 8K read.
    std::ostringstream uit;
    cli::Voortgangsregel regel(uit, true, klok);
    regel.Begin("lezen", cli::Voortgangsregel::kLeesTempo);
    const int totaal = 8206;
    for (int i = 1; i <= totaal; ++i) {
        nu = Klok::time_point{} + std::chrono::microseconds(35'000'000LL * i / totaal);
        regel.Toon(i, totaal);
    }
    regel.Sluit();
    EXPECT_LE(regels(uit.str()), 35 * 10 + 1);
    EXPECT_GE(regels(uit.str()), 35 * 10 / 2) << "the line stood still";
    EXPECT_EQ(laatste(uit.str()).rfind("lezen: 100%  8206/8206 bytes ", 0), 0u) << uit.str();

    // A transfer that broke off at 861 bytes within a tenth of a second of the last redraw.
    std::ostringstream afgebroken;
    cli::Voortgangsregel tweede(afgebroken, true, klok);
    nu = Klok::time_point{};
    tweede.Begin("programmeren", cli::Voortgangsregel::kProgrammeerTempo);
    tweede.Toon(860, 8192);
    nu += std::chrono::milliseconds(50);
    tweede.Toon(861, 8192);
    EXPECT_EQ(regels(afgebroken.str()), 1);
    tweede.Sluit();
    EXPECT_EQ(laatste(afgebroken.str()).rfind("programmeren:  10%   861/8192 bytes", 0), 0u)
        << afgebroken.str();
}

// However long the name of what runs, the line fits a terminal and its figures stay whole.
TEST(Voortgangsregel, EenLangeNaamWordtIngekort) {
    const std::string lang(300, 'x');
    // "é" is two bytes: a cut never leaves half of one.
    std::string accenten;
    for (int i = 0; i < 100; ++i) accenten += "\xC3\xA9";
    const struct {
        std::string wat;
        int gedaan, totaal;
        double seconden;
        const char* cijfers;
    } gevallen[] = {
        {lang, 4102, 8204, 17.0, ":  50%  4102/8204 bytes, nog 0:17"},
        {lang, 0, 8204, 0.5, ":   0%     0/8204 bytes"},
        {lang, 2147483000, 2147483647, 1.0, ":  99% 2147483000/2147483647 bytes, nog 0:00"},
        // Hardly moving: the time left is capped, not overflowed.
        {lang, 1, 2147483647, 1e300, ":   0%     1/2147483647 bytes, nog 99998:59"},
        {accenten, 100, 8204, 1.0, ":   1%   100/8204 bytes, nog 1:21"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.cijfers);
        const std::string t = cli::Voortgangsregel::Tekst(g.wat, g.gedaan, g.totaal, g.seconden);
        EXPECT_LE(t.size(), cli::Voortgangsregel::kBreedte);
        const std::string cijfers = g.cijfers;
        ASSERT_GE(t.size(), cijfers.size());
        EXPECT_EQ(t.substr(t.size() - cijfers.size()), cijfers);
        const std::string naam = t.substr(0, t.size() - cijfers.size());
        EXPECT_GE(naam.size(), 20u) << "the name is cut further than it has to be";
        EXPECT_EQ(g.wat.compare(0, naam.size(), naam), 0) << "the name is not its beginning";
        EXPECT_NE(static_cast<unsigned char>(g.wat[naam.size()]) & 0xC0, 0x80u)
            << "the name is cut inside a character";
    }
}

// One terminal write per change of the text, each over the last; the line ends once.
TEST(Voortgangsregel, SchrijftAlleenBijVerandering) {
    std::ostringstream uit;
    cli::Voortgangsregel regel(uit, true);
    regel.Begin("programmeren");
    regel.Toon(2048, 2048);
    regel.Toon(2048, 2048);
    regel.Sluit();
    regel.Sluit();
    EXPECT_EQ(uit.str(), "\rprogrammeren: 100%  2048/2048 bytes\n");

    std::ostringstream stil;
    cli::Voortgangsregel uitgezet(stil, false);
    uitgezet.Begin("lezen");
    uitgezet.Toon(10, 2060);
    uitgezet.Sluit();
    EXPECT_EQ(stil.str(), "");
}

}  // namespace
