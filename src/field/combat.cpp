#include "field/combat.h"

bool RectsTouch(const Sprite&, const Sprite&) { return false; }
void DamageHeroine(std::int32_t) {}
void StrikeEnemy(EnemyStats&, float*, float*) {}
void GrantEnemyReward(const EnemyStats&) {}
