// The program's spine: start-up, the 16 ms frame loop and shutdown.
#pragma once
#include <cstdint>

#include "engine/window.h"
#include "platform/window.h"

constexpr std::uint32_t kFrameMs = 16;

// What the device was created with; kept for the reset after a lost present.
struct PresentParams {
    int backBufferWidth = 0;
    int backBufferHeight = 0;
    bool windowed = true;
};

extern PresentParams g_PresentParams;
extern std::uint32_t g_LastFrameTime;  // clock reading of the loop pass that ran the last frame

// The whole program: start-up, the loop, shutdown. Returns the exit code: 0 after a normal close,
// 1 when start-up failed or a fatal error ended the game.
int WinMain();

int InitApp();
void WndProc(PlatformWindow* window, const PlatformEvent& event);
int InitDX8(PlatformWindow* window);
void startframe(PlatformWindow* window);
