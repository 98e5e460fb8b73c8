#include "story/events/events_60_fox_mask.h"

#include <cstdint>

#include "bosses/boss15_sogetsu.h"
#include "bosses/boss28_utsuro.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "field/heroine.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/assault_steps.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

std::int32_t g_FoxMaskTicks = 0;
std::int32_t g_FoxMaskAlpha = 0;
const StartValues kStartValues(kStoryPart, g_FoxMaskTicks, g_FoxMaskAlpha);

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kShardFront = FigureCell(4, 0);
constexpr SheetCell kShardTurned = FigureCell(4, 0, CellMirror::kInset);
// Upside down, bottom edge first (the grid gives cells upright): the shard flipped over as it falls.
constexpr SheetCell kShardOver{0.5f, 0.625f, 0.124f, 0};
constexpr SheetCell kShardOverTurned{0.625f, 0.5f, 0.124f, 0};
constexpr SheetCell kFoxThrowing = FigureCell(6, 0, CellMirror::kInset);
constexpr SheetCell kFamiliarFacingLeft = FigureCell(0, 3, CellMirror::kInset);
constexpr SheetCell kFoxTurned = FigureCell(3, 0, CellMirror::kInset);
constexpr SheetCell kHollowRising = FigureCell(3, 0);
constexpr SheetCell kHollowStanding = FigureCell(0, 0);

using W = PlatformWindow*;

constexpr int kEvent = 60;
constexpr float kWalkInTo = -6988;                           // she stops a few steps short of him
constexpr float kWalkBackFrom = -1988, kWalkBackTo = -1972;  // the hall's far door
constexpr std::int32_t kOpaque = 255;
constexpr std::int32_t kFlickerInStep = 5;
constexpr std::int32_t kFlickerShownEvery = 10;  // the figure shows on ticks where the alpha is a multiple
constexpr std::int32_t kTurnTicks = 30;
constexpr float kShardSpeed = 10;
constexpr float kShardReach = 64;  // she leaps once the shard is this close to her
constexpr float kLeapSpeed = -10;
constexpr std::int32_t kDriftPerPx = 10;  // the familiars drift 1 px apart and up per 10 of alpha
constexpr float kHollowScreenX = 64;      // where the 虚 stands after the fight
constexpr std::int32_t kFightTuneId = 13;
constexpr int kFoxFace = 52;

// The step numbers that are not lines.
enum : int {
    kWalkIn = 0,
    kHeTurns = 2,
    kHollowComes = 8,
    kSheTurns = 11,
    kHollowRaises = 23,
    kThrow = 24,
    kHollowGoes = 25,
    kFamiliarsCome = 31,
    kFamiliarsShown = 32,
    kFightStart = 33,
    kFight = 34,
    kAfterFight = 35,
    kHollowComesBack = 36,
    kShardShownAgain = 36,
    kSheTurnsBack = 38,
    kHollowReady = 48,
    kHollowLeaves = 49,
    kSheFacesHim = 53,
    kWalkBack = 57,
};

// Each action ends with the key still locked and the line after it gives the key back, so that a
// press made during the action cannot pass that line unseen.
constexpr EventLine kLines[] = {
    {1, 0, 3, true}, {2, 0, 53},       {3, 0, 3},        {4, 0, 53},        {5, 0, 19},        {6, 0, 19},  {7, 0, 53},
    {8, 0, 3},       {9, 0, 53, true}, {10, 0, 3},       {12, 1, 13, true}, {13, 0, 18},       {14, 1, 13}, {15, 0, 53},
    {16, 1, 13},     {17, 0, 53},      {18, 0, 18},      {19, 1, 13},       {20, 0, 3},        {21, 0, 53}, {22, 1, 13},
    {23, 1, 13},     {24, 0, 18},      {25, 1, 13},      {26, 0, 25, true}, {27, 0, 53},       {28, 0, 25}, {29, 0, 53},
    {30, 0, 3},      {31, 0, 53},      {32, 0, 3, true}, {35, 0, 3, true},  {37, 1, 13, true}, {38, 0, 3},  {39, 1, 13},
    {40, 0, 3},      {41, 1, 13},      {42, 0, 3},       {43, 1, 13},       {44, 1, 13},       {45, 0, 3},  {46, 1, 13},
    {47, 0, 3},      {48, 1, 13},      {49, 0, 18},      {50, 0, 3, true},  {51, 0, 3},        {52, 0, 53}, {53, 0, 3},
    {54, 0, 53},     {55, 0, 3},       {56, 0, 53},
};

Boss15Record& Fox() { return g_BossRec15; }
Boss28Record& Hollow() { return g_BossRec28; }
// The shard the 虚 throws: its record's second part quad, 16 by 16, with that part's place and spin.
Sprite& Shard() { return Hollow().part[kBoss28Beam]; }
float& ShardX() { return Hollow().partX[kBoss28Beam]; }
float& ShardY() { return Hollow().partY[kBoss28Beam]; }
std::int32_t& ShardSpin() { return Hollow().partAnimCounter[kBoss28Beam]; }

// The 虚's figure shows only on ticks where the alpha is a multiple of ten.
void ShowFlicker() {
    const std::int32_t a = g_FoxMaskAlpha % kFlickerShownEvery == 0 ? g_FoxMaskAlpha : 0;
    SetSpriteARGB(Hollow().body, 255, 255, 255, a);
}

void FlickerIn(std::int32_t& step) {
    std::int32_t& b = g_FoxMaskAlpha;
    if (b >= kOpaque) {
        SetSpriteARGB(Hollow().body, 255, 255, 255, kOpaque);
        step += 1;
        return;
    }
    b = b + kFlickerInStep > kOpaque ? kOpaque : b + kFlickerInStep;
    ShowFlicker();
}

void FlickerOut(std::int32_t& step) {
    std::int32_t& b = g_FoxMaskAlpha;
    if (b <= 0) {
        SetSpriteARGB(Hollow().body, 255, 255, 255, 0);
        StandFacingRight();
        step += 1;
        return;
    }
    b -= 1;
    ShowFlicker();
}

void WalkIn(std::int32_t& step) {
    if (WalkingRightTo(kWalkInTo)) return;
    StandFacingRight();
    step += 1;
}

void TurnToTheHollow(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (g_FoxMaskTicks < kTurnTicks) {
        StandFacingLeft();
        g_FoxMaskTicks += 1;
        return;
    }
    g_FoxMaskTicks = 0;
    step += 1;
}

void SpinShard() {
    std::int32_t& spin = ShardSpin();
    if (spin < 5)
        Pose(Shard(), kShardFront);
    else if (spin < 10)
        Pose(Shard(), kShardTurned);
    else if (spin < 15)
        Pose(Shard(), kShardOver);
    else if (spin < 20)
        Pose(Shard(), kShardOverTurned);
    else
        spin = 0;
    spin += 1;
}

// The shard flies at 蒼月 through where she stands; she leaps over it, and it strikes him. Both
// quads are where the last tick put them.
void TheThrow(std::int32_t& step) {
    if (SpritesOverlap(Shard(), Fox().body)) {
        PlayEffect(kSoundSlotHit, g_SoundPath);
        g_FoxMaskAlpha = kOpaque;
        Pose(Fox().body, kFoxThrowing);
        step += 1;
        return;
    }
    ShardX() += kShardSpeed;
    if (BoxLeft(g_HeroineSprite) < BoxRight(Shard()) + kShardReach) g_VelocityY = kLeapSpeed;
    SpinShard();
}

// His two foxes come out of him, fading in as they drift apart and up.
void FamiliarsCome(std::int32_t& step) {
    std::int32_t& b = g_FoxMaskAlpha;
    Boss15Record& r = Fox();
    if (b >= kOpaque) {
        for (Sprite& f : r.familiar) SetSpriteARGB(f, 255, 255, 255, kOpaque);
        step += 1;
        return;
    }
    const float d = static_cast<float>(b / kDriftPerPx);
    for (int i = 0; i < kBoss15Familiars; ++i) {
        const int part = kBoss15FirstFamiliar + i;
        r.partX[part] = r.worldX + (i == 0 ? -d : d);
        r.partY[part] = r.worldY - d;
        SetSpriteARGB(r.familiar[i], 255, 255, 255, b);
        Pose(r.familiar[i], kFamiliarFacingLeft);
    }
    b += 1;
}

void Fight(W w, std::int32_t& step) {
    UpdateBoss15(w);
    DrawBoss15(w);
    if (!FightTick(w, Fox().stats.hp, g_BossMaxHp, Readout::kPlain, 0, kFoxFace)) return;
    EndLaterFight(step);
    g_AdvanceLock = 1;
    g_FoxMaskTicks = 0;
    for (std::int32_t& f : Fox().flags) f = 0;
    g_FoxMaskAlpha = 0;
}

void WalkBack(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (g_ScrollX < kWalkBackFrom || g_ScrollX > kWalkBackTo) {
        WalkHer(kFacingLeft);
        return;
    }
    g_EventFlags[kFlagFoxMaskFreed] = 1;
    step = 0;
    g_EventActive = 0;
}

void RunStep(W w, std::int32_t& step) {
    switch (step) {
    case kHeTurns: Pose(Fox().body, kFoxTurned); break;
    case kHollowComes:
    case kHollowGoes:
    case kFamiliarsCome:
    case kHollowComesBack:
    case kHollowLeaves:
    case kThrow: g_AdvanceLock = 1; break;
    case kHollowRaises:
        Pose(Hollow().body, kHollowRising);
        ShardX() = Hollow().worldX;
        ShardY() = Hollow().worldY;
        break;
    case kAfterFight:
        Hollow().worldX = kHollowScreenX - g_ScrollX;
        Pose(Hollow().body, kHollowStanding);
        break;
    case kSheTurnsBack: StandFacingLeft(); break;
    case kHollowReady: g_FoxMaskAlpha = kOpaque; break;
    case kSheFacesHim: StandFacingRight(); break;
    default: break;
    }
    // The line goes up before the action of its tick, as the steps that hold one show it.
    ShowEventTableLine(w, kEvent, kLines, step);
    switch (step) {
    case kWalkIn: WalkIn(step); break;
    case kHollowComes: FlickerIn(step); break;
    case kSheTurns: TurnToTheHollow(step); break;
    case kThrow: TheThrow(step); break;
    case kHollowGoes: FlickerOut(step); break;
    case kFamiliarsCome: FamiliarsCome(step); break;
    case kFightStart: FightStart(step, kMusicFightSogetsu, Fox().stats.hp, g_BossMaxHp, kFightTuneId); break;
    case kFight: Fight(w, step); break;
    case kHollowComesBack: FlickerIn(step); break;
    case kHollowLeaves: FlickerOut(step); break;
    case kWalkBack: WalkBack(step); break;
    default: break;
    }
}

// What stands in the hall while the event holds the scene.
void DrawHall(W w, std::int32_t step) {
    if (g_EventActive == 0) return;
    Boss15Record& r = Fox();
    PlaceFigure(r.body, r.worldX, r.worldY);
    DrawSprite(w, r.texture, r.body);
    if (step == kFamiliarsCome || step == kFamiliarsShown) {
        for (int i = 0; i < kBoss15Familiars; ++i) {
            const int part = kBoss15FirstFamiliar + i;
            PlaceFigure(r.familiar[i], r.partX[part], r.partY[part]);
            DrawSprite(w, r.texture, r.familiar[i]);
        }
    }
    UpdateHeroineGravity();
    if (step >= kHollowComes) {
        PlaceFigure(Hollow().body, Hollow().worldX, Hollow().worldY);
        DrawBoss28(w);
    }
    if (step == kThrow || (step >= kShardShownAgain && step <= kHollowLeaves)) {
        PlaceFigure(Shard(), ShardX(), ShardY());
        DrawSprite(w, Hollow().texture, Shard());
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kEvent, RunStep, DrawHall, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent60(PlatformWindow* window) { RunEventOf(window, kRuns, kEvent); }
