// The face every text of the game is drawn in, for the game's font and the dialogs alike.
#pragma once
#include <string>

#include <SDL_ttf.h>

// IPA P Mincho at a cell height (ascent plus descent) and an average character width in pixels,
// or, when it cannot be opened, the first other Japanese face fontconfig offers, sized alike; each
// step said on standard error. Null when there is no Japanese face at all. Needs TTF_Init.
TTF_Font* OpenGameFace(int cellHeight, int averageWidth);
// As OpenGameFace, or any face at all when the system has no Japanese one (for the error boxes,
// which must show at least their Latin text). Null only when the system has no face.
TTF_Font* OpenAnyFace(int cellHeight, int averageWidth);

// For the tests: the game face's file in place of its usual places (empty: those), and whether
// fontconfig's faces are looked at.
void FaceSetGameFile(const std::string& path);
void FaceSetSystemFaces(bool on);
