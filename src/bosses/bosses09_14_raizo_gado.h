// Bosses 14 and 9, the overseer 牙堂 and the challenger 雷蔵, one record: lancers. Boss 14 walks up, winds up
// once she is close, lunges and thrusts. Boss 9, its stronger form, guards and backs off while her attack
// is active, and attacks with a combination of a thrust, a sweep and a leaping strike that her attacks
// cannot break off.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

struct Boss09Record : BossRecord {
    float leapTop;  // boss 9: the body's screen top as its leap starts
};
extern Boss09Record g_BossRec09;  // bosses 9, 14

enum Boss14State : std::int32_t {
    kBoss14Walk = 0,
    kBoss14WindUp = 1,
    kBoss14Lunge = 2,
};

enum Boss09State : std::int32_t {
    kBoss09Walk = 0,
    kBoss09WindUp = 1,
    kBoss09Guard = 2,
    kBoss09Combination = 3,
};

void InitBoss14(PlatformWindow* window);
void InitBoss09(PlatformWindow* window);
void UpdateBoss14(PlatformWindow* window);
void UpdateBoss09(PlatformWindow* window);
