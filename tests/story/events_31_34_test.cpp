// 小夜's watch: the temple as 蛇骨's curse leaves it (event 31), the general on the road and 鴇羽
// coming after her (event 32), back in the temple for 頼綱 (event 33), and 頼綱 waking at 岩屋の関
// (event 34). Each is played from where a player comes upon it; then the walks a player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/event_case.h"
#include "story/event_play.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventAt;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::FlagsUpTo;
using testing_support::Joined;
using testing_support::RunsOfLines;

constexpr int kTemple = 92;
constexpr int kRoad = 88;
constexpr int kHideout = 80;
constexpr float kRoadFloor = 288;  // the road's floor is a tile higher where the general stands

float Right(const Sprite& s) { return s.v[2].x; }
float Top(const Sprite& s) { return s.v[0].y; }

class CompanionWatch : public EventPlay {
protected:
    // The map as the player comes into it; the second form when she plays 小夜.
    static void Arrive(int map, const std::vector<int>& flags, float scroll, std::int32_t mode, float top = 320) {
        FieldStart start = testing_support::MapStartAt(map, {}, flags, scroll, top);
        start.controlMode = mode;
        Enter(start);
    }
    // The same with the story flags 0 to lastFlag done.
    static void Arrive(int map, int lastFlag, float scroll, std::int32_t mode, float top = 320) {
        Arrive(map, FlagsUpTo(lastFlag), scroll, mode, top);
    }
};

struct WatchCase : EventAt {
    int endFlag;
    std::int32_t mode;
    float top;
    std::vector<ExpectedLine> lines;
    std::function<void()> check;
};

TEST_F(CompanionWatch, EachPlaysItsLinesInOrderAndEndsWithItsFlag) {
    // clang-format off
    const WatchCase cases[] = {
        {"the watch in the temple", 31, kTemple, FlagsUpTo(kFlagMarshFought), -432, kFlagWatchKept, 1, 320,
         RunsOfLines({{1, {{2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 22}, {2, 8}, {2, 10}, {2, 8}, {2, 10}, {2, 8}, {2, 10},
                           {2, 8}, {2, 10}}},
                      {15, {{2, 14}, {2, 8}}},
                      {18, {{2, 12}, {2, 8}, {2, 10}, {2, 8}, {2, 10}}},
                      {24, {{2, 0}, {2, 12}, {2, 8}, {2, 10}}}}),
         [] {
             EXPECT_EQ(g_GameFrameNo, 90) << "out into the forest";
             EXPECT_EQ(g_ScrollX, -7312.0f);
             EXPECT_EQ(g_ControlMode, 1);
             EXPECT_EQ(g_FadeOverlay.v[0].diffuse >> 24, 0u) << "the dark of the carry lifts";
         }},
        {"the general on the road", 32, kRoad, FlagsUpTo(kFlagWatchKept), -1320, kFlagGeneralOnTheRoad, 1, kRoadFloor,
         RunsOfLines(
             {{1, {{1, 42}, {2, 12}, {1, 42}, {1, 42}, {2, 12}, {1, 42}, {2, 10}, {1, 42}}},
              {10, {{0, 3}, {2, 14}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}}},
              {22, {{2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}}}}),
         [] {
             EXPECT_EQ(g_ControlMode, 2) << "the player is 鴇羽 again";
             EXPECT_LT(Right(g_EventActorQuads[0]), Right(g_HeroineSprite)) << "小夜 stepped up to her";
             EXPECT_LE(Right(g_BossRec18.body), 0.0f) << "the general walked off";
             EXPECT_EQ(g_GameFrameNo, kRoad + 1);
         }},
        {"back for the lord", 33, kTemple, FlagsUpTo(kFlagGeneralOnTheRoad), -84, kFlagLordCarriedBack, 2, 320,
         RunsOfLines({{1, {{0, 3}, {2, 8}, {2, 10}, {0, 3}, {2, 8}}}, {7, {{0, 3}}}}),
         [] {
             EXPECT_TRUE(SpritesOverlap(g_EventActorQuads[1], g_HeroineSprite)) << "小夜 came up to her";
             EXPECT_EQ(g_GameFrameNo, kTemple + 1);
         }},
        {"頼綱 wakes at 岩屋の関", 34, kHideout, FlagsUpTo(kFlagLordCarriedBack), -52, kFlagLordWoken, 2, 320,
         RunsOfLines({{1, {{0, 3}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}, {2, 12}, {0, 3}, {2, 8},  {0, 3},
                           {2, 8}, {2, 8}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 12}, {2, 8}, {2, 10}, {0, 3}}}}),
         [] {
             EXPECT_EQ(g_ScrollX, -800.0f);
             EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
             EXPECT_EQ(g_GameFrameNo, kHideout + 1);
         }},
    };
    // clang-format on
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        shown.clear();
        held.clear();
        if (c.event == 31) {
            // 小夜 comes in from 蛇ヶ淵 with the scene still held and the dark of the carry.
            g_EventActive = 1;
            g_AdvanceLock = 1;
        }
        Arrive(c.map, c.flags, c.scroll, c.mode, c.top);
        if (c.event == 32) held = {vk::kLeft};  // she walks on down the road until he stops her
        ASSERT_TRUE(PlayUntil(
            c.event, [&] { return g_EventFlags[c.endFlag] == 1; }, 20000,
            [&](int step) {
                if (step > 0) held.clear();
            }))
            << "stuck in step " << g_EventStep[c.event];
        ExpectLines(c.event, c.lines);
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_AdvanceLock, 1);
        c.check();
    }
}

// The general's road: nothing happens until she has walked left past -1304; then she walks on by
// herself until the scroll passes -1104.
TEST_F(CompanionWatch, TheRoadEventWaitsForHerAndWalksHerOn) {
    Arrive(kRoad, kFlagWatchKept, -1320, 1, kRoadFloor);
    EXPECT_EQ(g_EventStep[32], 0);
    EXPECT_EQ(g_EventActive, 0) << "right of the place she plays on";
    int ticks = 0;
    while (g_EventStep[32] == 0 && ticks < 400) {
        Tick(g_EventActive ? std::initializer_list<std::uint8_t>{} : std::initializer_list<std::uint8_t>{vk::kLeft});
        ++ticks;
    }
    EXPECT_GT(g_ScrollX, -1104.0f);
    EXPECT_LE(g_ScrollX, -1100.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].u, 0.124f) << "小夜 faces left, at the general";
}

// 鴇羽 comes up from behind walking in her later look, first in her standing picture rather than
// the whole sheet; the key does nothing until she is there.
TEST_F(CompanionWatch, TheHeroineComesUpWalkingInHerLaterLook) {
    Arrive(kRoad, kFlagWatchKept, -1100, 1, kRoadFloor);
    g_EventStep[32] = 9;
    g_EventActive = 1;
    g_WalkTick = 21;  // her count turns over on the first stride
    Tick({vk::kX});
    const Sprite& her = g_EventActorQuads[0];
    EXPECT_EQ(her.v[0].u, 0.124f) << "standing, facing left";
    EXPECT_EQ(her.v[0].v, 0.375f);
    std::vector<float> us;
    int ticks = 1;
    while (g_EventStep[32] == 9 && ticks < 400) {
        Tick(ticks % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        us.push_back(her.v[0].u);
        ++ticks;
    }
    ASSERT_GE(us.size(), 21u);
    // Her count goes on from 1 after the first tick's turn-over: frames change at 5 and 16.
    EXPECT_EQ(us[3], 0.124f);
    EXPECT_EQ(us[4], 0.249f);
    EXPECT_EQ(us[15], 0.374f);
    EXPECT_TRUE(SpritesOverlap(her, g_HeroineSprite));
    EXPECT_EQ(g_EventActorPos[0].x, 1776.0f - 2 * ticks);
}

// In the temple 小夜 runs to 鴇羽 8 px a tick and only contact ends the run; the ruins shake twice
// with six blasts at once and two seconds of stillness.
TEST_F(CompanionWatch, SayoRunsToTheFallenHeroineThroughTheShaking) {
    g_EventActive = 1;
    Arrive(kTemple, kFlagMarshFought, -432, 1);
    g_EventStep[31] = 14;
    headless::ClearCalls();
    Tick();
    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotBlast)), 6);
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(g_EventStep[31], 15);
    g_EventStep[31] = 17;
    int ticks = 0;
    while (g_EventStep[31] == 17 && ticks < 100) {
        Tick({vk::kX});
        ++ticks;
        Tick();
        ++ticks;
    }
    // From world 732 she overlaps the fallen heroine at 820 once her right edge is past 822.
    EXPECT_EQ(g_ScrollX, -432.0f - 8 * 8);
    EXPECT_TRUE(SpritesOverlap(g_HeroineSprite, g_EventActorQuads[1]));
    EXPECT_EQ(g_HeroineSprite.v[0].v, 0.3125f) << "the second form's walk";
}

// Back in the temple 鴇羽 walks to 頼綱 and 小夜 follows her; he is no longer drawn once she
// carries him, and 小夜 not once the event is done.
TEST_F(CompanionWatch, TheLordIsCarriedAndTheCompanionFollows) {
    Arrive(kTemple, kFlagGeneralOnTheRoad, -84, 2);
    ASSERT_EQ(g_ScrollX, -628.0f);
    g_EventStep[33] = 6;
    auto drawnAt = [](const Sprite& s) {
        int n = 0;
        for (const auto& f : Draws())
            if (f.texture == g_EventActorTexture && f.corners[0].x == s.v[0].x && f.corners[0].y == s.v[0].y) ++n;
        return n;
    };
    int ticks = 0;
    while (g_EventStep[33] == 6 && ticks < 200) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_TRUE(SpritesOverlap(g_HeroineSprite, g_EventActorQuads[0]));
    EXPECT_EQ(g_Facing, 0);
    g_EventStep[33] = 8;
    Tick();
    EXPECT_EQ(drawnAt(g_EventActorQuads[0]), 0) << "she carries him";
    EXPECT_EQ(drawnAt(g_EventActorQuads[1]), 1);
    while (g_EventStep[33] == 8 && ticks < 400) {
        Tick();
        ++ticks;
    }
    Tick();
    EXPECT_EQ(g_EventFlags[kFlagLordCarriedBack], 1);
    EXPECT_EQ(drawnAt(g_EventActorQuads[1]), 0);
}

// 岩屋の関 shows 頼綱's first line in the tick she is placed.
TEST_F(CompanionWatch, TheHideoutShowsItsFirstLineAsSheIsPlaced) {
    headless::ClearTextLines();
    Arrive(kHideout, kFlagLordCarriedBack, -52, 2);
    EXPECT_EQ(g_EventStep[34], 1);
    EXPECT_EQ(g_ScrollX, -800.0f);
    EXPECT_EQ(WindowShown(1).text, Written(34, 1));
}

}  // namespace
