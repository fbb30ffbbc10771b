/*
 * Converts one channel record of the image to and from the fourteen cell texts of the channel
 * grid. DecodeerKanaal reads BCD nibbles and list codes into texts, showing erased nibbles as
 * digits. SchrijfKanaalVeld writes one cell's text back into only its field. The digit columns are
 * checked completely before any byte changes. A list text with no code leaves the field as it was.
 * The list tables give both directions of each text-to-code mapping.
 */
#include "ChannelCodec.h"

#include <optional>

#include "TextUtil.h"
#include "ValueTables.h"

namespace eeprom {
namespace {

constexpr std::uint8_t Hi(std::uint8_t b) {
    return static_cast<std::uint8_t>(b >> 4);
}
constexpr std::uint8_t Lo(std::uint8_t b) {
    return static_cast<std::uint8_t>(b & 0x0F);
}

// The digit text of a nibble: 0..9 one character, 10..15 two.
void AppendNibble(std::string& s, std::uint8_t n) {
    if (n >= 10) {
        s += '1';
        n = static_cast<std::uint8_t>(n - 10);
    }
    s += static_cast<char>('0' + n);
}

// A channel-number nibble 15 (erased) shows as 9; a frequency nibble 15 shows as 0.
void AppendChannelNibble(std::string& s, std::uint8_t n) {
    AppendNibble(s, n == 15 ? 9 : n);
}
void AppendFrequencyNibble(std::string& s, std::uint8_t n) {
    AppendNibble(s, n == 15 ? 0 : n);
}

// Eight nibbles with a dot after the third. For example, bytes 14 56 25 00 give "145.62500", the
// ddd.ddddd form that EncodeFrequency reads back.
std::string DecodeFrequency(const std::uint8_t* b) {
    std::string s;
    s.reserve(10);
    for (int i = 0; i < 4; ++i) {
        AppendFrequencyNibble(s, Hi(b[i]));
        if (i == 1) s += '.';  // after the third nibble piece
        AppendFrequencyNibble(s, Lo(b[i]));
    }
    return s;
}

// Only codes 0 and 1 have a text; any other switch value shows as an empty cell.
std::string SwitchText(std::uint8_t n) {
    if (n == 0) return std::string(kNee);
    if (n == 1) return std::string(kJa);
    return {};
}

std::optional<std::uint8_t> SwitchCode(std::string_view text) {
    if (text == kJa) return 1;
    if (text == kNee) return 0;
    return std::nullopt;
}

void SetHi(std::uint8_t& b, std::uint8_t n) {
    b = static_cast<std::uint8_t>((b & 0x0F) | ((n & 0x0F) << 4));
}
void SetLo(std::uint8_t& b, std::uint8_t n) {
    b = static_cast<std::uint8_t>((b & 0xF0) | (n & 0x0F));
}

std::uint8_t DigitValue(char c) {
    // The offending character becomes the text, so what() reads like "'x' is not a valid integer
    // value".
    if (c < '0' || c > '9') throw EConversieFout(std::string_view(&c, 1));
    return static_cast<std::uint8_t>(c - '0');
}

// Pads on the left to four digits and keeps only the last four. "12" gives bytes 00 12, "469"
// gives 04 69, "12345" gives 23 45, and an empty text gives 00 00.
void EncodeChannelNumber(std::uint8_t* b, std::string_view text) {
    const std::string_view trimmed = Trim(text);
    for (char c : trimmed) DigitValue(c);  // check every character before writing anything
    std::string digits = "0" + std::string(trimmed);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    digits = digits.substr(digits.size() - 4);
    b[0] = static_cast<std::uint8_t>(16 * DigitValue(digits[0]) + DigitValue(digits[1]));
    b[1] = static_cast<std::uint8_t>(16 * DigitValue(digits[2]) + DigitValue(digits[3]));
}

void EncodeFrequency(std::uint8_t* b, std::string_view text) {
    // Needs exactly nine characters with the dot at index 3; kDigitIndex skips that dot. For
    // example, "145.62500" packs to bytes 14 56 25 00.
    if (text.size() != 9 || text[3] != '.') throw EConversieFout(text);
    static constexpr int kDigitIndex[8] = {0, 1, 2, 4, 5, 6, 7, 8};
    std::uint8_t d[8];
    for (int i = 0; i < 8; ++i) d[i] = DigitValue(text[static_cast<std::size_t>(kDigitIndex[i])]);
    // Runs only after all eight digits have passed DigitValue, so a bad character leaves the four
    // bytes as they were.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(16 * d[2 * i] + d[2 * i + 1]);
}

}  // namespace

EConversieFout::EConversieFout(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}

ChannelRow DecodeerKanaal(const Image& image, int position) {
    // position is not checked here, unlike in SchrijfKanaalVeld; the caller keeps it within
    // 1..kMaxPositions.
    const std::uint8_t* b = image.data() + RecordOffset(position);
    ChannelRow row;

    // Shows three nibbles: the low one of the first byte and both of the second. Bytes 04 69 give
    // "469", and an erased FF FF gives "999".
    std::string& nr = row[0];
    AppendChannelNibble(nr, Lo(b[rec::kChannel]));
    AppendChannelNibble(nr, Hi(b[rec::kChannel + 1]));
    AppendChannelNibble(nr, Lo(b[rec::kChannel + 1]));

    row[1] = DecodeFrequency(b + rec::kTxFreq);
    row[2] = DecodeFrequency(b + rec::kRxFreq);
    row[3] = SquelchList().TextOfCode(Hi(b[rec::kSquelchPower]));
    row[4] = PowerList().TextOfCode(Lo(b[rec::kSquelchPower]));
    row[5] = RasterList().TextOfCode(Hi(b[rec::kRaster]));
    row[6] = SwitchText(Hi(b[rec::kCtcssSwitch]));
    row[7] = SwitchText(Lo(b[rec::kCtcssSwitch]));
    row[8] = ToneSystemList().TextOfCode(Hi(b[rec::kToneCode]));
    row[9] = RepeatDigitList().TextOfCode(Lo(b[rec::kToneCode]));
    // TX and RX tones are looked up in separate code tables, so the same tone text can have
    // different bytes.
    row[10] = CtcssTextOfTx(b[rec::kCtcssTxTone]);
    row[11] = CtcssTextOfRx(b[rec::kCtcssRxTone]);
    row[12] = ScanToneList().TextOfCode(Hi(b[rec::kScan]));
    row[13] = OptionList().TextOfCode(Lo(b[rec::kScan]));
    return row;
}

void SchrijfKanaalVeld(Image& image, int column, int row, std::string_view text) {
    // Both range checks run before any byte is touched, so a throw here leaves the image
    // unchanged.
    if (column < 0 || column >= kColumns) throw std::out_of_range("kolom buiten de kanaaltabel");
    if (row < 1 || row > kMaxPositions) throw std::out_of_range("rij buiten de kanaaltabel");
    std::uint8_t* b = image.data() + RecordOffset(row);

    // A list text that is in no list has no code: the field keeps what it had.
    auto setHi = [&](std::size_t at, std::optional<std::uint8_t> code) {
        if (code) SetHi(b[at], *code);
    };
    auto setLo = [&](std::size_t at, std::optional<std::uint8_t> code) {
        if (code) SetLo(b[at], *code);
    };

    switch (column) {
        case 0:
            EncodeChannelNumber(b + rec::kChannel, text);
            break;
        case 1:
            EncodeFrequency(b + rec::kTxFreq, text);
            break;
        case 2:
            EncodeFrequency(b + rec::kRxFreq, text);
            break;
        case 3:
            setHi(rec::kSquelchPower, SquelchList().CodeOfText(text));
            break;
        case 4:
            setLo(rec::kSquelchPower, PowerList().CodeOfText(text));
            break;
        case 5:
            setHi(rec::kRaster, RasterList().CodeOfText(text));
            break;
        case 6:
            setHi(rec::kCtcssSwitch, SwitchCode(text));
            break;
        case 7:
            setLo(rec::kCtcssSwitch, SwitchCode(text));
            break;
        case 8:
            setHi(rec::kToneCode, ToneSystemList().CodeOfText(text));
            break;
        case 9:
            setLo(rec::kToneCode, RepeatDigitList().CodeOfText(text));
            break;
        case 10:
            // Tone columns replace the whole byte with the entry's txCode or rxCode. A text not in
            // the CTCSS table leaves the byte as it was.
            if (const CtcssEntry* e = CtcssEntryOfText(text)) b[rec::kCtcssTxTone] = e->txCode;
            break;
        case 11:
            if (const CtcssEntry* e = CtcssEntryOfText(text)) b[rec::kCtcssRxTone] = e->rxCode;
            break;
        case 12:
            setHi(rec::kScan, ScanToneList().CodeOfText(text));
            break;
        case 13:
            setLo(rec::kScan, OptionList().CodeOfText(text));
            break;
        // Cannot be reached, because column was checked against 0..13 above.
        default:
            break;
    }
}

}  // namespace eeprom
