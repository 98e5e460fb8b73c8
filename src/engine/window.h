// The game's one window, created at start-up.
#pragma once

struct PlatformWindow;

extern PlatformWindow* g_Window;

// The failure result of the start-up steps (device, sound, font).
constexpr int kE_FAIL = static_cast<int>(0x80004005u);
