#pragma once
// The channel table: 17-byte records from image offset 212, one per position (1-based).
//
// Record layout ("hi" = bits 7..4, "lo" = bits 3..0; BCD = one decimal digit per nibble):
//   +0,+1   channel number, 4 BCD digits          col 0  "Kanaal"
//   +2..+5  TX frequency, 8 BCD digits (10 Hz)    col 1  "TX freq."
//   +6..+9  RX frequency, 8 BCD digits            col 2  "RX freq."
//   +10 hi  squelch code    +10 lo power code     col 3, 4
//   +11 hi  raster code     +11 lo not interpreted, never written
//   +12 hi  CTCSS TX switch +12 lo CTCSS RX switch   col 6, 7 ("Ja"/"Nee")
//   +13 hi  tone system     +13 lo repeat digit       col 8, 9
//   +14     CTCSS TX tone (tx code)                   col 10
//   +15     CTCSS RX tone (rx code)                   col 11
//   +16 hi  scan tone       +16 lo option             col 12, 13

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Image.h"

namespace eeprom {

constexpr int kColumns = 14;
constexpr int kMaxPositions = 469;
constexpr std::size_t kRecordSize = 17;
constexpr std::size_t kTableOffset = 212;

namespace rec {
constexpr std::size_t kChannel = 0;  // 2 bytes
constexpr std::size_t kTxFreq = 2;   // 4 bytes
constexpr std::size_t kRxFreq = 6;   // 4 bytes
constexpr std::size_t kSquelchPower = 10;
constexpr std::size_t kRaster = 11;
constexpr std::size_t kCtcssSwitch = 12;
constexpr std::size_t kToneCode = 13;
constexpr std::size_t kCtcssTxTone = 14;
constexpr std::size_t kCtcssRxTone = 15;
constexpr std::size_t kScan = 16;
}  // namespace rec

using ChannelRow = std::array<std::string, kColumns>;

// The conversion of a text to a whole number failed; what() is
// "'<text>' is not a valid integer value".
class EConversieFout : public std::runtime_error {
public:
    explicit EConversieFout(std::string_view text);
};

// Image offset of the record at position (1..469).
[[nodiscard]] constexpr std::size_t RecordOffset(int position) {
    return kTableOffset + kRecordSize * static_cast<std::size_t>(position - 1);
}

// Decodes the record at position (1..469) into its fourteen cell texts. Never fails, never
// changes the image.
[[nodiscard]] ChannelRow DecodeerKanaal(const Image& image, int position);

// Writes the text of one grid cell (column 0..13) into its field of the record at position
// row (1..469), and nothing else. Column 0, 1 and 2 texts must be decimal digits (column 0
// trimmed, up to 4 digits; columns 1 and 2 "ddd.ddddd"): otherwise EConversieFout is thrown
// and the record is left untouched. List columns take their list's texts; a text in no list
// leaves the field as it was. Throws std::out_of_range for a column or row outside the table.
void SchrijfKanaalVeld(Image& image, int column, int row, std::string_view text);

}  // namespace eeprom
