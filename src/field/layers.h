// The ground and object layers of the field view, drawn over the background.
#pragma once

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_GroundAtlas;    // 8 by 8 cells
extern Texture g_ObjectAtlas;    // 8 columns by 16 rows of cells
extern Sprite g_GroundTileQuad;  // re-placed for every ground tile drawn
extern Sprite g_ObjectTileQuad;  // re-placed for every object tile drawn

// The heroine's walking step (it moves g_ScrollX), then the ground layer drawn at the new scroll.
void ScrollAndDrawGroundLayer(PlatformWindow* window);
// The drawing half of ScrollAndDrawGroundLayer alone.
void DrawGroundLayer(PlatformWindow* window);
void DrawObjectLayer(PlatformWindow* window);
