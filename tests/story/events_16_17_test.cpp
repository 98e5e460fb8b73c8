// The ship: the quay held for two minutes on the wall clock, the run for the gangway while the
// captain watches, and the deck: the raider's strike, the fight, his fall into the sea, the sword
// she takes up and the fade to the island.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses05_17_hazame.h"
#include "enemies/field_enemies.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_16_17_ship.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "support/field_scene.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kQuayArrival = -3060;  // where map 44's exit puts her on the quay
constexpr int kQuayTick = 47, kDeckSetUp = 48, kDeckTick = 49, kIslandSetUp = 50;

class Quay : public EventPlay {
protected:
    static int Step() { return g_EventStep[16]; }
    void PlayToTheDefence() {
        EnterMap(46, kFlagLeftForPort, kQuayArrival);
        ASSERT_EQ(g_GameFrameNo, kQuayTick);
        ASSERT_TRUE(PlayUntil(
            16, [] { return Step() == 2; }, 100));
        Tick();
    }
};

// The soldiers come back as they fall; the wall gives only once two minutes have passed since
// the line before, on the clock, and then the scene is held again.
TEST_F(Quay, TheDefenceLastsTwoMinutesOfTheClockWithTheFallenComingBack) {
    PlayToTheDefence();
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_AdvanceLock, 1);
    g_FootSoldiers[3].state = 3;
    g_Patrollers[9].state = 3;
    Tick();
    for (const auto* e : {&g_FootSoldiers[3].state, &g_Patrollers[9].state}) EXPECT_EQ(*e, 0);
    EXPECT_GE(g_FootSoldiers[3].worldX, 1441);
    EXPECT_LE(g_FootSoldiers[3].worldX, 2040);
    EXPECT_EQ(g_FootSoldiers[3].stats.hp, 1500);
    EXPECT_EQ(g_Patrollers[9].stats.hp, 1800);
    EXPECT_NE(GroundCell(5, 36), kGroundOpen);

    headless::AdvanceClock(119000);
    Tick();
    EXPECT_EQ(Step(), 2) << "the two minutes count from the line's last tick";
    headless::AdvanceClock(2000);
    Tick();
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(g_EventActive, 1);
    for (int row = 0; row < 10; ++row) EXPECT_EQ(GroundCell(row, 36), kGroundOpen) << "row " << row;
}

// Started near the wrap of the millisecond clock, the defence still lasts its two minutes.
TEST_F(Quay, TheDefenceHoldsItsTwoMinutesAcrossTheClocksWrap) {
    headless::SetClock(0xFFFFFFFFu - 30000);
    PlayToTheDefence();
    headless::AdvanceClock(60000);
    Tick();
    EXPECT_EQ(Step(), 2) << "a minute in, past the wrap, the soldiers still come";
    headless::AdvanceClock(61000);
    Tick();
    EXPECT_EQ(Step(), 3);
}

// From her arrival to the deck: the lines in order, the run past the opened wall, the pan to the
// captain and back, her run off the screen and the hand-over to the deck.
TEST_F(Quay, PlaysFromHerArrivalToTheDeck) {
    PlayToTheDefence();
    headless::AdvanceClock(120001);
    float panAtCaptain = 0;
    bool jumpedOnTheRun = false;
    ASSERT_TRUE(PlayUntil(
        16, [] { return g_EventFlags[kFlagQuayFought] == 1; }, 5000,
        [&](int step) {
            if (step == 5 && g_VelocityY < 0) jumpedOnTheRun = true;
            if (step == 8) panAtCaptain = g_CameraPanX;
            if (step == 6) {
                EXPECT_GE(g_ScrollX, -608);
            }
            if (step == 11) {
                EXPECT_EQ(g_CameraPanX, 0.0f);
            }
        }))
        << "stuck in step " << Step();
    EXPECT_TRUE(jumpedOnTheRun) << "she jumps what stands in her way";
    EXPECT_EQ(panAtCaptain, -1200.0f);
    EXPECT_EQ(g_EventScratch[kScratchShipRunOffJumped], 1) << "her one leap off the screen";
    EXPECT_EQ(Step(), 14);
    EXPECT_EQ(g_GameFrameNo, kDeckSetUp);
    EXPECT_EQ(g_ScrollX, -638.0f);
    EXPECT_EQ(g_CameraPanX, 0.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 192.0f);
    EXPECT_EQ(g_HeroineScreenX, 300.0f);
    EXPECT_EQ(g_EventActive, 1) << "the deck's event carries on with the scene held";
    ExpectLines(16,
                {{0, 0, 14}, {1, 0, 7}, {3, 2, 9}, {4, 0, 7}, {6, 0, 9}, {8, 1, 9}, {9, 1, 9}, {10, 0, 9}, {13, 1, 9}});
}

class Deck : public EventPlay {
protected:
    static int Step() { return g_EventStep[17]; }
    // As the quay hands over: the scene held, her box on the deck's row.
    static void Board() {
        g_EventActive = 1;
        EnterMap(kDeckSetUp, kFlagQuayFought, -638, 192);
    }
    // The player walks her to the sword the raider left.
    void WalkToTheSword() {
        const float heroineX = 300 - g_ScrollX;
        held = {g_EventActorPos[2].x < heroineX ? vk::kLeft : vk::kRight};
        reading = false;
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Deck, FromTheBoardingToTheIslandWithTheRaidersHitPointsEnded) {
    Board();
    ASSERT_EQ(g_GameFrameNo, kDeckTick);
    int strikeTicks = 0, retainerTicks = 0;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 32; }, 3000,
        [&](int step) {
            strikeTicks += step == 11;
            retainerTicks += step == 24;
        }))
        << "stuck in step " << Step();
    EXPECT_EQ(strikeTicks, 2) << "the strike takes two ticks in a first run";
    EXPECT_EQ(retainerTicks, 1);
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_BossMaxHp, g_BossRec05.stats.hp);
    EXPECT_EQ(PrimaryTune(), kMusicFightHazame);
    EXPECT_EQ(g_BossRec05.worldX, 640 + 66.0f) << "he walked in 33 ticks of 2 px";

    g_BossRec05.stats.hp = 0;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 37; }, 3000))
        << "stuck in step " << Step();
    EXPECT_GE(g_BossRec05.worldY, 384.0f) << "he fell into the sea";
    EXPECT_EQ(g_WeaponOwned[kWeaponGreenYellow], 0);
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() >= 38; }, 2000, [&](int) { WalkToTheSword(); }));
    held.clear();
    reading = true;
    ASSERT_TRUE(PlayUntil(
        17, [] { return g_GameFrameNo == kIslandSetUp; }, 3000))
        << "stuck in step " << Step();
    EXPECT_EQ(g_WeaponOwned[kWeaponGreenYellow], 1) << "the raider's sword is hers";
    EXPECT_EQ(g_EventFlags[kFlagDeckFought], 1);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFF000000u) << "the fade ends black for the island";
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_LE(g_ScrollX, -308.0f) << "she stands by the lord";

    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{0, 0}, {2, 8}, {2, 9}, {0, 6}, {2, 9}, {2, 8}, {0, 0}, {0, 0}, {0, 0}, {2, 8}});
    Lines(lines, 12, {{0, 0}, {2, 8}});
    Lines(lines, 15, {{1, 4}, {2, 8}, {0, 16}, {1, 4}, {0, 16}, {2, 8}, {1, 4}, {0, 7}, {2, 8}});
    Lines(lines, 26, {{0, 14}, {0, 14}, {1, 4}, {0, 14}, {0, 14}});
    Lines(lines, 33, {{1, 4}, {0, 14}, {1, 4}, {0, 14}});
    Lines(lines, 38, {{0, 6}, {0, 14}, {2, 2}, {0, 14}});
    // clang-format off
    Lines(lines, 43, {{0, 9}, {0, 8}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {2, 8}, {0, 14}, {2, 8}, {0, 14},
                      {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}});
    // clang-format on
    ExpectLines(17, lines);
    EXPECT_EQ(CallsStartingWith("Sleep 500"), 2);
}

// Back by the lord: the walk is not cut short by the advance key, and her line then stays up,
// tick after tick, until the key is pressed.
TEST_F(Deck, HerLineByTheLordStaysUntilTheAdvanceKey) {
    Board();
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 32; }, 3000));
    g_BossRec05.stats.hp = 0;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 37; }, 3000));
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() >= 38; }, 2000, [&](int) { WalkToTheSword(); }));
    held.clear();
    reading = true;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 42; }, 1000));
    reading = false;
    int tick = 0;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 43; }, 1000,
        [&](int) { held = (++tick % 2) ? std::vector<std::uint8_t>{vk::kX} : std::vector<std::uint8_t>{}; }));
    EXPECT_GE(g_ScrollX, -340.0f) << "the walk back ran its whole way";
    held.clear();
    for (int i = 0; i < 120; ++i) {
        headless::ClearTextLines();
        Tick();
        ASSERT_EQ(Step(), 43) << "tick " << i;
        EXPECT_EQ(WindowShown(43).step, 43) << "tick " << i;
    }
    reading = true;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 44; }, 5));
}

// A second run in one program run (after a game over) finds the strike's counter left over: one
// tick, one strike sound.
TEST_F(Deck, ASecondRunStrikesOnce) {
    g_EventScratch[kScratchShipRaider] = 7;
    Board();
    int strikeTicks = 0;
    ASSERT_TRUE(PlayUntil(
        17, [] { return Step() == 12; }, 1000, [&](int step) { strikeTicks += step == 11; }));
    EXPECT_EQ(strikeTicks, 1);
}

}  // namespace
