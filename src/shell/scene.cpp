#include "shell/scene.h"

std::uint8_t g_FrameNo = 20;
std::uint32_t g_ClearData[3] = {0, 0, 0};

// The scenes come with the splash and the title; until then a frame stays white.
void RunSceneStep(PlatformWindow*) {}

void DrawClockAndFps() {}
