// The three side fights: 藍 at 白砂砦 (event 51), 蛇骨 in 鳴き洞 (event 52) and 千草 by the marsh
// (event 53), each played from where a player comes upon it in any order of the three: the walk-in,
// the talk, the fight with its tune and readout, the closing talk, the orb notice of the last one
// won and its raise, and the way each is marked done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_51_53_side_fights.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

using testing_support::RunsOfLines;

std::vector<int> StoryTo(int last) {
    std::vector<int> f;
    for (int i = 0; i <= last; ++i) f.push_back(i);
    return f;
}

// One side fight as the tables give it.
struct SideFight {
    const char* name;
    int event, map;
    float arrival;  // where she comes onto the map
    int flag;       // its own
    int others[2];  // the other two
    int fightStep;
    BossRecord* boss;
    std::int32_t tuneId;
    const char* tune;  // the file the fight plays
    float walkedTo;    // the view as the talk begins
    int freeStep;      // the step in which she walks on by herself (0: none)
    int noticeStep;
    std::vector<ExpectedLine> lines;  // without the notice
};

std::vector<SideFight> Fights() {
    // clang-format off
    return {
        {"藍 at 白砂砦", 51, 104, -52, kFlagFortressSideFightWon, {kFlagCaveSideFightWon, kFlagMarshSideFightWon}, 18,
         &g_BossRec06, 23, kMusicFightAiAgain, -372, 0, 35,
         RunsOfLines({{1, {{1, 25}, {0, 3}, {1, 25}, {0, 3}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3},
                           {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}}},
                      {19, {{1, 25}, {0, 25}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3}, {1, 25}, {0, 3},
                            {1, 25}, {0, 3}, {0, 3}, {1, 25}, {0, 3}, {1, 25}}}})},
        {"蛇骨 in 鳴き洞", 52, 60, -156, kFlagCaveSideFightWon, {kFlagFortressSideFightWon, kFlagMarshSideFightWon}, 13,
         &g_BossRec08, 128, kMusicFightJakotsuRevived, -500, 30, 28,
         RunsOfLines(
             {{1, {{0, 3}, {1, 40}, {1, 40}, {0, 3}, {1, 40}, {1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}}},
              {14, {{1, 44}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}}},
              {21, {{1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}, {0, 3}, {1, 40}}}})},
        {"千草 by the marsh", 53, 86, -52, kFlagMarshSideFightWon, {kFlagFortressSideFightWon, kFlagCaveSideFightWon}, 10,
         &g_BossRec04, 127, kMusicFightChigusa, -520, 15, 13,
         RunsOfLines(
             {{1, {{1, 14}, {0, 3}, {1, 14}, {1, 14}, {1, 14}, {0, 3}, {1, 14}, {0, 3}}}, {11, {{1, 14}, {0, 3}}}})},
    };
    // clang-format on
}

class SideFights : public EventPlay {
protected:
    static void EnterWith(int map, std::vector<int> flags, float scroll) {
        Enter(testing_support::MapStartAt(map, {}, flags, scroll, 320));
    }
    static int ReadoutsShown() {
        int n = 0;
        for (const auto& l : headless::TextLines()) n += l.x == 365 && l.y == 455;
        return n;
    }
};

// Each fight with none, one or both of the others won: the talk, the fight, the closing talk; the
// notice and the raise only when both others are won; and then it is marked done the way it ends.
TEST_F(SideFights, EachPlaysThroughAndOnlyTheLastWonRaisesTheOrbLevel) {
    for (const SideFight& f : Fights()) {
        for (int othersWon = 0; othersWon <= 2; ++othersWon) {
            SCOPED_TRACE(testing::Message() << f.name << " with " << othersWon << " of the others won");
            SetUp();
            shown.clear();
            std::vector<int> flags = StoryTo(kFlagSideFightsSet);
            for (int i = 0; i < othersWon; ++i) flags.push_back(f.others[i]);
            EnterWith(f.map, flags, f.arrival);
            const std::int32_t level = g_SpiritOrbLevel;
            float scrollAtTalk = 0;
            int fightTicks = 0;
            bool fightSeen = false;
            const auto each = [&](int step) {
                if (step == 1 && scrollAtTalk == 0) scrollAtTalk = g_ScrollX;
                if (step != f.fightStep) return;
                if (++fightTicks == 1) {
                    fightSeen = true;
                    EXPECT_EQ(g_BossBattle, 1) << "the name plate";
                    EXPECT_EQ(g_BgmId, f.tuneId);
                    EXPECT_EQ(PrimaryTune(), f.tune);
                    EXPECT_EQ(g_BossMaxHp, f.boss->stats.hp);
                } else if (fightTicks == 2) {
                    EXPECT_EQ(g_EventActive, 0) << "she fights";
                    EXPECT_EQ(ReadoutsShown(), 1);
                } else {
                    f.boss->stats.hp = 0;
                }
            };
            const auto over = [&] {
                return f.freeStep ? g_EventStep[f.event] >= f.freeStep : g_EventFlags[f.flag] != 0;
            };
            ASSERT_TRUE(PlayUntil(f.event, over, 20000, each)) << "stuck in step " << g_EventStep[f.event];
            EXPECT_TRUE(fightSeen);
            EXPECT_EQ(scrollAtTalk, f.walkedTo);
            std::vector<ExpectedLine> lines = f.lines;
            if (othersWon == 2) lines.push_back({f.noticeStep, 2, 1});
            ExpectLines(f.event, lines);
            EXPECT_EQ(g_BossBattle, 0);
            EXPECT_EQ(f.boss->partLive[0], 0) << "its blade put away";
            EXPECT_EQ(g_BgmId, f.tuneId) << "the fight's tune plays on";
            EXPECT_EQ(g_SpiritOrbLevel, level + (othersWon == 2 ? 1 : 0));
            EXPECT_EQ(g_EventActive, 0);
            EXPECT_EQ(g_AdvanceLock, 1);
            EXPECT_EQ(g_EventFlags[f.flag] != 0, f.freeStep == 0) << "fights 52 and 53 end when she walks on";
        }
    }
}

// After 蛇骨's fight she is free in the cave and done only once she drops through the opened lid:
// the view exactly at the lid's column and her on its floor; the way out follows in that tick.
TEST_F(SideFights, TheCaveFightIsDoneWhenSheDropsThroughTheLid) {
    struct Case {
        float scroll, top;
        bool through;
    } cases[] = {{-820, 320, true}, {-820, 288, false}, {-816, 320, false}, {-824, 320, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scroll << " top " << c.top);
        SetUp();
        EnterWith(60, StoryTo(kFlagSideFightsSet), -500);
        g_EventStep[52] = 29;
        g_EventActive = 1;
        Tick();
        ASSERT_EQ(g_EventStep[52], 30);
        for (int row = 0; row < 10; ++row) EXPECT_EQ(GroundCell(row, 34), kGroundOpen) << row;
        EXPECT_EQ(GroundCell(10, 35), kGroundOpen);
        g_ScrollX = c.scroll;
        SetSpritePos(g_HeroineSprite, 300, c.top);
        g_EventStep[52] = 30;
        StoryEvent52(g_Window);
        EXPECT_EQ(g_EventFlags[kFlagCaveSideFightWon] != 0, c.through);
    }
    SetUp();
    EnterWith(60, StoryTo(kFlagSideFightsSet), -700);
    g_EventStep[52] = 30;
    g_EventActive = 0;
    g_ScrollX = -820;
    SetSpritePos(g_HeroineSprite, 300, 320);
    Tick();
    EXPECT_EQ(g_EventFlags[kFlagCaveSideFightWon], 1);
    EXPECT_EQ(g_GameFrameNo, 54) << "on into the forest";
}

// Leaving the cave by a door after the fight no longer shuts her out: the passage stays open on
// her return, until she has dropped through it. A fight she left by a door starts again from its
// beginning, with the name plate, the tune and the new 蛇骨's hit points.
TEST_F(SideFights, TheCaveKeepsItsPassageAndItsFightAcrossADoor) {
    struct Case {
        std::int32_t step;
        bool open;
        std::int32_t stepAfterSetUp;
    } cases[] = {{0, false, 0}, {13, false, 12}, {29, true, 29}, {30, true, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left in step " << c.step);
        SetUp();
        EnterWith(60, StoryTo(kFlagSideFightsSet), -2036);  // through a door, out of the event's reach
        g_EventStep[52] = c.step;
        g_GameFrameNo = 60;  // and back
        Tick();
        EXPECT_EQ(GroundCell(3, 34) == kGroundOpen, c.open);
        EXPECT_EQ(GroundCell(10, 35) == kGroundOpen, c.open);
        EXPECT_EQ(g_EventStep[52], c.stepAfterSetUp);
    }
    SetUp();
    EnterWith(60, StoryTo(kFlagSideFightsSet), -2036);
    g_EventStep[52] = 13;
    g_BossMaxHp = 7;
    g_GameFrameNo = 60;
    g_ScrollX = -600;
    Tick();
    EXPECT_EQ(g_EventStep[52], 13) << "the fight start ran in the first tick";
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BossMaxHp, 96000);
    EXPECT_EQ(g_BgmId, 128);
}

// 千草's fight is done in the tick she reaches one of the marsh's ways out, which then takes her.
TEST_F(SideFights, TheMarshFightIsDoneAtEitherWayOut) {
    struct Case {
        float scroll;
        int map;  // where she goes, 0: she stays
    } cases[] = {{-36, 84}, {-20, 84}, {-19, 0}, {-37, 0}, {-800, 0}, {-1540, 88}, {-1556, 88}, {-1557, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        SetUp();
        EnterWith(86, StoryTo(kFlagSideFightsSet), -800);
        g_EventStep[53] = 15;
        g_ScrollX = c.scroll;
        Tick();
        EXPECT_EQ(g_EventFlags[kFlagMarshSideFightWon] != 0, c.map != 0);
        EXPECT_EQ(g_GameFrameNo, c.map ? c.map : 87);
    }
}

}  // namespace
