// The field game's pictures, loaded once per run, and the loading screen shown between maps.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

constexpr int kLoadingPictureSlots = 20;  // 1 to 17 hold loading pictures; 0, 18 and 19 stay empty

extern std::int32_t g_FieldInitCount;  // 1 once the field pictures are loaded
extern Texture g_LoadingPictures[kLoadingPictureSlots];
extern Sprite g_LoadingQuad;  // (0, 0)-(680, 480)
extern Texture g_PictureA20;

// The first call of a run loads every field picture; every later call waits one second (the
// loading picture of the frame before stays up). Every call resets the per-map state.
void InitFieldResources(PlatformWindow* window);
// One of the loading pictures story progress has unlocked, with its caption, over this frame.
void DrawLoadingScreen(PlatformWindow* window, const void* unused);
// How many loading pictures story progress has unlocked (all 17 once the game is cleared).
int UnlockedLoadingPictures();
void LoadPictureA20Once(PlatformWindow* window);
// A hook of the map set-ups that does nothing.
void FieldMapHook(PlatformWindow* window);
