// The event mechanism's own state: the events' private counters and fade counters, the early
// fights' readout denominator and where the prologue's roamer count begins.
#pragma once
#include <cstdint>

constexpr int kEventScratchCount = 57;  // each event owns fixed entries
constexpr int kEventFadeCount = 6;      // each entry owned by one later event
constexpr std::int32_t kFadeCounterStart = 255;

extern std::int32_t g_EventScratch[kEventScratchCount];
extern std::int32_t g_EventFadeAlpha[kEventFadeCount];
extern std::int32_t g_EventFadeCountdown[kEventFadeCount];
extern std::int32_t g_BossMaxHpEarly;      // the readout's denominator in the fights of events 1 and 7
extern std::int32_t g_PrologueRoamerBase;  // the roamers defeated before this game's prologue
// How fast 斑's leap across the gorge's pit rises (negative: falls); only the rescue counts it down.
constexpr float kEventJumpSpeedStart = 24.0f;
extern float g_EventJumpSpeed;

// Back to program start: counters 0, fade counters 255, the leap's speed 24, the roamer count's
// base where the count stands now (it is saved with the game and never falls back).
void ResetEventState();
