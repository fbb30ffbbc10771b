#pragma once
// Raw image files: no header, no checksum, byte k of the file is byte k of the image.

#include <string>

#include "Image.h"

namespace eeprom {

struct FileResult {
    bool ok = false;
    std::string error;  // the cause when !ok, e.g. "File not found"
};

// Reads a whole image file. Exactly 8192 bytes give an 8K image; any other size a 2K image
// from the first 2048 bytes (bytes 2048..8191 of the array are then not touched). Fewer than
// 2048 bytes fail with "Read beyond end of file", a missing file with "File not found".
// All or nothing: on failure image and kind are exactly as they were.
[[nodiscard]] FileResult LaadImageBestand(const std::string& path, Image& image, ImageKind& kind);

// Writes 8192 (8K) or 2048 (2K) bytes. The bytes go to a temporary file in the target's
// folder, are flushed to disk and then renamed over the target, so a failure never leaves a
// truncated file where a good one was.
[[nodiscard]] FileResult BewaarImageBestand(const std::string& path, const Image& image,
                                            ImageKind kind);

// Writes any bytes to path the same safe way; shared by the image and the text listing.
[[nodiscard]] FileResult SchrijfBestandVeilig(const std::string& path, const void* data,
                                              std::size_t size);

}  // namespace eeprom
