#include "state/attack_state.h"

Sprite g_AttackSprite = StartingSprite();
std::int32_t g_AttackHitActive = 0;
std::int32_t g_AttackKind = kAttackNone;
std::int32_t g_AttackTick = 0;
std::int32_t g_AttackWindup = 0;
std::int32_t g_BurstTick = 0;
std::int32_t g_SlashSoundLatch = 0;
