/*
 * Defines the hit-point counter shared by the game, starting at zero.
 */
#include "field/heroine_state.h"

std::int32_t g_Hp = 0;
