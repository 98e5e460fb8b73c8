// The story from the village road to the post town (events 2 to 6), each event played tick by tick
// on its own map with the advance key held: the lines it shows in order, where it moves the heroine,
// the flags and the map it leaves for; then the steps a player's choices or timing change.
#include <gtest/gtest.h>

#include "state/event_flags.h"
#include "story/first_chapter_play.h"
#include "story/mechanism/event_scratch.h"

namespace {

using namespace first_chapter;

// Each event from its first tick, the key held all through. Event 4's line of step 24 never
// shows with the key held: the key takes the step during the black pause before it.
// clang-format off
const EventCase kCases[] = {
    {"awake in the dark", 2, 4, FlagsBelow(kFlagAwakeInTheDark), -128, Steps(2, 6), kFlagAwakeInTheDark, 5, -128, {}},
    {"turned out of the hamlet", 3, 6, FlagsBelow(kFlagTurnedOutOfTheHamlet), -128, Join({{2, 3}, Steps(5, 14)}),
     kFlagTurnedOutOfTheHamlet, 4, kAnyScroll, {{2, -128}}},
    {"thrown away on the road", 4, 4, FlagsBelow(kFlagThrownOnTheRoad), -128,
     Join({Steps(2, 17), {19, 20, 22, 23, 25}}), kFlagThrownOnTheRoad, 14, -150,
     {{1, -150}, {2, -150}}},
    {"awake in strange fields", 5, 14, FlagsBelow(kFlagAwakeInStrangeFields), -128, {1, 2, 4},
     kFlagAwakeInStrangeFields, 15, -156, {{1, -156}}},
    {"the plea in the post town", 6, 16, FlagsBelow(kFlagPleaHeard), -1400, Join({Steps(1, 20), {22, 23}}),
     kFlagPleaHeard, 17, -1400, {}},
};
// clang-format on

TEST_F(FirstChapterEvents, EachPlaysItsLinesInOrderAndLeavesWhereItSays) {
    // Pushed out of the hamlet she is still held until the road's set-up gives the scene back.
    for (const EventCase& c : kCases) ExpectPlaysAsItSays(c, StepKeys(c), c.event == 3);
}

}  // namespace

using namespace first_chapter;

// Her box after the prologue is put straight at x 300 to 332 on her row.
TEST_F(FirstChapterSteps, AwakeInTheDarkSetsHerBoxWhereTheViewFollowsHer) {
    g_HeroineSprite.v[1].x = 250;
    EnterAt(4, FlagsBelow(kFlagAwakeInTheDark), -128, 288);
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300.0f);
    EXPECT_EQ(g_HeroineSprite.v[2].x, 332.0f);
    EXPECT_EQ(g_HeroineSprite.v[2].y - g_HeroineSprite.v[0].y, 32.0f);
    EXPECT_EQ(g_EventStep[2], 1);
}

// 迅 walks at her 2 px a tick and shoves her back 3 px a tick only while he touches her; the road
// comes on the first tick the scroll is above -100.
TEST_F(FirstChapterSteps, TheShoveOutOfTheHamletPushesOnlyWhileHeTouchesHer) {
    EnterAt(6, FlagsBelow(kFlagTurnedOutOfTheHamlet), -128);
    g_EventStep[3] = 15;
    g_BossRec02.worldX = 500;  // 72 px short of her
    float scroll = g_ScrollX;
    int pushes = 0, ticks = 0;
    while (g_EventFlags[kFlagTurnedOutOfTheHamlet] == 0 && ticks++ < 200) {
        const float worldX = g_BossRec02.worldX;
        const bool touching = SpritesOverlap(g_HeroineSprite, g_BossRec02.body);
        Tick();
        EXPECT_EQ(g_BossRec02.worldX, worldX - 2);
        if (g_EventFlags[kFlagTurnedOutOfTheHamlet] == 0) {
            EXPECT_EQ(g_ScrollX - scroll, touching ? 3.0f : 0.0f) << "tick " << ticks;
            pushes += touching;
        }
        scroll = g_ScrollX;
    }
    EXPECT_EQ(pushes, 10) << "from -128 to -98";
    EXPECT_EQ(g_ScrollX, -98.0f);
    EXPECT_EQ(g_GameFrameNo, 4);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFF000000u);
}

// The view starts 300 px off and swings back in 30 ticks; the first line then waits the full 21.
TEST_F(FirstChapterSteps, ThePanBackToHerTakesThirtyTicksAndTheFirstLineAFullWait) {
    EnterAt(4, FlagsBelow(kFlagThrownOnTheRoad), -128);
    EXPECT_EQ(g_CameraPanX, -300.0f);
    int pan = 0;
    while (g_EventStep[4] == 1 && pan < 100) {
        Tick({vk::kX});
        ++pan;
    }
    EXPECT_EQ(pan, 31) << "thirty strides of 10 px and the tick that finds it home";
    EXPECT_EQ(g_CameraPanX, 0.0f);
    int wait = 0;
    while (g_EventStep[4] == 2 && wait < 100) {
        Tick({vk::kX});
        ++wait;
    }
    EXPECT_EQ(wait, 21);
}

// In the dark after his power the key may cut the pause short; the last line holds 181 ticks.
TEST_F(FirstChapterSteps, TheBlackPauseCanBeCutShortButHisLastLineCannot) {
    struct Case {
        bool key;
        int ticks;
    };
    for (const Case& c : {Case{false, 62}, Case{true, 21}}) {
        SetUp();
        EnterAt(4, FlagsBelow(kFlagThrownOnTheRoad), -128);
        g_EventStep[4] = 24;
        g_EventActive = 1;
        g_EventScratch[kScratchExileThrownAway] = 0;
        g_AdvanceTimer = 1;
        g_AdvanceLock = 0;
        int ticks = 0;
        // Without the key the line shows after the pause; one press then takes it.
        while (g_EventStep[4] == 24 && ticks < 200) {
            ++ticks;
            Tick(c.key || ticks > 61 ? std::initializer_list<std::uint8_t>{vk::kX}
                                     : std::initializer_list<std::uint8_t>{});
        }
        EXPECT_EQ(ticks, c.ticks) << (c.key ? "key held" : "key pressed after the pause");
    }
    int last = 0;
    while (g_EventFlags[kFlagThrownOnTheRoad] == 0 && last < 400) {
        Tick({vk::kX});
        ++last;
    }
    EXPECT_EQ(last, 182);
    EXPECT_EQ(g_GameFrameNo, 14);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
}

// She looks right, left and right again for ten ticks each, then the line waits a full 21.
TEST_F(FirstChapterSteps, SheLooksAboutTenTicksEachWayBeforeTheLastLine) {
    EnterAt(14, FlagsBelow(kFlagAwakeInStrangeFields), -128);
    g_EventStep[5] = 3;
    std::vector<float> facing;
    while (g_EventStep[5] == 3 && facing.size() < 100) {
        Tick({vk::kX});
        facing.push_back(g_HeroineSprite.v[0].u);
    }
    ASSERT_EQ(facing.size(), 31u);
    for (int t = 0; t < 30; ++t) EXPECT_EQ(facing[t], t / 10 == 1 ? 0.5f : 0.125f) << "tick " << t;
    int wait = 0;
    while (g_EventStep[5] == 4 && wait < 100) {
        Tick({vk::kX});
        ++wait;
    }
    EXPECT_EQ(wait, 21);
}

// お糸 runs off 4 px a tick in two frames of five ticks, then the street is empty for 60 ticks.
TEST_F(FirstChapterSteps, TheVillagerRunsOffAndIsGoneASecondBeforeHerCall) {
    EnterAt(16, FlagsBelow(kFlagPleaHeard), -1400);
    g_EventStep[6] = 21;
    Sprite& v = g_EventActorQuads[0];
    SetSpritePos(v, 600, 320);
    std::vector<float> frames;
    while (Left(v) < 640) {
        Tick();
        frames.push_back(v.v[0].u);
    }
    EXPECT_EQ(frames, (std::vector<float>{0.375f, 0.375f, 0.375f, 0.375f, 0.375f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    int gone = 0;
    while (g_EventStep[6] == 21 && gone < 100) {
        Tick();
        ++gone;
    }
    EXPECT_EQ(gone, 61);
}
