/*
 * Holds the constant code tables of the channel fields and the look-ups over them. Each list is a
 * static array wrapped by a ValueList that points into it, so every ValueList, text view and entry
 * pointer handed out stays valid for the whole run. Every look-up scans linearly and returns the
 * first match; an empty view, std::nullopt, -1 or nullptr means no match. ColumnListTexts and
 * IsListColumn map grid columns onto these lists.
 */
#include "ValueTables.h"

#include <array>

namespace eeprom {
namespace {

// CtcssTable and CtcssTexts return entries in this order, with "Geen" last; the tx and rx look-ups
// each search their own code column.
constexpr std::array<CtcssEntry, kCtcssCount> kCtcss = {{
    {"67.0", 0x3F, 0x7F},  {"71.0", 0x1F, 0x5F},  {"74.4", 0x3E, 0x7E},  {"77.0", 0x0F, 0x4F},
    {"79.9", 0x3D, 0x7D},  {"82.5", 0x1E, 0x5E},  {"85.4", 0x3C, 0x7C},  {"88.5", 0x0E, 0x4E},
    {"91.5", 0x3B, 0x7B},  {"94.8", 0x1D, 0x5D},  {"97.4", 0x3A, 0x7A},  {"100.0", 0x0D, 0x4D},
    {"103.5", 0x1C, 0x5C}, {"107.2", 0x0C, 0x4C}, {"110.9", 0x1B, 0x5B}, {"114.8", 0x0B, 0x4B},
    {"118.8", 0x1A, 0x5A}, {"123.0", 0x0A, 0x4A}, {"127.3", 0x19, 0x59}, {"131.8", 0x09, 0x49},
    {"136.5", 0x18, 0x58}, {"141.3", 0x08, 0x48}, {"146.2", 0x17, 0x57}, {"151.4", 0x07, 0x47},
    {"156.7", 0x16, 0x56}, {"162.2", 0x06, 0x46}, {"167.9", 0x15, 0x55}, {"173.8", 0x05, 0x45},
    {"179.9", 0x14, 0x54}, {"186.2", 0x04, 0x44}, {"192.8", 0x13, 0x53}, {"203.5", 0x03, 0x43},
    {"210.7", 0x12, 0x52}, {"218.1", 0x02, 0x42}, {"225.7", 0x11, 0x51}, {"233.6", 0x01, 0x41},
    {"241.8", 0x10, 0x50}, {"250.3", 0x00, 0x40}, {"Geen", 0xFF, 0xFF},
}};

// Display order is not code order, so a drop-down position and the stored code differ. For
// example, "ZVEI 2" is at position 1 with code 5: IndexOfText returns 1 and CodeOfText returns 5.
constexpr ListEntry kToneSystem[] = {{"ZVEI 1", 1}, {"ZVEI 2", 5}, {"ZVEI S", 6}, {"CCIR", 3},
                                     {"EEA", 4},    {"EIA", 2},    {"CCITT", 7}};
// The codes skip 3, so TextOfCode(3) returns an empty view.
constexpr ListEntry kSquelch[] = {{"12dB", 0},    {"18dB", 1},    {"25dB", 2},
                                  {"12dB(r)", 4}, {"18dB(r)", 5}, {"25dB(r)", 6}};
constexpr ListEntry kPower[] = {{"1", 1}, {"2", 2}, {"5", 6}, {"10", 9}};
// Texts use a decimal comma and must match exactly, so CodeOfText("12.5(5)") finds nothing.
constexpr ListEntry kRaster[] = {{"20(5)", 0}, {"12,5(5)", 1}, {"20(6,25)", 2}, {"12,5(6,25)", 3}};
// Here, as in kScanTone, each code equals its position, so index and code agree.
constexpr ListEntry kRepeatDigit[] = {{"0", 0},  {"1", 1},  {"2", 2},  {"3", 3},  {"4", 4},
                                      {"5", 5},  {"6", 6},  {"7", 7},  {"8", 8},  {"9", 9},
                                      {"A", 10}, {"B", 11}, {"C", 12}, {"D", 13}, {"E", 14}};
constexpr ListEntry kScanTone[] = {{"0", 0},  {"1", 1},  {"2", 2},  {"3", 3}, {"4", 4},  {"5", 5},
                                   {"6", 6},  {"7", 7},  {"8", 8},  {"9", 9}, {"A", 10}, {"B", 11},
                                   {"C", 12}, {"D", 13}, {"E", 14}, {"F", 15}};
constexpr ListEntry kOption[] = {{"Geen", 0}, {"Versie 1", 1}, {"Versie 2", 2}, {"Versie 3", 3}};

// N is deduced from the array, so a list's count cannot drift from its entries.
template <std::size_t N>
constexpr ValueList MakeList(const ListEntry (&entries)[N]) {
    return ValueList(entries, N);
}

constexpr ValueList kToneSystemList = MakeList(kToneSystem);
constexpr ValueList kSquelchList = MakeList(kSquelch);
constexpr ValueList kPowerList = MakeList(kPower);
constexpr ValueList kRasterList = MakeList(kRaster);
constexpr ValueList kRepeatDigitList = MakeList(kRepeatDigit);
constexpr ValueList kScanToneList = MakeList(kScanTone);
constexpr ValueList kOptionList = MakeList(kOption);

}  // namespace

// An empty result is unambiguous, because no list here has an empty text.
std::string_view ValueList::TextOfCode(std::uint8_t code) const {
    for (const auto& e : *this) {
        if (e.code == code) return e.text;
    }
    return {};
}

std::optional<std::uint8_t> ValueList::CodeOfText(std::string_view text) const {
    for (const auto& e : *this) {
        if (e.text == text) return e.code;
    }
    return std::nullopt;
}

int ValueList::IndexOfText(std::string_view text) const {
    for (std::size_t i = 0; i < count_; ++i) {
        if (entries_[i].text == text) return static_cast<int>(i);
    }
    return -1;
}

// The views point into static string literals, so they outlive the returned vector.
std::vector<std::string_view> ValueList::Texts() const {
    std::vector<std::string_view> texts;
    texts.reserve(count_);
    for (const auto& e : *this) texts.push_back(e.text);
    return texts;
}

const CtcssEntry* CtcssTable() {
    return kCtcss.data();
}

// For example, 0xFF gives "Geen", and a code missing from the tx column gives an empty view.
std::string_view CtcssTextOfTx(std::uint8_t code) {
    for (const auto& e : kCtcss) {
        if (e.txCode == code) return e.text;
    }
    return {};
}

std::string_view CtcssTextOfRx(std::uint8_t code) {
    for (const auto& e : kCtcss) {
        if (e.rxCode == code) return e.text;
    }
    return {};
}

const CtcssEntry* CtcssEntryOfText(std::string_view text) {
    for (const auto& e : kCtcss) {
        if (e.text == text) return &e;
    }
    return nullptr;
}

std::vector<std::string_view> CtcssTexts() {
    std::vector<std::string_view> texts;
    texts.reserve(kCtcssCount);
    for (const auto& e : kCtcss) texts.push_back(e.text);
    return texts;
}

const ValueList& ToneSystemList() {
    return kToneSystemList;
}
const ValueList& SquelchList() {
    return kSquelchList;
}
const ValueList& PowerList() {
    return kPowerList;
}
const ValueList& RasterList() {
    return kRasterList;
}
const ValueList& RepeatDigitList() {
    return kRepeatDigitList;
}
const ValueList& ScanToneList() {
    return kScanToneList;
}
const ValueList& OptionList() {
    return kOptionList;
}

// Must name the same columns as the cases in ColumnListTexts, which returns an empty list for any
// other column.
bool IsListColumn(int column) {
    switch (column) {
        case 3:
        case 4:
        case 5:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            return true;
        default:
            return false;
    }
}

// Columns 10 and 11 share the CTCSS list, and each call builds a new vector.
std::vector<std::string_view> ColumnListTexts(int column) {
    switch (column) {
        case 3:
            return kSquelchList.Texts();
        case 4:
            return kPowerList.Texts();
        case 5:
            return kRasterList.Texts();
        case 8:
            return kToneSystemList.Texts();
        case 9:
            return kRepeatDigitList.Texts();
        case 10:
        case 11:
            return CtcssTexts();
        case 12:
            return kScanToneList.Texts();
        case 13:
            return kOptionList.Texts();
        default:
            return {};
    }
}

}  // namespace eeprom
