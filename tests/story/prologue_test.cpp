// The prologue's opening on map 2: its lines on the black screen and in the hall, one every 21
// ticks while the advance key is held, then the fight against the fortress's two guards.
#include <gtest/gtest.h>

#include "enemies/roamers.h"
#include "platform/headless/sound_control.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "support/field_scene.h"

namespace {

class Prologue : public testing_support::FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        std::memset(g_EventTextures, 0, sizeof g_EventTextures);
        g_RoamerKills = 0;
        ResetStoryState();
        headless::ClearTextLines();
    }

    static void EnterPrologue() {
        FieldStart start;
        start.state = 2;
        Enter(start);
    }
    static std::int32_t Step() { return g_EventStep[1]; }
    static bool Shows(int step) {
        const auto& lines = headless::TextLines();
        std::string label = std::string(FindStoryText(1, step)->label) + "：";
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.text == label && l.y == 390; }) &&
               std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.y == 408; });
    }
    static bool OverlayDrawn() { return DrawsWith(g_EventTextures[kEventTextureOverlay]) > 0; }
};

TEST_F(Prologue, OpensOnABlackScreenHoldingTheScene) {
    EnterPrologue();
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_ScrollX, -52.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].y, 256.0f);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFF000000u);
    EXPECT_TRUE(OverlayDrawn());
    EXPECT_TRUE(Shows(1)) << "the first tick already shows the first line";
}

TEST_F(Prologue, AHeldKeyMovesOneLineEvery21TicksFromBlackIntoTheHall) {
    EnterPrologue();
    int ticks = 1;
    for (int step = 1; step <= 10; ++step) {
        while (Step() == step) {
            headless::ClearTextLines();
            Tick({vk::kX});
            ++ticks;
            if (Step() == step) {
                EXPECT_TRUE(Shows(step)) << "step " << step;
                EXPECT_EQ(OverlayDrawn(), step <= 6) << "steps 1 to 6 are heard in the dark; step " << step;
            }
            ASSERT_LT(ticks, 400);
        }
    }
    // The key was held from the first tick: the timer came up from 1 in 21 ticks, then 21 per line.
    EXPECT_EQ(ticks, 1 + 20 + 9 * 21 + 1);
    Tick({vk::kX});
    EXPECT_EQ(Step(), 12) << "step 11 starts the tune and falls into the guards' fight";
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_AdvanceLock, 1);
    auto playing = headless::PlayingSounds();
    EXPECT_TRUE(std::any_of(playing.begin(), playing.end(), [](const auto& s) { return s.primary && s.file == "DATA/G12.html"; }));
}

TEST_F(Prologue, TheGuardFightEndsOnceThisGamesTwoGuardsAreDown) {
    // A count that an earlier game in this run left behind: this game counts from it.
    g_RoamerKills = 5;
    ResetStoryState();
    EnterPrologue();
    g_EventStep[1] = 12;
    Tick();
    g_RoamerKills = 6;
    Tick();
    EXPECT_EQ(Step(), 12);
    g_RoamerKills = 7;
    Tick();
    EXPECT_EQ(Step(), 13);
    EXPECT_EQ(g_AttackKind, 0);
    g_RoamerKills = 0;
}

}  // namespace
