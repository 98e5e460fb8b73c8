#include "bosses/bosses08_22_jakotsu.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

BossRecord g_BossRec08{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 4, &g_BossRec08.texture, 1);

constexpr EnemyStats kStats08{50000, 640, 500, 0, 0};
constexpr EnemyStats kStats22{96000, 1550, 1900, 0, 0};
constexpr float kJumpSpeed22 = -16;

constexpr float kCell = 32;
constexpr float kLeap = 96;
constexpr int kStepOutBudget = 64;
constexpr float kSlamDrive = 10;  // her fall speed while boss 22 slams her down

// The frames of the sheet, which both forms share.
constexpr CellSpan kStand = OneCell(0, 0);
constexpr int kWalkRow = 1;                       // the walk's columns are its kFrames
constexpr CellSpan kWindUpRight = OneCell(6, 0);  // a picture of its own for each facing
constexpr CellSpan kWindUpLeft = OneCell(7, 0);
constexpr CellSpan kBoss08ThrustPose = OneCell(0, 2);
constexpr CellSpan kBoss08Thrust{1, 2, 2, 2};
constexpr CellSpan kBoss08LeapPose = OneCell(3, 2);
constexpr CellSpan kBoss08LeapCut{4, 2, 6, 2};
constexpr CellSpan kBoss08BackSwingPose = OneCell(7, 2);
constexpr CellSpan kBoss08BackSwing = OneCell(0, 3);
constexpr CellSpan kBoss22StrikePose = OneCell(1, 3);
constexpr CellSpan kBoss22StrikeStart = OneCell(0, 5);
constexpr CellSpan kBoss22Strike{0, 5, 2, 5};
constexpr CellSpan kBoss22HighStrike{0, 4, 2, 5};
constexpr CellSpan kBoss22BlowPose = OneCell(2, 3);
constexpr CellSpan kBoss22LowBlow{3, 5, 4, 5};
constexpr CellSpan kBoss22Uppercut{3, 3, 4, 5};
constexpr CellSpan kBoss22SlamPose = OneCell(5, 3);
constexpr CellSpan kBoss22Slam{5, 4, 7, 5};

const BossHitRules kRules = HurtInCell(6, 1);

// What differs between the two forms outside their chains.
struct Form {
    float closeRange;         // this close it winds up
    std::int32_t windUpEnds;  // it strikes once the wind-up's timer is above this
    float toward, away;       // walking steps
};
constexpr Form kForm08{50, 30, 2, 2};
constexpr Form kForm22{60, 20, 4, 8};

BossRecord& R() { return g_BossRec08; }
void Place(BossRecord& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }
bool FacesRight(const BossRecord& r) { return r.facing == kBossFacingRight; }
float Ahead(const BossRecord& r) { return FacesRight(r) ? 1.0f : -1.0f; }
bool TouchesHer(const BossRecord& r) { return RectsTouch(r.attackBox, g_HeroineSprite); }

void Abort(BossRecord& r) {
    r.aiState = kBoss08Walk;
    r.stateTimer = 0;
    r.partLive[0] = 0;
}

// Appears on the near side of her, `side` cells from her left edge, and steps back toward her
// out of a wall it lands in.
void AppearBeside(BossRecord& r, float side) {
    const float fromX = r.worldX;
    r.worldX = BoxLeft(g_HeroineSprite) + side * kCell - g_ScrollX;
    Place(r);
    StepOutOfWall(r, side < 0 ? 1.0f : -1.0f, kStepOutBudget, fromX);
}

// A walking step that is taken back when it ends in a wall.
void Step(BossRecord& r, float dx) {
    r.worldX += dx;
    Place(r);
    if (SpriteHitsWall(r.body)) {
        r.worldX -= dx;
        Place(r);
    }
}

void Walk(BossRecord& r, const Form& form) {
    static constexpr int kFrames[2][4] = {{0, 1, 0, 2}, {3, 4, 3, 5}};  // columns by facing
    r.facing = FacingToHeroine(r.body);
    if (r.auxCounter >= 20)
        r.auxCounter = -1;
    else
        SetBossCell(r.body, kFrames[r.facing == kBossFacingLeft ? 1 : 0][r.auxCounter / 5], kWalkRow);
    const bool attacking = g_AttackKind != kAttackNone;
    Step(r, Ahead(r) * (attacking ? -form.away : form.toward));
    Place(r);
    ++r.auxCounter;
}

void WindUp(BossRecord& r, const Form& form) {
    Place(r);
    SetBossCells(r.body, FacesRight(r) ? kWindUpRight : kWindUpLeft);
    if (r.stateTimer > form.windUpEnds) {
        r.stateTimer = 0;
        r.aiState = kBoss08Chain;
    } else {
        ++r.stateTimer;
    }
}

// Boss 8: a thrust, a leap through her and a blow back from beside her. With her on its left the
// back swing lasts longer: 70 ticks in all against 40.
void Chain08(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    const bool right = FacesRight(r);
    const Mirror m = MirrorFor(r.facing);
    const std::int32_t teleportAt = right ? 30 : 40;
    const std::int32_t endAt = right ? 40 : 70;
    if (t <= 19) {
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss08ThrustPose, m);
        SpanBox(r.attackBox, r, -kCell, 64);
        SetBossCells(r.attackBox, kBoss08Thrust, m);
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t == 20) {
        const bool touched = TouchesHer(r);
        SpanBox(r.attackBox, r, 0, kCell);
        if (!touched) return Abort(r);
        r.touchCooldown = kBossHitLockTicks;
        // Through her: a leap that ends in a wall is stepped back toward where it began.
        const float fromX = r.worldX;
        r.worldX += Ahead(r) * kLeap;
        Place(r);
        StepOutOfWall(r, -Ahead(r), static_cast<int>(kLeap), fromX);
        if (!right) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t < teleportAt) {
        SetBossCells(r.body, kBoss08LeapPose, m);
        SpanBox(r.attackBox, r, 64, 0);
        SetBossCells(r.attackBox, kBoss08LeapCut, m);
    } else if (t == teleportAt) {
        if (!TouchesHer(r)) return Abort(r);
        AppearBeside(r, right ? -1.0f : 1.0f);
        r.touchCooldown = kBossHitLockTicks;
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t < endAt) {
        SetBossCells(r.body, kBoss08BackSwingPose, MirrorFor(r.facing, Mirror::Exact));
        SpanBox(r.attackBox, r, -kCell, kCell);
        SetBossCells(r.attackBox, kBoss08BackSwing, MirrorFor(r.facing, Mirror::Exact));
    } else {
        Abort(r);
    }
}

// Boss 22: a strike that grows, a blow from beside her, an uppercut with a jump, and a slam.
void Chain22(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    const float top = BoxTop(r.body), bottom = BoxBottom(r.body);
    if (t <= 19) {
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss22StrikePose, m);
        if (t <= 3) {
            r.attackBox = r.body;
            SetBossCells(r.attackBox, kBoss22StrikeStart, m);
            PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        } else {
            const bool high = t >= 8;
            SpanBox(r.attackBox, r, 0, 64, high ? top - kCell : top, bottom);
            SetBossCells(r.attackBox, high ? kBoss22HighStrike : kBoss22Strike, m);
        }
    } else if (t <= 24) {
        if (t == 20) {
            if (!TouchesHer(r)) return Abort(r);
            AppearBeside(r, FacesRight(r) ? -1.0f : 1.0f);
            r.touchCooldown = kBossHitLockTicks;
            PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        }
        SetBossCells(r.body, kBoss22BlowPose, m);
        const bool low = t == 20;
        SpanBox(r.attackBox, r, 0, kCell, low ? BoxTop(r.body) : BoxTop(r.body) - 2 * kCell, BoxBottom(r.body));
        SetBossCells(r.attackBox, low ? kBoss22LowBlow : kBoss22Uppercut, m);
        if (!low && TouchesHer(r)) r.fall.jumpRequest = 1;  // the uppercut
    } else if (t <= 39) {
        if (t == 25) {
            if (!TouchesHer(r)) return Abort(r);
            r.fall.jumpRequest = 0;
            r.touchCooldown = kBossHitLockTicks;
        }
        SetBossCells(r.body, kBoss22SlamPose);
        SpanBox(r.attackBox, r, kCell, kCell, top, bottom + kCell);
        SetBossCells(r.attackBox, kBoss22Slam);
        if (FacesRight(r)) g_VelocityY = kSlamDrive;
    } else {
        Abort(r);
    }
}

bool OpenTick(BossRecord& r) {
    const BossWeapon weapons[3] = {{&r.attackBox, r.aiState == kBoss08Chain, false}, {}, {}};
    return RunBossHitExchange(r, kRules, weapons, r.stunCounter, r.touchCooldown);
}

void Behave(BossRecord& r, const Form& form, void (*chain)(BossRecord&)) {
    if (r.aiState == kBoss08Walk && HeroineWithin(r.body, form.closeRange)) {
        r.aiState = kBoss08WindUp;
        r.facing = FacingToHeroine(r.body);
    }
    if (r.aiState != kBoss08Chain) r.attackBox = r.body;
    if (&form == &kForm22) r.fall.jumpRequest = 0;
    if (r.aiState == kBoss08Walk) Walk(r, form);
    if (r.aiState == kBoss08WindUp) WindUp(r, form);
    if (r.aiState == kBoss08Chain) {
        chain(r);
        Place(r);
        ++r.stateTimer;
    }
}

void SetUp(const EnemyStats& stats, int plateRow) {
    BossRecord& r = R();
    SelectNamePlate(1, plateRow);
    SetUpStandardBoss(r, stats);
    SetBossCells(r.body, kStand);
}

}  // namespace

void InitBoss08(PlatformWindow*) { SetUp(kStats08, 0); }

void InitBoss22(PlatformWindow*) {
    SetUp(kStats22, 9);
    R().fall = FallState{0, kJumpSpeed22, 0, 1};
}

void UpdateBoss08(PlatformWindow*) {
    BossRecord& r = R();
    if (OpenTick(r)) Behave(r, kForm08, Chain08);
}

void UpdateBoss22(PlatformWindow*) {
    BossRecord& r = R();
    if (!OpenTick(r)) return;
    Behave(r, kForm22, Chain22);
    ApplyGravity(r.body, r.worldY, r.fall);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec08);
