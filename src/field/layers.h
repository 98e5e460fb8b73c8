// The field view drawn back to front: the background picture, the ground layer, the object layer.
#pragma once
#include <cstdint>

#include "render/sprite.h"
#include "render/texture.h"

struct PlatformWindow;

constexpr int kBackgroundCount = 24;

extern std::uint8_t g_BackgroundIndex;                  // the background of the current map
extern Texture g_BackgroundTextures[kBackgroundCount];  // loaded once with the field pictures
extern Texture g_GroundAtlas;                           // 8 by 8 cells
extern Texture g_ObjectAtlas;                           // 8 columns by 16 rows of cells
extern Sprite g_BackgroundSprite;                       // (0, 0)-(640, 384)
extern Sprite g_GroundTileQuad;                         // re-placed for every ground tile drawn
extern Sprite g_ObjectTileQuad;                         // re-placed for every object tile drawn

// The background of the map whose set-up state g_GameFrameNo holds, by story progress; a state
// without a background of its own keeps the one before.
void SelectFieldBackground();
void DrawFieldBackground(PlatformWindow* window);
// The heroine's walking step (it moves g_ScrollX), then the ground layer drawn at the new scroll.
void ScrollAndDrawGroundLayer(PlatformWindow* window);
// The drawing half of ScrollAndDrawGroundLayer alone.
void DrawGroundLayer(PlatformWindow* window);
void DrawObjectLayer(PlatformWindow* window);
