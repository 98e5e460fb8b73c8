#include "enemies/swordsman.h"

#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace {

constexpr float kSize = 32;
constexpr int kSheetRow = 2;   // walking and winding up
constexpr int kSwingRow = 3;   // swinging, hurt, defeated
constexpr int kWalkRight = 0;  // columns 0 to 2
constexpr int kWalkLeft = 3;   // columns 3 to 5
constexpr std::int32_t kSwingStart = 80;
constexpr std::int32_t kSwingEnd = 100;
constexpr std::int32_t kFlashTicks = 30;
constexpr std::int32_t kCooldownAfterHit = 100;
constexpr float kWalkStep = 2;
constexpr float kNoticeDistance = 60;
constexpr std::int32_t kRight = 1;  // the swordsman's facing: 1 right, 0 left
constexpr std::int32_t kLeft = 0;

const StatBand kFootSoldierBands[] = {
    {20, {800, 50, 5, 250, 8}},
    {30, {1500, 100, 50, 350, 10}},
};
const StatTable kFootSoldierStats = {kFootSoldierBands, 2, {8000, 360, 50, 450, 15}, false};

const StatBand kFootSoldierK09Bands[] = {
    {30, {1500, 100, 50, 350, 60}},
    {60, {8000, 360, 50, 450, 130}},
    {80, {13000, 560, 550, 850, 200}},
    {100, {25000, 860, 750, 952, 268}},
};
const StatTable kFootSoldierK09Stats = {kFootSoldierK09Bands, 4, {55000, 1160, 1250, 1052, 468}, true};

// What tells the two updates apart.
struct SwordsmanRules {
    bool wanders;       // wanders while the heroine is far, and rests while off screen
    bool panAfterFall;  // the placement after the fall step includes the camera pan
    std::int32_t* cooldown;
};

void Place(FootSoldier& e, bool withPan = true) { PlaceEnemy(e.body, e.worldX, e.worldY, withPan); }

void InitSprites(FootSoldier& e) {
    InitSprite(e.body, kSize, kSize);
    InitSprite(e.weapon, kSize, kSize);
    // A swordsman comes onto a map unstruck, whatever his record showed on the last one.
    e.hitTimer = kNotFlashing;
    // The first walking frame from the start, so a swordsman placed while he pauses shows himself
    // rather than the whole sheet.
    SetEnemyCell(e.body, kWalkRight, kSheetRow);
}

// The walking frames follow the frame tick: 10 ticks each, then the count starts again.
void WalkFrame(FootSoldier& e, int firstColumn) {
    if (e.frameTick < 10)
        SetEnemyCell(e.body, firstColumn, kSheetRow);
    else if (e.frameTick < 20)
        SetEnemyCell(e.body, firstColumn + 1, kSheetRow);
    else if (e.frameTick < 30)
        SetEnemyCell(e.body, firstColumn + 2, kSheetRow);
    else
        e.frameTick = 0;
}

// A 2-pixel step, taken back when it lands in a solid tile; true when it was taken back.
bool Step(FootSoldier& e, float dx) {
    const float start = e.worldX;
    e.worldX += dx;
    Place(e);
    if (!EnemyHitsSolidTile(e.body)) return false;
    e.worldX = start;
    Place(e);
    return true;
}

void Swing(FootSoldier& e) {
    if (e.attackCounter < kSwingStart) {
        SetEnemyCell(e.body, e.facing == kRight ? 6 : 7, kSheetRow);
    } else if (e.attackCounter < kSwingEnd) {
        e.weaponOut = 1;
        Place(e);
        const bool right = e.facing == kRight;
        SetSpritePos(e.weapon, e.body.v[0].x + (right ? kSize : -kSize), e.body.v[0].y);
        SetEnemyCell(e.body, right ? 0 : 1, kSwingRow);
        if (e.attackCounter == kSwingStart) PlayEffect(kSoundSlotSwordsmanSwing, g_SoundPath);
        // The blade's two frames: right 80-84 then 85-99, left 80-89 then 90-99; its first from the
        // tick it is drawn, never the walking cell the tick began with.
        const std::int32_t secondFrameFrom = right ? 85 : 90;
        SetEnemyCell(e.weapon, (right ? 2 : 3) + (e.attackCounter >= secondFrameFrom ? 2 : 0), kSwingRow);
    } else {
        e.attackCounter = 0;
        e.weaponOut = 0;
        e.mode = 0;
        SetEnemyCell(e.weapon, 3, kSwingRow);
    }
    ++e.attackCounter;
}

// The 120-tick wander: 30 ticks right, a pause, 30 ticks left, a pause.
void Wander(FootSoldier& e) {
    std::int32_t& t = e.wanderTimer;
    if (t < 30) {
        e.facing = kRight;
        ++t;
        if (Step(e, kWalkStep)) t = 60;  // a wall turns him back at once
        WalkFrame(e, kWalkRight);
    } else if (t < 60) {
        ++t;
    } else if (t < 90) {
        e.facing = kLeft;
        ++t;
        if (Step(e, -kWalkStep)) t = 0;
        WalkFrame(e, kWalkLeft);
    } else if (t < 120) {
        ++t;
    }
    if (t >= 120) t = 0;
}

void Approach(FootSoldier& e) {
    if (e.body.v[0].x > HeroineRight()) {  // she is wholly to his left
        Step(e, -kWalkStep);
        WalkFrame(e, kWalkLeft);
        e.facing = kLeft;
    } else if (e.body.v[2].x < HeroineLeft()) {
        Step(e, kWalkStep);
        WalkFrame(e, kWalkRight);
        e.facing = kRight;
    }
    if (RectsTouch(e.body, g_HeroineSprite)) e.mode = 1;
}

bool HeroineFar(const FootSoldier& e) {
    return HeroineRight() <= e.body.v[0].x - kNoticeDistance || HeroineLeft() >= e.body.v[2].x + kNoticeDistance;
}

void SwordsmanTick(FootSoldier& e, const SwordsmanRules& rules) {
    Place(e);
    if (e.state == kEnemyAbsent) return;
    SetEnemyCell(e.weapon, 0, kSheetRow);
    Place(e);
    if (g_EventActive == 1) return;
    if (e.state == kEnemyDefeated) {
        SetEnemyCell(e.body, 6, kSwingRow);
        e.weaponOut = 0;
        if (EnemyOffScreen(e.body)) e.state = kEnemyAbsent;
        return;
    }
    if (e.hitTimer >= 0) {
        // The flash shows the swing pose of the other facing.
        SetEnemyCell(e.body, e.facing == kLeft ? 0 : 1, kSwingRow);
        SetSpriteRGB(e.body, 200, 100, 100);
        --e.hitTimer;
        if (e.stats.hp >= 0) return;
    } else {
        SetSpriteRGB(e.body, 255, 255, 255);
    }
    if (rules.wanders && EnemyOffScreen(e.body)) return;
    if (e.mode == 1) Swing(e);
    if (e.mode == 0) {
        if (rules.wanders && HeroineFar(e))
            Wander(e);
        else
            Approach(e);
    }
    EnemyFallStep(e.body, e.worldX, e.worldY, true);
    Place(e, rules.panAfterFall);
    SharedContact(e.weapon, e.weaponOut == 1, e.stats.attack, *rules.cooldown, kCooldownAfterHit);
    if (FallOutOrDefeat(e.body, e.stats, e.state, e.weaponOut)) return;
    if (StruckByHeroine(e.body)) {
        StrikeEnemy(e.stats, &e.body.v[0].x, &e.body.v[0].y);
        e.hitTimer = kFlashTicks;
    }
    ++e.frameTick;
}

}  // namespace

void InitFootSoldier(FootSoldier& e, PlatformWindow*) {
    InitSprites(e);
    e.stats = StatsForLevel(kFootSoldierStats);
    if (g_Level < kFootSoldierBands[0].levelBelow) e.state = kEnemyAbsent;
}

void InitFootSoldierK09(FootSoldier& e, PlatformWindow* window) {
    if (e.bodyTexture == 0) LoadTexture(window, &e.bodyTexture, kPictureFootSoldiers);
    InitSprites(e);
    e.stats = StatsForLevel(kFootSoldierK09Stats);
    e.state = kEnemyAbsent;
    e.attackCounter = RandNext() % kSwingStart;
    e.facing = RandNext() % 2 == 0 ? kRight : kLeft;
    e.wanderTimer = static_cast<std::int32_t>((ClockNowMs() + static_cast<std::uint32_t>(RandNext())) % 30u);
}

void UpdateFootSoldier(FootSoldier& e, PlatformWindow*) {
    SwordsmanTick(e, {true, true, &g_FootSoldierContactCooldown});
}

void UpdateFootSoldierPlain(FootSoldier& e, PlatformWindow*) {
    SwordsmanTick(e, {false, false, &g_FootSoldierPlainContactCooldown});
}

void DrawFootSoldier(FootSoldier& e, PlatformWindow* window) {
    if (e.state == kEnemyAbsent) return;
    DrawSprite(window, e.bodyTexture, e.body);
    if (e.weaponOut == 1) DrawSprite(window, e.weaponTexture, e.weapon);
}

const FootSoldierKind kSwordsman = {UpdateFootSoldier, DrawFootSoldier};
const FootSoldierKind kSwordsmanPlain = {UpdateFootSoldierPlain, DrawFootSoldier};
