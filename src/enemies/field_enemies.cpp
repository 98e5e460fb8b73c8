/*
 * Keeps the three arrays of field enemy records and the steps their kinds share, from stats and
 * sheet cells to contact, falling and defeat. A map's set function names the kind to run on each
 * array's record at an index; the windowed update places those bodies, then runs the ones near the
 * view, and the draw relies on the positions this leaves. A separate play reset restores the start
 * values but carries the loaded textures across.
 */
#include "enemies/field_enemies.h"

#include <cstring>

#include "engine/reset.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

FootSoldier g_FootSoldiers[kEnemyRecords];
Patroller g_Patrollers[kEnemyRecords];
SlowGuard g_SlowGuards[kEnemyRecords];

std::int32_t g_FootSoldierContactCooldown = 0;
std::int32_t g_FootSoldierPlainContactCooldown = 0;
std::int32_t g_PatrollerContactCooldown = 0;
std::int32_t g_PatrollerChaserContactCooldown = 0;
std::int32_t g_PatrollerJumperContactCooldown = 0;

namespace {

constexpr float kCell = 1.0f / 8.0f;
constexpr float kEdgeInset = 0.001f;
constexpr float kScreenWidth = 640.0f;
constexpr float kWindowMargin = 64.0f;
constexpr float kFallStep = 4.0f;
constexpr float kFallOutTop = 352.0f;

void ReleaseEnemyTextures() {
    for (FootSoldier& e : g_FootSoldiers) {
        ReleaseTexture(&e.bodyTexture);
        ReleaseTexture(&e.altTexture);
        ReleaseTexture(&e.weaponTexture);
    }
    for (Patroller& e : g_Patrollers) {
        ReleaseTexture(&e.bodyTexture);
        ReleaseTexture(&e.altTexture);
    }
    for (SlowGuard& e : g_SlowGuards) ReleaseTexture(&e.texture);
}
const bool kListed = ListGraphicsRelease(kReleaseFieldEnemies, 0, ReleaseEnemyTextures);

// Kinds 4 and 5 are open air to a walking enemy; everything else holds it up.
bool PointOnSolid(float x, float y) {
    // The scroll turns the screen point back into a map tile, row first, so a sprite has to be
    // placed before it is tested.
    std::uint8_t kind = GroundCell(TileOfScreen(y, g_ScrollY), TileOfScreen(x, g_ScrollX));
    return kind != 4 && kind != 5;
}

}  // namespace

void ReviveEnemy(std::int32_t* hp, std::int32_t value, std::int32_t* state) {
    *hp = value;
    *state = kEnemyAlive;
}

// The right and bottom edges are tested one pixel in, so a body spanning x 100 to 132 is tested at
// 100 and 131 and does not touch a tile that starts at 132.
bool EnemyHitsSolidTile(const Sprite& s) {
    const SpriteVertex* c = s.v;
    return PointOnSolid(c[0].x, c[0].y) || PointOnSolid(c[1].x - 1, c[1].y) || PointOnSolid(c[2].x - 1, c[2].y - 1) ||
           PointOnSolid(c[3].x, c[3].y - 1);
}

EnemyStats StatsForLevel(const StatTable& table) {
    // From the fox's gift on, the enemies of every kind with a top row take their top stats.
    if (table.toughRule && g_EventFlags[kFlagFoxGiftTaken] != 0) return table.top;
    // The first match wins, so bands must be listed by rising limit: with limits 61, 81 and 101,
    // level 81 takes the third band and level 101 falls through to the top row.
    for (int i = 0; i < table.bandCount; ++i)
        if (g_Level < table.bands[i].levelBelow) return table.bands[i].stats;
    return table.top;
}

void SetEnemyCells(Sprite& s, int first, int last, int row, Mirror mirror, bool flipped) {
    SheetCell cell = FigureCells(first, row, last, row, CellMirrorOf(mirror));
    if (flipped) {
        // The bottom edge has to be read from v1 before v1 is overwritten with the top: row 2 then
        // runs from 0.374 up to 0.25.
        cell.v0 = cell.v1 - kEdgeInset;
        cell.v1 = row * kCell;
    }
    Pose(s, cell);
}

void SetEnemyCell(Sprite& s, int column, int row, Mirror mirror, bool flipped) {
    SetEnemyCells(s, column, column, row, mirror, flipped);
}

void PlaceEnemy(Sprite& body, float worldX, float worldY, bool withPan) {
    // World y is used as screen y unchanged; only x follows the scroll and the pan.
    SetSpritePos(body, worldX + g_ScrollX + (withPan ? g_CameraPanX : 0.0f), worldY);
}

bool EnemyOffScreen(const Sprite& body) { return body.v[0].x > kScreenWidth || body.v[2].x < 0; }

// The margin keeps a defeated enemy updating just past the view's edge, where EnemyOffScreen can
// still turn it absent.
bool EnemyInWindow(const Sprite& body) {
    return body.v[0].x < kScreenWidth + kWindowMargin && body.v[2].x > -kWindowMargin;
}

void EnemyFallStep(Sprite& body, float worldX, float& worldY, bool withPan) {
    if (EnemyHitsSolidTile(body)) return;
    worldY += kFallStep;
    PlaceEnemy(body, worldX, worldY, withPan);
    // The test reads the sprite's corners, so the body is placed before it and again after an
    // undo. A gap of less than 4 px to the ground stays open, as the whole step is taken back.
    if (EnemyHitsSolidTile(body)) {
        worldY -= kFallStep;
        PlaceEnemy(body, worldX, worldY, withPan);
    }
}

void SharedContact(const Sprite& weapon, bool inPlay, std::int32_t attack, std::int32_t& cooldown,
                   std::int32_t afterHit) {
    HoldCountdownWhileSheReels(cooldown);
    if (inPlay && cooldown <= 0 && RectsTouch(weapon, g_HeroineHurtbox)) {
        DamageHeroine(attack);
        cooldown = afterHit;
    }
    // This also runs in the call that set the cooldown, so an afterHit of 30 is left at 29; the
    // count comes to rest at -1.
    if (cooldown >= 0) --cooldown;
}

bool StruckByHeroine(const Sprite& body) { return g_AttackHitActive == 1 && RectsTouch(body, g_AttackSprite); }

bool FellOutOfMap(const Sprite& body) { return body.v[0].y >= kFallOutTop; }

bool FallOutOrDefeat(const Sprite& body, EnemyStats& stats, std::int32_t& state, std::int32_t& weaponInPlay) {
    if (FellOutOfMap(body)) {
        state = kEnemyAbsent;
        weaponInPlay = 0;
        return true;
    }
    // Defeat still returns false, so the caller finishes its tick. The reward is paid once only
    // because callers branch off on the defeated state before they get here again.
    if (stats.hp <= 0) {
        state = kEnemyDefeated;
        GrantEnemyReward(stats);
        weaponInPlay = 0;
    }
    return false;
}

float HeroineLeft() { return g_HeroineSprite.v[0].x; }
float HeroineRight() { return g_HeroineSprite.v[2].x; }

void UpdateEnemySetWindowed(PlatformWindow* window, int first, int last, EnemySetKinds kinds) {
    for (int i = first; i <= last; ++i) {
        const EnemySetRow row = kinds(i);
        FootSoldier& f = g_FootSoldiers[i];
        Patroller& p = g_Patrollers[i];
        SlowGuard& g = g_SlowGuards[i];
        // Bodies are placed even when their update will not run, because the window test reads
        // screen corners: without this a frozen record would keep its old position and not wake
        // when the scroll reaches it.
        if (row.foot) PlaceEnemy(f.body, f.worldX, f.worldY, false);
        if (row.patroller) PlaceEnemy(p.body, p.worldX, p.worldY, false);
        if (row.guard) PlaceEnemy(g.body, g.worldX, g.worldY, false);
        if (row.foot && EnemyInWindow(f.body)) row.foot->update(f, window);
        if (row.patroller && EnemyInWindow(p.body)) row.patroller->update(p, window);
        if (row.guard && EnemyInWindow(g.body)) row.guard->update(g, window);
    }
}

void DrawEnemySetWindowed(PlatformWindow* window, int first, int last, EnemySetKinds kinds) {
    for (int i = first; i <= last; ++i) {
        const EnemySetRow row = kinds(i);
        if (row.foot && EnemyInWindow(g_FootSoldiers[i].body)) row.foot->draw(g_FootSoldiers[i], window);
        if (row.patroller && EnemyInWindow(g_Patrollers[i].body)) row.patroller->draw(g_Patrollers[i], window);
        if (row.guard && EnemyInWindow(g_SlowGuards[i].body)) row.guard->draw(g_SlowGuards[i], window);
    }
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_FootSoldiers, g_Patrollers, g_SlowGuards, g_FootSoldierContactCooldown,
                               g_FootSoldierPlainContactCooldown, g_PatrollerContactCooldown,
                               g_PatrollerChaserContactCooldown, g_PatrollerJumperContactCooldown);

void ResetEnemyState() { kStartValues.Restore(); }

namespace {

// A loaded slot meets no field enemy of a lost run: every record is as a fresh start has it until
// the map's set-up places its own, each keeping the pictures it holds.
void EnemiesAsAtStart() {
    // The textures are set aside before Restore, which overwrites whole records, and put back
    // after it; a texture member left out of these lists would be lost to its record.
    const KeptMembers foot(g_FootSoldiers, &FootSoldier::bodyTexture, &FootSoldier::altTexture,
                           &FootSoldier::weaponTexture);
    const KeptMembers patrollers(g_Patrollers, &Patroller::bodyTexture, &Patroller::altTexture);
    const KeptMembers guards(g_SlowGuards, &SlowGuard::texture);
    kStartValues.Restore();
    foot.PutBack();
    patrollers.PutBack();
    guards.PutBack();
}
const bool kPlayListed = ListPlayReset(EnemiesAsAtStart);

}  // namespace
