#include "story/mechanism/steps.h"

#include <cstdio>

#include "engine/sound.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/walk_cycles.h"

namespace {
constexpr int kReadoutX = 365;
constexpr int kReadoutY = 455;
constexpr int kReadoutSize = 32;
}  // namespace

bool CountPast(std::int32_t& counter, std::int32_t n) {
    bool past = counter > n;
    counter += 1;
    return past;
}

bool StepFade(std::int32_t& alpha, std::int32_t by, std::int32_t target) {
    if (alpha < target) alpha = alpha + by < target ? alpha + by : target;
    else if (alpha > target) alpha = alpha - by > target ? alpha - by : target;
    SetFadeAlpha(alpha);
    return alpha == target;
}

bool StepCameraPan(float target, float speed) {
    bool short_of = speed > 0 ? g_CameraPanX < target : g_CameraPanX > target;
    if (short_of) {
        g_CameraPanX += speed;
        return false;
    }
    g_CameraPanX = target;
    return true;
}

void StopEventMusic() {
    StopAllSound();
    g_BgmId = kEventTune;
}

void RestartEventTune(const char* file) {
    LoadSoundSegment(0, file, true);
    PlayMusic(0);
    StopAllSound();
    PlayMusic(0);
}

void FightStart(std::int32_t& step, const char* tune, std::int32_t bossHp, std::int32_t& maxHp, std::int32_t bgmId) {
    g_BossBattle = 1;
    RestartEventTune(tune);
    g_BgmId = bgmId;
    maxHp = bossHp;
    step += 1;
    ClockSleepMs(kFightStartPauseMs);
}

void DrawFightReadout(std::int32_t hp, std::int32_t maxHp, Readout form) {
    char text[kReadoutSize];
    int a = static_cast<int>(hp), b = static_cast<int>(maxHp);
    switch (form) {
    case Readout::kColumns: std::snprintf(text, sizeof text, "%5d/%5d", a, b); break;
    case Readout::kDot: std::snprintf(text, sizeof text, "%d・%d", a, b); break;
    case Readout::kPlain: std::snprintf(text, sizeof text, "%d/%d", a, b); break;
    }
    DrawString(text, kReadoutX, kReadoutY, kTextBlack);
}

bool FightTick(PlatformWindow* window, std::int32_t hp, std::int32_t maxHp, Readout form, int sheet, int cell) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    DrawFightReadout(hp, maxHp, form);
    DrawOpponentFace(window, sheet, cell);
    return hp < 1;
}

void RunTimedEvent(PlatformWindow* window, int event, EventTick tick) {
    std::int32_t& step = g_EventStep[event];
    tick(window, step);
    AdvanceTimed(step);
}

void EndEvent(int flag) {
    g_EventFlags[flag] = 1;
    g_EventActive = 0;
    g_AdvanceLock = 1;
}

void ReloadEventResources(PlatformWindow* window) {
    LoadEventResources(window);
    g_BgmId = kEventTune;
}

float StrideScrollToward(float target, float speed) {
    const float gap = target - g_ScrollX;
    const float stride = gap > speed ? speed : gap < -speed ? -speed : gap;
    g_ScrollX += stride;
    return stride;
}

std::int32_t StrideIntoScrollWindow(float low, float high, float speed) {
    if (g_ScrollX < low) {
        g_ScrollX += speed;
        return kFacingLeft;
    }
    if (g_ScrollX > high) {
        g_ScrollX -= speed;
        return kFacingRight;
    }
    return kNoStride;
}

void ShowEventLine(PlatformWindow* window, int event, const EventLine& line, std::uint32_t colour) {
    if (line.unlocks) g_AdvanceLock = 0;
    ShowLine(window, event, line.step, line.sheet, line.cell, 0, colour);
}

void PlaceActor(int i) {
    SetSpritePos(g_EventActorQuads[i], g_EventActorPos[i].x + g_ScrollX, g_EventActorPos[i].y);
}

void DrawActor(PlatformWindow* window, int i) { DrawSprite(window, g_EventActorTexture, g_EventActorQuads[i]); }
