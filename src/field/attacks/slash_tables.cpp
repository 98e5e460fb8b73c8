// The normal attacks of weapons 0 to 8, right-facing, as scripts by tick; the left routines run
// their right twin's rows mirrored, with their departures as override rows.
#include "engine/reset.h"
#include "engine/sound_slots.h"
#include "field/attacks/attack_routines.h"
#include "field/attacks/attack_script.h"
#include "state/attack_state.h"

using namespace attack_script;

namespace {

// Weapon 0: the slash slides away from the heroine; its box keeps the height of tick 1.
constexpr Row kBasicSlash[] = {
    {.from = 0, .to = 1, .box = Box(L(), R(), T(5), B(5)), .cell = Cell(1, 0), .flags = kSwingSound},
    {.from = 2, .to = 3, .box = Move(5), .cell = Cell(2, 0)},
    {.from = 4, .to = 5, .box = Move(5), .cell = Cell(3, 0), .flags = kHurts},
    {.from = 6, .to = 8, .box = Stays(), .cell = Cell(4, 0)},
    {.from = 9, .to = 9, .box = Stays(), .cell = Cell(0, 0), .flags = kStopSwing},
};
// The left slash has cells of its own, drawn unmirrored.
constexpr Row kBasicSlashLeft[] = {
    {.from = 0, .to = 1, .cell = Cell(6, 0)},
    {.from = 2, .to = 5, .cell = Cell(7, 0)},
    {.from = 6, .to = 8, .cell = Cell(9, 0)},
    {.from = 9, .to = 9, .cell = Cell(5, 0)},
};

// Weapon 1: a swing forward and back; a new press in ticks 5 to 24 gives a second swing. Tick 25
// takes its pose with or without it: only its box and sound wait for the press.
// clang-format off
constexpr Row kWeaponOne[] = {
    {.from = 0, .to = 0, .box = OnH(), .cell = Cell(0, 2), .pose = ByMode(P(0, 4), P(1, 8)), .flags = kSound},
    {.from = 1, .to = 4, .box = Move(3), .cell = Cell(0, 2), .flags = kHurts},
    {.from = 5, .to = 19, .box = Kept(R(), R(32)), .cell = Cell(1, 2), .flags = kWindow},
    {.from = 20, .to = 24, .box = MoveWhile(-2, false, kNotLess, kL), .cell = Cell(2, 2), .flags = kWindow},
    {.from = 25, .to = 25, .box = OnH(), .pose = ByMode(P(1, 1), P(0, 8)), .flags = kSound | kKeepsRequest,
     .decision = Decision::kSkipWithout, .skipTo = 60, .either = kEitherPose},
    {.from = 26, .to = 29, .box = MoveWhile(4, false, kLess, kR), .cell = Cell(3, 2)},
    {.from = 30, .to = 34, .box = Kept(R(), R(32)), .cell = Cell(4, 2)},
    {.from = 35, .to = 39, .box = MoveWhile(-4, false, kGreater, kL), .cell = Cell(5, 2)},
    {.from = 40, .to = kOrMore, .flags = kEnd | kEndClearsRequest | kEndClearsLatch},
};
// clang-format on
// Control mode 2 keeps the right-facing cells; the ending call leaves the key latch.
constexpr Row kWeaponOneLeft[] = {
    {.from = 0, .to = 0, .pose = ByMode(P(1, 4), P(1, 8))},
    {.from = 25, .to = 25, .pose = ByMode(P(3, 1), P(0, 8))},
    {.from = 40, .to = kOrMore, .flags = kTakeFlags | kEnd | kEndClearsRequest},
};

// Weapon 2: one heavy stroke.
constexpr Row kWeaponTwo[] = {
    {.from = 0, .to = 0, .box = OnH(), .cell = Cell(0, 3), .pose = ByMode(P(2, 4), P(1, 8)), .flags = kSound},
    {.from = 1, .to = 9, .box = OnH(), .cell = Cell(0, 3), .flags = kHurts},
    {.from = 10, .to = 24, .box = Kept(L(), R(32)), .cell = Cells(1, 2, 3), .pose = ByMode(P(4, 4), P(2, 8))},
    {.from = 25, .to = 26, .box = OnH(), .cell = Cell(3, 3)},
    {.from = 27, .to = kOrMore, .flags = kEndHitOff},
};

// Weapon 3: up to three strokes, decided at ticks 23 and 55; a decision's pose waits for the press.
constexpr PoseRule kW3Second = ByMode(P(0, 4), P(3, 8));
// clang-format off
constexpr Row kWeaponThree[] = {
    {.from = 0, .to = 0, .box = OnH(), .pose = ByMode(P(1, 1), P(0, 8)), .flags = kSound},
    {.from = 1, .to = 4, .box = Stays(), .cell = Cell(0, 4), .flags = kHurts | kWindow},
    {.from = 5, .to = 17, .box = Box(L(), R(32)), .cell = Cells(0, 1, 4), .flags = kWindow},
    {.from = 18, .to = 22, .box = Box(R(), R(32)), .cell = Cell(1, 4), .flags = kWindow},
    {.from = 23, .to = 23, .box = OnH(), .pose = kW3Second, .flags = kSound, .decision = Decision::kSkipWithout,
     .skipTo = 200},
    {.from = 24, .to = 28, .box = Stays(), .cell = Cell(2, 4), .pose = kW3Second},
    {.from = 29, .to = 34, .box = Kept(L(-32), R()), .cell = Cells(2, 3, 4), .pose = kW3Second, .flags = kWindow},
    {.from = 35, .to = 49, .box = Kept(L(-32), R(32)), .cell = Cells(2, 4, 4), .pose = kW3Second, .flags = kWindow},
    {.from = 50, .to = 54, .box = Kept(R(), R(32)), .cell = Cell(4, 4), .pose = kW3Second, .flags = kWindow},
    {.from = 55, .to = 55, .box = OnH(), .pose = kW3Second, .flags = kSound, .decision = Decision::kSkipWithout,
     .skipTo = 200},
    {.from = 56, .to = 59, .box = Box(L(-32), L()), .cell = Cell(5, 4), .pose = ByMode(P(2, 4), P(1, 8))},
    {.from = 60, .to = 69, .box = Kept(L(), R(64)), .cell = Cells(5, 7, 4), .pose = ByMode(P(4, 4), P(2, 8))},
    {.from = 70, .to = 74, .box = Kept(R(), R(64)), .cell = Cells(6, 7, 4), .pose = ByMode(P(4, 4), P(2, 8))},
    {.from = 75, .to = kOrMore, .flags = kEndHitOff},
};
// One row covers two of the twin's, ticks 60 to 69 and 70 to 74. Restyle keeps the cell range of
// whichever twin row the tick falls in, columns 5 to 7 and then 6 to 7, and changes only where the
// backward u run starts: the right edge plus 0.001 instead of less 0.001. The box and pose stay at
// kInherit, and without kTakeFlags the twin's flags stand.
constexpr Row kWeaponThreeLeft[] = {
    {.from = 60, .to = 74, .cell = Restyle(Mirror::kMirroredPlus)},
};

// Weapon 4: weapon 3's first strokes in the later heroine's poses, a longer third stroke that
// takes presses, and a fourth that starts behind her.
constexpr Row kWeaponFour[] = {
    {.from = 0, .to = 0, .box = OnH(), .pose = Pose0(P(0, 8)), .flags = kSound},
    {.from = 1, .to = 4, .box = Stays(), .cell = Cell(0, 4), .flags = kHurts | kWindow},
    {.from = 5, .to = 17, .box = Box(L(), R(32)), .cell = Cells(0, 1, 4), .flags = kWindow},
    {.from = 18, .to = 22, .box = Box(R(), R(32)), .cell = Cell(1, 4), .flags = kWindow},
    {.from = 23, .to = 23, .box = OnH(), .pose = Pose0(P(3, 8)), .flags = kSound, .decision = Decision::kSkipWithout,
     .skipTo = 200},
    {.from = 24, .to = 28, .box = Stays(), .cell = Cell(2, 4), .pose = Pose0(P(3, 8))},
    {.from = 29, .to = 34, .box = Kept(L(-32), R()), .cell = Cells(2, 3, 4), .pose = Pose0(P(3, 8)), .flags = kWindow},
    {.from = 35, .to = 49, .box = Kept(L(-32), R(32)), .cell = Cells(2, 4, 4), .pose = Pose0(P(3, 8)),
     .flags = kWindow},
    {.from = 50, .to = 54, .box = Kept(R(), R(32)), .cell = Cell(4, 4), .pose = Pose0(P(3, 8)), .flags = kWindow},
    {.from = 55, .to = 55, .box = OnH(), .pose = Pose0(P(3, 8)), .flags = kSound, .decision = Decision::kSkipWithout,
     .skipTo = 200},
    {.from = 56, .to = 59, .box = Box(L(-32), L()), .cell = Cell(5, 4), .pose = Pose0(P(1, 8)), .flags = kWindow},
    {.from = 60, .to = 69, .box = Kept(L(), R(64)), .cell = Cells(5, 7, 4), .pose = Pose0(P(2, 8)), .flags = kWindow},
    {.from = 70, .to = 88, .box = Kept(R(), R(64)), .cell = Cells(6, 7, 4), .pose = Pose0(Pm(2, 8)), .flags = kWindow},
    {.from = 89, .to = 89, .box = Box(L(-32), L()), .cell = Cell(10, 0), .pose = Pose0(Pm(2, 8)), .flags = kSound,
     .decision = Decision::kSkipWithout, .skipTo = 200},
    {.from = 90, .to = 90, .box = Box(L(-32), L()), .cell = Cell(10, 0), .pose = Pose0(P(0, 8))},
    {.from = 91, .to = 94, .box = Box(L(-32), R()), .cell = Cells(10, 11, 0), .pose = Pose0(P(0, 8))},
    {.from = 95, .to = 119, .box = Box(L(-32), R(64)), .cell = Cells(10, 13, 0), .pose = Pose0(P(0, 8))},
    {.from = 120, .to = kOrMore, .flags = kEndHitOff},
};
// The poses at 23 and 89 belong to decision rows without kEitherPose, so they show only when a
// press was taken. At 89 she takes the cell (0, 8) one tick before the twin does, whose row 89
// still holds (2, 8). The restyle stops at 69, so ticks 70 to 88 go back to the script's plain
// mirrored cells, unlike weapon 3's, which runs to 74.
constexpr Row kWeaponFourLeft[] = {
    {.from = 23, .to = 23, .pose = Pose0(Pm(0, 8))},
    {.from = 60, .to = 69, .cell = Restyle(Mirror::kMirroredPlus)},
    {.from = 89, .to = 89, .pose = Pose0(Pm(0, 8))},
};

// Weapon 5: a sweep from behind, a second stroke, then a pause and a dash through the world.
// Weapons 5 to 8 show a decision tick's pose (and set its cells) even on the call that ends them.
constexpr Row kWeaponFive[] = {
    {.from = 0, .to = 4, .box = Box(L(-32), L()), .cell = Cell(10, 0), .pose = Pose0(Pm(0, 8)),
     .flags = kHurts | kSound | kSoundOnEntry},
    {.from = 5, .to = 9, .box = Box(L(-32), R()), .cell = Cells(10, 11, 0), .pose = Pose0(Pm(0, 8))},
    {.from = 10, .to = 14, .box = Box(L(-32), R(32)), .cell = Cells(10, 12, 0), .pose = Pose0(P(0, 8)),
     .flags = kWindow},
    {.from = 15, .to = 19, .box = Box(L(-32), R(64)), .cell = Cells(10, 13, 0), .pose = Pose0(P(0, 8)),
     .flags = kWindow},
    {.from = 20, .to = 22, .box = Box(L(), R(64)), .cell = Cells(11, 13, 0), .pose = Pose0(P(0, 8)), .flags = kWindow},
    {.from = 23, .to = 24, .box = Box(R(), R(64)), .cell = Cells(12, 13, 0), .pose = Pose0(P(0, 8)), .flags = kWindow},
    {.from = 25, .to = 28, .box = Box(R(32), R(64)), .cell = Cell(13, 0), .pose = Pose0(P(0, 8))},
    {.from = 29, .to = 29, .box = OnH(), .cell = Cell(10, 1), .pose = Pose0(P(2, 8)), .flags = kSound,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 30, .to = 39, .box = OnH(), .cell = Cell(10, 1), .pose = Pose0(P(2, 8))},
    {.from = 40, .to = 49, .box = Box(L(), R(64)), .cell = Cells(10, 13, 1), .pose = Pose0(P(2, 8)), .flags = kWindow},
    {.from = 50, .to = 50, .box = OnH(), .cell = Cell(10, 1), .pose = Pose0(P(6, 6)), .flags = kHitOff,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 51, .to = 57, .box = OnH(), .cell = Cell(10, 1), .pose = Pose0(P(6, 6)), .flags = kSound},
    {.from = 58, .to = 58, .box = Box(L(-64), L()), .cell = Cells(10, 13, 2), .pose = Pose0(P(0, 8)),
     .flags = kHurts | kDash},
    {.from = 59, .to = 84, .box = Box(L(-64), R()), .cell = Cells(10, 13, 2), .pose = Pose0(P(0, 8))},
    {.from = 85, .to = kOrMore, .flags = kEndHitOff},
};
// Facing right for two ticks between mirrored poses; the dash's first box already reaches ahead.
constexpr Row kWeaponFiveLeft[] = {
    {.from = 23, .to = 24, .pose = Pose0(P(0, 8))},
    {.from = 58, .to = 58, .box = Box(L(), R(64))},
};

// Weapon 6: three widening sweeps.
constexpr Row kWeaponSix[] = {
    {.from = 0, .to = 4, .box = Box(L(-32), L()), .cell = Cell(0, 5), .pose = Pose0(P(0, 8)),
     .flags = kHurts | kSound | kSoundOnEntry},
    {.from = 5, .to = 14, .box = Box(L(-32), R(64)), .cell = Cells(0, 3, 5), .pose = Pose0(P(0, 8))},
    {.from = 15, .to = 28, .box = Box(L(-32), R(64)), .cell = Cells(0, 3, 5), .pose = Pose0(P(0, 8)), .flags = kWindow},
    {.from = 29, .to = 29, .box = Box(L(-64), R(64)), .cell = Cells(4, 8, 5), .pose = Pose0(P(3, 8)), .flags = kSound,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 30, .to = 39, .box = Box(L(-64), R(64)), .cell = Cells(4, 8, 5), .pose = Pose0(P(3, 8))},
    {.from = 40, .to = 49, .box = Box(L(-64), R(64)), .cell = Cells(4, 8, 5), .pose = Pose0(P(3, 8)), .flags = kWindow},
    {.from = 50, .to = 50, .box = Box(L(-64), R(96)), .cell = Cells(9, 15, 5), .pose = Pose0(P(4, 8)), .flags = kSound,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 51, .to = 79, .box = Box(L(-64), R(96)), .cell = Cells(9, 15, 5), .pose = Pose0(P(4, 8))},
    {.from = 80, .to = kOrMore, .flags = kEndHitOff},
};
// The left third stroke reaches 32 pixels further in front of her.
constexpr Row kWeaponSixLeft[] = {
    {.from = 50, .to = 79, .box = Box(L(-128), R(64))},
};

// Weapon 7: a sweep that grows forward and up, the same sweep upside down, a rising column.
constexpr Row kWeaponSeven[] = {
    {.from = 0, .to = 1, .box = OnH(), .cell = Cell(0, 7), .pose = Pose0(P(0, 8)),
     .flags = kHurts | kSound | kSoundOnEntry},
    {.from = 2, .to = 2, .box = Box(L(), R(32)), .cell = Cells(0, 1, 7), .pose = Pose0(P(0, 8))},
    {.from = 3, .to = 4, .box = Box(L(), R(64)), .cell = Cells(0, 2, 7), .pose = Pose0(P(0, 8))},
    {.from = 5, .to = 28, .box = Box(L(), R(96), T(-32), B()), .cell = Cells(0, 3, 6, 7), .pose = Pose0(P(0, 8)),
     .flags = kWindow},
    {.from = 29, .to = 29, .box = Box(L(), R(), T(-32), T()), .cell = Cell(0, 7).Flipped(), .pose = Pose0(P(2, 8)),
     .flags = kSound, .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 30, .to = 30, .box = Box(L(), R(), T(-32), T()), .cell = Cell(0, 7).Flipped(), .pose = Pose0(P(2, 8))},
    {.from = 31, .to = 32, .box = Box(L(), R(32), T(-32), T()), .cell = Cells(0, 1, 7).Flipped(),
     .pose = Pose0(P(2, 8))},
    {.from = 33, .to = 34, .box = Box(L(), R(64), T(-32), T()), .cell = Cells(0, 2, 7).Flipped(),
     .pose = Pose0(P(2, 8))},
    {.from = 35, .to = 58, .box = Box(L(), R(96), T(-32), B()), .cell = Cells(0, 3, 6, 7).Flipped(),
     .pose = Pose0(P(2, 8)), .flags = kWindow},
    {.from = 59, .to = 59, .box = Box(L(-32), R()), .cell = Cells(4, 5, 8), .pose = Pose0(P(3, 8)), .flags = kSound,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 60, .to = 60, .box = Box(L(-32), R()), .cell = Cells(4, 5, 8), .pose = Pose0(P(3, 8))},
    {.from = 61, .to = 62, .box = Box(L(-32), R(), T(-64), B()), .cell = Cells(4, 5, 6, 8), .pose = Pose0(P(3, 8))},
    {.from = 63, .to = 87, .box = Box(L(-32), R(32), T(-64), B()), .cell = Cells(4, 6, 6, 8), .pose = Pose0(P(4, 8))},
    {.from = 88, .to = kOrMore, .flags = kEndHitOff},
};

// Weapon 8: sweeps 128 pixels to both sides, each sound twice over.
constexpr Row kWeaponEight[] = {
    {.from = 0, .to = 4, .box = Box(L(), R(), T(-32), B()), .cell = Cells(9, 9, 9, 10), .pose = Pose0(P(7, 8)),
     .flags = kHurts | kSound},
    {.from = 5, .to = 28, .box = Box(L(-128), R(128), T(-32), B()), .cell = Cells(3, 11, 9, 10), .pose = Pose0(P(5, 8)),
     .flags = kWindow},
    {.from = 29, .to = 29, .box = Box(L(-32), R(32), T(-64), B()), .cell = Cells(0, 2, 8, 11), .pose = Pose0(P(6, 8)),
     .flags = kSound, .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 30, .to = 58, .box = Box(L(-32), R(32), T(-64), B()), .cell = Cells(0, 2, 8, 11), .pose = Pose0(P(6, 8)),
     .flags = kWindow},
    {.from = 59, .to = 59, .box = OnH(), .cell = Cell(7, 11), .pose = Pose0(P(6, 8)), .flags = kSound,
     .decision = Decision::kEndWithout, .either = kEitherPose | kEitherCell},
    {.from = 60, .to = 64, .box = Box(L(), R(), T(-32), T()), .cell = Cell(7, 11), .pose = Pose0(P(6, 8))},
    {.from = 65, .to = 87, .box = Box(L(-128), R(128), T(-32), B()), .cell = Cells(3, 11, 11, 12),
     .pose = Pose0(P(7, 8))},
    {.from = 88, .to = kOrMore, .flags = kEndHitOff},
};
// clang-format on

// Each combo routine's own request and key latch.
ComboState g_ComboOneRight, g_ComboOneLeft, g_ComboThreeRight, g_ComboThreeLeft, g_ComboFourRight, g_ComboFourLeft;
// The scripts are const and only point at these, so a routine's changing combo state lives here.
// Right and left have separate states: a press taken by one routine is not a request for the
// other.
ComboState g_ComboFiveRight, g_ComboFiveLeft, g_ComboSixRight, g_ComboSixLeft, g_ComboSevenRight, g_ComboSevenLeft;
// Weapons 0 and 2 need no state, as their tables have neither a kWindow row nor a decision. A
// state added here also has to be named in kStartValues below, or ResetGameState() will not know
// its starting value.
ComboState g_ComboEightRight, g_ComboEightLeft;

// Equal to the default of Script::twin, so the left scripts that name no twin, weapons 3 to 8,
// mirror the same way. Mirroring swaps the sides and negates the offsets: a box from L() to R(32)
// becomes L(-32) to R().
constexpr Twin kMirrorTwin{};
// The box is mirrored as usual; only the backward u run differs, starting at the right edge plus
// 0.001.
constexpr Twin kMirrorPlusTwin{true, Mirror::kMirroredPlus};
// The box is still mirrored, but the cells are not turned round. The weapon 0 override rows cover
// every tick from 0 to 9 with cells of their own, so the right-facing cells never show on the
// left.
constexpr Twin kOwnCellsTwin{true, Mirror::kNone};

// With countsTicks off, the caller has to advance g_AttackTick. At one call per tick, the box is
// set on ticks 0 and 1 and then shifted by 5 on each of ticks 2 to 5, 20 pixels in all; a repeated
// or skipped tick would change that distance. No row carries kEnd, so the table does not mark
// where the attack finishes.
const Script kBasicSlashRightScript{.rows = kBasicSlash, .soundOn = SoundOn::kSoundPath, .countsTicks = false};
// The override row for ticks 2 to 5 spans two of the twin's rows and replaces only their cells.
// The box shift, mirrored to the left, and the kHurts of tick 4 still come from the twin.
const Script kBasicSlashLeftScript{
    .rows = kBasicSlash, .overrides = kBasicSlashLeft, .left = true, .twin = kOwnCellsTwin, .countsTicks = false};

// Without a press in ticks 5 to 24, tick 25 sets the tick to 60, which falls in the open row from
// 40, so the next call ends the attack. With a press, ticks 26 to 39 play first. Because of
// kKeepsRequest the request stays 1 through the second swing, and kEndClearsRequest on the last
// row has to clear it; otherwise the next attack would start with a request already made.
const Script kWeaponOneRight{.rows = kWeaponOne, .combo = &g_ComboOneRight};
// Mirroring turns the held box of ticks 5 to 19, R() to R(32), into L(-32) to L(), and the shift
// of 3 in ticks 1 to 4 into a shift of 3 to the left.
const Script kWeaponOneLeftScript{
    .rows = kWeaponOne, .overrides = kWeaponOneLeft, .left = true, .twin = kMirrorPlusTwin, .combo = &g_ComboOneLeft};
// No combo pointer is needed, since no row reads or sets a request. The box hurts from tick 1
// until the ending row at 27 switches it off.
const Script kWeaponTwoRight{.rows = kWeaponTwo, .soundOn = SoundOn::kSoundPath};
// There are no overrides, so a change to the right table changes this attack too. Ticks 10 to 24,
// L() to R(32) on the right, cover L(-32) to R() here, with the box's own top and bottom kept.
const Script kWeaponTwoLeftScript{
    .rows = kWeaponTwo, .left = true, .twin = kMirrorTwin, .soundOn = SoundOn::kSoundPath};
// Presses count in ticks 1 to 22 for the second stroke and 29 to 54 for the third; ticks 24 to 28
// take none. The decision rows lack kKeepsRequest, so a request is used up at its decision and
// each stroke needs a fresh press. The skip target 200 must stay beyond 75, where the ending row
// begins.
const Script kWeaponThreeRight{.rows = kWeaponThree, .combo = &g_ComboThreeRight};
// The twin is left at its default, so cells are plainly mirrored except in ticks 60 to 74, where
// the override row restyles them.
const Script kWeaponThreeLeftScript{
    .rows = kWeaponThree, .overrides = kWeaponThreeLeft, .left = true, .combo = &g_ComboThreeLeft};
// Three decisions, at ticks 23, 55 and 89, each follow a window that closes on the tick before. A
// new stroke inserted before the end must keep that order, and the ending row at 120 must stay
// below the skip target of 200.
const Script kWeaponFourRight{.rows = kWeaponFour, .combo = &g_ComboFourRight};
// The fourth stroke starts behind her on this side as well: L(-32) to L() at tick 89 becomes R()
// to R(32), and the full sweep from 95, L(-32) to R(64), becomes L(-64) to R(32).
const Script kWeaponFourLeftScript{
    .rows = kWeaponFour, .overrides = kWeaponFourLeft, .left = true, .combo = &g_ComboFourLeft};
// The decisions at 29 and 50 use kEndWithout, so a missing press ends the attack on that very call
// and no skip tick is needed. Presses count in ticks 10 to 24 and 40 to 49. After the second
// decision the box is harmless from tick 50 until kHurts returns at 58 together with the dash,
// while ticks 51 to 57 start the sound seven times, once a tick.
const Script kWeaponFiveRight{.rows = kWeaponFive, .combo = &g_ComboFiveRight};
// The override box at tick 58, L() to R(64), is the same one that mirroring gives from tick 59 on,
// where the twin has L(-64) to R(). Mirroring the twin's own tick 58 would leave her body out,
// giving R() to R(64).
const Script kWeaponFiveLeftScript{
    .rows = kWeaponFive, .overrides = kWeaponFiveLeft, .left = true, .combo = &g_ComboFiveLeft};
// Presses count in ticks 15 to 28 and 40 to 49 only; one made in the first 15 ticks, or in ticks
// 30 to 39, is not taken for the next stroke.
const Script kWeaponSixRight{.rows = kWeaponSix, .combo = &g_ComboSixRight};
// Override boxes are written in final screen terms and are not mirrored again. The twin's L(-64)
// to R(96) would mirror to L(-96) to R(64); the override makes the left edge L(-128). The same
// seven columns, 9 to 15, are stretched over the wider box.
const Script kWeaponSixLeftScript{
    .rows = kWeaponSix, .overrides = kWeaponSixLeft, .left = true, .combo = &g_ComboSixLeft};
// A full run sounds three times, at ticks 0, 29 and 59. The first row lasts two ticks, and
// kSoundOnEntry keeps its sound to the first of them.
const Script kWeaponSevenRight{.rows = kWeaponSeven, .soundSlot = kSoundSlotHeavyBlade, .combo = &g_ComboSevenRight};
// Only the rows are shared with the right script, so the sound slot has to be named again or the
// default kSoundSlotSlash would apply. Mirroring changes the sides alone: ticks 5 to 28 reach from
// L(-96) to R(), still from T(-32) to B().
const Script kWeaponSevenLeftScript{
    .rows = kWeaponSeven, .left = true, .soundSlot = kSoundSlotHeavyBlade, .combo = &g_ComboSevenLeft};
// The first row has kSound without kSoundOnEntry, so it sounds on each of ticks 0 to 4; with two
// starts a tick that makes ten. The decision ticks 29 and 59 add two starts each when a press was
// taken.
const Script kWeaponEightRight{
    .rows = kWeaponEight, .soundSlot = kSoundSlotHeavyBlade, .soundTimes = 2, .combo = &g_ComboEightRight};
// Every box in this table reaches equally far to both sides, so mirroring leaves the boxes where
// they are. An uneven box added to the table would come out reversed here.
const Script kWeaponEightLeftScript{
    .rows = kWeaponEight, .left = true, .soundSlot = kSoundSlotHeavyBlade, .soundTimes = 2, .combo = &g_ComboEightLeft};

}  // namespace

// The result is dropped because this table has no ending row to report; the caller, which also
// advances the tick, decides when the slash is over.
void SlideBasicSlashRight() { RunAttackScript(kBasicSlashRightScript); }
// Keep to one side for a whole slash: ticks 2 to 5 shift the box from wherever the last call left
// it, so changing sides midway would move the other side's box instead of placing a new one.
void SlideBasicSlashLeft() { RunAttackScript(kBasicSlashLeftScript); }

// Each call performs one tick and the interpreter advances the count, so the caller repeats the
// call until it returns 1.
std::int32_t WeaponOneSlashRight() { return RunAttackScript(kWeaponOneRight); }
std::int32_t WeaponOneSlashLeft() { return RunAttackScript(kWeaponOneLeftScript); }
// Counting from tick 0, the 28th call, at tick 27, returns 1; presses make no difference to the
// length.
std::int32_t WeaponTwoSlashRight() { return RunAttackScript(kWeaponTwoRight); }
std::int32_t WeaponTwoSlashLeft() { return RunAttackScript(kWeaponTwoLeftScript); }
// Without a press, the call at tick 23 still returns 0 and the next one returns 1.
std::int32_t WeaponThreeSlashRight() { return RunAttackScript(kWeaponThreeRight); }
std::int32_t WeaponThreeSlashLeft() { return RunAttackScript(kWeaponThreeLeftScript); }
std::int32_t WeaponFourSlashRight() { return RunAttackScript(kWeaponFourRight); }
std::int32_t WeaponFourSlashLeft() { return RunAttackScript(kWeaponFourLeftScript); }
// Here the call at tick 29 itself returns 1 when no press was taken, with the new pose and cells
// already set.
std::int32_t WeaponFiveSlashRight() { return RunAttackScript(kWeaponFiveRight); }
std::int32_t WeaponFiveSlashLeft() { return RunAttackScript(kWeaponFiveLeftScript); }
std::int32_t WeaponSixSlashRight() { return RunAttackScript(kWeaponSixRight); }
std::int32_t WeaponSixSlashLeft() { return RunAttackScript(kWeaponSixLeftScript); }
std::int32_t WeaponSevenSlashRight() { return RunAttackScript(kWeaponSevenRight); }
std::int32_t WeaponSevenSlashLeft() { return RunAttackScript(kWeaponSevenLeftScript); }
// The shortest run ends at tick 29, one press carries it to 59, and two carry it to the ending row
// at 88.
std::int32_t WeaponEightSlashRight() { return RunAttackScript(kWeaponEightRight); }
std::int32_t WeaponEightSlashLeft() { return RunAttackScript(kWeaponEightLeftScript); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_ComboOneRight, g_ComboOneLeft, g_ComboThreeRight, g_ComboThreeLeft, g_ComboFourRight,
                               g_ComboFourLeft, g_ComboFiveRight, g_ComboFiveLeft, g_ComboSixRight, g_ComboSixLeft,
                               g_ComboSevenRight, g_ComboSevenLeft, g_ComboEightRight, g_ComboEightLeft);
