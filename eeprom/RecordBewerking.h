#pragma once
// Whole channel records moved around in the table: inserted, removed, moved, duplicated,
// sorted and renumbered. A record travels as its 17 bytes, the uninterpreted nibble and its
// own channel number included. The table has no "free" marker: an erased record is 17 bytes of
// 0xFF. A block is the positions eerste..laatste (1-based, within the kind's table); records
// outside the kind's table (past position 108 of a 2K image) are never touched.

#include <array>
#include <cstdint>
#include <vector>

#include "ChannelCodec.h"
#include "Image.h"

namespace eeprom {

using Record = std::array<std::uint8_t, kRecordSize>;

[[nodiscard]] Record LeesRecord(const Image& image, int positie);
void SchrijfRecord(Image& image, int positie, const Record& record);
[[nodiscard]] bool IsGewist(const Record& record);
[[nodiscard]] bool IsGewist(const Image& image, int positie);
// 17 bytes of 0xFF.
[[nodiscard]] Record GewistRecord();

// The records at eerste..eerste+aantal-1 of the table become erased records and those from
// eerste on shift down by aantal. False (and nothing changes) when the block lies outside the
// table or any of the last aantal records is not erased: it would be pushed off the end.
[[nodiscard]] bool VoegRecordsIn(Image& image, ImageKind soort, int eerste, int aantal = 1);

// The block goes; the records below it shift up and erased records fill the end of the table.
// False (nothing changes) when the block lies outside the table.
[[nodiscard]] bool VerwijderRecords(Image& image, ImageKind soort, int eerste, int laatste);

// The block moves one place up (stap -1) or down (stap +1) as a whole; the record it passes
// takes the place on its other side. False (nothing changes) at the table's edge.
[[nodiscard]] bool VerschuifRecords(Image& image, ImageKind soort, int eerste, int laatste,
                                    int stap);

// A copy of the block is inserted right below it. False (nothing changes) when the last records
// of the table are not erased, as with VoegRecordsIn.
[[nodiscard]] bool DupliceerRecords(Image& image, ImageKind soort, int eerste, int laatste);

enum class SorteerSleutel { Kanaal, RxFrequentie, TxFrequentie };

// The block's records sorted by the key, stable; erased records after all others, in their
// order. The channel number is sorted as the grid shows it, the frequencies by their digits.
[[nodiscard]] bool SorteerRecords(Image& image, ImageKind soort, int eerste, int laatste,
                                  SorteerSleutel sleutel, bool oplopend);

// The channel number of each record of the block becomes its position.
[[nodiscard]] bool HernummerRecords(Image& image, ImageKind soort, int eerste, int laatste);

}  // namespace eeprom
