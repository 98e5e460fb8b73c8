// Boss 10, the old swordsman 宗玄, a double-bladed fighter: walks at the heroine and backs off while she
// attacks close by. When she stands within 64 px with her guard down it winds up for a while, hops,
// dashes into her and, if its strike still finds her, unleashes a flurry in which its two blades take
// turns sweeping from behind it to far in front.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

// attackBox is the first blade, partA the second; auxCounter counts the ticks of one flurry
// cycle and auxFlag says which blade grows in it (0 the first, 1 the second).
extern BossRecord g_BossRec10;

enum Boss10State : std::int32_t {
    kBoss10Walk = 0,
    kBoss10WindUp = 1,
    kBoss10Strike = 2,  // the strike, then the flurry
};

void InitBoss10(PlatformWindow* window);
void UpdateBoss10(PlatformWindow* window);  // drawn by DrawBoss10
