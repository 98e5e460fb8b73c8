// Boss 18, the general 鬼頭, a spear fighter: walks at the heroine and backs off while she attacks close
// by; when she stands close and lets her guard down it winds up and thrusts: a short two-stage thrust
// when she is within 30 px, a long lunge that stabs, sweeps round behind and covers both sides when she
// is within 50.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

extern BossRecord g_BossRec18;

enum Boss18State : std::int32_t {
    kBoss18Walk = 0,
    kBoss18ShortWindUp = 1,
    kBoss18ShortThrust = 2,
    kBoss18LongWindUp = 3,
    kBoss18LongThrust = 4,
};

void InitBoss18(PlatformWindow* window);
void UpdateBoss18(PlatformWindow* window);  // drawn by DrawBoss09
