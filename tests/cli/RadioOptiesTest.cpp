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

    for (const char* nummer : {"1", "2", "3", "4"}) EXPECT_EQ(cli::LeesPoort(nummer), nummer);
    EXPECT_EQ(cli::LeesPoort("/dev/ttyUSB0"), "/dev/ttyUSB0");
    for (const char* fout : {"", "0", "5", "12", "COM1", "ttyUSB0", "-1"}) {
        EXPECT_EQ(cli::LeesPoort(fout), std::nullopt) << fout;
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
