// Bosses 6 and 21, the herbalist 藍, one record: they walk at the heroine and attack on a timer or when
// she comes close: a dash into a sword swing, then a stone thrown along the ground or, when the swing
// caught her, a grab. Boss 6 rises behind a pillar of rock and slams down; boss 21 jumps as the pillar
// rises and brings a blow down behind it.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

struct Boss06Record : BossRecord {
    std::int32_t projectileDirection;  // 0 flies right, 1 flies left
    float projectileX, projectileY;    // world top-left
    float groundLine6;                 // worldY as the grab's rise begins
    float groundLine21;
};
extern Boss06Record g_BossRec06;

enum Boss06State : std::int32_t {
    kBoss06Walk = 0,
    kBoss06WindUp = 1,
    kBoss06Chain = 2,
};

void InitBoss06(PlatformWindow* window);
void InitBoss21(PlatformWindow* window);
void UpdateBoss06(PlatformWindow* window);
void UpdateBoss21(PlatformWindow* window);
