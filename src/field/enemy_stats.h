// What a hit on an enemy or a boss reads and what beating it pays: the same five numbers for the
// field enemies, the roamers and every boss.
#pragma once
#include <cstdint>

struct EnemyStats {
    std::int32_t hp = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t expReward = 0;
    std::int32_t moneyReward = 0;
};
