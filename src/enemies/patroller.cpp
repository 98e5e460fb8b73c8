/*
 * Runs a small state machine held in mode: 0 idles, 1 walks at the heroine, 2 stands and swings.
 * The three public updates hand PatrollerTick a variant and a contact countdown; it places the
 * body, picks a mode, runs it, then settles fall, contact and strikes. Movement changes worldX and
 * worldY, while range and wall tests read the sprite, so a Place has to come between them. Init
 * leaves the record absent, and tick and draw skip it until its state changes.
 */
#include "enemies/patroller.h"

#include <cmath>

#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSize = 32;
constexpr int kRow = 0;
constexpr int kFlashRow = 1;
constexpr std::int32_t kFlashTicks = 30;
constexpr std::int32_t kCooldownAfterHit = 31;
constexpr std::int32_t kStanceTicks = 120;
constexpr std::int32_t kAttackEnd = 130;
constexpr float kWalkStep = 2;
constexpr float kNoticeDistance = 128;
constexpr float kStrikeDistance = 32;
constexpr float kJumpSpeed = -16;
constexpr float kJumperReach = 16;
constexpr std::int32_t kRight = 0;  // facing: 0 right, 1 left

const StatBand kByLevelBands[] = {
    {31, {1800, 120, 80, 350, 65}},
    {61, {9000, 380, 100, 500, 125}},
    {81, {14000, 880, 300, 800, 200}},
    {101, {22000, 1280, 620, 1080, 295}},
};
// The 4 is the number of rows in kByLevelBands and has to change with them.
const StatTable kByLevelStats = {kByLevelBands, 4, {42000, 1680, 1020, 1180, 395}, true};
constexpr EnemyStats kFixedStats = {1500, 80, 10, 250, 60};

enum class Variant : std::uint8_t { Notices, Chaser, Jumper };

struct PatrollerRules {
    Variant variant;
    // One global countdown per variant, shared by its records rather than kept in each Patroller.
    std::int32_t* cooldown;
};

void Place(Patroller& e, bool withPan = true) { PlaceEnemy(e.body, e.worldX, e.worldY, withPan); }
bool Left(const Patroller& e) { return e.facing != kRight; }
float X0(const Patroller& e) { return e.body.v[0].x; }
float X2(const Patroller& e) { return e.body.v[2].x; }
float Y0(const Patroller& e) { return e.body.v[0].y; }

void Cell(Sprite& s, int column, int row, const Patroller& e) {
    SetEnemyCell(s, column, row, Left(e) ? Mirror::Exact : Mirror::None);
}

void Idle(Patroller& e) {
    // The idle look turns about every 30 ticks, whichever way it faces.
    if (e.tick < 30)
        SetEnemyCell(e.body, 0, kRow);
    else if (e.tick < 60)
        SetEnemyCell(e.body, 0, kRow, Mirror::Overreach);
    else
        e.tick = 0;
}

void Approach(Patroller& e) {
    if (e.tick < 30) {
        const Mirror m = Left(e) ? Mirror::Overreach : Mirror::None;
        if (e.tick < 10)
            SetEnemyCell(e.body, 0, kRow, m);
        else if (e.tick < 20)
            SetEnemyCell(e.body, 1, kRow, m);
        const float step = Left(e) ? -kWalkStep : kWalkStep;
        e.worldX += step;
        Place(e);
        if (SpriteHitsWall(e.body)) e.worldX -= 2 * step;  // ends 2 px behind where it started
        Place(e);
    } else if (e.tick < 50) {
        // PatrollerTick adds 1 after this, so a repeated walk runs from tick 1 to 29: 29 steps of
        // 2 px, 58 px on open ground, then one still tick.
        e.tick = 0;
        Place(e);
    }
    // From a tick of 50 on it stands: only the idle look resets the tick.
    if (X0(e) - kStrikeDistance < HeroineRight() && HeroineLeft() < X2(e) + kStrikeDistance) e.mode = 2;
}

void WeaponAt(Patroller& e, float rightX, float leftX, float y) { SetSpritePos(e.weapon, Left(e) ? leftX : rightX, y); }

// One swing follows attackTimer: stance below 120, blade live from 120, swung out from 125,
// furthest at 127 and 128, drawn back at 129, over at 130. The timer restarts at 0 and the last
// line makes it 1, so a full cycle is 130 ticks.
void Attack(Patroller& e, Variant variant) {
    if (variant == Variant::Jumper) e.fall.jumpRequest = 0;
    Place(e);
    const std::int32_t t = e.attackTimer;
    if (t < kStanceTicks) {
        Cell(e.body, 2, kRow, e);
        CopySpritePos(e.weapon, e.body);
    } else if (t < 125) {
        e.weaponActive = 1;
        if (variant == Variant::Jumper) {
            // Raised on timers 120 to 124 and cleared at the top of every other attack tick, so no
            // request outlives the swing. JumperGravity hands it to ApplyGravity later in the same
            // tick.
            e.fall.jumpRequest = 1;
            CopySpritePos(e.weapon, e.body);
            MoveSprite(e.weapon, Left(e) ? -kJumperReach : kJumperReach, 0);
        }
        Cell(e.weapon, 4, kRow, e);
    } else if (t < 127) {
        Cell(e.weapon, 5, kRow, e);
        WeaponAt(e, X2(e), X0(e) - 32, Y0(e));
        PlayEffect(kSoundSlotSwing, g_SoundPath);
    } else if (t < 129) {
        Cell(e.body, 3, kRow, e);
        Cell(e.weapon, 6, kRow, e);
        WeaponAt(e, X2(e) + 16, X0(e) - 48, Y0(e));
    } else if (t < kAttackEnd) {
        Cell(e.weapon, 7, kRow, e);
        WeaponAt(e, X2(e) + 8, X0(e) - 8, Y0(e) - 1);
    } else {
        // What matters is leaving 2: the next tick that gets as far as choosing a mode works out 0
        // or 1 afresh from variant and distance.
        e.mode = variant == Variant::Chaser ? 1 : 0;
        e.attackTimer = 0;
        Cell(e.body, 0, kRow, e);
        e.weaponActive = 0;
    }
    ++e.attackTimer;
}

void Struck(Patroller& e) {
    if (!StruckByHeroine(e.body)) return;
    StrikeEnemy(e.stats, &e.body.v[0].x, &e.body.v[0].y);
    e.hitFlash = kFlashTicks;
}

// Kinds 6 and 7 hold a falling jumper up as they hold its 4-pixel fall step, so one that stands on
// such a platform stays there and can leap from it again.
void JumperGravity(Patroller& e) {
    // Taken before gravity moves the body. The line is the first tile boundary at or below these
    // feet, so a body already standing on one is caught there, and a rising body never passes it.
    const float bottomBefore = e.worldY + kSize;
    ApplyGravity(e.body, e.worldY, e.fall);
    const float line = std::ceil(bottomBefore / kTileSize) * kTileSize;
    if (e.worldY + kSize <= line) return;
    Sprite edge = e.body;
    SetSpriteRect(edge, e.body.v[0].x, e.body.v[2].x, line, line + 1);
    if (!EnemyHitsSolidTile(edge)) return;
    e.worldY = line - kSize;
    e.fall.vy = 0;
    e.fall.grounded = 1;
    SetSpritePos(e.body, e.body.v[0].x, e.worldY);
}

void PatrollerTick(Patroller& e, const PatrollerRules& rules) {
    if (e.state == kEnemyAbsent) return;
    Place(e);
    if (g_EventActive == 1) return;
    if (e.hitFlash >= 0) {
        Cell(e.body, 0, kFlashRow, e);
        SetSpriteRGB(e.body, 200, 100, 100);
        --e.hitFlash;
        // The flash counts 30 down to 0, 31 ticks in all. With hp at 0 or more it freezes walking,
        // attack timer and fall, and no new strike lands; below 0 the tick goes on so that defeat
        // can be settled.
        if (e.stats.hp >= 0) return;
    } else {
        SetSpriteRGB(e.body, 255, 255, 255);
    }
    if (e.state == kEnemyDefeated) {
        Cell(e.body, 4, kFlashRow, e);
        if (EnemyOffScreen(e.body)) e.state = kEnemyAbsent;
        return;
    }
    // A swing once begun keeps its facing and runs to its end, even if she walks past or away.
    if (e.mode != 2) {
        e.facing = X0(e) + 16 <= HeroineRight() - 16 ? kRight : 1;
        const bool near = HeroineRight() > X0(e) - kNoticeDistance && HeroineLeft() < X2(e) + kNoticeDistance;
        e.mode = rules.variant == Variant::Chaser || near ? 1 : 0;
    }
    // The order matters: Approach may set mode 2, and the attack then begins in the same tick.
    if (e.mode == 0) Idle(e);
    if (e.mode == 1) Approach(e);
    if (e.mode == 2) Attack(e, rules.variant);
    Place(e);
    ++e.tick;
    if (rules.variant == Variant::Chaser) {
        // The chaser's blade is tested before the fall step, that of the other two after it.
        SharedContact(e.weapon, e.weaponActive == 1, e.stats.attack, *rules.cooldown, kCooldownAfterHit);
        if (FallOutOrDefeat(e.body, e.stats, e.state, e.weaponActive)) return;
        EnemyFallStep(e.body, e.worldX, e.worldY, false);
        Place(e, false);
        Struck(e);
        return;
    }
    EnemyFallStep(e.body, e.worldX, e.worldY, true);
    Place(e);
    SharedContact(e.weapon, e.weaponActive == 1, e.stats.attack, *rules.cooldown, kCooldownAfterHit);
    if (FallOutOrDefeat(e.body, e.stats, e.state, e.weaponActive)) return;
    Struck(e);
    if (rules.variant == Variant::Jumper) JumperGravity(e);
}

void InitCommon(Patroller& e) {
    InitSprite(e.body, kSize, kSize);
    e.hitFlash = kNotFlashing;  // it comes onto a map unstruck
    InitSprite(e.weapon, kSize, kSize);
    SetEnemyCell(e.body, 0, kRow);
    e.state = kEnemyAbsent;
}

void DrawWith(Patroller& e, PlatformWindow* window, Texture texture) {
    if (e.state == kEnemyAbsent) return;
    DrawSprite(window, texture, e.body);
    // The tick that handles timer 120 leaves it at 121, so the next draw shows the blade with the
    // cell that tick gave it.
    if (e.attackTimer >= kPatrollerWeaponShownFrom && e.state == kEnemyAlive) DrawSprite(window, texture, e.weapon);
}

}  // namespace

void LoadPatrollerSwingSound() { LoadSoundSegment(kSoundSlotPatrollerSwing, kEffectSwing, false); }

void InitPatroller(Patroller& e, PlatformWindow*) {
    InitCommon(e);
    e.stats = kFixedStats;
}

void InitPatrollerByLevel(Patroller& e, PlatformWindow*) {
    InitCommon(e);
    e.stats = StatsForLevel(kByLevelStats);
    e.fall = FallState{0, kJumpSpeed, 0, 0};
    // Gives 0 to 119, so first stances differ in length: a start of 100 leaves 20 ticks before the
    // blade goes live.
    e.attackTimer = RandNext() % kStanceTicks;
    LoadPatrollerSwingSound();
}

void UpdatePatroller(Patroller& e, PlatformWindow*) {
    PatrollerTick(e, {Variant::Notices, &g_PatrollerContactCooldown});
}
void UpdatePatrollerChaser(Patroller& e, PlatformWindow*) {
    PatrollerTick(e, {Variant::Chaser, &g_PatrollerChaserContactCooldown});
}
void UpdatePatrollerJumper(Patroller& e, PlatformWindow*) {
    PatrollerTick(e, {Variant::Jumper, &g_PatrollerJumperContactCooldown});
}

void DrawPatroller(Patroller& e, PlatformWindow* window) { DrawWith(e, window, e.bodyTexture); }
void DrawPatrollerAlt(Patroller& e, PlatformWindow* window) { DrawWith(e, window, e.altTexture); }

const PatrollerKind kPatroller = {UpdatePatroller, DrawPatroller};
const PatrollerKind kPatrollerChaser = {UpdatePatrollerChaser, DrawPatroller};
const PatrollerKind kPatrollerJumper = {UpdatePatrollerJumper, DrawPatroller};
