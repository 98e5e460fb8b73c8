#include "story/events/prologue.h"

#include <cstdint>

#include "enemies/roamers.h"
#include "engine/sound.h"
#include "field/heroine.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"

namespace {

constexpr int kEvent = 1;
constexpr int kFirstLine = 1;
constexpr int kPlayTune = 11;
constexpr int kGuardFight = 12;
constexpr std::int32_t kGuards = 2;
constexpr float kStartTop = 256;
constexpr float kStartScroll = -52;

// The opening's line steps in order from step 1: the face, whether the screen is still black,
// and whether the step holds the scene.
struct OpeningLine {
    int sheet, cell;
    bool black;
    bool holdsScene;
};
constexpr OpeningLine kOpening[] = {
    {1, 56, true, false}, {0, 48, true, false}, {1, 56, true, false}, {2, 19, true, false}, {2, 19, true, false},
    {1, 56, true, false}, {1, 56, false, true}, {0, 2, false, false}, {1, 56, false, false}, {2, 20, false, false},
};
constexpr int kOpeningCount = static_cast<int>(sizeof kOpening / sizeof kOpening[0]);

void ShowOpeningLine(PlatformWindow* window, int step) {
    const OpeningLine& line = kOpening[step - kFirstLine];
    if (line.holdsScene) g_EventActive = 1;
    if (line.black) DrawFadeOverlay(window);
    ShowLine(window, kEvent, step, line.sheet, line.cell);
}

// She wakes in the dark in the fortress's hall; the first voice is heard at once.
void Begin(PlatformWindow* window, std::int32_t& step) {
    SetSpriteUV(g_HeroineSprite, 0.125f, 0.25f, 0.125f, 0.1875f);
    SetFadeAlpha(255);
    step += 1;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    PlaceHeroine(kStartTop);
    g_ScrollX = kStartScroll;
    ShowOpeningLine(window, kFirstLine);
}

// The player fights the two guards; the count of roamers defeated is the game's, so this prologue
// counts from where it stood when the game began.
void GuardFight(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActive = 0;
    if (g_RoamerKills - g_PrologueRoamerBase >= kGuards) {
        step += 1;
        g_AttackKind = 0;
    }
}

}  // namespace

void StoryEvent01(PlatformWindow* window) {
    std::int32_t& step = g_EventStep[kEvent];
    if (step == 0) {
        Begin(window, step);
    } else if (step >= kFirstLine && step < kFirstLine + kOpeningCount) {
        ShowOpeningLine(window, step);
    } else if (step == kPlayTune) {
        PlayMusic(0);
        step += 1;
        GuardFight(step);
    } else if (step == kGuardFight) {
        GuardFight(step);
    }
    AdvancePrologue(step);
}

void RunPrologueEvent(PlatformWindow* window) {
    StoryEvent01(window);
    g_AdvanceTimer += 1;
}
