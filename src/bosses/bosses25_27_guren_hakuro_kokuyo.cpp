#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"

#include "bosses/boss_moves.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"

Boss25Record g_BossRec25{};

namespace {

const bool kListed = ListTextureSlots(kReleaseBossRecords, 25, &g_BossRec25.texture, 1) &&
                     ListTextureSlots(kReleaseBossRecords, 26, &g_BossRec25.texture2, 1) &&
                     ListTextureSlots(kReleaseBossRecords, 27, &g_BossRec25.texture3, 1);

constexpr float kJumpSpeed = -8;  // they never jump
constexpr float kWalkToward = 4;
constexpr float kWalkAway = 8;
constexpr int kWindUpColumn = 3;
constexpr int kHurtColumn = 5;
constexpr float kMuzzleDrop = 5;  // pellets and bars leave this far below the body's top
constexpr float kFacingSlack = 16;

// Boss 26 and 27.
constexpr float kRange = 128;
constexpr std::int32_t kWalkTicks = 30;  // walking longer than this it winds up wherever she is
constexpr float kPelletStep = 20;
constexpr float kBarStep = 15;
constexpr int kFlightSteps = 2;
constexpr float kBarSpacing = 96;
constexpr float kRecoil = 5;
constexpr std::int32_t kBarEchoes[] = {3, 6};  // boss 27's shot sounds again at these fire ticks

// Boss 25.
constexpr float kBoltRange = 96;
constexpr float kBoltStep = 16;
constexpr std::int32_t kBoltLives = 9;  // fire ticks before the bolt goes out
constexpr std::int32_t kBoltOutUntil = 34;

// The shots' frames on the sheet.
constexpr CellSpan kShot = OneCell(6, 2);  // the pellets and the bars of 26 and 27
constexpr CellSpan kBolt = OneCell(7, 1);

Boss25Record& R() { return g_BossRec25; }
float Ahead(std::int32_t facing) { return facing == kBossFacingRight ? 1.0f : -1.0f; }
void PlaceShot(Boss25Record& r, int i) { SetSpritePos(r.shot[i], r.shotX[i] + g_ScrollX, r.shotY[i]); }

// ---- Shots ----

void Fly26or27(Boss25Record& r, int i, float step) {
    Sprite& shot = r.shot[i];
    SetBossCells(shot, kShot);
    for (int s = 0; s < kFlightSteps; ++s) {
        r.shotX[i] += Ahead(r.shotDirection[i]) * step;
        PlaceShot(r, i);
        if (SpritesOverlap(shot, g_HeroineSprite)) break;
    }
    if (SpriteHitsWall(shot)) r.shotFlags[i] = 0;
}

void FlyPellet(Boss25Record& r, int i) { Fly26or27(r, i, kPelletStep); }
void FlyBar(Boss25Record& r, int i) { Fly26or27(r, i, kBarStep); }

// The bolt's picture heads right: mirrored while it flies left.
void PictureBolt(Boss25Record& r, int i) { SetBossCells(r.shot[i], kBolt, MirrorFor(r.facing)); }

// The bolt goes the way the boss faces now and climbs while she is above it; walls do not stop it.
void FlyBolt(Boss25Record& r, int i) {
    PictureBolt(r, i);
    r.shotX[i] += Ahead(r.facing) * kBoltStep;
    if (BoxBottom(g_HeroineSprite) - kFacingSlack < BoxTop(r.body) + kFacingSlack) r.shotY[i] -= kBoltStep;
    PlaceShot(r, i);
}

void StartShot(Boss25Record& r, int i, float x, float y) {
    r.shotX[i] = x;
    r.shotY[i] = y;
    r.shotDirection[i] = r.facing;
    r.shotFlags[i] = 1;
    PlaceShot(r, i);
}

// Each fire tick of each boss, from the tick it fires (0).
void FirePellet(Boss25Record& r, std::int32_t t) {
    if (t != 0) return;
    PlayEffect(kSoundSlotBlast, g_MusicPath);
    for (int i = 0; i < kBossPartCount; ++i) {
        if (r.shotFlags[i] != 0) continue;
        StartShot(r, i, r.worldX, r.worldY + kMuzzleDrop);
        return;
    }
}

// Every bar not in flight at once, 96 px apart ahead of it; the shot throws the boss back, and its
// sound rings twice more.
void FireBars(Boss25Record& r, std::int32_t t) {
    if (t == kBarEchoes[0] || t == kBarEchoes[1]) PlayEffect(kSoundSlotBlast, g_MusicPath);
    if (t != 0) return;
    for (int i = 0; i < kBossPartCount; ++i) {
        if (r.shotFlags[i] != 0) continue;
        StartShot(r, i, r.worldX + Ahead(r.facing) * kBarSpacing * static_cast<float>(i), r.worldY + kMuzzleDrop);
        if (i == 0) PlayEffect(kSoundSlotBlast, g_MusicPath);
    }
    StepUnlessWall(r, -Ahead(r.facing) * kRecoil);
}

// The bolt lives a few ticks only.
void FireBolt(Boss25Record& r, std::int32_t t) {
    if (t == 0) {
        PlayEffect(kSoundSlotSlash, g_MusicPath);
        StartShot(r, 0, r.worldX, r.worldY);
        PictureBolt(r, 0);
    }
    if (t >= kBoltLives && t <= kBoltOutUntil) r.shotFlags[0] = 0;
}

// ---- The choice to wind up ----

bool WithinRange(const Sprite& body) {
    return BoxLeft(g_HeroineSprite) < BoxRight(body) + kRange && BoxLeft(body) - kRange < BoxRight(g_HeroineSprite);
}

void WindUpAfterWalk(Boss25Record& r) {
    r.aiState = kBoss25WindUp;
    r.facing = FacingToHeroine(r.body);
    r.idleCounter = 0;
    r.stateTimer = 0;
}

// Boss 26: after a walk or close by; walking, its first pellet goes out.
void Choose26(Boss25Record& r) {
    if (r.idleCounter > kWalkTicks || WithinRange(r.body))
        WindUpAfterWalk(r);
    else
        r.shotFlags[0] = 0;
}

void Choose27(Boss25Record& r) {
    if (r.idleCounter > kWalkTicks || WithinRange(r.body)) WindUpAfterWalk(r);
}

// The runtime's sum of the clock and the generator, as the gunner draws its wind-up.
std::uint32_t ClockAndRand() { return ClockNowMs() + static_cast<std::uint32_t>(RandNext()); }

// Boss 25 winds up only close by, from a random point of its wind-up, and turns to her only now
// and then.
void Choose25(Boss25Record& r) {
    if (!HeroineWithin(r.body, kBoltRange)) {
        r.shotFlags[0] = 0;
        return;
    }
    r.aiState = kBoss25WindUp;
    r.animCounter = 0;
    r.stateTimer = static_cast<std::int32_t>(ClockAndRand() % 10);
    if (ClockAndRand() % 5 == 0) r.facing = FacingToHeroine(r.body);
}

// What differs between the three.
struct Gunner {
    WalkCycle walk;  // every picture of the boss lies on its row of the sheet
    int fireColumn;
    std::int32_t windUpEnds, fireEnds;
    float shotW, shotH;
    int plateRow;
    int setUpColumn, setUpRow;  // the body's picture before its first step
    EnemyStats stats;
    void (*choose)(Boss25Record&);
    void (*fire)(Boss25Record&, std::int32_t fireTick);
    void (*fly)(Boss25Record&, int);
    BossHitRules rules;
};

BossHitRules HurtOnRow(int row) { return HurtInCell(kHurtColumn, row); }

constexpr WalkCycle WalkOnRow(int row) { return {{{0, 1, 0, 2}, {0, 1, 0, 2}}, row, 10, Mirror::Inset}; }

const Gunner kBoss25{WalkOnRow(1), 4,        25,      35,          32, 32, 14, 0, 4, {400000, 2500, 2100, 8000, 2000},
                     Choose25,     FireBolt, FlyBolt, HurtOnRow(1)};
const Gunner kBoss26{WalkOnRow(2), 4,          15,        30,          8, 8, 11, 0, 2, {400000, 2000, 2100, 8000, 2000},
                     Choose26,     FirePellet, FlyPellet, HurtOnRow(2)};
const Gunner kBoss27{WalkOnRow(3), 3,        15,     30,          64, 8, 12, 0, 2, {400000, 2000, 2100, 8000, 2000},
                     Choose27,     FireBars, FlyBar, HurtOnRow(3)};

// ---- States ----

void Walk(Boss25Record& r, const Gunner& g) {
    r.facing = FacingToHeroine(r.body);
    const bool keepOff = g_AttackHitActive != 0 || SpritesOverlap(g_HeroineSprite, r.body);
    StepUnlessWall(r, Ahead(r.facing) * (keepOff ? -kWalkAway : kWalkToward));
    StepWalkCycle(r, g.walk);
}

void WindUp(Boss25Record& r, const Gunner& g) {
    SetBossCell(r.body, kWindUpColumn, g.walk.row, MirrorFor(r.facing));
    if (CountTo(r.stateTimer, g.windUpEnds)) r.aiState = kBoss25Fire;
}

void Fire(Boss25Record& r, const Gunner& g) {
    SetBossCell(r.body, g.fireColumn, g.walk.row, MirrorFor(r.facing));
    g.fire(r, r.stateTimer);
    if (CountTo(r.stateTimer, g.fireEnds)) r.aiState = kBoss25Walk;
}

void Update(const Gunner& g) {
    Boss25Record& r = R();
    if (!WakeBossWithParts(r)) return;
    for (int i = 0; i < kBossPartCount; ++i)
        if (r.shotFlags[i] != 0) g.fly(r, i);
    if (!PartsHurtThenExchange(r, r.shot, r.shotFlags, g.rules, 0)) return;
    if (r.aiState == kBoss25Walk) {
        g.choose(r);
        ++r.idleCounter;
    }
    switch (r.aiState) {
    case kBoss25Walk: Walk(r, g); break;
    case kBoss25WindUp: WindUp(r, g); break;
    case kBoss25Fire: Fire(r, g); break;
    default: break;
    }
}

void SetUp(const Gunner& g) {
    Boss25Record& r = R();
    SelectNamePlate(1, g.plateRow);
    SetUpStandardBoss(r, g.stats);
    for (int i = 0; i < kBossPartCount; ++i) {
        InitSprite(r.shot[i], g.shotW, g.shotH);
        r.shotX[i] = r.shotY[i] = 0;
        r.shotFlags[i] = 0;
    }
    SetBossCell(r.body, g.setUpColumn, g.setUpRow, Mirror::Inset);
    r.fall = FallState{0, kJumpSpeed, 0, 1};
}

}  // namespace

void InitBoss25(PlatformWindow*) { SetUp(kBoss25); }
void InitBoss26(PlatformWindow*) { SetUp(kBoss26); }
void InitBoss27(PlatformWindow*) { SetUp(kBoss27); }
void UpdateBoss25(PlatformWindow*) { Update(kBoss25); }
void UpdateBoss26(PlatformWindow*) { Update(kBoss26); }
void UpdateBoss27(PlatformWindow*) { Update(kBoss27); }

// What this module's state holds when the program starts, for ResetGameState(), and again when a
// slot is loaded: a lost fight does not come along.
const StartValues kStartValues(kPlayPart, g_BossRec25);
