// The face every text of the game is drawn in, for the game's font and the dialogs alike.
#pragma once
#include <SDL_ttf.h>

// IPA P Mincho at a cell height (ascent plus descent) and an average character width in pixels;
// null, with a line on standard error naming the face and where it was looked for, when it
// cannot be opened. Needs TTF_Init.
TTF_Font* OpenGameFace(int cellHeight, int averageWidth);
