/*
 * Tests the CSV writer and reader that work as a pair. CsvVeld and CsvRegel put quotes around a
 * field only when it holds a character that would split or end it, double any inner quotes, and
 * end each record with CR LF. LeesCsv turns text into records, each with its fields and the line
 * on which it starts, or sets fout and foutRegel when the input is malformed. HerkenScheiding
 * takes the separator from the header line. The last test checks that reading with a given
 * separator returns exactly what the writer produced.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Csv.h"

namespace {

using eeprom::CsvInhoud;
using eeprom::LeesCsv;

// Only separators, quotes and line ends force quotes, so "12dB" and "ZVEI 1" stay bare, while a
// lone LF is quoted just like CR LF.
TEST(CsvVeld, QuotesOnlyWhereNeeded) {
    const struct {
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"", ""},
        {"12dB", "12dB"},
        {"ZVEI 1", "ZVEI 1"},
        {"12,5(5)", "\"12,5(5)\""},
        {"zeg \"ja\"", "\"zeg \"\"ja\"\"\""},
        {"twee\r\nregels", "\"twee\r\nregels\""},
        {"lf\nalleen", "\"lf\nalleen\""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.in);
        EXPECT_EQ(eeprom::CsvVeld(g.in), g.uit);
    }
    // Three fields give two commas, so the empty last field leaves the record ending in ",\r\n".
    EXPECT_EQ(eeprom::CsvRegel({"1", "12,5(6,25)", ""}), "1,\"12,5(6,25)\",\r\n");
    // Whatever the separator, a field with any of the three is quoted: a spreadsheet's import
    // splits at all three by default.
    EXPECT_EQ(eeprom::CsvRegel({"145,5", "a;b", "x\ty", "12dB"}, ';'),
              "\"145,5\";\"a;b\";\"x\ty\";12dB\r\n");
    // With the default comma, a semicolon or tab in a field still forces quotes.
    EXPECT_EQ(eeprom::CsvRegel({"a;b", "x\ty"}), "\"a;b\",\"x\ty\"\r\n");
}

TEST(LeesCsv, ReadsWhatWritersAndSpreadsheetsWrite) {
    using Records = std::vector<std::vector<std::string>>;
    const struct {
        const char* naam;
        std::string tekst;
        Records records;
        std::vector<int> regels;
    } gevallen[] = {
        {"CR LF", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"LF, no last line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"lone CR", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        {"byte order mark", "\xEF\xBB\xBFx,y\r\n", {{"x", "y"}}, {1}},
        {"empty fields", ",,\r\n", {{"", "", ""}}, {1}},
        {"quoted comma and quote", "\"12,5(5)\",\"a\"\"b\"\r\n", {{"12,5(5)", "a\"b"}}, {1}},
        {"quoted empty", "\"\",x\n", {{"", "x"}}, {1}},
        {"line end inside quotes counts lines",
         "\"a\r\nb\",c\r\nd\r\n",
         {{"a\r\nb", "c"}, {"d"}},
         {1, 3}},
        {"empty lines skipped", "\r\na\r\n\r\n\nb\n", {{"a"}, {"b"}}, {2, 5}},
        {"blanks kept", " a , b \n", {{" a ", " b "}}, {1}},
        {"empty text", "", {}, {}},
        {"semicolon keeps commas in fields",
         "\xEF\xBB\xBF"
         "a;b\r\n145,5;12,5(5)\r\n",
         {{"a", "b"}, {"145,5", "12,5(5)"}},
         {1, 2}},
        {"semicolon, quoted semicolon", "a;b\n\"x;y\";\"\"\n", {{"a", "b"}, {"x;y", ""}}, {1, 2}},
        {"tab keeps commas and semicolons", "a\tb\n1,5\t;\n", {{"a", "b"}, {"1,5", ";"}}, {1, 2}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const CsvInhoud inhoud = LeesCsv(g.tekst);
        EXPECT_EQ(inhoud.fout, "");
        // ASSERT ends the test on a count mismatch, so the loop below never indexes past the
        // records that were read.
        ASSERT_EQ(inhoud.records.size(), g.records.size());
        for (std::size_t i = 0; i < g.records.size(); ++i) {
            EXPECT_EQ(inhoud.records[i].velden, g.records[i]);
            EXPECT_EQ(inhoud.records[i].regel, g.regels[i]);
        }
    }
}

TEST(LeesCsv, WhatIsWrongAndWhere) {
    const struct {
        const char* naam;
        std::string tekst;
        int regel;
        const char* fout;
    } gevallen[] = {
        {"quote never closed", "a,b\r\nc,\"d\r\ne\r\n", 2,
         "het aanhalingsteken van dit veld wordt niet gesloten"},
        {"text after closing quote", "a\n\"b\"c,d\n", 2,
         "na een sluitend aanhalingsteken hoort een komma of het einde van de regel"},
        {"quote inside unquoted field", "a\nb\nx\"y\n", 3,
         "een aanhalingsteken midden in een veld zonder aanhalingstekens"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const CsvInhoud inhoud = LeesCsv(g.tekst);
        EXPECT_EQ(inhoud.fout, g.fout);
        EXPECT_EQ(inhoud.foutRegel, g.regel);
    }
}

// The separator is the first comma, semicolon or tab of the header line, outside quotes; the
// other two are then ordinary characters of a field.
TEST(HerkenScheiding, FromTheHeaderLine) {
    // A quoted comma in the header is skipped, so ';' is found first. A header with no separator
    // at all falls back to ','.
    const struct {
        const char* naam;
        std::string tekst;
        char scheiding;
    } gevallen[] = {
        {"comma", "Positie,Kanaal\r\n1,007\r\n", ','},
        {"semicolon", "Positie;Kanaal\r\n1;7\r\n", ';'},
        {"tab", "Positie\tKanaal\n", '\t'},
        {"after a byte order mark",
         "\xEF\xBB\xBF"
         "Positie;Kanaal\r\n",
         ';'},
        {"after empty lines", "\r\n\nPositie;Kanaal\n", ';'},
        {"quoted comma in the header", "\"a,b\";c,d\n", ';'},
        {"only the first line counts", "Positie\n1;2,3\n", ','},
        {"a single name", "Positie", ','},
        {"empty text", "", ','},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(eeprom::HerkenScheiding(g.tekst), g.scheiding);
    }
}

// LeesCsv gets no separator here, so the semicolon comes from the header line "a;b".
TEST(LeesCsv, NamesTheSeparatorInUse) {
    // After a closing quote the message names the separator in use.
    EXPECT_EQ(LeesCsv("a;b\n\"x\",y\n").fout,
              "na een sluitend aanhalingsteken hoort een puntkomma of het einde van de regel");
}

TEST(LeesCsv, ReadsBackWhatItWrites) {
    // Each field needs quoting or doubling under at least one of the three separators, so the
    // round trip covers every rule the writer applies.
    const std::vector<std::string> velden{"",  "a", "12,5(6,25)", "\"", "x\r\ny",
                                          ",", " ", ";",          "\t", "a;b,c"};
    for (const char scheiding : {',', ';', '\t'}) {
        SCOPED_TRACE(static_cast<int>(scheiding));
        const CsvInhoud inhoud = LeesCsv(
            eeprom::CsvRegel(velden, scheiding) + eeprom::CsvRegel(velden, scheiding), scheiding);
        ASSERT_EQ(inhoud.fout, "");
        ASSERT_EQ(inhoud.records.size(), 2u);
        EXPECT_EQ(inhoud.records[0].velden, velden);
        EXPECT_EQ(inhoud.records[1].velden, velden);
        EXPECT_EQ(inhoud.records[1].regel, 3);
    }
}

}  // namespace
