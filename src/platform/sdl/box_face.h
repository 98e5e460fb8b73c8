// The face of the in-window boxes: the game's face, or any face the system has when it is missing,
// so an error box can still be read.
#pragma once
#include <SDL_ttf.h>

// Needs TTF_Init. Null only when the system has no face at all. A stand-in face is said on
// standard error.
TTF_Font* OpenBoxFace(int cellHeight, int averageWidth);
