#include "enemies/sets/sets_62_to_112.h"

#include "enemies/field_enemies.h"
#include "enemies/gunner.h"
#include "enemies/patroller.h"
#include "enemies/slow_guard.h"
#include "enemies/swordsman.h"
#include "state/event_flags.h"

namespace {

constexpr int kFlagGunners = 50;  // counts only while it is exactly 1
constexpr int kSetRecords = 10;

struct Point {
    float x, y;
};

// Foot soldier i is a gunner when i mod 3 is 1 and the gunners have joined; the set-up, the update
// and the draw each ask again.
bool IsGunner(int i) { return i % 3 == 1 && g_EventFlags[kFlagGunners] == 1; }

EnemySetRow GunnerRuleKinds(int i) { return {IsGunner(i) ? &kGunner : &kSwordsman, &kPatroller, &kSlowGuard}; }

// Records 0 to 9 of one array: each initialised, brought into play with its own hit points and
// put at its point; those past the listed points are set back out of play.
template <typename Record, typename Init>
void PlaceSet(Record (&records)[kEnemyRecords], Init init, const Point* points, int alive, PlatformWindow* window) {
    for (int i = 0; i < kSetRecords; ++i) {
        Record& r = records[i];
        init(i)(r, window);
        ReviveEnemy(&r.stats.hp, r.stats.hp, &r.state);
        if (i < alive) {
            r.worldX = points[i].x;
            r.worldY = points[i].y;
        } else {
            r.state = kEnemyAbsent;
        }
    }
}

const Point kMap62Foot[] = {{672, 320}, {644, 320}, {1600, 320}, {2724, 288}, {2816, 288}, {3464, 256}, {3836, 256}};
const Point kMap62Patrollers[] = {{952, 256},  {1084, 256}, {2240, 320}, {2152, 320},
                                  {5036, 192}, {6024, 128}, {6524, 288}, {6692, 288}};
const Point kMap62Guards[] = {{1008, 256}, {1736, 256}, {1796, 256}, {2284, 32}, {3120, 320}, {6676, 288}};

FootSoldierOp FootInit(int i) { return IsGunner(i) ? InitGunner : InitFootSoldier; }
PatrollerOp PatrollerInit(int) { return InitPatrollerByLevel; }
SlowGuardOp GuardInit(int) { return InitSlowGuard; }

}  // namespace

void SetupEnemies62(PlatformWindow* window) {
    PlaceSet(g_FootSoldiers, FootInit, kMap62Foot, 7, window);
    PlaceSet(g_Patrollers, PatrollerInit, kMap62Patrollers, 8, window);
    PlaceSet(g_SlowGuards, GuardInit, kMap62Guards, 6, window);
}

void UpdateEnemies62(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kSetRecords - 1, GunnerRuleKinds); }
void DrawEnemies62(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kSetRecords - 1, GunnerRuleKinds); }
