// The options of the radio commands, checked before any port opens, and the progress line.
#include <array>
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
