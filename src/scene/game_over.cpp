#include "scene/game_over.h"

#include "engine/reset.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/story_reset.h"

std::int32_t g_GameOverTimer = 0;

namespace {

constexpr std::int32_t kFadeStart = 245;
constexpr std::int32_t kCaptionStart = 500;
constexpr std::int32_t kEnd = 750;
constexpr float kDeathHop = -10.0f;
constexpr std::int32_t kOnHerFeet = -1;  // her hurt time run out

void Timeline() {
    std::int32_t& t = g_GameOverTimer;
    if (t < kFadeStart) {
        if (t == 0) {
            ClockSleepMs(1000);
            if (g_Hp <= 0) g_VelocityY = kDeathHop;  // a fall into a pit keeps its speed
        }
        t += 1;
    } else if (t < kCaptionStart) {
        SetSpriteARGB(g_FadeOverlay, 0, 0, 0, t - kFadeStart);
        t += 1;
    } else if (t < kEnd) {
        const std::uint32_t level = static_cast<std::uint32_t>(t + 12) % 256;
        DrawString("ゲームオーバー", 200, t - kCaptionStart, level << 24 | level << 16);
        t += 1;
    } else {
        ClockSleepMs(3000);
        // The whole story starts again, private counters too, so the next game plays as the first.
        ResetStoryState();
        t = 0;
        g_BgmId = 0;
        // The next game fills her hit points again, whatever she had when she fell, and she comes
        // into it on her feet: not still reeling, tinted red, from the blow that felled her (no
        // tick of hers runs through the game over or the next game's opening talk to end it).
        g_HpFilled = 0;
        g_HurtTimer = kOnHerFeet;
        SetSpriteRGB(g_HeroineSprite, 255, 255, 255);
        PlaceHeroine(0);
        g_FrameNo = kTitleScene;
    }
}

// 小夜, the second form, lying on the row of the later 鴇羽's fall.
constexpr SheetCell kSecondFormLying{0.375f, 0.5f, 0.5625f, 0.625f};

void DeadPose() {
    Sprite& s = g_HeroineSprite;
    if (g_EventFlags[kFlagPrologueDone] == 0)
        Pose(s, pose::kFortressDead);
    else if (g_ControlMode == 0)
        Pose(s, pose::kFallen);
    if (g_ControlMode == 1)
        Pose(s, kSecondFormLying);
    else if (g_ControlMode == 2)
        Pose(s, pose::kLaterLying);
}

}  // namespace

void RunGameOver(PlatformWindow*) {
    g_EventActive = 1;
    Timeline();
    DeadPose();
    UpdateHeroineGravity();
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_GameOverTimer);
