/*
 * Places and runs the enemies of the last field maps in three parallel arrays: g_FootSoldiers,
 * g_Patrollers and g_SlowGuards. A set-up hands three point lists and a chooser of patroller
 * initialisers to PlaceLastSet, which resets the records, initialises them and marks the listed
 * ones alive. The update and draw functions then pass a row function to the shared windowed
 * routines, and the row names the kinds of the three records at an index. The set-up must come
 * first, and its chooser must agree with the row function about which patroller records are
 * chargers.
 */
#include "enemies/sets/sets_114_to_130.h"

#include <cstddef>

#include "enemies/charger.h"
#include "enemies/gunner.h"
#include "enemies/patroller.h"
#include "enemies/sets/set_routines.h"
#include "enemies/slow_guard.h"

namespace {

// Index where the mixed maps change from chargers to jumpers, and where FewGunnersKinds stops
// naming gunners.
constexpr int kHalf = 10;
// An index, not a count: the range calls below take the last record itself as their end.
constexpr int kLastRecord = kEnemyRecords - 1;

// A row is ordered foot soldier, patroller, slow guard. The index goes unused because the kinds
// are the same throughout the set, but the parameter is needed to match the row functions that do
// choose by index.
EnemySetRow ChargerKinds(int) { return {&kGunner, &kCharger, &kSlowGuard}; }
// Chargers hold the first ten patroller records, jumping patrollers the rest.
const PatrollerKind* MixedPatroller(int i) { return i < kHalf ? &kCharger : &kPatrollerJumper; }
// Index 9 gives a charger in the middle slot and index 10 a jumper, the same cut that
// MixedPatrollerInit makes at set-up.
EnemySetRow MixedKinds(int i) { return {&kGunner, MixedPatroller(i), &kSlowGuard}; }
// Index 9 gives gunner, charger, slow guard; index 10 gives null, jumper, slow guard. The null
// half fits maps 118 and 120, whose gunner lists hold ten points.
EnemySetRow FewGunnersKinds(int i) { return {i < kHalf ? &kGunner : nullptr, MixedPatroller(i), &kSlowGuard}; }

// These choosers return an initialiser without running it; PlaceLastSet runs the result on the
// record. This one goes with ChargerKinds.
PatrollerOp AllChargers(int) { return InitCharger; }
// Goes with a row that names the jumper at every index.
PatrollerOp AllJumpers(int) { return InitPatrollerByLevel; }
// Must keep the same boundary as MixedPatroller. If only one of them moved, some records would be
// initialised as one kind and then updated and drawn as the other.
PatrollerOp MixedPatrollerInit(int i) { return i < kHalf ? InitCharger : InitPatrollerByLevel; }

// N comes from the length of the list, so records 0 to N-1 are written and later ones are left as
// they were. A list may not be longer than kEnemyRecords, since N is the loop's only bound.
template <typename Record, std::size_t N>
void PlaceListed(Record (&records)[kEnemyRecords], const SetPoint (&points)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        records[i].worldX = points[i].x;
        records[i].worldY = points[i].y;
        records[i].state = kEnemyAlive;
    }
}

// Every record out of play, then each index's three records initialised in turn (the band's hit
// points stay), then the listed ones placed alive.
template <std::size_t F, std::size_t P, std::size_t G>
void PlaceLastSet(PatrollerOp (*patrollerInit)(int), const SetPoint (&gunners)[F], const SetPoint (&patrollers)[P],
                  const SetPoint (&guards)[G], PlatformWindow* window) {
    // Records past the end of a list get no alive mark from PlaceListed. On map 114 these are
    // gunners and patrollers 14 to 19 and slow guards 12 to 19.
    SetRecordsAbsent(0, kLastRecord);
    for (int i = 0; i < kEnemyRecords; ++i) {
        InitGunner(g_FootSoldiers[i], window);
        // Two calls in one: patrollerInit(i) picks the function for this index, and that function
        // then runs on the record.
        patrollerInit(i)(g_Patrollers[i], window);
        InitSlowGuard(g_SlowGuards[i], window);
    }
    // Placing has to follow the loop above, so that nothing an initialiser writes can replace a
    // listed position or the alive state.
    PlaceListed(g_FootSoldiers, gunners);
    PlaceListed(g_Patrollers, patrollers);
    PlaceListed(g_SlowGuards, guards);
}

// Point n of a list goes to record n of its array, as world x and y.
const SetPoint kMap114Gunners[] = {{1056, 288}, {1384, 224}, {1472, 128}, {1784, 32},  {2144, 128},
                                   {2720, 192}, {3052, 64},  {3876, 192}, {5396, 256}, {5452, 256},
                                   {5508, 256}, {5600, 288}, {5688, 288}, {5772, 288}};
const SetPoint kMap114Patrollers[] = {{1860, 288}, {1576, 128}, {1684, 128}, {1920, 32},  {1996, 32},
                                      {2368, 224}, {4132, 192}, {4180, 192}, {4424, 192}, {5700, 288},
                                      {6220, 288}, {6384, 288}, {6756, 288}, {7268, 288}};
const SetPoint kMap114Guards[] = {{1528, 288}, {1628, 288}, {1732, 128}, {1600, 32},  {1664, 32},  {2528, 288},
                                  {3744, 224}, {3840, 224}, {5948, 288}, {6056, 288}, {6584, 288}, {7096, 288}};
// Point 5, (2016, 224), is also the first patroller point, so a gunner and a charger start on the
// same spot.
const SetPoint kMap116Gunners[] = {{576, 288},  {608, 256},  {832, 160},  {992, 160},  {1696, 256},
                                   {2016, 224}, {2656, 320}, {3296, 256}, {3360, 192}, {3424, 128},
                                   {3520, 64},  {3872, 64},  {3936, 128}, {4064, 192}, {4128, 224},
                                   {4572, 256}, {5152, 256}, {6464, 256}, {6880, 224}, {6976, 256}};
// On the mixed maps the order of this list decides the kind: points 0 to 9 are chargers, 10 to 19
// jumpers. Here x climbs to 6848 at index 9 and starts again from 2232 at index 10. Sorting the
// whole list by x would swap kinds between places.
const SetPoint kMap116Patrollers[] = {{2016, 224}, {2200, 256}, {2288, 256}, {3100, 320}, {3628, 32},
                                      {3904, 96},  {5448, 320}, {6656, 160}, {6784, 160}, {6848, 192},
                                      {2232, 256}, {2552, 288}, {3684, 32},  {4288, 288}, {4336, 288},
                                      {4732, 288}, {5488, 320}, {5968, 320}, {5632, 320}, {5892, 320}};
const SetPoint kMap116Guards[] = {{1188, 256}, {1244, 256}, {1860, 192}, {2344, 256}, {3000, 320},
                                  {3040, 320}, {3784, 32},  {4652, 288}, {4700, 288}, {4760, 288},
                                  {5336, 320}, {5688, 320}, {5764, 320}, {6168, 320}, {5580, 320},
                                  {5752, 320}, {6044, 320}, {6192, 320}, {6496, 224}, {6656, 160}};
// An eleventh point here would also need a change in FewGunnersKinds, which names no gunner from
// index 10 on.
const SetPoint kMap118Gunners[] = {{992, 224},  {1024, 128}, {1728, 96},  {1760, 128}, {2816, 320},
                                   {3040, 192}, {3648, 160}, {3840, 192}, {7040, 160}, {7136, 96}};
// The chargers end at (5264, 256), index 9, and the jumpers begin at (3424, 224), index 10.
const SetPoint kMap118Patrollers[] = {{1140, 64},  {1220, 64},  {1984, 192}, {2080, 224}, {2176, 256},
                                      {2104, 224}, {2628, 320}, {3904, 288}, {4992, 288}, {5264, 256},
                                      {3424, 224}, {3452, 224}, {3488, 256}, {3516, 256}, {3552, 288},
                                      {4140, 320}, {4204, 320}, {5360, 256}, {6332, 288}, {6524, 320}};
const SetPoint kMap118Guards[] = {{1256, 64},  {1348, 64},  {1536, 64},  {2184, 256}, {2428, 320},
                                  {2520, 320}, {2716, 320}, {3088, 160}, {3712, 128}, {4076, 320},
                                  {4304, 320}, {4436, 320}, {4544, 320}, {5192, 224}, {5405, 256},
                                  {5524, 256}, {5676, 256}, {5940, 288}, {6112, 288}, {6592, 320}};
const SetPoint kMap120Gunners[] = {{624, 192},  {668, 192},  {896, 64},   {1064, 96},  {1088, 128},
                                   {1120, 160}, {1152, 192}, {1184, 224}, {2208, 192}, {2464, 128}};
// This list rises in x from start to end, so the split by index is also a split by place: chargers
// stand up to x 2900, jumpers from 3300 on.
const SetPoint kMap120Patrollers[] = {{1400, 224}, {1456, 256}, {1504, 288}, {1808, 256}, {1912, 256},
                                      {2032, 256}, {2548, 128}, {2660, 128}, {2788, 128}, {2900, 128},
                                      {3300, 288}, {3408, 320}, {3480, 320}, {4068, 256}, {4440, 256},
                                      {4984, 288}, {5200, 288}, {5600, 288}, {5648, 288}, {5688, 288}};
const SetPoint kMap120Guards[] = {{1656, 256}, {1744, 256}, {1844, 256}, {1972, 256}, {2076, 256},
                                  {2408, 128}, {2552, 128}, {2720, 128}, {2836, 128}, {3112, 320},
                                  {3396, 320}, {3904, 256}, {4016, 256}, {4188, 256}, {5300, 288},
                                  {5372, 288}, {5796, 224}, {5880, 224}, {5992, 192}, {6048, 192}};
const SetPoint kMap122Gunners[] = {{704, 288},  {744, 256},  {856, 224},  {924, 192},  {1048, 160},
                                   {2136, 160}, {2272, 224}, {2304, 256}, {2336, 288}, {2400, 320},
                                   {3232, 320}, {3360, 288}, {3292, 288}, {3392, 192}, {4564, 224},
                                   {4608, 128}, {4736, 160}, {5076, 224}, {5952, 192}, {6100, 128}};
// With AllJumpers as the chooser, the order of these points has no effect on the kind.
const SetPoint kMap122Patrollers[] = {{1184, 160}, {1192, 160}, {1272, 160}, {1464, 160}, {1764, 160},
                                      {1844, 160}, {2012, 160}, {2688, 320}, {2952, 320}, {2992, 320},
                                      {3144, 320}, {3800, 256}, {3904, 256}, {4140, 256}, {4212, 256},
                                      {5140, 224}, {5184, 224}, {5352, 224}, {5856, 256}, {6452, 224}};
const SetPoint kMap122Guards[] = {{1232, 160}, {1360, 160}, {1404, 160}, {1532, 160}, {1684, 160},
                                  {1908, 160}, {2776, 320}, {2900, 320}, {3052, 320}, {3664, 256},
                                  {3764, 256}, {3984, 256}, {4028, 256}, {4068, 256}, {4308, 256},
                                  {4428, 256}, {5308, 224}, {5468, 224}, {5532, 224}, {6728, 224}};
// The three lists of this map hold twenty points each, which the placing loop in SetupEnemies130
// relies on.
const SetPoint kMap130Gunners[] = {{960, 288},  {640, 192},  {416, 32},   {1792, 192}, {1952, 160},
                                   {2688, 256}, {3148, 288}, {3584, 320}, {3968, 224}, {4000, 160},
                                   {4416, 256}, {4704, 256}, {4800, 224}, {4924, 192}, {4984, 192},
                                   {5568, 320}, {6028, 320}, {6304, 256}, {6368, 192}, {6516, 128}};
const SetPoint kMap130Patrollers[] = {{672, 32},   {840, 96},   {1532, 288}, {1608, 288}, {2052, 128},
                                      {2536, 288}, {2620, 256}, {3416, 320}, {3492, 320}, {5056, 224},
                                      {5628, 320}, {5704, 320}, {5844, 320}, {5920, 320}, {6120, 320},
                                      {6592, 128}, {6620, 128}, {6820, 160}, {6848, 192}, {7060, 288}};
const SetPoint kMap130Guards[] = {{768, 96},   {1476, 288}, {1676, 288}, {1888, 160}, {1924, 160},
                                  {2348, 256}, {2432, 256}, {3044, 288}, {3110, 288}, {3196, 288},
                                  {3608, 320}, {4308, 192}, {4380, 224}, {4888, 192}, {5152, 256},
                                  {5796, 320}, {6216, 320}, {6720, 128}, {6784, 160}, {6912, 256}};
}  // namespace

void SetupEnemies114(PlatformWindow* window) {
    PlaceLastSet(AllChargers, kMap114Gunners, kMap114Patrollers, kMap114Guards, window);
}
void SetupEnemies116(PlatformWindow* window) {
    PlaceLastSet(MixedPatrollerInit, kMap116Gunners, kMap116Patrollers, kMap116Guards, window);
}
void SetupEnemies118(PlatformWindow* window) {
    PlaceLastSet(MixedPatrollerInit, kMap118Gunners, kMap118Patrollers, kMap118Guards, window);
}
void SetupEnemies120(PlatformWindow* window) {
    PlaceLastSet(MixedPatrollerInit, kMap120Gunners, kMap120Patrollers, kMap120Guards, window);
}
void SetupEnemies122(PlatformWindow* window) {
    PlaceLastSet(AllJumpers, kMap122Gunners, kMap122Patrollers, kMap122Guards, window);
}
// PlaceLastSet has to run first, because the loop reads back the world positions it stored in the
// records.
void SetupEnemies130(PlatformWindow* window) {
    PlaceLastSet(AllChargers, kMap130Gunners, kMap130Patrollers, kMap130Guards, window);
    // The loop does not look at the state. With full lists every record has a listed position; a
    // shorter list would send PlaceEnemy the coordinates of records that are out of play.
    for (int i = 0; i < kEnemyRecords; ++i) {
        PlaceEnemy(g_FootSoldiers[i].body, g_FootSoldiers[i].worldX, g_FootSoldiers[i].worldY, false);
        PlaceEnemy(g_Patrollers[i].body, g_Patrollers[i].worldX, g_Patrollers[i].worldY, false);
        PlaceEnemy(g_SlowGuards[i].body, g_SlowGuards[i].worldX, g_SlowGuards[i].worldY, false);
    }
}

void UpdateEnemies114(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, ChargerKinds); }
void DrawEnemies114(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, ChargerKinds); }
void UpdateEnemies116(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, MixedKinds); }
void DrawEnemies116(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, MixedKinds); }
// Covers all twenty indices although the gunners end at 9, because the patrollers and slow guards
// fill the upper half too.
void UpdateEnemies118(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, FewGunnersKinds); }
void DrawEnemies118(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, FewGunnersKinds); }
void DrawEnemies120(PlatformWindow* window) { DrawEnemies118(window); }
