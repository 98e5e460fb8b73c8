// Hits between the heroine and the enemies and bosses.
#pragma once
#include <cstdint>

#include "render/sprite.h"

// The combat values at the head of every enemy and boss record.
struct EnemyStats {
    std::int32_t hp;
    std::int32_t attack;       // what the enemy deals; also sets the spirit-gauge gain
    std::int32_t defence;
    std::int32_t expReward;
    std::int32_t moneyReward;
};

// True when the boxes (corners 0 and 2) overlap or share an edge.
bool RectsTouch(const Sprite& a, const Sprite& b);
// An enemy hit on the heroine: defence, sound, number, hurt time, knockback, red tint.
void DamageHeroine(std::int32_t damage);
// A heroine hit on an enemy: damage, sound, spirit gauge, the number drawn at (*x, *y).
void StrikeEnemy(EnemyStats& enemy, float* x, float* y);
// A defeated enemy's money and experience.
void GrantEnemyReward(const EnemyStats& enemy);
