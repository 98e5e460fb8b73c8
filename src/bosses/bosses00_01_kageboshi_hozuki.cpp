/*
 * Runs two boss fights on loose globals, one opponent kept in screen pixels and the other in world
 * coordinates. Boss 0 alternates walking and pausing, ends a pause with a slash, and is then moved
 * by whatever the scroll changed. Boss 1 runs through approach, wind-up and strike, then falls and
 * trades blows. The set-up functions leave hit points and timers alone, so those must come from
 * StartBosses00And01Afresh or a restored copy. Boss 0's strike lock is counted down by its draw,
 * so its update and draw have to run together.
 */
#include "bosses/bosses00_01_kageboshi_hozuki.h"

#include <cmath>
#include <cstdio>

#include "bosses/boss_protocol.h"
#include "enemies/roamers.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

Sprite g_Boss00Body{};
Sprite g_Boss00Slash{};
EnemyStats g_Boss00Stats{};
Texture g_Boss00BodyTexture = 0;
Texture g_Boss00SlashTexture = 0;
Boss00Values g_Boss00{};

Sprite g_Boss01Body{};
Sprite g_Boss01Attack{};
EnemyStats g_Boss01Stats{};
Texture g_Boss01Texture = 0;
Boss01Values g_Boss01{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBosses01, 0, &g_Boss00BodyTexture, 1) &&
                     ListTextureSlots(kReleaseBosses01, 1, &g_Boss00SlashTexture, 1) &&
                     ListTextureSlots(kReleaseBosses01, 2, &g_Boss01Texture, 1);

constexpr float kBodySize = 32;

// Boss 0.
constexpr EnemyStats kBoss00Stats{2000, 50, 5, 1000, 0};
// The slash takes this constant from her; changing the attack in g_Boss00Stats does not change the
// slash.
constexpr std::int32_t kBoss00Damage = 50;
constexpr std::int32_t kBoss00StoryEvent = 1;
constexpr float kBoss00Walk = 3;
constexpr std::int32_t kBoss00WalkTicks = 30;  // of each walk cycle; it stands for the rest
constexpr std::int32_t kBoss00CycleWraps = 60;
constexpr float kBoss00ClimbSpeed = 20;
constexpr float kBoss00ClimbSlows = 2;
constexpr std::int32_t kBoss00HitLock = 15;
constexpr std::int32_t kBoss00StrikeOpens = 2;  // a strike lands once the lock is below this
constexpr std::int32_t kBoss00SlashCooldown = 30;
constexpr float kBoss00SlashReach = 50;
constexpr std::int32_t kBoss00SlashTicks = 14;
constexpr std::uint32_t kEstimateColour = 0xFF000000;

// Boss 1.
constexpr EnemyStats kBoss01Stats{4000, 120, 10, 500, 1500};
constexpr std::int32_t kBoss01Damage = 120;
constexpr float kBoss01Walk = 2;
constexpr float kBoss01Fall = 4;
constexpr float kBoss01Reach = 64;
constexpr std::int32_t kBoss01StrikeTicks = 10;
constexpr float kBoss01StartWorldX = 992;
constexpr float kBoss01StartWorldY = 320;
constexpr float kBoss01StartScreenX = 896;

// Their sheet cell by cell: boss 0 on the row from 0.25, his slash's three frames each way below it,
// boss 1 on the row from 0.625 and his sweep below him; each faces the way the name says, unmirrored.
constexpr SheetCell kBoss00WalkRight{0, 0.125f, 0.25f, 0.375f};
constexpr SheetCell kBoss00WalkLeft{0.125f, 0.25f, 0.25f, 0.375f};
constexpr SheetCell kBoss00PauseRight{0.25f, 0.375f, 0.25f, 0.375f};
constexpr SheetCell kBoss00PauseLeft{0.375f, 0.5f, 0.25f, 0.375f};
constexpr SheetCell kBoss00SlashRight{0.5f, 0.625f, 0.25f, 0.375f};
constexpr SheetCell kBoss00SlashLeft{0.625f, 0.75f, 0.25f, 0.375f};
constexpr SheetCell kSlashDrawnRight{0.0f, 0.125f, 0.375f, 0.5f};
constexpr SheetCell kSlashDrawnLeft{0.625f, 0.75f, 0.375f, 0.5f};
constexpr SheetCell kSlashFlyingRight{0.125f, 0.25f, 0.375f, 0.5f};
constexpr SheetCell kSlashFlyingLeft{0.5f, 0.625f, 0.375f, 0.5f};
constexpr SheetCell kSlashSpentRight{0.25f, 0.375f, 0.375f, 0.5f};
constexpr SheetCell kSlashSpentLeft{0.375f, 0.5f, 0.375f, 0.5f};
constexpr SheetCell kBoss01StrideRight[2] = {{0.0f, 0.125f, 0.625f, 0.75f}, {0.125f, 0.25f, 0.625f, 0.75f}};
constexpr SheetCell kBoss01StrideLeft[2] = {{0.25f, 0.375f, 0.625f, 0.75f}, {0.375f, 0.5f, 0.625f, 0.75f}};
constexpr SheetCell kBoss01RaiseRight{0.5f, 0.625f, 0.625f, 0.75f};
constexpr SheetCell kBoss01RaiseLeft{0.625f, 0.75f, 0.625f, 0.75f};
constexpr SheetCell kBoss01StrikeRight{0.75f, 0.875f, 0.625f, 0.75f};
constexpr SheetCell kBoss01StrikeLeft{0.875f, 1.0f, 0.625f, 0.75f};
constexpr SheetCell kSweepRight{0.0f, 0.25f, 0.75f, 0.875f};
// The left edge is greater than the right, which mirrors the picture of kSweepRight.
constexpr SheetCell kSweepLeft{0.249f, 0.0f, 0.75f, 0.875f};
constexpr SheetCell kEmptyCorner{0.95f, 0.96f, 0.045f, 0.055f};  // a corner of the sheet with nothing drawn

Sprite StartBody(SheetCell cell) {
    Sprite s = PictureBox(0, 224, kBodySize, 256);
    Pose(s, cell);
    return s;
}

// ---- Boss 0 ----

void Boss00Pose(SheetCell cell) { Pose(g_Boss00Body, cell); }

// Runs while walkTimer is below 1. The countdown is drawn once per pause, guarded by pauseStarted,
// and the slash then holds the boss here until its last tick, when a new walk is drawn.
void Boss00Pause(PlatformWindow* window) {
    Boss00Values& b = g_Boss00;
    if (b.slashing == 0) {
        if (b.pauseStarted == 0) {
            // For a non-negative draw this is 60 to 119. The slash starts when the count passes
            // below 0, so 60 means 61 ticks of pause pose, with the slash beginning on the last of
            // them.
            b.pauseCountdown = RandNext() % 60 + 60;
            b.pauseStarted = 1;
        }
        if (b.facing == kBoss00FacesRight)
            Boss00Pose(kBoss00PauseRight);
        else
            Boss00Pose(kBoss00PauseLeft);
        --b.pauseCountdown;
    }
    if (b.pauseCountdown < 0) b.slashing = 1;
    // slashing falls back to 0 on the slash's 14th tick, before Boss00Slashes looks at it, so that
    // tick can no longer hurt her.
    if (b.slashing != 0 && StartBoss00Slash(window)) {
        b.walkTimer = RandNext() % 200 + 60;
        b.slashing = 0;
        b.pauseStarted = 0;
    }
}

void Boss00Walk() {
    Boss00Values& b = g_Boss00;
    const float her = BoxLeft(g_HeroineSprite);
    const float body = BoxLeft(g_Boss00Body);
    // With equal left edges he neither turns nor steps, and the walk cycle stands still.
    if (her != body) {
        const bool toLeft = her < body;
        if (toLeft) {
            Boss00Pose(kBoss00WalkLeft);
            b.facing = kBoss00FacesLeft;
        } else {
            Boss00Pose(kBoss00WalkRight);
            b.facing = kBoss00FacesRight;
        }
        if (b.walkCycle < kBoss00WalkTicks) MoveSprite(g_Boss00Body, toLeft ? -kBoss00Walk : kBoss00Walk, 0);
        // The count goes 61, 0, then at once 1. The first cycle therefore steps on 30 ticks (0 to
        // 29), later ones on 29 (1 to 29).
        if (b.walkCycle > kBoss00CycleWraps) b.walkCycle = 0;
        ++b.walkCycle;
    }
    b.pauseStarted = 0;
    if (EnemyHitsSolidTile(g_Boss00Body)) {
        Sprite& s = g_Boss00Body;
        // Corners 0 and 3 are the left side, 1 and 2 the right. Only x goes back, to the whole
        // pixel noted at the start of the tick, so height stays with the climb and the drop.
        s.v[0].x = s.v[3].x = b.prevX;
        s.v[1].x = s.v[2].x = b.prevX + kBodySize;
    }
}

// Pressed into a wall it climbs; once clear it rises on, slowing, and stops.
void Boss00Climb() {
    Boss00Values& b = g_Boss00;
    if (EnemyHitsSolidTile(g_Boss00Body)) b.riseSpeed = kBoss00ClimbSpeed;
    // The walk timer is counted here because this runs every tick, during pauses too. It may go
    // far below 0 by then; the next walk overwrites it.
    --b.walkTimer;
    if (b.riseSpeed >= 0) {
        MoveSprite(g_Boss00Body, 0, -b.riseSpeed);
        // Free of the wall, the rise goes 20, 18, and so on to 2, which is 110 px in all. It then
        // passes 0 to -2, and a negative speed means no climb.
        b.riseSpeed -= kBoss00ClimbSlows;
        if (EnemyHitsSolidTile(g_Boss00Body)) b.riseSpeed = 0;
    }
}

// The body stands in the world, not on the screen: it moves with every change of the scroll
// since the last update (walking, the boost, the dash, a knockback, an event's scroll), unless
// something else has placed it since.
void Boss00FollowScroll(bool stillWhereLeft) {
    Boss00Values& b = g_Boss00;
    // A scroll going from -100 to -103 moves the body by -3. The starting leftX of -1e9 matches no
    // real position, so the first update does not shift it by the whole scroll.
    if (stillWhereLeft) MoveSprite(g_Boss00Body, g_ScrollX - b.leftScroll, 0);
    // Noted after this tick's own moves; otherwise the next update would take a walking step for a
    // placement by something else and skip the scroll.
    b.leftX = BoxLeft(g_Boss00Body);
    b.leftScroll = g_ScrollX;
}

void Boss00Struck() {
    if (RectsTouch(g_AttackSprite, g_Boss00Body) && g_AttackKind != 0 && g_AttackHitActive != 0 &&
        g_Boss00.hitLock < kBoss00StrikeOpens) {
        StrikeEnemy(g_Boss00Stats, &g_Boss00Body.v[0].x, &g_Boss00Body.v[0].y);
        // DrawBoss00 counts this from 15 down to 1 and stops there, so 14 draws must pass before
        // another strike lands.
        g_Boss00.hitLock = kBoss00HitLock;
    }
}

void Boss00Slashes() {
    Boss00Values& b = g_Boss00;
    HoldCountdownWhileSheReels(b.touchCooldown);
    if (RectsTouch(g_Boss00Slash, g_HeroineHurtbox) && b.slashing != 0 && b.touchCooldown < 1) {
        DamageHeroine(kBoss00Damage);
        b.touchCooldown = kBoss00SlashCooldown;
    }
    // From 30 it reaches 0 after 30 counted ticks, then swings between -1 and 0; both are below 1
    // and count as ready.
    if (b.touchCooldown >= 0)
        --b.touchCooldown;
    else
        b.touchCooldown = 0;
}

// ---- Boss 1 ----

void Boss01Place() { SetSpritePos(g_Boss01Body, g_Boss01.worldX + g_ScrollX, g_Boss01.worldY); }

// The strike box: 64 px in front of the body, at its world height.
void Boss01PlaceStrike() {
    const Boss01Values& b = g_Boss01;
    const Sprite& body = g_Boss01Body;
    // For a body from 100 to 132 the box spans 132 to 196 when facing right and 36 to 100 when
    // facing left.
    if (b.facing == kBoss01FacesRight)
        SetSpriteRect(g_Boss01Attack, BoxLeft(body) + kBodySize, BoxRight(body) + kBoss01Reach, b.worldY,
                      b.worldY + kBodySize);
    else
        SetSpriteRect(g_Boss01Attack, BoxLeft(body) - kBoss01Reach, BoxRight(body) - kBodySize, b.worldY,
                      b.worldY + kBodySize);
}

void Boss01Pose(SheetCell cell) { Pose(g_Boss01Body, cell); }

void Boss01Approach(float startX, float startY) {
    Boss01Values& b = g_Boss01;
    const bool herRight = BoxRight(g_Boss01Body) < BoxLeft(g_HeroineSprite);
    const SheetCell(&frames)[2] = herRight ? kBoss01StrideRight : kBoss01StrideLeft;
    // At 20 the count only restarts and the last pose stays for that tick. It runs on through
    // wind-up and strike, so the first approach tick after a strike usually keeps the strike pose.
    if (b.animCounter < 10)
        Boss01Pose(frames[0]);
    else if (b.animCounter < 20)
        Boss01Pose(frames[1]);
    else
        b.animCounter = 0;
    b.worldX += herRight ? kBoss01Walk : -kBoss01Walk;
    Boss01Place();
    // The step is tried first and taken back on contact. This relies on Boss01Fall leaving him
    // clear of the floor, since resting inside it would undo every step.
    if (SpriteHitsWall(g_Boss01Body)) {
        b.worldX = startX;
        b.worldY = startY;
        Boss01Place();
    }
    // Once his blow has landed he lets her come to (as long as she reels from it) before he
    // raises his sword again; at once, she could never finish a stroke between two blows.
    const bool recovered = !HeroineReels();
    if (herRight) {
        // With his right edge at 500, he winds up once her left edge is below 564.
        if (recovered && BoxRight(g_Boss01Body) + kBoss01Reach > BoxLeft(g_HeroineSprite)) b.state = kBoss01WindUp;
        b.facing = kBoss01FacesRight;
    } else {
        if (recovered && BoxLeft(g_Boss01Body) < BoxRight(g_HeroineSprite) + kBoss01Reach) b.state = kBoss01WindUp;
        b.facing = kBoss01FacesLeft;
    }
}

void Boss01WindUp() {
    Boss01Values& b = g_Boss01;
    // For a non-negative draw the limit is 50 to 79. Because it is redrawn, the chance to strike
    // grows from about 1 in 30 at timer 50 to certainty at 79.
    const std::int32_t limit = RandNext() % 30 + 50;  // drawn afresh every tick
    if (b.windUpTimer < limit) {
        Boss01Pose(b.facing == kBoss01FacesRight ? kBoss01RaiseRight : kBoss01RaiseLeft);
        Boss01PlaceStrike();
    } else {
        // Half the time he turns to where she is now; otherwise he keeps the side he approached
        // on, so she may have slipped behind the blow.
        if (RandNext() % 2 == 0)
            b.facing = BoxRight(g_Boss01Body) >= BoxLeft(g_HeroineSprite) ? kBoss01FacesLeft : kBoss01FacesRight;
        b.state = kBoss01Strike;
        b.windUpTimer = 0;
    }
    // This also runs on the tick that resets the timer, so later wind-ups start at 1.
    ++b.windUpTimer;
    Boss01Place();
}

void Boss01Strike() {
    Boss01Values& b = g_Boss01;
    if (b.strikeStarted == 0) {
        CopySpritePos(g_Boss01Attack, g_Boss01Body);
        Boss01PlaceStrike();
        b.strikeStarted = 1;
        PlayEffect(kSoundSlotHeavyBlade, g_SoundPath);
    }
    if (b.strikeTick < kBoss01StrikeTicks) {
        const bool right = b.facing == kBoss01FacesRight;
        Boss01PlaceStrike();
        Boss01Pose(right ? kBoss01StrikeRight : kBoss01StrikeLeft);
        Pose(g_Boss01Attack, right ? kSweepRight : kSweepLeft);
        ++b.strikeTick;
    } else {
        // The tick is left at 1: the first strike lasts 10 ticks, later ones 9.
        b.strikeStarted = 0;
        // Boss01HitExchange runs after this in the same tick and finds the strike over, so the box
        // is harmless at once. The approach itself waits for the next tick.
        b.state = kBoss01Approach;
        b.strikeTick = 1;
    }
}

void Boss01Fall(float startY) {
    Boss01Values& b = g_Boss01;
    if (!SpriteHitsWall(g_Boss01Body)) {
        // A drop that ends in the floor is taken back whole: from 320 he tries 324, touches, and
        // stays at 320. He can rest up to 4 px above the floor.
        b.worldY += kBoss01Fall;
        Boss01Place();
        if (SpriteHitsWall(g_Boss01Body)) b.worldY = startY;
    }
    Boss01Place();
}

void Boss01HitExchange() {
    std::int32_t& strikeLock = g_BossHitTimers[kBoss01StrikeLock];
    std::int32_t& touch = g_BossHitTimers[kBoss01TouchCooldown];
    HurtOnTouch(g_Boss01Attack, g_Boss01.state == kBoss01Strike, kBoss01Damage, touch);
    // No freeze: it takes at most one strike per 30 ticks and keeps attacking.
    if (RectsTouch(g_AttackSprite, g_Boss01Body) && g_AttackHitActive == 1 && strikeLock >= kBossHitLockTicks) {
        StrikeEnemy(g_Boss01Stats, &g_Boss01Body.v[0].x, &g_Boss01Body.v[0].y);
        // Both timers count upward from 0 to ready, the opposite of boss 0's.
        strikeLock = 0;
    }
    CountTouch(touch);
    CountTouch(strikeLock);  // its strike lock stops once ready, as a touch does
}

}  // namespace

void InitBoss00(PlatformWindow*) { SelectNamePlate(0, 4); }

// The order matters. Position and scroll match are read before anything moves, the follow comes
// after the boss's own moves, and the strike comes before the hit point test, so the killing blow
// pays in the same tick.
void UpdateBoss00(PlatformWindow* window) {
    Boss00Values& b = g_Boss00;
    const bool stillWhereLeft = BoxLeft(g_Boss00Body) == b.leftX;
    b.prevX = std::trunc(BoxLeft(g_Boss00Body));
    b.prevY = std::trunc(BoxTop(g_Boss00Body));
    if (b.walkTimer < 1)
        Boss00Pause(window);
    else
        Boss00Walk();
    Boss00Climb();
    DropRoamer(g_Boss00Body);
    Boss00FollowScroll(stillWhereLeft);
    Boss00Struck();
    if (g_Boss00Stats.hp > 0) {
        Boss00Slashes();
    } else {
        // Every tick it is run beaten it pays and moves its story event on; the event leaves
        // its fight step on that step.
        GrantEnemyReward(g_Boss00Stats);
        g_EventStep[kBoss00StoryEvent] += 1;
    }
}

void DrawBoss00(PlatformWindow* window) {
    DrawSprite(window, g_Boss00BodyTexture, g_Boss00Body);
    if (g_Boss00.hitLock >= kBoss00StrikeOpens) {
        // What the strike took, as the heroine's attack stands; nothing for a special of another weapon.
        char text[kDamageTextSize];
        bool shown = true;
        if (g_AttackKind == kAttackNormal)
            std::snprintf(text, sizeof text, "%d", g_Attack - g_Boss00Stats.defence);
        else if (g_AttackKind == kAttackSpecial && g_Weapon == kWeaponDullBlade)
            std::snprintf(text, sizeof text, "%d", 2 * g_Attack - g_Boss00Stats.defence);
        else
            shown = false;
        if (shown)
            DrawString(text, static_cast<int>(BoxLeft(g_Boss00Body)), static_cast<int>(BoxTop(g_Boss00Body)),
                       kEstimateColour);
        // Counted down even when no number is shown, because this is also the strike lock.
        --g_Boss00.hitLock;
    }
    if (g_Boss00.slashing != 0 && g_Boss00Stats.hp >= 0) DrawSprite(window, g_Boss00SlashTexture, g_Boss00Slash);
}

void DrawBoss00InTheFight(PlatformWindow* window) {
    DrawBoss00(window);
    DrawSprite(window, g_HeroineBodyTexture, g_HeroineSprite);
}

bool StartBoss00Slash(PlatformWindow* window) {
    if (g_Boss00.facing == kBoss00FacesLeft)
        Boss00Pose(kBoss00SlashLeft);
    else
        Boss00Pose(kBoss00SlashRight);
    return AnimateBoss00Slash(window);
}

bool AnimateBoss00Slash(PlatformWindow*) {
    Boss00Values& b = g_Boss00;
    Sprite& s = g_Boss00Slash;
    // The slash is laid on the body afresh each tick, so the 50 px reach on ticks 1 to 9 does not
    // add up.
    CopySpritePos(s, g_Boss00Body);
    // The side is fixed on tick 0 and kept in slashFacing, so a turn of the boss cannot flip a
    // slash under way.
    const bool right = b.slashTick == 0 ? b.facing == kBoss00FacesRight : b.slashFacing == kBoss00FacesRight;
    if (b.slashTick == 0) {
        Pose(s, right ? kSlashDrawnRight : kSlashDrawnLeft);
        b.slashFacing = b.facing;
        PlayEffect(kSoundSlotHeavyBlade, g_SoundPath);
    } else if (b.slashTick <= 9) {
        MoveSprite(s, right ? kBoss00SlashReach : -kBoss00SlashReach, 0);
        Pose(s, right ? kSlashFlyingRight : kSlashFlyingLeft);
    } else {
        Pose(s, right ? kSlashSpentRight : kSlashSpentLeft);
    }
    // The 14th call returns true and rearms the slash for the next pause.
    if (++b.slashTick >= kBoss00SlashTicks) {
        b.slashTick = 0;
        return true;
    }
    return false;
}

void InitBoss01(PlatformWindow*) {
    SelectNamePlate(0, 5);
    Pose(g_Boss01Attack, kEmptyCorner);
    // Screen x 896 and world x 992 agree at a scroll of -96. At another scroll the first update
    // moves him to his world place.
    SetSpritePos(g_Boss01Body, kBoss01StartScreenX, kBoss01StartWorldY);
    g_Boss01.worldX = kBoss01StartWorldX;
    g_Boss01.worldY = kBoss01StartWorldY;
}

// Hit points are not tested here; whoever runs the fight ends it by reading g_Boss01Stats.
void UpdateBoss01(PlatformWindow*) {
    Boss01Values& b = g_Boss01;
    const float startX = std::trunc(b.worldX);
    const float startY = std::trunc(b.worldY);
    Boss01Place();
    // One state runs into the next within the tick.
    if (b.state == kBoss01Approach) Boss01Approach(startX, startY);
    if (b.state == kBoss01WindUp) Boss01WindUp();
    if (b.state == kBoss01Strike) Boss01Strike();
    Boss01Fall(startY);
    Boss01HitExchange();
    ++b.animCounter;
}

void DrawBoss01(PlatformWindow* window) {
    DrawSprite(window, g_Boss01Texture, g_Boss01Body);
    if (g_Boss01.state == kBoss01Strike) DrawSprite(window, g_Boss01Texture, g_Boss01Attack);
}

// The values are matched to the struct by position, so a field added there must be added here and
// in the two functions below.
Bosses00And01 SaveBosses00And01() {
    return {g_Boss00Body, g_Boss00Slash,  g_Boss00Stats, g_Boss00,
            g_Boss01Body, g_Boss01Attack, g_Boss01Stats, g_Boss01};
}

// The textures are not touched, so pictures loaded since the save stay in use.
void RestoreBosses00And01(const Bosses00And01& s) {
    g_Boss00Body = s.body0;
    g_Boss00Slash = s.slash0;
    g_Boss00Stats = s.stats0;
    g_Boss00 = s.values0;
    g_Boss01Body = s.body1;
    g_Boss01Attack = s.attack1;
    g_Boss01Stats = s.stats1;
    g_Boss01 = s.values1;
}

void StartBosses00And01Afresh() {
    RestoreBosses00And01({StartBody(kBoss00WalkRight), StartingSprite(), kBoss00Stats, Boss00Values{},
                          StartBody(kBoss01StrideLeft[0]), StartingSprite(), kBoss01Stats, Boss01Values{}});
}

namespace {
// The program image's starting values.
const bool kStarted = [] {
    // Must stand above kStartValues: initialization in a source file runs from top to bottom, and
    // the start values are meant to hold these filled-in globals, not the zeroed ones.
    StartBosses00And01Afresh();
    return true;
}();
}  // namespace

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_Boss00Body, g_Boss00Slash, g_Boss00Stats, g_Boss00BodyTexture, g_Boss00SlashTexture,
                               g_Boss00, g_Boss01Body, g_Boss01Attack, g_Boss01Stats, g_Boss01Texture, g_Boss01);
