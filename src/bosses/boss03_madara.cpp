#include "bosses/boss03_madara.h"

#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

Boss03Record g_BossRec03{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 1, &g_BossRec03.texture, 1);

constexpr EnemyStats kStats{5000, 150, 100, 0, 0};
constexpr int kPlateColumn = 0;
constexpr int kPlateRow = 6;

constexpr float kWalkStep = 2;
constexpr float kDashDistance = 96;
constexpr int kLeapStepOutBudget = 64;  // the leap beside her steps toward her out of a wall
constexpr float kShotSpeed = 10;
constexpr float kShotWidth = 96;
constexpr float kShotStartBehind = 64;  // flying left, the shot's x starts 64 px left of the body
constexpr float kWeaponReach = 64;
constexpr float kCellSize = 32;
constexpr float kShotRange = 160;  // farther than this it shoots instead of walking
constexpr float kCloseRange = 64;  // this close it picks a dash (or now and then a shot)

// The ends of the attack chain, counted on one timer from the wind-up.
constexpr std::int32_t kWindUpEnds = 30;
constexpr std::int32_t kDashEnds = 60;
constexpr std::int32_t kFollowUpEnds = 90;
constexpr std::int32_t kHighSlashEnds = 120;
constexpr std::int32_t kAimEnds = 50;
constexpr std::int32_t kRecoverEnds = 60;

// The frames of the sheet.
constexpr CellSpan kBoss03Stand = OneCell(0, 0);
constexpr int kBoss03WalkRow = 1;  // the walk's columns are its kFrames
constexpr CellSpan kBoss03WindUpPose = OneCell(3, 0);
constexpr CellSpan kBoss03DashPose = OneCell(4, 0);
constexpr CellSpan kBoss03DashTrail{3, 1, 4, 1};
constexpr CellSpan kBoss03LeapPose = OneCell(5, 0);
constexpr CellSpan kBoss03LeapSlash{5, 1, 6, 1};
constexpr CellSpan kBoss03HighSlashPose = OneCell(6, 0);
constexpr CellSpan kBoss03HighSlashBlade{7, 0, 7, 1};
constexpr CellSpan kBoss03AimPose = OneCell(0, 2);
constexpr CellSpan kBoss03RecoverPose = OneCell(1, 2);
constexpr CellSpan kBoss03Shot{2, 2, 4, 2};

const BossHitRules kRules = [] {
    BossHitRules r;
    r.turnOnStrike = false;
    r.neutralWhileStunned = true;
    r.hurtU[0][0] = r.hurtU[1][0] = 0;
    r.hurtU[0][1] = r.hurtU[1][1] = 0.125f;
    r.hurtTop = 0.375f;
    r.hurtBottom = 0.5f;
    return r;
}();

bool FacesRight(const Boss03Record& r) { return r.facing == kBossFacingRight; }
float Ahead(const Boss03Record& r, float distance) { return FacesRight(r) ? distance : -distance; }

void Place(Boss03Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }

void Choose(Boss03Record& r) {
    if (r.aiState != kBoss03Walk) return;
    if (!HeroineWithin(r.body, kShotRange)) {
        r.aiState = kBoss03Aim;
    } else if (HeroineWithin(r.body, kCloseRange)) {
        r.aiState = RandNext() % 10 == 1 ? kBoss03Aim : kBoss03WindUp;  // nine dashes to one shot
    }
}

void Walk(Boss03Record& r, float startX) {
    static constexpr int kFrames[4] = {0, 1, 0, 2};  // ten ticks each
    if (r.walkCounter > 39)
        r.walkCounter = 0;
    else
        SetBossCell(r.body, kFrames[r.walkCounter / 10], kBoss03WalkRow, MirrorFor(r.facing));
    r.worldX += Ahead(r, kWalkStep);
    Place(r);
    if (SpriteHitsWall(r.body)) {
        r.worldX = startX;
        Place(r);
    }
}

void WindUp(Boss03Record& r) {
    SetBossCells(r.body, kBoss03WindUpPose, MirrorFor(r.facing, Mirror::Exact));
    BoxInFront(r.attackBox, r.body, r.facing, kWeaponReach, BoxTop(r.body));
    if (r.stateTimer > kWindUpEnds) r.aiState = kBoss03Dash;
}

void Dash(Boss03Record& r) {
    if (r.moveLatch == 0) {
        r.moveLatch = 1;
        const float from = r.worldX;
        r.worldX += Ahead(r, kDashDistance);
        Place(r);
        // A dash into a wall ends at its face: from inside one no walk could take it out again.
        StepOutOfWall(r, -Ahead(r, 1), static_cast<int>(kDashDistance), from);
        PlayEffect(kSoundSlotSlash, g_MusicPath);
    }
    Place(r);
    BoxBehind(r.attackBox, r.body, r.facing, kWeaponReach);
    SetBossCells(r.body, kBoss03DashPose, MirrorFor(r.facing, Mirror::Exact));
    SetBossCells(r.attackBox, kBoss03DashTrail, MirrorFor(r.facing, Mirror::Exact));
    if (r.stateTimer > kDashEnds) {
        // Only a trail that caught her leads on to the follow-up.
        if (RectsTouch(r.attackBox, g_HeroineSprite)) {
            r.aiState = kBoss03FollowUp;
        } else {
            r.aiState = kBoss03Walk;
            r.stateTimer = 0;
        }
        r.moveLatch = 0;
    }
}

void FollowUp(Boss03Record& r) {
    if (r.moveLatch == 0) {
        r.moveLatch = 1;
        PlayEffect(kSoundSlotSlash, g_MusicPath);
        // It leaps to stand just beside her, on the side it came from; with a wall there, at the
        // wall's face.
        const float from = r.worldX;
        r.worldX = (FacesRight(r) ? BoxLeft(g_HeroineSprite) - kCellSize : BoxRight(g_HeroineSprite)) - g_ScrollX;
        Place(r);
        StepOutOfWall(r, Ahead(r, 1), kLeapStepOutBudget, from);
    }
    Place(r);
    SetBossCells(r.body, kBoss03LeapPose, MirrorFor(r.facing));
    // From the body's back edge to 32 px in front.
    if (FacesRight(r))
        SetSpriteRect(r.attackBox, BoxLeft(r.body), BoxRight(r.body) + kCellSize, BoxTop(r.body), BoxBottom(r.body));
    else
        SetSpriteRect(r.attackBox, BoxLeft(r.body) - kCellSize, BoxRight(r.body), BoxTop(r.body), BoxBottom(r.body));
    SetBossCells(r.attackBox, kBoss03LeapSlash, MirrorFor(r.facing));
    if (r.stateTimer > kFollowUpEnds) r.aiState = kBoss03HighSlash;
}

void HighSlash(Boss03Record& r) {
    Place(r);
    SetBossCells(r.body, kBoss03HighSlashPose, MirrorFor(r.facing, Mirror::Exact));
    BoxInFront(r.attackBox, r.body, r.facing, kCellSize, BoxTop(r.body) - kCellSize);
    SetBossCells(r.attackBox, kBoss03HighSlashBlade, MirrorFor(r.facing, Mirror::Exact));
    PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    if (r.stateTimer > kHighSlashEnds) {
        r.aiState = kBoss03Walk;
        r.stateTimer = 0;
    }
}

// Aim and recover: a still pose that counts its own ticks, after its end test.
void HoldPose(Boss03Record& r, CellSpan pose, std::int32_t endsAfter, std::int32_t next) {
    Place(r);
    SetBossCells(r.body, pose, MirrorFor(r.facing, Mirror::Exact));
    if (r.stateTimer > endsAfter) {
        r.aiState = next;
        r.stateTimer = 0;
    }
    ++r.stateTimer;
}

void Fire(Boss03Record& r) {
    Place(r);
    // A shot still in flight is taken back and fired again from the boss.
    r.partLive[0] = 1;
    const float left = FacesRight(r) ? BoxLeft(r.body) : BoxLeft(r.body) - kShotWidth;
    SetSpriteRect(r.partA, left, left + kShotWidth, BoxTop(r.body), BoxBottom(r.body));
    r.shotDirection = r.facing;
    r.shotX = FacesRight(r) ? r.worldX : r.worldX - kShotStartBehind;
    PlayEffect(kSoundSlotSwing, g_MusicPath);
    r.aiState = kBoss03Recover;
}

void RunState(Boss03Record& r, float startX) {
    switch (r.aiState) {
    case kBoss03Walk: Walk(r, startX); break;
    case kBoss03WindUp: WindUp(r); break;
    case kBoss03Dash: Dash(r); break;
    case kBoss03FollowUp: FollowUp(r); break;
    case kBoss03HighSlash: HighSlash(r); break;
    case kBoss03Aim: HoldPose(r, kBoss03AimPose, kAimEnds, kBoss03Fire); break;
    case kBoss03Fire: Fire(r); break;
    case kBoss03Recover: HoldPose(r, kBoss03RecoverPose, kRecoverEnds, kBoss03Walk); break;
    default: break;
    }
}

// The shot flies until its quad, still at its last place, lies on a wall; it does not stop at her.
void MoveShot(Boss03Record& r) {
    if (r.partLive[0] != 1) return;
    const bool left = r.shotDirection == kBossFacingLeft;
    SetBossCells(r.partA, kBoss03Shot, left ? Mirror::Inset : Mirror::None);
    r.shotX += left ? -kShotSpeed : kShotSpeed;
    if (SpriteHitsWall(r.partA)) r.partLive[0] = 0;
    SetSpritePos(r.partA, r.shotX + g_ScrollX, BoxTop(r.partA));
}

bool InAttackChain(std::int32_t state) { return state >= kBoss03WindUp && state <= kBoss03HighSlash; }
// The blade hurts and shows from the dash to the end of the high slash.
bool BladeOut(std::int32_t state) { return state >= kBoss03Dash && state <= kBoss03HighSlash; }

}  // namespace

void InitBoss03(PlatformWindow*) {
    Boss03Record& r = g_BossRec03;
    SelectNamePlate(kPlateColumn, kPlateRow);
    SetUpStandardBoss(r, kStats);
    SetBossCells(r.body, kBoss03Stand, Mirror::Inset);
}

void UpdateBoss03(PlatformWindow*) {
    Boss03Record& r = g_BossRec03;
    const float startX = r.worldX;
    const BossWeapon weapons[3] = {{&r.attackBox, BladeOut(r.aiState), false},
                                   {&r.partA, r.partLive[0] == 1, true},
                                   {&r.partB, r.partLive[1] == 1, true}};
    if (!RunBossHitExchange(r, kRules, weapons, r.stunCounter, r.touchCooldown)) return;
    if (r.aiState == kBoss03Walk) r.facing = FacingAfterStrike(r.body);
    Choose(r);
    RunState(r, startX);
    MoveShot(r);
    ++r.walkCounter;
    if (InAttackChain(r.aiState)) ++r.stateTimer;
}

void DrawBoss03(const Boss03Record& r, PlatformWindow* window) {
    DrawBossParts(window, r, BladeOut(r.aiState), r.partLive[0] == 1, r.partLive[1] == 1);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec03);
