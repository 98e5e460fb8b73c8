#include "bosses/bosses13_yoichi.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/wall.h"

BossRecord g_BossRec13{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 11, &g_BossRec13.texture, 1);

constexpr std::int32_t kHp = 100000;
constexpr std::int32_t kDefence13 = 1400;
constexpr std::int32_t kAttackPerLevel13 = 100;  // the boss test's bout matches her level
constexpr EnemyStats kStats13B{kHp, 1250, 1800, 0, 0};
constexpr float kJumpSpeed = -7;

constexpr float kRushRange = 256;  // this close it starts a rush
constexpr float kSlashRange = 60;  // the dash ends once she is this close in front
constexpr float kWalkStep = 4;
constexpr float kBackStep = 1;
constexpr std::int32_t kRushStarts = 20;      // the back-step's timer starts at random below this
constexpr std::int32_t kBackStepEnds = 19;    // it hops once the timer is above this
constexpr std::int32_t kBackStepYields = 10;  // below this it still turns to her and gives way to her attack
constexpr std::int32_t kSlashEnds = 55;
constexpr float kDash13 = 32;
constexpr float kDash13B = 64;
constexpr float kCell = 32;

// The frames of the sheet.
constexpr CellSpan kBackStepRight = OneCell(6, 0);  // a picture of its own for each facing
constexpr CellSpan kBackStepLeft = OneCell(7, 2);
constexpr CellSpan kDashPose = OneCell(7, 0);
constexpr CellSpan kFlashPose = OneCell(6, 1);
constexpr CellSpan kFlash{0, 3, 1, 3};
constexpr CellSpan kRisingCut{0, 2, 2, 3};
constexpr CellSpan kBlowPose = OneCell(7, 1);  // also the cut from high behind
constexpr CellSpan kShortBlow = OneCell(5, 3);
constexpr CellSpan kHighCut{3, 2, 5, 3};

const BossHitRules kRules = HurtInCell(6, 2);

// The walk has cells of its own for each facing, not mirrored ones.
const WalkCycle kWalk{{{0, 1, 0, 2}, {5, 4, 5, 3}}, 1, 10, Mirror::None};

BossRecord& R() { return g_BossRec13; }
bool FacesRight(const BossRecord& r) { return r.facing == kBossFacingRight; }
bool HerAttackHits() { return g_AttackHitActive != 0; }
void ClearParts(BossRecord& r) { r.partLive[0] = r.partLive[1] = 0; }

// In the walk only: within reach it starts a rush with a back-step of random length.
void Choose(BossRecord& r) {
    if (r.aiState != kBoss13Walk) return;
    ClearParts(r);
    if (!HeroineWithin(r.body, kRushRange)) return;
    r.aiState = kBoss13BackStep;
    r.facing = FacingToHeroine(r.body);
    const std::uint32_t roll = static_cast<std::uint32_t>(RandNext());
    r.stateTimer = static_cast<std::int32_t>(roll * ClockNowMs() % kRushStarts);
}

void Walk(BossRecord& r) {
    r.facing = FacingToHeroine(r.body);
    StepUnlessWall(r, AheadOf(r) * (HerAttackHits() ? -kWalkStep : kWalkStep));
    StepWalkCycle(r, kWalk);
}

// Two timer steps a tick, each tick a pixel back; at its end the hop, unless she is attacking.
void BackStep(BossRecord& r) {
    if (r.stateTimer > kBackStepEnds) {
        if (!HerAttackHits()) r.fall.jumpRequest = 1;
        r.aiState = kBoss13Dash;
        r.stateTimer = 0;
        return;
    }
    r.fall.jumpRequest = 0;
    const bool early = r.stateTimer < kBackStepYields;
    if (early && HerAttackHits()) r.aiState = kBoss13Walk;  // the rush is off; this tick's step still runs
    if (early) r.facing = FacingToHeroine(r.body);
    ++r.stateTimer;
    if (FacesRight(r))
        SetBossCells(r.body, kBackStepRight);
    else
        SetBossCells(r.body, kBackStepLeft);
    StepUnlessWall(r, -AheadOf(r) * kBackStep);
    ++r.stateTimer;
}

bool SheIsFarAhead(const BossRecord& r) {
    if (FacesRight(r)) return BoxLeft(g_HeroineSprite) > BoxRight(r.body) + kSlashRange;
    return BoxRight(g_HeroineSprite) + kSlashRange < BoxLeft(r.body);
}

// The dash covers its length a pixel at a time and stops against a wall, so that even the long
// dash of the repeat fight never carries it through one; a body that ends in a wall steps back out
// toward where the dash began.
void DashAhead(BossRecord& r, float length) {
    const float fromX = r.worldX;
    const int steps = static_cast<int>(length);
    StepUntil(r, AheadOf(r), steps, [] { return false; });
    StepOutOfWall(r, -AheadOf(r), steps, fromX);
}

void Dash(BossRecord& r, float length) {
    if (HerAttackHits()) {
        r.aiState = kBoss13Walk;
        return;
    }
    if (!SheIsFarAhead(r)) {
        r.aiState = kBoss13Slash;
        return;
    }
    DashAhead(r, length);
    SetBossCells(r.body, kDashPose, MirrorFor(r.facing));
}

// Four stages: a flash off the body, a rising cut, a short blow ahead and a cut from high behind.
// False on the tick it ends, which skips the fall step.
bool Slash(BossRecord& r) {
    r.fall.jumpRequest = 0;
    const std::int32_t t = r.stateTimer;
    if (t >= kSlashEnds) {
        r.partLive[0] = 0;
        r.aiState = kBoss13Walk;
        r.stateTimer = 0;
        return false;
    }
    const Mirror m = MirrorFor(r.facing);
    const float high = BoxTop(r.body) - kCell, bottom = BoxBottom(r.body);
    if (t <= 4) {
        SetBossCells(r.body, kFlashPose, m);
        SpanBox(r.attackBox, r, 0, kCell);
        SetBossCells(r.attackBox, kFlash, m);
        r.partLive[0] = 1;
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t <= 24) {
        SpanBox(r.attackBox, r, 0, 2 * kCell, high, bottom);
        SetBossCells(r.attackBox, kRisingCut, m);
    } else if (t <= 34) {
        SetBossCells(r.body, kBlowPose, m);
        SpanBox(r.attackBox, r, -kCell, kCell);
        SetBossCells(r.attackBox, kShortBlow, m);
        if (t <= 26) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else {
        SetBossCells(r.body, kBlowPose, m);
        SpanBox(r.attackBox, r, kCell, kCell, high, bottom);
        SetBossCells(r.attackBox, kHighCut, m);
    }
    ++r.stateTimer;
    return true;
}

// One tick of either fight: the states run in order, so a state entered earlier in the tick
// takes its first step at once.
void Update(float dash, std::int32_t& stun, std::int32_t& touch) {
    BossRecord& r = R();
    const BossWeapon weapons[3] = {
        {&r.attackBox, r.partLive[0] == 1, false}, {&r.partA, r.partLive[1] == 1, false}, {}};
    if (!RunBossHitExchange(r, kRules, weapons, stun, touch)) return;
    Choose(r);
    if (r.aiState == kBoss13Walk) Walk(r);
    if (r.aiState == kBoss13BackStep) BackStep(r);
    if (r.aiState == kBoss13Dash) Dash(r, dash);
    if (r.aiState == kBoss13Slash && !Slash(r)) return;
    ApplyGravity(r.body, r.worldY, r.fall);
}

void SetUp(const EnemyStats& stats) { SetUpBossFight(R(), {stats, 1, 6, 0, 1, kJumpSpeed}); }

}  // namespace

void InitBoss13(PlatformWindow*) { SetUp(EnemyStats{kHp, g_Level * kAttackPerLevel13, kDefence13, 0, 0}); }

// The repeat fight counts its strikes and touches in the shared counters; the record's own and
// its flag stay as boss 13 left them.
void InitBoss13B(PlatformWindow*) {
    BossRecord& r = R();
    const std::int32_t stun = r.stunCounter, touch = r.touchCooldown, flag = r.auxFlag;
    SetUp(kStats13B);
    r.stunCounter = stun;
    r.touchCooldown = touch;
    r.auxFlag = flag;
}

void UpdateBoss13(PlatformWindow*) { Update(kDash13, R().stunCounter, R().touchCooldown); }

void UpdateBoss13B(PlatformWindow*) {
    Update(kDash13B, g_BossHitTimers[kBoss13BStun], g_BossHitTimers[kBoss13BTouchCooldown]);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec13);
