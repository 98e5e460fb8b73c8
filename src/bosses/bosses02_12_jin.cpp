/*
 * Runs two sword fights on one shared record, g_BossRec02. Each update places the body from its
 * world position, stops there while an event is active, trades blows, then chooses and runs a
 * state. A hurt freeze ends the tick early, so choices and attack ticks stand still during it.
 * attackTick, decisionTimer and the quads serve several states, and boss 12 uses the decision
 * timer only to pace its walk pictures. Which quads can hurt is decided from the state or flags
 * left by the previous tick.
 */
#include "bosses/bosses02_12_jin.h"

#include <initializer_list>

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss02Record g_BossRec02{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 0, &g_BossRec02.texture, 1);

constexpr float kSize = 32;
// On a 32 px body, 16 px in from either edge is the centre line, so these tests compare her edge
// with the middle of the body.
constexpr float kSlack = 16;
constexpr float kRecordStartY = 320;  // the facing and range tests compare edges 16 px in

void Place(Boss02Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }

// Takes the world step and undoes it when the body then lies on a wall.
void StepUnlessWall(Boss02Record& r, float dx) {
    const float startX = r.worldX;
    r.worldX += dx;
    Place(r);
    // The wall test works on the placed sprite, so the body has to be placed both after the step
    // and after undoing it.
    if (SpriteHitsWall(r.body)) {
        r.worldX = startX;
        Place(r);
    }
}

float HerLeft() { return BoxLeft(g_HeroineSprite); }
float HerRight() { return BoxRight(g_HeroineSprite); }

// The opening both bosses share: touch damage through their live quads, the two counters,
// being struck and the freeze. False when the tick ends there.
bool HitExchange(Boss02Record& r, bool quad1Live, bool quad2Live, std::int32_t damage,
                 std::int32_t (*facingAfterStrike)(const Boss02Record&), void (*hurtPose)(Boss02Record&)) {
    const struct {
        const Sprite* quad;
        bool live;
    } weapons[2] = {{&r.quad1, quad1Live}, {&r.quad2, quad2Live}};
    // Both weapons share one cooldown. They are tested before the freeze, so a live weapon can
    // still hurt her on the tick the boss is struck.
    for (const auto& w : weapons) HurtOnTouch(*w.quad, w.live, damage, r.touchCooldown);
    CountTouch(r.touchCooldown);
    CountStun(r.stunCounter);
    // A strike counts only at the ready end of the counter, so blows during a freeze neither hurt
    // nor prolong it.
    if (RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1 && r.stunCounter >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        r.stunCounter = 0;
        if (facingAfterStrike) r.facing = facingAfterStrike(r);
    }
    // The tick of the strike already counts as frozen, and the caller returns without choosing or
    // moving.
    if (r.stunCounter < kBossHitLockTicks) {
        hurtPose(r);
        return false;
    }
    // Kept after the freeze's return, so it never ends a freeze.
    if (g_AttackHitActive != 1) r.stunCounter = kBossHitLockTicks;
    return true;
}

// Their sheet: 迅 as boss 2 on its upper rows, as boss 12 on its lower ones. A pair named Left and
// Right faces that way as drawn; boss 12's cells are drawn facing right and mirrored to face left.
constexpr SheetCell kStandingLeft{0.124f, 0, 0, 0.125f};
constexpr SheetCell kBoss02Walk{0, 0.125f, 0, 0.125f};  // facing right; three cells on, the same facing left
constexpr float kBoss02WalkLeftFrom = 0.375f;
constexpr float kCellWidth = 0.125f;
constexpr SheetCell kBoss02Stunned{0, 0.125f, 0.375f, 0.5f};
constexpr SheetCell kBoss02RaiseRight{0, 0.125f, 0.125f, 0.25f}, kBoss02RaiseLeft{0.25f, 0.375f, 0.125f, 0.25f};
constexpr SheetCell kBoss02CutRight{0.125f, 0.25f, 0.125f, 0.25f}, kBoss02CutLeft{0.375f, 0.5f, 0.125f, 0.25f};
constexpr SheetCell kBoss02ChargeRight{0.75f, 0.875f, 0, 0.125f}, kBoss02ChargeLeft{0.875f, 1, 0, 0.125f};
constexpr SheetCell kBladeRaisedRight{0.25f, 0.375f, 0.25f, 0.375f}, kBladeRaisedLeft{0.625f, 0.75f, 0.25f, 0.375f};
constexpr SheetCell kBladeDownRight{0.0f, 0.125f, 0.25f, 0.375f}, kBladeDownLeft{0.375f, 0.5f, 0.25f, 0.375f};
// The beam's Right cells run from the higher u to the lower: they are its Left cells mirrored.
constexpr SheetCell kBeamGatherRight{1.0f, 0.875f, 0.25f, 0.375f}, kBeamGatherLeft{0.875f, 1.0f, 0.25f, 0.375f};
constexpr SheetCell kBeamLooseRight{0.875f, 0.75f, 0.25f, 0.375f}, kBeamLooseLeft{0.75f, 0.875f, 0.25f, 0.375f};
constexpr SheetCell kBeamRight{1.0f, 0.5f, 0.125f, 0.25f}, kBeamLeft{0.5f, 1.0f, 0.125f, 0.25f};
constexpr SheetCell kBoss02FirstBlade{0.375f, 0.5f, 0, 0.125f};
constexpr SheetCell kBoss12FirstBlade{0.124f, 0, 0.5f, 0.625f};
constexpr SheetCell kBoss12Stunned{0.125f, 0.25f, 0.375f, 0.5f};
constexpr SheetCell kBoss12Stride[2] = {{0, 0.125f, 0.5f, 0.625f}, {0.125f, 0.25f, 0.5f, 0.625f}};
constexpr SheetCell kBoss12Creep[2] = {{0.25f, 0.375f, 0.5f, 0.625f}, {0.25f, 0.375f, 0.375f, 0.5f}};
// Its body through the combination, cell by cell along the row from 0.5.
constexpr SheetCell kBoss12Opening{0.375f, 0.5f, 0.5f, 0.625f};
constexpr SheetCell kBoss12Lunging{0.5f, 0.625f, 0.5f, 0.625f};
constexpr SheetCell kBoss12Drifting{0.625f, 0.75f, 0.5f, 0.625f};
constexpr SheetCell kBoss12Flurrying{0.75f, 0.875f, 0.5f, 0.625f};
constexpr SheetCell kBoss12Sweeping{0.875f, 1, 0.5f, 0.625f};
// Its blades through the combination.
constexpr SheetCell kBoss12DrawnRight{0, 0.125f, 0.75f, 0.875f};
constexpr SheetCell kBoss12DrawnLeft{0.124f, 0.25f, 0.75f, 0.875f};  // the cell beside it, as the sheet has it
constexpr SheetCell kBoss12Thrust{0.25f, 0.375f, 0.75f, 0.875f};
constexpr SheetCell kBoss12RisingCut{0, 0.25f, 0.625f, 0.875f};
constexpr SheetCell kBoss12HighThrust{0.25f, 0.375f, 0.625f, 0.875f};
constexpr SheetCell kBoss12DriftCut{0.375f, 0.625f, 0.625f, 0.875f};
constexpr SheetCell kBoss12Flurry{0.625f, 0.75f, 0.75f, 0.875f};  // three cells side by side
constexpr SheetCell kBoss12Sweep{0.625f, 1, 0.625f, 0.75f};

// Either boss's set-up: its plate cell, four 32 by 32 quads, the body standing mirrored, quad 1's
// picture, the world position and the body placed there, the stats and fresh counters. The
// state, its timers and the facing stay as they stand.
void SetUpRecord(int plateRow, float worldX, const EnemyStats& stats, SheetCell quad1) {
    // Both fights go through here, so the second one set up replaces the first one's position, hit
    // points and quads.
    Boss02Record& r = g_BossRec02;
    SelectNamePlate(0, plateRow);
    for (Sprite* q : {&r.body, &r.quad1, &r.quad2, &r.quad3}) InitSprite(*q, kSize, kSize);
    Pose(r.body, kStandingLeft);
    Pose(r.quad1, quad1);
    r.worldX = worldX;
    r.worldY = kRecordStartY;
    r.stats = stats;
    Place(r);
    r.stunCounter = kBossHitLockTicks;
    r.touchCooldown = kBossHitLockTicks;
}

// ---- Boss 2 ----

constexpr EnemyStats kBoss02Stats{40000, 0, 100, 0, 1500};  // its attack follows her level
constexpr std::int32_t kBoss02AttackPerLevel = 100;
constexpr int kBoss02PlateRow = 13;
constexpr float kBoss02StartX = 1600;
constexpr float kBoss02BeamRange = 96;
constexpr float kBoss02StepAway = 4;
constexpr float kBoss02BeamLength = 160;
constexpr float kBoss02ChargeSpeed = 16;

bool Boss02FacesRight(const Boss02Record& r) { return r.facing == kBoss02HerRight; }
float Boss02Toward(const Boss02Record& r, float d) { return Boss02FacesRight(r) ? d : -d; }

void Boss02Pose(Boss02Record& r, SheetCell left, SheetCell right) { Pose(r.body, Boss02FacesRight(r) ? right : left); }

// Stunned, it drops its attack.
void Boss02Hurt(Boss02Record& r) {
    // attackTick is not cleared here; only the end of a strike or beam sets it back to 0.
    Pose(r.body, kBoss02Stunned);
    r.state = kBoss02StepBack;
}

void Boss02TurnInState0(Boss02Record& r) {
    if (r.state != kBoss02StepBack) return;
    // For a body from 400 to 432, a right edge of hers at 422 turns it left. With her box from 410
    // to 442 the first test fails and the second turns it right. If neither holds, the old facing
    // stays.
    if (HerRight() - kSlack <= BoxLeft(r.body) + kSlack)
        r.facing = kBoss02HerLeft;
    else if (HerLeft() + kSlack >= BoxRight(r.body) - kSlack)
        r.facing = kBoss02HerRight;
}

// Made every tick, whatever the state: a running attack can be cut short by the next one.
void Boss02Choose(Boss02Record& r) {
    // The gap between the nearer edges must be over 96 px; at exactly 96 she counts as near.
    const bool atRange =
        BoxLeft(r.body) > HerRight() + kBoss02BeamRange || BoxRight(r.body) < HerLeft() - kBoss02BeamRange;
    if (atRange && r.decisionTimer == 0) {
        CopySpritePos(r.quad2, r.body);
        r.state = kBoss02BeamWindUp;
        r.decisionTimer = RandNext() % 60;
    }
    // This sees the timer just drawn for the beam, so a draw of 0 turns the beam into a melee
    // wind-up in the same tick.
    if (r.decisionTimer == 0) {
        r.state = kBoss02MeleeWindUp;
        r.decisionTimer = RandNext() % 30;
    }
}

void Boss02StepBack(Boss02Record& r) {
    // Facing right with its right edge at 432, it backs off 4 px when her left edge is below 448.
    // The state lasts one tick either way.
    const bool close =
        Boss02FacesRight(r) ? HerLeft() - kSlack < BoxRight(r.body) : HerRight() + kSlack > BoxLeft(r.body);
    if (close) r.worldX -= Boss02Toward(r, kBoss02StepAway);
    r.state = kBoss02Approach;
}

void Boss02Approach(Boss02Record& r) {
    const bool right = Boss02FacesRight(r);
    const float walkFrom = right ? 0.0f : kBoss02WalkLeftFrom;  // columns 0 to 2 face right, 3 to 5 left
    const bool walking = right ? HerLeft() - kSlack >= BoxRight(r.body) : HerRight() + kSlack <= BoxLeft(r.body);
    if (!walking) {
        Pose(r.body, ShiftedCell(kBoss02Walk, walkFrom));
        if (r.decisionTimer == 0) r.state = kBoss02BeamWindUp;
        return;
    }
    r.worldX += Boss02Toward(r, 1);
    // Ten ticks to a picture: timer 25 gives entry 2, frame 0, and timer 35 gives entry 3, frame
    // 2. The test for 40 below keeps the index within the four entries.
    static constexpr int kFrames[4] = {0, 1, 0, 2};
    if (r.decisionTimer >= 40) {
        r.decisionTimer = 0;
        r.state = kBoss02StepBack;
    } else {
        Pose(r.body, ShiftedCell(kBoss02Walk, walkFrom + kFrames[r.decisionTimer / 10] * kCellWidth));
    }
    // UpdateBoss02 takes one off again at the end of the tick, so the timer holds its value while
    // he walks and runs down only once he is close.
    ++r.decisionTimer;
}

void Boss02BladeBeside(Boss02Record& r, float distance) {
    SetSpritePos(r.quad1, BoxLeft(r.body) + Boss02Toward(r, distance), BoxTop(r.body));
}

void Boss02MeleeWindUp(Boss02Record& r) {
    Boss02Pose(r, kBoss02RaiseLeft, kBoss02RaiseRight);
    Boss02BladeBeside(r, kSize);
    // Starting from 0, this takes 21 ticks, and the strike takes over with attackTick already at
    // 21.
    if (++r.attackTick > 20) r.state = kBoss02MeleeStrike;
}

void Boss02MeleeStrike(Boss02Record& r) {
    const bool right = Boss02FacesRight(r);
    // The blade moves outward with the tick, from 42 px at tick 21 to 56 px at tick 28.
    Boss02BladeBeside(r, 2.0f * r.attackTick);
    Boss02Pose(r, kBoss02CutLeft, kBoss02CutRight);
    if (r.attackTick == 21 || r.attackTick == 22) {
        Pose(r.quad1, right ? kBladeRaisedRight : kBladeRaisedLeft);
    } else if (r.attackTick >= 23) {
        Pose(r.quad1, right ? kBladeDownRight : kBladeDownLeft);
        PlayEffect(kSoundSlotBossBlade, g_SoundPath);
    }
    // Ticks 21 to 28 make a strike of 8 ticks. Zeroing attackTick here gives the next attack its
    // full wind-up.
    if (++r.attackTick > 28) {
        r.attackTick = 0;
        r.state = kBoss02StepBack;
    }
}

void Boss02BeamWindUp(Boss02Record& r) {
    Boss02Pose(r, kBoss02ChargeLeft, kBoss02ChargeRight);
    CopySpritePos(r.quad2, r.body);
    // The count stops at 51 and the beam goes on from there, so the tick limits in Boss02Beam are
    // counted from the start of the wind-up.
    if (r.attackTick > 50)
        r.state = kBoss02Beam;
    else
        ++r.attackTick;
}

void Boss02Beam(Boss02Record& r) {
    const bool right = Boss02FacesRight(r);
    Boss02Pose(r, kBoss02CutLeft, kBoss02CutRight);
    const std::int32_t t = r.attackTick;
    // From tick 51 there are 4 ticks gathering on the body, 5 flying out at 16 px each, and 10 of
    // the full beam. Quad 2 can hurt through the whole state, not just while the long beam shows.
    if (t < 55) {
        CopySpritePos(r.quad2, r.body);
        Pose(r.quad2, right ? kBeamGatherRight : kBeamGatherLeft);
    } else if (t < 60) {
        Pose(r.quad2, right ? kBeamLooseRight : kBeamLooseLeft);
        MoveSprite(r.quad2, Boss02Toward(r, kBoss02ChargeSpeed), 0);
    } else if (t < 70) {
        PlayEffect(kSoundSlotSwing, g_SoundPath);
        Pose(r.quad2, right ? kBeamRight : kBeamLeft);
        const float from = right ? BoxRight(r.body) : BoxLeft(r.body) - kBoss02BeamLength;
        // The 160 px are measured from the body's edge, so the earlier flight does not add to the
        // reach; only the height is kept from the quad.
        SetSpriteRect(r.quad2, from, from + kBoss02BeamLength, BoxTop(r.quad2), BoxBottom(r.quad2));
    }
    if (t >= 70) {
        r.state = kBoss02StepBack;
        r.attackTick = 0;
    } else {
        ++r.attackTick;
    }
}

void Boss02RunState(Boss02Record& r) {
    switch (r.state) {
    case kBoss02StepBack: Boss02StepBack(r); break;
    case kBoss02Approach: Boss02Approach(r); break;
    case kBoss02MeleeWindUp: Boss02MeleeWindUp(r); break;
    case kBoss02MeleeStrike: Boss02MeleeStrike(r); break;
    case kBoss02BeamWindUp: Boss02BeamWindUp(r); break;
    case kBoss02Beam: Boss02Beam(r); break;
    default: break;
    }
}

// ---- Boss 12 ----

constexpr EnemyStats kBoss12Stats{58000, 750, 1450, 20000, 8000};
constexpr std::int32_t kBoss12Damage = 750;
constexpr int kBoss12PlateRow = 14;
constexpr float kBoss12StartX = 1000;
constexpr float kBoss12WalkStep = 4;
constexpr float kBoss12BackOffRange = 90;
constexpr float kBoss12CreepStep = 0.5f;
constexpr float kBoss12CloseRange = 32;
constexpr float kBoss12LeaveRange = 64;
constexpr float kBoss12Lunge = 16;
constexpr float kBoss12Drift = 0.2f;
constexpr std::int32_t kBoss12RapidCooldown = 20;  // its flurry may hit every 10 ticks
constexpr int kBoss12WallShifts = 32;

bool Boss12FacesLeft(const Boss02Record& r) { return r.facing == kBoss12HerLeft; }
float Boss12Toward(const Boss02Record& r, float d) { return Boss12FacesLeft(r) ? -d : d; }

std::int32_t Boss12FacingToHer(const Boss02Record& r) {
    // For a body from 400 to 432, she is to the left when her left edge is at 400 or less. There
    // is no neutral zone, so he always gets a side.
    return HerLeft() + kSlack <= BoxRight(r.body) - kSlack ? kBoss12HerLeft : kBoss12HerRight;
}
std::int32_t Boss12FacingAfterStrike(const Boss02Record& r) {
    return HerRight() - kSlack > BoxLeft(r.body) + kSlack ? kBoss12HerRight : kBoss12HerLeft;
}

// A cell as drawn facing right; mirrored when facing left.
void Boss12Picture(const Boss02Record& r, Sprite& s, SheetCell c) { SetBossPicture(s, c, Boss12FacesLeft(r)); }
// Stunned, it keeps its state and its part flags.
void Boss12Hurt(Boss02Record& r) { Boss12Picture(r, r.body, kBoss12Stunned); }
void Boss12Body(Boss02Record& r, SheetCell c) { Boss12Picture(r, r.body, c); }

// A box from the body's left edge + a to its right edge + b, as facing right; the other side
// of the body when facing left.
void Boss12Box(const Boss02Record& r, Sprite& s, float a, float b, float top, float bottom) {
    // For a body from 400 to 432, a = 0 and b = 32 give 400 to 464 facing right and 368 to 432
    // facing left; a = b = 32 gives only the 32 px in front.
    if (Boss12FacesLeft(r))
        SetSpriteRect(s, BoxLeft(r.body) - b, BoxRight(r.body) - a, top, bottom);
    else
        SetSpriteRect(s, BoxLeft(r.body) + a, BoxRight(r.body) + b, top, bottom);
}

// The walk pictures run on the decision timer: two frames of five ticks.
void Boss12Frames(Boss02Record& r, const SheetCell (&frames)[2]) {
    if (r.decisionTimer < 5)
        Boss12Picture(r, r.body, frames[0]);
    else if (r.decisionTimer < 10)
        Boss12Picture(r, r.body, frames[1]);
    else
        r.decisionTimer = 0;
    // The reset at 10 is followed by this step, so the next round starts at 1 and a full cycle is
    // 10 ticks.
    ++r.decisionTimer;
}

// The lunge and the drift stop short of a wall: a body carried into one could never walk out,
// as every walking step from inside a wall is taken back.
void Boss12Advance(Boss02Record& r, float d) {
    const float dx = Boss12Toward(r, d);
    r.worldX += dx;
    Place(r);
    if (SpriteHitsWall(r.body)) {
        r.worldX -= dx;
        Place(r);
    }
}

// Starts an attack with edges at most 32 px apart and drops back to walking beyond 64, from the
// combination too. In between, the state stands, which keeps him from flickering between the two
// at one distance.
void Boss12Choose(Boss02Record& r) {
    const bool close =
        BoxRight(r.body) >= HerLeft() - kBoss12CloseRange && BoxLeft(r.body) <= HerRight() + kBoss12CloseRange;
    if (close && r.state == kBoss12Walk && g_AttackKind == kAttackNone) {
        r.state = kBoss12WindUp;
        r.facing = Boss12FacingToHer(r);
        // A start from 0 to 19 varies the wind-up, from 27 ticks down to 8. The sum is unsigned,
        // so it may wrap and the remainder still lies within 0 to 19.
        r.attackTick = static_cast<std::int32_t>((ClockNowMs() + static_cast<std::uint32_t>(RandNext())) % 20u);
    } else if (BoxRight(r.body) < HerLeft() - kBoss12LeaveRange || BoxLeft(r.body) >= HerRight() + kBoss12LeaveRange) {
        r.state = kBoss12Walk;
        r.facing = Boss12FacingToHer(r);
    }
}

void Boss12Walk(Boss02Record& r) {
    r.facing = Boss12FacingToHer(r);
    // While she attacks within 90 px he steps backward but still faces her.
    const bool backOff = g_AttackKind != kAttackNone && HeroineWithin(r.body, kBoss12BackOffRange);
    StepUnlessWall(r, Boss12Toward(r, backOff ? -kBoss12WalkStep : kBoss12WalkStep));
    Boss12Frames(r, kBoss12Stride);
}

void Boss12WindUp(Boss02Record& r) {
    // Before tick 15 an attack of hers calls the wind-up off, though this tick still creeps
    // forward. From 15 on he is committed, at once if the drawn start was that high.
    if (r.attackTick < 15 && g_AttackKind != kAttackNone) r.state = kBoss12Walk;
    StepUnlessWall(r, Boss12Toward(r, kBoss12CreepStep));
    Boss12Frames(r, kBoss12Creep);
    if (r.attackTick <= 25) {
        ++r.attackTick;
        return;
    }
    r.attackTick = 0;
    r.state = kBoss12Combo;
    // Takes the quads off wherever the last combination left them before any of them can be drawn.
    for (Sprite* q : {&r.quad1, &r.quad2, &r.quad3}) CopySpritePos(*q, r.body);
    Pose(r.quad1, Boss12FacesLeft(r) ? kBoss12DrawnLeft : kBoss12DrawnRight);
    Boss12Picture(r, r.quad2, kBoss12Thrust);
}

// Pressed by the sweep into a wall, she is freed a pixel at a time.
void Boss12FreeHerFromWall(const Boss02Record& r) {
    if (!SpritesOverlap(r.quad1, g_HeroineHurtbox)) return;
    // Her world position is screen minus scroll, so when he faces right each +1 moves her a pixel
    // back toward him. At most 32 px per tick, so the loop ends even if the wall does not let go.
    for (int i = 0; i < kBoss12WallShifts && HeroineHitsWall(); ++i) g_ScrollX += Boss12FacesLeft(r) ? -1.0f : 1.0f;
}

// attackTick is the whole script. Each span sets the flags for its weapons, and DrawBoss12 shows
// them this tick while HitExchange uses them on the next. A freeze stops the count with the flags
// standing, so the blades stay live and the combination resumes where it was.
void Boss12Combo(Boss02Record& r) {
    const std::int32_t t = r.attackTick;
    const float top = BoxTop(r.body);
    const float bottom = BoxBottom(r.body);
    if (t <= 4) {
        // On for ticks 0, 2 and 4, so the drawn blade blinks and can hurt only after those ticks.
        r.partFlag1 = t % 2 == 0 ? 1 : 0;
        Boss12Body(r, kBoss12Opening);
        CopySpritePos(r.quad1, r.body);
        Pose(r.quad1, Boss12FacesLeft(r) ? kBoss12DrawnLeft : kBoss12DrawnRight);
        if (t == 1) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t <= 28) {
        r.partFlag1 = 1;
        Boss12Body(r, kBoss12Opening);
        Boss12Box(r, r.quad1, 0, kSize, top - kSize, bottom);
        Boss12Picture(r, r.quad1, kBoss12RisingCut);
    } else if (t <= 34) {
        r.partFlag1 = 1;
        r.partFlag2 = 1;
        // The lunge is a single 16 px step; without this test it would repeat through tick 34.
        if (t == 29) {
            Boss12Advance(r, kBoss12Lunge);
            PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        }
        Boss12Body(r, kBoss12Lunging);
        Boss12Box(r, r.quad2, kSize, kSize, BoxTop(r.body), BoxBottom(r.body));
        Boss12Picture(r, r.quad2, kBoss12Thrust);
        Boss12Box(r, r.quad1, 0, kSize, BoxTop(r.body), BoxBottom(r.body));
    } else if (t <= 58) {
        r.partFlag1 = 0;
        r.partFlag2 = 1;
        Boss12Body(r, kBoss12Lunging);
        Boss12Box(r, r.quad2, kSize, kSize, top - kSize, bottom);
        Boss12Picture(r, r.quad2, kBoss12HighThrust);
    } else if (t <= 69) {
        r.partFlag2 = 0;
        r.partFlag1 = 1;
        Boss12Body(r, kBoss12Drifting);
        // 0.2 px on each of ticks 59 to 69, about 2.2 px in all unless a wall stops him.
        Boss12Advance(r, kBoss12Drift);
        if (t == 60) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        Boss12Box(r, r.quad1, 0, kSize, BoxTop(r.body) - kSize, BoxBottom(r.body));
        Boss12Picture(r, r.quad1, kBoss12DriftCut);
    } else if (t <= 89) {
        r.partFlag2 = 1;
        r.partFlag1 = 0;
        Boss12Body(r, kBoss12Flurrying);
        if (t == 71) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        // Starting the cooldown at 20 instead of 0 shortens the wait to its ready mark, so the
        // flurry can hit more than once in its 20 ticks.
        if (r.touchCooldown < kBoss12RapidCooldown) r.touchCooldown = kBoss12RapidCooldown;
        Boss12Box(r, r.quad2, kSize, kSize, top, bottom);
        // Tick 70 has remainder 1 and shows the middle cell, u 0.75 to 0.875.
        Pose(r.quad2, ShiftedCell(kBoss12Flurry, kCellWidth * static_cast<float>(t % 3)));
    } else if (t < kBoss12ComboTicks) {
        r.partFlag1 = 1;
        Boss12Body(r, kBoss12Sweeping);
        Boss12Box(r, r.quad1, 0, 2 * kSize, top, bottom);
        Boss12Picture(r, r.quad1, kBoss12Sweep);
        Boss12FreeHerFromWall(r);
    } else {
        r.partFlag1 = 0;
        r.partFlag2 = 0;
        r.attackTick = 1;
        r.state = kBoss12Walk;
        return;
    }
    ++r.attackTick;
}

}  // namespace

void InitBoss02(PlatformWindow*) {
    EnemyStats stats = kBoss02Stats;
    // Read once at set-up: level 8 gives 800. UpdateBoss02 uses this same value as the damage of
    // both weapons.
    stats.attack = kBoss02AttackPerLevel * g_Level;
    SetUpRecord(kBoss02PlateRow, kBoss02StartX, stats, kBoss02FirstBlade);
}

void UpdateBoss02(PlatformWindow*) {
    Boss02Record& r = g_BossRec02;
    // Placed before the event test so the body keeps to its world position when an event scrolls
    // the view.
    Place(r);
    if (g_EventActive != 0) return;
    if (!HitExchange(r, r.state == kBoss02MeleeStrike, r.state == kBoss02Beam, r.stats.attack, nullptr, Boss02Hurt))
        return;
    Boss02TurnInState0(r);
    Boss02Choose(r);
    Boss02RunState(r);
    if (r.decisionTimer > 0) --r.decisionTimer;
    // The states change only worldX, so the draw needs the body placed again.
    Place(r);
}

void DrawBoss02(PlatformWindow* window) {
    const Boss02Record& r = g_BossRec02;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (r.state == kBoss02MeleeStrike) DrawSprite(window, r.texture, r.quad1);
    if (r.state == kBoss02Beam) DrawSprite(window, r.texture, r.quad2);
}

void InitBoss12(PlatformWindow*) {
    g_BossBattle = 1;
    SetUpRecord(kBoss12PlateRow, kBoss12StartX, kBoss12Stats, kBoss12FirstBlade);
    // SetUpRecord leaves the attack tick alone, and boss 2 may have left one in the shared record.
    g_BossRec02.attackTick = 0;
}

void UpdateBoss12(PlatformWindow*) {
    Boss02Record& r = g_BossRec02;
    Place(r);
    if (g_EventActive != 0) return;
    if (!HitExchange(r, r.partFlag1 == 1, r.partFlag2 == 1, kBoss12Damage, Boss12FacingAfterStrike, Boss12Hurt)) return;
    Boss12Choose(r);
    // Must come right after the choice: when he breaks off the combination, his blades vanish and
    // stop hurting before this tick's draw.
    if (r.state != kBoss12Combo) r.partFlag1 = r.partFlag2 = 0;
    switch (r.state) {
    case kBoss12Walk: Boss12Walk(r); break;
    case kBoss12WindUp: Boss12WindUp(r); break;
    case kBoss12Combo: Boss12Combo(r); break;
    default: break;
    }
}

void DrawBoss12(PlatformWindow* window) {
    const Boss02Record& r = g_BossRec02;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (r.partFlag1 == 1) DrawSprite(window, r.texture, r.quad1);
    if (r.partFlag2 == 1) DrawSprite(window, r.texture, r.quad2);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec02);
