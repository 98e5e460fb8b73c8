/*
 * Sets up, updates and draws the enemies of the middle field maps, in blocks of ten or twenty
 * records per array. PlaceBandSet fills the three arrays from point lists for most maps; maps 78,
 * 90 and 98 place their blocks themselves. The update and draw then hand a row function to the
 * windowed routines, which gives the kinds at each index. Two event flags steer the result: one
 * turns some foot soldiers into gunners, the other swaps map 98's small set for its full one. Both
 * are read afresh at set-up, update and draw, so these agree only while a flag keeps its value.
 */
#include "enemies/sets/sets_62_to_112.h"

#include <cstddef>

#include "enemies/gunner.h"
#include "enemies/patroller.h"
#include "enemies/sets/set_routines.h"
#include "enemies/slow_guard.h"
#include "enemies/swordsman.h"
#include "state/event_flags.h"

namespace {

// Serves both as a block size and as the first index of the upper half.
constexpr int kHalf = 10;
// The windowed calls take the last index, so a set of ten runs from 0 to 9.
constexpr int kLastOfHalf = kHalf - 1;
constexpr int kLastRecord = kEnemyRecords - 1;

// Map 78's floor, 357 to 7256, where its enemies stand and come back with the same hit points.
constexpr SpawnStretch kMap78Floor = {7256, 6900};
// Passed for all three arrays when a record comes back, whereas the set-up passes kBandHp.
constexpr std::int32_t kMap78ComebackHp = 2500;

// Foot soldier i is a gunner when i mod 3 is 1 and the gunners have joined (their flag counts only
// while it is exactly 1); the set-up, the update and the draw each ask again.
bool IsGunner(int i) { return i % 3 == 1 && g_EventFlags[kFlagCurseCut] == 1; }
// Map 98 holds its full set from here on.
bool FullFortress() { return g_EventFlags[kFlagGeneralInTheStreet] != 0; }

// Returns the initialiser for an index without running it. It shares its test with
// GunnerRuleKinds, so a record is initialised as the same kind it is later updated and drawn as.
// With the flag at 1, indices 1, 4 and 7 of the first ten are gunners; with the flag at 0 or 2,
// none is.
FootSoldierOp GunnerRuleInit(int i) { return IsGunner(i) ? InitGunner : InitFootSoldier; }

// Only the first slot depends on the index and the flag. Patrollers and slow guards are the same
// throughout.
EnemySetRow GunnerRuleKinds(int i) { return {IsGunner(i) ? &kGunner : &kSwordsman, &kPatroller, &kSlowGuard}; }
// Leaves the gunner flag out, in step with SetupEnemies78, which initialises all its foot soldiers
// with InitFootSoldierK09.
EnemySetRow Map78Kinds(int) { return {&kSwordsmanPlain, &kPatroller, &kSlowGuard}; }
// The first slot is null because SetupEnemies90 never touches g_FootSoldiers.
EnemySetRow Map90Kinds(int) { return {nullptr, &kPatroller, &kSlowGuard}; }
// Before the flag, index 3 gives only a slow guard and index 12 gives three nulls. After it, index
// 3 gives gunner, jumper, slow guard and index 12 gives null, jumper, slow guard. These cases
// mirror the block sizes in SetupEnemies98 and must change with them.
EnemySetRow Map98Kinds(int i) {
    // Read once so that the three slots of a row cannot disagree.
    const bool full = FullFortress();
    return {full && i < kHalf ? &kGunner : nullptr, full ? &kPatrollerJumper : nullptr,
            full || i < kHalf ? &kSlowGuard : nullptr};
}
// Gunners at every index, with no test of the gunner flag, because the set-ups that use this row
// pass InitGunner itself.
EnemySetRow Map100Kinds(int) { return {&kGunner, &kPatroller, &kSlowGuard}; }
// Differs from the row above only in the patroller kind. The set-ups behind both rows use
// InitPatrollerByLevel, so the row alone decides whether a patroller is run as a jumper.
EnemySetRow JumperKinds(int) { return {&kGunner, &kPatrollerJumper, &kSlowGuard}; }

// Takes the length from the array's type, so the alive count follows a list when points are added
// or removed. The cast gives the int that PlaceRecords is called with.
template <std::size_t N>
constexpr int Alive(const SetPoint (&)[N]) {
    return static_cast<int>(N);
}

// One map's three blocks: records 0 to count-1 of each array initialised and brought into play with
// their band's hit points, the listed ones placed, the rest set back out of play.
template <typename FootInit, std::size_t F, std::size_t P, std::size_t G>
void PlaceBandSet(int count, FootInit footInit, const SetPoint (&foot)[F], const SetPoint (&patrollers)[P],
                  const SetPoint (&guards)[G], PlatformWindow* window) {
    // footInit is passed on as it came. It may be a chooser by index, as GunnerRuleInit is, or an
    // initialiser itself, as InitGunner is. No list may be longer than count.
    PlaceRecords(g_FootSoldiers, footInit, count, foot, Alive(foot), kBandHp, window);
    PlaceRecords(g_Patrollers, InitPatrollerByLevel, count, patrollers, Alive(patrollers), kBandHp, window);
    PlaceRecords(g_SlowGuards, InitSlowGuard, count, guards, Alive(guards), kBandHp, window);
}

// Seven points in a block of ten, so foot soldiers 7 to 9 are out of play. With the gunner flag at
// 1 this map shows two gunners, at (644, 320) and (2816, 288); index 7 would be the third but has
// no point.
const SetPoint kMap62Foot[] = {{672, 320}, {644, 320}, {1600, 320}, {2724, 288}, {2816, 288}, {3464, 256}, {3836, 256}};
const SetPoint kMap62Patrollers[] = {{952, 256},  {1084, 256}, {2240, 320}, {2152, 320},
                                     {5036, 192}, {6024, 128}, {6524, 288}, {6692, 288}};
const SetPoint kMap62Guards[] = {{1008, 256}, {1736, 256}, {1796, 256}, {2284, 32}, {3120, 320}, {6676, 288}};
// The position in a foot list decides who becomes a gunner. Here indices 1, 4 and 7 are the points
// at x 1384, 4904 and 7376, so reordering the list would move the gunners.
const SetPoint kMap64Foot[] = {{1288, 320}, {1384, 320}, {1568, 320}, {3136, 160}, {4904, 128},
                               {4884, 224}, {7248, 320}, {7376, 320}, {7456, 320}, {7628, 320}};
const SetPoint kMap64Patrollers[] = {{1416, 32},  {1572, 32},  {2372, 192}, {6020, 224}, {6348, 256},
                                     {6492, 256}, {7136, 320}, {7256, 320}, {7332, 320}, {7616, 320}};
const SetPoint kMap64Guards[] = {{1356, 192}, {1432, 192}, {3076, 128}, {3920, 320}, {5400, 224},
                                 {5668, 224}, {7176, 320}, {7248, 320}, {7384, 320}, {7512, 320}};
const SetPoint kMap70Foot[] = {{1016, 288}, {1124, 288}, {2320, 320}, {2468, 320}, {2500, 320},
                               {3272, 160}, {3896, 224}, {4044, 224}, {6104, 160}, {7276, 160}};
const SetPoint kMap70Patrollers[] = {{1412, 320}, {1896, 288}, {3424, 192}, {3620, 192}, {3668, 192},
                                     {5148, 320}, {5444, 192}, {6180, 160}, {6256, 160}, {7272, 160}};
const SetPoint kMap70Guards[] = {{884, 320},  {1556, 320}, {2116, 288}, {2880, 160}, {3456, 192},
                                 {3752, 224}, {4632, 320}, {4896, 320}, {5344, 320}, {6556, 96}};
// Ten points for a block of twenty, so the gunner rule has records 1, 4 and 7 to act on in play.
const SetPoint kMap84Foot[] = {{756, 320}, {940, 320}, {2660, 96},  {4008, 160}, {4168, 160},
                               {6520, 32}, {6652, 32}, {6328, 320}, {6744, 320}, {7152, 32}};
const SetPoint kMap84Patrollers[] = {{1200, 288}, {1856, 256}, {3060, 96},  {3648, 160}, {4516, 160},
                                     {5308, 192}, {5124, 192}, {5856, 320}, {6956, 192}, {7260, 32}};
const SetPoint kMap84Guards[] = {{852, 320}, {1496, 256}, {1904, 256}, {2048, 256}, {3196, 96},
                                 {3528, 96}, {4376, 160}, {6128, 160}, {6336, 256}, {7012, 32}};
// Twenty points here and in the guard list, so the whole of both arrays is in play.
const SetPoint kMap90Patrollers[] = {{576, 320},  {1212, 256}, {1368, 256}, {1504, 256}, {1884, 320},
                                     {2400, 320}, {2500, 192}, {2560, 192}, {2704, 160}, {2800, 160},
                                     {3056, 288}, {3544, 288}, {3600, 288}, {4004, 288}, {4160, 320},
                                     {4300, 320}, {4452, 320}, {4832, 320}, {4940, 288}, {5188, 288}};
const SetPoint kMap90Guards[] = {{760, 224},  {848, 224},  {1440, 256}, {1664, 288}, {1760, 320},
                                 {2188, 320}, {2276, 320}, {3088, 224}, {3172, 224}, {3192, 224},
                                 {3444, 288}, {3480, 288}, {3840, 288}, {3908, 288}, {4072, 288},
                                 {4556, 320}, {4704, 320}, {5532, 288}, {5784, 288}, {6288, 192}};
// Point 4, (3588, 224), is also slow guard point 5, so two enemies start on the same spot.
const SetPoint kMap94Foot[] = {{788, 320},  {1704, 288}, {2340, 288}, {3296, 224}, {3588, 224},
                               {5476, 320}, {5624, 320}, {6704, 288}, {7044, 288}, {7132, 288}};
const SetPoint kMap94Patrollers[] = {{932, 256}, {1652, 288}, {1844, 288}, {2188, 288}, {3056, 256},
                                     {4624, 64}, {4840, 64},  {6572, 288}, {6760, 288}, {7256, 288}};
const SetPoint kMap94Guards[] = {{884, 320},  {1240, 224}, {1340, 224}, {2628, 288}, {2996, 288},
                                 {3588, 224}, {5288, 320}, {6856, 288}, {7112, 288}, {7280, 288}};
// With twenty foot soldiers the gunner rule picks seven: 1, 4, 7, 10, 13, 16 and 19. Point 18,
// (7072, 320), also appears in the patroller and guard lists, so three enemies start together
// there.
const SetPoint kMap96Foot[] = {{556, 288},  {752, 288},  {936, 288},  {1584, 256}, {2296, 224},
                               {2444, 224}, {3396, 160}, {3508, 160}, {4184, 160}, {4472, 160},
                               {4688, 224}, {4752, 224}, {5712, 224}, {6288, 288}, {6380, 288},
                               {6496, 288}, {7112, 320}, {7276, 320}, {7072, 320}, {7480, 320}};
const SetPoint kMap96Patrollers[] = {{1172, 288}, {1284, 288}, {1708, 256}, {1832, 256}, {1940, 256},
                                     {2128, 224}, {3236, 224}, {3768, 160}, {3904, 160}, {4032, 160},
                                     {5048, 224}, {5240, 224}, {5308, 224}, {5780, 224}, {5956, 288},
                                     {7008, 320}, {7108, 320}, {7236, 320}, {7276, 320}, {7072, 320}};
const SetPoint kMap96Guards[] = {{644, 288},  {1448, 288}, {1828, 256}, {2100, 224}, {2196, 224},
                                 {2636, 224}, {2960, 224}, {3612, 160}, {4248, 160}, {4332, 160},
                                 {4572, 192}, {4900, 224}, {5328, 224}, {5528, 224}, {6144, 288},
                                 {6468, 288}, {6852, 288}, {7192, 320}, {7072, 320}, {7524, 320}};
// The small set, slow guards only. Ten points are needed, because the set-up passes kHalf as the
// alive count.
const SetPoint kMap98BeforeGuards[] = {{888, 320},  {1528, 192}, {2100, 224}, {2224, 224}, {2640, 288},
                                       {3424, 320}, {3800, 192}, {5148, 320}, {6216, 192}, {7248, 256}};
// Ten gunners against twenty patrollers and twenty guards in the full set; Map98Kinds stops naming
// gunners at the same index.
const SetPoint kMap98AfterGunners[] = {{928, 320},  {992, 288},  {1088, 256}, {1184, 224}, {3648, 288},
                                       {3712, 224}, {5376, 320}, {5824, 224}, {6116, 192}, {7516, 224}};
const SetPoint kMap98AfterPatrollers[] = {{1332, 192}, {1416, 192}, {1564, 192}, {2156, 224}, {2208, 224},
                                          {2884, 320}, {2980, 320}, {3352, 320}, {3408, 320}, {3524, 320},
                                          {3884, 192}, {4188, 192}, {4388, 192}, {4516, 256}, {5064, 320},
                                          {6216, 192}, {6320, 192}, {6640, 256}, {6756, 256}, {7144, 256}};
const SetPoint kMap98AfterGuards[] = {{1492, 192}, {1684, 192}, {2112, 224}, {2568, 288}, {2632, 288},
                                      {2700, 288}, {2776, 288}, {3436, 320}, {3472, 320}, {3579, 320},
                                      {3772, 192}, {3828, 192}, {4300, 192}, {4736, 320}, {4828, 320},
                                      {5152, 320}, {6936, 256}, {7288, 256}, {7424, 256}, {7556, 224}};
const SetPoint kMap100Gunners[] = {{736, 288},  {800, 224},  {832, 192},  {864, 160},  {3232, 288},
                                   {3272, 256}, {4036, 288}, {4768, 256}, {5276, 192}, {5840, 256}};
const SetPoint kMap100Patrollers[] = {{1000, 128}, {1260, 128}, {1588, 160}, {2260, 320}, {2572, 320},
                                      {3128, 288}, {3432, 192}, {3744, 288}, {5624, 256}, {6108, 288}};
const SetPoint kMap100Guards[] = {{1048, 128}, {1144, 128}, {1728, 224}, {2148, 320}, {2628, 320},
                                  {4124, 288}, {4380, 288}, {4448, 288}, {5944, 288}, {6044, 288}};
const SetPoint kMap106Gunners[] = {{872, 320},  {1216, 256}, {1792, 224}, {2496, 224}, {2656, 128},
                                   {2756, 192}, {3828, 288}, {4128, 288}, {5436, 288}, {6144, 288}};
const SetPoint kMap106Patrollers[] = {{776, 320},  {1476, 224}, {2144, 320}, {3072, 320}, {3140, 320},
                                      {4744, 288}, {5768, 256}, {5992, 256}, {6312, 320}, {6920, 320}};
const SetPoint kMap106Guards[] = {{1396, 224}, {2184, 320}, {3200, 320}, {3416, 320}, {4304, 256},
                                  {4404, 256}, {5636, 256}, {6428, 320}, {6744, 320}, {6800, 320}};
// Point 2, (736, 160), is also the first slow guard point, so a gunner and a guard start on the
// same spot.
const SetPoint kMap112Gunners[] = {{608, 256},  {640, 224},  {736, 160},  {1056, 192}, {1128, 192},
                                   {1836, 256}, {2276, 320}, {2688, 160}, {2912, 160}, {3588, 224},
                                   {3948, 224}, {5428, 192}, {6400, 224}, {6656, 64},  {7168, 256}};
const SetPoint kMap112Patrollers[] = {{820, 96},   {928, 128},  {976, 128},  {1536, 192}, {2084, 288},
                                      {2196, 320}, {3164, 320}, {3712, 256}, {3776, 288}, {4484, 320},
                                      {4780, 320}, {5120, 288}, {5312, 320}, {6400, 128}, {6912, 160}};
const SetPoint kMap112Guards[] = {{736, 160},  {1360, 256}, {1396, 256}, {1952, 320}, {2708, 320}, {3128, 320},
                                  {3380, 320}, {4256, 256}, {4588, 320}, {4636, 320}, {5856, 320}, {5936, 320},
                                  {5992, 320}, {6048, 320}, {6860, 128}, {7008, 192}};
}  // namespace

// Records 10 to 19 are not touched by a block of ten. That is enough where the update and draw
// stop at kLastOfHalf.
void SetupEnemies62(PlatformWindow* window) {
    PlaceBandSet(kHalf, GunnerRuleInit, kMap62Foot, kMap62Patrollers, kMap62Guards, window);
}
void SetupEnemies64(PlatformWindow* window) {
    PlaceBandSet(kHalf, GunnerRuleInit, kMap64Foot, kMap64Patrollers, kMap64Guards, window);
}
void SetupEnemies70(PlatformWindow* window) {
    PlaceBandSet(kHalf, GunnerRuleInit, kMap70Foot, kMap70Patrollers, kMap70Guards, window);
}
// Maps 84 and 94 take all twenty records of each array and keep ten.
void SetupEnemies84(PlatformWindow* window) {
    // The larger count matters because the draw for this map covers records 0 to 19: the upper ten
    // are initialised and set out of play instead of keeping what an earlier map left in them.
    PlaceBandSet(kEnemyRecords, GunnerRuleInit, kMap84Foot, kMap84Patrollers, kMap84Guards, window);
}
void SetupEnemies94(PlatformWindow* window) {
    PlaceBandSet(kEnemyRecords, GunnerRuleInit, kMap94Foot, kMap94Patrollers, kMap94Guards, window);
}
// Same row function as the draw below, so a foot soldier is drawn as the kind it was updated as.
void UpdateEnemies62(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastOfHalf, GunnerRuleKinds); }
void DrawEnemies62(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastOfHalf, GunnerRuleKinds); }

// No point lists: all twenty records of each array are scattered over the one stretch, sixty
// enemies in total. The same stretch is used for the comebacks in UpdateEnemies78.
void SetupEnemies78(PlatformWindow* window) {
    PlaceRecordsAtRandom(g_FootSoldiers, InitFootSoldierK09, kEnemyRecords, kMap78Floor, kBandHp, window);
    PlaceRecordsAtRandom(g_Patrollers, InitPatrollerByLevel, kEnemyRecords, kMap78Floor, kBandHp, window);
    PlaceRecordsAtRandom(g_SlowGuards, InitSlowGuard, kEnemyRecords, kMap78Floor, kBandHp, window);
}
void UpdateEnemies78(PlatformWindow* window) {
    // Runs before the comeback loop, so a record that goes absent during this update is offered a
    // comeback in the same call.
    UpdateEnemySetWindowed(window, 0, kLastRecord, Map78Kinds);
    // Goes over every record and passes no window, so a comeback does not depend on where the view
    // is.
    for (int i = 0; i < kEnemyRecords; ++i) {
        RespawnIfAbsent(g_FootSoldiers[i], kMap78Floor, kMap78ComebackHp);
        RespawnIfAbsent(g_Patrollers[i], kMap78Floor, kMap78ComebackHp);
        RespawnIfAbsent(g_SlowGuards[i], kMap78Floor, kMap78ComebackHp);
    }
}
void DrawEnemies78(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, Map78Kinds); }

// Foot soldiers are left as they were; Map90Kinds has null in their slot, which keeps old records
// from being given a kind.
void SetupEnemies90(PlatformWindow* window) {
    PlaceRecords(g_Patrollers, InitPatrollerByLevel, kEnemyRecords, kMap90Patrollers, Alive(kMap90Patrollers), kBandHp,
                 window);
    PlaceRecords(g_SlowGuards, InitSlowGuard, kEnemyRecords, kMap90Guards, Alive(kMap90Guards), kBandHp, window);
}
void UpdateEnemies90(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, Map90Kinds); }
void DrawEnemies90(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, Map90Kinds); }

// The lists are as long as the block, twenty points each, so no record is left out of play.
void SetupEnemies96(PlatformWindow* window) {
    PlaceBandSet(kEnemyRecords, GunnerRuleInit, kMap96Foot, kMap96Patrollers, kMap96Guards, window);
}
void UpdateEnemies96(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, GunnerRuleKinds); }
// Covers the same range with the same row as UpdateEnemies96. On a map that keeps ten of its
// twenty, the upper records are in the range but out of play.
void DrawEnemies84(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, GunnerRuleKinds); }

// Chooses between two sets by the fortress flag. The flag has to hold its final value before this
// runs, because Map98Kinds follows it at once while the records do not.
void SetupEnemies98(PlatformWindow* window) {
    // Needed in both cases: the small set fills only slow guards 0 to 9, and the full set has no
    // block for foot soldiers 10 to 19.
    SetRecordsAbsent(kHalf, kLastRecord);
    if (!FullFortress()) {
        // Foot soldiers and patrollers 0 to 9 are not touched on this path. Map98Kinds gives them
        // null until the flag is set.
        PlaceRecords(g_SlowGuards, InitSlowGuard, kHalf, kMap98BeforeGuards, kHalf, kBandHp, window);
        return;
    }
    // The alive counts in this function are written out instead of taken from Alive, so changing
    // the length of a list means changing the count beside it.
    PlaceRecords(g_FootSoldiers, InitGunner, kHalf, kMap98AfterGunners, kHalf, kBandHp, window);
    PlaceRecords(g_Patrollers, InitPatrollerByLevel, kEnemyRecords, kMap98AfterPatrollers, kEnemyRecords, kBandHp,
                 window);
    PlaceRecords(g_SlowGuards, InitSlowGuard, kEnemyRecords, kMap98AfterGuards, kEnemyRecords, kBandHp, window);
}
// Takes the full range for both sets; with the small one, rows 10 to 19 hold three nulls.
void UpdateEnemies98(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, Map98Kinds); }
void DrawEnemies98(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, Map98Kinds); }

void SetupEnemies100(PlatformWindow* window) {
    // PlaceBandSet fills only records 0 to 9 here, so this is what puts 10 to 19 out of play. It
    // must come first, or it would take the placed enemies away again.
    SetRecordsAbsent(0, kLastRecord);
    PlaceBandSet(kHalf, InitGunner, kMap100Gunners, kMap100Patrollers, kMap100Guards, window);
}
void SetupEnemies106(PlatformWindow* window) {
    // Same order as on map 100: clear everything, then place the ten.
    SetRecordsAbsent(0, kLastRecord);
    PlaceBandSet(kHalf, InitGunner, kMap106Gunners, kMap106Patrollers, kMap106Guards, window);
}
void UpdateEnemies100(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastOfHalf, Map100Kinds); }
// Map 106 is set up just as map 100 is, apart from its points; its patrollers become jumpers only
// through this row.
void UpdateEnemies106(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastOfHalf, JumperKinds); }
void DrawEnemies100(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastOfHalf, Map100Kinds); }

// Every record initialised; fifteen gunners, fifteen patrollers and sixteen slow guards placed.
void SetupEnemies112(PlatformWindow* window) {
    // Clears the arrays before the block of twenty is filled. Gunners and patrollers 15 to 19 and
    // slow guards 16 to 19 have no point and stay out of play.
    SetRecordsAbsent(0, kLastRecord);
    PlaceBandSet(kEnemyRecords, InitGunner, kMap112Gunners, kMap112Patrollers, kMap112Guards, window);
}
// Runs to record 19 because the lists go past ten; a range ending at kLastOfHalf would leave
// gunners 10 to 14 standing unprocessed.
void UpdateEnemies112(PlatformWindow* window) { UpdateEnemySetWindowed(window, 0, kLastRecord, JumperKinds); }
void DrawEnemies112(PlatformWindow* window) { DrawEnemySetWindowed(window, 0, kLastRecord, JumperKinds); }
