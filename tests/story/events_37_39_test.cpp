// The assault: 牙堂 and then 迅 at 白砂砦, 鬼頭 on 霧降峠, the curse cut out of 頼綱 at 岩屋の関. Each played
// from where a player comes upon it, pressing the advance key once a line is read; then the steps
// whose timing, movement or key a player notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "field/status_hud.h"
#include "platform/headless/sound_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_37_39_stronghold.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story_shots.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::ShootSteps;

constexpr int kFort = 104, kPass = 66, kCheckpoint = 80;
constexpr float kFromTheTower = -52;  // where each of the three is entered from the way the story comes

float Top() { return g_HeroineSprite.v[0].y; }
float Left(const Sprite& s) { return s.v[0].x; }

class Fort : public EventPlay {
protected:
    static int Step() { return g_EventStep[37]; }
    static void ComeIn() {
        testing_support::DrawStoryShotsIfAsked();
        EnterMap(kFort, kFlagFoundByTheMaster, kFromTheTower);
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Fort, FromTheGateToTheTowerWithBothFightsEndedByTheirHitPoints) {
    ComeIn();
    ASSERT_TRUE(PlayUntil(
        37, [] { return Step() == 10; }, 1000))
        << "stuck in step " << Step();
    EXPECT_EQ(g_ScrollX, -1472.0f) << "she walked up to him";
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BgmId, 129);
    EXPECT_EQ(PrimaryTune(), kMusicFightGado);
    EXPECT_EQ(g_BossMaxHp, 55000);
    g_BossRec09.stats.hp = 0;
    Tick({vk::kX});
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_AdvanceLock, 1) << "the blow that won cannot pass his first word";
    ASSERT_TRUE(PlayUntil(
        37, [] { return Step() == 42; }, 3000, ShootSteps("fort", {12, 18, 19, 23, 24, 25, 41})))
        << "stuck in step " << Step();
    EXPECT_GE(Left(g_BossRec02.body), 32.0f) << "迅 came up";
    EXPECT_EQ(g_BossRec09.body.v[0].u, 0.75f) << "牙堂 lies struck down";
    EXPECT_EQ(g_BossNamePlate.v[0].u, 0.0f);
    EXPECT_EQ(g_BossNamePlate.v[0].v, 0.8125f) << "迅's plate";
    EXPECT_EQ(g_BossMaxHp, 58000);
    EXPECT_EQ(PrimaryTune(), kMusicFightJin);
    Tick();
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    g_BossRec02.stats.hp = 0;
    ASSERT_TRUE(PlayUntil(
        37, [] { return g_EventFlags[kFlagFortAssaulted] == 1; }, 2000, ShootSteps("fort", {44, 46, 49})))
        << "stuck in step " << Step();
    EXPECT_EQ(g_GameFrameNo, 102) << "on to the tower";
    EXPECT_EQ(g_ScrollX, -7284.0f);
    EXPECT_EQ(Top(), 32.0f);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{1, 56}, {0, 3}, {1, 56}, {0, 3}, {1, 56}, {0, 3}, {1, 56}, {0, 3}});
    Lines(lines, 11, {{1, 57}, {0, 3}, {1, 58}, {0, 3}, {1, 58}, {0, 3}});
    Lines(lines, 18, {{0, 35}, {0, 19}, {1, 56}, {0, 35}, {1, 58}});
    // clang-format off
    Lines(lines, 24, {{0, 32}, {0, 18}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {0, 35}, {0, 35},
                      {0, 3}, {0, 35}, {0, 3}, {0, 32}, {0, 32}, {0, 3}});
    // clang-format on
    Lines(lines, 43, {{0, 35}, {0, 32}, {0, 3}, {0, 35}, {0, 3}, {0, 3}});
    ExpectLines(37, lines);
}

// 迅 is placed from the step before he walks in, drawn from that walk on, and not at all while she
// fights him as boss 12; his cut shows on the tick he reaches 牙堂, through the pause of the blow.
TEST_F(Fort, 迅IsDrawnFromHisWalkInAndHisCutOnlyAsHeStrikes) {
    struct Case {
        int step;
        bool atOverseer;  // 迅 already on 牙堂
        bool rivalDrawn, cutDrawn;
    } cases[] = {{15, false, false, false}, {16, false, false, false}, {17, false, true, false},
                 {22, false, true, false},  {22, true, true, true},    {24, false, true, false},
                 {43, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << (c.atOverseer ? " at 牙堂" : ""));
        ForgetGameState();
        ComeIn();
        g_EventStep[37] = c.step;
        g_EventActive = 1;
        g_BossRec02.worldX = 300 - g_ScrollX - 100;
        g_BossRec09.worldX = c.atOverseer ? g_BossRec02.worldX : 300 - g_ScrollX + 200;
        Tick();
        int body = 0, cut = 0;
        for (const auto& f : Draws()) {
            if (f.texture != g_BossRec02.texture) continue;
            if (f.corners[0].x == Left(g_BossRec02.body) && f.corners[2].x == Left(g_BossRec02.body) + 32)
                ++body;
            else
                ++cut;
        }
        EXPECT_EQ(body > 0, c.rivalDrawn);
        EXPECT_EQ(cut > 0, c.cutDrawn);
    }
}

// 迅 closes on the beaten 牙堂 from whichever side 牙堂 lies, then cuts him.
TEST_F(Fort, 迅ClosesOn牙堂FromEitherSide) {
    struct Case {
        float rivalAt, overseerAt;  // screen x
    } cases[] = {{32, 500}, {300, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "迅 at " << c.rivalAt << ", 牙堂 at " << c.overseerAt);
        ForgetGameState();
        ComeIn();
        g_ScrollX = -1472;
        g_EventStep[37] = 22;
        g_EventActive = 1;
        g_BossRec02.worldX = c.rivalAt - g_ScrollX;
        g_BossRec09.worldX = c.overseerAt - g_ScrollX;
        int ticks = 0;
        while (Step() == 22 && ticks < 1000) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(Step(), 23) << "his last word stays up until 迅 reaches him";
        EXPECT_TRUE(SpritesOverlap(g_BossRec02.body, g_BossRec09.body));
        EXPECT_EQ(g_BossRec02.quad1.v[0].x, Left(g_BossRec02.body));
        EXPECT_EQ(g_BossRec02.quad1.v[2].x, Left(g_BossRec02.body) + 64);
        EXPECT_EQ(g_BossRec02.quad1.v[0].y, g_BossRec02.body.v[0].y - 32);
    }
}

// After 迅's fight the key does nothing until she stands again, wherever the fight left her.
TEST_F(Fort, After迅sFightTheKeyWaitsUntilSheStands) {
    struct Case {
        const char* name;
        float top;
        bool ledge;
    } cases[] = {{"on the ground", 320, false}, {"in the air", 160, false}, {"on a ledge", 256, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        ComeIn();
        g_EventStep[37] = 43;
        g_EventActive = 1;
        g_AdvanceLock = 1;
        const int column = static_cast<int>((300 - g_ScrollX) / 32);
        if (c.ledge) g_GroundMap[9][column] = g_GroundMap[9][column + 1] = 1;
        SetSpritePos(g_HeroineSprite, 300, c.top);
        g_VelocityY = -3;  // still rising from a jump
        int ticks = 0;
        while (g_AdvanceLock == 1 && ticks < 100) {
            Tick(ticks % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
            ++ticks;
            if (g_AdvanceLock == 1) {
                EXPECT_EQ(Step(), 43);
            }
        }
        EXPECT_LT(ticks, 100) << "she never came down";
        EXPECT_EQ(Top(), c.ledge ? 256.0f : 320.0f);
    }
}

// Walking out to the gate, the key is locked: a press cannot carry the step past the walk.
TEST_F(Fort, APressOnTheWayOutDoesNotStrandHer) {
    ComeIn();
    g_ScrollX = -400;
    g_EventStep[37] = 49;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    for (int tick = 0; tick < 200 && g_EventFlags[kFlagFortAssaulted] == 0; ++tick) {
        Tick(tick % 2 ? std::initializer_list<std::uint8_t>{} : std::initializer_list<std::uint8_t>{vk::kX});
        if (g_EventFlags[kFlagFortAssaulted] == 0) {
            EXPECT_EQ(Step(), 49);
        }
    }
    EXPECT_EQ(g_EventFlags[kFlagFortAssaulted], 1);
    EXPECT_EQ(g_GameFrameNo, 102);
}

TEST_F(EventPlay, 鬼頭TalksOnThePassAndWalksOff) {
    EnterMap(kPass, kFlagFortAssaulted, kFromTheTower);
    ASSERT_TRUE(PlayUntil(
        38, [] { return g_EventStep[38] == 1; }, 300));
    EXPECT_EQ(g_ScrollX, -548.0f);
    EXPECT_EQ(Top(), 320.0f);
    ASSERT_TRUE(PlayUntil(
        38, [] { return g_EventFlags[kFlagGeneralOnThePass] == 1; }, 2000))
        << "stuck in step " << g_EventStep[38];
    EXPECT_LT(g_BossRec18.worldX, 320.0f) << "he walked off along the pass";
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_GameFrameNo, kPass + 1);
    std::vector<ExpectedLine> lines;
    // clang-format off
    Lines(lines, 1, {{1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42}, {0, 3}, {1, 42},
                     {0, 3}, {1, 42}, {1, 42}, {0, 3}});
    // clang-format on
    Lines(lines, 17, {{0, 3}});
    ExpectLines(38, lines);
    Tick();
    EXPECT_EQ(DrawsWith(g_BossRec18.texture), 0) << "gone once he has left";
}

class Cure : public EventPlay {
protected:
    static int Step() { return g_EventStep[39]; }
    static void ComeIn() { EnterMap(kCheckpoint, kFlagGeneralOnThePass, kFromTheTower); }
};

TEST_F(Cure, PlaysFromTheTowerStairsToTheExplosions) {
    ComeIn();
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 1; }, 400));
    EXPECT_EQ(g_ScrollX, -892.0f);
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 12; }, 400));
    headless::ClearCalls();
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 13; }, 100));
    EXPECT_EQ(g_EventScratch[kScratchCureSlashTicks], 30) << "the cut shows 30 ticks";
    EXPECT_EQ(g_EventActorQuads[0].v[0].v, 0.375f) << "頼綱 lies";
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 20; }, 400));
    EXPECT_EQ(g_EventScratch[kScratchCureDark], 255) << "the screen went black";
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 21; }, 400));
    EXPECT_EQ(g_EventScratch[kScratchCureDark], 0) << "and came back";
    EXPECT_EQ(g_EventActorQuads[0].v[0].v, 0.125f) << "he stands again";
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 33; }, 400));
    headless::ClearCalls();
    ASSERT_TRUE(PlayUntil(
        39, [] { return Step() == 34; }, 400));
    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotBlast)), 6) << "six explosions at once";
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    ASSERT_TRUE(PlayUntil(
        39, [] { return g_EventFlags[kFlagCurseCut] == 1; }, 400));
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_GameFrameNo, kCheckpoint + 1);
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{2, 8}, {0, 19}, {2, 8}, {0, 3}, {2, 8}, {0, 3}, {2, 8}, {0, 23}, {2, 8}, {0, 3}, {2, 8}});
    Lines(lines, 13, {{2, 14}, {0, 3}, {2, 15}, {0, 3}, {2, 10}, {0, 3}});
    Lines(lines, 21,
          {{2, 8}, {2, 10}, {0, 3}, {0, 3}, {2, 8}, {0, 3}, {0, 3}, {2, 12}, {0, 3}, {2, 8}, {0, 3}, {2, 8}});
    Lines(lines, 34, {{0, 25}, {2, 8}, {2, 10}, {0, 3}});
    ExpectLines(39, lines);
}

// The cut: her attack picture and a box from her left edge to 32 px past her right, drawn 30 ticks
// with the sound on the first only.
TEST_F(Cure, TheCutIsDrawnThirtyTicksWithOneSound) {
    ComeIn();
    g_ScrollX = -892;
    g_EventStep[39] = 12;
    g_EventActive = 1;
    headless::ClearCalls();
    int drawn = 0;
    for (int tick = 0; tick < 40 && Step() == 12; ++tick) {
        Tick({vk::kX});
        for (const auto& f : Draws())
            if (f.texture == g_AttackEffectTexture && f.corners[0].x == 300 && f.corners[2].x == 364) ++drawn;
    }
    EXPECT_EQ(drawn, 30);
    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotHit)), 1);
    EXPECT_EQ(Step(), 13) << "the held key passed nothing";
}

}  // namespace
