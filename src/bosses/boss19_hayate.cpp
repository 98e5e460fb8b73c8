#include "bosses/boss19_hayate.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

Boss19Record g_BossRec19{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 21, &g_BossRec19.texture, 1);

constexpr BossFightStart kStart{{70000, 950, 1600, 0, 0}, 1, 3, 0, 2, -12};

constexpr float kCell = 32;
constexpr float kNearRange = 30;  // this close it leaps
constexpr float kFarRange = 60;   // this close it lunges
constexpr BossWalkPace kPace{4, 4, 96};
constexpr WalkCycle kWalk{{{0, 0, 1, 1}, {0, 0, 1, 1}}, 2, 5, Mirror::Inset};  // two pictures, ten ticks each

constexpr std::int32_t kCrouchTicks = 10;
constexpr std::int32_t kLongestWait = 35;  // the near wind-up waits no longer for her to come round
constexpr float kBehindGap = 30;           // how far beyond its back she has to get
constexpr std::int32_t kLeapEnds = 29;
constexpr std::int32_t kFarWindUpEnds = 10;

// The thrust by its timer.
constexpr float kLunge = 38;
constexpr float kPress = 16;  // each tick she stays in reach of the pass
constexpr std::int32_t kPassFrom = 1;
constexpr std::int32_t kFullPassFrom = 10;
constexpr std::int32_t kPressFrom = 25;
constexpr std::int32_t kBackThrustFrom = 30;
constexpr std::int32_t kThrustEnds = 55;

// The frames of the sheet.
constexpr CellSpan kBoss19CrouchPose = OneCell(2, 2);
constexpr CellSpan kBoss19WaitPose = OneCell(3, 2);  // crouched, waiting for her to come round
constexpr CellSpan kBoss19LeapPose = OneCell(6, 2);
constexpr CellSpan kBoss19LeapCutStart = OneCell(6, 4);
constexpr CellSpan kBoss19LeapCut{6, 3, 7, 4};
constexpr CellSpan kBoss19PassPose = OneCell(4, 2);
constexpr CellSpan kBoss19Pass{0, 3, 1, 3};
constexpr CellSpan kBoss19FullPass{0, 3, 2, 3};
constexpr CellSpan kBoss19BackThrustPose = OneCell(5, 2);
constexpr CellSpan kBoss19BackThrust{3, 3, 5, 3};

const BossHitRules kRules = HurtInCell(7, 2);

Boss19Record& R() { return g_BossRec19; }
Mirror M(const BossRecord& r) { return MirrorFor(r.facing); }

// The weapon quad at the blow position, keeping its size, or made `width` by `height` there.
void PlaceBlow(Boss19Record& r) { SetSpritePos(r.attackBox, r.blowX + g_ScrollX, r.blowY); }
void ShapeBlow(Boss19Record& r, float width, float height) {
    const float x = r.blowX + g_ScrollX;
    SetSpriteRect(r.attackBox, x, x + width, r.blowY, r.blowY + height);
}

void EndAttack(Boss19Record& r) {
    r.stateTimer = 0;
    r.partLive[0] = 0;
    r.aiState = kBoss19Walk;
}

// She has got round behind it by 30 px or more.
bool HeroineBehind(const Boss19Record& r) {
    if (r.facing == kBossFacingRight) return BoxRight(g_HeroineSprite) <= BoxLeft(r.body) - kBehindGap;
    return BoxLeft(g_HeroineSprite) >= BoxRight(r.body) + kBehindGap;
}

// A crouch of 10 ticks; while she is behind it, it waits for her to come round, but not for ever.
void NearWindUp(Boss19Record& r) {
    const std::int32_t t = r.stateTimer;
    if (t < kCrouchTicks) {
        SetBossCells(r.body, kBoss19CrouchPose, M(r));
    } else if (HeroineBehind(r) && t < kLongestWait) {
        SetBossCells(r.body, kBoss19WaitPose, M(r));
    } else {
        r.stateTimer = 0;
        r.aiState = kBoss19Leap;
        return;
    }
    ++r.stateTimer;
}

// It leaps straight up; the cut it leaves covers where it stood and a cell in front, from a cell
// above its head.
void Leap(Boss19Record& r) {
    const std::int32_t t = r.stateTimer;
    if (t >= kLeapEnds) return EndAttack(r);
    if (t == 0) {
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        r.fall.jumpRequest = 1;
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss19LeapPose, M(r));
        CopySpritePos(r.attackBox, r.body);
        SetBossCells(r.attackBox, kBoss19LeapCutStart, M(r));
        r.blowX = r.facing == kBossFacingRight ? r.worldX : r.worldX - kCell;
        r.blowY = r.worldY - kCell;
    } else {
        ShapeBlow(r, 2 * kCell, 2 * kCell);
        SetBossCells(r.attackBox, kBoss19LeapCut, M(r));
    }
    ++r.stateTimer;
}

void FarWindUp(Boss19Record& r) {
    if (r.stateTimer >= kFarWindUpEnds) {
        r.stateTimer = 0;
        r.aiState = kBoss19Thrust;
        return;
    }
    SetBossCells(r.body, kBoss19CrouchPose, M(r));
    ++r.stateTimer;
}

// The lunge, a pass that runs from a cell left of the body whichever way it faces, the press
// after her while the pass still covers her, and the blade driven back behind it.
void Thrust(Boss19Record& r) {
    const std::int32_t t = r.stateTimer;
    if (t >= kThrustEnds) return EndAttack(r);
    if (t < kPassFrom) {
        LungeForward(r, kLunge);
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t < kFullPassFrom) {
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss19PassPose, M(r));
        r.blowX = r.worldX - kCell;
        r.blowY = r.worldY;
        ShapeBlow(r, 2 * kCell, kCell);
        SetBossCells(r.attackBox, kBoss19Pass, M(r));
    } else if (t < kPressFrom) {
        ShapeBlow(r, 3 * kCell, kCell);
        SetBossCells(r.attackBox, kBoss19FullPass, M(r));
    } else if (t < kBackThrustFrom) {
        r.partLive[0] = 0;
        PlaceBlow(r);
        if (!SpritesOverlap(r.attackBox, g_HeroineSprite)) return EndAttack(r);
        LungeForward(r, kPress);
        if (t == kPressFrom) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else {
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss19BackThrustPose, M(r));
        SetBossCells(r.attackBox, kBoss19BackThrust, M(r));
        r.blowX = r.facing == kBossFacingRight ? r.worldX - 2 * kCell : r.worldX;
        r.blowY = r.worldY;
    }
    PlaceBlow(r);
    ++r.stateTimer;
}

}  // namespace

void InitBoss19(PlatformWindow*) { SetUpBossFight(R(), kStart); }

void UpdateBoss19(PlatformWindow*) {
    Boss19Record& r = R();
    if (g_EventActive == 0) r.fall.jumpRequest = 0;
    const BossWeapon weapons[3] = {{&r.attackBox, r.partLive[0] == 1, false}, {}, {}};
    if (!RunBossHitExchange(r, kRules, weapons, g_BossHitTimers[kBoss19Stun], g_BossHitTimers[kBoss19TouchCooldown]))
        return;
    ChooseWindUp(r, kNearRange, kBoss19NearWindUp) || ChooseWindUp(r, kFarRange, kBoss19FarWindUp);
    // Outside the leap and the thrust the weapon rides with the body.
    if (r.aiState != kBoss19Leap && r.aiState != kBoss19Thrust) CopySpritePos(r.attackBox, r.body);
    switch (r.aiState) {
    case kBoss19Walk: WalkAtHeroine(r, kPace, kWalk); break;
    case kBoss19NearWindUp: NearWindUp(r); break;
    case kBoss19Leap: Leap(r); break;
    case kBoss19FarWindUp: FarWindUp(r); break;
    case kBoss19Thrust: Thrust(r); break;
    default: break;
    }
    ApplyGravity(r.body, r.worldY, r.fall);
    PlaceBossBody(r.body, r.worldX, r.worldY);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec19);
