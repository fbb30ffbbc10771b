#include <gtest/gtest.h>

#include "ValueTables.h"

namespace eeprom {
namespace {

TEST(ValueTables, CtcssTable) {
    const CtcssEntry* t = CtcssTable();
    EXPECT_EQ(t[0].text, "67.0");
    EXPECT_EQ(t[37].text, "250.3");
    EXPECT_EQ(t[38].text, "Geen");
    for (std::size_t i = 0; i < kCtcssCount; ++i) {
        SCOPED_TRACE(std::string(t[i].text));
        if (t[i].text == "Geen") {
            EXPECT_EQ(t[i].txCode, 0xFF);
            EXPECT_EQ(t[i].rxCode, 0xFF);
        } else {
            EXPECT_EQ(t[i].rxCode, t[i].txCode + 0x40);
        }
        EXPECT_EQ(CtcssTextOfTx(t[i].txCode), t[i].text);
        EXPECT_EQ(CtcssTextOfRx(t[i].rxCode), t[i].text);
    }
}

TEST(ValueTables, DecodingCodesWithoutEntry) {
    EXPECT_EQ(CtcssTextOfRx(0x40), "250.3");
    EXPECT_EQ(CtcssTextOfTx(0x40), "");
    EXPECT_EQ(CtcssTextOfTx(0x00), "250.3");
    EXPECT_EQ(CtcssTextOfRx(0x00), "");
    for (int n : {3, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(SquelchList().TextOfCode(n), "") << n;
    for (int n : {0, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(PowerList().TextOfCode(n), "") << n;
    for (int n : {0, 8, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_EQ(ToneSystemList().TextOfCode(n), "") << n;
    EXPECT_EQ(RepeatDigitList().TextOfCode(15), "");
    EXPECT_EQ(PowerList().CodeOfText("5"), 6);
    EXPECT_EQ(PowerList().TextOfCode(6), "5");
    EXPECT_EQ(SquelchList().CodeOfText("12dB(r)"), 4);
}

TEST(ValueTables, LookupIsExact) {
    EXPECT_FALSE(OptionList().CodeOfText("geen").has_value());
    EXPECT_FALSE(RasterList().CodeOfText("12.5(5)").has_value());
    EXPECT_FALSE(ToneSystemList().CodeOfText("ZVEI 1 ").has_value());
    EXPECT_EQ(CtcssEntryOfText("67"), nullptr);
    EXPECT_EQ(RasterList().IndexOfText("12,5(6,25)"), 3);
    EXPECT_EQ(RasterList().IndexOfText("x"), -1);
}

TEST(ValueTables, ColumnLists) {
    struct Case {
        int column;
        std::size_t count;
        std::string_view first, last;
    };
    const Case cases[] = {
        {3, 6, "12dB", "25dB(r)"}, {4, 4, "1", "10"},  {5, 4, "20(5)", "12,5(6,25)"},
        {8, 7, "ZVEI 1", "CCITT"}, {9, 15, "0", "E"},  {10, 39, "67.0", "Geen"},
        {11, 39, "67.0", "Geen"},  {12, 16, "0", "F"}, {13, 4, "Geen", "Versie 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const auto texts = ColumnListTexts(c.column);
        ASSERT_EQ(texts.size(), c.count);
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
        EXPECT_TRUE(IsListColumn(c.column));
    }
    for (int c : {0, 1, 2, 6, 7, 14, -1}) {
        EXPECT_FALSE(IsListColumn(c));
        EXPECT_TRUE(ColumnListTexts(c).empty());
    }
}

}  // namespace
}  // namespace eeprom
