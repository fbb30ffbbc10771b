#pragma once
// The EEPROM image: the one in-memory copy of the radio's EEPROM the whole program works on.
//
// Layout (offsets from 0, both kinds):
//   0x000-0x0D3  settings area (SettingsMap.h)
//   0x0D4 ...    channel table, 17-byte records (ChannelCodec.h)
//   8185-8191    8K only: trailer, carried unchanged
// A 2K image uses bytes 0..2047 only; the array always holds 8192 bytes.

#include <array>
#include <cstddef>
#include <cstdint>

namespace eeprom {

constexpr std::size_t kImageSize = 8192;
constexpr std::size_t kImageSize2K = 2048;
constexpr std::size_t kSettingsSize = 212;
constexpr std::size_t kTrailerOffset = 8185;
constexpr std::size_t kTrailerSize = 7;
// Byte 0xBC bit 0: 1 for 2K (108 channels), 0 for 8K (469 channels).
constexpr std::size_t kHardwareByte = 0xBC;

using Image = std::array<std::uint8_t, kImageSize>;

enum class ImageKind { K8, K2 };

// Number of bytes that belong to an image of this kind: 8192 or 2048.
[[nodiscard]] constexpr std::size_t ImageBytes(ImageKind kind) {
    return kind == ImageKind::K8 ? kImageSize : kImageSize2K;
}

// Number of channel positions of this kind: 469 or 108.
[[nodiscard]] constexpr int ChannelCount(ImageKind kind) {
    return kind == ImageKind::K8 ? 469 : 108;
}

// Grid rows (title row included) for this kind: 470 or 109.
[[nodiscard]] constexpr int GridRows(ImageKind kind) {
    return ChannelCount(kind) + 1;
}

extern const std::array<std::uint8_t, kSettingsSize> kDefaultSettingsBlock;
extern const std::array<std::uint8_t, kTrailerSize> kDefaultTrailer;

// Fills the image with the empty contents of the kind: bytes of the kind zeroed, the
// default settings block at 0..211 and, for 8K, the trailer. For 2K bytes 2048..8191 are
// left as they were. Does not touch byte 0xBC's kind bit beyond what the block holds:
// callers follow with the image-kind switch.
void MaakLeegImage(Image& image, ImageKind kind);

}  // namespace eeprom
