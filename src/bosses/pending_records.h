// The records of the bosses whose fights are still to be written. Each moves into its own boss
// file, beside its set-up, update and draw, when that fight is written.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

// Bosses 20 and 24: three part quads (sword and orbs) moving in world pixels, a second sheet.
struct Boss20Record : BossRecord {
    Sprite part2, part3, part4;
    std::int32_t idleCounter;
    float partX[3], partY[3];
    float partVX[3], partVY[3];
    std::int32_t partCounter[3];
    std::int32_t partFlags[3];
    Texture texture2;
};

// Bosses 25, 26 and 27: three shots, three sheets.
struct Boss25Record : BossRecord {
    Sprite shot[3];
    std::int32_t idleCounter;
    float shotX[3], shotY[3];
    std::int32_t shotFlags[3];
    std::int32_t shotDirection[3];
    Texture texture2;
    Texture texture3;
};

extern Boss20Record g_BossRec20;  // bosses 20, 24
extern Boss25Record g_BossRec25;  // bosses 25, 26, 27

void ResetPendingBossRecords();
