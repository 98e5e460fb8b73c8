/*
 * Sets up, updates and draws the enemies of the early field maps, with at most ten records of an
 * array in play. Most set-ups send fixed point lists through PlaceTen; map 46 scatters its records
 * over a stretch instead. The windowed updates and draws ask a row function for the kinds at an
 * index, and a null slot stands for an array the map does not use. Maps 46, 56 and 58 run the
 * unwindowed routines, which take no row function. A map's set-up has to run before its update and
 * draw.
 */
#include "enemies/sets/sets_14_to_58.h"

#include <cstddef>

#include "enemies/patroller.h"
#include "enemies/sets/set_routines.h"
#include "enemies/slow_guard.h"
#include "enemies/swordsman.h"
#include "state/event_flags.h"

namespace {

// Size of a block here, not of an array: the arrays hold kEnemyRecords records, and the windowed
// calls below stop at kLast.
constexpr int kSetRecords = 10;
constexpr int kLast = kSetRecords - 1;

// Map 14 holds its second, stronger set from here on.
bool LaterVisit() { return g_EventFlags[kFlagLordWoken] != 0; }

// The listed points of a block are its alive records; the rest of its ten are set back out of play.
template <typename Record, typename Init, std::size_t N>
void PlaceTen(Record (&records)[kEnemyRecords], Init init, const SetPoint (&points)[N], std::int32_t hp,
              PlatformWindow* window) {
    // The alive count comes from N, so shortening a list is enough to take enemies off a map. The
    // nine points of kMap30Swordsmen fill records 0 to 8 and leave record 9 out of play. A list
    // may hold ten points at most, the size of the block.
    PlaceRecords(records, init, kSetRecords, points, static_cast<int>(N), hp, window);
}

// ---- map 14 ----
const SetPoint kMap14Swordsmen[] = {{700, 256},  {1200, 160}, {1650, 224}, {2432, 288}, {2868, 192},
                                    {3240, 320}, {5416, 288}, {3760, 320}, {4680, 256}, {6224, 256}};
// Used, like the guards below, only once the flag is set. The set-up passes kSetRecords as the
// alive count instead of measuring the list, so the list must keep ten points.
const SetPoint kMap14Patrollers[] = {{676, 256},  {744, 256},  {1028, 192}, {1676, 224}, {2112, 320},
                                     {2888, 192}, {3576, 320}, {3872, 320}, {4512, 320}, {5236, 288}};
const SetPoint kMap14Guards[] = {{1356, 128}, {1412, 128}, {2332, 320}, {2404, 288}, {3376, 320},
                                 {3592, 320}, {4064, 320}, {4948, 320}, {5056, 320}, {5152, 320}};

// The flag is read again for each row, while the records change only when SetupEnemies14 runs.
// Before the flag is set the last two slots must be null, because the set-up returns early without
// touching those arrays.
EnemySetRow Map14Kinds(int) {
    if (LaterVisit()) return {&kSwordsman, &kPatroller, &kSlowGuard};
    return {&kSwordsman, nullptr, nullptr};
}

// ---- maps 24 and 30 ----
const SetPoint kMap24Swordsmen[] = {{4240, 192}, {3936, 192}, {3668, 256}, {2908, 320}, {3032, 320},
                                    {2496, 288}, {1678, 288}, {892, 288},  {4544, 288}, {5124, 320}};
const SetPoint kMap30Swordsmen[] = {{6644, 288}, {6532, 288}, {6016, 288}, {5248, 320}, {4768, 320},
                                    {3712, 192}, {3232, 320}, {2560, 288}, {2048, 320}};
EnemySetRow SwordsmenKinds(int) { return {&kSwordsman, nullptr, nullptr}; }

// ---- maps 34 to 54 ----
const SetPoint kMap34Swordsmen[] = {{6728, 192}, {5856, 320}, {4996, 128}, {4112, 320}, {4032, 192},
                                    {3248, 320}, {3064, 320}, {1880, 256}, {1248, 224}, {1036, 224}};
// Eight points, so patrollers 8 and 9 are out of play here while all ten swordsmen stand.
const SetPoint kMap34Patrollers[] = {{6384, 288}, {6024, 288}, {5624, 256}, {4952, 128},
                                     {4412, 224}, {3552, 320}, {2548, 320}, {2028, 288}};
const SetPoint kMap36Patrollers[] = {{5288, 320}, {4832, 320}, {4088, 320}, {3804, 320},
                                     {3492, 320}, {2612, 288}, {2644, 288}, {1928, 320}};
const SetPoint kMap38Swordsmen[] = {{5856, 320}, {5084, 160}, {4160, 320}, {3404, 320}, {2144, 320},
                                    {1708, 320}, {824, 288},  {876, 288},  {944, 288},  {864, 288}};
const SetPoint kMap38Patrollers[] = {{5808, 192}, {5432, 160}, {4608, 288}, {4432, 288}, {3892, 320},
                                     {3740, 320}, {1656, 320}, {772, 288},  {572, 320},  {1084, 320}};
// Swordsman 0 and patroller 0 start on top of each other.
const SetPoint kMap40Swordsmen[] = {{7352, 320}, {6468, 32}, {5640, 320}, {5496, 128}, {5236, 160},
                                    {5352, 160}, {3956, 64}, {1668, 320}, {1772, 320}, {1504, 320}};
const SetPoint kMap40Patrollers[] = {{7352, 320}, {6488, 320}, {6576, 320}, {4776, 160}, {4112, 320},
                                     {4184, 320}, {2696, 320}, {4156, 320}, {4372, 256}, {3416, 64}};
const SetPoint kMap44Swordsmen[] = {{2664, 320}, {2530, 320}, {1536, 320}, {1440, 320}, {1576, 320},
                                    {1648, 320}, {1888, 320}, {1696, 320}, {1592, 320}, {1372, 320}};
const SetPoint kMap44Patrollers[] = {{2560, 320}, {2396, 320}, {2304, 320}, {1852, 320}, {2748, 320},
                                     {2848, 320}, {2616, 320}, {2456, 320}, {2196, 320}, {1780, 320}};
// Six points, which leaves swordsmen 6 to 9 out of play.
const SetPoint kMap52Swordsmen[] = {{784, 320}, {692, 320}, {1816, 320}, {3940, 320}, {4124, 320}, {5772, 320}};
const SetPoint kMap52Patrollers[] = {{1632, 256}, {3120, 64},  {3488, 64},  {3232, 160}, {3384, 320},
                                     {5332, 320}, {6716, 320}, {6928, 320}, {7328, 320}, {7424, 320}};
const SetPoint kMap54Swordsmen[] = {{836, 320},  {952, 320},  {1120, 320}, {1268, 320}, {1340, 320},
                                    {1826, 320}, {2148, 320}, {2304, 320}, {2368, 320}};
const SetPoint kMap54Patrollers[] = {{1160, 320}, {1276, 320}, {1304, 320}, {1464, 320}, {1676, 320},
                                     {1864, 320}, {2116, 320}, {2240, 320}, {2608, 224}, {2728, 224}};
// Map 54's nine points with a tenth added at (1372, 320), so no swordsman record of the block
// stays empty.
const SetPoint kMap56Swordsmen[] = {{836, 320},  {952, 320},  {1120, 320}, {1268, 320}, {1340, 320},
                                    {1826, 320}, {2148, 320}, {2304, 320}, {2368, 320}, {1372, 320}};
// Matches map 54's list except in the last two points, which lie at y 320 instead of 224.
const SetPoint kMap56Patrollers[] = {{1160, 320}, {1276, 320}, {1304, 320}, {1464, 320}, {1676, 320},
                                     {1864, 320}, {2116, 320}, {2240, 320}, {2608, 320}, {2728, 320}};

// The null third slot keeps slow guards out, as the set-ups that go with this row never place
// them.
EnemySetRow SwordsmenAndPatrollers(int) { return {&kSwordsman, &kPatroller, nullptr}; }
// Differs from the row above only in the swordsman kind, and only map 54's update uses it.
EnemySetRow PlainSwordsmenAndPatrollers(int) { return {&kSwordsmanPlain, &kPatroller, nullptr}; }
EnemySetRow PatrollersOnly(int) { return {nullptr, &kPatroller, nullptr}; }

// Swordsmen and patrollers of the road maps, at the maps' own hit points.
template <std::size_t S, std::size_t P>
void PlaceRoadSet(const SetPoint (&swordsmen)[S], const SetPoint (&patrollers)[P], PlatformWindow* window) {
    // Both blocks cover ten records whatever the list lengths, so a short list still clears the
    // end of its block.
    PlaceTen(g_FootSoldiers, InitFootSoldier, swordsmen, kEarlySwordsmanHp, window);
    PlaceTen(g_Patrollers, InitPatroller, patrollers, kEarlyPatrollerHp, window);
}
// Swordsmen and patrollers of the harbour and the caves, a band stronger.
template <std::size_t S, std::size_t P>
void PlaceHarbourSet(const SetPoint (&swordsmen)[S], const SetPoint (&patrollers)[P], PlatformWindow* window) {
    // The initialisers change together with the hit points: InitFootSoldierK09 and
    // InitPatrollerByLevel stand in place of the road maps' InitFootSoldier and InitPatroller.
    PlaceTen(g_FootSoldiers, InitFootSoldierK09, swordsmen, kQuaySwordsmanHp, window);
    PlaceTen(g_Patrollers, InitPatrollerByLevel, patrollers, kQuayPatrollerHp, window);
}

// ---- the quay and the caves beyond ----
constexpr SpawnStretch kQuayCrowd = {2040, 900};        // 1141 to 2040
// A stretch is its highest x and its width, so the lowest x is 2040 - 600 + 1 = 1441. It ends
// where kQuayCrowd ends but is 300 narrower, which keeps returning enemies out of 1141 to 1440.
constexpr SpawnStretch kQuayHoldOut = {2040, 600};      // 1441 to 2040
// 4984 - 4324 + 1 = 661. The updates pass these two stretches by address, which stays valid
// because they live as long as the program.
constexpr SpawnStretch kMap56Comebacks = {4984, 4324};  // 661 to 4984
constexpr SpawnStretch kMap58Comebacks = {3668, 2964};  // 705 to 3668

}  // namespace

void SetupEnemies14(PlatformWindow* window) {
    // Runs on every visit; once the flag is set, the second pass below overwrites these swordsmen
    // at the same points.
    PlaceTen(g_FootSoldiers, InitFootSoldier, kMap14Swordsmen, kEarlySwordsmanHp, window);
    // PlaceTen stops at record 9, so the upper ten foot soldiers are put out of play here. Only
    // their state changes.
    for (int i = kSetRecords; i < kEnemyRecords; ++i) g_FootSoldiers[i].state = kEnemyAbsent;
    if (!LaterVisit()) return;
    // The second set takes every record again, the swordsmen a band stronger, and keeps ten of each.
    PlaceRecords(g_FootSoldiers, InitFootSoldierK09, kEnemyRecords, kMap14Swordsmen, kSetRecords, kBandHp, window);
    // Block size twenty with an alive count of ten: records 0 to 9 get the listed points, and 10
    // to 19 are initialised but end up out of play.
    PlaceRecords(g_Patrollers, InitPatrollerByLevel, kEnemyRecords, kMap14Patrollers, kSetRecords, kBandHp, window);
    PlaceRecords(g_SlowGuards, InitSlowGuard, kEnemyRecords, kMap14Guards, kSetRecords, kBandHp, window);
}
// Stopping at record 9 is enough on both kinds of visit, since neither set keeps a higher record
// alive.
void UpdateEnemies14(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLast, Map14Kinds); }
void DrawEnemies14(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLast, Map14Kinds); }

void SetupEnemies24(PlatformWindow* window) {
    PlaceTen(g_FootSoldiers, InitFootSoldier, kMap24Swordsmen, kEarlySwordsmanHp, window);
}
void SetupEnemies30(PlatformWindow* window) {
    PlaceTen(g_FootSoldiers, InitFootSoldier, kMap30Swordsmen, kEarlySwordsmanHp, window);
}
// Serves both swordsmen-only maps; their set-ups touch nothing but g_FootSoldiers, so the row
// names no other kind.
void UpdateEnemies24(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLast, SwordsmenKinds); }
void DrawEnemies24(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLast, SwordsmenKinds); }

void SetupEnemies34(PlatformWindow* window) { PlaceRoadSet(kMap34Swordsmen, kMap34Patrollers, window); }
void SetupEnemies38(PlatformWindow* window) { PlaceRoadSet(kMap38Swordsmen, kMap38Patrollers, window); }
void SetupEnemies40(PlatformWindow* window) { PlaceRoadSet(kMap40Swordsmen, kMap40Patrollers, window); }
void SetupEnemies44(PlatformWindow* window) { PlaceHarbourSet(kMap44Swordsmen, kMap44Patrollers, window); }
void SetupEnemies52(PlatformWindow* window) { PlaceHarbourSet(kMap52Swordsmen, kMap52Patrollers, window); }
void SetupEnemies54(PlatformWindow* window) { PlaceHarbourSet(kMap54Swordsmen, kMap54Patrollers, window); }
void UpdateEnemies34(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLast, SwordsmenAndPatrollers); }
void UpdateEnemies54(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLast, PlainSwordsmenAndPatrollers); }
void DrawEnemies34(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLast, SwordsmenAndPatrollers); }

// Foot soldiers and slow guards are left as they were. PatrollersOnly has null in their slots, so
// whatever an earlier map left there is given no kind.
void SetupEnemies36(PlatformWindow* window) {
    PlaceTen(g_Patrollers, InitPatroller, kMap36Patrollers, kEarlyPatrollerHp, window);
}
void UpdateEnemies36(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLast, PatrollersOnly); }
void DrawEnemies36(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLast, PatrollersOnly); }

// There is no list and so no alive count: ten swordsmen and ten patrollers are spread over the
// same stretch and mix with each other.
void SetupEnemies46(PlatformWindow* window) {
    PlaceRecordsAtRandom(g_FootSoldiers, InitFootSoldierK09, kSetRecords, kQuayCrowd, kQuaySwordsmanHp, window);
    PlaceRecordsAtRandom(g_Patrollers, InitPatrollerByLevel, kSetRecords, kQuayCrowd, kQuayPatrollerHp, window);
}
// The null stands where maps 56 and 58 pass a comeback stretch. On this map enemies return through
// ReviveQuayEnemies, which has to be called separately.
void UpdateEnemies46(PlatformWindow* window) { UpdateEnemySetUnwindowed(window, nullptr); }
void DrawEnemies46(PlatformWindow* window) { DrawEnemySetUnwindowed(window); }

// Passes the same hit points as SetupEnemies46, so a returning enemy is as strong as one from the
// first crowd. Only the ten records of each block are looked at.
void ReviveQuayEnemies() {
    for (int i = 0; i < kSetRecords; ++i) {
        RespawnIfAbsent(g_FootSoldiers[i], kQuayHoldOut, kQuaySwordsmanHp);
        RespawnIfAbsent(g_Patrollers[i], kQuayHoldOut, kQuayPatrollerHp);
    }
}

void SetupEnemies56(PlatformWindow* window) { PlaceHarbourSet(kMap56Swordsmen, kMap56Patrollers, window); }
// Unlike map 46, the comebacks are part of the update itself, so no separate revive call is
// needed.
void UpdateEnemies56(PlatformWindow* window) { UpdateEnemySetUnwindowed(window, &kMap56Comebacks); }
void UpdateEnemies58(PlatformWindow* window) { UpdateEnemySetUnwindowed(window, &kMap58Comebacks); }
