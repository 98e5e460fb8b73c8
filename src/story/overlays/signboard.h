// The signboards by the road: a board picture with one of seven place texts, open until the
// back key closes it.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

struct PlatformWindow;

constexpr int kSignboardTexts = 7;
constexpr std::uint32_t kSignboardClosingMs = 100;

extern Sprite g_SignboardQuad;
extern const char* const g_SignboardTexts[kSignboardTexts];

void LoadSignboardTexture(PlatformWindow* window);
// One tick of signboard `number`: 1 while it stays open, 0 on the tick the player closes it.
std::int32_t ShowSignboard(PlatformWindow* window, std::int32_t number);
