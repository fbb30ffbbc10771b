#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Argumenten.h"
#include "Suggestie.h"

namespace {

const std::vector<cli::OptieDefinitie> kOpties{{"-o", true}, {"--json", false}, {"--poort", true}};

TEST(Argumenten, OptionsAnywhereValuesAfterThem) {
    std::string fout;
    const auto a = cli::Argumenten::Lees({"--json", "a.bin", "-o", "uit.txt", "--poort=2", "b"},
                                         kOpties, fout);
    ASSERT_TRUE(a) << fout;
    EXPECT_EQ(a->Posities(), (std::vector<std::string>{"a.bin", "b"}));
    EXPECT_TRUE(a->Heeft("--json"));
    EXPECT_EQ(a->Waarde("-o"), "uit.txt");
    EXPECT_EQ(a->Waarde("--poort"), "2");
    EXPECT_FALSE(cli::Argumenten::Lees({}, kOpties, fout)->Heeft("-o"));

    // After "--" everything is a file name; a lone "-" is one too.
    const auto b = cli::Argumenten::Lees({"-", "--", "-o", "--json"}, kOpties, fout);
    ASSERT_TRUE(b) << fout;
    EXPECT_EQ(b->Posities(), (std::vector<std::string>{"-", "-o", "--json"}));
    EXPECT_FALSE(b->Heeft("-o"));
}

TEST(Argumenten, Refusals) {
    const struct {
        std::vector<std::string> args;
        const char* fout;
    } gevallen[] = {
        {{"a", "--stil"}, "onbekende optie '--stil'"},
        {{"--jsn"}, "onbekende optie '--jsn'; bedoelde u '--json'?"},
        {{"--poorten=2"}, "onbekende optie '--poorten'; bedoelde u '--poort'?"},
        {{"-x"}, "onbekende optie '-x'"},
        {{"a", "-o"}, "optie -o verwacht een waarde"},
        {{"--poort="}, "optie --poort verwacht een waarde"},
        {{"-o", "x", "-o", "y"}, "optie -o is twee keer gegeven"},
        {{"--json=ja"}, "optie --json neemt geen waarde"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.fout);
        std::string fout;
        EXPECT_FALSE(cli::Argumenten::Lees(g.args, kOpties, fout));
        EXPECT_EQ(fout, g.fout);
    }
}

// A suggestion for a slip of the keyboard, none for a guess.
TEST(Suggestie, OnlyACloseAndUniqueCandidate) {
    const std::vector<std::string_view> namen{"lees",   "lezen",     "programmeer", "controleer",
                                              "toon",   "vergelijk", "leeg",        "--poort",
                                              "--json", "-o"};
    const struct {
        const char* getypt;
        const char* verwacht;  // nullptr: no suggestion
    } gevallen[] = {
        {"leees", "lees"},              // a letter too many
        {"programeer", "programmeer"},  // one too few
        {"cnotroleer", "controleer"},   // two swapped
        {"vergelyk", "vergelijk"},      // long word: two edits allowed
        {"--pooort", "--poort"},
        {"lees", nullptr},   // the word itself is no suggestion
        {"lee", nullptr},    // "lees" and "leeg": as close, no guess
        {"tabel", nullptr},  // nothing near
        {"-x", nullptr},     // too short to guess from
        {"--js", nullptr},
        {"", nullptr},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        const auto s = cli::Suggestie(g.getypt, namen);
        if (g.verwacht) {
            ASSERT_TRUE(s);
            EXPECT_EQ(*s, g.verwacht);
        } else {
            EXPECT_FALSE(s) << *s;
        }
    }
    EXPECT_EQ(cli::Afstand("kitten", "sitting"), 3u);
    EXPECT_EQ(cli::Afstand("ab", "ba"), 1u);
}

}  // namespace
