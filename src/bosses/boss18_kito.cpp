#include "bosses/boss18_kito.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"

BossRecord g_BossRec18{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 20, &g_BossRec18.texture, 1);

constexpr BossFightStart kStart{{55000, 850, 1400, 0, 0}, 1, 2, 0, 0, 0};

constexpr float kCell = 32;
constexpr float kShortRange = 30;  // this close it winds up for the short thrust
constexpr float kLongRange = 50;   // this close for the long one
constexpr BossWalkPace kPace{4, 4, 96};
constexpr WalkCycle kWalk{{{0, 1, 0, 2}, {0, 1, 0, 2}}, 0, 10, Mirror::Inset};

// Her attack within 30 px during a wind-up's first ticks calls it off; later it comes regardless.
constexpr std::int32_t kWindUpCancelTicks = 10;
constexpr std::int32_t kWindUpEnds = 24;  // the thrust once the timer is above this
constexpr std::int32_t kShortStabEnds = 4;
constexpr std::int32_t kShortThrustEnds = 24;
constexpr float kLungeStep = 16;  // on each of the long thrust's first two ticks
constexpr std::int32_t kSweepStarts = 20;
constexpr std::int32_t kLongThrustEnds = 40;

// The frames of the sheet (the long thrust's columns are in its stage table).
constexpr CellSpan kBoss18WindUpPose = OneCell(3, 0);
constexpr CellSpan kBoss18ThrustPose = OneCell(4, 0);
constexpr CellSpan kBoss18Jab = OneCell(6, 1);
constexpr CellSpan kBoss18Flick{6, 0, 6, 1};  // the point flicked up over her head
constexpr int kBoss18LongPoseRow = 0;
constexpr int kBoss18LongSpearRow = 1;

const BossHitRules kRules = HurtInCell(7, 0);

BossRecord& R() { return g_BossRec18; }
Mirror M(const BossRecord& r) { return MirrorFor(r.facing); }

// Both wind-ups: the spear drawn back for 25 ticks, then the thrust that follows.
void WindUp(BossRecord& r, std::int32_t thrust) {
    if (r.stateTimer > kWindUpEnds) {
        r.stateTimer = 0;
        r.aiState = thrust;
        return;
    }
    if (r.stateTimer < kWindUpCancelTicks && HeroineAttacking() && HeroineWithin(r.body, kShortRange))
        r.aiState = kBoss18Walk;
    else
        SetBossCells(r.body, kBoss18WindUpPose, M(r));
    ++r.stateTimer;
}

void EndThrust(BossRecord& r) {
    r.partLive[0] = 0;
    r.stateTimer = 0;
    r.aiState = kBoss18Walk;
}

// A jab straight ahead, then the point flicked up over her head.
void ShortThrust(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    if (t > kShortThrustEnds) return EndThrust(r);
    const bool jab = t <= kShortStabEnds;
    if (jab) {
        PlayEffect(kSoundSlotSwing, g_MusicPath);
        r.partLive[0] = 1;
    }
    const float top = BoxTop(r.body) - (jab ? 0 : kCell);
    BoxInFront(r.attackBox, r.body, r.facing, kCell, top);
    SetBossCells(r.attackBox, jab ? kBoss18Jab : kBoss18Flick, M(r));
    SetBossCells(r.body, kBoss18ThrustPose, M(r));
    ++r.stateTimer;
}

// The long thrust's stages by its timer: the spear's reach behind and ahead of the body and the
// picture over it.
struct LongStage {
    std::int32_t from;
    int bodyColumn;
    float behind, ahead;  // -kCell: short of the body's edge by a cell
    int firstColumn, lastColumn;
};
constexpr LongStage kLongStages[] = {
    {2, 4, -kCell, kCell, 0, 0},             // the stab
    {5, 4, -kCell, 3 * kCell, 0, 2},         // at full reach
    {kSweepStarts, 5, kCell, -kCell, 3, 3},  // swung round behind
    {25, 5, kCell, 0, 3, 4},
    {30, 5, kCell, kCell, 3, 5},  // over both sides
};

// A lunge, a stab at full reach, then a sweep round behind that ends covering both sides.
void LongThrust(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    if (t >= kLongThrustEnds) return EndThrust(r);
    if (t == 0 || t == 1) {
        SetBossCells(r.body, kBoss18ThrustPose, M(r));
        LungeForward(r, kLungeStep);
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else {
        const LongStage* stage = kLongStages;
        for (const LongStage& s : kLongStages)
            if (t >= s.from) stage = &s;
        if (t == kSweepStarts) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        r.partLive[0] = 1;
        SetBossCell(r.body, stage->bodyColumn, kBoss18LongPoseRow, M(r));
        SpanBox(r.attackBox, r, stage->behind, stage->ahead);
        SetBossCells(r.attackBox, stage->firstColumn, kBoss18LongSpearRow, stage->lastColumn, kBoss18LongSpearRow,
                     M(r));
    }
    ++r.stateTimer;
}

}  // namespace

void InitBoss18(PlatformWindow*) { SetUpBossFight(R(), kStart); }

void UpdateBoss18(PlatformWindow*) {
    BossRecord& r = R();
    const BossWeapon weapons[3] = {{&r.attackBox, r.partLive[0] == 1, false}, {}, {}};
    if (!RunBossHitExchange(r, kRules, weapons, r.stunCounter, r.touchCooldown)) return;
    ChooseWindUp(r, kShortRange, kBoss18ShortWindUp) || ChooseWindUp(r, kLongRange, kBoss18LongWindUp);
    // Outside the thrusts the spear rides with the body.
    if (r.aiState != kBoss18ShortThrust && r.aiState != kBoss18LongThrust) CopySpritePos(r.attackBox, r.body);
    switch (r.aiState) {
    case kBoss18Walk: WalkAtHeroine(r, kPace, kWalk); break;
    case kBoss18ShortWindUp: WindUp(r, kBoss18ShortThrust); break;
    case kBoss18ShortThrust: ShortThrust(r); break;
    case kBoss18LongWindUp: WindUp(r, kBoss18LongThrust); break;
    case kBoss18LongThrust: LongThrust(r); break;
    default: break;
    }
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec18);
