#include "bosses/boss28_utsuro.h"

#include "bosses/boss_protocol.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

Boss28Record g_BossRec28{};
std::int32_t g_Boss28SheStood = 0;

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 28, &g_BossRec28.texture, 1);

constexpr EnemyStats kStats{1000000, 3000, 4000, 8000, 2000};
constexpr float kSize = 32;
constexpr float kPartSize = 16;
constexpr float kHitInset = 10;  // her blade must reach past its loose sleeves
constexpr float kStartX = 1800;
constexpr float kStartY = 320;

constexpr float kNear = 90;  // this close it winds up for a beam
constexpr float kStepToward = 4;
constexpr float kStepAway = 8;
constexpr int kWalkCycle = 40;
constexpr int kWalkFrameTicks = 10;
constexpr int kWalkColumns[kWalkCycle / kWalkFrameTicks] = {0, 1, 0, 2};

constexpr int kDashChance = 5;  // one strike in five
constexpr float kDashStep = 4;
constexpr int kDashSteps = 100;
constexpr float kDashPast = 256;  // how far beyond her it makes for
constexpr std::int32_t kCounterAfterDash = 50;
constexpr int kCounterAfterDashSpread = 150;

constexpr std::int32_t kCounterAtSetUp = 200;
constexpr std::int32_t kBarrageWhenAbove = 250;
constexpr std::int32_t kBarrageEnds = 540;
constexpr std::int32_t kCastEvery = 30;

constexpr std::int32_t kWindUpEnds = 10;
constexpr std::int32_t kBeamFiringTicks = 5;  // it fires (and sounds) on the beam's first five ticks
constexpr std::int32_t kBeamEnds = 30;
constexpr float kBeamWidth = 224;
constexpr float kBeamHeight = 32;

constexpr int kShotSpread = 16;  // each shot moves 0 to 15 px on both axes a tick
constexpr int kSpinTicks = 5;
constexpr int kSpinCycle = 20;

constexpr int kFlashFadePerTick = 8;
constexpr float kViewLeft = -64;
constexpr float kViewRight = 704;

// The frames of the sheet: the poses and the shot are cells of its top row.
constexpr int kTopRow = 0;
constexpr int kWindUpColumn = 5;
constexpr int kBarrageColumn = 3;
constexpr int kShotColumn = 4;
constexpr int kHurtColumn = 7;
constexpr CellSpan kFlashCell = OneCell(6, 0);
constexpr CellSpan kSetUpPose = OneCell(0, 2);
// A beam's row shows the pose that fires it in its first column and the beam in the rest.
constexpr int kBeamPoseColumn = 0;
constexpr int kBeamFirstColumn = 1;
constexpr int kBeamLastColumn = 7;

// Where a beam begins, counted left of the body's left edge, by facing; and its row on the sheet.
struct BeamKind {
    float offset[2];
    int row;
};
constexpr BeamKind kShortBeam{{64, 96}, 1};
constexpr BeamKind kLongBeam{{32, 192}, 2};

// A shot's spin: one cell shown plain, mirrored, upside down and both.
struct SpinTurn {
    Mirror mirror;
    bool flipped;
};
constexpr SpinTurn kSpin[kSpinCycle / kSpinTicks] = {
    {Mirror::None, false}, {Mirror::Inset, false}, {Mirror::None, true}, {Mirror::Exact, true}};

bool IsShot(int k) { return k >= kBoss28FirstShot && k < kBoss28Parts; }

void PlaceBody(Boss28Record& r) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    SetSpriteRect(r.hitBox, BoxLeft(r.body) + kHitInset, BoxRight(r.body) - kHitInset, BoxTop(r.body),
                  BoxBottom(r.body));
}
void PlacePart(Boss28Record& r, int k) { SetSpritePos(r.part[k], r.partX[k] + g_ScrollX, r.partY[k]); }
void BodyCell(Boss28Record& r, int column, int row) { SetBossCell(r.body, column, row, MirrorFor(r.facing)); }

// ---- the shots ----

void Spin(Boss28Record& r, int k) {
    std::int32_t& a = r.partAnimCounter[k];
    if (a >= kSpinCycle) {
        a = 0;
    } else if (a >= 0) {
        const SpinTurn& turn = kSpin[a / kSpinTicks];
        SetEnemyCell(r.part[k], kShotColumn, kTopRow, turn.mirror, turn.flipped);
    }
    ++a;
}

// One axis of a shot's flight: a step it cannot take is taken back and turns it round.
void Bounce(Boss28Record& r, int k, float& at, std::int32_t& direction, std::int32_t forward, float s,
            bool alsoTurnsAtTop) {
    const float step = direction == forward ? s : -s;
    at += step;
    PlacePart(r, k);
    if (SpriteHitsWall(r.part[k]) || (alsoTurnsAtTop && r.partY[k] <= 0)) {
        at -= step;
        PlacePart(r, k);
        direction = direction == forward ? 1 - forward : forward;
    }
}

void MoveShot(Boss28Record& r, int k) {
    const float s = static_cast<float>(RandNext() % kShotSpread);
    Spin(r, k);
    Bounce(r, k, r.partX[k], r.partXDirection[k], 0, s, false);
    Bounce(r, k, r.partY[k], r.partYDirection[k], 1, s, true);
}

// A cast wakes the next part where the body stands, flying up and the way it faces. A cast whose
// part is still flying is lost.
void Cast(Boss28Record& r) {
    if (!IsShot(r.nextShot)) r.nextShot = kBoss28FirstShot;
    const int k = r.nextShot;
    if (r.partLive[k] == 0) {
        r.partLive[k] = 1;
        r.partX[k] = r.worldX;
        r.partY[k] = r.worldY;
        r.partXDirection[k] = r.facing;
        r.partYDirection[k] = 0;
        // Shown where it is cast from the first frame, not where the part last flew.
        PlacePart(r, k);
        SetEnemyCell(r.part[k], kShotColumn, kTopRow);
    }
    r.nextShot = k + 1 < kBoss28Parts ? k + 1 : kBoss28FirstShot;
}

// ---- hurting her ----

// The lowest-numbered live part that touches her hurts, at most once per 30 ticks; a shot that
// does is spent, the beam stays.
void HurtOnTouch(Boss28Record& r) {
    if (HeroineReels())
        g_Boss28SheStood = 0;
    else if (g_Boss28SheStood < kBossHitLockTicks)
        ++g_Boss28SheStood;
    if (g_Boss28SheStood < kBossHitLockTicks) return;
    for (int k = kBoss28Beam; k < kBoss28Parts; ++k) {
        if (r.partLive[k] == 0 || !RectsTouch(g_HeroineHurtbox, r.part[k]) || r.touchCooldown < kBossHitLockTicks)
            continue;
        DamageHeroine(r.stats.attack);
        r.touchCooldown = 0;
        if (IsShot(k)) r.partLive[k] = 0;
    }
}

// For 30 ticks after a hit a flash grows and fades over her.
void Flash(Boss28Record& r) {
    Sprite& f = r.part[kBoss28Flash];
    if (r.touchCooldown >= kBossHitLockTicks) {
        r.partLive[kBoss28Flash] = 0;
        return;
    }
    const std::int32_t c = ++r.touchCooldown;
    const float grow = static_cast<float>(c);
    r.partLive[kBoss28Flash] = 1;
    SetBossCells(f, kFlashCell);
    SetSpriteRect(f, BoxLeft(g_HeroineSprite) - grow, BoxRight(g_HeroineSprite) + grow, BoxTop(g_HeroineSprite) - grow,
                  BoxBottom(g_HeroineSprite) + grow);
    SetSpriteARGB(f, 255, 255, 255, 255 - kFlashFadePerTick * c);
}

// ---- being struck ----

// To the far side of her, 4 px at a time, never into a wall.
void Dash(Boss28Record& r) {
    const bool left = r.facing == kBossFacingLeft;
    const float step = left ? -kDashStep : kDashStep;
    for (int i = 0; i < kDashSteps; ++i) {
        const bool farEnough = left ? BoxRight(r.body) <= BoxLeft(g_HeroineSprite) - kDashPast
                                    : BoxLeft(r.body) >= BoxRight(g_HeroineSprite) + kDashPast;
        if (farEnough || SpriteHitsWall(r.body)) return;
        r.worldX += step;
        PlaceBody(r);
        if (SpriteHitsWall(r.body)) {
            r.worldX -= step;
            PlaceBody(r);
            return;
        }
    }
}

void TakeStrike(Boss28Record& r) {
    if (!RectsTouch(g_AttackSprite, r.hitBox) || g_AttackHitActive != 1 || r.stunCounter < kBossHitLockTicks) return;
    StrikeEnemy(r.stats, &r.body.v[0].x, &r.body.v[0].y);
    r.stunCounter = 0;
    r.facing = FacingAfterStrike(r.body);
    if (RandNext() % kDashChance == 0) {
        Dash(r);
        r.barrageCounter = kCounterAfterDash + RandNext() % kCounterAfterDashSpread;
    }
    r.state = kBoss28WindUp;  // the state timer runs on
}

// ---- the behaviour ----

bool HeroineNear(const Sprite& body) {
    return BoxLeft(g_HeroineSprite) < BoxRight(body) + kNear && BoxRight(g_HeroineSprite) > BoxLeft(body) - kNear;
}

void Choose(Boss28Record& r) {
    if (r.barrageCounter > kBarrageWhenAbove) {
        r.state = kBoss28Barrage;
        r.partLive[kBoss28Beam] = 0;
        r.facing = FacingToHeroine(r.body);
    } else if (r.state == kBoss28Walk && HeroineNear(r.body)) {
        r.state = kBoss28WindUp;
        r.stateTimer = 0;
        r.facing = FacingToHeroine(r.body);
    }
    ++r.barrageCounter;
}

// Away from her while she attacks or presses it, else toward her.
float WalkStep(const Boss28Record& r) {
    const bool away = g_AttackHitActive != 0 || SpritesOverlap(g_HeroineSprite, r.body);
    const float toward = r.facing == kBossFacingLeft ? -1.0f : 1.0f;
    return away ? -toward * kStepAway : toward * kStepToward;
}

void WalkFrame(Boss28Record& r) {
    std::int32_t& c = r.animCounter;
    if (c >= kWalkCycle)
        c = 0;
    else if (c >= 0)
        BodyCell(r, kWalkColumns[c / kWalkFrameTicks], kTopRow);
    ++c;
}

void Walk(Boss28Record& r) {
    r.facing = FacingToHeroine(r.body);
    const float fromX = r.worldX;
    r.worldX += WalkStep(r);
    PlaceBody(r);
    // A step onto a wall is taken back.
    if (SpriteHitsWall(r.body)) {
        r.worldX = fromX;
        PlaceBody(r);
    }
    WalkFrame(r);
}

void WindUp(Boss28Record& r) {
    BodyCell(r, kWindUpColumn, kTopRow);
    if (++r.stateTimer >= kWindUpEnds) {
        r.state = RandNext() % 2 != 0 ? kBoss28LongBeam : kBoss28ShortBeam;
        r.stateTimer = 0;
    }
}

// The beam is fired afresh on its first five ticks and then stays where it was fired in the world.
void Beam(Boss28Record& r, const BeamKind& kind) {
    const std::int32_t t = r.stateTimer;
    if (t >= kBeamEnds) {
        r.state = kBoss28Walk;
        r.stateTimer = 0;
        r.partLive[kBoss28Beam] = 0;
        return;
    }
    Sprite& beam = r.part[kBoss28Beam];
    if (t < kBeamFiringTicks) {
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        r.partLive[kBoss28Beam] = 1;
        r.partX[kBoss28Beam] = r.worldX - kind.offset[r.facing == kBossFacingLeft ? 1 : 0];
        r.partY[kBoss28Beam] = r.worldY;
        InitSprite(beam, kBeamWidth, kBeamHeight);
        PlacePart(r, kBoss28Beam);
    }
    BodyCell(r, kBeamPoseColumn, kind.row);
    SetBossCells(beam, kBeamFirstColumn, kind.row, kBeamLastColumn, kind.row, MirrorFor(r.facing));
    ++r.stateTimer;
}

void Barrage(Boss28Record& r) {
    if (r.stateTimer >= kBarrageEnds) {
        r.barrageCounter = 0;
        r.state = kBoss28Walk;
        r.stateTimer = 0;
        r.nextShot = kBoss28FirstShot;
        return;
    }
    if (r.stateTimer % kCastEvery == 0) {
        BodyCell(r, kBarrageColumn, kTopRow);
        Cast(r);
    }
    ++r.stateTimer;
}

void RunState(Boss28Record& r) {
    switch (r.state) {
    case kBoss28Walk: Walk(r); break;
    case kBoss28WindUp: WindUp(r); break;
    case kBoss28ShortBeam: Beam(r, kShortBeam); break;
    case kBoss28Barrage: Barrage(r); break;
    case kBoss28LongBeam: Beam(r, kLongBeam); break;
    default: break;
    }
}

bool InView(const Sprite& s) { return BoxLeft(s) < kViewRight && BoxRight(s) > kViewLeft; }

}  // namespace

void InitBoss28(PlatformWindow*) {
    Boss28Record& r = g_BossRec28;
    SelectNamePlate(1, 15);
    InitSprite(r.body, kSize, kSize);
    for (int k = 0; k < kBoss28Parts; ++k) {
        InitSprite(r.part[k], kPartSize, kPartSize);
        r.partX[k] = r.partY[k] = 0;
        r.partLive[k] = 0;
    }
    SetBossCells(r.part[kBoss28Flash], kFlashCell);
    SetBossCells(r.body, kSetUpPose, Mirror::Inset);
    r.worldX = kStartX;
    r.worldY = kStartY;
    r.stats = kStats;
    r.barrageCounter = kCounterAtSetUp;
    r.nextShot = kBoss28FirstShot;
}

void UpdateBoss28(PlatformWindow*) {
    Boss28Record& r = g_BossRec28;
    PlaceBody(r);
    if (g_EventActive != 0) return;
    for (int k = kBoss28FirstShot; k < kBoss28Parts; ++k)
        if (r.partLive[k] != 0) MoveShot(r, k);
    if (r.partLive[kBoss28Beam] != 0) PlacePart(r, kBoss28Beam);
    HurtOnTouch(r);
    Flash(r);
    if (r.stunCounter <= kBossHitLockTicks) ++r.stunCounter;
    TakeStrike(r);
    // Stunned, it stands hurt while its shots fly on, its beam burns on and the flash plays out.
    if (r.stunCounter < kBossHitLockTicks) {
        BodyCell(r, kHurtColumn, kTopRow);
        return;
    }
    Choose(r);
    RunState(r);
}

void DrawBoss28(PlatformWindow* window) {
    const Boss28Record& r = g_BossRec28;
    if (InView(r.body)) DrawSprite(window, r.texture, r.body);
    for (int k = 0; k < kBoss28Parts; ++k)
        if (r.partLive[k] != 0 && InView(r.part[k])) DrawSprite(window, r.texture, r.part[k]);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec28, g_Boss28SheStood);
