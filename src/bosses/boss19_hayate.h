// Boss 19, the duelist 疾風: walks at the heroine and backs off while she attacks close by. Within 30 px it
// crouches and leaps, leaving a large rising cut where it took off; within 60 it lunges into a
// three-stage thrust that presses after her only while she stays in its reach, ending with a blade driven
// back behind it.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

// The weapon's world position during the leaping strike and the thrust.
struct Boss19Record : BossRecord {
    float blowX, blowY;
};
extern Boss19Record g_BossRec19;

enum Boss19State : std::int32_t {
    kBoss19Walk = 0,
    kBoss19NearWindUp = 1,
    kBoss19Leap = 2,
    kBoss19FarWindUp = 3,
    kBoss19Thrust = 4,
};

void InitBoss19(PlatformWindow* window);
void UpdateBoss19(PlatformWindow* window);  // drawn by DrawBoss19
