/*
 * Runs the part of a boss fight that the bosses have in common, on screen sprites placed from a
 * world position plus g_ScrollX. RunBossHitExchange opens the tick: it places the body, lets live
 * weapons hurt the heroine, counts both timers, takes her strike and tells the caller whether the
 * behaviour may run. A blow sets its timer to 0, and 30 makes it ready again. The movement helpers
 * keep worldX and the sprite in step, because the wall and touch tests read the sprite.
 */
#include "bosses/boss_protocol.h"

#include <algorithm>
#include <iterator>

#include "engine/reset.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

// Each entry is written out: a missing one would be 0, and its lock would begin closed.
std::int32_t g_BossHitTimers[kBossHitTimerCount] = {30, 30, 30, 30, 30, 30, 30, 30, 30,
                                                    30, 30, 30, 30, 30, 30, 30, 30, 30};
std::int32_t g_BossStepOutsUndone = 0;

namespace {

constexpr float kMirrorInset = 0.001f;
constexpr float kPlateRows = 16;
constexpr float kBossSize = 32;
constexpr float kBossStartX = 1800;
constexpr float kBossStartY = 320;
constexpr float kFacingSlack = 16;  // the facing tests compare edges 16 px in from each box
constexpr float kOnScreenLeft = -32;
constexpr float kOnScreenRight = 672;

// The first quad that lands zeroes `touch`, so several live weapons over her in one tick still
// deal one blow.
void DamageOnTouch(const BossWeapon& w, std::int32_t attack, std::int32_t& touch) {
    if (!w.live || w.quad == nullptr) return;
    const Sprite& target = w.wholeBox ? g_HeroineSprite : g_HeroineHurtbox;
    if (RectsTouch(target, *w.quad) && touch >= kBossHitLockTicks) {
        DamageHeroine(attack);
        touch = 0;
    }
}

}  // namespace

void SetBossCells(Sprite& s, int c0, int r0, int c1, int r1, Mirror mirror) {
    Pose(s, FigureCells(c0, r0, c1, r1, CellMirrorOf(mirror)));
}

void SetBossPicture(Sprite& s, SheetCell cell, bool mirrored) {
    if (mirrored)
        SetSpriteUV(s, cell.u1 - kMirrorInset, cell.u0, cell.v0, cell.v1);
    else
        Pose(s, cell);
}

// kPlateRows is a float, so the division keeps its fraction: column 1, row 3 gives u 0.5 to 1 and
// v 0.1875 to 0.25.
void SelectNamePlate(int column, int row) {
    const float left = column == 0 ? 0.0f : 0.5f;
    SetSpriteUV(g_BossNamePlate, left, left + 0.5f, row / kPlateRows, (row + 1) / kPlateRows);
}

void BoxInFront(Sprite& box, const Sprite& body, std::int32_t facing, float width, float top) {
    if (facing == kBossFacingRight)
        SetSpriteRect(box, BoxRight(body), BoxRight(body) + width, top, BoxBottom(body));
    else
        SetSpriteRect(box, BoxLeft(body) - width, BoxLeft(body), top, BoxBottom(body));
}

void BoxBehind(Sprite& box, const Sprite& body, std::int32_t facing, float width) {
    BoxInFront(box, body, facing == kBossFacingRight ? kBossFacingLeft : kBossFacingRight, width, BoxTop(body));
}

// With a body from x 100 to 132, behind -8 and ahead 40, the box runs from 108 to 172 facing right
// and from 60 to 124 facing left.
void SpanBox(Sprite& box, const Sprite& b, std::int32_t facing, float behind, float ahead, float top, float bottom) {
    if (facing == kBossFacingRight)
        SetSpriteRect(box, BoxLeft(b) - behind, BoxRight(b) + ahead, top, bottom);
    else
        SetSpriteRect(box, BoxLeft(b) - ahead, BoxRight(b) + behind, top, bottom);
}

void SpanBox(Sprite& box, const BossRecord& r, float behind, float ahead, float top, float bottom) {
    SpanBox(box, r.body, r.facing, behind, ahead, top, bottom);
}

void PlaceBossBody(Sprite& body, float worldX, float worldY) { SetSpritePos(body, worldX + g_ScrollX, worldY); }

// The wall is tested before each step, so a body that stands free is not moved and gives true. The
// sign of `step` must lead out of the wall.
bool StepOutOfWall(Sprite& body, float& worldX, float worldY, float step, int budget, float fromX) {
    for (int i = 0; i < budget && SpriteHitsWall(body); ++i) {
        worldX += step;
        PlaceBossBody(body, worldX, worldY);
    }
    // Tested once more, since the last step of the budget may have freed the body.
    if (!SpriteHitsWall(body)) return true;
    worldX = fromX;
    PlaceBossBody(body, worldX, worldY);
    ++g_BossStepOutsUndone;
    return false;
}

bool StepOutOfWall(BossRecord& r, float step, int budget, float fromX) {
    return StepOutOfWall(r.body, r.worldX, r.worldY, step, budget, fromX);
}

// The step is taken whole or not at all: a boss 1 px from a wall with a 3 px step stays where it
// is and keeps the gap.
void StepUnlessWall(BossRecord& r, float dx) {
    r.worldX += dx;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    if (!SpriteHitsWall(r.body)) return;
    r.worldX -= dx;
    PlaceBossBody(r.body, r.worldX, r.worldY);
}

void StepWalkCycle(BossRecord& r, const WalkCycle& walk) {
    constexpr int kFrames = 4;
    // At 8 ticks per frame, counts 0 to 31 show pictures 0 to 3. At 32 this branch keeps the index
    // from reaching 4: picture 3 stands one tick longer, and picture 0 then gets 7 ticks, as the
    // count resumes at 1.
    if (r.animCounter >= kFrames * walk.ticksPerFrame || r.animCounter < 0) {
        r.animCounter = 1;
        return;
    }
    const bool left = r.facing == kBossFacingLeft;
    SetBossCell(r.body, walk.columns[left ? 1 : 0][r.animCounter / walk.ticksPerFrame], walk.row,
                left ? walk.leftMirror : Mirror::None);
    ++r.animCounter;
}

bool HeroineWithin(const Sprite& body, float d) {
    return BoxRight(g_HeroineSprite) >= BoxLeft(body) - d && BoxLeft(g_HeroineSprite) <= BoxRight(body) + d;
}

std::int32_t FacingToHeroine(const Sprite& body) {
    return BoxLeft(g_HeroineSprite) + kFacingSlack <= BoxRight(body) - kFacingSlack ? kBossFacingLeft
                                                                                    : kBossFacingRight;
}

// For a body from 100 to 132 this gives left while her right edge is at 132 or less, where
// FacingToHeroine asks for her left edge at 100 or less. Near the middle the two can differ unless
// her box is 32 px wide too.
std::int32_t FacingAfterStrike(const Sprite& body) {
    return BoxRight(g_HeroineSprite) - kFacingSlack <= BoxLeft(body) + kFacingSlack ? kBossFacingLeft
                                                                                    : kBossFacingRight;
}

void SetUpStandardBoss(BossRecord& r, const EnemyStats& stats) {
    for (Sprite* q : {&r.body, &r.attackBox, &r.partA, &r.partB}) InitSprite(*q, kBossSize, kBossSize);
    r.worldX = kBossStartX;
    r.worldY = kBossStartY;
    r.stats = stats;
    std::fill(std::begin(r.partLive), std::end(r.partLive), 0);
    // Both start ready; a stunCounter of 0 would open the fight in the hurt freeze.
    r.stunCounter = kBossHitLockTicks;
    r.touchCooldown = kBossHitLockTicks;
    r.auxFlag = 0;
}

// The hold comes before the tests, so it works even while the weapon is not live. The touch is not
// counted up here: the caller needs CountTouch for that.
bool HurtOnTouch(const Sprite& quad, bool live, std::int32_t attack, std::int32_t& touch) {
    HoldTouchWhileSheReels(touch);
    if (!live || !RectsTouch(quad, g_HeroineHurtbox) || touch < kBossHitLockTicks) return false;
    DamageHeroine(attack);
    touch = 0;
    return true;
}

void CountTouch(std::int32_t& touch) {
    if (touch < kBossHitLockTicks) ++touch;
}

// Since 30 still counts on, the value 30 lasts for one counted tick and then rests at 31.
void CountStun(std::int32_t& stun) {
    if (stun <= kBossHitLockTicks) ++stun;
}

bool RunBossHitExchange(BossRecord& r, const BossHitRules& rules, const BossWeapon (&weapons)[3], std::int32_t& stun,
                        std::int32_t& touch) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    // An event also stops both timers, but the body has already been placed and so follows the
    // scroll.
    if (g_EventActive != 0) return false;
    HoldTouchWhileSheReels(touch);
    // Runs ahead of the freeze below, so a weapon the caller still passes as live can hurt her
    // while the boss is stunned.
    for (const BossWeapon& w : weapons) DamageOnTouch(w, r.stats.attack, touch);
    CountTouch(touch);
    // Counted before the strike test: a strike in tick T leaves 0, tick T+1 makes it 1 and tick
    // T+30 makes it 30. The boss is thus frozen for 30 ticks, T included, and can be struck again
    // in T+30 before its behaviour runs.
    CountStun(stun);
    if (RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1 && stun >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        stun = 0;
        // Turned before the hurt picture is chosen, as that picture goes by facing.
        if (rules.turnOnStrike) r.facing = FacingAfterStrike(r.body);
    }
    if (stun < kBossHitLockTicks) {
        const int f = r.facing == kBossFacingLeft ? 1 : 0;
        SetSpriteUV(r.body, rules.hurtU[f][0], rules.hurtU[f][1], rules.hurtTop, rules.hurtBottom);
        if (rules.neutralWhileStunned) r.aiState = 0;
        return false;
    }
    return true;
}

bool BossBodyOnScreen(const Sprite& body) { return BoxRight(body) > kOnScreenLeft && BoxLeft(body) < kOnScreenRight; }

void DrawBossBodyIfOnScreen(PlatformWindow* window, Texture texture, const Sprite& body) {
    if (BossBodyOnScreen(body)) DrawSprite(window, texture, body);
}

void DrawBossParts(PlatformWindow* window, const BossRecord& r, bool attackBox, bool partA, bool partB) {
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (attackBox) DrawSprite(window, r.texture, r.attackBox);
    if (partA) DrawSprite(window, r.texture, r.partA);
    if (partB) DrawSprite(window, r.texture, r.partB);
}

void DrawBoss04(const BossRecord& r, PlatformWindow* window) {
    // Goes by state and timer, not by partLive: the weapon is first drawn when the timer reaches
    // 2.
    DrawBossParts(window, r, r.aiState == 2 && r.stateTimer > 1, false, false);
}

void DrawBoss06(BossRecord& r, PlatformWindow* window) {
    // Placed again so that the body matches the present g_ScrollX, which is why this draw takes a
    // record it can change.
    PlaceBossBody(r.body, r.worldX, r.worldY);
    DrawBossParts(window, r, r.partLive[0] == 1, r.partLive[1] == 1, r.partLive[2] == 1);
}

void DrawBoss08(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.partLive[0] != 0, false, false);
}
void DrawBoss09(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.partLive[0] == 1, false, false);
}
void DrawBoss10(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.partLive[0] == 1, r.partLive[1] == 1, false);
}
void DrawBoss19(const BossRecord& r, PlatformWindow* window) {
    DrawBossParts(window, r, r.partLive[0] != 0, false, false);
}

// What this module's state holds when the program starts, for ResetGameState(); the hit timers also
// when a slot is loaded, which finds no blow of a lost fight still timed.
const StartValues kStartValues(g_BossStepOutsUndone);
const StartValues kPlayStartValues(kPlayPart, g_BossHitTimers);
