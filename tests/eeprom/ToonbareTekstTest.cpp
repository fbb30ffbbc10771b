#include <string>

#include <gtest/gtest.h>

#include "ToonbareTekst.h"

namespace {

TEST(ToonbareTekst, ShortAndHarmless) {
    const std::string veertig(40, 'a');
    const struct {
        const char* naam;
        std::string in;
        std::string uit;
    } gevallen[] = {
        {"plain", "12dB", "12dB"},
        {"empty", "", ""},
        {"exactly forty", veertig, veertig},
        {"forty-one", veertig + "b", veertig + "\xE2\x80\xA6"},
        {"characters, not bytes", std::string(45, 'x').replace(0, 1, "\xC3\xA9"),
         "\xC3\xA9" + std::string(39, 'x') + "\xE2\x80\xA6"},
        {"terminal escape", "\x1B]0;titel\x07", "\\x1B]0;titel\\x07"},
        {"NUL does not cut", std::string("a\0b", 3), "a\\x00b"},
        {"line ends and DEL", "a\r\nb\x7F", "a\\x0D\\x0Ab\\x7F"},
        {"C1 control",
         "a\xC2\x9B"
         "31m",
         "a\\u{009B}31m"},
        {"writing direction",
         "a\xE2\x80\xAE"
         "b",
         "a\\u{202E}b"},
        {"backslash doubled", "a\\x41", "a\\\\x41"},
        {"invalid bytes", "\xFF\xFE", "\\xFF\\xFE"},
        {"overlong form", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"cut sequence at the end", "ab\xE2\x82", "ab\\xE2\\x82"},
        {"valid four-byte character", "\xF0\x9F\x93\xBB", "\xF0\x9F\x93\xBB"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string uit = eeprom::ToonbareTekst(g.in);
        EXPECT_EQ(uit, g.uit);
        EXPECT_TRUE(eeprom::IsGeldigeUtf8(uit));
    }
}

TEST(ToonbareTekst, AHugeTextGivesAShortAnswer) {
    const std::string groot(100 * 1024 * 1024 / 8, '\x1B');
    const std::string uit = eeprom::ToonbareTekst(groot);
    EXPECT_EQ(uit, [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "\\x1B";
        return s + "\xE2\x80\xA6";
    }());
}

// A port's path or a file's name is shown whole; a message of several lines keeps its line
// ends, and only those.
TEST(ZichtbareTekst, WholeNamesAndMessagesOfSeveralLines) {
    const std::string lang(100, 'p');
    EXPECT_EQ(eeprom::ZichtbareTekst("/dev/" + lang + "\x1B[2J"), "/dev/" + lang + "\\x1B[2J");
    EXPECT_EQ(eeprom::ZichtbareTekst("a\nb"), "a\\x0Ab");
    EXPECT_EQ(eeprom::TerminalTekst("fout: '/tmp/\x1B]0;x\x07'\n\tregel 2\n"),
              "fout: '/tmp/\\x1B]0;x\\x07'\n\\x09regel 2\n");
    EXPECT_EQ(eeprom::TerminalTekst(""), "");
    EXPECT_EQ(eeprom::TerminalTekst("\n\n"), "\n\n");
}

TEST(IsGeldigeUtf8, RecognisesTheForms) {
    EXPECT_TRUE(eeprom::IsGeldigeUtf8("Korvain \xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xBB"));
    EXPECT_FALSE(eeprom::IsGeldigeUtf8("\x80"));
    EXPECT_FALSE(eeprom::IsGeldigeUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_FALSE(eeprom::IsGeldigeUtf8("\xE0\x80\x80"));      // overlong
}

}  // namespace
