// Bosses 13 and 13B, one record: the sell-sword 与市, who keeps rushing the heroine from far off. Within
// reach of a rush it steps back, hops and dashes at her, then slashes in four stages; farther off it
// walks at her. 13B, the story's repeat fight, dashes twice as far each tick and keeps its hit counters
// among the shared ones.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

extern BossRecord g_BossRec13;

enum Boss13State : std::int32_t {
    kBoss13Walk = 0,
    kBoss13BackStep = 1,
    kBoss13Dash = 2,
    kBoss13Slash = 3,
};

void InitBoss13(PlatformWindow* window);
void InitBoss13B(PlatformWindow* window);
void UpdateBoss13(PlatformWindow* window);
void UpdateBoss13B(PlatformWindow* window);
