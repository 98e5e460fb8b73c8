// The splash: the studio picture fading in from black, once per program start.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_SplashTexture;
extern Sprite g_SplashQuad;
extern std::int32_t g_SplashCounter;  // fade step; never reset, so a later visit lasts one frame

void LoadSplashTexture(PlatformWindow* window);
void FadeInSplash();
void DrawSplash();
