// The state of the heroine's running attack, shared by the control modes, the attack routines,
// the enemies and bosses that test the attack box, and the story events that script a slash.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

// The attack box (corner 0 to corner 2, screen pixels) and the effect picture it shows: its
// texture rectangle on the attack effect sheet. Starts opaque white like every heroine quad.
extern Sprite g_AttackSprite;
extern std::int32_t g_AttackHitActive;  // 1 while the attack box hurts
extern std::int32_t g_AttackKind;       // kAttackNone, kAttackNormal or kAttackSpecial
extern std::int32_t g_AttackTick;       // tick of the running attack routine, 0 on its first call
extern std::int32_t g_AttackWindup;     // wind-up ticks counted before a normal attack strikes
extern std::int32_t g_BurstTick;        // the spirit burst's own tick; -1 after another special ends
extern std::int32_t g_SlashSoundLatch;  // 1 while the weapon-0 swing sound runs

constexpr std::int32_t kAttackNone = 0;
constexpr std::int32_t kAttackNormal = 1;
constexpr std::int32_t kAttackSpecial = 2;

// The weapon-0 slash strikes on ticks 0 to 9; on tick 10 its caller ends the attack.
constexpr std::int32_t kBasicSlashTicks = 10;
