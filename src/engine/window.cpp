#include "engine/window.h"

PlatformWindow* g_Window = nullptr;
