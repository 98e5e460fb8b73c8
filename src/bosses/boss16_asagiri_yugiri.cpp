#include "bosses/boss16_asagiri_yugiri.h"

#include <cstdio>

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Boss16Record g_BossRec16{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 16, &g_BossRec16.texture, 1);

constexpr EnemyStats kStats{25000, 250, 150, 20000, 2500};
constexpr float kSize = 32;
constexpr float kShotInset = 13;  // the shot's box is the quad shrunk to 6 by 6
constexpr float kSlack = 16;
constexpr float kNear = 96;  // closer than this the gunner backs off
constexpr float kFar = 512;  // farther than this it closes in; its shot ends this far from it
constexpr float kGunnerStep = 0.5f;
constexpr float kBrawlerStep = 2;
constexpr float kStrikeReach = 32;
constexpr int kShotFineSteps = 25;  // 1-px steps that stop at her box, then a last jump
constexpr float kShotLastJump = 4;
constexpr std::int32_t kFacingFollowsUntil = 150;  // of the countdown
constexpr std::int32_t kGunnerCycle = 15;
constexpr std::int32_t kBrawlerCycle = 20;
constexpr std::int32_t kWindUpEnds = 50;
constexpr std::int32_t kStrikeEnds = 20;
constexpr std::uint32_t kCountdownColour = 0xffff0000;

float HerLeft() { return BoxLeft(g_HeroineSprite); }
float HerRight() { return BoxRight(g_HeroineSprite); }

// Their sheet: the gunner on the first row, the brawler on the second, the brawler's last cut below;
// each cell faces the way its name says as drawn.
constexpr SheetCell kGunnerStanding{0, 0.125f, 0, 0.125f};
constexpr SheetCell kGunnerStrideRight[2] = {{0.125f, 0.25f, 0, 0.125f}, {0.25f, 0.375f, 0, 0.125f}};
constexpr SheetCell kGunnerStrideLeft[3] = {FigureCell(0, 0, CellMirror::kInset), FigureCell(1, 0, CellMirror::kInset),
                                            FigureCell(2, 0, CellMirror::kInset)};
constexpr SheetCell kGunnerAimRight{0.375f, 0.5f, 0, 0.125f}, kGunnerAimLeft{0.499f, 0.375f, 0, 0.125f};
constexpr SheetCell kGunnerStunned{0.749f, 0.625f, 0, 0.125f};
constexpr SheetCell kShot{0.875f, 1, 0, 0.125f};
constexpr SheetCell kBrawlerStanding{0, 0.125f, 0.125f, 0.25f};
constexpr SheetCell kBrawlerStrideRight[2] = {{0, 0.125f, 0.125f, 0.25f}, {0.125f, 0.25f, 0.125f, 0.25f}};
constexpr SheetCell kBrawlerStrideLeft[2] = {{0.124f, 0, 0.125f, 0.25f}, {0.249f, 0.125f, 0.125f, 0.25f}};
constexpr SheetCell kBrawlerRaisedRight{0.25f, 0.375f, 0.125f, 0.25f}, kBrawlerRaisedLeft{0.374f, 0.25f, 0.125f, 0.25f};
constexpr SheetCell kBrawlerCutRight{0.375f, 0.5f, 0.125f, 0.25f}, kBrawlerCutLeft{0.499f, 0.375f, 0.125f, 0.25f};
constexpr SheetCell kBrawlerStunned{0.624f, 0.5f, 0.125f, 0.25f};
constexpr SheetCell kStrikeDrawnRight{0.875f, 1, 0.125f, 0.25f}, kStrikeDrawnLeft{0.999f, 0.875f, 0.125f, 0.25f};
constexpr SheetCell kStrikeRight{0.625f, 0.875f, 0.125f, 0.25f}, kStrikeLeft{0.874f, 0.625f, 0.125f, 0.25f};
constexpr SheetCell kStrikeSpentRight{0.125f, 0.25f, 0.25f, 0.375f}, kStrikeSpentLeft{0.249f, 0.125f, 0.25f, 0.375f};
constexpr SheetCell kNothingYet{0.375f, 0.5f, 0.125f, 0.25f};  // the shot, strike and spare before they show

void PlaceBodies(Boss16Record& r) {
    PlaceBossBody(r.gunnerBody, r.gunnerX, r.gunnerY);
    PlaceBossBody(r.brawlerBody, r.brawlerX, r.brawlerY);
}

// The shot and the strike share one touch cooldown.
void HurtHer(Boss16Record& r) {
    std::int32_t& touch = g_BossHitTimers[kBoss16TouchCooldown];
    if (HurtOnTouch(r.shot, r.shotActive == 1, r.gunnerStats.attack, touch)) r.shotActive = 0;
    HurtOnTouch(r.strike, r.brawlerState == kBrawlerStrike, r.brawlerStats.attack, touch);
    CountTouch(touch);
}

// One body struck by her live attack; while stunned it stands in its hurt picture, back in state 0.
struct Twin {
    Sprite* body;
    EnemyStats* stats;
    std::int32_t* defeated;
    std::int32_t* state;
    std::int32_t* stun;
    SheetCell hurt;
};
void StrikeTwin(const Twin& t) {
    if (RectsTouch(g_AttackSprite, *t.body) && g_AttackHitActive == 1 && *t.stun >= kBossHitLockTicks &&
        *t.defeated == 0) {
        StrikeEnemy(*t.stats, &t.body->v[0].x, &t.body->v[0].y);
        *t.stun = 0;
    }
    if (*t.stun < kBossHitLockTicks) {
        *t.state = 0;
        Pose(*t.body, t.hurt);
    }
}
void CountAndMarkDown(const Twin& t) {
    CountStun(*t.stun);
    if (t.stats->hp < 1) *t.defeated = 1;
}

std::int32_t GunnerFacing(const Boss16Record& r) {
    return BoxLeft(r.gunnerBody) + kSlack > HerRight() - kSlack ? 1 : 0;
}

void ChooseGunnerState(Boss16Record& r) {
    if (r.gunnerState != kGunnerBackOff && r.gunnerState != kGunnerCloseIn) return;
    const Sprite& b = r.gunnerBody;
    if (r.shotActive == 1)
        r.gunnerState = kGunnerCloseIn;
    else if (HerRight() >= BoxLeft(b) - kNear && HerLeft() <= BoxRight(b) + kNear)
        r.gunnerState = kGunnerBackOff;
    else if (HerRight() < BoxLeft(b) - kFar || HerLeft() > BoxRight(b) + kFar)
        r.gunnerState = kGunnerCloseIn;
    else
        r.gunnerState = kGunnerCountDown;
}

void GunnerWalkFrame(Boss16Record& r) {
    std::int32_t& c = r.gunnerAnimCounter;
    if (c >= kGunnerCycle) c = 0;
    if (r.gunnerFacing == 0) {
        Pose(r.gunnerBody, kGunnerStrideRight[c < 10 ? 0 : 1]);
    } else {
        Pose(r.gunnerBody, kGunnerStrideLeft[c < 5 ? 0 : c < 10 ? 1 : 2]);
    }
    ++c;
}

// Backing off or closing in: half a pixel a tick; a wall starts the countdown and pushes it back 1 px.
void GunnerWalk(Boss16Record& r, bool away) {
    r.gunnerFacing = GunnerFacing(r);
    const bool right = (r.gunnerFacing == 1) == away;
    const float dir = right ? 1.0f : -1.0f;
    r.gunnerX += dir * kGunnerStep;
    PlaceBossBody(r.gunnerBody, r.gunnerX, r.gunnerY);
    if (SpriteHitsWall(r.gunnerBody)) {
        r.gunnerState = kGunnerCountDown;
        r.gunnerX -= dir;
        PlaceBossBody(r.gunnerBody, r.gunnerX, r.gunnerY);
    }
    GunnerWalkFrame(r);
    if (away && RectsTouch(r.gunnerBody, g_HeroineHurtbox)) r.gunnerState = kGunnerCountDown;
}

void CountDown(Boss16Record& r) {
    if (r.countdown < kFacingFollowsUntil) r.gunnerFacing = GunnerFacing(r);
    Pose(r.gunnerBody, r.gunnerFacing == 0 ? kGunnerAimRight : kGunnerAimLeft);
    if (r.countdown < kBoss16CountdownTicks) ++r.countdown;
    if (r.countdown >= kBoss16CountdownTicks) {
        r.shotDirection = r.gunnerFacing;
        r.countdown = 0;
        r.gunnerState = kGunnerFire;
    }
}

void Fire(Boss16Record& r) {
    r.shotX = r.gunnerX;
    r.shotY = r.gunnerY + kShotInset;
    r.shotActive = 1;
    r.gunnerState = kGunnerBackOff;
    PlayEffect(kSoundSlotBlast, g_MusicPath);
}

void RunGunner(Boss16Record& r) {
    ChooseGunnerState(r);
    switch (r.gunnerState) {
    case kGunnerBackOff: GunnerWalk(r, true); break;
    case kGunnerCountDown: CountDown(r); break;
    case kGunnerFire: Fire(r); break;
    case kGunnerCloseIn: GunnerWalk(r, false); break;
    default: break;
    }
}

// The shot moves up to 29 px a tick without passing through her: 1 px at a time until it touches
// her box, then 4 px more. A shot of a gunner that is down ends: it could not be seen.
void MoveShot(Boss16Record& r) {
    if (r.shotActive != 1) return;
    SetSpritePos(r.shot, r.shotX + g_ScrollX, r.shotY);
    if (r.gunnerDefeated != 0 || BoxRight(r.shot) < BoxLeft(r.gunnerBody) - kFar ||
        BoxLeft(r.shot) > BoxRight(r.gunnerBody) + kFar) {
        r.shotActive = 0;
        return;
    }
    const float dir = r.shotDirection == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < kShotFineSteps && !RectsTouch(r.shot, g_HeroineHurtbox); ++i) {
        r.shotX += dir;
        SetSpritePos(r.shot, r.shotX + g_ScrollX, r.shotY);
    }
    r.shotX += dir * kShotLastJump;
    SetSpritePos(r.shot, r.shotX + g_ScrollX, r.shotY);
}

void BrawlerWalk(Boss16Record& r) {
    Sprite& b = r.brawlerBody;
    r.brawlerFacing = HerRight() - kSlack < BoxLeft(b) + kSlack ? 1 : 0;
    std::int32_t& c = r.brawlerAnimCounter;
    if (c >= kBrawlerCycle) c = 0;
    const bool second = c >= 10;
    Pose(b, (r.brawlerFacing == 0 ? kBrawlerStrideRight : kBrawlerStrideLeft)[second ? 1 : 0]);
    ++c;
    if (SpriteHitsWall(b)) return;
    const float startX = r.brawlerX;
    r.brawlerX += r.brawlerFacing == 0 ? kBrawlerStep : -kBrawlerStep;
    PlaceBossBody(b, r.brawlerX, r.brawlerY);
    if (SpriteHitsWall(b)) {
        r.brawlerX = startX;
        PlaceBossBody(b, r.brawlerX, r.brawlerY);
    }
}

void BrawlerWindUp(Boss16Record& r) {
    if (r.brawlerTick < kWindUpEnds) {
        ++r.brawlerTick;
    } else {
        r.brawlerState = kBrawlerStrike;
        r.brawlerTick = 0;
    }
    Pose(r.brawlerBody, r.brawlerFacing == 0 ? kBrawlerRaisedRight : kBrawlerRaisedLeft);
    const Sprite& b = r.brawlerBody;
    SetSpriteRect(r.strike, BoxLeft(b), BoxRight(b), BoxTop(b), BoxBottom(b));
}

// The strike's sound plays on its own first tick and its quad shows for the whole strike, while it
// can hurt her.
void BrawlerStrike(Boss16Record& r) {
    const Sprite& b = r.brawlerBody;
    const bool left = r.brawlerFacing == 1;
    const std::int32_t t = r.brawlerTick;
    if (t >= kStrikeEnds) {
        r.brawlerState = kBrawlerWalk;
        r.brawlerTick = 0;
        return;
    }
    if (t < 5) {
        SetSpriteRect(r.strike, BoxLeft(b), BoxRight(b), BoxTop(b), BoxBottom(b));
        Pose(r.strike, left ? kStrikeDrawnLeft : kStrikeDrawnRight);
        if (t == 0) PlayEffect(kSoundSlotSlash, g_MusicPath);
    } else if (t < 15) {
        Pose(r.brawlerBody, left ? kBrawlerCutLeft : kBrawlerCutRight);
        if (left)
            SetSpriteRect(r.strike, BoxLeft(b) - kStrikeReach, BoxRight(b), BoxTop(b), BoxBottom(b));
        else
            SetSpriteRect(r.strike, BoxLeft(b), BoxRight(b) + kStrikeReach, BoxTop(b), BoxBottom(b));
        Pose(r.strike, left ? kStrikeLeft : kStrikeRight);
    } else {
        SetSpriteRect(r.strike, BoxLeft(b), BoxRight(b), BoxTop(b), BoxBottom(b));
        Pose(r.strike, left ? kStrikeSpentLeft : kStrikeSpentRight);
    }
    ++r.brawlerTick;
}

void RunBrawler(Boss16Record& r) {
    if (r.brawlerState == kBrawlerWalk && RectsTouch(r.brawlerBody, g_HeroineSprite)) r.brawlerState = kBrawlerWindUp;
    switch (r.brawlerState) {
    case kBrawlerWalk: BrawlerWalk(r); break;
    case kBrawlerWindUp: BrawlerWindUp(r); break;
    case kBrawlerStrike: BrawlerStrike(r); break;
    default: break;
    }
}

Twin Gunner(Boss16Record& r) {
    // clang-format off
    return {&r.gunnerBody, &r.gunnerStats, &r.gunnerDefeated, &r.gunnerState, &g_BossHitTimers[kBoss16GunnerStun],
            kGunnerStunned};
    // clang-format on
}
Twin Brawler(Boss16Record& r) {
    // clang-format off
    return {&r.brawlerBody, &r.brawlerStats, &r.brawlerDefeated, &r.brawlerState, &g_BossHitTimers[kBoss16BrawlerStun],
            kBrawlerStunned};
    // clang-format on
}

}  // namespace

void InitBoss16(PlatformWindow*) {
    Boss16Record& r = g_BossRec16;
    for (Sprite* s : {&r.gunnerBody, &r.brawlerBody, &r.shot, &r.strike, &r.spare}) InitSprite(*s, kSize, kSize);
    Pose(r.gunnerBody, kGunnerStanding);
    Pose(r.brawlerBody, kBrawlerStanding);
    r.gunnerX = r.brawlerX = 1800;
    r.gunnerY = r.brawlerY = 320;
    r.gunnerStats = r.brawlerStats = kStats;
    r.gunnerHome[0] = r.brawlerHome[0] = 1000;
    r.gunnerHome[1] = r.brawlerHome[1] = 320;
    for (Sprite* s : {&r.shot, &r.strike, &r.spare}) Pose(*s, kNothingYet);
    Pose(r.shot, kShot);
    SetSpriteRect(r.shot, kShotInset, kSize - kShotInset, kShotInset, kSize - kShotInset);
    SelectNamePlate(0, 8);
    // Fresh hit points need fresh bodies: a twin left down by the last fight would never be
    // struck again, and the fight could not end.
    r.gunnerDefeated = r.brawlerDefeated = 0;
}

void UpdateBoss16(PlatformWindow*) {
    Boss16Record& r = g_BossRec16;
    PlaceBodies(r);
    if (g_EventActive != 0) return;
    HurtHer(r);
    const Twin gunner = Gunner(r), brawler = Brawler(r);
    StrikeTwin(gunner);
    StrikeTwin(brawler);
    CountAndMarkDown(gunner);
    CountAndMarkDown(brawler);
    const bool gunnerFrozen = g_AttackHitActive == 1 && *gunner.stun < kBossHitLockTicks;
    // Both recover at once when her attack ends.
    if (g_AttackHitActive != 1) *gunner.stun = *brawler.stun = kBossHitLockTicks;
    if (!gunnerFrozen && r.gunnerDefeated == 0) RunGunner(r);
    MoveShot(r);
    if (*brawler.stun >= kBossHitLockTicks && r.brawlerDefeated == 0) RunBrawler(r);
}

void DrawBoss16(PlatformWindow* window) {
    const Boss16Record& r = g_BossRec16;
    DrawBossBodyIfOnScreen(window, r.texture, r.gunnerBody);
    if (r.gunnerDefeated == 0 && r.shotActive == 1) DrawSprite(window, r.texture, r.shot);
    // The count falls from 199 to 0: 0 shows on the tick it runs out, while the shot is readied.
    const bool runOut = r.gunnerState == kGunnerFire && r.gunnerDefeated == 0;
    if (r.countdown > 0 || runOut) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", runOut ? 0 : kBoss16CountdownTicks - r.countdown);
        DrawString(text, static_cast<int>(BoxLeft(r.gunnerBody)), static_cast<int>(BoxTop(r.gunnerBody) - kSize),
                   kCountdownColour);
    }
    DrawBossBodyIfOnScreen(window, r.texture, r.brawlerBody);
    if (r.brawlerState == kBrawlerStrike) DrawSprite(window, r.texture, r.strike);
}

bool Boss16Beaten() { return g_BossRec16.gunnerStats.hp < 1 && g_BossRec16.brawlerStats.hp < 1; }

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec16);
