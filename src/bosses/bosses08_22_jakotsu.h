// Bosses 8 and 22, the orb sorcerer 蛇骨, one standard record: they walk at the heroine and back away while
// she attacks; close by they wind up and run a chain of blows, each stage going on only when the last box
// touched her, appearing beside her between stages. Boss 8 thrusts, leaps through her and strikes back;
// boss 22 strikes, uppercuts with a jump and slams her to the ground.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

extern BossRecord g_BossRec08;

enum Boss08State : std::int32_t {
    kBoss08Walk = 0,
    kBoss08WindUp = 1,
    kBoss08Chain = 2,
};

void InitBoss08(PlatformWindow* window);
void InitBoss22(PlatformWindow* window);
void UpdateBoss08(PlatformWindow* window);
void UpdateBoss22(PlatformWindow* window);
