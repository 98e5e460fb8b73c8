// The headless backend's software picture of the frame is a 640 by 480 surface; quads are drawn
// into it by soft_raster, text through this SDL software renderer over the same surface.
#pragma once
#include <SDL.h>

namespace headless {
// Null while software drawing is off.
SDL_Renderer* SoftRenderer();
// The software renderer is about to go: every open font destroys the glyphs made for it. A renderer
// made later may come at the same address, so the fonts cannot tell it from the old one.
void FontsDropGlyphs();
}  // namespace headless
