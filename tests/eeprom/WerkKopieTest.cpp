// The backup of an edited image before it is replaced: only a change since the image was last
// kept elsewhere is written, as a "werk" backup that the clean-up counts as its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Backup.h"
#include "TijdelijkeMap.h"
#include "WerkKopie.h"

namespace eeprom {
namespace {

namespace fs = std::filesystem;

Image Patroon(std::uint8_t zaad) {
    Image image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = static_cast<std::uint8_t>(i * 13 + zaad);
    }
    return image;
}

std::vector<std::uint8_t> Inhoud(const fs::path& pad) {
    std::ifstream f(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(WerkKopie, OnlyAChangeSinceTheImageWasKeptCounts) {
    TWerkKopie werk;
    const Image a = Patroon(1);
    // Nothing remembered (no image loaded yet): nothing to keep.
    EXPECT_FALSE(werk.Gewijzigd(a, ImageKind::K8));

    werk.Onthoud(a, ImageKind::K8);
    EXPECT_FALSE(werk.Gewijzigd(a, ImageKind::K8));
    Image b = a;
    b[8191] ^= 0x01;  // the last byte of the trailer
    EXPECT_TRUE(werk.Gewijzigd(b, ImageKind::K8));
    EXPECT_TRUE(werk.Gewijzigd(a, ImageKind::K2));  // the kind switch changed it

    // A 2K image: bytes beyond its 2048 are not part of it.
    werk.Onthoud(a, ImageKind::K2);
    Image c = a;
    c[2048] ^= 0xFF;
    EXPECT_FALSE(werk.Gewijzigd(c, ImageKind::K2));
    c[2047] ^= 0xFF;
    EXPECT_TRUE(werk.Gewijzigd(c, ImageKind::K2));

    werk.Vergeet();
    EXPECT_FALSE(werk.Gewijzigd(c, ImageKind::K2));
}

TEST(WerkKopie, AChangedImageIsWrittenAsAWerkBackup) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    TijdelijkeMap tijdelijk("korvain9-werk");
    const std::string map = (tijdelijk.Pad() / "backups").string();
    const std::time_t moment = 1797139500;  // 2026-12-13 05:25:00 UTC

    TWerkKopie werk;
    Image image = Patroon(2);
    werk.Onthoud(image, ImageKind::K8);
    EXPECT_FALSE(werk.BewaarVoorVervangen(map, image, ImageKind::K8, moment));
    EXPECT_FALSE(fs::exists(map));

    image[300] = 0x42;
    const std::optional<BackupResultaat> r =
        werk.BewaarVoorVervangen(map, image, ImageKind::K8, moment);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->ok) << r->fout;
    EXPECT_EQ(fs::path(r->pad).filename(), "2026-12-13_052500_werk_8K_bewerkt.bin");
    EXPECT_TRUE(IsBackupNaam(fs::path(r->pad).filename().string()));
    EXPECT_EQ(Inhoud(r->pad), std::vector<std::uint8_t>(image.begin(), image.end()));

    // A 2K image keeps its 2048 bytes; a folder that cannot be made is a failure with a cause.
    werk.Onthoud(image, ImageKind::K2);
    image[5] ^= 0x10;
    const auto r2 = werk.BewaarVoorVervangen(map, image, ImageKind::K2, moment);
    ASSERT_TRUE(r2 && r2->ok);
    EXPECT_EQ(fs::path(r2->pad).filename(), "2026-12-13_052500_werk_2K_bewerkt.bin");
    EXPECT_EQ(Inhoud(r2->pad), std::vector<std::uint8_t>(image.begin(), image.begin() + 2048));

    std::ofstream(tijdelijk.Pad() / "bestand") << "x";
    const auto r3 = werk.BewaarVoorVervangen((tijdelijk.Pad() / "bestand" / "b").string(), image,
                                             ImageKind::K2, moment);
    ASSERT_TRUE(r3);
    EXPECT_FALSE(r3->ok);
    EXPECT_FALSE(r3->fout.empty());
}

}  // namespace
}  // namespace eeprom
