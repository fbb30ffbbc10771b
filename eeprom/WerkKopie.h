#pragma once
// TWerkKopie: no edits are lost when the image is replaced. The editor asks nothing before
// "Open", "Leeg" or a completed read replaces the image; instead it remembers the image as it
// was last opened, saved, read, programmed or made empty, and when the image about to be
// replaced differs from that, keeps it in the backup folder first, as
// 2026-12-13_051500_werk_8K_bewerkt.bin, with the backups' retention.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "Backup.h"
#include "Image.h"

namespace eeprom {

class TWerkKopie {
public:
    // The image as it now is has been kept elsewhere (opened, saved, read, programmed, made
    // empty): only a change after this moment is worth a backup. `bytes` holds the image's
    // bytes of its kind (8192 or 2048).
    void Onthoud(const std::uint8_t* bytes, ImageKind soort);
    void Onthoud(const Image& image, ImageKind soort) { Onthoud(image.data(), soort); }
    // Nothing to compare with any more (no image is loaded).
    void Vergeet() { onthouden_.reset(); }

    // Whether the image differs from the one remembered: other bytes, or another kind. Without
    // a remembered image nothing counts as changed.
    [[nodiscard]] bool Gewijzigd(const Image& image, ImageKind soort) const;

    // Before the image is replaced: a changed image is written into `map` as a "werk" backup
    // through the safe writer. Nothing (no value) when nothing changed.
    [[nodiscard]] std::optional<BackupResultaat> BewaarVoorVervangen(const std::string& map,
                                                                     const Image& image,
                                                                     ImageKind soort,
                                                                     std::time_t moment) const;

    // The port part of such a backup's name.
    static constexpr const char* kPoort = "werk";

private:
    struct Onthouden {
        Image image{};
        ImageKind soort = ImageKind::K8;
    };
    std::optional<Onthouden> onthouden_;
};

}  // namespace eeprom
