// Map 4's roamers in the game scene: parked at the view's right edge at every entry, each woken by
// the scroll, drawn with their sheet; and gone for good once the story has moved on.
#include <gtest/gtest.h>

#include "enemies/roamers.h"
#include "state/event_flags.h"
#include "support/field_scene.h"

using testing_support::FieldScene;

namespace {

FieldStart Map4At(float scroll, std::initializer_list<int> flags) {
    FieldStart s;
    s.state = 4;
    s.flags = flags;
    s.setScroll = true;
    s.scrollX = scroll;
    s.setTop = true;
    s.heroineTop = 320;
    return s;
}

}  // namespace

TEST_F(FieldScene, MapFourWakesItsFirstRoamerPastItsThresholdAndRevivesThemAtEveryEntry) {
    g_Roamers[0].dead = 1;  // defeated on an earlier visit
    Enter(Map4At(-300, {kFlagPrologueDone, kFlagAwakeInTheDark}));
    EXPECT_EQ(g_Roamers[0].dead, 0);
    EXPECT_EQ(g_Roamers[0].stats.hp, 500);
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_LT(g_Roamers[0].body.v[0].x, 640) << "awake and walking at her";
    EXPECT_FLOAT_EQ(g_Roamers[1].body.v[0].x, 640) << "still parked";
    EXPECT_GE(DrawsWith(g_Roamers[0].bodyTexture), 1);
}

TEST_F(FieldScene, OnceTheRoadIsSafeMapFourHasNoRoamers) {
    Enter(Map4At(-300, {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagLordWoken}));
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_FLOAT_EQ(g_Roamers[0].body.v[0].x, 990) << "never parked, never woken";
    EXPECT_EQ(g_Roamers[0].bodyTexture, 0u) << "its sheet never loaded, so nothing of it drawn";
}
