// The top-level scene switch and the F2 overlay.
#pragma once
#include <cstdint>

struct PlatformWindow;

extern std::uint8_t g_FrameNo;        // the scene number; 20 (the splash) at program start
extern std::uint32_t g_ClearData[3];  // what the title read from the game-cleared marker file

// The game-cleared marker: the only content of "Save/NowData.dat" once the ending has been seen.
// Its bytes ("CLR1") hold none of the line-end or end-of-file codes a text reader would bend.
constexpr std::uint32_t GameClearedMarker = 0x31524C43;
constexpr const char* kClearedMarkerFile = "Save/NowData.dat";

// One step of the current scene.
void RunSceneStep(PlatformWindow* window);
// The clock and frame-rate overlay shown while F2 is held in a cleared game.
void DrawClockAndFps();
