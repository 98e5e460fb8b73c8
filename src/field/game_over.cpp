/*
 * Holds the game-over timer, starting at zero, and an empty tick.
 */
#include "field/game_over.h"

std::int32_t g_GameOverTimer = 0;

void RunGameOver(PlatformWindow*) {}
