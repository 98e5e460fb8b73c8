// The patroller: idles until the heroine comes near, walks up to her, stands in a long stance and
// swings a short blade. Three variants: one that notices her within 128 px, a chaser that always
// comes, and a jumper that leaps as it swings.
#pragma once
#include "enemies/field_enemies.h"

// Sprites, the first idle cell, fixed stats, absent.
void InitPatroller(Patroller& e, PlatformWindow* window);
// As InitPatroller with stats by level, a jump, a random first stance and its swing sound loaded.
void InitPatrollerByLevel(Patroller& e, PlatformWindow* window);
void UpdatePatroller(Patroller& e, PlatformWindow* window);
void UpdatePatrollerChaser(Patroller& e, PlatformWindow* window);
void UpdatePatrollerJumper(Patroller& e, PlatformWindow* window);
// From the first sheet, or from the second (the charger's sheet) for DrawPatrollerAlt.
void DrawPatroller(Patroller& e, PlatformWindow* window);
void DrawPatrollerAlt(Patroller& e, PlatformWindow* window);

extern const PatrollerKind kPatroller;
extern const PatrollerKind kPatrollerChaser;
extern const PatrollerKind kPatrollerJumper;

// What the patroller and the charger share.
constexpr std::int32_t kPatrollerWeaponShownFrom = 121;  // the draw shows the blade from this timer on
void LoadPatrollerSwingSound();
