// The prologue on map 2: the fortress's test, told on a black screen and then in the hall; the
// player fights the fortress's two guards, the retainer comes in, the explosions, the intruder,
// the fight against him, his strike and hers, her walk out, and the dark before the village road.
#pragma once

struct PlatformWindow;

constexpr int kPrologueTextSize = 200;
// The intruder's slow speech as it stands this tick.
extern char g_PrologueText[kPrologueTextSize];

// One tick of the prologue, then its advance timer counted (so it advances as a timed event).
void RunPrologueEvent(PlatformWindow* window);
void StoryEvent01(PlatformWindow* window);

// The prologue's own state as at program start.
void ResetPrologueState();
