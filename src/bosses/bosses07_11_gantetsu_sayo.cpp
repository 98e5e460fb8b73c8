#include "bosses/bosses07_11_gantetsu_sayo.h"

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss07Record g_BossRec07{};
Boss11Record g_BossRec11{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 18, &g_BossRec07.texture, 1) &&
                     ListTextureSlots(kReleaseBossRecords, 19, &g_BossRec11.texture, 1);

constexpr float kSize = 32;
constexpr float kBigSize = 64;
constexpr float kSlack = 16;

constexpr EnemyStats kBoss7Stats{40000, 500, 200, 8000, 2000};
constexpr float kBoss7Step = 2;
constexpr float kBoss7StandRange = 48;
constexpr std::int32_t kBoss7IdleEnds = 100;
constexpr std::int32_t kBoss7WindUpEnds = 16;
constexpr std::int32_t kBoss7StrikeEnds = 15;
constexpr float kBladeBehind = 96;  // the blade starts this far left of the body
constexpr float kBladeAhead = 128;  // and grows to this far beyond its right edge

constexpr EnemyStats kBoss11Stats{40000, 500, 200, 8000, 2000};
constexpr float kBoss11Step = 2;
constexpr float kBoss11WindUpStep = 1;
constexpr float kBoss11FacingSlack = 48;
constexpr float kBoss11Range = 90;
constexpr std::int32_t kBoss11IdleEnds = 61;
constexpr std::int32_t kBoss11WindUpEnds = 31;
constexpr std::int32_t kBoss11StrikeEnds = 10;
constexpr float kAttackReach = 96;

float HerLeft() { return BoxLeft(g_HeroineSprite); }
float HerRight() { return BoxRight(g_HeroineSprite); }

bool Struck(const Sprite& box, std::int32_t lock) {
    return RectsTouch(g_AttackSprite, box) && g_AttackHitActive == 1 && lock >= kBossHitLockTicks;
}

// Takes the world step and undoes it when the body then lies on a wall.
void StepUnlessWall(Sprite& body, float& worldX, float worldY, float dx) {
    const float startX = worldX;
    worldX += dx;
    PlaceBossBody(body, worldX, worldY);
    if (SpriteHitsWall(body)) {
        worldX = startX;
        PlaceBossBody(body, worldX, worldY);
    }
}

// ---- boss 7 ----

// Their sheet: boss 11 (carrying the hostage, two cells square) on the upper rows, boss 7 on the row
// from 0.5 with its blade below. A pair named Left and Right faces that way as drawn; the others face
// right and are mirrored to face left.
constexpr SheetCell kBoss07Standing{0.124f, 0, 0.5f, 0.625f};  // facing left
constexpr SheetCell kBoss07StrideRight[2] = {{0, 0.125f, 0.5f, 0.625f}, {0.125f, 0.25f, 0.5f, 0.625f}};
constexpr SheetCell kBoss07StrideLeft[2] = {{0.124f, 0, 0.5f, 0.625f}, {0.249f, 0.125f, 0.5f, 0.625f}};
constexpr SheetCell kBoss07Raised{0.374f, 0.25f, 0.5f, 0.625f};
constexpr SheetCell kBoss07Swung{0.375f, 0.5f, 0.5f, 0.625f};
constexpr SheetCell kBoss07StruckRight{0.5f, 0.625f, 0.5f, 0.625f}, kBoss07StruckLeft{0.624f, 0.5f, 0.5f, 0.625f};
// The blade grows over three cells' worth of its row.
constexpr SheetCell kBoss07BladeDrawn{0, 0.375f, 0.625f, 0.75f};
constexpr SheetCell kBoss07BladeHalf{0, 0.5f, 0.625f, 0.75f};
constexpr SheetCell kBoss07BladeOut{0, 1, 0.625f, 0.75f};
constexpr SheetCell kBoss11Standing{0, 0.125f, 0, 0.125f};
constexpr SheetCell kBoss11Stride[2] = {{0, 0.25f, 0.125f, 0.375f}, {0.25f, 0.5f, 0.125f, 0.375f}};
constexpr SheetCell kBoss11Raised{0.749f, 0.5f, 0.125f, 0.375f};
constexpr SheetCell kBoss11Cutting{0.75f, 1, 0.125f, 0.375f};
constexpr SheetCell kBoss11CutStart{0, 0.375f, 0.375f, 0.5f};
constexpr SheetCell kBoss11Cut{0, 0.375f, 0.375f, 0.625f};
constexpr SheetCell kBoss11BothStruck{0.375f, 0.625f, 0.375f, 0.625f};
constexpr SheetCell kBoss11Struck{0.874f, 0.625f, 0.375f, 0.625f};  // the hostage spared: always this way

void Boss7Walk(Boss07Record& r) {
    Sprite& b = r.body;
    r.facing = HerLeft() + kSlack <= BoxRight(b) - kSlack ? kBossFacingLeft : kBossFacingRight;
    std::int32_t& c = r.animCounter;
    if (c >= 10) c = 0;
    const bool second = c >= 5;
    if (HerLeft() - kBoss7StandRange <= BoxRight(b) && BoxLeft(b) <= HerRight() + kBoss7StandRange) {
        Pose(b, kBoss07Standing);  // its idle timer still counting
    } else if (HerLeft() > BoxRight(b)) {
        Pose(b, kBoss07StrideRight[second ? 1 : 0]);
        StepUnlessWall(b, r.worldX, r.worldY, kBoss7Step);
    } else {
        Pose(b, kBoss07StrideLeft[second ? 1 : 0]);
        StepUnlessWall(b, r.worldX, r.worldY, -kBoss7Step);
    }
    ++c;
}

void Boss7WindUp(Boss07Record& r) {
    if (r.stateTimer < kBoss7WindUpEnds) {
        ++r.stateTimer;
        Pose(r.body, kBoss07Raised);
    } else {
        r.stateTimer = 0;
        r.state = kBoss07Strike;
    }
}

// The blade grows from the body's left rightward, whatever the facing.
void Boss7Strike(Boss07Record& r) {
    const Sprite& b = r.body;
    const std::int32_t t = r.stateTimer;
    float right = BoxLeft(b);
    SheetCell blade = kBoss07BladeDrawn;
    if (t < 3) {
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        r.bladeActive = 1;
    } else if (t < 6) {
        right = BoxRight(b);
        blade = kBoss07BladeHalf;
    } else {
        right = BoxRight(b) + kBladeAhead;
        blade = kBoss07BladeOut;
        Pose(r.body, kBoss07Swung);
    }
    SetSpriteRect(r.blade, BoxLeft(b) - kBladeBehind, right, BoxTop(b), BoxBottom(b));
    Pose(r.blade, blade);
    if (++r.stateTimer >= kBoss7StrikeEnds) r.stateTimer = r.state = r.idleTimer = r.bladeActive = 0;
}

// ---- boss 11 ----

// The hostage hangs on the lower half of the body, on the side away from her.
void HoldHostage(Boss11Record& r, bool onTheRight) {
    const Sprite& b = r.body;
    SetSpritePos(r.hostage, onTheRight ? BoxLeft(b) + kSize : BoxLeft(b), BoxTop(b) + kSize);
}

void Boss11Face(Boss11Record& r) {
    const Sprite& b = r.body;
    r.facing = HerLeft() + kSlack < BoxRight(b) - kBoss11FacingSlack ? kBossFacingLeft : kBossFacingRight;
    HoldHostage(r, r.facing == kBossFacingLeft);
}

// The body is placed on the screen from its world position each tick, so the view's scroll and
// the wind-up's creep move it outside its walk too; the hostage it carries moves with it, on the
// side she was last put.
void PlaceBoss11(Boss11Record& r) {
    const bool onTheRight = BoxLeft(r.hostage) - BoxLeft(r.body) >= kSize / 2;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    HoldHostage(r, onTheRight);
}

float TowardHer(const Boss11Record& r, float step) { return r.facing == kBossFacingRight ? step : -step; }

void Boss11Walk(Boss11Record& r) {
    StepUnlessWall(r.body, r.worldX, r.worldY, TowardHer(r, kBoss11Step));
    std::int32_t& c = r.animCounter;
    if (c >= 10) c = 0;
    SetBossPicture(r.body, kBoss11Stride[c < 5 ? 0 : 1], r.facing == kBossFacingLeft);
    ++c;
}

void Boss11WindUp(Boss11Record& r) {
    StepUnlessWall(r.body, r.worldX, r.worldY, TowardHer(r, kBoss11WindUpStep));
    Pose(r.body, kBoss11Raised);
    if (r.stateTimer < kBoss11WindUpEnds) {
        ++r.stateTimer;
    } else {
        r.stateTimer = 0;
        r.state = kBoss11Strike;
    }
}

void Boss11Strike(Boss11Record& r) {
    const bool left = r.facing == kBossFacingLeft;
    const Sprite& b = r.body;
    const std::int32_t t = r.stateTimer;
    r.attackActive = 1;
    SetBossPicture(r.body, kBoss11Cutting, left);
    if (t >= kBoss11StrikeEnds) {
        r.attackActive = 0;
        r.stateTimer = 0;
        r.state = kBoss11Walk;
        return;
    }
    const float x0 = left ? BoxLeft(b) - kAttackReach : BoxRight(b);
    const bool full = t >= 5;
    SetSpriteRect(r.attack, x0, x0 + kAttackReach, BoxTop(b), full ? BoxBottom(b) : BoxTop(b) + kSize);
    SetBossPicture(r.attack, full ? kBoss11Cut : kBoss11CutStart, left);
    if (!full) PlayEffect(kSoundSlotSwing, g_MusicPath);
    ++r.stateTimer;
}

// The boss and the hostage are struck apart: a blow over both boxes hurts both. Only a blow to
// the boss freezes it. False when the tick ends there.
bool Boss11Blows(Boss11Record& r) {
    std::int32_t& stun = g_BossHitTimers[kBoss11Stun];
    std::int32_t& hostageLock = g_BossHitTimers[kBoss11HostageLock];
    CountStun(stun);
    if (Struck(r.body, stun)) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        stun = 0;
        r.facing = HerRight() - kSlack < BoxLeft(r.body) + kSlack ? kBossFacingLeft : kBossFacingRight;
    }
    CountStun(hostageLock);
    if (Struck(r.hostage, hostageLock)) {
        StrikeEnemy(r.hostageStats, &r.hostage.v[0].x, &r.hostage.v[0].y);
        hostageLock = 0;
    }
    if (stun < kBossHitLockTicks) {
        if (hostageLock < kBossHitLockTicks)
            SetBossPicture(r.body, kBoss11BothStruck, r.facing == kBossFacingLeft);
        else
            Pose(r.body, kBoss11Struck);
        return false;
    }
    if (g_AttackHitActive != 1) stun = kBossHitLockTicks;
    return true;
}

}  // namespace

void InitBoss07(PlatformWindow*) {
    Boss07Record& r = g_BossRec07;
    SelectNamePlate(0, 10);
    InitSprite(r.body, kSize, kSize);
    InitSprite(r.blade, kSize, kSize);
    Pose(r.body, kBoss07Standing);
    r.worldX = 1800;
    r.worldY = 320;
    r.stats = kBoss7Stats;
}

void UpdateBoss07(PlatformWindow*) {
    Boss07Record& r = g_BossRec07;
    // Placed first, so that the figure stays on its spot while an event pans the view.
    PlaceBossBody(r.body, r.worldX, r.worldY);
    if (g_EventActive != 0) return;
    std::int32_t& touch = g_BossHitTimers[kBoss07TouchCooldown];
    std::int32_t& stun = g_BossHitTimers[kBoss07Stun];
    HurtOnTouch(r.blade, r.state == kBoss07Strike && r.bladeActive == 1, r.stats.attack, touch);
    CountTouch(touch);
    CountStun(stun);
    const bool touched = RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1;
    if (touched && stun >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        stun = 0;
        r.facing = HerRight() - kSlack > BoxLeft(r.body) + kSlack ? kBossFacingRight : kBossFacingLeft;
    }
    if (touched || stun < kBossHitLockTicks) {
        if (r.facing == kBossFacingRight)
            Pose(r.body, kBoss07StruckRight);
        else
            Pose(r.body, kBoss07StruckLeft);
        return;
    }
    if (g_AttackHitActive != 1) stun = kBossHitLockTicks;
    if (r.state == kBoss07Walk) {
        if (r.idleTimer < kBoss7IdleEnds) {
            ++r.idleTimer;
        } else {
            r.state = kBoss07WindUp;
            r.idleTimer = 0;
        }
    }
    switch (r.state) {
    case kBoss07Walk: Boss7Walk(r); break;
    case kBoss07WindUp: Boss7WindUp(r); break;
    case kBoss07Strike: Boss7Strike(r); break;
    default: break;
    }
}

void DrawBoss07(PlatformWindow* window) {
    const Boss07Record& r = g_BossRec07;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (r.bladeActive == 1 && r.state == kBoss07Strike) DrawSprite(window, r.texture, r.blade);
}

void InitBoss11(PlatformWindow*) {
    Boss11Record& r = g_BossRec11;
    SelectNamePlate(0, 12);
    InitSprite(r.body, kBigSize, kBigSize);
    InitSprite(r.hostage, kSize, kSize);
    InitSprite(r.attack, kAttackReach, kBigSize);
    Pose(r.body, kBoss11Standing);
    r.worldX = 1800;
    r.worldY = 288;
    r.stats = kBoss11Stats;
    r.hostageStats.hp = kBoss11HostageHp;
}

void UpdateBoss11(PlatformWindow*) {
    Boss11Record& r = g_BossRec11;
    PlaceBoss11(r);
    if (g_EventActive != 0) return;
    if (r.state == kBoss11Walk) Boss11Face(r);
    std::int32_t& touch = g_BossHitTimers[kBoss11TouchCooldown];
    HurtOnTouch(r.attack, r.state == kBoss11Strike && r.attackActive == 1, r.stats.attack, touch);
    CountTouch(touch);
    if (!Boss11Blows(r)) return;
    if (r.state == kBoss11Walk) {
        ++r.idleCounter;
        Boss11Face(r);
        const Sprite& b = r.body;
        if (r.idleCounter >= kBoss11IdleEnds && HerLeft() - kBoss11Range <= BoxRight(b) &&
            BoxLeft(b) < HerRight() + kBoss11Range) {
            r.state = kBoss11WindUp;
            r.idleCounter = 0;
        }
    }
    switch (r.state) {
    case kBoss11Walk: Boss11Walk(r); break;
    case kBoss11WindUp: Boss11WindUp(r); break;
    case kBoss11Strike: Boss11Strike(r); break;
    default: break;
    }
    PlaceBoss11(r);
    if (r.state == kBoss11Walk) Boss11Face(r);
}

void DrawBoss11(PlatformWindow* window) {
    const Boss11Record& r = g_BossRec11;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (r.attackActive == 1 && r.state == kBoss11Strike) DrawSprite(window, r.texture, r.attack);
}

bool Boss11HostageSaved() { return g_BossRec11.hostageStats.hp > 0; }

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec07, g_BossRec11);
