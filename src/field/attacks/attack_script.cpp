/*
 * Plays attacks written as tables of rows, one row per call. RunAttackScript finds the row for the
 * current tick, ResolveRow mirrors it for the left facing and lays overrides on it, and PerformRow
 * carries it out on shared state: the attack box, the hit flag, the sound latch, her pose and, for
 * a dash, the scroll. A combo watches the attack key from call to call to decide whether the
 * attack goes on. Scripts with a phase counter go through RunPhaseScript instead, where rows can
 * repeat until a last tick.
 */
#include "field/attacks/attack_script.h"

#include <cmath>

#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "field/heroine_keys.h"
#include "field/movement.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

namespace attack_script {
namespace {

constexpr float kEdgeNudge = 0.001f;  // how far a reversed cell starts inside its far edge
constexpr int kFlurryChoices = 4;
constexpr int kDashSteps = 96;
constexpr float kScrollGrid = 4.0f;

// The control mode 0 cells of the left-facing poses, by the right-facing cell they replace.
struct PosePair {
    Pose right, left;
};
constexpr PosePair kModeZeroLeftPoses[] = {
    {P(1, 1), P(3, 1)},
    {P(0, 4), P(1, 4)},
    {P(2, 4), P(3, 4)},
    {P(4, 4), P(5, 4)},
};

// Weapon 3's flurry: control mode 0's pose for each random pick (mode 2 takes column r of row 8).
constexpr Pose kFlurryModeZeroPoses[kFlurryChoices] = {P(1, 1), P(0, 4), P(2, 4), P(4, 4)};
constexpr Pose kFlurryModeTwoPose = P(0, 8);
constexpr int kFlurryCellStep = 2;

Row ResolveRow(const Script& script, std::int32_t t);
void DashHeroine(bool left);

struct HeroineBox {
    float l, r, t, b;
};
HeroineBox Heroine() {
    return {g_HeroineSprite.v[0].x, g_HeroineSprite.v[2].x, g_HeroineSprite.v[0].y, g_HeroineSprite.v[2].y};
}

float At(const HeroineBox& h, Edge e) {
    switch (e.anchor) {
    case kL: return h.l + e.offset;
    case kR: return h.r + e.offset;
    case kT: return h.t + e.offset;
    case kB: return h.b + e.offset;
    }
    return 0;
}

// Mirror about the heroine box: n pixels right of R becomes n pixels left of L.
Edge MirrorEdge(Edge e) {
    if (e.anchor == kL) return R(-e.offset);
    if (e.anchor == kR) return L(-e.offset);
    return e;
}
Compare MirrorCompare(Compare c) {
    switch (c) {
    case kLess: return kGreater;
    case kNotLess: return kNotGreater;
    case kGreater: return kLess;
    case kNotGreater: return kNotLess;
    }
    return c;
}
// The edges trade places as well as flipping, which keeps left below right: a box from R + 0 to R
// + 32 becomes L - 32 to L - 0.
BoxRule MirrorBox(BoxRule box) {
    const Edge left = box.left;
    box.left = MirrorEdge(box.right);
    box.right = MirrorEdge(left);
    box.dx = static_cast<std::int16_t>(-box.dx);
    if (box.limit.active) {
        // Edge, comparison and heroine side turn together: "right edge less than her right"
        // becomes "left edge greater than her left".
        box.limit.rightEdge = !box.limit.rightEdge;
        box.limit.compare = MirrorCompare(box.limit.compare);
        box.limit.heroineEdge = box.limit.heroineEdge == kL ? kR : kL;
    }
    return box;
}

Pose MirrorPose(Pose p) {
    p.mirrored = !p.mirrored;
    return p;
}
Pose ModeZeroLeftPose(Pose p) {
    for (const PosePair& pair : kModeZeroLeftPoses) {
        // A pose that is already mirrored skips the table and is simply turned back.
        if (pair.right.col == p.col && pair.right.row == p.row && !p.mirrored) return pair.left;
    }
    return MirrorPose(p);
}
PoseRule MirrorPoseRule(PoseRule pose) {
    if (pose.op == PoseOp::kAny) pose.first = MirrorPose(pose.first);
    if (pose.op == PoseOp::kByMode) {
        pose.first = ModeZeroLeftPose(pose.first);
        pose.m2 = MirrorPose(pose.m2);
    }
    return pose;
}

Row MirrorRow(Row row, const Twin& twin) {
    if (twin.mirrorBox) row.box = MirrorBox(row.box);
    if (row.cell.op == CellOp::kSet && twin.cells != Mirror::kNone) {
        // A plain cell takes the twin's mirror style; a cell mirrored in either style becomes
        // plain.
        row.cell.mirror = row.cell.mirror == Mirror::kNone ? twin.cells : Mirror::kNone;
    }
    row.pose = MirrorPoseRule(row.pose);
    return row;
}

const Row* FindRow(std::span<const Row> rows, std::int32_t t) {
    for (const Row& row : rows) {
        // Both ends are included, and the first matching row wins where ranges overlap.
        if (t >= row.from && t <= row.to) return &row;
    }
    return nullptr;
}

// Replaces only the parts the patch sets. The tick range, decision and skipTo remain the base
// row's, so kSoundOnEntry still goes by the base row's first tick.
void ApplyOverride(Row& row, const Row& patch) {
    if (patch.box.op != BoxOp::kInherit) row.box = patch.box;
    if (patch.cell.op == CellOp::kRestyle) {
        row.cell.mirror = patch.cell.mirror;
    } else if (patch.cell.op != CellOp::kInherit) {
        row.cell = patch.cell;
    }
    if (patch.pose.op != PoseOp::kInherit) row.pose = patch.pose;
    // Flags are replaced as a whole, not merged, and the marker itself is dropped.
    if (patch.flags & kTakeFlags) row.flags = static_cast<std::uint16_t>(patch.flags & ~kTakeFlags);
}

bool Holds(float value, Compare c, float against) {
    switch (c) {
    case kLess: return value < against;
    case kNotLess: return value >= against;
    case kGreater: return value > against;
    case kNotGreater: return value <= against;
    }
    return false;
}

void PlaceBox(const BoxRule& box, const HeroineBox& h) {
    Sprite& s = g_AttackSprite;
    switch (box.op) {
    case BoxOp::kInherit:
    case BoxOp::kStays: return;
    case BoxOp::kSet: SetSpriteRect(s, At(h, box.left), At(h, box.right), At(h, box.top), At(h, box.bottom)); return;
    case BoxOp::kSetKeepY: SetSpriteRect(s, At(h, box.left), At(h, box.right), s.v[0].y, s.v[2].y); return;
    case BoxOp::kMove: {
        if (box.limit.active) {
            const float edge = box.limit.rightEdge ? s.v[2].x : s.v[0].x;
            const float against = box.limit.heroineEdge == kL ? h.l : h.r;
            // The limit is tested before the step, so the last move can overshoot: with a step of
            // 8 and the edge 1 pixel short, it ends 7 beyond.
            if (!Holds(edge, box.limit.compare, against)) return;
        }
        MoveSprite(s, box.dx, 0);
        return;
    }
    }
}

void SetEffectCells(CellRule cell, int columnShift) {
    if (cell.op != CellOp::kSet) return;
    // The effect sheet is 16 by 16 cells and the last column is included: columns 2 to 3 span u
    // 0.125 to 0.25, or 0.249 back to 0.125 when mirrored.
    const float left = static_cast<float>(cell.c0 + columnShift) / 16.0f;
    const float right = static_cast<float>(cell.c1 + columnShift + 1) / 16.0f;
    const float top = static_cast<float>(cell.r0) / 16.0f;
    const float bottom = static_cast<float>(cell.r1 + 1) / 16.0f;
    float uLeft = left, uRight = right, vTop = top, vBottom = bottom;
    if (cell.mirror == Mirror::kMirrored) {
        uLeft = right - kEdgeNudge;
        uRight = left;
    }
    if (cell.mirror == Mirror::kMirroredPlus) {
        uLeft = right + kEdgeNudge;
        uRight = left;
    }
    if (cell.flipped) {
        vTop = bottom - kEdgeNudge;
        vBottom = top;
    }
    SetSpriteUV(g_AttackSprite, uLeft, uRight, vTop, vBottom);
}

void ApplyPose(const PoseRule& pose) {
    if (pose.op == PoseOp::kAny) SetPose(pose.first);
    if (pose.op == PoseOp::kByMode) SetPose(g_ControlMode == 0 ? pose.first : pose.m2);
}

// The flurry's pose for its pick: control mode 0 from its list, control mode 2 column r.
PoseRule FlurryPose(const Script& script, int pick) {
    Pose m2 = kFlurryModeTwoPose;
    m2.col = static_cast<std::int8_t>(m2.col + pick);
    PoseRule pose = ByMode(kFlurryModeZeroPoses[pick], m2);
    // The random pick replaces the row's own pose after MirrorRow has run, so the left facing has
    // to be applied here.
    return script.left ? MirrorPoseRule(pose) : pose;
}

void PlaySounds(const Script& script) {
    const SoundPath path = script.soundOn == SoundOn::kSoundPath ? g_SoundPath : g_MusicPath;
    for (int i = 0; i < script.soundTimes; ++i) PlayEffect(script.soundSlot, path);
}

void PerformRow(const Script& script, const Row& row, std::int32_t t) {
    if (row.flags & kHurts) g_AttackHitActive = 1;
    if (row.flags & kHitOff) g_AttackHitActive = 0;
    // One pick drives both the effect cell and the pose, so they match; rows without kFlurry draw
    // no random number.
    const int pick = (row.flags & kFlurry) ? RandNext() % kFlurryChoices : 0;
    if ((row.flags & kSound) && (!(row.flags & kSoundOnEntry) || t == row.from)) PlaySounds(script);
    // The latch keeps a swing to one round of sounds however many ticks carry the flag, until a
    // kStopSwing row clears it.
    if ((row.flags & kSwingSound) && g_SlashSoundLatch == 0) {
        g_SlashSoundLatch = 1;
        PlaySounds(script);
    }
    if (row.flags & kStopSwing) {
        StopSound(kSoundSlotSlash);
        g_SlashSoundLatch = 0;
    }
    // The box goes first, because SetEffectCells ends in SetSpriteUV, which reads the box's place
    // for its edge nudge.
    PlaceBox(row.box, Heroine());
    SetEffectCells(row.cell, pick * kFlurryCellStep);
    ApplyPose((row.flags & kFlurry) ? FlurryPose(script, pick) : row.pose);
    if (row.flags & kDash) DashHeroine(script.left);
}

// The phase chooses the row while g_AttackTick decides the end. With lastTick 30 and the tick
// starting at 0, calls 1 to 30 return 0; call 31 still handles its row, then clears the hit flag
// and returns 1. The phase is not put back at the end.
std::int32_t RunPhaseScript(const Script& script) {
    std::int32_t& p = *script.phase;
    if (script.hurtsEveryCall) g_AttackHitActive = 1;
    const Row row = ResolveRow(script, p);
    if (row.flags & kReset) {
        p = 0;
        // A reset call performs no row. With kResetHolds the next call runs phase 0; without it
        // the next call runs phase 1.
        if (!(row.flags & kResetHolds)) ++p;
    } else {
        PerformRow(script, row, p);
        ++p;
    }
    if (g_AttackTick < script.lastTick) {
        ++g_AttackTick;
        return 0;
    }
    g_AttackHitActive = 0;
    return 1;
}

// The row a routine runs at tick (or phase) t, after mirroring and overrides; a tick without a
// row does nothing.
Row ResolveRow(const Script& script, std::int32_t t) {
    const Row* found = FindRow(script.rows, t);
    // Returning here also means an override has no effect at a tick the base rows leave out.
    if (!found) return Row{.box = Stays(), .cell = CellsStay(), .pose = NoPose()};
    Row row = script.left ? MirrorRow(*found, script.twin) : *found;
    // Laid on after mirroring, so overrides are written in the facing they are shown in.
    if (const Row* patch = FindRow(script.overrides, t)) ApplyOverride(row, *patch);
    return row;
}

// Weapon 5's dash: up to 96 one-pixel steps through the world, none into a wall.
void DashHeroine(bool left) {
    const float start = g_ScrollX;
    const float step = left ? 1.0f : -1.0f;
    for (int i = 0; i < kDashSteps; ++i) {
        // A start inside a wall moves nothing, and a step that enters one is taken back.
        if (HeroineHitsWall()) continue;
        g_ScrollX += step;
        if (HeroineHitsWall()) g_ScrollX -= step;
    }
    // Exits and scripted walks wait for exact scroll values on the 4-pixel walking grid: keep
    // only whole 4-pixel steps of the distance, all of them ground she has just crossed.
    const float travelled = std::fabs(g_ScrollX - start);
    // A dash stopped after 30 pixels keeps 28.
    const float kept = std::floor(travelled / kScrollGrid) * kScrollGrid;
    g_ScrollX = start + step * kept;
}

}  // namespace

// Her sheet is 8 cells across and 16 down: P(1, 1) shows u 0.125 to 0.25 and v 0.0625 to 0.125.
void SetPose(Pose p) {
    const float left = static_cast<float>(p.col) / 8.0f;
    const float right = static_cast<float>(p.col + 1) / 8.0f;
    const float top = static_cast<float>(p.row) / 16.0f;
    const float bottom = static_cast<float>(p.row + 1) / 16.0f;
    if (p.mirrored) {
        SetSpriteUV(g_HeroineSprite, right - kEdgeNudge, left, top, bottom);
    } else {
        SetSpriteUV(g_HeroineSprite, left, right, top, bottom);
    }
}

std::int32_t RunAttackScript(const Script& script) {
    if (script.phase) return RunPhaseScript(script);

    const std::int32_t t = g_AttackTick;
    const Row row = ResolveRow(script, t);
    ComboState* combo = script.combo;
    const bool keyDown = heroine_keys::AttackHeld();
    // Only a fresh press counts: the latch holds the key's state from the previous call, so a key
    // kept down asks for nothing.
    if (combo && (row.flags & kWindow) && keyDown && combo->latch == 0) combo->request = 1;

    // The ending call performs no row and returns before the latch and the tick are updated.
    if (row.flags & kEnd) {
        if (row.flags & kHitOff) g_AttackHitActive = 0;
        if (combo && (row.flags & kEndClearsRequest)) combo->request = 0;
        if (combo && (row.flags & kEndClearsLatch)) combo->latch = 0;
        return 1;
    }

    bool perform = true;
    if (row.decision != Decision::kNone && combo) {
        const bool next = combo->request == 1;
        // The decision uses up the request unless the row keeps it for a later one.
        if (!next || !(row.flags & kKeepsRequest)) combo->request = 0;
        if (!next) {
            g_AttackHitActive = 0;
            if (row.either & kEitherCell) SetEffectCells(row.cell, 0);
            if (row.either & kEitherPose) ApplyPose(row.pose);
            if (row.decision == Decision::kEndWithout) return 1;
            // The increment below still applies: with countsTicks set and skipTo 20, the next call
            // runs tick 21.
            g_AttackTick = row.skipTo;
            perform = false;
        }
    }
    if (perform) PerformRow(script, row, t);

    // Updated last, since the window test above needs the key's earlier state.
    if (combo) combo->latch = keyDown ? 1 : 0;
    if (script.countsTicks) ++g_AttackTick;
    return 0;
}

}  // namespace attack_script
