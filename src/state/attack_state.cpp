#include "state/attack_state.h"

#include "engine/reset.h"

Sprite g_AttackSprite = StartingSprite();
std::int32_t g_AttackHitActive = 0;
std::int32_t g_AttackKind = kAttackNone;
std::int32_t g_AttackTick = 0;
std::int32_t g_AttackWindup = 0;
std::int32_t g_BurstTick = 0;
std::int32_t g_SlashSoundLatch = 0;

// What this module's state holds when the program starts, for ResetGameState(); a loaded slot finds
// no attack running, as a fresh start has it.
const StartValues kStartValues(kPlayPart, g_AttackSprite, g_AttackHitActive, g_AttackKind, g_AttackTick, g_AttackWindup,
                               g_BurstTick, g_SlashSoundLatch);
