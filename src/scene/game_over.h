// The game over: the heroine's fall, the fade, the caption, then back to the title.
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::int32_t g_GameOverTimer;  // ticks of the running game over; 0 between them

// One tick of the game over; the game scene calls it while she is below the view or out of hit points.
void RunGameOver(PlatformWindow* window);
