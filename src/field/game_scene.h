// The game scene: field maps and the in-game screens, one state of g_GameFrameNo per tick.
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::int32_t g_GameFrameNo;    // even: a map's set-up; odd: its tick; 2 is the prologue's set-up
extern std::int32_t g_ReturnFrameNo;  // the tick state of the map being played
extern std::int32_t g_BgmId;          // the tune held in sound slot 0

// The first entry into the game scene and every map set-up.
void InitFieldResources(PlatformWindow* window);
// One tick of the game scene.
void RunGameScene(PlatformWindow* window);
