/*
 * Runs two spear fighters from one record through the same three states: walk, wind up, strike.
 * Each update first puts the body back on screen, then stops there during an event; otherwise it
 * tests the weapon box left by the previous tick against the heroine, handles her blow or the
 * freeze after it, and lets the current state move, pose and set the box for the next tick. The
 * stun and touch counts are kept in g_BossHitTimers, not in the record. Boss 17 adds a dart that
 * flies on whatever its thrower is doing.
 */
#include "bosses/bosses05_17_hazame.h"

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "field/status_hud.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss05Record g_BossRec05{};

namespace {

// The listing call runs during static initialisation; the bool just gives it a place to run.
const bool kListed = ListTextureSlots(kReleaseBossRecords, 17, &g_BossRec05.texture, 1);

// Both bosses start from these same values.
constexpr EnemyStats kStats{25000, 400, 180, 8000, 2000};
constexpr float kSize = 32;
constexpr float kDartSize = 8;
// Half the 32 px body, so an edge moved in by this much is the body's middle.
constexpr float kSlack = 16;

constexpr float kBoss5Gap = 20;      // this close it winds up
constexpr float kBoss5BackStep = 2;  // off a wall
constexpr std::int32_t kBoss5WindUpEnds = 31;
// Strike ticks 0 to 39 act and tick 40 ends it.
constexpr std::int32_t kBoss5StrikeEnds = 40;
constexpr float kThrustReach = 32;
constexpr float kThrustRise = 64;
constexpr float kHop = 4;
// Multiplied by the whole strike timer, not by the ticks since the rise began: 64 px high at tick
// 16, 156 px at tick 39.
constexpr float kRiseGrowth = 4;  // the rising strike's height per strike tick
constexpr float kLift = 8;        // how far the rising strike lifts her each tick

constexpr float kBoss17Step = 2;
constexpr float kBoss17Near = 32;        // this close it winds up
constexpr float kBoss17SweepRange = 48;  // closer than this it sweeps, else it throws
// The count must pass this, so 61 ticks of walking go by and the next one winds up even with her
// far away, which is how a dart comes to be thrown.
constexpr std::int32_t kBoss17WalkLimit = 60;
constexpr std::int32_t kBoss17WindUpEnds = 30;
constexpr std::int32_t kBoss17SweepEnds = 30;
constexpr float kSweepReach = 64;
constexpr float kDartSpeed = 16;

float HerLeft() { return BoxLeft(g_HeroineSprite); }
float HerRight() { return BoxRight(g_HeroineSprite); }
bool Left(const Boss05Record& r) { return r.facing == kBossFacingLeft; }

// Their sheet: boss 5 on the first rows, boss 17 from the row at 0.5, each cell drawn facing right
// but boss 5's walk, whose left-facing cells are mirrored copies of the first two.
constexpr SheetCell kStunned{0.625f, 0.75f, 0, 0.125f};  // both show boss 5's
constexpr SheetCell kBoss05Standing{0, 0.125f, 0, 0.125f};
constexpr SheetCell kBoss05WalkRight{0.125f, 0.25f, 0, 0.125f};
// The u values run from high to low, which flips the picture without the mirror flag.
constexpr SheetCell kBoss05WalkLeft[2] = {{0.124f, 0, 0, 0.125f}, {0.249f, 0.125f, 0, 0.125f}};
constexpr SheetCell kBoss05Poised{0.25f, 0.375f, 0, 0.125f};
constexpr SheetCell kBoss05Thrusting{0.375f, 0.5f, 0, 0.125f};
constexpr SheetCell kBoss05Rising{0.5f, 0.625f, 0, 0.125f};
constexpr SheetCell kBoss05SpearHeld{0.875f, 1, 0, 0.125f};
constexpr SheetCell kBoss05SpearDrawn{0, 0.125f, 0.375f, 0.5f};
constexpr SheetCell kBoss05Thrust{0, 0.25f, 0.375f, 0.5f};
// Two cells wide and three high, matching the box it fills: 32 + 32 px by 32 + 64 px.
constexpr SheetCell kBoss05HighThrust{0, 0.25f, 0.125f, 0.5f};
// Three cells high, stretched as the box under it grows.
constexpr SheetCell kBoss05Updraught{0.25f, 0.375f, 0.125f, 0.5f};
constexpr SheetCell kBoss17Stride[2] = {{0, 0.125f, 0.5f, 0.625f}, {0.125f, 0.25f, 0.5f, 0.625f}};
constexpr SheetCell kBoss17Poised{0.25f, 0.375f, 0.5f, 0.625f};
constexpr SheetCell kBoss17SpearRaised{0.375f, 0.5f, 0.5f, 0.625f};
constexpr SheetCell kBoss17Sweeping{0.5f, 0.625f, 0.5f, 0.625f};
constexpr SheetCell kBoss17SweepStart{0.625f, 0.75f, 0.5f, 0.625f};
// Three cells wide for the 32 px body plus the 64 px reach.
constexpr SheetCell kBoss17Sweep{0.625f, 1, 0.5f, 0.625f};
constexpr SheetCell kBoss17Spear{0, 0.125f, 0.625f, 0.75f};
constexpr SheetCell kBoss17Dart{0.125f, 0.25f, 0.625f, 0.75f};

// A cell as the right-facing boss shows it, mirrored while it faces left.
void BodyPicture(Boss05Record& r, SheetCell c) { SetBossPicture(r.body, c, Left(r)); }

// Wall and touch tests read the body's rectangle, not worldX, so call this after each change of
// position and before testing.
void Place(Boss05Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }

// A box beside the body `reach` px on the side it faces, from `top` to the body's bottom, that
// also covers the body itself.
void BoxOverAndAhead(Sprite& box, const Boss05Record& r, float reach, float top) {
    // With the body at 100 to 132 and a reach of 32, facing left gives 68 to 132 and facing right
    // 100 to 164.
    const Sprite& b = r.body;
    if (Left(r))
        SetSpriteRect(box, BoxLeft(b) - reach, BoxRight(b), top, BoxBottom(b));
    else
        SetSpriteRect(box, BoxLeft(b), BoxRight(b) + reach, top, BoxBottom(b));
}
void BoxOnBody(Sprite& box, const Sprite& body) {
    SetSpriteRect(box, BoxLeft(body), BoxRight(body), BoxTop(body), BoxBottom(body));
}

// Being struck and the freeze both bosses share. False when the tick ends there: while she is
// stunned it, or her live attack still touches it, it stands hurt and gives up its attack.
bool StruckOrFrozen(Boss05Record& r, std::int32_t& stun) {
    // The stun count is 0 at a blow and the boss is free again once it reaches kBossHitLockTicks.
    // Until then further contact does no new damage.
    CountStun(stun);
    const bool touched = RectsTouch(g_AttackSprite, r.body) && g_AttackHitActive == 1;
    if (touched && stun >= kBossHitLockTicks) {
        StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
        stun = 0;
        r.facing = HerRight() - kSlack > BoxLeft(r.body) + kSlack ? kBossFacingRight : kBossFacingLeft;
    }
    if (touched || stun < kBossHitLockTicks) {
        BodyPicture(r, kStunned);
        // stateTimer is left alone, so the next wind-up goes on from the interrupted count: boss 5
        // struck at strike tick 20 needs 11 more ticks, at tick 35 none.
        r.state = kSpearWalk;
        return false;
    }
    // The count is at or above the lock here, so this trims any excess back to exactly the lock.
    if (g_AttackHitActive != 1) stun = kBossHitLockTicks;
    return true;
}

// ---- boss 5 ----

std::int32_t FacingToHer5(const Sprite& body) {
    // Compares points 16 px inside each edge; a tie means left. With the body's left at 100, her
    // right edge at 132 gives left and 133 gives right.
    return HerRight() - kSlack <= BoxLeft(body) + kSlack ? kBossFacingLeft : kBossFacingRight;
}

// It walks on in its facing. Meeting a wall it steps back and turns to her, so that it never
// stays pressed against a wall with her behind it.
void Boss5Walk(Boss05Record& r) {
    const Sprite& b = r.body;
    // Looks at horizontal distance alone, so she sets off the wind-up from above or below as well.
    if (BoxRight(b) + kBoss5Gap > HerLeft() && HerRight() > BoxLeft(b) - kBoss5Gap) {
        r.facing = FacingToHer5(b);
        r.state = kSpearWindUp;
        return;
    }
    if (RectsTouch(b, g_HeroineSprite)) {
        r.state = kSpearWindUp;
        return;
    }
    std::int32_t& c = r.animCounter;
    if (c >= 20) c = 0;
    if (!Left(r))
        Pose(r.body, kBoss05WalkRight);
    else
        Pose(r.body, kBoss05WalkLeft[c < 10 ? 0 : 1]);
    ++c;
    const float dir = Left(r) ? -1.0f : 1.0f;
    // One px a tick. It does not turn towards her while walking freely; a wall, her nearness or
    // her blow turns it.
    r.worldX += dir;
    Place(r);
    if (SpriteHitsWall(r.body)) {
        // Two px back undoes this tick's step and leaves one px of clearance.
        r.worldX -= dir * kBoss5BackStep;
        Place(r);
        r.facing = FacingToHer5(r.body);
    }
    if (RectsTouch(r.body, g_HeroineSprite)) r.state = kSpearWindUp;
}

void Boss5WindUp(Boss05Record& r) {
    BodyPicture(r, kBoss05Poised);
    // Or more: a strike during the attack leaves the timer where it stood.
    if (r.stateTimer >= kBoss5WindUpEnds) {
        r.state = kSpearStrike;
        r.stateTimer = 0;
        // The next tick tests this box before Boss5Strike has set it, so without this the box of
        // the previous strike would still count.
        BoxOnBody(r.part, r.body);
    } else {
        ++r.stateTimer;
    }
}

// Ticks 0 to 4 keep the box on the body, 5 to 9 thrust 32 px ahead, 10 to 14 also reach 64 px
// above, 15 hops forward, and 16 to 39 raise a column in front that leaves the body uncovered.
void Boss5Strike(Boss05Record& r) {
    const std::int32_t t = r.stateTimer;
    const Sprite& b = r.body;
    const bool left = Left(r);
    if (t >= kBoss5StrikeEnds) {
        r.state = kSpearWalk;
        // Not 0, so the wind-up after a finished strike counts 30 ticks instead of 31.
        r.stateTimer = 1;
        return;
    }
    if (t < 15) BodyPicture(r, kBoss05Thrusting);
    if (t < 5) {
        BoxOnBody(r.part, b);
        SetBossPicture(r.part, kBoss05SpearDrawn, left);
        if (t == 0) PlayEffect(kSoundSlotSwing, g_MusicPath);
    } else if (t < 10) {
        BoxOverAndAhead(r.part, r, kThrustReach, BoxTop(b));
        SetBossPicture(r.part, kBoss05Thrust, left);
    } else if (t < 15) {
        BoxOverAndAhead(r.part, r, kThrustReach, BoxTop(b) - kThrustRise);
        SetBossPicture(r.part, kBoss05HighThrust, left);
    } else if (t == 15) {
        r.worldX += left ? -kHop : kHop;
        // Replaces whatever touch count the thrusts left before the rising strike begins. The box
        // itself stays as tick 14 set it.
        g_BossHitTimers[kBoss05TouchCooldown] = kBossHitLockTicks;
    } else {
        BodyPicture(r, kBoss05Rising);
        const float top = BoxBottom(b) - kRiseGrowth * static_cast<float>(t);
        if (left)
            SetSpriteRect(r.part, BoxLeft(b) - kSize, BoxLeft(b), top, BoxBottom(b));
        else
            SetSpriteRect(r.part, BoxRight(b), BoxRight(b) + kSize, top, BoxBottom(b));
        SetBossPicture(r.part, kBoss05Updraught, left);
        if (t == 16) PlayEffect(kSoundSlotBlast, g_MusicPath);
        // Tested against her hurtbox but moves her sprite, on each of the 24 rising ticks that
        // touches her.
        if (RectsTouch(r.part, g_HeroineHurtbox)) MoveSprite(g_HeroineSprite, 0, -kLift);
    }
    ++r.stateTimer;
}

// ---- boss 17 ----

std::int32_t FacingToHer17(const Sprite& body) {
    // The same test as FacingToHer5 written the other way round, with a tie again giving left.
    return BoxLeft(body) + kSlack < HerRight() - kSlack ? kBossFacingRight : kBossFacingLeft;
}
bool HerWithin17(const Sprite& body, float d) {
    return HerLeft() < BoxRight(body) + d && HerRight() > BoxLeft(body) - d;
}

// dartX is a world position and needs the scroll added; dartY is used as it is.
void PlaceDart(Boss05Record& r) { SetSpritePos(r.dart, r.dartX + g_ScrollX, r.dartY); }

void MoveDart(Boss05Record& r) {
    if (r.dartActive != 1) return;
    PlaceDart(r);
    // dartDirection is a copy of the facing at the throw, so this relies on 0 being the value for
    // facing right.
    r.dartX += r.dartDirection == 0 ? kDartSpeed : -kDartSpeed;
    PlaceDart(r);
    // A dart ends here or on touching her, and until then no other can be thrown.
    if (SpriteHitsWall(r.dart)) r.dartActive = 0;
}

void Boss17Choose(Boss05Record& r) {
    // Cleared on the first free walking tick, so a sweep's box stays live for the tick after it
    // ends, or through the freeze if her blow cut it short.
    r.partActive = 0;
    if (HerWithin17(r.body, kBoss17Near) || r.approachTimer > kBoss17WalkLimit) {
        r.facing = FacingToHer17(r.body);
        r.state = kSpearWindUp;
        r.approachTimer = 0;
    } else {
        r.facing = FacingToHer17(r.body);
        ++r.approachTimer;
    }
    if (RectsTouch(r.body, g_HeroineSprite)) r.state = kSpearWindUp;
}

void Boss17Walk(Boss05Record& r) {
    std::int32_t& c = r.animCounter;
    if (c >= 20) c = 0;
    BodyPicture(r, kBoss17Stride[c < 10 ? 0 : 1]);
    ++c;
    // Boss17Choose turns it to her every walking tick, so at a wall it is enough to undo the step;
    // the approach count still brings on the wind-up.
    const float startX = r.worldX;
    r.worldX += Left(r) ? -kBoss17Step : kBoss17Step;
    Place(r);
    if (SpriteHitsWall(r.body)) {
        r.worldX = startX;
        Place(r);
    }
    if (RectsTouch(r.body, g_HeroineSprite)) r.state = kSpearWindUp;
}

// The dart (a cell of its own) points the way it flies.
void ThrowDart(Boss05Record& r) {
    r.dartActive = 1;
    r.dartX = r.worldX;
    r.dartY = r.worldY;
    r.dartDirection = r.facing;
    SetBossPicture(r.dart, kBoss17Dart, Left(r));
    PlaceDart(r);
}

void Boss17WindUp(Boss05Record& r) {
    if (r.stateTimer < kBoss17WindUpEnds) {
        BodyPicture(r, kBoss17Poised);
        const Sprite& b = r.body;
        const float left = Left(r) ? BoxLeft(b) - kSize : BoxRight(b);
        // The raised spear is drawn but cannot hurt, since every way into the wind-up passes
        // Boss17Choose, which clears partActive.
        SetSpriteRect(r.part, left, left + kSize, BoxTop(b), BoxTop(b) + kSize);
        SetBossPicture(r.part, kBoss17SpearRaised, Left(r));
        ++r.stateTimer;
        return;
    }
    // The timer is shared with the sweep, which must start at 0, and a throw needs it cleared for
    // the next full wind-up.
    r.stateTimer = 0;
    // Distance is measured again at the end, so if she came within 32 px and then backed off
    // beyond 48 she gets the dart.
    if (HerWithin17(r.body, kBoss17SweepRange)) {
        r.state = kSpearStrike;
        return;
    }
    // With a dart still in flight the wind-up ends without an attack.
    if (r.dartActive != 1) ThrowDart(r);
    r.state = kSpearWalk;
}

void Boss17Sweep(Boss05Record& r) {
    // The hurt test ran earlier in this tick, so the sweep can first hurt on the next one, with
    // the box set below.
    r.partActive = 1;
    const std::int32_t t = r.stateTimer;
    if (t >= kBoss17SweepEnds) {
        r.state = kSpearWalk;
        r.stateTimer = 0;
        r.approachTimer = 0;
        return;
    }
    if (t < 5) {
        BoxOnBody(r.part, r.body);
        BodyPicture(r, kBoss17Sweeping);
        SetBossPicture(r.part, kBoss17SweepStart, Left(r));
        if (t == 0) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else {
        BoxOverAndAhead(r.part, r, kSweepReach, BoxTop(r.body));
        SetBossPicture(r.part, kBoss17Sweep, Left(r));
    }
    ++r.stateTimer;
}

// Sets sprites, place, stats and name plate; state, facing and timers keep what the record holds.
void SetUpSpearFighter(int plateColumn, int plateRow) {
    Boss05Record& r = g_BossRec05;
    SelectNamePlate(plateColumn, plateRow);
    InitSprite(r.body, kSize, kSize);
    InitSprite(r.part, kSize, kSize);
    r.worldX = 1800;
    r.worldY = 320;
    r.stats = kStats;
}

}  // namespace

void InitBoss05(PlatformWindow*) {
    Boss05Record& r = g_BossRec05;
    SetUpSpearFighter(0, 7);
    g_BossBattle = 1;
    Pose(r.body, kBoss05Standing);
    Pose(r.part, kBoss05SpearHeld);
}

void UpdateBoss05(PlatformWindow*) {
    Boss05Record& r = g_BossRec05;
    // Done even during an event, so the body keeps its place in the world as the view scrolls.
    Place(r);
    if (g_EventActive != 0) return;
    std::int32_t& touch = g_BossHitTimers[kBoss05TouchCooldown];
    HurtOnTouch(r.part, r.state == kSpearStrike, r.stats.attack, touch);
    CountTouch(touch);
    if (!StruckOrFrozen(r, g_BossHitTimers[kBoss05Stun])) return;
    switch (r.state) {
    case kSpearWalk: Boss5Walk(r); break;
    case kSpearWindUp: Boss5WindUp(r); break;
    case kSpearStrike: Boss5Strike(r); break;
    default: break;
    }
}

void DrawBoss05(PlatformWindow* window) {
    const Boss05Record& r = g_BossRec05;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    if (r.state == kSpearStrike) DrawSprite(window, r.texture, r.part);
}

void InitBoss17(PlatformWindow*) {
    Boss05Record& r = g_BossRec05;
    SetUpSpearFighter(1, 4);
    InitSprite(r.dart, kDartSize, kDartSize);
    Pose(r.body, kBoss17Stride[0]);
    Pose(r.part, kBoss17Spear);
    Pose(r.dart, kBoss17Dart);
}

void UpdateBoss17(PlatformWindow*) {
    Boss05Record& r = g_BossRec05;
    Place(r);
    if (g_EventActive != 0) return;
    std::int32_t& touch = g_BossHitTimers[kBoss17TouchCooldown];
    // Ahead of the freeze check, so stunning the boss does not stop its dart, while an event does.
    MoveDart(r);
    HurtOnTouch(r.part, r.partActive == 1, r.stats.attack, touch);
    // Spear and dart share one touch count.
    if (HurtOnTouch(r.dart, r.dartActive == 1, r.stats.attack, touch)) r.dartActive = 0;
    CountTouch(touch);
    if (!StruckOrFrozen(r, g_BossHitTimers[kBoss17Stun])) return;
    // A wind-up chosen here begins in the switch below on the same tick.
    if (r.state == kSpearWalk) Boss17Choose(r);
    switch (r.state) {
    case kSpearWalk: Boss17Walk(r); break;
    case kSpearWindUp: Boss17WindUp(r); break;
    case kSpearStrike: Boss17Sweep(r); break;
    default: break;
    }
}

void DrawBoss17(PlatformWindow* window) {
    const Boss05Record& r = g_BossRec05;
    DrawBossBodyIfOnScreen(window, r.texture, r.body);
    // Unlike boss 5, the spear shows during the wind-up too.
    if (r.state != kSpearWalk) DrawSprite(window, r.texture, r.part);
    if (r.dartActive == 1) DrawSprite(window, r.texture, r.dart);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec05);
