// The swordsman: wanders, closes in on the heroine and swings a blade beside him.
#pragma once
#include "enemies/field_enemies.h"

// Sprites and three-band stats; in the lowest band the record is also made absent.
void InitFootSoldier(FootSoldier& e, PlatformWindow* window);
// Sprites, five-band stats with the top row, absent, and a random first swing, facing and wander.
void InitFootSoldierK09(FootSoldier& e, PlatformWindow* window);
// One tick of a swordsman who wanders while the heroine is far and rests off screen.
void UpdateFootSoldier(FootSoldier& e, PlatformWindow* window);
// One tick of a swordsman who always comes at her, wherever he stands.
void UpdateFootSoldierPlain(FootSoldier& e, PlatformWindow* window);
void DrawFootSoldier(FootSoldier& e, PlatformWindow* window);

extern const FootSoldierKind kSwordsman;       // UpdateFootSoldier
extern const FootSoldierKind kSwordsmanPlain;  // UpdateFootSoldierPlain
