// Boss 3, 斑 the cat-spirit swordsman: walks at the heroine; from afar it aims and fires a shot, up close
// it dashes, and when the dash's trail catches her it leaps beside her for a follow-up and a high slash.
#pragma once
#include <cstdint>

#include "bosses/boss_protocol.h"

struct Boss03Record : BossRecord {
    float shotX;                 // world x of the shot (partA)
    std::int32_t shotDirection;  // 0 flies right, 1 flies left
    std::int32_t moveLatch;      // 1 once the dash or the leap beside her has been made
    std::int32_t walkCounter;    // the walk pictures; +1 on every tick the behaviour runs
};
extern Boss03Record g_BossRec03;

// Its states.
enum Boss03State : std::int32_t {
    kBoss03Walk = 0,
    kBoss03WindUp = 1,
    kBoss03Dash = 2,
    kBoss03FollowUp = 3,
    kBoss03HighSlash = 4,
    kBoss03Aim = 5,
    kBoss03Fire = 6,
    kBoss03Recover = 7,
};

void InitBoss03(PlatformWindow* window);
void UpdateBoss03(PlatformWindow* window);
void DrawBoss03(const Boss03Record& r, PlatformWindow* window);
