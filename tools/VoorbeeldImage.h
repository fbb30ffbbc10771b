#pragma once
// The image the radio simulator holds when it is given none: what a radio in use might hold,
// so that a first read shows sensible settings and channels.

#include <cstdint>
#include <vector>

#include "Image.h"

// The empty image of the kind (default settings block, kind bit set as the image-kind switch
// sets it) with a handful of channels written through the channel writer. 8192 bytes for
// 8K, 2048 for 2K.
[[nodiscard]] std::vector<std::uint8_t> VoorbeeldImage(eeprom::ImageKind kind);
