// The gunner: stands, turns to the heroine, counts down where she can see it and fires a small
// shot that flies until it meets a wall or her.
#pragma once
#include "enemies/field_enemies.h"

void InitGunner(FootSoldier& e, PlatformWindow* window);
void UpdateGunner(FootSoldier& e, PlatformWindow* window);
// The body, the shot in flight, and the countdown above it.
void DrawGunner(FootSoldier& e, PlatformWindow* window);

extern const FootSoldierKind kGunner;
