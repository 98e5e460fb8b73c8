// The gauge specials of control mode 1 and weapons 1 to 8, right-facing, as scripts; weapons 5
// to 8 run by their own phase counters, which no use resets.
#include "engine/reset.h"
#include "engine/sound_slots.h"
#include "field/attacks/attack_routines.h"
#include "field/attacks/attack_script.h"
#include "state/attack_state.h"

using namespace attack_script;

namespace {

// Control mode 1: a strike to both sides, a breath, the same strike upside down.
// clang-format off
constexpr Row kModeOne[] = {
    {.from = 0, .to = 24, .box = Box(L(-32), R(32)), .cell = Cells(2, 4, 4), .pose = Pose0(P(4, 7)), .flags = kHurts},
    {.from = 25, .to = 28, .box = Stays(), .cell = CellsStay(), .pose = Pose0(P(3, 7))},
    {.from = 29, .to = 54, .box = Box(L(-32), R(32), T(16), B()), .cell = Cells(2, 4, 4).Flipped(),
     .pose = Pose0(P(4, 7))},
    {.from = 55, .to = kOrMore, .flags = kEndOnly},
};
// clang-format on

// Weapon 1: the box is set once in front of her and left there.
constexpr Row kWeaponOne[] = {
    {.from = 0, .to = 0, .box = Box(L(16), R(48)), .cell = Cells(6, 7, 2), .pose = NoPose(), .flags = kHurts | kSound},
    {.from = 1, .to = 24, .box = Stays(), .cell = Cells(6, 7, 2), .pose = ByMode(P(1, 1), P(1, 8))},
    {.from = 25, .to = 25, .box = Stays(), .cell = CellsStay(), .pose = NoPose(), .flags = kSound},
    {.from = 26, .to = 49, .box = Stays(), .cell = Cells(8, 9, 2), .pose = ByMode(P(0, 4), P(0, 8))},
    {.from = 50, .to = kOrMore, .flags = kEndOnly},
};
// The left special's first frame is drawn unmirrored.
constexpr Row kWeaponOneLeft[] = {
    {.from = 0, .to = 0, .cell = Restyle(Mirror::kNone)},
};

// Weapon 2: a short silent thrust that never reaches behind her.
constexpr Row kWeaponTwo[] = {
    {.from = 0, .to = 0, .box = OnH()},
    {.from = 1, .to = 4, .box = Stays(), .cell = Cell(4, 3), .pose = ByMode(P(1, 1), P(1, 8)), .flags = kHurts},
    {.from = 5, .to = 9, .box = Kept(R(), R(64)), .cell = Cells(7, 8, 3), .pose = ByMode(P(0, 4), P(2, 8))},
    {.from = 10, .to = kOrMore, .flags = kEndHitOff},
};

// Weapons 3 and 4: a flurry with a random frame, pose and fresh sound every tick.
constexpr Row kWeaponThree[] = {
    {.from = 0, .to = 149, .box = Box(L(), R(32)), .cell = Cells(8, 9, 4), .flags = kHurts | kFlurry | kSound},
    {.from = 150, .to = kOrMore, .flags = kEndHitOff},
};

constexpr std::uint16_t kPhaseSound = kSound | kSoundOnEntry;

// Weapon 5: one sweep, then the same sweep upside down, every 60 phases.
// clang-format off
constexpr Row kWeaponFive[] = {
    {.from = 0, .to = 29, .box = Box(L(-64), R(128)), .cell = Cells(9, 15, 5), .pose = Pose0(P(3, 8)),
     .flags = kHurts | kPhaseSound},
    {.from = 30, .to = 59, .box = Box(L(-64), R(128)), .cell = Cells(9, 15, 5).Flipped(), .pose = Pose0(P(4, 8)),
     .flags = kHurts | kPhaseSound},
    {.from = 60, .to = kOrMore, .flags = kReset},
};

// Weapon 6: the sweep to the front and to the back, upright and upside down.
constexpr Row kWeaponSix[] = {
    {.from = 0, .to = 9, .box = Box(L(-64), R(128)), .cell = Cells(9, 15, 5), .pose = Pose0(P(3, 8)),
     .flags = kPhaseSound},
    {.from = 10, .to = 19, .box = Box(L(-64), R(128)), .cell = Cells(9, 15, 5).Flipped(), .pose = Pose0(P(4, 8)),
     .flags = kPhaseSound},
    {.from = 20, .to = 29, .box = Box(L(-128), R(64)), .cell = Cells(9, 15, 5).Mirrored(), .pose = Pose0(P(3, 8)),
     .flags = kPhaseSound},
    {.from = 30, .to = 39, .box = Box(L(-128), R(64)), .cell = Cells(9, 15, 5).Mirrored().Flipped(),
     .pose = Pose0(P(4, 8)), .flags = kPhaseSound},
    {.from = 40, .to = kOrMore, .flags = kReset},
};

// Weapon 7: behind, both sides, in front, both sides.
constexpr Row kWeaponSeven[] = {
    {.from = 0, .to = 9, .box = Box(L(-128), R()), .cell = Cells(7, 11, 6), .pose = Pose0(P(4, 8)),
     .flags = kPhaseSound},
    {.from = 10, .to = 29, .box = Box(L(-128), R(128)), .cell = Cells(7, 15, 6), .pose = Pose0(P(2, 8))},
    {.from = 30, .to = 39, .box = Box(L(), R(128)), .cell = Cells(11, 15, 6), .pose = Pose0(P(1, 8)),
     .flags = kPhaseSound},
    {.from = 40, .to = 59, .box = Box(L(-128), R(128)), .cell = Cells(7, 15, 6), .pose = Pose0(P(0, 8))},
    {.from = 60, .to = kOrMore, .flags = kReset},
};

// Weapon 8: a close strike and a wide one, then both upside down; the reset does not advance,
// so every cycle starts with its sound.
constexpr Row kWeaponEight[] = {
    {.from = 0, .to = 4, .box = Box(L(-32), R(32)), .cell = Cells(4, 6, 15), .pose = Pose0(P(6, 8)),
     .flags = kPhaseSound},
    {.from = 5, .to = 14, .box = Box(L(-128), R(128)), .cell = Cells(0, 12, 15), .pose = Pose0(P(7, 8))},
    {.from = 15, .to = 19, .box = Box(L(-32), R(32)), .cell = Cells(4, 6, 15).Flipped(), .pose = Pose0(P(6, 8)),
     .flags = kPhaseSound},
    {.from = 20, .to = 29, .box = Box(L(-128), R(128)), .cell = Cells(0, 12, 15).Flipped(), .pose = Pose0(P(7, 8))},
    {.from = 30, .to = kOrMore, .flags = kReset | kResetHolds},
};
// clang-format on

constexpr std::int16_t kShortCycleLastTick = 151;  // weapon 5: 152 calls
constexpr std::int16_t kLongCycleLastTick = 211;   // weapons 6 to 8: 212 calls

// Each phase special's own counter, right and left apart.
std::int32_t g_PhaseFiveRight, g_PhaseFiveLeft, g_PhaseSixRight, g_PhaseSixLeft;
std::int32_t g_PhaseSevenRight, g_PhaseSevenLeft, g_PhaseEightRight, g_PhaseEightLeft;

constexpr Twin kMirrorTwin{};
constexpr Twin kMirrorPlusTwin{true, Mirror::kMirroredPlus};
// Only the heroine turns: the sweep keeps the right routine's box and picture (and its sounds,
// so a sweep sounds the same whichever way she faces).
constexpr Twin kPoseOnlyTwin{false, Mirror::kNone};

const Script kModeOneRight{.rows = kModeOne};
const Script kModeOneLeft{.rows = kModeOne, .left = true, .twin = kMirrorTwin};
const Script kWeaponOneRight{.rows = kWeaponOne};
const Script kWeaponOneLeftScript{.rows = kWeaponOne, .overrides = kWeaponOneLeft, .left = true};
const Script kWeaponTwoRight{.rows = kWeaponTwo};
const Script kWeaponTwoLeft{.rows = kWeaponTwo, .left = true, .twin = kMirrorPlusTwin};
const Script kWeaponThreeRight{.rows = kWeaponThree};
const Script kWeaponThreeLeft{.rows = kWeaponThree, .left = true, .twin = kMirrorPlusTwin};

const Script kWeaponFiveRight{.rows = kWeaponFive, .phase = &g_PhaseFiveRight, .lastTick = kShortCycleLastTick};
// clang-format off
const Script kWeaponFiveLeft{.rows = kWeaponFive, .left = true, .twin = kPoseOnlyTwin, .phase = &g_PhaseFiveLeft,
                             .lastTick = kShortCycleLastTick};
const Script kWeaponSixRight{
    .rows = kWeaponSix, .phase = &g_PhaseSixRight, .lastTick = kLongCycleLastTick, .hurtsEveryCall = true};
const Script kWeaponSixLeft{.rows = kWeaponSix, .left = true, .twin = kPoseOnlyTwin, .phase = &g_PhaseSixLeft,
                            .lastTick = kLongCycleLastTick, .hurtsEveryCall = true};
const Script kWeaponSevenRight{
    .rows = kWeaponSeven, .phase = &g_PhaseSevenRight, .lastTick = kLongCycleLastTick, .hurtsEveryCall = true};
const Script kWeaponSevenLeft{.rows = kWeaponSeven, .left = true, .twin = kMirrorTwin, .phase = &g_PhaseSevenLeft,
                              .lastTick = kLongCycleLastTick, .hurtsEveryCall = true};
const Script kWeaponEightRight{.rows = kWeaponEight, .soundSlot = kSoundSlotHeavyBlade, .soundTimes = 2,
                               .phase = &g_PhaseEightRight, .lastTick = kLongCycleLastTick, .hurtsEveryCall = true};
const Script kWeaponEightLeft{.rows = kWeaponEight, .left = true, .twin = kPoseOnlyTwin, .soundSlot = kSoundSlotHeavyBlade,
                              .soundTimes = 2, .phase = &g_PhaseEightLeft, .lastTick = kLongCycleLastTick,
                              .hurtsEveryCall = true};
// clang-format on

}  // namespace

std::int32_t ModeOneSpecialRight() { return RunAttackScript(kModeOneRight); }
std::int32_t ModeOneSpecialLeft() { return RunAttackScript(kModeOneLeft); }
std::int32_t WeaponOneSpecialRight() { return RunAttackScript(kWeaponOneRight); }
std::int32_t WeaponOneSpecialLeft() { return RunAttackScript(kWeaponOneLeftScript); }
std::int32_t WeaponTwoSpecialRight() { return RunAttackScript(kWeaponTwoRight); }
std::int32_t WeaponTwoSpecialLeft() { return RunAttackScript(kWeaponTwoLeft); }
std::int32_t WeaponThreeSpecialRight() { return RunAttackScript(kWeaponThreeRight); }
std::int32_t WeaponThreeSpecialLeft() { return RunAttackScript(kWeaponThreeLeft); }
std::int32_t WeaponFiveSpecialRight() { return RunAttackScript(kWeaponFiveRight); }
std::int32_t WeaponFiveSpecialLeft() { return RunAttackScript(kWeaponFiveLeft); }
std::int32_t WeaponSixSpecialRight() { return RunAttackScript(kWeaponSixRight); }
std::int32_t WeaponSixSpecialLeft() { return RunAttackScript(kWeaponSixLeft); }
std::int32_t WeaponSevenSpecialRight() { return RunAttackScript(kWeaponSevenRight); }
std::int32_t WeaponSevenSpecialLeft() { return RunAttackScript(kWeaponSevenLeft); }
std::int32_t WeaponEightSpecialRight() { return RunAttackScript(kWeaponEightRight); }
std::int32_t WeaponEightSpecialLeft() { return RunAttackScript(kWeaponEightLeft); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_PhaseFiveRight, g_PhaseFiveLeft, g_PhaseSixRight, g_PhaseSixLeft, g_PhaseSevenRight,
                               g_PhaseSevenLeft, g_PhaseEightRight, g_PhaseEightLeft);
