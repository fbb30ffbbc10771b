/*
 * Tests how MaakLeegImage builds empty K8 and K2 images, spot-checks bytes of
 * kDefaultSettingsBlock, and checks that SchakelImageSoort changes only bit zero of byte 0xBC
 * while also setting the kind and KanaalUitvoering.
 */
#include <gtest/gtest.h>

#include "Image.h"
#include "SettingsMap.h"

namespace eeprom {
namespace {

TEST(Image, Empty8KHasBlockZerosAndTrailer) {
    Image image;
    // Filling with 0x77 first shows which bytes MaakLeegImage overwrites and which it leaves
    // alone.
    image.fill(0x77);
    MaakLeegImage(image, ImageKind::K8);
    for (std::size_t i = 0; i < kSettingsSize; ++i) EXPECT_EQ(image[i], kDefaultSettingsBlock[i]);
    for (std::size_t i = kSettingsSize; i < kTrailerOffset; ++i) ASSERT_EQ(image[i], 0) << i;
    const std::uint8_t trailer[] = {0x1A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(image[kTrailerOffset + i], trailer[i]);
    EXPECT_EQ(image[0xBC], 0xFE);
}

TEST(Image, Empty2KLeavesUpperBytesAlone) {
    Image image;
    image.fill(0x77);
    MaakLeegImage(image, ImageKind::K2);
    for (std::size_t i = kSettingsSize; i < kImageSize2K; ++i) ASSERT_EQ(image[i], 0) << i;
    // A 2K empty image zeroes only up to kImageSize2K; the bytes above it keep the earlier 0x77.
    for (std::size_t i = kImageSize2K; i < kImageSize; ++i) ASSERT_EQ(image[i], 0x77) << i;
}

TEST(Image, DefaultBlockSpotChecks) {
    // A few bytes read straight off the published block, row by row.
    EXPECT_EQ(kDefaultSettingsBlock[0x00], 0x03);
    EXPECT_EQ(kDefaultSettingsBlock[0x1F], 0x50);
    EXPECT_EQ(kDefaultSettingsBlock[0x3B], 0x55);
    EXPECT_EQ(kDefaultSettingsBlock[0x64], 0x24);
    EXPECT_EQ(kDefaultSettingsBlock[0x8B], 0x76);
    EXPECT_EQ(kDefaultSettingsBlock[0xA9], 0xF0);
    for (std::size_t i : {0xB4, 0xB5, 0xB6, 0xB7, 0xC3, 0xC4, 0xC5, 0xC6}) {
        EXPECT_EQ(kDefaultSettingsBlock[i], 0xD2) << i;
    }
    EXPECT_EQ(kDefaultSettingsBlock[0xD3], 0x24);
}

TEST(Image, KindSwitchTouchesOnlyBitZero) {
    struct Case {
        std::uint8_t before;
        ImageKind to;
        std::uint8_t after;
        bool uitvoering;
    };
    // Only bit zero follows the target: 0xF7 becomes 0xF6 for K8, 0x00 becomes 0x01 for K2, and
    // 0xF6 for K8 or 0x01 for K2 stay the same.
    const Case cases[] = {
        {0xFE, ImageKind::K2, 0xFF, true},  {0xFF, ImageKind::K8, 0xFE, false},
        {0x00, ImageKind::K2, 0x01, true},  {0xF7, ImageKind::K8, 0xF6, false},
        {0xF6, ImageKind::K8, 0xF6, false}, {0x01, ImageKind::K2, 0x01, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.before));
        Image image{};
        image[0xBC] = c.before;
        // Kind and KanaalUitvoering both start opposite to the expected result, so the test passes
        // only if SchakelImageSoort actually sets them.
        ImageKind kind = c.to == ImageKind::K8 ? ImageKind::K2 : ImageKind::K8;
        SettingsModel model;
        model.KanaalUitvoering = !c.uitvoering;
        SchakelImageSoort(image, kind, model, c.to);
        EXPECT_EQ(image[0xBC], c.after);
        EXPECT_EQ(kind, c.to);
        EXPECT_EQ(model.KanaalUitvoering, c.uitvoering);
    }
}

}  // namespace
}  // namespace eeprom
