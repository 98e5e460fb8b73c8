// The story from the village road to the gated village, each event played tick by tick on its own
// map with the advance key held: the lines it shows in order, where it moves the heroine, the
// flags and the map it leaves for; then the steps a player's choices or timing change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "platform/headless/sound_control.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_texts.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "support/field_scene.h"
#include "story/event_case.h"
#include "story/shown_text.h"

namespace {

using testing_support::EventCase;
using testing_support::Join;
using testing_support::kAnyScroll;
using testing_support::Steps;
using testing_support::StepScroll;

const std::vector<int> kDone1 = {0};
const std::vector<int> kDone6 = {0, 1, 2, 3, 4, 5};

// Each event from its first tick, the key held all through. Event 4's line of step 24 never
// shows with the key held: the key takes the step during the black pause before it. On the night
// of the fire the masked man's first two lines (steps 10 and 13) go by unseen the same way: the
// steps before them give the key back on the tick they end, with the timer long past its wait.
const EventCase kCases[] = {
    {"awake in the dark", 2, 4, {0}, -128, Steps(2, 6), 1, 5, -128, {}},
    {"turned out of the hamlet", 3, 6, {0, 1}, -128, Join({{2, 3}, Steps(5, 14)}), 2, 4, kAnyScroll, {{2, -128}}},
    {"thrown away on the road", 4, 4, {0, 1, 2}, -128, Join({Steps(2, 17), {19, 20, 22, 23, 25}}), 3, 14, -150,
     {{1, -150}, {2, -150}}},
    {"awake in strange fields", 5, 14, {0, 1, 2, 3}, -128, {1, 2, 4}, 4, 15, -156, {{1, -156}}},
    {"the plea in the post town", 6, 16, {0, 1, 2, 3, 4, 5}, -1400, Join({Steps(1, 20), {22, 23}}), 6, 17, -1400, {}},
    {"the night of the fire", 7, 18, kDone6, -520,
     Join({Steps(0, 4), {6, 8, 11}, Steps(14, 28), {32, 33, 35, 36, 37, 39, 40}, Steps(42, 57), Steps(59, 66),
           Steps(68, 75)}),
     7, 22, -768, {{32, -520}, {39, -656}, {42, -1128}}},
    {"awake by the road", 8, 24, {0, 1, 2, 3, 4, 5, 6, 7}, -5556, {0, 1, 3, 4}, 8, 25, -5556, {}},
    {"the gated village", 9, 32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}, -300, Join({Steps(1, 17), {19, 20, 22}}), 12, 33,
     -300, {}},
};

class FirstChapterEvents : public testing_support::FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        ResetStoryState();
        headless::ClearTextLines();
    }


    // What a player would do in the two fights of the night: beat the masked man, then lose to 迅.
    static void PlayTheFights(int event, int step, int ticksInStep) {
        if (event != 7) return;
        if (step == 30 && ticksInStep == 2) g_Boss01Stats.hp = 0;
        if (step == 58 && ticksInStep == 3) g_Hp = 0;
    }

    struct Played {
        std::vector<std::string> texts;
        std::map<int, float> scrollAt;  // step -> scroll on the first tick it began
        int ticks = 0;
    };

    static Played Play(const EventCase& c) {
        FieldStart start;
        start.state = c.map;
        start.flags = c.flags;
        start.setScroll = true;
        start.scrollX = c.scroll;
        start.setTop = true;
        start.heroineTop = 320;
        if (c.event == 9) {
            // The two of them stand in front of her (their map's props are drawn elsewhere).
            SetSpritePos(g_EventActorQuads[0], 360, 320);
            SetSpritePos(g_EventActorQuads[1], 400, 320);
        }
        Played p;
        std::map<int, int> ticksIn;
        headless::ClearTextLines();
        Enter(start);
        for (;;) {
            std::string text = ShownText();
            if (!text.empty() && (p.texts.empty() || p.texts.back() != text)) p.texts.push_back(text);
            if (g_EventFlags[c.endFlag] == 1) break;
            const int step = g_EventStep[c.event];
            if (ticksIn[step]++ == 0) p.scrollAt.emplace(step, g_ScrollX);
            PlayTheFights(c.event, step, ticksIn[step]);
            headless::ClearTextLines();
            Tick({vk::kX});
            if (++p.ticks > 20000) {
                ADD_FAILURE() << c.name << ": stuck in step " << g_EventStep[c.event];
                break;
            }
        }
        return p;
    }
};

TEST_F(FirstChapterEvents, EachPlaysItsLinesInOrderAndLeavesWhereItSays) {
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Played p = Play(c);
        std::vector<std::string> expected;
        for (int step : c.shown) expected.push_back(std::to_string(step));
        // 迅's word after the fight follows how hard she pressed him; here she never touched him.
        if (c.event == 7)
            for (auto& t : expected)
                if (t == "60") t = "60/0";
        std::vector<std::string> shown;
        for (const std::string& t : p.texts) shown.push_back(KeyOf(c.event, t));
        EXPECT_EQ(shown, expected);
        // Pushed out of the hamlet she is still held until the road's set-up gives the scene back.
        EXPECT_EQ(g_EventActive, c.event == 3 ? 1 : 0);
        EXPECT_EQ(g_GameFrameNo, c.nextState);
        if (!std::isnan(c.endScroll)) {
            EXPECT_EQ(g_ScrollX, c.endScroll);
        }
        for (const StepScroll& k : c.checkpoints) {
            ASSERT_TRUE(p.scrollAt.count(k.step)) << "step " << k.step << " never began";
            EXPECT_EQ(p.scrollAt.at(k.step), k.scroll) << "step " << k.step;
        }
    }
}

}  // namespace

// Each case starts an event at one step with the scene as that step finds it.
class FirstChapterSteps : public FirstChapterEvents {
protected:
    static void EnterAt(int map, std::vector<int> flags, float scroll, float top = 320) {
        FieldStart start;
        start.state = map;
        start.flags = std::move(flags);
        start.setScroll = true;
        start.scrollX = scroll;
        start.setTop = true;
        start.heroineTop = top;
        Enter(start);
    }
    static float Left(const Sprite& s) { return s.v[0].x; }
    static float Top(const Sprite& s) { return s.v[0].y; }
};

// Her box after the prologue is put straight at x 300 to 332 on her row.
TEST_F(FirstChapterSteps, AwakeInTheDarkSetsHerBoxWhereTheViewFollowsHer) {
    g_HeroineSprite.v[1].x = 250;
    EnterAt(4, {0}, -128, 288);
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300.0f);
    EXPECT_EQ(g_HeroineSprite.v[2].x, 332.0f);
    EXPECT_EQ(g_HeroineSprite.v[2].y - g_HeroineSprite.v[0].y, 32.0f);
    EXPECT_EQ(g_EventStep[2], 1);
}

// 迅 walks at her 2 px a tick and shoves her back 3 px a tick only while he touches her; the road
// comes on the first tick the scroll is above -100.
TEST_F(FirstChapterSteps, TheShoveOutOfTheHamletPushesOnlyWhileHeTouchesHer) {
    EnterAt(6, {0, 1}, -128);
    g_EventStep[3] = 15;
    g_BossRec02.worldX = 500;  // 72 px short of her
    float scroll = g_ScrollX;
    int pushes = 0, ticks = 0;
    while (g_EventFlags[2] == 0 && ticks++ < 200) {
        const float worldX = g_BossRec02.worldX;
        const bool touching = SpritesOverlap(g_HeroineSprite, g_BossRec02.body);
        Tick();
        EXPECT_EQ(g_BossRec02.worldX, worldX - 2);
        if (g_EventFlags[2] == 0) {
            EXPECT_EQ(g_ScrollX - scroll, touching ? 3.0f : 0.0f) << "tick " << ticks;
            pushes += touching;
        }
        scroll = g_ScrollX;
    }
    EXPECT_EQ(pushes, 10) << "from -128 to -98";
    EXPECT_EQ(g_ScrollX, -98.0f);
    EXPECT_EQ(g_GameFrameNo, 4);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFF000000u);
}

// The view starts 300 px off and swings back in 30 ticks; the first line then waits the full 21.
TEST_F(FirstChapterSteps, ThePanBackToHerTakesThirtyTicksAndTheFirstLineAFullWait) {
    EnterAt(4, {0, 1, 2}, -128);
    EXPECT_EQ(g_CameraPanX, -300.0f);
    int pan = 0;
    while (g_EventStep[4] == 1 && pan < 100) Tick({vk::kX}), ++pan;
    EXPECT_EQ(pan, 31) << "thirty strides of 10 px and the tick that finds it home";
    EXPECT_EQ(g_CameraPanX, 0.0f);
    int wait = 0;
    while (g_EventStep[4] == 2 && wait < 100) Tick({vk::kX}), ++wait;
    EXPECT_EQ(wait, 21);
}

// In the dark after his power the key may cut the pause short; the last line holds 181 ticks.
TEST_F(FirstChapterSteps, TheBlackPauseCanBeCutShortButHisLastLineCannot) {
    struct Case {
        bool key;
        int ticks;
    };
    for (const Case& c : {Case{false, 62}, Case{true, 21}}) {
        SetUp();
        EnterAt(4, {0, 1, 2}, -128);
        g_EventStep[4] = 24;
        g_EventActive = 1;
        g_EventScratch[3] = 0;
        g_AdvanceTimer = 1;
        g_AdvanceLock = 0;
        int ticks = 0;
        // Without the key the line shows after the pause; one press then takes it.
        while (g_EventStep[4] == 24 && ticks < 200) {
            ++ticks;
            Tick(c.key || ticks > 61 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        }
        EXPECT_EQ(ticks, c.ticks) << (c.key ? "key held" : "key pressed after the pause");
    }
    int last = 0;
    while (g_EventFlags[3] == 0 && last < 400) Tick({vk::kX}), ++last;
    EXPECT_EQ(last, 182);
    EXPECT_EQ(g_GameFrameNo, 14);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
}

// She looks right, left and right again for ten ticks each, then the line waits a full 21.
TEST_F(FirstChapterSteps, SheLooksAboutTenTicksEachWayBeforeTheLastLine) {
    EnterAt(14, {0, 1, 2, 3}, -128);
    g_EventStep[5] = 3;
    std::vector<float> facing;
    while (g_EventStep[5] == 3 && facing.size() < 100) {
        Tick({vk::kX});
        facing.push_back(g_HeroineSprite.v[0].u);
    }
    ASSERT_EQ(facing.size(), 31u);
    for (int t = 0; t < 30; ++t) EXPECT_EQ(facing[t], t / 10 == 1 ? 0.5f : 0.125f) << "tick " << t;
    int wait = 0;
    while (g_EventStep[5] == 4 && wait < 100) Tick({vk::kX}), ++wait;
    EXPECT_EQ(wait, 21);
}

// お糸 runs off 4 px a tick in two frames of five ticks, then the street is empty for 60 ticks.
TEST_F(FirstChapterSteps, TheVillagerRunsOffAndIsGoneASecondBeforeHerCall) {
    EnterAt(16, {0, 1, 2, 3, 4, 5}, -1400);
    g_EventStep[6] = 21;
    Sprite& v = g_EventActorQuads[0];
    SetSpritePos(v, 600, 320);
    std::vector<float> frames;
    while (Left(v) < 640) {
        Tick();
        frames.push_back(v.v[0].u);
    }
    EXPECT_EQ(frames, (std::vector<float>{0.375f, 0.375f, 0.375f, 0.375f, 0.375f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    int gone = 0;
    while (g_EventStep[6] == 21 && gone < 100) Tick(), ++gone;
    EXPECT_EQ(gone, 61);
}

// The fire begins only once she stands: she may cross into it in the air.
TEST_F(FirstChapterSteps, TheNightOfTheFireWaitsForHerToLand) {
    EnterAt(18, {0, 1, 2, 3, 4, 5, 6}, -520, 256);
    g_EventActive = 0;
    g_EventStep[7] = 0;
    SetSpritePos(g_HeroineSprite, 300, 256);
    g_VelocityY = 0;
    int ticks = 0;
    while (g_EventActive == 0 && ticks < 100) Tick(), ++ticks;
    EXPECT_GT(ticks, 1);
    EXPECT_GE(g_HeroineSprite.v[0].y, 320.0f) << "she stands when it takes the scene";
}

// After the fight she walks to where he fell from any scroll, on either side, ending on it exactly;
// his fallen body keeps its place in the world while the view follows her.
TEST_F(FirstChapterSteps, TheWalkToWhereHeFellEndsOnItFromEitherSideAndHeStaysWhereHeFell) {
    for (float from : {-520.0f, -521.5f, -700.0f, -657.0f}) {
        SetUp();
        EnterAt(18, {0, 1, 2, 3, 4, 5, 6}, from);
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
        EnterAt(18, {0, 1, 2, 3, 4, 5, 6}, -1128);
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
    EnterAt(18, {0, 1, 2, 3, 4, 5, 6}, -1128);
    g_EventStep[7] = 76;
    g_AdvanceLock = 1;
    Tick();
    ASSERT_EQ(g_EventFlags[7], 1);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 23);
    auto playing = headless::PlayingSounds();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const auto& s) { return s.primary && s.file == "DATA/G38.html"; }));
}

// On the road to the sandbar village she lies still two seconds once, between her second and third line.
TEST_F(FirstChapterSteps, AwakeByTheRoadPausesTwoSecondsOnce) {
    EnterAt(24, {0, 1, 2, 3, 4, 5, 6, 7}, -5556);
    g_EventStep[8] = 2;
    g_EventScratch[10] = 0;  // the pause's latch, as her second line leaves it
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(CallsStartingWith("Sleep 2000"), 1);
    EXPECT_EQ(g_EventStep[8], 3);
    EXPECT_EQ(KeyOf(8, ShownText()), "3") << "the next line shows in the same tick";
}

// 頼綱 and 権六 run off left 4 px a tick until both are out of view.
TEST_F(FirstChapterSteps, TheTwoVillagersRunOffUntilBothAreGone) {
    EnterAt(32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}, -300);
    g_EventStep[9] = 21;
    SetSpritePos(g_EventActorQuads[0], 100, 320);
    SetSpritePos(g_EventActorQuads[1], 8, 320);
    int ticks = 0;
    while (g_EventStep[9] == 21 && ticks < 100) Tick(), ++ticks;
    EXPECT_EQ(ticks, 34) << "the last of them from x 100 to a right edge below 0";
    EXPECT_LT(g_EventActorQuads[0].v[2].x, 0.0f);
    EXPECT_LT(g_EventActorQuads[1].v[2].x, 0.0f);
    EXPECT_GE(g_EventActorQuads[1].v[2].x, -4.0f) << "each stops once it is gone";
}
