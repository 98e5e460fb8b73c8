// The island: the silent fade-in of the arrival with its five-second pause, the daughter's run
// down the beach, and the herbalist in the caves who walks off and leaves the herbs.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "story/events/events_18_20_island.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kIsland = 50, kCaves = 60;
constexpr float kDeckEnd = -320;  // where the deck's end leaves her scroll

class Arrival : public EventPlay {
protected:
    static int Step() { return g_EventStep[18]; }
    // As the deck hands over: the scene still held, the screen black.
    static void Land() {
        g_EventActive = 1;
        SetFadeAlpha(255);
        EnterMap(kIsland, kFlagDeckFought, kDeckEnd);
    }
    static bool TunePlaying() {
        auto playing = headless::PlayingSounds();
        return std::any_of(playing.begin(), playing.end(),
                           [](const auto& s) { return s.primary && s.file == kMusicIsland; });
    }
};

TEST_F(Arrival, FadesInInSilenceThenTalksWithAFiveSecondPause) {
    Land();
    int fadeTicks = 1;  // the set-up's tick already ran the first
    for (; g_EventFadeCountdown[0] > 1; ++fadeTicks) {
        ASSERT_LT(fadeTicks, 300);
        if (fadeTicks % 2)
            Tick({vk::kX});
        else
            Tick();
        EXPECT_EQ(WindowShown(0).step, -1) << "no window during the fade";
        EXPECT_FALSE(TunePlaying());
    }
    EXPECT_EQ(fadeTicks, 254) << "from alpha 255 to alpha 1";
    EXPECT_EQ(Step(), 0) << "the key does nothing while the island fades in";
    std::uint32_t before = headless::Clock();
    ASSERT_TRUE(PlayUntil(
        18, [] { return g_EventFlags[kFlagIslandReached] == 1; }, 500))
        << "stuck in step " << Step();
    EXPECT_GE(headless::Clock() - before, 5000u);
    EXPECT_EQ(CallsStartingWith("Sleep 5000"), 1);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 0);
    EXPECT_TRUE(TunePlaying()) << "the island's tune starts as the talk ends";
    std::vector<ExpectedLine> lines;
    // clang-format off
    Lines(lines, 0, {{0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {2, 8}, {0, 14}, {2, 8},
                     {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}});
    // clang-format on
    Lines(lines, 19, {{0, 14}, {2, 8}, {0, 14}, {2, 8}, {0, 14}, {0, 14}, {2, 8}});
    ExpectLines(18, lines);
}

// The countdown is never wound back: a second arrival in one run shows its first line at once.
TEST_F(Arrival, ASecondArrivalInARunHasNoFade) {
    g_EventFadeCountdown[0] = 1;
    Land();
    Tick();
    EXPECT_EQ(WindowShown(0).step, 0);
    EXPECT_EQ(g_AdvanceLock, 0);
}

class Daughter : public EventPlay {
protected:
    static int Step() { return g_EventStep[19]; }
    // Past world x 928 on the island, with the daughter put here once the island's props have
    // stood her at their own place.
    static void WalkOn(float daughterX) {
        EnterMap(kIsland, kFlagIslandReached, -640);
        g_EventActorPos[1] = {daughterX, 320};
    }
};

TEST_F(Daughter, RunsDownTheBeachBeforeHerFirstLineCanMoveOn) {
    WalkOn(548);
    int ticks = 0;
    ASSERT_TRUE(PlayUntil(
        19, [] { return Step() >= 1; }, 400, [&](int) { ++ticks; }));
    EXPECT_GE(g_EventActorPos[1].x, 868.0f);
    EXPECT_GE(ticks, (868 - 548) / 2) << "the key waits for her 2-px strides";
    ASSERT_TRUE(PlayUntil(
        19, [] { return g_EventFlags[kFlagDaughterMet] == 1; }, 500))
        << "stuck in step " << Step();
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    std::vector<ExpectedLine> lines;
    Lines(lines, 0, {{2, 10}, {2, 8},  {0, 14}, {2, 10}, {2, 8},  {0, 6},  {2, 10}, {0, 0},  {2, 10}, {2, 8},  {2, 10},
                     {0, 0},  {2, 10}, {2, 8},  {0, 9},  {2, 10}, {0, 14}, {2, 10}, {0, 14}, {2, 8},  {2, 10}, {2, 8},
                     {2, 10}, {2, 10}, {2, 8},  {2, 10}, {2, 8},  {2, 10}, {2, 8},  {0, 14}, {2, 10}, {2, 8},  {0, 14},
                     {2, 10}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {2, 8},  {0, 14}, {2, 10}, {2, 8}});
    ExpectLines(19, lines);
}

TEST_F(Daughter, AlreadyThereHerFirstLineMovesOnAtOnce) {
    WalkOn(900);
    ASSERT_TRUE(PlayUntil(
        19, [] { return Step() >= 1; }, 4));
}

class Herbalist : public EventPlay {
protected:
    static int Step() { return g_EventStep[20]; }
};

TEST_F(Herbalist, WalksOffAndLeavesTwentyHerbs) {
    EnterMap(kCaves, kFlagDaughterMet, -1600);
    g_BossRec06.worldX = 2092;  // where the caves' props stand her
    const std::int32_t herbs = g_ItemCount[0];
    int walkTicks = 0;
    ASSERT_TRUE(PlayUntil(
        20, [] { return g_EventFlags[kFlagHerbalistSpoken] == 1; }, 1000, [&](int step) { walkTicks += step == 7; }))
        << "stuck in step " << Step();
    EXPECT_EQ(g_BossRec06.worldX, 2092 + 2 * 107.0f) << "107 strides of 2 px take her past 2304";
    EXPECT_EQ(walkTicks, 108) << "and the tick after them moves on";
    EXPECT_EQ(g_ItemCount[0], herbs + 20);
    EXPECT_EQ(g_EventActive, 0);
    std::vector<ExpectedLine> lines;
    Lines(lines, 0, {{0, 16}, {1, 25}, {1, 25}, {0, 16}, {1, 25}, {0, 14}, {1, 25}});
    Lines(lines, 8, {{1, 25}, {0, 14}, {1, 25}});
    ExpectLines(20, lines);
}

// With 90 herbs already, her gift fills the count to 100 and the field says the rest was left.
TEST_F(Herbalist, HerHerbsStopAtAHundredAndTheRestIsSaidToBeLeft) {
    EnterMap(kCaves, kFlagDaughterMet, -1600);
    g_BossRec06.worldX = 2092;
    g_ItemCount[0] = 90;
    ASSERT_TRUE(PlayUntil(
        20, [] { return g_EventFlags[kFlagHerbalistSpoken] == 1; }, 1000))
        << "stuck in step " << Step();
    EXPECT_EQ(g_ItemCount[0], 100);
    headless::ClearTextLines();
    Tick();
    const auto& lines = headless::TextLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text == "これ以上は持てないので、10個は置いていった。"; }));
}

// Outside its stretch of the caves the herbalist's talk does not start.
TEST_F(Herbalist, DoesNotStartOutsideItsStretch) {
    for (float scroll : {-1496.0f, -2068.0f}) {
        ForgetGameState();
        EnterMap(kCaves, kFlagDaughterMet, scroll);
        Tick();
        EXPECT_EQ(g_EventActive, 0) << "scroll " << scroll;
        EXPECT_EQ(Step(), 0) << "scroll " << scroll;
    }
}

}  // namespace
