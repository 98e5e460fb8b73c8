// The attack scripts: each attack is a table of rows, one row per run of ticks, run by one
// interpreter. A left routine runs its right twin's rows mirrored about the heroine box, with its
// own departures listed as override rows.
#pragma once
#include <cstdint>
#include <limits>
#include <span>

#include "engine/sound_slots.h"
#include "platform/sound.h"

namespace attack_script {

// Box notation: every edge is an edge of the heroine box (L, R, T, B) plus pixels.
enum Anchor : std::uint8_t { kL, kR, kT, kB };
struct Edge {
    Anchor anchor;
    std::int16_t offset;
};
constexpr Edge L(int offset = 0) { return {kL, static_cast<std::int16_t>(offset)}; }
constexpr Edge R(int offset = 0) { return {kR, static_cast<std::int16_t>(offset)}; }
constexpr Edge T(int offset = 0) { return {kT, static_cast<std::int16_t>(offset)}; }
constexpr Edge B(int offset = 0) { return {kB, static_cast<std::int16_t>(offset)}; }

enum class BoxOp : std::uint8_t {
    kInherit,   // (override rows) the twin's box
    kStays,     // the box is not touched
    kSet,       // all four edges from the heroine box: it follows her
    kSetKeepY,  // new left and right, its own top and bottom kept
    kMove,      // shifted by dx, while the limit holds when it has one
};
// A moving box's limit: one of its side edges against a side edge of the heroine box.
enum Compare : std::uint8_t { kLess, kNotLess, kGreater, kNotGreater };
struct MoveLimit {
    bool active = false;
    bool rightEdge = false;  // the box's right edge (else its left)
    Compare compare = kLess;
    Anchor heroineEdge = kL;
};
struct BoxRule {
    BoxOp op = BoxOp::kInherit;
    Edge left{}, right{}, top{}, bottom{};
    std::int16_t dx = 0;
    MoveLimit limit{};
};
constexpr BoxRule Stays() { return {BoxOp::kStays}; }
constexpr BoxRule Box(Edge l, Edge r, Edge t = T(), Edge b = B()) { return {BoxOp::kSet, l, r, t, b}; }
constexpr BoxRule OnH() { return Box(L(), R()); }
constexpr BoxRule Kept(Edge l, Edge r) { return {BoxOp::kSetKeepY, l, r}; }
constexpr BoxRule Move(int dx) { return {BoxOp::kMove, {}, {}, {}, {}, static_cast<std::int16_t>(dx)}; }
// Moved while its left (or right) edge compares so against the heroine's L or R.
constexpr BoxRule MoveWhile(int dx, bool rightEdge, Compare compare, Anchor heroineEdge) {
    return {BoxOp::kMove, {}, {}, {}, {}, static_cast<std::int16_t>(dx), {true, rightEdge, compare, heroineEdge}};
}

// Effect cells: columns c0..c1 and rows r0..r1 of the sixteenth-cell effect sheet, one texture
// rectangle stretched over the box. Mirrored cells run their u backwards from the right edge
// less 0.001 (mirrored+: plus 0.001); flipped cells run their v backwards the same way.
enum class Mirror : std::uint8_t { kNone, kMirrored, kMirroredPlus };
enum class CellOp : std::uint8_t {
    kInherit,  // (override rows) the twin's cells
    kStays,
    kSet,
    kRestyle,  // (override rows) the twin's cells, drawn with this row's mirror
};
struct CellRule {
    CellOp op = CellOp::kInherit;
    std::int8_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    Mirror mirror = Mirror::kNone;
    bool flipped = false;

    constexpr CellRule Flipped() const {
        CellRule c = *this;
        c.flipped = true;
        return c;
    }
    constexpr CellRule Mirrored() const {
        CellRule c = *this;
        c.mirror = Mirror::kMirrored;
        return c;
    }
};
constexpr CellRule Cell(int c, int r) {
    return {CellOp::kSet, static_cast<std::int8_t>(c), static_cast<std::int8_t>(c), static_cast<std::int8_t>(r),
            static_cast<std::int8_t>(r)};
}
constexpr CellRule Cells(int c0, int c1, int r0, int r1 = -1) {
    return {CellOp::kSet, static_cast<std::int8_t>(c0), static_cast<std::int8_t>(c1), static_cast<std::int8_t>(r0),
            static_cast<std::int8_t>(r1 < 0 ? r0 : r1)};
}
constexpr CellRule CellsStay() { return {CellOp::kStays}; }
constexpr CellRule Restyle(Mirror mirror) { return {CellOp::kRestyle, 0, 0, 0, 0, mirror}; }

// The heroine's pose: a cell of her body sheet (eighths wide, sixteenths high).
struct Pose {
    std::int8_t col = 0, row = 0;
    bool mirrored = false;
};
constexpr Pose P(int c, int r) { return {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r), false}; }
constexpr Pose Pm(int c, int r) { return {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r), true}; }
enum class PoseOp : std::uint8_t {
    kInherit,  // (override rows) the twin's pose
    kNone,     // the pose is not touched
    kAny,      // the same cell in every control mode
    kByMode,   // one cell for control mode 0, another for the others
};
struct PoseRule {
    PoseOp op = PoseOp::kInherit;
    Pose first{};  // kAny: the cell; kByMode: control mode 0's
    Pose m2{};     // kByMode: control mode 2's
};
constexpr PoseRule NoPose() { return {PoseOp::kNone}; }
constexpr PoseRule Pose0(Pose p) { return {PoseOp::kAny, p}; }
constexpr PoseRule ByMode(Pose m0, Pose m2) { return {PoseOp::kByMode, m0, m2}; }

// What else a row does on its ticks.
enum RowFlag : std::uint16_t {
    kHurts = 1 << 0,         // the box hurts from this tick
    kHitOff = 1 << 1,        // the box stops hurting
    kWindow = 1 << 2,        // a new press of the attack key is taken for the next stroke
    kSound = 1 << 3,         // the routine's sound on every tick of the row
    kSoundOnEntry = 1 << 4,  // ... only on the row's first tick
    kSwingSound = 1 << 5,    // the weapon-0 swing, played once while its latch is clear
    kStopSwing = 1 << 6,     // every instance of the swing's slot stops, its latch clears
    kDash = 1 << 7,          // the heroine dashes forward through the world
    kEnd = 1 << 8,           // the ending call
    kEndClearsRequest = 1 << 9,
    kEndClearsLatch = 1 << 10,
    kFlurry = 1 << 11,        // a random cell pair and pose on every tick
    kReset = 1 << 12,         // phase scripts: back to phase 0, nothing drawn
    kResetHolds = 1 << 13,    // ... and the phase is not advanced after the reset
    kKeepsRequest = 1 << 14,  // the decision leaves the request for the ending call to clear
    kTakeFlags = 1 << 15,     // (override rows) these flags replace the twin's
};
constexpr std::uint16_t kEndOnly = kEnd;
constexpr std::uint16_t kEndHitOff = kEnd | kHitOff;

// At a decision tick the combo request decides: 1 runs the row (the next stroke starts); 0
// switches the box off and either ends the attack on that call or jumps the tick past the script
// so that the next call ends it.
enum class Decision : std::uint8_t { kNone, kSkipWithout, kEndWithout };
// The parts of a decision row that are set whatever the request; the rest wait for a request.
enum EitherWay : std::uint8_t {
    kEitherNone = 0,
    kEitherPose = 1 << 0,  // the heroine's pose
    kEitherCell = 1 << 1,  // the effect cells
};

constexpr std::int16_t kOrMore = std::numeric_limits<std::int16_t>::max();

struct Row {
    std::int16_t from = 0;
    std::int16_t to = 0;  // inclusive; kOrMore for an open end
    BoxRule box{};
    CellRule cell{};
    PoseRule pose{};
    std::uint16_t flags = 0;
    Decision decision = Decision::kNone;
    std::int16_t skipTo = 0;            // kSkipWithout: the tick set when the request is 0
    std::uint8_t either = kEitherNone;  // decision rows: EitherWay parts
};

// A routine's own combo state, kept between calls and between attacks.
struct ComboState {
    std::int32_t request = 0;  // 1 once a further press has been taken for the next stroke
    std::int32_t latch = 0;    // 1 when the attack key was down at the end of the last call
};

// How a left routine follows its right twin.
struct Twin {
    bool mirrorBox = true;
    Mirror cells = Mirror::kMirrored;  // kNone: the right routine's cells as they are
};

enum class SoundOn : std::uint8_t { kMusicPath, kSoundPath };

struct Script {
    std::span<const Row> rows = {};       // by tick, or by phase for phase scripts; a left routine's
                                          // are its right twin's
    std::span<const Row> overrides = {};  // a left routine's departures from its twin
    bool left = false;
    Twin twin{};
    std::int32_t soundSlot = kSoundSlotSlash;
    SoundOn soundOn = SoundOn::kMusicPath;
    std::int32_t soundTimes = 1;  // starts per sounding tick
    ComboState* combo = nullptr;
    std::int32_t* phase = nullptr;  // phase scripts: rows by this counter, never reset
    std::int16_t lastTick = 0;      // phase scripts: the ending call's tick
    bool hurtsEveryCall = false;    // phase scripts
    bool countsTicks = true;        // false: the caller advances g_AttackTick
};

// One call of the routine: performs the row of this tick; 1 on the ending call, else 0.
std::int32_t RunAttackScript(const Script& script);

// Sets the heroine's body picture to the pose's cell.
void SetPose(Pose pose);

}  // namespace attack_script
