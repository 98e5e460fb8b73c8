// After the chained gate: waking at 岩屋の関 (event 48), 宗玄's sword in 鶴舞 (event 49) and 千草 at
// 蛇ヶ淵 (event 50), each played from where a player comes upon it, a line a press; then the steps
// whose timing or movement a player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bosses/boss10_sogen.h"
#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/event_case.h"
#include "story/event_play.h"
#include "story/events/events_48_50_after_the_gate.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventAt;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::FlagsUpTo;
using testing_support::RunsOfLines;

// Alpha is the top byte of the packed colour, read from the first corner only: 0 leaves the screen
// clear, 255 is full black.
int OverlayAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }

class AfterTheGate : public EventPlay {
protected:
    // Also called by hand for each case of the looped tests, so the recorded calls have to start
    // from none each time; otherwise the counts of sleeps below would add up across cases.
    void SetUp() override {
        EventPlay::SetUp();
        headless::ClearCalls();
    }
};

// What one play of an event saw, step by step.
struct Seen {
    // Indexed by event step, 0 to 39; an entry of 0 means the step has not been seen yet.
    std::vector<float> scrollAtStep = std::vector<float>(40, 0);
    // The last position read in step 6, after the walk-in has ended, not a running maximum.
    float generalFurthest = 0;
};

// The base's fields come first in each initializer: name, event, map, flags and scroll, then the
// members below.
struct PlayCase : EventAt {
    int endFlag;
    std::vector<ExpectedLine> lines;
    std::function<void(const Seen&)> check;
};

// A run of lines gives its first step and then one sheet and cell pair per step, so gaps between
// runs are steps without talk. For event 48, runs from 1, 6 and 9 leave step 5 for the walk in and
// step 8 for the walk out; the 25 lines from step 9 end at 33, and step 34 is her walk-off.
TEST_F(AfterTheGate, EachPlaysFromWhereSheComesUponItToItsFlag) {
    // clang-format off
    const PlayCase cases[] = {
        {"waking at the checkpoint, as the chained gate's end leaves her", 48, 80, FlagsUpTo(kFlagChainedGatePassed), -856,
         kFlagWokeAtTheCheckpoint,
         RunsOfLines({{1, {{2, 8}, {0, 3}, {2, 10}, {0, 3}}},
                      {6, {{1, 42}, {1, 42}}},
                      {9, {{2, 8}, {0, 3},  {2, 8}, {2, 8}, {0, 3}, {2, 10}, {2, 10}, {0, 3}, {2, 15},
                           {0, 3}, {2, 10}, {0, 3}, {2, 8}, {0, 3}, {0, 3},  {2, 10}, {0, 3}, {2, 8},
                           {0, 3}, {2, 8},  {2, 8}, {0, 3}, {0, 3}, {2, 8},  {0, 3}}}}),
         [](const Seen& s) {
             EXPECT_EQ(s.scrollAtStep[1], -856.0f) << "she stands where she woke";
             // He moves 2 px a tick and must be past 1092, not on it, so he ends at 1094.
             EXPECT_EQ(s.generalFurthest, 1094.0f) << "鬼頭 came in past 1092";
             EXPECT_LT(g_BossRec18.worldX, 320.0f) << "and went back out";
             EXPECT_EQ(s.scrollAtStep[35], -20.0f) << "she walked to the stairs";
             EXPECT_EQ(g_GameFrameNo, 78) << "which take her down the tower in the same tick";
             EXPECT_EQ(CallsStartingWith("Sleep 5000"), 1);
             EXPECT_EQ(CallsStartingWith("Sleep 1000"), 2) << "the map's set-up and the end";
             EXPECT_EQ(OverlayAlpha(), 0);
         }},
        {"宗玄 in the castle town, walking back from the tower", 49, 72, FlagsUpTo(kFlagWokeAtTheCheckpoint), -4244,
         kFlagMastersSwordGiven,
         RunsOfLines({{1, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3},  {0, 56}, {0, 3},
                           {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3},  {0, 56}, {0, 56}, {0, 3},
                           {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56},
                           {0, 56}, {0, 3}, {0, 56}, {2, 2}, {0, 56}, {0, 3},  {0, 56}, {0, 3},  {0, 56}}}}),
         [](const Seen& s) {
             EXPECT_EQ(s.scrollAtStep[1], -3480.0f) << "she walked left up to him";
             EXPECT_EQ(g_WeaponOwned[kWeaponDemonSlayer], 1);
             EXPECT_GT(BoxLeft(g_BossRec10.body), 640.0f) << "he walked out of view to the right";
             EXPECT_EQ(CallsStartingWith("Sleep 1000"), 2) << "the map's set-up and the end";
             // 36 lines fill steps 1 to 36; the flag is set from the walk-off in step 37 itself,
             // with no step after it.
             EXPECT_EQ(g_EventStep[49], 37);
         }},
        {"千草 in the ruined temple, up the climb from the marsh", 50, 92, FlagsUpTo(kFlagMastersSwordGiven), -84,
         kFlagSideFightsSet,
         RunsOfLines({{1, {{1, 14}, {0, 3}, {1, 14}, {0, 3}, {1, 14}, {0, 3}, {1, 14}, {0, 3}, {0, 25}, {1, 14}, {0, 3},
                           {1, 14}, {1, 14}, {0, 3}, {1, 14}, {1, 14}, {0, 3}, {1, 14}, {1, 14}}}}),
         [](const Seen& s) {
             EXPECT_EQ(s.scrollAtStep[1], -436.0f) << "she walked right up to her";
             EXPECT_LT(BoxRight(g_BossRec04.body), -32.0f) << "she walked out of view to the left";
             EXPECT_EQ(CallsStartingWith("Sleep"), 1) << "no pause but the map's set-up";
             // 19 lines fill steps 1 to 19 and step 20 is the walk-off, so here the step does move
             // on once more.
             EXPECT_EQ(g_EventStep[50], 21);
         }},
    };
    // clang-format on
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        shown.clear();
        if (c.event == 48) SetFadeAlpha(255);  // the gate's end left the screen black
        EnterMap(c.map, c.flags, c.scroll);
        if (c.event == 48) {
            // Entering already takes one step of the fade: 255 becomes 254.
            EXPECT_EQ(OverlayAlpha(), 254) << "the first frame shown after the pauses";
        }
        Seen seen;
        const auto each = [&](int step) {
            // Only the first view seen in a step is kept, which for a talk step after a walk is
            // where the walk ended.
            if (step < 40 && seen.scrollAtStep[step] == 0) seen.scrollAtStep[step] = g_ScrollX;
            if (c.event == 48 && step == 6) seen.generalFurthest = g_BossRec18.worldX;
        };
        // A stalled event fails at the limit instead of hanging, and the ASSERT leaves the whole
        // test, so later cases are not run.
        ASSERT_TRUE(PlayUntil(
            c.event, [&] { return g_EventFlags[c.endFlag] != 0; }, 20000, each))
            << "stuck in step " << g_EventStep[c.event];
        ExpectLines(c.event, c.lines);
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_AdvanceLock, 1);
        // Event 48 is left out because by now it has sent her on to map 78.
        if (c.event != 48) {
            EXPECT_EQ(BoxTop(g_HeroineSprite), 320.0f) << "she stays on her row";
        }
        c.check(seen);
    }
}

// The wake-up's fade: after the five-second pause the black lifts one step of alpha a tick, and
// the talk begins on the tick after it is clear; the key does nothing meanwhile.
TEST_F(AfterTheGate, TheWakeUpFadesInOverTwoHundredFiftyFiveTicks) {
    EnterMap(80, kFlagChainedGatePassed, -856);
    std::vector<int> alphas{OverlayAlpha()};
    // The bound of 300 leaves room past the 255 ticks expected; X and C alternate so that each
    // tick brings a newly pressed key.
    for (int tick = 0; tick < 300 && g_EventStep[48] == 0; ++tick) {
        Tick({tick % 2 ? vk::kX : vk::kC});
        alphas.push_back(OverlayAlpha());
    }
    // One sample from entering plus 255 ticks. Sample 0 is 254, sample 254 is the first 0, and
    // sample 255 is the tick on which the talk begins.
    ASSERT_EQ(alphas.size(), 256u);
    for (std::size_t i = 0; i < alphas.size(); ++i) EXPECT_EQ(alphas[i], std::max(254 - static_cast<int>(i), 0)) << i;
    EXPECT_EQ(g_EventStep[48], 1);
    EXPECT_EQ(g_EventFadeCountdown[2], 0);
    EXPECT_EQ(g_EventScratch[kScratchAfterGateWakePaused], 0) << "the pause's latch is let go";
    EXPECT_EQ(CallsStartingWith("Sleep 5000"), 1);
}

// The figures' walks hold the key: 鬼頭 in at 2 px a tick to past 1092 and out to below 320, her
// walk-off at 2 px a tick to -20, 宗玄 off to the right and 千草 off to the left; pressing all the
// while moves none of them on early.
TEST_F(AfterTheGate, TheWalksHoldTheKeyUntilTheyArrive) {
    struct Case {
        const char* name;
        // lastFlag is the newest story flag on arrival; the event's own flag is taken to be the
        // next one up.
        int event, map, lastFlag, step;
        float scroll;
        std::function<float()> position;
        float speed;
        std::function<bool(float)> arrived;
        int ticks;  // until the next step
    } cases[] = {
        {"鬼頭 walks in", 48, 80, kFlagChainedGatePassed, 5, -856, [] { return g_BossRec18.worldX; }, 2,
         [](float x) { return x > 1092; }, 164},
        {"鬼頭 walks out", 48, 80, kFlagChainedGatePassed, 8, -856, [] { return g_BossRec18.worldX; }, -2,
         [](float x) { return x < 320; }, 227},
        {"she walks to the stairs", 48, 80, kFlagChainedGatePassed, 34, -856, [] { return g_ScrollX; }, 2,
         [](float s) { return s >= -20; }, 419},
        {"宗玄 walks off", 49, 72, kFlagWokeAtTheCheckpoint, 37, -3480, [] { return g_BossRec10.worldX; }, 2,
         [](float) { return BoxLeft(g_BossRec10.body) > 640; }, 0},
        {"千草 walks off", 50, 92, kFlagMastersSwordGiven, 20, -436, [] { return g_BossRec04.worldX; }, -4,
         [](float) { return BoxRight(g_BossRec04.body) < -32; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EnterMap(c.map, c.lastFlag, c.scroll);
        if (c.event == 48) {
            // The wake-up's fade and pause are marked as over, so that they do not hold up the
            // step under test.
            g_EventFadeCountdown[2] = 0;
            g_EventScratch[kScratchAfterGateWakePaused] = 1;
        }
        // Starting in step 8 skips his walk in, so he is placed by hand: 226 moves of 2 px take
        // 770 to 318, the first value under 320, and the next tick changes the step, giving 227.
        if (c.step == 8) g_BossRec18.worldX = 770;
        g_EventStep[c.event] = c.step;
        g_EventActive = 1;
        int ticks = 0;
        float last = c.position();
        while (g_EventStep[c.event] == c.step && g_EventFlags[c.lastFlag + 1] == 0 && ticks < 2000) {
            Tick({ticks % 2 ? vk::kX : vk::kC});
            ++ticks;
            // The tick that ends the step need not move the figure, so the speed is checked only
            // on the ticks before it. Her walk shows it: 418 moves from -856 to -20, then tick
            // 419.
            if (g_EventStep[c.event] != c.step || g_EventFlags[c.lastFlag + 1] != 0) break;
            EXPECT_EQ(c.position() - last, c.speed) << "tick " << ticks;
            EXPECT_EQ(g_AdvanceLock, 1);
            last = c.position();
        }
        EXPECT_TRUE(c.arrived(c.position())) << c.position();
        if (c.ticks) {
            EXPECT_EQ(ticks, c.ticks);
        }
        EXPECT_LT(ticks, 2000);
    }
}

// The end of the walk-off is never skipped: a press in the tick she arrives leaves the key locked.
TEST_F(AfterTheGate, APressAsSheArrivesAtTheStairsStillEndsTheWakeUp) {
    // -22 is one 2 px move short of the stairs, so the first tick below brings her to -20 and the
    // second, with the press, ends the walk.
    EnterMap(80, kFlagChainedGatePassed, -22);
    g_EventFadeCountdown[2] = 0;
    g_EventScratch[kScratchAfterGateWakePaused] = 1;
    g_EventStep[48] = 34;
    g_EventActive = 1;
    g_AdvanceTimer = 1;
    Tick();
    Tick({vk::kX});
    // Were the press taken, the step would already be past 35 and its ending would not run.
    EXPECT_EQ(g_EventStep[48], 35);
    Tick();
    EXPECT_EQ(g_EventFlags[kFlagWokeAtTheCheckpoint], 1);
}

// 鬼殺刀 is hers from the first tick its notice shows.
TEST_F(AfterTheGate, TheSwordIsHersFromTheFirstTickOfItsNotice) {
    EnterMap(72, kFlagWokeAtTheCheckpoint, -3480);
    ASSERT_EQ(g_WeaponOwned[kWeaponDemonSlayer], 0);
    // The 31st of the event's lines is the notice, the {2, 2} entry in the table above.
    g_EventStep[49] = 31;
    g_EventActive = 1;
    Tick();
    EXPECT_EQ(g_WeaponOwned[kWeaponDemonSlayer], 1);
    EXPECT_EQ(WindowShown(31).text, Written(49, 31));
    EXPECT_EQ(WindowShown(31).sheet, 2);
    EXPECT_EQ(WindowShown(31).cell, 2);
}

}  // namespace
