// The prologue on map 2: the fortress's test, told on a black screen and then in the hall; the
// player fights the fortress's two guards.
#pragma once

struct PlatformWindow;

// One tick of the prologue, then its advance timer counted (so it advances as a timed event).
void RunPrologueEvent(PlatformWindow* window);
void StoryEvent01(PlatformWindow* window);
