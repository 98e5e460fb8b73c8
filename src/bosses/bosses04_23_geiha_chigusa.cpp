#include "bosses/bosses04_23_geiha_chigusa.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "field/movement.h"
#include "platform/random.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

Boss04Record g_BossRec04{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 2, &g_BossRec04.texture, 1);

constexpr int kPlateColumn = 0;
constexpr int kPlateRow = 11;
constexpr EnemyStats kStats04{48000, 800, 350, 0, 0};
constexpr EnemyStats kStats23{95000, 1550, 1850, 0, 0};

constexpr float kCell = 32;
constexpr float kCloseRange = 64;  // this close it winds up
constexpr float kWalkStep = 4;
constexpr float kPushOut = 32;  // out of a wall, away from the wall's side
constexpr int kDashSteps = 96;
constexpr int kTrackSteps = 640;   // moving past her: bounded by a screen's width
constexpr float kBlastCarry = 32;  // how far the blast throws her
constexpr float kBlastStepBack = 4;
constexpr int kBlastStepsBack = 8;  // back to where she stood at most

// The frames of the sheet; the walks and the wind-ups are on each form's row.
constexpr int kWindUpColumn = 3;
constexpr CellSpan kBoss04Stand = OneCell(0, 0);
constexpr CellSpan kBoss23Stand = OneCell(0, 3);
constexpr CellSpan kSetUpBlade = OneCell(3, 1);
constexpr CellSpan kBoss04Blade{3, 1, 5, 1};  // drawn as the dash starts
constexpr CellSpan kBoss04DashPose = OneCell(4, 0);
constexpr CellSpan kBoss04LeapPose = OneCell(5, 0);
constexpr CellSpan kBoss04LeapCut{6, 0, 6, 1};
constexpr CellSpan kBoss04TurnPose = OneCell(7, 0);
constexpr CellSpan kBoss04TurnBlade = OneCell(7, 1);
constexpr CellSpan kBoss04ShoutPose = OneCell(0, 2);
constexpr CellSpan kBoss04BlastPose = OneCell(5, 2);
constexpr CellSpan kBoss04Blast{1, 2, 3, 2};
constexpr CellSpan kBoss23LowPose = OneCell(4, 3);
constexpr CellSpan kBoss23HighPose = OneCell(5, 3);
// Boss 23's sweeps: the opening 96 px behind it, then at full reach.
constexpr CellSpan kBoss23LowSweep[2] = {{0, 5, 2, 5}, {0, 5, 7, 5}};
constexpr CellSpan kBoss23HighSweep[2] = {{0, 6, 2, 7}, {0, 6, 7, 7}};

const BossHitRules kRules04 = [] {
    BossHitRules r = HurtInCell(4, 2);
    r.turnOnStrike = false;
    r.neutralWhileStunned = true;
    return r;
}();
const BossHitRules kRules23 = [] {
    BossHitRules r = HurtInCell(6, 3);
    r.turnOnStrike = kRules04.turnOnStrike;
    r.neutralWhileStunned = kRules04.neutralWhileStunned;
    return r;
}();

// What differs between the two in the walk and the wind-up.
struct Form {
    int row;  // walk frames in columns 0 to 2, the wind-up in kWindUpColumn
    std::int32_t windUpEnds;
    std::int32_t Boss04Record::*walkCounter;
};
constexpr Form kForm04{0, 30, &Boss04Record::walkCounter4};
constexpr Form kForm23{3, 15, &Boss04Record::walkCounter23};

Boss04Record& R() { return g_BossRec04; }
void Place(Boss04Record& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }
bool FacesRight(const Boss04Record& r) { return r.facing == kBossFacingRight; }
float Ahead(const Boss04Record& r) { return FacesRight(r) ? 1.0f : -1.0f; }
float HerWorldLeft() { return BoxLeft(g_HeroineSprite) - g_ScrollX; }
float HerWorldRight() { return BoxRight(g_HeroineSprite) - g_ScrollX; }

// A box from `behind` px behind the body to `ahead` px in front, `height` high up to its bottom.
void BoxUpTo(Sprite& box, const Boss04Record& r, float behind, float ahead, float height) {
    SpanBox(box, r, behind, ahead, BoxBottom(r.body) - height, BoxBottom(r.body));
}

// A body in a wall moves a cell's width away from the side that lies in it: the right half in a
// wall sends it left, otherwise right.
void PushOutOfWall(Boss04Record& r) {
    if (!SpriteHitsWall(r.body)) return;
    Sprite rightHalf = r.body;
    SetSpriteRect(rightHalf, BoxLeft(r.body) + kCell / 2, BoxRight(r.body), BoxTop(r.body), BoxBottom(r.body));
    r.worldX += SpriteHitsWall(rightHalf) ? -kPushOut : kPushOut;
}

bool OpenTick(Boss04Record& r, const BossHitRules& rules, bool weaponLive) {
    PlaceBossBody(r.body, r.worldX, r.worldY);
    PushOutOfWall(r);
    const BossWeapon weapons[3] = {{&r.attackBox, weaponLive, false}, {}, {}};
    return RunBossHitExchange(r, rules, weapons, r.stunCounter, r.touchCooldown);
}

bool HerCloserThan(const Sprite& body, float d) {
    return BoxLeft(g_HeroineSprite) < BoxRight(body) + d && BoxRight(g_HeroineSprite) > BoxLeft(body) - d;
}

void Walk(Boss04Record& r, const Form& form) {
    r.facing = BoxLeft(g_HeroineSprite) + 16 < BoxRight(r.body) - 16 ? kBossFacingLeft : kBossFacingRight;
    if (RandNext() % 5 == 0) return;  // a pause: no step, no new picture
    r.worldX += Ahead(r) * kWalkStep;
    std::int32_t& counter = r.*form.walkCounter;
    if (counter >= 15)
        counter = 0;
    else
        SetBossCell(r.body, counter / 5, form.row, MirrorFor(r.facing));
    ++counter;
    Place(r);
}

// Counts up to its end from wherever the timer stands (kept through a strike), then starts the
// chain; a timer already past the end starts it at once.
bool WindUp(Boss04Record& r, const Form& form) {
    SetBossCell(r.body, kWindUpColumn, form.row, MirrorFor(r.facing));
    if (r.stateTimer < form.windUpEnds) {
        ++r.stateTimer;
        return false;
    }
    r.aiState = kBoss04Chain;
    return true;
}

void TouchTest(Boss04Record& r) {
    if (!RectsTouch(r.attackBox, g_HeroineHurtbox)) r.stateTimer = kBoss04ChainMissed;
}

// The blast throws her back from the boss, never into a wall.
void Blast(Boss04Record& r) {
    if (!RectsTouch(r.attackBox, g_HeroineSprite) || HeroineHitsWall()) return;
    if (r.stateTimer >= 107) {
        const float away = FacesRight(r) ? -1.0f : 1.0f;  // in scroll terms
        g_ScrollX += away * kBlastCarry;
        for (int i = 0; i < kBlastStepsBack && HeroineHitsWall(); ++i) g_ScrollX -= away * kBlastStepBack;
    }
    PlayEffect(kSoundSlotSlash, g_MusicPath);
}

void Chain04(Boss04Record& r) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    if (t == 0) {
        BoxUpTo(r.attackBox, r, 0, 64, kCell);
        SetBossCells(r.attackBox, kBoss04Blade, m);
        PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
    } else if (t <= 29) {
        if (t == 1) {
            StepUntil(r, Ahead(r), kDashSteps, [] { return false; });
            PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        }
        SetBossCells(r.body, kBoss04DashPose, m);
        BoxUpTo(r.attackBox, r, 64, 0, kCell);
        if (t == 29) TouchTest(r);
    } else if (t <= 54) {
        if (t == 30) {
            // On past her: the dash left her behind it, the leap carries it beyond her far edge.
            if (FacesRight(r))
                StepUntil(r, 1, kTrackSteps, [&] { return r.worldX > HerWorldRight(); });
            else
                StepUntil(r, -1, kTrackSteps, [&] { return r.worldX < HerWorldLeft(); });
            PlayEffect(kSoundSlotHeavyBlade, g_MusicPath);
        }
        SetBossCells(r.body, kBoss04LeapPose, m);
        if (FacesRight(r))
            SetSpriteRect(r.attackBox, BoxLeft(r.body) - kCell, BoxLeft(r.body), BoxTop(r.body) - kCell,
                          BoxBottom(r.body));
        else
            SetSpriteRect(r.attackBox, BoxRight(r.body), BoxRight(r.body) + kCell, BoxTop(r.body) - kCell,
                          BoxBottom(r.body));
        SetBossCells(r.attackBox, kBoss04LeapCut, m);
        if (t == 54) TouchTest(r);
    } else if (t <= 84) {
        if (FacesRight(r))
            StepUntil(r, -1, kTrackSteps, [&] { return r.worldX < HerWorldLeft(); });
        else
            StepUntil(r, 1, kTrackSteps, [&] { return r.worldX > HerWorldRight(); });
        SetBossCells(r.body, kBoss04TurnPose, m);
        SetBossCells(r.attackBox, kBoss04TurnBlade);
    } else if (t <= 144) {
        const bool shout = t <= 104;
        SetBossCells(r.body, shout ? kBoss04ShoutPose : kBoss04BlastPose, m);
        BoxUpTo(r.attackBox, r, -kCell, 96, kCell);
        SetBossCells(r.attackBox, kBoss04Blast, m);
        if (!shout) {
            SetSpriteUV4(r.attackBox, r.attackBox.v[0].u, r.attackBox.v[1].u, r.attackBox.v[2].u, r.attackBox.v[3].u,
                         0.374f, 0.374f, 0.25f, 0.25f);
            if (t == 105) r.touchCooldown = kBossHitLockTicks;
        } else {
            PlayEffect(kSoundSlotSlash, g_MusicPath);
        }
        Blast(r);
    } else {
        r.stateTimer = 0;
        r.aiState = kBoss04Walk;
    }
}

void Chain23(Boss04Record& r) {
    const std::int32_t t = r.stateTimer;
    const Mirror m = MirrorFor(r.facing);
    const bool high = t >= 30;
    if (t > 54) {
        r.partLive[0] = 0;
        r.stateTimer = 0;
        r.aiState = kBoss04Walk;
        return;
    }
    r.partLive[0] = 1;
    SetBossCells(r.body, high ? kBoss23HighPose : kBoss23LowPose, m);
    const float height = high ? 2 * kCell : kCell;
    const bool opening = t <= 4 || (t >= 30 && t <= 34);  // the first 96 px behind it
    BoxUpTo(r.attackBox, r, 96, opening ? -kCell : 128, height);
    const CellSpan* sweep = high ? kBoss23HighSweep : kBoss23LowSweep;
    SetBossCells(r.attackBox, sweep[opening ? 0 : 1], m);
    if (opening) PlayEffect(kSoundSlotBossBlade, g_MusicPath);
    if (t == 29 || t == 54) TouchTest(r);
}

void Behave(Boss04Record& r, const Form& form, void (*chain)(Boss04Record&), std::int32_t (*chainStart)()) {
    if (r.aiState == kBoss04Walk && HerCloserThan(r.body, kCloseRange)) r.aiState = kBoss04WindUp;
    if (r.aiState != kBoss04Chain) r.attackBox = r.body;
    if (r.aiState == kBoss04Walk) Walk(r, form);
    if (r.aiState == kBoss04WindUp && WindUp(r, form)) r.stateTimer = chainStart();
    if (r.aiState == kBoss04Chain) {
        chain(r);
        ++r.stateTimer;
        Place(r);
    }
}

// One of boss 4's chains in four is only the blast's last 15 ticks.
std::int32_t ChainStart04() { return RandNext() % 4 == 3 ? 130 : 0; }
std::int32_t ChainStart23() { return 0; }

void SetUp(const EnemyStats& stats, CellSpan stand, Mirror bodyMirror) {
    Boss04Record& r = R();
    SelectNamePlate(kPlateColumn, kPlateRow);
    SetUpStandardBoss(r, stats);
    SetBossCells(r.body, stand, bodyMirror);
    SetBossCells(r.attackBox, kSetUpBlade);
    r.stateTimer = 0;
}

}  // namespace

void InitBoss04(PlatformWindow*) { SetUp(kStats04, kBoss04Stand, Mirror::Inset); }
void InitBoss23(PlatformWindow*) { SetUp(kStats23, kBoss23Stand, Mirror::None); }

void UpdateBoss04(PlatformWindow*) {
    Boss04Record& r = R();
    if (OpenTick(r, kRules04, r.aiState == kBoss04Chain)) Behave(r, kForm04, Chain04, ChainStart04);
}

void UpdateBoss23(PlatformWindow*) {
    Boss04Record& r = R();
    if (!OpenTick(r, kRules23, r.partLive[0] != 0)) return;
    if (r.aiState != kBoss04Chain) r.partLive[0] = 0;  // the weapon stays live through a freeze
    Behave(r, kForm23, Chain23, ChainStart23);
}

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec04);
