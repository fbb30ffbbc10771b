#pragma once
// The fixed lists of display texts that stand for the coded fields of a channel record.
// Each entry pairs the text the user sees with the code the record stores.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eeprom {

struct ListEntry {
    std::string_view text;
    std::uint8_t code;
};

// An ordered, constant list; the position of an entry is the index list controls select.
class ValueList {
public:
    constexpr ValueList(const ListEntry* entries, std::size_t count)
        : entries_(entries), count_(count) {}
    [[nodiscard]] constexpr std::size_t size() const { return count_; }
    [[nodiscard]] constexpr const ListEntry& operator[](std::size_t i) const { return entries_[i]; }
    [[nodiscard]] constexpr const ListEntry* begin() const { return entries_; }
    [[nodiscard]] constexpr const ListEntry* end() const { return entries_ + count_; }

    // Text of the entry with this code; empty when no entry has it.
    [[nodiscard]] std::string_view TextOfCode(std::uint8_t code) const;
    // Code of the entry whose text equals text exactly (case and blanks count).
    [[nodiscard]] std::optional<std::uint8_t> CodeOfText(std::string_view text) const;
    // Position of the entry whose text equals text exactly; -1 when none does.
    [[nodiscard]] int IndexOfText(std::string_view text) const;
    [[nodiscard]] std::vector<std::string_view> Texts() const;

private:
    const ListEntry* entries_;
    std::size_t count_;
};

struct CtcssEntry {
    std::string_view text;
    std::uint8_t txCode;
    std::uint8_t rxCode;  // txCode + 0x40, except "Geen": 0xFF for both
};

constexpr std::size_t kCtcssCount = 39;

[[nodiscard]] const CtcssEntry* CtcssTable();  // kCtcssCount entries, table order
[[nodiscard]] std::string_view CtcssTextOfTx(std::uint8_t code);
[[nodiscard]] std::string_view CtcssTextOfRx(std::uint8_t code);
[[nodiscard]] const CtcssEntry* CtcssEntryOfText(std::string_view text);  // nullptr if none
[[nodiscard]] std::vector<std::string_view> CtcssTexts();

[[nodiscard]] const ValueList& ToneSystemList();   // "ZVEI 1" ... "CCITT"
[[nodiscard]] const ValueList& SquelchList();      // "12dB" ... "25dB(r)"
[[nodiscard]] const ValueList& PowerList();        // "1", "2", "5", "10"
[[nodiscard]] const ValueList& RasterList();       // "20(5)" ... "12,5(6,25)"
[[nodiscard]] const ValueList& RepeatDigitList();  // "0" ... "E", code = position
[[nodiscard]] const ValueList& ScanToneList();     // "0" ... "F", code = position
[[nodiscard]] const ValueList& OptionList();       // "Geen", "Versie 1" ... "Versie 3"

constexpr std::string_view kJa = "Ja";
constexpr std::string_view kNee = "Nee";
constexpr std::string_view kDefaultBatchFrequency = "144.00000";

// The entries a grid column's drop-down offers, in order: columns 3, 4, 5, 8, 9, 10, 11,
// 12, 13. Empty for any other column.
[[nodiscard]] std::vector<std::string_view> ColumnListTexts(int column);
[[nodiscard]] bool IsListColumn(int column);

}  // namespace eeprom
