// The way back from the fort: 鬼頭 in the street of 鳴瀬, who holds her there until she walks to either
// end of it, and 疾風's one pass at 白砂砦 with 迅's talk after it. Each played from where a player comes
// upon it; then the landing and the clash of the duel, and the street's free walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss18_kito.h"
#include "bosses/boss19_hayate.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/sound_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_40_41_return_fights.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story_shots.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::ShootSteps;

constexpr int kTown = 16, kFort = 104;
constexpr float kFromTheFields = -128;  // where the road from 野分の原 puts her in 鳴瀬
constexpr float kFromTheTower = -52;

float Top() { return g_HeroineSprite.v[0].y; }

class Street : public EventPlay {
protected:
    static int Step() { return g_EventStep[40]; }
    static void ComeIn() {
        testing_support::DrawStoryShotsIfAsked();
        EnterMap(kTown, kFlagCurseCut, kFromTheFields);
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Street, FromTheRoadInToTheStreetsEndWithTheFightEndedByHisHitPoints) {
    ComeIn();
    ASSERT_TRUE(PlayUntil(
        40, [] { return Step() == 7; }, 400))
        << "stuck in step " << Step();
    EXPECT_EQ(g_ScrollX, -804.0f) << "she walked up to him";
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BgmId, 129);
    EXPECT_EQ(PrimaryTune(), kMusicFightKito);
    EXPECT_EQ(g_BossMaxHp, 55000);
    Tick();
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    g_BossRec18.stats.hp = 0;
    Tick({vk::kX});
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(g_AdvanceLock, 1) << "the blow that won cannot pass her first word";
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_BossRec18.body.v[0].u, 0.875f) << "he is down";
    headless::ClearCalls();
    ASSERT_TRUE(PlayUntil(
        40, [] { return Step() == 11; }, 400, ShootSteps("street", {9, 10})));
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1);
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{1, 42}, {0, 3}, {1, 42}, {0, 20}, {1, 42}});
    Lines(lines, 8, {{0, 3}, {0, 3}});
    ExpectLines(40, lines);
    // Free to go: walking on to the street's right end, she is taken on to 鳴瀬の外れ in that tick.
    int ticks = 0;
    while (g_EventFlags[kFlagGeneralInTheStreet] == 0 && ticks < 1000) {
        Tick({vk::kRight, vk::kX});
        ++ticks;
    }
    EXPECT_EQ(g_EventFlags[kFlagGeneralInTheStreet], 1);
    EXPECT_EQ(g_GameFrameNo, 18);
    EXPECT_EQ(g_AdvanceLock, 1);
}

// Between the two ends nothing ends the event and the key does nothing; at either end it is over and
// the street's exit there takes her on.
TEST_F(Street, TheFreeWalkEndsOnlyAtAnEndOfTheStreet) {
    // clang-format off
    struct Case {
        float scroll;
        bool over;
        int map;  // the state after the tick
    } cases[] = {{-53, false, kTown + 1}, {-2579, false, kTown + 1}, {-1200, false, kTown + 1}, {-52, true, 14},
                 {-2580, true, 18}};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        ForgetGameState();
        ComeIn();
        g_EventStep[40] = 11;
        g_ScrollX = c.scroll;
        Tick({vk::kX});
        EXPECT_EQ(g_EventFlags[kFlagGeneralInTheStreet], c.over ? 1 : 0);
        EXPECT_EQ(Step(), 11) << "the key moves nothing on";
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_GameFrameNo, c.map);
    }
}

// In a tick in which the town's first event (お糸's plea) runs, the general's does not.
TEST_F(Street, ItWaitsWhileTheTownsFirstEventRuns) {
    FieldStart start = testing_support::MapStartAt(kTown, {}, {}, kFromTheFields, 320);
    for (int f = 0; f <= 50; ++f)
        if (f != 6) start.flags.push_back(f);
    Enter(start);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(g_ScrollX, kFromTheFields) << "not walked in";
}

class Duel : public EventPlay {
protected:
    static int Step() { return g_EventStep[41]; }
    static void ComeIn() {
        testing_support::DrawStoryShotsIfAsked();
        EnterMap(kFort, kFlagGeneralInTheStreet, kFromTheTower);
    }
    // After the fight, with the two where it left them.
    static void AfterTheFight(float herTop, float hisY, float hisScreenX) {
        ComeIn();
        g_ScrollX = -804;
        g_EventStep[41] = 14;
        g_EventActive = 1;
        g_AdvanceLock = 1;
        SetSpritePos(g_HeroineSprite, 300, herTop);
        g_VelocityY = 0;
        g_BossRec19.worldX = hisScreenX - g_ScrollX;
        g_BossRec19.worldY = hisY;
        g_BossRec19.fall = {};
        PlaceBossBody(g_BossRec19.body, g_BossRec19.worldX, g_BossRec19.worldY);
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Duel, FromTheTowerThroughThePassTo迅sTalkWithTheDuelEndedByHisHitPoints) {
    ComeIn();
    ASSERT_TRUE(PlayUntil(
        41, [] { return Step() == 13; }, 400))
        << "stuck in step " << Step();
    EXPECT_EQ(g_ScrollX, -804.0f);
    EXPECT_EQ(g_BossMaxHp, 70000);
    EXPECT_EQ(g_BgmId, 129);
    EXPECT_EQ(PrimaryTune(), kMusicFightHayate);
    Tick();
    EXPECT_EQ(g_EventActive, 0);
    g_BossRec19.stats.hp = 0;
    g_BossRec19.partLive[0] = 1;
    Tick({vk::kX});
    EXPECT_EQ(Step(), 14);
    EXPECT_EQ(g_BossRec19.partLive[0], 0) << "his blade put up";
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    ASSERT_TRUE(PlayUntil(
        41, [] { return Step() == 15; }, 400, ShootSteps("duel", {14})));
    headless::ClearCalls();
    ASSERT_TRUE(PlayUntil(
        41, [] { return Step() == 16; }, 10, ShootSteps("duel", {15})));
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), 3) << "three passes";
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotHit)), 1);
    ASSERT_TRUE(PlayUntil(
        41, [] { return Step() == 20; }, 400, ShootSteps("duel", {16, 17, 18, 19, 20})))
        << "stuck in step " << Step();
    EXPECT_GE(g_BossRec02.body.v[0].x, 0.0f) << "迅 came into view";
    EXPECT_LT(g_BossRec02.body.v[0].x, 4.0f);
    ASSERT_TRUE(PlayUntil(
        41, [] { return g_EventFlags[kFlagDuelistFallen] == 1; }, 2000, ShootSteps("duel", {30, 32, 35, 41})))
        << "stuck in step " << Step();
    EXPECT_EQ(g_GameFrameNo, 102);
    EXPECT_EQ(g_ScrollX, -7284.0f);
    EXPECT_EQ(Top(), 32.0f);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{1, 43}, {0, 3}, {1, 43}, {0, 3}, {1, 43}, {0, 3}, {1, 43}, {0, 20}, {1, 43}, {1, 43}, {0, 20}});
    Lines(lines, 16, {{1, 43}, {0, 3}, {0, 3}});
    Lines(lines, 20, {{0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}});
    Lines(lines, 32, {{0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 35}, {0, 3}, {0, 35}, {0, 3}});
    ExpectLines(41, lines);
}

// The clash waits until both stand, however long either is in the air, and on any floor the fight
// left them on.
TEST_F(Duel, TheClashWaitsUntilBothStand) {
    // clang-format off
    struct Case {
        const char* name;
        float herTop, hisY;
        bool ledgeUnderHim;
        float hisFloor;
    } cases[] = {{"both down", 320, 320, false, 320}, {"she is in the air", 100, 320, false, 320},
                 {"he is in the air", 320, 40, false, 320}, {"he stands on a ledge", 320, 256, true, 256}};
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        AfterTheFight(c.herTop, c.hisY, 420);
        if (c.ledgeUnderHim) {
            const int column = static_cast<int>((g_BossRec19.worldX) / 32);
            for (int k = 0; k < 3; ++k) g_GroundMap[9][column + k] = 1;
        }
        int ticks = 0;
        while (Step() == 14 && ticks < 200) {
            Tick();
            ++ticks;
            if (Step() == 14) {
                EXPECT_FALSE(Top() == 320 && g_BossRec19.worldY == c.hisFloor) << "both stood, yet it waited";
            }
        }
        EXPECT_EQ(Step(), 15) << "still waiting";
        EXPECT_EQ(Top(), 320.0f);
        EXPECT_EQ(g_BossRec19.worldY, c.hisFloor);
        EXPECT_EQ(g_EventScratch[kScratchDuelTicks], 0);
    }
}

// The clash puts him at screen x 332: by the view when she is on his left, by his place otherwise.
TEST_F(Duel, TheClashPutsHimAtScreen332FromEitherSide) {
    for (float his : {500.0f, 100.0f}) {
        SCOPED_TRACE(his);
        ForgetGameState();
        AfterTheFight(320, 320, his);
        g_EventStep[41] = 15;
        g_EventScratch[kScratchDuelTicks] = 0;
        const float scroll = g_ScrollX, world = g_BossRec19.worldX;
        Tick();
        EXPECT_EQ(g_BossRec19.body.v[0].x, 332.0f);
        if (his > 300) {
            EXPECT_EQ(g_BossRec19.worldX, world) << "the view moved, not he";
            EXPECT_EQ(g_ScrollX, 332 - world);
            EXPECT_EQ(g_HeroineSprite.v[0].u, 0.0f) << "she cuts to the right";
        } else {
            EXPECT_EQ(g_ScrollX, scroll) << "he moved, not the view";
            EXPECT_EQ(g_HeroineSprite.v[0].u, 0.124f) << "she cuts to the left";
        }
    }
}

}  // namespace
