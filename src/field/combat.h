// Hits between the heroine and the enemies and bosses.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "field/enemy_stats.h"

// True when the boxes (corners 0 and 2) overlap or share an edge.
bool RectsTouch(const Sprite& a, const Sprite& b);
// She reels from a blow, in her hurt pose, until her hurt time has run out.
bool HeroineReels();
// An enemy hit on the heroine: defence, sound, number, hurt time, knockback, red tint. No blow
// lands while she still reels from the last: it is spent, not saved up for when she is up.
void DamageHeroine(std::int32_t damage);
// While she reels every foe's touch is held unready, so that a blow is not saved up for the tick
// she gets up: once she is up each foe counts at least this many ticks before it can hurt her again.
constexpr std::int32_t kTouchAfterRise = 30;
// For a touch that counts up from 0 after a blow and is ready at kTouchAfterRise: held at 0.
void HoldTouchWhileSheReels(std::int32_t& touch);
// For a cooldown that counts down after a blow and is ready at 0: held at kTouchAfterRise or more.
void HoldCountdownWhileSheReels(std::int32_t& cooldown);
// A heroine hit on an enemy: damage, sound, spirit gauge, the number drawn at (*x, *y).
void StrikeEnemy(EnemyStats& enemy, float* x, float* y);
// A defeated enemy's money and experience.
void GrantEnemyReward(const EnemyStats& enemy);
