/*
 * Holds the counters that events keep between ticks, and puts them back together for a new start.
 * Fade entries rest at 255 rather than 0, so a plain zero fill would not do for them.
 */
#include "story/mechanism/event_state.h"

#include <algorithm>
#include <iterator>

#include "enemies/roamers.h"
#include "engine/reset.h"

std::int32_t g_EventScratch[kEventScratchCount] = {};
std::int32_t g_EventFadeAlpha[kEventFadeCount] = {255, 255, 255, 255, 255, 255};
std::int32_t g_EventFadeCountdown[kEventFadeCount] = {255, 255, 255, 255, 255, 255};
std::int32_t g_BossMaxHpEarly = 0;
std::int32_t g_PrologueRoamerBase = 0;
float g_EventJumpSpeed = kEventJumpSpeedStart;

void ResetEventState() {
    std::fill(std::begin(g_EventScratch), std::end(g_EventScratch), 0);
    std::fill(std::begin(g_EventFadeAlpha), std::end(g_EventFadeAlpha), kFadeCounterStart);
    std::fill(std::begin(g_EventFadeCountdown), std::end(g_EventFadeCountdown), kFadeCounterStart);
    g_BossMaxHpEarly = 0;
    g_EventJumpSpeed = kEventJumpSpeedStart;
    // The kill count is not cleared here, so the base moves up to it: with 7 kills already
    // counted, the prologue's two guards are done at 9.
    g_PrologueRoamerBase = g_RoamerKills;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_EventScratch, g_EventFadeAlpha, g_EventFadeCountdown, g_BossMaxHpEarly,
                               g_PrologueRoamerBase, g_EventJumpSpeed);
