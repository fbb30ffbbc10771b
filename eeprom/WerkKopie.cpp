/*
 * Remembers a copy of the last kept image and its kind. Gewijzigd compares against that copy, and
 * BewaarVoorVervangen writes a "werk" backup only when it finds a change.
 */
#include "WerkKopie.h"

#include <algorithm>

namespace eeprom {

void TWerkKopie::Onthoud(const std::uint8_t* bytes, ImageKind soort) {
    Onthouden o;
    o.soort = soort;
    std::copy(bytes, bytes + ImageBytes(soort), o.image.begin());
    onthouden_ = o;
}

bool TWerkKopie::Gewijzigd(const Image& image, ImageKind soort) const {
    if (!onthouden_) return false;
    // A change of kind counts as a change even when the bytes are equal.
    if (soort != onthouden_->soort) return true;
    // Only the first ImageBytes(soort) bytes are compared, because Onthoud copied only those.
    const std::size_t n = ImageBytes(soort);
    return !std::equal(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(n),
                       onthouden_->image.begin());
}

std::optional<BackupResultaat> TWerkKopie::BewaarVoorVervangen(const std::string& map,
                                                               const Image& image, ImageKind soort,
                                                               std::time_t moment) const {
    if (!Gewijzigd(image, soort)) return std::nullopt;
    return BewaarBackup(map, kPoort, soort, BackupRichting::Bewerkt, image, moment);
}

}  // namespace eeprom
