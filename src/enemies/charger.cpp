/*
 * Moves an enemy that runs 4 px a tick behind its blade and turns toward the heroine when its
 * clock runs out. Absent, defeated and flashing records, and all of them during an event, leave
 * the update early. Otherwise it runs, counts its clock, tests the blade against her, checks for a
 * fall or defeat, takes her blow and falls. The blade is placed from the body's corners, so the
 * body has to be placed first.
 */
#include "enemies/charger.h"

#include "enemies/patroller.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSize = 32;
constexpr int kRow = 0;
constexpr int kRunColumn = 2;
constexpr int kBladeColumn = 3;
constexpr int kDefeatedColumn = 5;
constexpr float kRunStep = 4;
constexpr std::int32_t kTurnAfter = 240;  // the clock goes up 2 a tick, so about every 120 ticks
constexpr std::int32_t kFlashTicks = 30;
constexpr std::int32_t kCooldownAfterHit = 31;
constexpr float kJumpSpeed = -16;
constexpr std::int32_t kRight = 0;  // facing: 0 right, 1 left

const StatBand kChargerBands[] = {
    {61, {9000, 580, 300, 800, 100}},
    {81, {12000, 700, 800, 900, 175}},
    {101, {15000, 850, 1020, 1000, 175}},
};
const StatTable kChargerStats = {kChargerBands, 3, {42000, 1080, 1020, 1180, 395}, true};

void Place(Patroller& e) { PlaceEnemy(e.body, e.worldX, e.worldY, true); }
bool Left(const Patroller& e) { return e.facing != kRight; }

// The blade is held out in front, beside the body.
void HoldBlade(Patroller& e) { SetSpritePos(e.weapon, Left(e) ? e.body.v[0].x - kSize : e.body.v[2].x, e.body.v[0].y); }

void Run(Patroller& e) {
    const Mirror m = Left(e) ? Mirror::Inset : Mirror::None;
    SetEnemyCell(e.body, kRunColumn, kRow, m);
    const float step = Left(e) ? -kRunStep : kRunStep;
    e.worldX += step;
    Place(e);
    // A wall stops it without turning it: it pushes on until its clock turns it.
    if (SpriteHitsWall(e.body)) e.worldX -= step;
    SetEnemyCell(e.weapon, kBladeColumn, kRow, m);
    // An undone step changed only worldX, so the body is placed again before the blade takes its
    // position from it.
    Place(e);
    HoldBlade(e);
}

void TurnClock(Patroller& e) {
    if (e.tick < kTurnAfter) {
        ++e.tick;
    } else {
        // Compares her left edge plus 16 with the body's centre, a tie facing left: for a body at
        // 300 to 332, her left edge at 300 gives left and 301 gives right.
        e.facing = HeroineLeft() + 16 <= e.body.v[2].x - 16 ? 1 : kRight;
        e.tick = RandNext() % 10;
    }
}

}  // namespace

void InitCharger(Patroller& e, PlatformWindow*) {
    InitSprite(e.body, kSize, kSize);
    e.hitFlash = kNotFlashing;  // it comes onto a map unstruck
    InitSprite(e.weapon, kSize, kSize);
    SetEnemyCell(e.body, kRunColumn, kRow);
    SetEnemyCell(e.weapon, kBladeColumn, kRow);
    e.stats = StatsForLevel(kChargerStats);
    e.state = kEnemyAbsent;
    e.fall = FallState{0, kJumpSpeed, 0, 0};
    e.facing = RandNext() % 2;
    LoadPatrollerSwingSound();
}

void UpdateCharger(Patroller& e, PlatformWindow*) {
    if (e.state == kEnemyAbsent) return;
    Place(e);
    HoldBlade(e);
    if (g_EventActive == 1) return;
    if (e.state == kEnemyDefeated) {
        SetEnemyCell(e.body, kDefeatedColumn, kRow, Left(e) ? Mirror::Inset : Mirror::None);
        if (EnemyOffScreen(e.body)) e.state = kEnemyAbsent;
        return;
    }
    // A blow sets 30 and the end of that tick makes it 29, so counting down to -1 freezes the
    // charger for 30 ticks, gravity included.
    if (e.hitFlash >= 0) {
        SetSpriteRGB(e.body, 200, 100, 100);
        --e.hitFlash;
        e.weaponActive = 0;  // still drawn, but harmless while it flashes
        // Below 0 hit points the rest of the flash is skipped and defeat comes this tick; at
        // exactly 0 the flash runs out first.
        if (e.stats.hp >= 0) return;
    } else {
        SetSpriteRGB(e.body, 255, 255, 255);
    }
    e.weaponActive = 1;
    e.attackTimer = 130;  // so the draw always shows its blade
    Run(e);
    TurnClock(e);
    Place(e);
    ++e.tick;
    HoldCountdownWhileSheReels(e.contactCooldown);
    if (e.weaponActive != 0 && e.contactCooldown < 1 && RectsTouch(e.weapon, g_HeroineHurtbox)) {
        DamageHeroine(e.stats.attack);
        // Counted down to 30 in this same tick, so the blade can hurt her again 31 ticks later at
        // the soonest.
        e.contactCooldown = kCooldownAfterHit;
    }
    if (e.contactCooldown >= 0) --e.contactCooldown;
    if (FallOutOrDefeat(e.body, e.stats, e.state, e.weaponActive)) return;
    if (e.hitFlash < 1 && StruckByHeroine(e.body)) {
        StrikeEnemy(e.stats, &e.body.v[0].x, &e.body.v[0].y);
        e.hitFlash = kFlashTicks;
    }
    if (e.hitFlash > 0) --e.hitFlash;
    ApplyGravity(e.body, e.worldY, e.fall);
}

const PatrollerKind kCharger = {UpdateCharger, DrawPatrollerAlt};
