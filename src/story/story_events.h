// The story events that the maps' ticks run, one step per call.
#pragma once

struct PlatformWindow;

void StoryEvent02(PlatformWindow* window);
void StoryEvent04(PlatformWindow* window);
