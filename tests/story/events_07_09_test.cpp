// The night of the fire, the road to 中洲村 and the gated village (events 7 to 9), each event played
// tick by tick on its own map with the advance key held: the lines it shows in order, where it moves
// the heroine, the flags and the map it leaves for; then the steps a player's choices or timing change.
#include <gtest/gtest.h>

#include "engine/data_files.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "story/first_chapter_play.h"
#include "story/mechanism/event_scratch.h"

namespace {

using namespace first_chapter;

// Each event from its first tick, the key held all through. On the night of the fire the masked
// man's first two lines (steps 10 and 13) go by unseen: the steps before them give the key back on
// the tick they end, with the timer long past its wait.
// clang-format off
const EventCase kCases[] = {
    {"the night of the fire", 7, 18, FlagsBelow(kFlagNightOfTheFire), -520,
     Join({Steps(0, 4), {6, 8, 11}, Steps(14, 28), {32, 33, 35, 36, 37, 39, 40}, Steps(42, 57), Steps(59, 66),
           Steps(68, 75)}),
     kFlagNightOfTheFire, 22, -768, {{32, -520}, {39, -656}, {42, -1128}}},
    {"awake by the road", 8, 24, FlagsBelow(kFlagAwakeByTheRoad), -5556, {0, 1, 3, 4}, kFlagAwakeByTheRoad, 25, -5556,
     {}},
    {"the gated village", 9, 32, Join({FlagsBelow(kFlagMetLookout), {kFlagLordMet}}), -300,
     Join({Steps(1, 17), {19, 20, 22}}), kFlagRoadOverrun, 33, -300, {}},
};
// clang-format on

class NightAndVillage : public FirstChapterEvents {
protected:
    // What a player would do in the two fights of the night: beat the masked man, then lose to 迅.
    void PlayTheFights(int event, int step, int ticksInStep) override {
        if (event != 7) return;
        if (step == 30 && ticksInStep == 2) {
            EXPECT_EQ(PrimaryTune(), kMusicFightRival) << "the masked man's fight";
            g_Boss01Stats.hp = 0;
        }
        if (step == 58 && ticksInStep == 3) g_Hp = 0;
    }
    // The two of them stand in front of her (their map's props are drawn elsewhere).
    void BeforeEntering(int event) override {
        if (event != 9) return;
        SetSpritePos(g_EventActorQuads[0], 360, 320);
        SetSpritePos(g_EventActorQuads[1], 400, 320);
    }
};

TEST_F(NightAndVillage, EachPlaysItsLinesInOrderAndLeavesWhereItSays) {
    for (const EventCase& c : kCases) {
        std::vector<std::string> expected = StepKeys(c);
        // 迅's word after the fight follows how hard she pressed him; here she never touched him.
        if (c.event == 7)
            for (auto& t : expected)
                if (t == "60") t = "60/0";
        ExpectPlaysAsItSays(c, expected);
    }
}

}  // namespace

using namespace first_chapter;

// The fire begins only once she stands: she may cross into it in the air.
TEST_F(FirstChapterSteps, TheNightOfTheFireWaitsForHerToLand) {
    EnterAt(18, FlagsBelow(kFlagNightOfTheFire), -520, 256);
    g_EventActive = 0;
    g_EventStep[7] = 0;
    SetSpritePos(g_HeroineSprite, 300, 256);
    g_VelocityY = 0;
    int ticks = 0;
    while (g_EventActive == 0 && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_GT(ticks, 1);
    EXPECT_GE(g_HeroineSprite.v[0].y, 320.0f) << "she stands when it takes the scene";
}

// After the fight she walks to where he fell from any scroll, on either side, ending on it exactly;
// his fallen body keeps its place in the world while the view follows her.
TEST_F(FirstChapterSteps, TheWalkToWhereHeFellEndsOnItFromEitherSideAndHeStaysWhereHeFell) {
    for (float from : {-520.0f, -521.5f, -700.0f, -657.0f}) {
        SetUp();
        EnterAt(18, FlagsBelow(kFlagNightOfTheFire), from);
        g_EventStep[7] = 38;
        g_ScrollX = from;
        SetSpritePos(g_Boss01Body, 400, 320);
        const float bodyWorld = 400 - from;
        int ticks = 0;
        while (g_EventStep[7] == 38 && ticks < 200) {
            Tick();
            ++ticks;
            EXPECT_EQ(Left(g_Boss01Body) - g_ScrollX, bodyWorld) << "from " << from << " tick " << ticks;
        }
        EXPECT_EQ(g_ScrollX, -656.0f) << "from " << from;
        EXPECT_EQ(g_Facing, from < -656 ? 1 : 0) << "from " << from;
    }
}

// 迅 cannot be beaten: the fight goes on past his hit points and ends only when hers run out; she
// is left with 10 and no game over comes. What he says then follows what she took from him.
TEST_F(FirstChapterSteps, TheLostFightEndsOnHerHitPointsAndHisWordFollowsHisWounds) {
    struct Case {
        std::int32_t hisHp;
        int variant;
        int face;
    };
    for (const Case& c : {Case{40000, 0, 35}, Case{30000, 0, 35}, Case{29999, 1, 35}, Case{20000, 1, 35},
                          Case{19999, 2, 34}, Case{-5, 2, 34}}) {
        SCOPED_TRACE(c.hisHp);
        SetUp();
        EnterAt(18, FlagsBelow(kFlagNightOfTheFire), -1128);
        g_EventStep[7] = 58;
        Tick();
        EXPECT_EQ(g_BossBattle, 1);
        EXPECT_EQ(g_EventActive, 0) << "she fights";
        g_BossRec02.stats.hp = c.hisHp;
        Tick();
        EXPECT_EQ(g_EventStep[7], 58) << "his hit points do not end it";
        g_Hp = 0;
        Tick();
        EXPECT_EQ(g_EventStep[7], 59);
        EXPECT_EQ(g_Hp, 10);
        EXPECT_EQ(g_GameFrameNo, 19) << "no game over";
        g_AdvanceTimer = 21;
        Tick({vk::kX});
        ASSERT_EQ(g_EventStep[7], 60);
        headless::ClearTextLines();
        Tick();
        EXPECT_EQ(KeyOf(7, ShownText()), "60/" + std::to_string(c.variant));
        EXPECT_EQ(g_DialogueFaceQuad.v[0].u, (c.face % 8) / 8.0f);
    }
}

// The road after the fire has its tune again, though the night stopped the music.
TEST_F(FirstChapterSteps, TheRoadAfterTheFireHasItsTuneAgain) {
    EnterAt(18, FlagsBelow(kFlagNightOfTheFire), -1128);
    g_EventStep[7] = 76;
    g_AdvanceLock = 1;
    Tick();
    ASSERT_EQ(g_EventFlags[kFlagNightOfTheFire], 1);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 23);
    auto playing = headless::PlayingSounds();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(),
                            [](const auto& s) { return s.primary && s.file == kMusicBurningHouse; }));
}

// On the road to the sandbar village she lies still two seconds once, between her second and third line.
TEST_F(FirstChapterSteps, AwakeByTheRoadPausesTwoSecondsOnce) {
    EnterAt(24, FlagsBelow(kFlagAwakeByTheRoad), -5556);
    g_EventStep[8] = 2;
    g_EventScratch[kScratchVillageWakingLatch] = 0;  // the pause's latch, as her second line leaves it
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(g_EventStep[8], 3);
    EXPECT_EQ(KeyOf(8, ShownText()), "3") << "the next line shows in the same tick";
}

// 頼綱 and 権六 run off left 4 px a tick until both are out of view.
TEST_F(FirstChapterSteps, TheTwoVillagersRunOffUntilBothAreGone) {
    EnterAt(32,
            {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad,
             kFlagAwakeInStrangeFields, kFlagVillagerTalkedTo, kFlagPleaHeard, kFlagNightOfTheFire, kFlagAwakeByTheRoad,
             kFlagLordMet},
            -300);
    g_EventStep[9] = 21;
    SetSpritePos(g_EventActorQuads[0], 100, 320);
    SetSpritePos(g_EventActorQuads[1], 8, 320);
    int ticks = 0;
    while (g_EventStep[9] == 21 && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 34) << "the last of them from x 100 to a right edge below 0";
    EXPECT_LT(g_EventActorQuads[0].v[2].x, 0.0f);
    EXPECT_LT(g_EventActorQuads[1].v[2].x, 0.0f);
    EXPECT_GE(g_EventActorQuads[1].v[2].x, -4.0f) << "each stops once it is gone";
}
