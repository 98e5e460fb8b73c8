// 斑's chapter: 猫ヶ崖 (event 10), the village's talk (event 11), the rescue at 裂け谷 (event 12) and
// home (event 13), each played from where a player comes upon it, reading each line once it shows;
// then the steps whose timing, movement or ground a player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "bosses/boss03_madara.h"
#include "bosses/boss_protocol.h"
#include "engine/data_files.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/event_case.h"
#include "story/event_play.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"

namespace {

using testing_support::EventAt;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::FlagsUpTo;
using testing_support::RunsOfLines;

constexpr int kMap22Tick = 23, kMap32Tick = 33, kMap36Tick = 37;

float Top(const Sprite& s) { return s.v[0].y; }
float HerWorldX() { return 300 - g_ScrollX; }
bool Open(std::uint8_t kind) { return kind >= 4 && kind <= 7; }
std::uint8_t GroundAt(float x, float y) {
    const int col = static_cast<int>(std::floor(x / 32)), row = static_cast<int>(std::floor(y / 32));
    if (col < 0 || col >= kLayerColumns || row < 0 || row >= kGroundRows) return kGroundOpen;
    return g_GroundMap[row][col];
}

class CatSpiritEvents : public EventPlay {
protected:
    // The player's way back over the gorge's pit: left all along, jumping where her next step
    // would leave the ground under her.
    static void BackOverThePit(std::vector<std::uint8_t>& keys) {
        keys = {vk::kLeft};
        const float feet = Top(g_HeroineSprite) + 32;
        const bool standing = g_VelocityY == 0 && !Open(GroundAt(HerWorldX() + 16, feet));
        if (standing && Open(GroundAt(HerWorldX() - 6, feet))) keys.push_back(vk::kC);
    }

    // The player through the gorge: over the pit while the event holds her on her row, the fight
    // won at once, and back over the pit once the event lets her go.
    void PlayTheGorge(int step) {
        held.clear();
        if (step == 16) held = {vk::kRight};
        if (step == 19) g_BossRec03.stats.hp = 0;
        if (step == 33) BackOverThePit(held);
    }
};

// clang-format off
const std::vector<ExpectedLine> kCliffLines = RunsOfLines({
    {0, {{1, 0}, {0, 6}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 0},
         {1, 0}, {0, 0}, {1, 2}, {0, 0}}},
    {19, {{1, 2}, {0, 0}, {1, 2}}},
    {23, {{0, 0}, {0, 0}, {2, 2}, {2, 2}}},
});
// clang-format on
const std::vector<ExpectedLine> kVillageLines = RunsOfLines({
    {0, {{2, 9}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {2, 8}, {2, 9}, {0, 0}, {2, 8}, {0, 0}, {2, 9}, {0, 0}, {2, 8}}},
    {14, {{0, 0}, {2, 9}, {2, 8}, {2, 8}, {2, 9},  {0, 0}, {2, 8}, {0, 0},  {2, 9}, {2, 8}, {2, 9}, {2, 8},
          {0, 0}, {2, 8}, {0, 0}, {2, 8}, {0, 14}, {2, 9}, {2, 8}, {0, 14}, {2, 9}, {0, 0}, {0, 14}}},
});
const std::vector<ExpectedLine> kGorgeLines = RunsOfLines({
    {1, {{0, 8}, {2, 8}, {2, 9}, {0, 8}, {1, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 14}, {1, 0}}},
    {14, {{1, 0}, {0, 8}}},
    {17, {{1, 1}}},
    {20, {{1, 3}, {0, 14}, {1, 3}}},
    {25, {{1, 3}}},
    {27, {{0, 6}, {0, 14}}},
    {30, {{2, 2}}},
    {32, {{0, 14}}},
    {34, {{0, 0}, {2, 9}, {2, 8}, {0, 0}}},
});
const std::vector<ExpectedLine> kHomeLines = RunsOfLines({
    {0, {{2, 8}, {0, 0}, {2, 9}, {0, 0}, {0, 0}, {2, 9}, {0, 0}, {2, 9}, {0, 0}, {0, 0}, {2, 8},
         {0, 0}, {2, 8}, {0, 0}, {2, 8}, {0, 0}, {2, 9}, {2, 9}, {0, 0}, {2, 8}, {0, 0}, {2, 8},
         {0, 0}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {2, 8}, {0, 0}, {2, 8}, {2, 9}, {0, 0}, {2, 8}}},
});

struct EventCase : EventAt {
    int endFlag;
    const std::vector<ExpectedLine>* lines;
    std::int32_t endStep;
    std::int32_t endActive;
    std::int32_t endState;  // g_GameFrameNo once it is over
};

const EventCase kCases[] = {
    {"猫ヶ崖 under his ledge", 10, 36, FlagsUpTo(kFlagArgumentHeard), -6500, kFlagCatSpiritMet, &kCliffLines, 27, 0,
     kMap36Tick},
    {"face to face with 権六", 11, 32, FlagsUpTo(kFlagCatSpiritMet), -276, kFlagVillageTalked, &kVillageLines, 37, 0,
     kMap32Tick},
    {"裂け谷 at night", 12, 22, FlagsUpTo(kFlagNightFallen), -420, kFlagCaptivesFreed, &kGorgeLines, 39, 1, 32},
    {"home, as the gorge leaves her", 13, 32, FlagsUpTo(kFlagCaptivesFreed), 0, kFlagLordRevealed, &kHomeLines, 33, 0,
     kMap32Tick},
};

// Each event from where a player comes upon it, read line by line, the player doing what each
// step leaves to her: Up at 権六, over the pit and back, the fight won.
TEST_F(CatSpiritEvents, EachPlaysItsLinesInOrderAndEndsWhereItSays) {
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        if (c.event == 13) g_EventActive = 1;  // the gorge's end holds the scene over the map change
        EnterMap(c.map, c.flags, c.scroll);
        headless::ClearCalls();
        std::vector<float> scrollAt(40, NAN);
        float passedAt = NAN;
        std::uint8_t wallAtFight = 0, wallOnTheWayBack = 0, floorOnTheWayBack = 0;
        ASSERT_TRUE(PlayUntil(
            c.event, [&] { return g_EventFlags[c.endFlag] == 1; }, 8000,
            [&](int step) {
                if (std::isnan(scrollAt[step])) scrollAt[step] = g_ScrollX;
                held.clear();
                if (c.event == 10 && step == 19 && std::isnan(passedAt)) passedAt = BoxLeft(g_BossRec03.body);
                if (c.event == 11 && g_EventFlags[kFlagVillageTrust] == 0) held = {vk::kUp};
                if (c.event == 12) {
                    PlayTheGorge(step);
                    if (step == 19) wallAtFight = g_GroundMap[0][36];
                    if (step == 33) {
                        wallOnTheWayBack = g_GroundMap[0][36];
                        floorOnTheWayBack = g_GroundMap[11][36];
                    }
                }
            }))
            << "step " << g_EventStep[c.event] << " scroll " << g_ScrollX << " top " << Top(g_HeroineSprite);
        if (c.event == 11) {
            // The silence's tick already shows the next line.
            ASSERT_GT(shown.size(), 13u);
            EXPECT_EQ(shown[13].step, 13);
            EXPECT_EQ(shown[13].text, Written(11, 14));
            shown.erase(shown.begin() + 13);
        }
        ExpectLines(c.event, *c.lines);
        EXPECT_EQ(g_EventStep[c.event], c.endStep);
        EXPECT_EQ(g_EventActive, c.endActive);
        EXPECT_EQ(g_GameFrameNo, c.endState);
        switch (c.event) {
        case 10:
            EXPECT_EQ(g_SpiritOrbLevel, 1);
            EXPECT_EQ(g_AdvanceLock, 0) << "the cliff leaves the lock as its last line left it";
            EXPECT_EQ(passedAt, 332.0f) << "he stops with his left edge at her right edge";
            EXPECT_EQ(g_BossRec03.worldY, 320.0f) << "he dropped from the ledge onto the ground";
            EXPECT_GE(BoxLeft(g_BossRec03.body), 640.0f) << "and strolled out of view";
            break;
        case 11: EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1); break;
        case 12:
            EXPECT_EQ(scrollAt[1], -568.0f) << "she walked up to the captives";
            EXPECT_LE(scrollAt[17], -1112.0f) << "over the pit";
            EXPECT_EQ(wallAtFight, 14) << "the wall behind her";
            EXPECT_EQ(scrollAt[32], -1104.0f) << "back at the pit's far edge with the sword";
            EXPECT_EQ(wallOnTheWayBack, kGroundOpen) << "the wall is gone";
            EXPECT_EQ(floorOnTheWayBack, (*CompiledGroundLayer(22))[11 * kLayerColumns + 36])
                << "the pit is as wide as on the way in: the floor under the wall is back";
            EXPECT_GE(scrollAt[34], -848.0f) << "she brought them back";
            EXPECT_EQ(g_WeaponOwned[kWeaponBlueCrane], 1);
            EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
            EXPECT_EQ(g_BossBattle, 0);
            EXPECT_EQ(g_ScrollX, 0.0f);
            EXPECT_EQ(g_CameraPanX, 0.0f);
            break;
        case 13: EXPECT_EQ(g_AdvanceLock, 1); break;
        }
    }
}

// The gorge ends on the black screen with the village's set-up next and the scene still held; the
// talk at home begins on the village's first tick.
TEST_F(CatSpiritEvents, TheGorgeHandsTheHeldSceneToTheTalkAtHome) {
    EnterMap(22, kFlagNightFallen, -1104);
    g_EventStep[12] = 38;
    g_EventScratch[kScratchGorgeFade] = 250;
    for (int t = 0; t < 5; ++t) Tick();
    EXPECT_EQ(g_EventStep[12], 39);
    Tick();
    ASSERT_EQ(g_GameFrameNo, 32);
    EXPECT_EQ(g_EventFlags[kFlagCaptivesFreed], 1);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse >> 24, 255u);
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(g_GameFrameNo, kMap32Tick);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse >> 24, 0u) << "the village's set-up clears the black";
    EXPECT_EQ(WindowShown(0).text, Written(13, 0));
    EXPECT_EQ(g_EventActorQuads[0].v[0].x, 384.0f) << "頼綱 in view at home";
}

// The window of the cliff: inside it, on the ground, the event runs; just outside it, or in the air,
// it does not.
TEST_F(CatSpiritEvents, TheCliffStartsOnlyInItsWindowWithHerOnTheGround) {
    struct Case {
        float scroll, top;
        bool starts;
    };
    for (const Case& c : {Case{-6400, 320, true}, Case{-6676, 320, true}, Case{-6396, 320, false},
                          Case{-6680, 320, false}, Case{-6500, 256, false}}) {
        SCOPED_TRACE(testing::Message() << c.scroll << " top " << c.top);
        StartAfresh();
        EnterMap(36, kFlagArgumentHeard, c.scroll, c.top);
        EXPECT_EQ(g_EventActive, c.starts ? 1 : 0);
    }
}

// His stroll past her: two pixels a tick, his first, second, first and third picture ten ticks each,
// four pixels down a tick once off the ledge, landing on the ground.
TEST_F(CatSpiritEvents, HeWalksOffHisLedgeInFourPicturesAndLands) {
    EnterMap(36, kFlagArgumentHeard, -6676);
    g_EventStep[10] = 18;
    g_BossRec03.animCounter = 0;
    std::vector<float> us, ys;
    while (g_EventStep[10] == 18 && us.size() < 400) {
        Tick({vk::kX});
        us.push_back(g_BossRec03.body.v[0].u);
        ys.push_back(g_BossRec03.worldY);
    }
    ASSERT_EQ(g_EventStep[10], 19) << "the key does nothing while he walks";
    for (int t = 0; t < 40; ++t) {
        const float frame[4] = {0, 0.125f, 0, 0.25f};
        EXPECT_EQ(us[t], frame[t / 10]) << "tick " << t;
    }
    // Her right edge is at world 7008: from 6736 he takes 136 strides, leaving the ledge at 6784.
    EXPECT_EQ(g_BossRec03.worldX, 7008.0f);
    EXPECT_EQ(ys[22], 224.0f) << "still on the ledge";
    EXPECT_EQ(ys[23], 228.0f) << "over the edge he drops";
    EXPECT_EQ(ys.back(), 320.0f);
}

// The run to the edge, the 50-tick leap to the far side and the pan after him; after a game over the
// next game's leap is as long again.
TEST_F(CatSpiritEvents, HeLeapsThePitInFiftyTicksAndTheViewPansAfterHim) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first game" : "after a game over");
        if (run == 1) ResetStoryState();  // what the game over does
        EnterMap(22, kFlagNightFallen, -568);
        g_EventStep[12] = 11;
        g_EventActive = 1;
        int runTicks = 0, leapTicks = 0, panTicks = 0;
        while (g_EventStep[12] == 11 && runTicks < 100) {
            Tick({vk::kX});
            ++runTicks;
        }
        EXPECT_EQ(runTicks, 9) << "eight strides of 12 px from 992, then the tick that finds him at the edge";
        float highest = 320;
        while (g_EventStep[12] == 12 && leapTicks < 100) {
            Tick({vk::kX});
            ++leapTicks;
            highest = std::min(highest, g_BossRec03.worldY);
        }
        EXPECT_EQ(leapTicks, 50);
        EXPECT_EQ(highest, 320.0f - 300.0f) << "the top of the arc";
        EXPECT_EQ(g_BossRec03.worldX, 1472.0f);
        EXPECT_EQ(g_BossRec03.worldY, 320.0f);
        EXPECT_EQ(g_EventJumpSpeed, -26.0f);
        while (g_EventStep[12] == 13 && panTicks < 100) {
            Tick({vk::kX});
            ++panTicks;
        }
        EXPECT_EQ(panTicks, 33);
        EXPECT_EQ(g_CameraPanX, -320.0f);
        EXPECT_EQ(g_ScrollX, -568.0f) << "the pan leaves her where she stands";
        g_EventStep[12] = 15;
        Tick();
        EXPECT_EQ(g_CameraPanX, 0.0f);
    }
}

// Over the pit the event holds her on her row whatever the player does; jumping changes nothing.
// Coming back to the gorge in the middle of it, 斑 still waits on the far side.
TEST_F(CatSpiritEvents, TheCrossingHoldsHerOnHerRowAndHeWaitsOnTheFarSide) {
    EnterMap(22, kFlagNightFallen, -568);
    g_EventStep[12] = 16;
    ASSERT_EQ(g_BossRec03.worldX, 992.0f) << "the gorge's set-up stands him at the near edge";
    int ticks = 0;
    while (g_EventStep[12] == 16 && ticks < 400) {
        Tick(ticks % 7 == 0 ? std::initializer_list<std::uint8_t>{vk::kRight, vk::kC}
                            : std::initializer_list<std::uint8_t>{vk::kRight});
        ++ticks;
        ASSERT_EQ(g_GameFrameNo, kMap22Tick) << "tick " << ticks;
        EXPECT_EQ(Top(g_HeroineSprite), 320.0f) << "tick " << ticks << " scroll " << g_ScrollX;
        EXPECT_EQ(g_BossRec03.worldX, 1472.0f);
    }
    EXPECT_EQ(g_EventStep[12], 17);
    EXPECT_EQ(g_ScrollX, -1112.0f);
}

// The fight ends only once he is down and she stands on her row; a key held through the last blow
// does not pass his first word.
TEST_F(CatSpiritEvents, TheFightEndsWithHimDownAndHerOnHerRow) {
    EnterMap(22, kFlagNightFallen, -1112);
    g_EventStep[12] = 18;
    g_EventActive = 1;
    headless::ClearCalls();
    Tick();
    ASSERT_EQ(g_EventStep[12], 19);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(PrimaryTune(), kMusicFightMadara);
    EXPECT_EQ(g_BossMaxHp, 5000);
    EXPECT_EQ(g_BossNamePlate.v[0].v, 0.375f);
    EXPECT_EQ(g_BossNamePlate.v[2].v, 0.4375f);
    g_BossRec03.stats.hp = 0;
    SetSpritePos(g_HeroineSprite, 300, 200);
    g_VelocityY = 0;
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[12], 19) << "she is in the air";
    int ticks = 0;
    while (g_EventStep[12] == 19 && ticks++ < 200) Tick({vk::kX});
    ASSERT_EQ(g_EventStep[12], 20);
    EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
    for (int t = 0; t < 19; ++t) Tick({vk::kX});
    EXPECT_EQ(g_EventStep[12], 20) << "his first word waits its full time under a held key";
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_EventActive, 1);
}

// She dashes through him from either side, ends 64 px on, and the sword falls on his far side; she
// walks to it and it is hers.
TEST_F(CatSpiritEvents, SheDashesThroughHimAndTakesTheSwordFromEitherSide) {
    struct Case {
        const char* name;
        float catX;       // his world x; she stands at world 1412
        float dash;       // the scroll's change
        float swordSide;  // the sword's offset from him: away from her
    };
    for (const Case& c :
         {Case{"he stands to her right", 1480, -64, -32}, Case{"he stands to her left", 1380, 64, 32}}) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        EnterMap(22, kFlagNightFallen, -1112);
        g_EventStep[12] = 23;
        g_EventActive = 1;
        g_BossRec03.worldX = c.catX;
        Tick();
        EXPECT_EQ(g_ScrollX, -1112.0f + c.dash);
        EXPECT_EQ(g_BossRec03.worldX, HerWorldX() + c.dash / 2) << "he stands beside her, passed";
        EXPECT_EQ(g_EventStep[12], 24);
        g_EventStep[12] = 26;
        Tick();
        EXPECT_EQ(g_EventStep[12], 27);
        EXPECT_EQ(g_EventActive, 0) << "her own update runs for a tick";
        EXPECT_EQ(std::bit_cast<float>(g_EventScratch[kScratchGorgeSwordOffset]), c.swordSide);
        EXPECT_EQ(BoxLeft(g_EventActorQuads[2]), BoxLeft(g_BossRec03.body) + c.swordSide);
        g_EventStep[12] = 29;
        int ticks = 0;
        while (g_EventStep[12] == 29 && ticks++ < 100) Tick();
        EXPECT_EQ(g_EventStep[12], 30);
        EXPECT_TRUE(RectsTouch(g_HeroineSprite, g_EventActorQuads[2]));
        EXPECT_EQ(g_Facing, c.swordSide > 0 ? 0 : 1);
        Tick();
        EXPECT_EQ(g_WeaponOwned[kWeaponBlueCrane], 1);
    }
}

// Back to the pit's far edge from either side, also from a scroll a knock-back left off the 4-px grid.
TEST_F(CatSpiritEvents, SheWalksBackToThePitsEdgeFromAnywhere) {
    for (float from : {-1240.0f, -1203.0f, -1020.0f, -1105.0f}) {
        SCOPED_TRACE(from);
        StartAfresh();
        EnterMap(22, kFlagNightFallen, from);
        g_EventStep[12] = 31;
        g_EventActive = 1;
        int ticks = 0;
        while (g_EventStep[12] == 31 && ticks++ < 200) Tick();
        EXPECT_EQ(g_EventStep[12], 32);
        EXPECT_EQ(g_ScrollX, -1104.0f);
    }
}

// A key still held from the gorge moves the first line at home on at once.
TEST_F(CatSpiritEvents, AKeyHeldFromTheGorgeMovesTheFirstLineAtHomeOn) {
    g_EventActive = 1;
    EnterMap(32, kFlagCaptivesFreed, 0);
    EXPECT_EQ(g_EventStep[13], 0);
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[13], 1);
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[13], 1) << "held on, it does not move again";
}

}  // namespace
