// Deep in 虚ろ城 (map 134): 蒼月 waits; the 虚 flickers in, throws its shard through him and makes
// him fight her with his two fox familiars; beaten, he is himself again, the 虚 comes back to name
// the place of the last fight, and she walks back through the hall (event 60).
#pragma once
#include <cstdint>

struct PlatformWindow;

// The event's own counters: ticks of its pause, and the alpha of the 虚's flicker and of the
// familiars' coming. Only this event writes them; a game over leaves them as they stood.
extern std::int32_t g_FoxMaskTicks;
extern std::int32_t g_FoxMaskAlpha;

void StoryEvent60(PlatformWindow* window);
