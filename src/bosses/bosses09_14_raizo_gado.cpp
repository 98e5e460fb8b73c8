#include "bosses/bosses09_14_raizo_gado.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"

Boss09Record g_BossRec09{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 12, &g_BossRec09.texture, 1);

constexpr EnemyStats kStats14{55000, 750, 1400, 0, 0};
constexpr EnemyStats kStats09{99999, 1750, 2500, 0, 0};
constexpr float kJumpSpeed09 = -12;

constexpr float kCell = 32;
constexpr float kCloseRange = 60;  // this close either winds up
constexpr float kWalkStep = 4;

constexpr float kAnyDistance = kLayerColumns * kTileSize;    // the width of a map
constexpr BossWalkPace kPace14{kWalkStep, 2, kAnyDistance};  // giving way to her attack wherever she is
constexpr std::int32_t kBoss14HeadStarts = 10;               // the set-up's head start is below this
constexpr std::int32_t kBoss14WindUpEnds = 19;               // it lunges once the timer is above this
constexpr std::int32_t kBoss14LungeEnds = 25;
constexpr float kLungeStep = 16;

constexpr float kGuardStep = 2;
constexpr std::int32_t kBoss09ReadyEnds = 21;  // the wind-up and guard share this timer
constexpr std::int32_t kCombinationEnds = 80;
constexpr float kBackStep = 16;

// The frames of the sheet.
constexpr CellSpan kBoss14WindUpPose = OneCell(3, 0);  // also its lance drawn back
constexpr CellSpan kBoss14LanceBack = OneCell(3, 1);
constexpr CellSpan kBoss14ThrustPose = OneCell(4, 0);
constexpr CellSpan kBoss14Thrust{3, 1, 6, 1};
constexpr CellSpan kBoss09ReadyPose = OneCell(3, 2);
constexpr CellSpan kBoss09ThrustPose = OneCell(4, 2);
constexpr CellSpan kBoss09ThrustStart = OneCell(0, 3);
constexpr CellSpan kBoss09Thrust{0, 3, 3, 3};
constexpr CellSpan kBoss09SweepPose = OneCell(5, 2);
constexpr CellSpan kBoss09SweepStart = OneCell(4, 3);
constexpr CellSpan kBoss09Sweep{4, 3, 7, 3};
constexpr CellSpan kBoss09LeapPose = OneCell(6, 2);
constexpr CellSpan kBoss09LeapStart = OneCell(0, 5);
constexpr CellSpan kBoss09LeapStrike{0, 4, 2, 5};

const BossHitRules kRules14 = HurtInCell(5, 0);
const BossHitRules kRules09 = HurtInCell(7, 2);

const WalkCycle kWalk14{{{0, 1, 0, 2}, {0, 1, 0, 2}}, 1, 5, Mirror::Inset};
const WalkCycle kWalk09{{{0, 1, 0, 2}, {0, 1, 0, 2}}, 2, 5, Mirror::Inset};

Boss09Record& R() { return g_BossRec09; }
void Place(BossRecord& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }
void ClearParts(BossRecord& r) { r.partLive[0] = r.partLive[1] = 0; }
void TurnToHer(BossRecord& r) { r.facing = FacingToHeroine(r.body); }

bool OpenTick(BossRecord& r, const BossHitRules& rules) {
    const BossWeapon weapons[3] = {
        {&r.attackBox, r.partLive[0] == 1, false}, {&r.partA, r.partLive[1] == 1, false}, {}};
    return RunBossHitExchange(r, rules, weapons, r.stunCounter, r.touchCooldown);
}

// At its end the attack puts the lance away and walks again. True then.
bool AttackEnds(BossRecord& r, std::int32_t endsAt) {
    if (r.stateTimer < endsAt) return false;
    r.partLive[0] = 0;
    r.stateTimer = 0;
    static_assert(int{kBoss14Walk} == int{kBoss09Walk});
    r.aiState = kBoss14Walk;
    return true;
}

// ---- boss 14 ----

// Any attack of hers while it winds up calls the wind-up off; its timer runs on from where it
// stood at the next one.
void WindUp14(BossRecord& r) {
    Place(r);
    SetBossCells(r.body, kBoss14WindUpPose, MirrorFor(r.facing));
    SpanBox(r.attackBox, r, 0, 0);
    if (r.stateTimer > kBoss14WindUpEnds) {
        r.stateTimer = 0;
        r.aiState = kBoss14Lunge;
        return;
    }
    ++r.stateTimer;
    if (HeroineAttacking()) r.aiState = kBoss14Walk;
}

// Two lunging ticks, the lance drawn back behind it, then thrust out two bodies ahead.
void Lunge14(BossRecord& r) {
    if (AttackEnds(r, kBoss14LungeEnds)) return;
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    if (t <= 1) {
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        LungeForward(r, kLungeStep);
    } else if (t <= 4) {
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss14WindUpPose, m);
        SpanBox(r.attackBox, r, kCell, -kCell);
        SetBossCells(r.attackBox, kBoss14LanceBack, m);
    } else {
        SetBossCells(r.body, kBoss14ThrustPose, m);
        SpanBox(r.attackBox, r, kCell, 2 * kCell);
        SetBossCells(r.attackBox, kBoss14Thrust, m);
    }
    ++r.stateTimer;
}

// ---- boss 9 ----

// Her active attack puts it on guard in any state but its combination; close by it winds up.
void Choose09(BossRecord& r) {
    if (r.aiState == kBoss09Walk && HeroineWithin(r.body, kCloseRange)) {
        r.aiState = kBoss09WindUp;
        TurnToHer(r);
        ClearParts(r);
    } else if (r.aiState != kBoss09Combination && g_AttackHitActive != 0) {
        r.aiState = kBoss09Guard;
        TurnToHer(r);
        ClearParts(r);
    } else if (r.aiState == kBoss09Walk) {
        ClearParts(r);
    }
}

void Walk09(BossRecord& r) {
    TurnToHer(r);
    StepUnlessWall(r, AheadOf(r) * kWalkStep);
    StepWalkCycle(r, kWalk09);
}

// The wind-up and the guard count one timer, so a wind-up turned into a guard still ends in the
// combination on time.
void Ready09(BossRecord& r) {
    TurnToHer(r);
    SetBossCells(r.body, kBoss09ReadyPose, MirrorFor(r.facing));
    if (r.aiState == kBoss09Guard) StepUnlessWall(r, -AheadOf(r) * kGuardStep);
    if (r.stateTimer < kBoss09ReadyEnds) {
        ++r.stateTimer;
        return;
    }
    r.stateTimer = 0;
    r.aiState = kBoss09Combination;
}

// A step back away from her; one that ends in a wall steps forward out of it again, never
// searching beyond where it began.
void BackStepOutOfWalls(BossRecord& r) {
    const float fromX = r.worldX;
    r.worldX -= AheadOf(r) * kBackStep;
    Place(r);
    StepOutOfWall(r, AheadOf(r), static_cast<int>(kBackStep), fromX);
}

// A back-step and thrust, a sweep from behind, and a leaping strike whose boxes stay at the
// height it leapt from. Each new stage may hurt her at once.
void Combination09(Boss09Record& r) {
    if (AttackEnds(r, kCombinationEnds)) return;
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    if (t == 0 || t == 26 || t == 50) PlayEffect(kSoundSlotSlash, g_MusicPath);
    if (t <= 4) {
        if (t == 0) {
            r.partLive[0] = 1;
            BackStepOutOfWalls(r);
        }
        SetBossCells(r.body, kBoss09ThrustPose, m);
        SpanBox(r.attackBox, r, 0, 0);
        SetBossCells(r.attackBox, kBoss09ThrustStart, m);
    } else if (t <= 24) {
        SetBossCells(r.body, kBoss09ThrustPose, m);
        SpanBox(r.attackBox, r, 0, 3 * kCell);
        SetBossCells(r.attackBox, kBoss09Thrust, m);
        if (t == 24) r.touchCooldown = kBossHitLockTicks;
    } else if (t <= 29) {
        SetBossCells(r.body, kBoss09SweepPose, m);
        SpanBox(r.attackBox, r, kCell, -kCell);
        SetBossCells(r.attackBox, kBoss09SweepStart, m);
    } else if (t <= 49) {
        SetBossCells(r.body, kBoss09SweepPose, m);
        SpanBox(r.attackBox, r, kCell, 2 * kCell);
        SetBossCells(r.attackBox, kBoss09Sweep, m);
        if (t == 49) r.touchCooldown = kBossHitLockTicks;
    } else {
        if (t == 50) {
            r.leapTop = BoxTop(r.body);
            r.fall.jumpRequest = 1;
        }
        SetBossCells(r.body, kBoss09LeapPose, m);
        if (t <= 54) {
            SpanBox(r.attackBox, r, kCell, -kCell, r.leapTop, r.leapTop + kCell);
            SetBossCells(r.attackBox, kBoss09LeapStart, m);
        } else {
            SpanBox(r.attackBox, r, kCell, kCell, r.leapTop - kCell, r.leapTop + kCell);
            SetBossCells(r.attackBox, kBoss09LeapStrike, m);
        }
    }
    ++r.stateTimer;
}

}  // namespace

void InitBoss14(PlatformWindow*) {
    Boss09Record& r = R();
    SetUpBossFight(r, {kStats14, 1, 1, 0, 1, 0});
    // A head start for the first wind-up of the fight.
    r.stateTimer = static_cast<std::int32_t>(ClockNowMs() * static_cast<std::uint32_t>(RandNext()) %
                                             static_cast<std::uint32_t>(kBoss14HeadStarts));
}

void InitBoss09(PlatformWindow*) { SetUpBossFight(R(), {kStats09, 1, 13, 0, 2, kJumpSpeed09}); }

// The states run in order, so a state entered earlier in the tick takes its first step at once.
void UpdateBoss14(PlatformWindow*) {
    Boss09Record& r = R();
    if (!OpenTick(r, kRules14)) return;
    // Boss 9 may have left the shared record in its combination, a state boss 14 does not have
    // and would stand in for the whole fight.
    if (r.aiState > kBoss14Lunge || r.aiState < kBoss14Walk) r.aiState = kBoss14Walk;
    if (r.aiState == kBoss14Walk) {
        ClearParts(r);
        if (HeroineWithin(r.body, kCloseRange)) {
            r.aiState = kBoss14WindUp;
            TurnToHer(r);
        }
    }
    if (r.aiState == kBoss14Walk) WalkAtHeroine(r, kPace14, kWalk14);
    if (r.aiState == kBoss14WindUp) WindUp14(r);
    if (r.aiState == kBoss14Lunge) Lunge14(r);
}

void UpdateBoss09(PlatformWindow*) {
    Boss09Record& r = R();
    r.fall.jumpRequest = 0;
    if (!OpenTick(r, kRules09)) return;
    Choose09(r);
    if (r.aiState == kBoss09Walk) Walk09(r);
    if (r.aiState == kBoss09WindUp || r.aiState == kBoss09Guard) Ready09(r);
    if (r.aiState == kBoss09Combination) Combination09(r);
    ApplyGravity(r.body, r.worldY, r.fall);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec09);
