#include "enemies/gunner.h"

#include <cstdio>

#include "engine/text.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSize = 32;
constexpr float kShotSize = 8;
constexpr float kShotSpeed = 16;
constexpr float kShotDrop = 12;  // the shot leaves the gun this far below the body's top
constexpr float kBackStep = 4;
constexpr float kRange = 640;  // beyond it she is out of its sight
constexpr std::int32_t kFireAfter = 250;
constexpr std::int32_t kReload = 50;  // the countdown restarts from up to 49 below 0
constexpr std::int32_t kShotCooldown = 30;
constexpr std::int32_t kFrozenTicks = 30;
constexpr float kCountdownRise = 12;
constexpr std::uint32_t kCountdownColour = 0xFF64FF64;
constexpr std::int32_t kRight = 0;  // the gunner's facing: 0 right, 1 left

const StatBand kGunnerBands[] = {
    {30, {1500, 100, 50, 350, 10}},
    {60, {8000, 360, 50, 450, 30}},
    {80, {10000, 560, 550, 850, 50}},
    {100, {25000, 860, 750, 952, 70}},
};
const StatTable kGunnerStats = {kGunnerBands, 4, {65000, 1160, 750, 1052, 370}, true};

void PlaceBody(FootSoldier& e, bool withPan) { PlaceEnemy(e.body, e.worldX, e.worldY, withPan); }
void PlaceShot(FootSoldier& e) { SetSpritePos(e.weapon, e.shotX + g_ScrollX, e.shotY); }

void Tint(FootSoldier& e) { SetSpriteRGB(e.body, 255, 100, 100); }

bool HeroineOutOfRange(const FootSoldier& e) {
    return HeroineRight() <= e.body.v[0].x - kRange || HeroineLeft() >= e.body.v[2].x + kRange;
}

void FlyShot(FootSoldier& e) {
    if (e.weaponOut != 1) return;
    e.shotX += e.shotDirection == 0 ? kShotSpeed : -kShotSpeed;
    PlaceShot(e);
    // Kinds 6 and 7 let it through, like every wall test.
    if (SpriteHitsWall(e.weapon)) e.weaponOut = 0;
}

// A step back from her, then the shot from the gun; a shot still flying is given up.
void Fire(FootSoldier& e) {
    const float back = e.facing == kRight ? -kBackStep : kBackStep;
    e.worldX += back;
    PlaceBody(e, false);
    if (SpriteHitsWall(e.body)) {
        e.worldX -= back;
        PlaceBody(e, false);
    }
    e.shotX = e.worldX;
    e.shotY = e.worldY + kShotDrop;
    e.shotDirection = e.facing;
    e.weaponOut = 1;
    e.mode = 0;
    e.attackCounter = -(RandNext() % kReload);
    PlaceShot(e);
}

void Aim(FootSoldier& e) {
    e.facing = HeroineLeft() + 16 <= e.body.v[2].x - 16 ? 1 : kRight;
    SetEnemyCell(e.body, 0, 0, e.facing == kRight ? Mirror::None : Mirror::Inset);
    if (e.attackCounter > kFireAfter) e.mode = 1;
    ++e.attackCounter;
}

}  // namespace

void InitGunner(FootSoldier& e, PlatformWindow*) {
    InitSprite(e.body, kSize, kSize);
    e.hitTimer = kFrozenTicks + 1;  // it comes onto a map unstruck, not frozen
    SetEnemyCell(e.body, 0, 0);     // aiming from the start, never the whole sheet
    InitSprite(e.weapon, kShotSize, kShotSize);
    SetEnemyCell(e.weapon, 1, 0);
    e.stats = StatsForLevel(kGunnerStats);
    e.fall = FallState{0, 1.0f, 0, 0};
    e.weaponOut = 0;
}

void UpdateGunner(FootSoldier& e, PlatformWindow*) {
    if (e.state == kEnemyAbsent) return;
    PlaceBody(e, true);
    if (g_EventActive == 1) return;
    if (e.state == kEnemyDefeated) {
        e.weaponOut = 0;
        SetEnemyCell(e.body, 6, 0);
        if (EnemyOffScreen(e.body)) e.state = kEnemyAbsent;
        return;
    }
    // Out of the map, nothing of it acts any more, its shot included.
    if (FallOutOrDefeat(e.body, e.stats, e.state, e.weaponOut)) return;
    PlaceBody(e, false);
    if (EnemyOffScreen(e.body)) return;
    FlyShot(e);
    if (HeroineOutOfRange(e)) return;
    HoldTouchWhileSheReels(e.shotCooldown);
    if (e.weaponOut == 1 && e.shotCooldown >= kShotCooldown && RectsTouch(e.weapon, g_HeroineHurtbox)) {
        DamageHeroine(e.stats.attack);
        e.shotCooldown = 0;
        e.weaponOut = 0;
    }
    if (e.shotCooldown < kShotCooldown) ++e.shotCooldown;
    if (e.hitTimer < kFrozenTicks + 1) ++e.hitTimer;
    if (StruckByHeroine(e.body)) {
        // Struck again while still frozen: only the tint shows it.
        if (e.hitTimer < kFrozenTicks) {
            Tint(e);
            return;
        }
        StrikeEnemy(e.stats, &e.body.v[0].x, &e.body.v[0].y);
        e.hitTimer = 0;
        e.facing = HeroineRight() - 16 <= e.body.v[0].x + 16 ? 1 : kRight;
    }
    if (e.hitTimer < kFrozenTicks) {
        Tint(e);
        return;
    }
    SetSpriteRGB(e.body, 255, 255, 255);
    if (e.mode == 1) Fire(e);
    if (e.mode == 0) Aim(e);
    ApplyGravity(e.body, e.worldY, e.fall);
}

void DrawGunner(FootSoldier& e, PlatformWindow* window) {
    if (e.state == kEnemyAbsent) return;
    DrawSprite(window, e.altTexture, e.body);
    if (e.weaponOut == 1) DrawSprite(window, e.altTexture, e.weapon);
    char text[16];
    std::snprintf(text, sizeof text, "%d", kFireAfter - e.attackCounter);
    DrawString(text, static_cast<int>(e.worldX + g_ScrollX), static_cast<int>(e.worldY - kCountdownRise),
               kCountdownColour);
}

const FootSoldierKind kGunner = {UpdateGunner, DrawGunner};
