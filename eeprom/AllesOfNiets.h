#pragma once
// The end of every all-or-nothing read into the image (a CSV file, a paste): the cells went
// into a copy; with any refusal the image stays as it was and nothing counts as written,
// otherwise the copy replaces it.

#include "Image.h"

namespace eeprom {

// Uitkomst has ok, weigeringen and geschreven.
template <typename Uitkomst>
[[nodiscard]] Uitkomst RondAf(Image& image, const Image& kopie, Uitkomst uit) {
    if (!uit.weigeringen.empty()) {
        uit.geschreven = 0;
        return uit;
    }
    image = kopie;
    uit.ok = true;
    return uit;
}

}  // namespace eeprom
