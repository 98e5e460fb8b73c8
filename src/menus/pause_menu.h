// The pause menu over a map.
#pragma once
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kMenuTextureCount = 7;
extern Texture g_MenuTextures[kMenuTextureCount];

void OpenPauseMenu(PlatformWindow* window);
void DrawControlsPage(PlatformWindow* window);
// One tick; Space or the pad's pause button closes it once the pause delay has run out.
void RunPauseMenu(PlatformWindow* window);
void DrawPauseMenuCaption(PlatformWindow* window);
