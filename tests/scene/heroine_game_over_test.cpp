// The game over: its timeline, the dead poses, the return to the title, and what starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/status_hud.h"
#include "platform/headless/text_control.h"
#include "scene/game_over.h"
#include "scene/game_scene.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "support/call_record.h"
#include "support/heroine_fixture.h"

using testing_support::HeroineTest;
using testing_support::SleepsOf;

namespace {

// Runs the game over until its timer reads t at the start of the next call.
void RunUntil(std::int32_t t) {
    while (g_GameOverTimer < t) RunGameOver(g_Window);
}

// Gives the first drawn line that is exactly the caption, or null when none is. The pointer goes
// into the headless text list, so read it before the next ClearTextLines.
const headless::TextLine* Caption() {
    for (const auto& l : headless::TextLines())
        if (l.text == "ゲームオーバー") return &l;
    return nullptr;
}

}  // namespace

TEST_F(HeroineTest, GameOverDeathHopOnlyWithoutHitPoints) {
    struct Case {
        std::int32_t hp;
        float speedBefore, speedAfter;
    } cases[] = {{0, 0, -9}, {-30, 4, -9}, {50, 6, 7}};
    // With 50 hit points left the tick only adds 1 to her speed, 6 to 7. At 0 or below she ends
    // the tick at -9, whatever her speed was before.
    for (const Case& c : cases) {
        // Back to 0 so that each case runs the first tick, the one with the 1000 pause.
        g_GameOverTimer = 0;
        g_Hp = c.hp;
        StandAt(200);
        g_VelocityY = c.speedBefore;
        headless::ClearCalls();
        RunGameOver(g_Window);
        EXPECT_EQ(SleepsOf(1000), 1);
        EXPECT_EQ(g_VelocityY, c.speedAfter) << "hp " << c.hp;
        EXPECT_EQ(g_EventActive, 1);
        EXPECT_EQ(g_GameOverTimer, 1);
    }
    // The last case left the timer at 1, so this call is the second tick.
    headless::ClearCalls();
    RunGameOver(g_Window);
    EXPECT_EQ(SleepsOf(1000), 0) << "the pause is the first tick's only";
}

TEST_F(HeroineTest, GameOverTimeline) {
    g_Hp = 0;
    g_FrameNo = kGameScene;
    const std::uint32_t overlay = g_FadeOverlay.v[0].diffuse;
    // RunUntil stops before the tick it names: the timer now reads 244, and the next call plays
    // tick 244 and leaves 245.
    RunUntil(244);
    RunGameOver(g_Window);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, overlay) << "untouched before 245";
    RunGameOver(g_Window);  // 245
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0x00000000u);
    RunGameOver(g_Window);  // 246
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0x01000000u);
    RunUntil(499);
    RunGameOver(g_Window);
    // The overlay's alpha is the timer less 245, so tick 499 gives 254, 0xFE. The last corner is
    // read here to show that the fade is not the first corner's alone.
    EXPECT_EQ(g_FadeOverlay.v[3].diffuse, 0xFE000000u);

    // From tick 500 the caption's y, alpha and red all equal the timer less 500: at 600 they are
    // 100, 0x64. The steps must stay in rising order, since RunUntil can't go back.
    struct Step {
        std::int32_t t;
        int y;
        std::uint32_t argb;
    } caption[] = {{500, 0, 0x00000000u}, {501, 1, 0x01010000u}, {600, 100, 0x64640000u}, {749, 249, 0xF9F90000u}};
    for (const Step& s : caption) {
        RunUntil(s.t);
        // Without this, Caption could find the line an earlier tick drew.
        headless::ClearTextLines();
        RunGameOver(g_Window);
        const headless::TextLine* line = Caption();
        ASSERT_TRUE(line) << s.t;
        EXPECT_EQ(line->x, 200);
        EXPECT_EQ(line->y, s.y);
        EXPECT_EQ(line->argb, s.argb) << s.t;
    }
    EXPECT_EQ(g_FrameNo, kGameScene);
}

TEST_F(HeroineTest, GameOverEndsAtTheTitleWithTheStoryCleared) {
    for (int i = 0; i < kEventCount; ++i) {
        g_EventFlags[i] = 1;
        g_EventStep[i] = i;
    }
    g_EventScratch[kScratchPrologueStrikeSound] = 1;  // the prologue's strike sound played once
    // Not a plain clearing: this countdown has to come back as 255, not 0.
    g_EventFadeCountdown[0] = 1;
    g_BgmId = 7;
    g_Hp = -3;
    // Marked as filled, so the refill at the end of the test depends on the game over having
    // undone this.
    g_HpFilled = 1;
    g_Level = 12;
    g_Money = 4321;
    g_HurtTimer = 30;  // felled by a blow: still reeling from it, tinted red
    SetSpriteRGB(g_HeroineSprite, 255, 0, 0);
    g_FrameNo = kGameScene;
    // Plays everything up to tick 749; the next call is the one that ends the game over.
    RunUntil(750);
    headless::ClearCalls();
    RunGameOver(g_Window);
    EXPECT_EQ(SleepsOf(3000), 1);
    EXPECT_EQ(g_FrameNo, kTitleScene);
    EXPECT_EQ(g_GameOverTimer, 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_BgmId, 0);
    EXPECT_TRUE(std::all_of(g_EventFlags, g_EventFlags + kEventCount, [](int f) { return f == 0; }));
    EXPECT_TRUE(std::all_of(g_EventStep, g_EventStep + kEventCount, [](int s) { return s == 0; }));
    EXPECT_EQ(g_EventScratch[kScratchPrologueStrikeSound], 0)
        << "the next game's events find their counters as the first did";
    EXPECT_EQ(g_EventFadeCountdown[0], 255);
    EXPECT_EQ(g_HeroineSprite.v[0].x, 300);
    EXPECT_EQ(Top(), 1) << "placed at the top, then her gravity step";
    EXPECT_EQ(g_Level, 12);
    EXPECT_EQ(g_Money, 4321);
    EXPECT_LT(g_HurtTimer, 0) << "the next game finds her on her feet";
    for (const auto& corner : g_HeroineSprite.v) EXPECT_EQ(corner.diffuse, 0xFFFFFFFFu) << "and untinted";

    // The title gives her 1 hit point; the next game's first status step fills them again.
    g_Hp = 1;
    UpdateStatusAndDrawHud(g_Window);
    EXPECT_EQ(g_Hp, g_MaxHp);
}

// The timer runs on from case to case, so the pose must be set on later ticks too, not just the
// first. Only in mode 0 does the story flag change the picture; mode 2 gives the same one with and
// without it.
TEST_F(HeroineTest, GameOverDeadPoses) {
    // clang-format off
    struct Case {
        bool storyStarted;
        std::int32_t mode;
        float left, top;
    } cases[] = {{false, 0, 0.0f, 0.1875f}, {true, 0, 0.125f, 0.1875f}, {true, 1, 0.375f, 0.5625f},
                 {true, 2, 0.125f, 0.5625f}, {false, 2, 0.125f, 0.5625f}};
    // clang-format on
    for (const Case& c : cases) {
        g_EventFlags[kFlagPrologueDone] = c.storyStarted;
        g_ControlMode = c.mode;
        // Coordinates that belong to none of the poses, so a picture left from the case before
        // can't pass.
        SetSpriteUV(g_HeroineSprite, 0.9f, 1.0f, 0.9f, 1.0f);
        RunGameOver(g_Window);
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].u, c.left) << c.storyStarted << " mode " << c.mode;
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[1].u, c.left + 0.125f);
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].v, c.top);
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[2].v, c.top + 0.0625f);
    }
}

TEST_F(HeroineTest, FallingOutOfTheViewStartsTheGameOverAndEndsAtTheTitle) {
    g_GameFrameNo = 15;
    g_FrameNo = kGameRunScene;
    // Hit points remain, so the fall alone must start the game over.
    g_Hp = 40;
    StandAt(300);
    RunSceneTail(g_Window);
    EXPECT_EQ(g_GameOverTimer, 0) << "bottom at 332: still in the view";
    // Opens the bottom row under her. Three columns from her own cover her 32-pixel box even where
    // it straddles two tiles.
    for (int i = 0; i < 3; ++i) g_GroundMap[11][HerColumn() + i] = testing_support::kOpen;
    // The cap turns a fall that never triggers into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && g_GameOverTimer == 0; ++i) {
        Tick();
        RunSceneTail(g_Window);
    }
    ASSERT_EQ(g_GameOverTimer, 1);
    EXPECT_GE(g_HeroineSprite.v[2].y, 384);
    EXPECT_EQ(g_EventActive, 1);
    // From here the scene's tail alone drives the game over. The timer stands at 1 and the last
    // tick is 750, so 800 calls are enough.
    for (int i = 0; i < 800 && g_FrameNo != 0; ++i) RunSceneTail(g_Window);
    EXPECT_EQ(g_FrameNo, kTitleScene);
    EXPECT_EQ(g_GameOverTimer, 0);
}

// A game that starts with its hit points still to be filled (a carried-over game loaded from its
// slot: 0 hit points, filled by the first status step) is not dead in its set-up's frame.
TEST_F(HeroineTest, HitPointsStillToBeFilledStartNoGameOver) {
    g_GameFrameNo = 2;
    g_FrameNo = kGameRunScene;
    StandAt(300);
    // The expected timer equals the flag: 0 when the points are still to be filled, 1 when she is
    // truly at 0 and the first tick has run.
    for (const std::int32_t filled : {0, 1}) {
        g_GameOverTimer = 0;
        g_Hp = 0;
        g_HpFilled = filled;
        RunSceneTail(g_Window);
        EXPECT_EQ(g_GameOverTimer, filled) << "hit points filled: " << filled;
    }
}
