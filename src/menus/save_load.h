// The save screen (a save spot's) and the load screen.
#pragma once
#include "engine/texture.h"

struct PlatformWindow;

extern Texture g_SaveScreenTextures[2];

void InitSaveScreen(PlatformWindow* window);
void UpdateSaveScreen(PlatformWindow* window);  // leaving returns to the map's tick
void DrawSaveScreen(PlatformWindow* window);
void InitLoadScreen(PlatformWindow* window);
void UpdateLoadScreen(PlatformWindow* window);  // backing out returns to the title
void DrawLoadScreen(PlatformWindow* window);
