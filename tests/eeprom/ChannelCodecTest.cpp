/*
 * Checks the channel record codec: where each 17-byte record sits in the image, how DecodeerKanaal
 * turns a record into a row of 14 texts, and how SchrijfKanaalVeld writes one column's text into
 * its bytes. The write tests fill an image, write one field and compare the whole image with the
 * expected one, so any stray byte fails. Other tests check that decoding leaves the image
 * untouched, that bad text or an out-of-range position or column writes nothing, and that every
 * list text survives a write and a decode.
 */
#include <gtest/gtest.h>

#include "ChannelCodec.h"
#include "ValueTables.h"

namespace eeprom {
namespace {

// The images are built from one repeated byte, so any byte a call should not touch can be compared
// against that fill.
Image FilledWith(std::uint8_t b) {
    Image image;
    image.fill(b);
    return image;
}

TEST(ChannelCodec, RecordOffsets) {
    // Records are 17 bytes long and start at 212, so position 108 spans bytes 2031 to 2047 and
    // ends at 2048, and position 469 ends at 8185.
    EXPECT_EQ(RecordOffset(1), 212u);
    EXPECT_EQ(RecordOffset(108) + kRecordSize, 2048u);
    EXPECT_EQ(RecordOffset(469) + kRecordSize, 8185u);
}

TEST(ChannelCodec, ErasedAndZeroRecords) {
    // In the erased record, nibble 15 shows as 9 in the channel number, but the frequencies decode
    // as 000.00000. Codes that no table holds decode to an empty text, and tone code 0xFF decodes
    // to Geen.
    const ChannelRow ff = {"999", "000.00000", "000.00000", "",     "",     "",  "",
                           "",    "",          "",          "Geen", "Geen", "F", ""};
    const ChannelRow zero = {"000", "000.00000", "000.00000", "12dB",  "", "20(5)", "Nee",
                             "Nee", "",          "0",         "250.3", "", "0",     "Geen"};
    // Positions 1 and 469 are the first and last records, so both ends of the table are decoded.
    EXPECT_EQ(DecodeerKanaal(FilledWith(0xFF), 1), ff);
    EXPECT_EQ(DecodeerKanaal(FilledWith(0x00), 469), zero);
}

TEST(ChannelCodec, DecodesEveryField) {
    Image image{};
    // Every field in this record holds a known code. For example, TX bytes 14 56 25 00 read as
    // 145.62500, and RX bytes 08 50 00 00 read as 085.00000, keeping the leading zero.
    const std::uint8_t rec[kRecordSize] = {0x00, 0x12, 0x14, 0x56, 0x25, 0x00, 0x08, 0x50, 0x00,
                                           0x00, 0x59, 0x37, 0x10, 0x3A, 0x3F, 0x7E, 0xA3};
    std::copy(rec, rec + kRecordSize, image.begin() + RecordOffset(7));
    const ChannelRow expected = {"012",        "145.62500", "085.00000", "18dB(r)", "10",
                                 "12,5(6,25)", "Ja",        "Nee",       "CCIR",    "A",
                                 "67.0",       "74.4",      "A",         "Versie 3"};
    EXPECT_EQ(DecodeerKanaal(image, 7), expected);
}

TEST(ChannelCodec, NibblesAboveNineGrowTheText) {
    Image image{};
    image[RecordOffset(1) + rec::kTxFreq] = 0x1A;       // pieces "1" and "10"
    image[RecordOffset(1) + rec::kChannel + 1] = 0xBF;  // "11" then 15 shown as 9
    // Every other byte of the image is zero, so the remaining digits of both fields come from zero
    // nibbles.
    const ChannelRow row = DecodeerKanaal(image, 1);
    EXPECT_EQ(row[1], "1100.00000");
    EXPECT_EQ(row[1].size(), 10u);
    EXPECT_EQ(row[0], "0119");
}

TEST(ChannelCodec, DecodeNeverChangesImage) {
    Image image;
    // Multiplying by 31 and adding 7 gives varied byte values across the image, so every position
    // decodes different codes.
    for (std::size_t i = 0; i < kImageSize; ++i) image[i] = static_cast<std::uint8_t>(i * 31 + 7);
    const Image before = image;
    for (int p = 1; p <= kMaxPositions; ++p) (void)DecodeerKanaal(image, p);
    EXPECT_EQ(image, before);
}

// Describes one single-field write at position 3. The record starts filled with initial, and only
// the bytes from at onward should become bytes.
struct WriteCase {
    const char* name;
    std::uint8_t initial;  // every byte of the record before the write
    int column;
    const char* text;
    std::size_t at;  // first record byte expected to change
    std::vector<std::uint8_t> bytes;
};

TEST(ChannelCodec, WritesExactlyOneField) {
    // Squelch and power share one byte, as do the two switches, tone system and repeat digit, and
    // scan tone and option. Each case starts with the other nibble set, for example power 10 turns
    // 0x56 into 0x59. Unknown texts must leave 0x33 in place without throwing.
    const WriteCase cases[] = {
        {"tx freq", 0x00, 1, "145.62500", rec::kTxFreq, {0x14, 0x56, 0x25, 0x00}},
        {"rx freq below 100", 0xFF, 2, "085.00000", rec::kRxFreq, {0x08, 0x50, 0x00, 0x00}},
        {"channel 7", 0xFF, 0, "7", rec::kChannel, {0x00, 0x07}},
        {"channel with blanks", 0xFF, 0, " 12", rec::kChannel, {0x00, 0x12}},
        {"channel trailing blank", 0xFF, 0, "12 ", rec::kChannel, {0x00, 0x12}},
        {"channel 999", 0x00, 0, "999", rec::kChannel, {0x09, 0x99}},
        {"channel 4 digits", 0x00, 0, "1234", rec::kChannel, {0x12, 0x34}},
        {"squelch", 0x26, 3, "18dB(r)", rec::kSquelchPower, {0x56}},
        {"power", 0x56, 4, "10", rec::kSquelchPower, {0x59}},
        {"raster keeps low nibble", 0xFF, 5, "20(5)", rec::kRaster, {0x0F}},
        {"ctcss tx switch", 0x00, 6, "Ja", rec::kCtcssSwitch, {0x10}},
        {"ctcss rx switch", 0xFF, 7, "Nee", rec::kCtcssSwitch, {0xF0}},
        {"tone system", 0x00, 8, "CCITT", rec::kToneCode, {0x70}},
        {"repeat digit", 0x00, 9, "E", rec::kToneCode, {0x0E}},
        {"ctcss tx tone", 0x00, 10, "67.0", rec::kCtcssTxTone, {0x3F}},
        {"ctcss rx tone", 0x00, 11, "67.0", rec::kCtcssRxTone, {0x7F}},
        {"ctcss geen", 0x00, 11, "Geen", rec::kCtcssRxTone, {0xFF}},
        {"scan tone", 0x00, 12, "F", rec::kScan, {0xF0}},
        {"option", 0xFF, 13, "Versie 2", rec::kScan, {0xF2}},
        {"unknown list text", 0x33, 3, "13dB", rec::kSquelchPower, {0x33}},
        {"unknown switch text", 0x33, 6, "ja", rec::kCtcssSwitch, {0x33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image image = FilledWith(c.initial);
        Image expected = image;
        const std::size_t base = RecordOffset(3);
        // The comparison covers the whole image, so a write that spills into a neighbouring field
        // or record fails.
        for (std::size_t i = 0; i < c.bytes.size(); ++i) expected[base + c.at + i] = c.bytes[i];
        SchrijfKanaalVeld(image, c.column, 3, c.text);
        EXPECT_EQ(image, expected);
    }
}

TEST(ChannelCodec, DocumentedExamples) {
    Image image{};
    // Position 1 starts at 212, so the TX frequency lands in bytes 214 to 217, one digit per
    // nibble.
    SchrijfKanaalVeld(image, 1, 1, "145.62500");
    EXPECT_EQ(image[214], 0x14);
    EXPECT_EQ(image[215], 0x56);
    EXPECT_EQ(image[216], 0x25);
    EXPECT_EQ(image[217], 0x00);

    image[RecordOffset(2) + 10] = 0x26;
    SchrijfKanaalVeld(image, 3, 2, "18dB(r)");
    EXPECT_EQ(image[RecordOffset(2) + 10], 0x56);
    SchrijfKanaalVeld(image, 4, 2, "10");
    EXPECT_EQ(image[RecordOffset(2) + 10], 0x59);

    // A one-digit channel is stored as 00 07 and decodes padded with zeros to three digits.
    SchrijfKanaalVeld(image, 0, 4, "7");
    EXPECT_EQ(DecodeerKanaal(image, 4)[0], "007");
}

TEST(ChannelCodec, Row108Of2KStaysInsideTheImage) {
    Image image = FilledWith(0xAB);
    const Image before = image;
    for (int c = 0; c < kColumns; ++c) {
        const auto texts = ColumnListTexts(c);
        const char* text = c == 0               ? "5"
                           : (c == 1 || c == 2) ? "145.00000"
                           : (c == 6 || c == 7) ? "Ja"
                                                : nullptr;
        SchrijfKanaalVeld(image, c, 108, text ? std::string_view(text) : texts.front());
    }
    for (std::size_t i = 0; i < kImageSize; ++i) {
        // Position 108 is the last record of a 2048-byte image. Each column is written with a
        // valid text, and only bytes 2031 to 2047 may change.
        if (i < 2031 || i > 2047) {
            ASSERT_EQ(image[i], before[i]) << i;
        }
    }
}

TEST(ChannelCodec, ConversionErrorsWriteNothing) {
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    // A single stray character is named alone in the message. A text of the wrong shape, too few
    // decimals or a decimal comma, is named whole.
    const Case cases[] = {
        {0, "1 2", "' ' is not a valid integer value"},
        {0, "1x", "'x' is not a valid integer value"},
        {1, "145.6250_", "'_' is not a valid integer value"},
        {2, "1a5.62500", "'a' is not a valid integer value"},
        {1, "145.625", "'145.625' is not a valid integer value"},
        {2, "145,62500", "'145,62500' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Image image = FilledWith(0x5A);
        const Image before = image;
        try {
            SchrijfKanaalVeld(image, c.column, 9, c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConversieFout& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // After the exception, the image must still equal its copy, so a failed conversion leaves
        // no partial bytes.
        EXPECT_EQ(image, before);
    }
}

TEST(ChannelCodec, OutOfTableIsRefused) {
    Image image{};
    // Positions 0 and 470 lie outside 1 to 469, and column 14 is past the last one. Each raises
    // std::out_of_range and leaves the image all zero.
    EXPECT_THROW(SchrijfKanaalVeld(image, 0, 0, "1"), std::out_of_range);
    EXPECT_THROW(SchrijfKanaalVeld(image, 0, 470, "1"), std::out_of_range);
    EXPECT_THROW(SchrijfKanaalVeld(image, 14, 1, "1"), std::out_of_range);
    EXPECT_EQ(image, Image{});
}

// Every entry of every list column, encoded then decoded, gives the same text back.
TEST(ChannelCodec, EveryListEntryRoundTrips) {
    for (int column = 0; column < kColumns; ++column) {
        if (!IsListColumn(column)) continue;
        for (std::string_view text : ColumnListTexts(column)) {
            SCOPED_TRACE(testing::Message() << column << " " << text);
            // Both fills are tried, so the other nibble of a shared byte, at 0 or at F, cannot
            // change what the column decodes to.
            for (std::uint8_t fill : {0x00, 0xFF}) {
                Image image = FilledWith(fill);
                SchrijfKanaalVeld(image, column, 200, text);
                EXPECT_EQ(DecodeerKanaal(image, 200)[static_cast<std::size_t>(column)], text);
            }
        }
    }
    // The switch columns are also written over a 0x77 fill, so the nibble each write replaces
    // starts at 7 rather than at 0 or F.
    for (const char* yn : {"Ja", "Nee"}) {
        for (int column : {6, 7}) {
            Image image = FilledWith(0x77);
            SchrijfKanaalVeld(image, column, 1, yn);
            EXPECT_EQ(DecodeerKanaal(image, 1)[static_cast<std::size_t>(column)], yn);
        }
    }
}

}  // namespace
}  // namespace eeprom
