// Bosses 4 and 23, the pirate captain 鯨波 and the lore keeper 千草, one record: they walk at the heroine
// with random pauses, wind up when she comes close and run a chain of blows in which each stage goes on
// only if the last one touched her. Boss 4 dashes, leaps past her, tracks back and ends in a blast that
// throws her back; boss 23 sweeps low and then high.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

struct Boss04Record : BossRecord {
    std::int32_t walkCounter4;
    std::int32_t walkCounter23;
};
extern Boss04Record g_BossRec04;

enum Boss04State : std::int32_t {
    kBoss04Walk = 0,
    kBoss04WindUp = 1,
    kBoss04Chain = 2,
};
// A stage whose box missed her sets the chain's timer here; the chain ends on the next tick.
constexpr std::int32_t kBoss04ChainMissed = 1000;

void InitBoss04(PlatformWindow* window);
void InitBoss23(PlatformWindow* window);
void UpdateBoss04(PlatformWindow* window);
void UpdateBoss23(PlatformWindow* window);
