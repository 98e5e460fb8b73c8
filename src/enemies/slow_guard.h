// The slow guard: patrols at half a pixel a tick, hurries at the heroine when she comes near,
// winds up and strikes twice with a long blade; struck, it freezes for 30 ticks and turns to her.
#pragma once
#include "enemies/field_enemies.h"

void InitSlowGuard(SlowGuard& e, PlatformWindow* window);
void UpdateSlowGuard(SlowGuard& e, PlatformWindow* window);
void DrawSlowGuard(SlowGuard& e, PlatformWindow* window);

extern const SlowGuardKind kSlowGuard;
