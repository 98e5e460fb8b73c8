// The prologue's opening on map 2: its lines on the black screen and in the hall, one every 21
// ticks while the advance key is held, then the fight against the fortress's two guards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "enemies/roamers.h"
#include "engine/data_files.h"
#include "field/combat.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/events/events_01_prologue.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "support/call_record.h"
#include "support/field_scene.h"

namespace {

using testing_support::SoundLoadCall;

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
    EXPECT_TRUE(
        std::any_of(playing.begin(), playing.end(), [](const auto& s) { return s.primary && s.file == kMusicEvent; }));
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

// From the guards' fight to the village road with the advance key held all the way: how long each
// timed step holds the scene, the readout, the slow speech, and the state the village road gets.
class PrologueToTheRoad : public Prologue {
protected:
    std::map<int, int> ticksIn;  // step -> ticks that began in it
    std::vector<std::string> speech;

    void PlayOut() {
        EnterPrologue();
        g_EventStep[1] = 12;
        g_RoamerKills = g_PrologueRoamerBase + 2;
        for (int ticks = 0; Step() != 74; ++ticks) {
            ASSERT_LT(ticks, 6000) << "stuck in step " << Step();
            const int step = Step();
            ticksIn[step] += 1;
            headless::ClearTextLines();
            Tick({vk::kX});
            if (step == 39) FightTick();
            if (step == 54 && (speech.empty() || speech.back() != g_PrologueText)) speech.push_back(g_PrologueText);
        }
    }
    // The fight: the readout on its first two ticks, then he is beaten.
    void FightTick() {
        const int n = ticksIn[39];
        if (n == 1) {
            EXPECT_TRUE(Drew(" 2000/ 2000", 365, 455)) << "the readout in five columns each";
        } else if (n == 2) {
            EXPECT_TRUE(Drew("  750/ 2000", 365, 455));
        }
        g_Boss00Stats.hp = n == 1 ? 750 : 0;
    }
    static bool Drew(const std::string& text, int x, int y) {
        const auto& lines = headless::TextLines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const auto& l) { return l.text == text && l.x == x && l.y == y; });
    }
};

TEST_F(PrologueToTheRoad, TimedStepsHoldTheSceneForTheirTicksWhateverTheKey) {
    const float gaugeLeft = g_GaugeBar.v[0].x;
    headless::ClearCalls();
    PlayOut();
    Tick();
    // Locked steps: the retainer's walk in (3 px from x -32 past 260), the explosions, the pan, the
    // quiet, his flight, the slow speech, the strike, her trembling and stillness, the fade and the
    // black before the road.
    const std::pair<int, int> kTimed[] = {{18, 99}, {20, 61}, {21, 26}, {30, 62}, {36, 50}, {54, 60},
                                          {55, 61}, {65, 61}, {66, 31}, {70, 32}, {73, 182}};
    for (auto [step, ticks] : kTimed) EXPECT_EQ(ticksIn[step], ticks) << "step " << step;
    EXPECT_EQ(ticksIn[16], 225) << "the walk from -52 to -500 at 2 px, and the tick that ends it";
    EXPECT_EQ(ticksIn[39], 3) << "the fight ends on the first tick that finds him beaten";
    // Within a conversation a held key moves on every 21 ticks. (The timer counts on through a
    // locked step, so a held key takes the line after one at once.)
    for (int line : {14, 15, 24, 26, 27, 28, 29, 32, 33, 34, 35, 46, 47, 48, 51, 52, 53, 62, 64, 69, 72})
        EXPECT_EQ(ticksIn[line], 21) << "step " << line;

    const std::vector<std::string> kSpeech = {StoryTextOf(1, 54, 0), StoryTextOf(1, 54, 1), StoryTextOf(1, 54, 2)};
    EXPECT_EQ(speech, kSpeech) << "his three texts in turn";

    EXPECT_EQ(g_EventFlags[kFlagPrologueDone], 1);
    EXPECT_EQ(g_ScrollX, -128.0f);
    EXPECT_EQ(g_GameFrameNo, 5) << "map 4's set-up has run";
    EXPECT_EQ(g_GaugeBar.v[0].x, gaugeLeft) << "the gauge keeps its left end";
    EXPECT_EQ(g_GaugeBar.v[3].x, gaugeLeft);
    EXPECT_EQ(g_GaugeBar.v[1].x, 109.0f);
    EXPECT_EQ(g_GaugeBar.v[2].x, 109.0f);
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicPrologueAlarm)), 1)
        << "the tune after the fight loads once";
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicFightKageboshi)), 1);
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicPrologueAftermath)), 1);
}

// In the fight the intruder walks onto her: she is drawn over him, so that she still shows where
// he stands on her.
TEST_F(Prologue, InTheFightSheIsDrawnOverTheIntruder) {
    EnterPrologue();
    g_EventStep[1] = 39;
    Tick();
    SetSpritePos(g_Boss00Body, g_HeroineSprite.v[0].x, g_HeroineSprite.v[0].y);
    Tick();
    ASSERT_EQ(Step(), 39);
    ASSERT_TRUE(RectsTouch(g_Boss00Body, g_HeroineSprite)) << "he stands on her";
    const auto& fans = Draws();
    int boss = -1, heroine = -1;
    for (int i = 0; i < static_cast<int>(fans.size()); ++i) {
        const GfxTexture t = fans[static_cast<std::size_t>(i)].texture;
        if (t == g_Boss00BodyTexture && boss < 0) boss = i;
        if (t == g_HeroineBodyTexture) heroine = i;
    }
    ASSERT_GE(boss, 0) << "his body is drawn";
    EXPECT_GT(heroine, boss) << "and she is drawn after him";
}

// The walk to the hall's middle ends exactly on it from either side, from any scroll the fight left.
TEST_F(Prologue, TheWalkToTheMiddleEndsOnItFromEitherSide) {
    struct Case {
        float scroll;
        int ticks;
        std::int32_t facing;
    };
    const Case kCases[] = {{-52, 225, 0},  {-51.5f, 226, 0}, {-499, 2, 0},
                           {-733, 118, 1}, {-501.25f, 2, 1}, {-500, 1, 0}};
    for (const Case& c : kCases) {
        SetUp();
        EnterPrologue();
        g_EventStep[1] = 16;
        g_ScrollX = c.scroll;
        g_Facing = 0;
        int ticks = 0;
        while (Step() == 16 && ticks < 1000) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(g_ScrollX, -500.0f) << "from " << c.scroll;
        EXPECT_EQ(ticks, c.ticks) << "from " << c.scroll;
        EXPECT_EQ(g_Facing, c.facing) << "from " << c.scroll;
        EXPECT_EQ(g_HeroineSprite.v[0].y, 320.0f);
    }
}

}  // namespace
