#include "engine/window.h"

#include "engine/reset.h"

PlatformWindow* g_Window = nullptr;

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_Window);
