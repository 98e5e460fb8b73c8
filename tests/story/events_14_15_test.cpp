// Before the voyage: 渡瀬's elder on her first arrival (event 14) and the gathering in 柵の村 with its
// half year (event 15), each played from where a player comes upon it, reading each line once it
// shows; then the steps whose timing or pictures a player sees.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "story/event_case.h"
#include "story/event_play.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventAt;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::FlagsUpTo;
using testing_support::RunsOfLines;

constexpr int kMap32Tick = 33, kMap42Tick = 43;

float Top(const Sprite& s) { return s.v[0].y; }
std::uint32_t Alpha(const Sprite& s) { return s.v[0].diffuse >> 24; }

class BeforeTheVoyage : public EventPlay {
protected:
};

const std::vector<ExpectedLine> kElderLines = RunsOfLines({
    {1, {{2, 0}, {0, 14}, {2, 0}, {2, 0},  {0, 14}, {2, 0},  {0, 14}, {0, 14}, {2, 0}, {0, 14},
         {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0},  {0, 14}, {2, 0},  {0, 6},  {2, 0}, {0, 14},
         {2, 0}, {0, 8},  {2, 0}, {0, 14}, {2, 0},  {2, 0},  {2, 0},  {0, 14}}},
});
// clang-format off
const std::vector<ExpectedLine> kGatheringLines = RunsOfLines({
    {0, {{2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0}, {0, 14}, {2, 0},
         {2, 0}, {0, 8}, {0, 8}, {2, 0}, {0, 14}}},
    {20, {{2, 9},  {2, 8},  {0, 14}, {2, 8},  {2, 8},  {2, 0},  {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {2, 9},
          {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {2, 0},  {0, 14}, {0, 14}, {0, 14}, {2, 9},  {2, 8},
          {2, 9},  {0, 14}, {2, 8},  {0, 14}, {2, 9},  {2, 0},  {0, 14}, {0, 14}, {0, 14}, {0, 14}, {2, 9},  {0, 14},
          {0, 14}, {0, 14}, {0, 14}, {2, 8},  {0, 14}, {0, 14}, {0, 14}, {0, 14}, {2, 0},  {0, 14}, {2, 9},  {2, 0}}},
    {70, {{2, 1}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}}},
    {79, {{2, 8}, {0, 14}, {2, 9}, {2, 8}, {2, 8}, {0, 14}, {2, 0}, {0, 14}, {2, 8}, {0, 14}}},
    {90, {{2, 0}, {0, 14}, {2, 0}}},
});
// clang-format on

// 渡瀬 as she first arrives from the road, and the gathering once she is back in the village and
// walks on to where the villagers wait.
TEST_F(BeforeTheVoyage, EachPlaysItsLinesInOrderAndEndsWhereItSays) {
    struct Case : EventAt {
        int endFlag;
        const std::vector<ExpectedLine>* lines;
        std::int32_t endStep;
        std::int32_t endState;
    };
    for (const Case& c :
         {Case{"渡瀬 from the road", 14, 42, FlagsUpTo(kFlagLordRevealed), -3604, kFlagElderMet, &kElderLines, 29,
               kMap42Tick},
          Case{"the gathering", 15, 32, FlagsUpTo(kFlagElderMet), -1448, kFlagLeftForPort, &kGatheringLines, 94, 42}}) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        EnterMap(c.map, c.flags, c.scroll);
        headless::ClearCalls();
        int waitTicks = 0;
        std::uint32_t captionAlpha = 0;
        ASSERT_TRUE(PlayUntil(
            c.event, [&] { return g_EventFlags[c.endFlag] == 1; }, 8000,
            [&](int step) {
                if (c.event == 14 && step == 0) {
                    ++waitTicks;
                    EXPECT_EQ(Top(g_HeroineSprite), 320.0f) << "held on her row while she waits";
                }
                if (c.event == 15 && step == 70) captionAlpha = Alpha(g_FadeOverlay);
            }))
            << "step " << g_EventStep[c.event];
        ExpectLines(c.event, *c.lines);
        EXPECT_EQ(g_EventStep[c.event], c.endStep);
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_GameFrameNo, c.endState);
        if (c.event == 14) {
            EXPECT_EQ(waitTicks, 61) << "she stands a second before 千鶴 speaks";
            EXPECT_EQ(g_AdvanceLock, 0) << "the lock is left as the last line left it";
        } else {
            EXPECT_EQ(CallsStartingWith("Sleep 3000"), 2);
            EXPECT_EQ(CallsStartingWith("Sleep 5000"), 1);
            EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1);
            EXPECT_EQ(captionAlpha, 255u) << "the caption stands on the black screen";
            EXPECT_EQ(Alpha(g_FadeOverlay), 0u);
            EXPECT_EQ(g_EventScratch[kScratchGatheringFade], 255);
            EXPECT_EQ(g_EventActorPos[0].x, 1564.0f) << "頼綱 came over, a step closer after the half year";
            EXPECT_EQ(g_EventActorPos[1].x, 1596.0f);
            EXPECT_EQ(g_EventActorPos[8].x, 1568.0f) << "the messenger";
            EXPECT_EQ(g_EventActorPos[8].y, 320.0f);
            EXPECT_EQ(g_Facing, 1) << "she turned to him";
            EXPECT_EQ(g_ScrollX, -2160.0f) << "the village sends them on to the port";
        }
    }
}

// While 千鶴 questions her the villager beside her flickers: five ticks of the first picture and six
// of the second (the count's turn keeps it a tick), then four and six.
TEST_F(BeforeTheVoyage, TheVillagerBesideTheElderFlickers) {
    EnterMap(42, kFlagLordRevealed, -3604);
    g_EventScratch[kScratchElderFlicker] = 0;
    std::vector<float> us;
    for (int t = 0; t < 30; ++t) {
        Tick();
        us.push_back(g_EventActorQuads[0].v[0].u);
    }
    std::vector<float> expected;
    for (auto [n, u] :
         std::vector<std::pair<int, float>>{{5, 1.625f}, {6, 1.75f}, {4, 1.625f}, {6, 1.75f}, {4, 1.625f}, {5, 1.75f}})
        expected.insert(expected.end(), n, u);
    EXPECT_EQ(us, expected);
}

// The gathering starts only once the elder has spoken, with her on the ground right of where the
// villagers wait; once under way it goes on wherever she stands.
TEST_F(BeforeTheVoyage, TheGatheringStartsRightOfTheVillagersWithHerOnTheGround) {
    struct Case {
        bool elderSpoke;
        float scroll, top;
        bool starts;
    };
    for (const Case& c : {Case{true, -1448, 320, true}, Case{true, -1444, 320, false}, Case{true, -1448, 300, false},
                          Case{false, -1448, 320, false}}) {
        SCOPED_TRACE(testing::Message() << c.scroll << " top " << c.top << (c.elderSpoke ? "" : " before 渡瀬"));
        StartAfresh();
        EnterMap(32, c.elderSpoke ? kFlagElderMet : kFlagLordRevealed, c.scroll, c.top);
        EXPECT_EQ(g_EventActive, c.starts ? 1 : 0);
    }
    StartAfresh();
    EnterMap(32, kFlagElderMet, -300);
    g_EventStep[15] = 2;
    g_EventActive = 1;
    g_AdvanceTimer = 1;
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[15], 3) << "past its start it runs without her in its window";
}

// The fade to black takes 255 ticks, the caption shows on the black, and the next line clears it.
TEST_F(BeforeTheVoyage, HalfAYearPassesOnTheBlackScreen) {
    EnterMap(32, kFlagElderMet, -1448);
    g_EventStep[15] = 68;
    g_EventScratch[kScratchGatheringFade] = 0;
    int ticks = 0;
    while (g_EventStep[15] == 68 && ticks < 400) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_EQ(ticks, 255);
    EXPECT_EQ(Alpha(g_FadeOverlay), 255u);
    headless::ClearCalls();
    Tick();
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    EXPECT_EQ(g_EventStep[15], 70);
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(WindowShown(70).text, Written(15, 70));
    EXPECT_EQ(Alpha(g_FadeOverlay), 255u);
    Tick({vk::kX});
    Tick();
    EXPECT_EQ(g_EventStep[15], 71);
    EXPECT_EQ(Alpha(g_FadeOverlay), 0u);
}

}  // namespace
