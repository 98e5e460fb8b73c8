// The top-level scene switch and the F2 overlay.
#pragma once
#include <cstdint>

#include "state/scene_state.h"

struct PlatformWindow;

// One step of the current scene.
void RunSceneStep(PlatformWindow* window);
// The clock and frame-rate overlay shown while F2 is held in a cleared game.
void DrawClockAndFps();
