// What the maps' enemy sets share: placing a block of records, the unwindowed run of the early
// crowded maps, and bringing absent records back at random on a map's lowest floor.
#pragma once
#include <cstdint>
#include <type_traits>

#include "enemies/field_enemies.h"

struct SetPoint {
    float x, y;
};

// Revived with the hit points the kind's init gave for the heroine's level band.
constexpr std::int32_t kBandHp = -1;
// The floor every random placement and comeback stands on.
constexpr float kRandomSpawnY = 320.0f;

// A stretch of the lowest floor: world x = right - (r mod span), one random number per record.
struct SpawnStretch {
    float right;
    int span;
};
float RandomSpawnX(const SpawnStretch& stretch);

// Records 0 to count-1 of one array: each initialised by its kind's init (or by the init its index
// takes), brought into play with hp (or its band value) and put at its point; those from alive on
// are set back out of play.
template <typename Record, typename Init>
void PlaceRecords(Record (&records)[kEnemyRecords], Init init, int count, const SetPoint* points, int alive,
                  std::int32_t hp, PlatformWindow* window) {
    for (int i = 0; i < count; ++i) {
        Record& r = records[i];
        if constexpr (std::is_invocable_v<Init, int>) {
            init(i)(r, window);
        } else {
            init(r, window);
        }
        ReviveEnemy(&r.stats.hp, hp == kBandHp ? r.stats.hp : hp, &r.state);
        if (i < alive) {
            r.worldX = points[i].x;
            r.worldY = points[i].y;
        } else {
            r.state = kEnemyAbsent;
        }
    }
}

// As PlaceRecords, every record alive at a random point of the stretch.
template <typename Record, typename Op>
void PlaceRecordsAtRandom(Record (&records)[kEnemyRecords], Op init, int count, const SpawnStretch& stretch,
                          std::int32_t hp, PlatformWindow* window) {
    for (int i = 0; i < count; ++i) {
        Record& r = records[i];
        init(r, window);
        ReviveEnemy(&r.stats.hp, hp == kBandHp ? r.stats.hp : hp, &r.state);
        r.worldX = RandomSpawnX(stretch);
        r.worldY = kRandomSpawnY;
    }
}

// An absent record comes back at a random point of the stretch with hp, keeping the rest of its
// record (no new init).
template <typename Record>
void RespawnIfAbsent(Record& r, const SpawnStretch& stretch, std::int32_t hp) {
    if (r.state != kEnemyAbsent) return;
    r.worldX = RandomSpawnX(stretch);
    r.worldY = kRandomSpawnY;
    ReviveEnemy(&r.stats.hp, hp, &r.state);
}

// Every record of the arrays of one index range out of play.
void SetRecordsAbsent(int first, int last);

// Every foot soldier and patroller of records 0 to 9 acts each tick wherever it stands, no window;
// after each index's two updates the respawn step runs, when there is one.
void UpdateEnemySetUnwindowed(PlatformWindow* window, const SpawnStretch* respawn);
void DrawEnemySetUnwindowed(PlatformWindow* window);

// The hit points the crowded early maps give their swordsmen and patrollers, placed or back again.
constexpr std::int32_t kEarlySwordsmanHp = 800;
constexpr std::int32_t kEarlyPatrollerHp = 1500;
constexpr std::int32_t kQuaySwordsmanHp = 1500;
constexpr std::int32_t kQuayPatrollerHp = 1800;
