// Moves that several standard bosses share (the spear fighter, the duelist, the double-bladed
// fighter, the sell-sword and the two lancers): their set-up, the hurt picture, the walk at
// the heroine with its cycle of pictures, and a lunge forward that stops short of a wall.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

// Walking steps: toward her, or away from her while she attacks within `awayRange`.
struct BossWalkPace {
    float toward, away, awayRange;
};

// She is attacking (a normal attack or a gauge special).
bool HeroineAttacking();
// +1 while the boss faces right, -1 while it faces left.
float AheadOf(const BossRecord& r);

// What a set-up gives one of these fights.
struct BossFightStart {
    EnemyStats stats;
    int plateColumn, plateRow;  // its cell of the name plate sheet
    int column, row;            // its first picture
    float jumpSpeed;            // 0 for a boss that never jumps
};
// The standard set-up with these values; a jumping boss stands on the ground, no jump asked.
void SetUpBossFight(BossRecord& r, const BossFightStart& start);

// The skeleton's rules of a boss that turns to her when struck and keeps its state through the
// freeze, showing the hurt picture in cell (column, row), mirrored while she is on its left.
BossHitRules HurtInCell(int column, int row);

// In the walk, her guard down and within `range`: the wind-up `state`, turned to her, its timer at
// 0. True when it was chosen.
bool ChooseWindUp(BossRecord& r, float range, std::int32_t state);

// One tick of the walk: turn to her, a step that is taken back when it ends in a wall, then the
// walk's picture.
void WalkAtHeroine(BossRecord& r, const BossWalkPace& pace, const WalkCycle& cycle);

// Moves the body `distance` px toward the side it faces. A lunge that ends in a wall steps back
// out of it toward where it began, never through it.
void LungeForward(BossRecord& r, float distance);
