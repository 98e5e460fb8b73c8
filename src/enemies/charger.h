// The charger: runs back and forth with its blade held out in front and turns toward the heroine
// every couple of seconds.
#pragma once
#include "enemies/field_enemies.h"

void InitCharger(Patroller& e, PlatformWindow* window);
void UpdateCharger(Patroller& e, PlatformWindow* window);

extern const PatrollerKind kCharger;  // drawn from its own sheet (DrawPatrollerAlt)
