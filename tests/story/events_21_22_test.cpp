// The island's fights. The twins of the caves: her walk up to them, the talk, the fight against both
// at once with one readout that follows the twin last touched, their walk up to her, the rice balls
// and the opened passage. The herbalist back in the village: the twins and the fortress's man sent
// off, the fight, her blade spinning away, the talk in silence and her leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/boss16_asagiri_yugiri.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "engine/window.h"
#include "event_play.h"
#include "field/movement.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/events/events_21_22_island_fights.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kCaves = 60;
constexpr float kFromTheCaveDoor = -156;  // where the door from map 58 puts her

class Twins : public EventPlay {
protected:
    static int Step() { return g_EventStep[21]; }
    static void ComeIn() { EnterMap(kCaves, kFlagHerbalistSpoken, kFromTheCaveDoor); }
    // The readouts the last tick drew where the fight's readout stands.
    static std::vector<std::string> Readouts() {
        std::vector<std::string> r;
        for (const auto& l : headless::TextLines())
            if (l.x == 365 && l.y == 455) r.push_back(l.text);
        return r;
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Twins, FromTheCaveDoorToTheOpenedPassageWithTheFightEndedByTheirHitPoints) {
    ComeIn();
    const std::uint8_t row11 = GroundCell(11, 34);
    const std::int32_t riceBalls = g_ItemCount[1];
    ASSERT_TRUE(PlayUntil(
        21, [] { return Step() == 1; }, 200));
    EXPECT_LE(g_ScrollX, -564.0f) << "she walked up to them";
    EXPECT_GT(g_ScrollX, -568.0f);
    ASSERT_TRUE(PlayUntil(
        21, [] { return Step() == 17; }, 200))
        << "stuck in step " << Step();
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_BossMaxHp, g_BossRec16.gunnerStats.hp);
    EXPECT_EQ(PrimaryTune(), kMusicFightRival);
    EXPECT_EQ(g_BossMaxHp2, g_BossRec16.brawlerStats.hp);
    g_BossRec16.gunnerStats.hp = 0;
    Tick();
    EXPECT_EQ(Step(), 17) << "the fight goes on while one twin stands";
    g_BossRec16.brawlerStats.hp = 0;
    ASSERT_TRUE(PlayUntil(
        21, [] { return g_EventFlags[kFlagTwinsFought] == 1; }, 1000))
        << "stuck in step " << Step();
    EXPECT_EQ(g_BossBattle, 0);
    for (float x : {g_BossRec16.gunnerBody.v[0].x, g_BossRec16.brawlerBody.v[0].x}) {
        EXPECT_LE(x, 332.0f) << "the twins came up to her";
        EXPECT_GE(x + 32, 300.0f);
    }
    EXPECT_EQ(g_ItemCount[1], riceBalls + 5);
    for (int row = 0; row < 10; ++row) EXPECT_EQ(GroundCell(row, 34), kGroundOpen) << "row " << row;
    EXPECT_EQ(GroundCell(10, 35), kGroundOpen);
    EXPECT_EQ(GroundCell(11, 34), row11) << "the floor stays";
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 0);
    std::vector<ExpectedLine> lines;
    // clang-format off
    Lines(lines, 1, {{2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {0, 16}, {2, 17}, {2, 18}, {2, 17}, {0, 16}, {2, 18},
                     {2, 17}, {0, 16}, {2, 16}, {2, 16}});
    // clang-format on
    Lines(lines, 18,
          {{2, 17}, {2, 18}, {2, 17}, {2, 18}, {2, 17}, {2, 18}, {0, 9},  {2, 18}, {2, 17}, {2, 18}, {0, 8},  {2, 18},
           {0, 8},  {2, 17}, {2, 17}, {0, 8},  {2, 17}, {2, 17}, {0, 14}, {2, 18}, {2, 17}, {0, 14}, {2, 18}, {2, 17},
           {2, 17}, {0, 9},  {2, 18}, {2, 17}, {0, 14}, {2, 17}, {2, 18}, {2, 17}, {2, 18}, {0, 14}, {2, 16}, {0, 14}});
    ExpectLines(21, lines);
}

// Exactly one readout in the fight: the twin her blade touched last, never a twin that is down.
TEST_F(Twins, TheFightShowsOneReadoutOfTheTwinLastTouched) {
    struct Case {
        const char* name;
        std::int32_t latch;
        bool touchFirst, touchSecond, firstDown, secondDown;
        int shows;  // 1 the first twin, 2 the second
    } cases[] = {
        {"kept on the first", 0, false, false, false, false, 1},
        {"a touch on the second", 0, false, true, false, false, 2},
        {"a touch on the first", 1, true, false, false, false, 1},
        {"a touch on both", 0, true, true, false, false, 2},
        {"the first down", 0, false, false, true, false, 2},
        {"the first down and touched", 1, true, false, true, false, 2},
        {"the second down", 1, false, false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        ComeIn();
        g_EventStep[21] = 17;
        g_EventActive = 0;
        Boss16Record& r = g_BossRec16;
        r.gunnerStats.hp = 700;
        r.brawlerStats.hp = 900;
        g_BossMaxHp = 1000;
        g_BossMaxHp2 = 2000;
        r.gunnerDefeated = c.firstDown;
        r.brawlerDefeated = c.secondDown;
        g_EventScratch[kScratchIslandTwinReadout] = c.latch;
        r.gunnerX = 300 - g_ScrollX + 200;
        r.brawlerX = 300 - g_ScrollX - 200;
        PlaceBossBody(r.gunnerBody, r.gunnerX, r.gunnerY);
        PlaceBossBody(r.brawlerBody, r.brawlerX, r.brawlerY);
        // Her blade's box over the twins it touches (the heroine stands clear of both).
        const float left = c.touchSecond ? BoxLeft(r.brawlerBody) : c.touchFirst ? BoxLeft(r.gunnerBody) : -500;
        const float right = c.touchFirst ? BoxRight(r.gunnerBody) : c.touchSecond ? BoxRight(r.brawlerBody) : -400;
        SetSpriteRect(g_AttackSprite, left, right, 320, 352);
        g_AttackHitActive = 0;
        headless::ClearTextLines();
        StoryEvent21(g_Window);
        const std::vector<std::string> shown = Readouts();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.shows == 1 ? "700/1000" : "900/2000");
    }
}

}  // namespace

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kIsland = 50;
constexpr float kTalkScroll = -1872;  // the first scroll at which the talk starts, her top on row 11

bool MusicPlaying() {
    auto playing = headless::PlayingSounds();
    return std::any_of(playing.begin(), playing.end(), [](const auto& s) { return s.primary; });
}

class HerbalistFight : public EventPlay {
protected:
    static int Step() { return g_EventStep[22]; }
    // Back on the island after the twins, with the herbalist, the fortress's man and the twins
    // where the island's props stand them.
    static void Return() {
        EnterMap(kIsland, kFlagTwinsFought, kTalkScroll);
        g_BossRec06.worldX = 1980;
        g_BossRec06.worldY = 320;
        g_EventActorPos[0] = {1948, 320};
        g_EventActorPos[1].y = g_EventActorPos[2].y = 320;
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(HerbalistFight, FromHerReturnToTheHerbalistsLeavingWithTheFightEndedByHerHitPoints) {
    Return();
    ASSERT_EQ(Step(), 1) << "the talk starts on her first tick there";
    ASSERT_TRUE(PlayUntil(
        22, [] { return Step() == 10; }, 400))
        << "stuck in step " << Step();
    EXPECT_GT(g_EventActorQuads[1].v[0].x, 600.0f) << "the twins walked off to the right";
    EXPECT_EQ(g_EventActorPos[2].x - g_EventActorPos[1].x, 32.0f);
    ASSERT_TRUE(PlayUntil(
        22, [] { return Step() == 24; }, 400))
        << "stuck in step " << Step();
    EXPECT_GE(g_EventActorQuads[0].v[0].x, 640.0f) << "the fortress's man left before the fight";
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_BossMaxHp, g_BossRec06.stats.hp);
    EXPECT_EQ(PrimaryTune(), kMusicFightAi);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    g_BossRec06.stats.hp = 0;
    int spinTicks = 0;
    ASSERT_TRUE(PlayUntil(
        22, [] { return Step() == 26; }, 200, [&](int step) { spinTicks += step == 25; }));
    EXPECT_EQ(spinTicks, 22) << "16 px a tick from 320 to -32";
    EXPECT_EQ(g_BossBattle, 0);
    ASSERT_TRUE(PlayUntil(
        22, [] { return Step() == 31; }, 200));
    EXPECT_FALSE(MusicPlaying()) << "the talk goes on in silence";
    ASSERT_TRUE(PlayUntil(
        22, [] { return g_EventFlags[kFlagHerbalistBeaten] == 1; }, 1000))
        << "stuck in step " << Step();
    EXPECT_GE(g_BossRec06.body.v[0].x, 640.0f) << "she walked off";
    EXPECT_EQ(g_EventActive, 0);
    // Over, the talk no longer holds the island: a talk that holds the scene keeps it.
    g_EventActive = 1;
    Tick();
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(Step(), 64);
    std::vector<ExpectedLine> lines;
    // clang-format off
    Lines(lines, 1, {{0, 48}, {0, 0}, {1, 25}, {0, 48}, {1, 25}, {0, 48}, {1, 25}, {0, 0}, {2, 16}, {0, 9}, {1, 25},
                     {0, 48}, {1, 25}, {0, 48}});
    // clang-format on
    Lines(lines, 16, {{1, 25}, {0, 8}, {1, 25}, {0, 8}, {1, 25}, {0, 17}, {0, 17}});
    Lines(lines, 26,
          {{1, 25}, {0, 17}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 8},  {1, 25}, {1, 25},
           {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 14}, {1, 25}, {0, 9},  {1, 25}, {0, 9},  {1, 25},
           {1, 25}, {1, 25}, {0, 8},  {1, 25}, {0, 8},  {1, 25}, {0, 0},  {1, 25}, {0, 0},  {1, 25}, {1, 25}, {0, 0}});
    Lines(lines, 63, {{0, 0}});
    ExpectLines(22, lines);
}

// A fight that ends with her on a raised floor does not leave the talk waiting for the lowest row:
// it goes on once she stands, and puts her back on a row clear of walls.
TEST_F(HerbalistFight, TheTalkGoesOnWhereverTheFightLeftHerStanding) {
    Return();
    const int column = static_cast<int>((300 - g_ScrollX) / 32);
    g_GroundMap[10][column] = kGroundWall;
    SetSpriteRect(g_HeroineSprite, 300, 332, 288, 320);
    g_VelocityY = 0;
    g_EventStep[22] = 25;
    g_EventActorPos[3].y = -16;
    StoryEvent22(g_Window);
    EXPECT_EQ(Step(), 26);
    StoryEvent22(g_Window);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 288.0f);
    EXPECT_FALSE(HeroineHitsWall());
}

}  // namespace
