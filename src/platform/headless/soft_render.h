// The headless backend's software picture of the frame is a 640 by 480 surface; quads are drawn
// into it by soft_raster, text through this SDL software renderer over the same surface.
#pragma once
#include <SDL.h>

namespace headless {
// Null while software drawing is off.
SDL_Renderer* SoftRenderer();
}  // namespace headless
