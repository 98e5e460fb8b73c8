/*
 * Runs a guard through four phases: patrol, approach, wind-up and strike. While he lives and no
 * event holds the field, UpdateSlowGuard settles blows in both directions first, then lets one
 * phase function move or pose him, and applies the fall last. Contact is tested against the weapon
 * rectangle left by the tick before, so whatever sets kStrike must also place the weapon.
 * Positions live in worldX and worldY, and Place has to follow a change to them before the body's
 * corners are read.
 */
#include "enemies/slow_guard.h"

#include "field/combat.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSize = 32;
constexpr int kRow = 4;
constexpr int kWindUpColumn = 2;
constexpr int kFirstStrikeColumn = 3;
constexpr int kSecondStrikeColumn = 4;
constexpr int kBladeColumn = 5;  // the short blade; with the next cell the long one
constexpr int kStruckColumn = 7;
constexpr int kDefeatedColumn = 7;
constexpr int kDefeatedRow = 3;
constexpr float kPatrolStep = 0.5f;
constexpr float kPatrolPushBack = 2;  // a wall pushes a patrolling guard 1.5 px back a tick
constexpr float kApproachStep = 2;
constexpr float kNoticeDistance = 96;
constexpr float kStrikeDistance = 16;
constexpr float kReach = 32;  // the long blade reaches this far beyond the body
constexpr std::int32_t kTurnAfter = 127;
constexpr std::int32_t kWindUpTicks = 41;
constexpr std::int32_t kStrikeEnd = 60;
constexpr std::int32_t kReady = 30;  // both cooldowns count up to this
constexpr std::int32_t kPatrol = 0, kApproach = 1, kWindUp = 2, kStrike = 3;
constexpr std::int32_t kRight = 0;  // direction: 0 right, 1 left

const StatBand kSlowGuardBands[] = {
    {31, {3000, 100, 100, 450, 70}},
    {66, {10000, 400, 100, 550, 130}},
    {80, {13000, 800, 600, 1050, 210}},
    {100, {25000, 1500, 1200, 1050, 290}},
};
// The 4 is the number of rows above and must change with them.
const StatTable kSlowGuardStats = {kSlowGuardBands, 4, {55000, 2500, 1500, 1150, 390}, true};

void Place(SlowGuard& e, bool withPan = false) { PlaceEnemy(e.body, e.worldX, e.worldY, withPan); }
Mirror Facing(const SlowGuard& e) { return e.direction == kRight ? Mirror::None : Mirror::Inset; }
void Cell(SlowGuard& e, Sprite& s, int column, int row = kRow) { SetEnemyCell(s, column, row, Facing(e)); }
float X0(const SlowGuard& e) { return e.body.v[0].x; }
float X2(const SlowGuard& e) { return e.body.v[2].x; }
// Compares the point 16 px inside her left edge with the guard's centre; a tie counts as left. For
// a guard spanning 100 to 132, her left edge at 100 gives left, at 101 right.
std::int32_t TowardHeroine(const SlowGuard& e) { return HeroineLeft() + 16 <= X2(e) - 16 ? 1 : kRight; }

// Walking frames: 5 ticks each, then the count starts again.
void WalkFrame(SlowGuard& e) {
    // Both callers add 1 afterwards, so -1 becomes 0. The tick that resets keeps the second cell,
    // making the cycle 11 ticks long.
    if (e.frameTick < 5)
        Cell(e, e.body, 0);
    else if (e.frameTick < 10)
        Cell(e, e.body, 1);
    else
        e.frameTick = -1;
}

void Walk(SlowGuard& e, float step, float back) {
    const float dx = e.direction == kRight ? step : -step;
    e.worldX += dx;
    Place(e);
    if (SpriteHitsWall(e.body)) {
        // dx / step leaves only the sign, so back is a distance in pixels: patrolling right, +0.5
        // then -2; approaching, +2 then -2, which leaves him where he stood.
        e.worldX -= dx / step * back;
        Place(e);
    }
    WalkFrame(e);
}

void Patrol(SlowGuard& e) {
    Walk(e, kPatrolStep, kPatrolPushBack);
    // The turn comes on the tick that finds 128, and the -1 is raised to 0 below, so an
    // undisturbed leg lasts 129 ticks.
    if (e.turnCounter > kTurnAfter) {
        e.direction = 1 - e.direction;
        e.turnCounter = -1;
    }
    ++e.frameTick;
    ++e.turnCounter;
}

void Approach(SlowGuard& e) {
    Walk(e, kApproachStep, kApproachStep);
    ++e.frameTick;
    // Only horizontal distance counts, with up to 16 px of gap on either side.
    if (X0(e) - kStrikeDistance <= HeroineRight() && HeroineLeft() <= X2(e) + kStrikeDistance) {
        e.phase = kWindUp;
        e.direction = TowardHeroine(e);
        e.turnCounter = 0;
    }
}

void WindUp(SlowGuard& e) {
    Cell(e, e.body, kWindUpColumn);
    // The timer is not cleared on entry: the first wind-up starts from the random value set in
    // InitSlowGuard, later ones from the 0 that Strike leaves.
    if (e.phaseTimer < kWindUpTicks) {
        ++e.phaseTimer;
    } else {
        // The weapon is drawn this very tick and tested at the start of the next, before Strike
        // first runs, so it needs its place and cell now.
        CopySpritePos(e.weapon, e.body);
        e.phase = kStrike;
        // A start below zero lengthens the first short-blade stage: from -9 it lasts 14 ticks,
        // from 0 only 5.
        e.phaseTimer = -(RandNext() % 10);
        Cell(e, e.weapon, kBladeColumn);
    }
    Place(e);
}

void ShortBlade(SlowGuard& e, bool flipped) {
    // The body's cell is left alone, so it normally holds the wind-up pose, and later the first
    // strike's.
    CopySpritePos(e.weapon, e.body);
    SetEnemyCell(e.weapon, kBladeColumn, kRow, Facing(e), flipped);
}

void LongBlade(SlowGuard& e, int bodyColumn, bool flipped) {
    Cell(e, e.body, bodyColumn);
    const float y0 = e.body.v[0].y;
    const float y2 = e.body.v[2].y;
    // The rectangle spans the body as well as the reach, 64 px for two cells, so touching the body
    // during the stroke hurts too.
    if (e.direction == kRight)
        SetSpriteRect(e.weapon, X0(e), X2(e) + kReach, y0, y2);
    else
        SetSpriteRect(e.weapon, X0(e) - kReach, X2(e), y0, y2);
    SetEnemyCells(e.weapon, kBladeColumn, kBladeColumn + 1, kRow, Facing(e), flipped);
}

// Two strokes: the short blade, the long one out for ticks 5 to 29, then both upside down.
void Strike(SlowGuard& e) {
    Place(e);
    const std::int32_t t = e.phaseTimer;
    if (t < 5)
        ShortBlade(e, false);
    else if (t < 30)
        LongBlade(e, kFirstStrikeColumn, false);
    else if (t < 35)
        ShortBlade(e, true);
    else if (t < kStrikeEnd)
        LongBlade(e, kSecondStrikeColumn, true);
    else {
        e.phase = kPatrol;
        e.phaseTimer = 0;
    }
    if (e.phase != kPatrol) ++e.phaseTimer;
}

}  // namespace

void InitSlowGuard(SlowGuard& e, PlatformWindow*) {
    InitSprite(e.body, kSize, kSize);
    InitSprite(e.weapon, kSize, kSize);
    SetEnemyCell(e.body, 0, kRow);
    e.stats = StatsForLevel(kSlowGuardStats);
    // Absent until a set-up changes the state; until then update and draw skip him.
    e.state = kEnemyAbsent;
    e.strikeCooldown = kReady;
    e.contactCooldown = kReady;
    e.phaseTimer = RandNext() % 40;
}

void UpdateSlowGuard(SlowGuard& e, PlatformWindow*) {
    if (e.state == kEnemyAbsent) return;
    Place(e);
    if (g_EventActive == 1) return;
    if (e.state == kEnemyDefeated) {
        Cell(e, e.body, kDefeatedColumn, kDefeatedRow);
        if (EnemyOffScreen(e.body)) e.state = kEnemyAbsent;
        return;
    }
    HoldTouchWhileSheReels(e.contactCooldown);
    if (e.phase == kStrike && e.contactCooldown >= kReady && RectsTouch(e.weapon, g_HeroineHurtbox)) {
        DamageHeroine(e.stats.attack);
        e.contactCooldown = 0;
    }
    if (e.contactCooldown < kReady) ++e.contactCooldown;
    if (e.strikeCooldown < kReady + 1) ++e.strikeCooldown;
    if (e.strikeCooldown >= kReady && StruckByHeroine(e.body)) {
        StrikeEnemy(e.stats, &e.body.v[0].x, &e.body.v[0].y);
        e.strikeCooldown = 0;
        e.direction = HeroineRight() - 16 <= X0(e) + 16 ? 1 : kRight;
    }
    std::int32_t noWeaponFlag = 0;  // its blade is in play by its phase alone
    if (FallOutOrDefeat(e.body, e.stats, e.state, noWeaponFlag)) return;
    // Returning here also stops phaseTimer, so an interrupted wind-up or strike resumes where it
    // stopped, facing the new direction.
    if (e.strikeCooldown < kReady) {
        // Frozen where it was struck; a blade out in its strike stays out and still hurts.
        Cell(e, e.body, kStruckColumn);
        return;
    }
    Place(e);
    // Wind-up and strike are left out, so once begun they run on even if she walks away.
    if (e.phase == kPatrol || e.phase == kApproach) {
        const bool near = HeroineRight() >= X0(e) - kNoticeDistance && HeroineLeft() <= X2(e) + kNoticeDistance;
        if (near) e.direction = TowardHeroine(e);
        e.phase = near ? kApproach : kPatrol;
    }
    switch (e.phase) {
    case kPatrol: Patrol(e); break;
    case kApproach: Approach(e); break;
    case kWindUp: WindUp(e); break;
    case kStrike: Strike(e); break;
    default: break;
    }
    EnemyFallStep(e.body, e.worldX, e.worldY, true);
    Place(e);
}

void DrawSlowGuard(SlowGuard& e, PlatformWindow* window) {
    if (e.state == kEnemyAbsent) return;
    DrawSprite(window, e.texture, e.body);
    // A guard defeated in mid-strike keeps phase kStrike, so the state check is what hides his
    // blade.
    if (e.phase == kStrike && e.state == kEnemyAlive) DrawSprite(window, e.texture, e.weapon);
}

const SlowGuardKind kSlowGuard = {UpdateSlowGuard, DrawSlowGuard};
