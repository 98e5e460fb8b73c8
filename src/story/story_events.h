// The story events that the maps' ticks run, one step per call.
#pragma once

struct PlatformWindow;

// The prologue's event for this tick, then the advance timer.
void RunPrologueEvent(PlatformWindow* window);
void StoryEvent02(PlatformWindow* window);
void StoryEvent04(PlatformWindow* window);
