// The road to the last fight: 黒曜, the fourth guardian, at the castle's entrance hall (event 61);
// 蒼月 waiting there with his gift (event 62); 迅 come back to himself in the shore town (event 63);
// and the 虚 on 終の原 (event 64), whose end hands the scene to the epilogue.
#pragma once
#include <cstdint>

struct PlatformWindow;

// Ticks of the silence after the last fight; only event 64 writes it.
extern std::int32_t g_LastSilenceTicks;

void StoryEvent61(PlatformWindow* window);
void StoryEvent62(PlatformWindow* window);
void StoryEvent63(PlatformWindow* window);
void StoryEvent64(PlatformWindow* window);
