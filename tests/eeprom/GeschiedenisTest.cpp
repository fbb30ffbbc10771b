#include <gtest/gtest.h>

#include "Geschiedenis.h"

namespace {

using eeprom::Geschiedenis;
using eeprom::ImageKind;
using eeprom::ImageStand;

ImageStand Stand(std::uint8_t waarde, ImageKind soort = ImageKind::K8) {
    ImageStand s;
    s.image.fill(waarde);
    s.soort = soort;
    return s;
}

TEST(Geschiedenis, UndoAndRedoWalkTheStepsBackAndForth) {
    Geschiedenis g;
    g.Begin(Stand(0));
    EXPECT_FALSE(g.Leg(Stand(0), "niets"));  // no change, no step
    EXPECT_TRUE(g.Leg(Stand(1), "een"));
    // Only the kind changed: a step too.
    EXPECT_TRUE(g.Leg(Stand(1, ImageKind::K2), "soort"));
    EXPECT_TRUE(g.Leg(Stand(2, ImageKind::K2), "twee"));
    EXPECT_EQ(g.WatOngedaan(), "twee");

    ImageStand nu = Stand(2, ImageKind::K2);
    const ImageStand terug[] = {Stand(1, ImageKind::K2), Stand(1), Stand(0)};
    for (const ImageStand& verwacht : terug) {
        const auto s = g.Ongedaan(nu);
        ASSERT_TRUE(s);
        EXPECT_EQ(*s, verwacht);
        nu = *s;
    }
    EXPECT_FALSE(g.KanOngedaan());
    EXPECT_FALSE(g.Ongedaan(nu));
    EXPECT_EQ(g.WatOpnieuw(), "een");

    const ImageStand vooruit[] = {Stand(1), Stand(1, ImageKind::K2), Stand(2, ImageKind::K2)};
    for (const ImageStand& verwacht : vooruit) {
        const auto s = g.Opnieuw(nu);
        ASSERT_TRUE(s);
        EXPECT_EQ(*s, verwacht);
        nu = *s;
    }
    EXPECT_FALSE(g.KanOpnieuw());
}

TEST(Geschiedenis, NewChangeAfterUndoDropsTheRedoSteps) {
    Geschiedenis g;
    g.Begin(Stand(0));
    g.Leg(Stand(1), "een");
    g.Leg(Stand(2), "twee");
    ASSERT_TRUE(g.Ongedaan(Stand(2)));
    EXPECT_TRUE(g.KanOpnieuw());
    g.Leg(Stand(7), "zeven");
    EXPECT_FALSE(g.KanOpnieuw());
    EXPECT_EQ(*g.Ongedaan(Stand(7)), Stand(1));
}

TEST(Geschiedenis, ChangeNotLaidDownIsTakenBackFirstAndNotLost) {
    Geschiedenis g;
    g.Begin(Stand(0));
    g.Leg(Stand(1), "een");
    // The image changed without a step (a command that stopped halfway): undo takes back that
    // change first, and redo brings it back.
    const auto s = g.Ongedaan(Stand(5));
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, Stand(1));
    EXPECT_EQ(*g.Opnieuw(Stand(1)), Stand(5));

    // Redo after a change that was not laid down: nothing to redo, the change is a step.
    ASSERT_TRUE(g.Ongedaan(Stand(5)));
    EXPECT_FALSE(g.Opnieuw(Stand(9)));
    EXPECT_EQ(*g.Ongedaan(Stand(9)), Stand(1));
}

TEST(Geschiedenis, KeepsAtMostItsLimitDroppingTheOldest) {
    Geschiedenis g;
    g.Begin(Stand(0));
    const std::size_t n = Geschiedenis::kMaxStappen + 10;
    ImageStand s;
    for (std::size_t i = 1; i <= n; ++i) {
        s.image[0] = static_cast<std::uint8_t>(i);
        s.image[1] = static_cast<std::uint8_t>(i >> 8);
        g.Leg(s, "stap");
    }
    EXPECT_GE(Geschiedenis::kMaxStappen, 200u);
    EXPECT_EQ(g.AantalOngedaan(), Geschiedenis::kMaxStappen);
    ImageStand nu = s;
    while (g.KanOngedaan()) nu = *g.Ongedaan(nu);
    // The oldest kept is the stand after the first ten steps.
    EXPECT_EQ(nu.image[0], 10);
    EXPECT_EQ(nu.image[1], 0);
}

}  // namespace
