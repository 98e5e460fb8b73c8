// Hits between the heroine and the enemies and bosses.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "field/enemy_stats.h"

// True when the boxes (corners 0 and 2) overlap or share an edge.
bool RectsTouch(const Sprite& a, const Sprite& b);
// An enemy hit on the heroine: defence, sound, number, hurt time, knockback, red tint.
void DamageHeroine(std::int32_t damage);
// A heroine hit on an enemy: damage, sound, spirit gauge, the number drawn at (*x, *y).
void StrikeEnemy(EnemyStats& enemy, float* x, float* y);
// A defeated enemy's money and experience.
void GrantEnemyReward(const EnemyStats& enemy);
