#include "bosses/boss10_sogen.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

BossRecord g_BossRec10{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 22, &g_BossRec10.texture, 1);

constexpr BossFightStart kStart{{82000, 1050, 1500, 0, 0}, 1, 5, 0, 4, -10};

constexpr float kCell = 32;
constexpr float kCloseRange = 64;  // this close, her guard down, it winds up
constexpr BossWalkPace kPace{4, 2, 96};
constexpr WalkCycle kWalk{{{3, 4, 3, 5}, {3, 4, 3, 5}}, 4, 5, Mirror::Inset};

// The frames of the sheet.
constexpr CellSpan kBoss10WindUpPose = OneCell(6, 4);
constexpr CellSpan kBoss10DrawPose = OneCell(0, 5);  // the blades drawn up over the body
constexpr CellSpan kBoss10DrawnBlades = OneCell(0, 7);
constexpr CellSpan kBoss10CutPose = OneCell(1, 5);  // the dash and the rising cut
constexpr CellSpan kBoss10RisingCut{0, 6, 1, 7};
constexpr int kBoss10FlurryPoseRow = 5;  // the flurry's columns are its stage table's
constexpr int kBoss10FlurryBladeColumn = 2;
constexpr int kBoss10FirstBladeRow = 6;
constexpr int kBoss10SecondBladeRow = 7;

// The wind-up starts its timer at 0 to 9 and turns to her only early on.
constexpr std::uint32_t kWindUpStarts = 10;
constexpr std::int32_t kWindUpTurns = 15;
constexpr std::int32_t kWindUpEnds = 21;

// The strike by its timer.
constexpr std::int32_t kHopAt = 1;
constexpr std::int32_t kDashAt = 5;
constexpr std::int32_t kStrikeTestFrom = 25;  // from here the strike goes on only while it finds her
constexpr std::int32_t kFlurryFrom = 30;
constexpr std::int32_t kFlurryEnds = 150;
constexpr int kDashLongest = 65;

// The flurry by the tick of its cycle; the second blade's first full sweep, and the first's
// after the first cycle.
constexpr std::int32_t kCycleEnds = 30;
constexpr std::int32_t kFirstBladeHeldFrom = 31;
constexpr std::int32_t kSecondBladeHeldFrom = 61;
struct FlurryStage {
    std::int32_t from;
    int bodyColumn;
    float ahead;  // how far in front of the body the growing blade reaches; -kCell: to its back edge
    int lastColumn;
};
constexpr float kBladeBehind = 2 * kCell;
constexpr float kBladeFull = 3 * kCell;
constexpr FlurryStage kFlurryStages[] = {
    {0, 2, -kCell, 3},
    {5, 3, kCell, 5},
    {10, 4, kBladeFull, 7},
};
constexpr std::int32_t kCycleSoundEnds = 4;

const BossHitRules kRules = HurtInCell(7, 4);

BossRecord& R() { return g_BossRec10; }
Mirror M(const BossRecord& r) { return MirrorFor(r.facing); }

void Choose(BossRecord& r) {
    if (r.aiState != kBoss10Walk) return;
    r.partLive[0] = r.partLive[1] = 0;
    if (!ChooseWindUp(r, kCloseRange, kBoss10WindUp)) return;
    const std::uint32_t roll = static_cast<std::uint32_t>(RandNext()) * ClockNowMs();
    r.stateTimer = static_cast<std::int32_t>(roll % kWindUpStarts);
}

void WindUp(BossRecord& r) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    if (r.stateTimer < kWindUpTurns) r.facing = FacingToHeroine(r.body);
    SetBossCells(r.body, kBoss10WindUpPose, M(r));
    if (r.stateTimer < kWindUpEnds) {
        ++r.stateTimer;
    } else {
        r.stateTimer = 0;
        r.aiState = kBoss10Strike;
    }
}

bool BladeFindsHer(const BossRecord& r) { return SpritesOverlap(r.attackBox, g_HeroineSprite); }

// Dashes 1 px at a time until it meets her, meets a wall (and steps back out of it) or has gone
// 65 px.
void Dash(BossRecord& r) {
    const float fromX = r.worldX;
    const float ahead = AheadOf(r);
    StepUntil(r, ahead, kDashLongest, [&r] { return SpritesOverlap(r.body, g_HeroineSprite); });
    StepOutOfWall(r, -ahead, kDashLongest, fromX);
}

void EndAttack(BossRecord& r, std::int32_t stateTimer) {
    r.aiState = kBoss10Walk;
    r.stateTimer = stateTimer;
    r.auxCounter = 0;
}

// The blades drawn up over the body, the hop, the dash into her and the rising cut; only a cut
// that still finds her at its end leads on to the flurry.
void Strike(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    if (t < kDashAt) {
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        if (t == kHopAt) r.fall.jumpRequest = 1;
        r.partLive[0] = 1;
        SetBossCells(r.body, kBoss10DrawPose, M(r));
        CopySpritePos(r.attackBox, r.body);
        SetBossCells(r.attackBox, kBoss10DrawnBlades, M(r));
        return;
    }
    if (t == kDashAt) Dash(r);
    SetBossCells(r.body, kBoss10CutPose, M(r));
    SpanBox(r.attackBox, r, 0, kCell, BoxTop(r.body) - kCell, BoxBottom(r.body));
    SetBossCells(r.attackBox, kBoss10RisingCut, M(r));
    if (t < kStrikeTestFrom) return;
    if (BladeFindsHer(r)) {
        r.auxCounter = 0;
        return;
    }
    EndAttack(r, 0);
    CopySpritePos(r.partA, r.body);
}

// One tick of a flurry cycle: the growing blade sweeps out from behind the body; the other, once
// it has swept, stays at full reach.
void Flurry(BossRecord& r) {
    const std::int32_t t = r.stateTimer;
    const bool secondGrows = r.auxFlag == 1;
    Sprite& growing = secondGrows ? r.partA : r.attackBox;
    if (r.auxCounter >= kCycleEnds) {
        r.auxCounter = 0;
        r.partLive[1] = 1;
        r.auxFlag = secondGrows ? 0 : 1;
    } else {
        const FlurryStage* stage = kFlurryStages;
        for (const FlurryStage& s : kFlurryStages)
            if (r.auxCounter >= s.from) stage = &s;
        if (r.auxCounter <= kCycleSoundEnds) PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        SetBossCell(r.body, stage->bodyColumn, kBoss10FlurryPoseRow, M(r));
        SpanBox(growing, r, kBladeBehind, stage->ahead);
        const int bladeRow = secondGrows ? kBoss10SecondBladeRow : kBoss10FirstBladeRow;
        SetBossCells(growing, kBoss10FlurryBladeColumn, bladeRow, stage->lastColumn, bladeRow, M(r));
    }
    if (secondGrows && t >= kFirstBladeHeldFrom) SpanBox(r.attackBox, r, kBladeBehind, kBladeFull);
    if (!secondGrows && t >= kSecondBladeHeldFrom) SpanBox(r.partA, r, kBladeBehind, kBladeFull);
    ++r.auxCounter;
}

void StrikeAndFlurry(BossRecord& r) {
    if (r.stateTimer >= kFlurryEnds) {
        r.partLive[0] = r.partLive[1] = 0;
        r.auxFlag = 0;
        EndAttack(r, 0);
    } else if (r.stateTimer < kFlurryFrom) {
        Strike(r);
    } else {
        Flurry(r);
    }
    ++r.stateTimer;
}

}  // namespace

void InitBoss10(PlatformWindow*) { SetUpBossFight(R(), kStart); }

void UpdateBoss10(PlatformWindow*) {
    BossRecord& r = R();
    if (g_EventActive == 0) r.fall.jumpRequest = 0;
    const BossWeapon weapons[3] = {
        {&r.attackBox, r.partLive[0] == 1, false}, {&r.partA, r.partLive[1] == 1, false}, {}};
    if (!RunBossHitExchange(r, kRules, weapons, r.stunCounter, r.touchCooldown)) return;
    // Each step tests the state the one before left, so a state entered this tick runs at once.
    Choose(r);
    if (r.aiState == kBoss10Walk) WalkAtHeroine(r, kPace, kWalk);
    if (r.aiState == kBoss10WindUp) WindUp(r);
    if (r.aiState == kBoss10Strike) StrikeAndFlurry(r);
    ApplyGravity(r.body, r.worldY, r.fall);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec10);
