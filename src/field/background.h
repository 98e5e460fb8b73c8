// The background picture behind a map, chosen per map and story progress.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kBackgroundCount = 29;

extern std::uint8_t g_BackgroundIndex;                  // the background of the current map
extern Texture g_BackgroundTextures[kBackgroundCount];  // loaded once with the field pictures
extern Sprite g_BackgroundSprite;                       // (0, 0)-(640, 384)

// The background of the map whose set-up state g_GameFrameNo holds, by story progress; a state
// without a background of its own keeps the one before.
void SelectFieldBackground();
void DrawFieldBackground(PlatformWindow* window);
