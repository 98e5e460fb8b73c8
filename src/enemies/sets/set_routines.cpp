/*
 * Runs and draws the first ten foot soldiers and patrollers as pairs, and holds the helpers that
 * choose a random x and clear records.
 */
#include "enemies/sets/set_routines.h"

#include "enemies/patroller.h"
#include "enemies/swordsman.h"
#include "platform/random.h"

namespace {
constexpr int kCrowdRecords = 10;
}

// With right 1000 and span 300 the result lies from 701 to 1000; span must not be 0.
float RandomSpawnX(const SpawnStretch& stretch) {
    return stretch.right - static_cast<float>(RandNext() % stretch.span);
}

// Includes last, which must be a valid index in all three arrays.
void SetRecordsAbsent(int first, int last) {
    for (int i = first; i <= last; ++i) {
        g_FootSoldiers[i].state = kEnemyAbsent;
        g_Patrollers[i].state = kEnemyAbsent;
        g_SlowGuards[i].state = kEnemyAbsent;
    }
}

void UpdateEnemySetUnwindowed(PlatformWindow* window, const SpawnStretch* respawn) {
    for (int i = 0; i < kCrowdRecords; ++i) {
        UpdateFootSoldierPlain(g_FootSoldiers[i], window);
        UpdatePatrollerChaser(g_Patrollers[i], window);
        // A record that went absent in this tick is revived at once but first acts next tick.
        if (!respawn) continue;
        RespawnIfAbsent(g_FootSoldiers[i], *respawn, kQuaySwordsmanHp);
        RespawnIfAbsent(g_Patrollers[i], *respawn, kQuayPatrollerHp);
    }
}

void DrawEnemySetUnwindowed(PlatformWindow* window) {
    for (int i = 0; i < kCrowdRecords; ++i) {
        DrawFootSoldier(g_FootSoldiers[i], window);
        DrawPatroller(g_Patrollers[i], window);
    }
}
