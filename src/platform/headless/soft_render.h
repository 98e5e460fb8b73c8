// The headless backend's software picture of the frame: an SDL software renderer over a
// 640 by 480 surface. Other headless modules (text) draw into it too.
#pragma once
#include <SDL.h>

namespace headless {
// Null while software drawing is off.
SDL_Renderer* SoftRenderer();
}  // namespace headless
