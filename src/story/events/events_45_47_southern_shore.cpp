#include "story/events/events_45_47_southern_shore.h"

#include <cstddef>
#include <cstdint>

#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses13_yoichi.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/wall.h"
#include "story/events/assault_steps.h"
#include "story/events/figure_stride.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kCompanionFacingRight = FigureCell(0, 0);
constexpr SheetCell kCompanionFacingLeft = FigureCell(0, 0, CellMirror::kInset);
constexpr SheetCell kRetainerStanding = FigureCell(0, 1);
constexpr SheetCell kCompanionFlungBack = FigureCell(7, 0);
constexpr SheetCell kRetainerExplaining = FigureCell(3, 0);
constexpr SheetCell kRetainerHoldingHerBack = FigureCell(5, 1);

using W = PlatformWindow*;

constexpr float kFigureSpeed = 2;
constexpr float kHeroineScreenX = 300;
constexpr float kStepAsideGap = 16;  // how far beside the heroine 小夜 stops
constexpr std::uint32_t kClosingPauseMs = 1000;

BossRecord& Master() { return g_BossRec10; }
Boss11Record& Companion() { return g_BossRec11; }
BossRecord& Retainer() { return g_BossRec13; }

// 小夜's figure (boss 11's sheet, made small by the map) and her walk; 宗玄's walk on his sheet.
constexpr FigureWalk kCompanionWalk{{0, 1, 2}, 0};
constexpr FigureWalk kMasterWalk{{0, 1, 2}, 4};

void PoseCompanionRight() { Pose(Companion().body, kCompanionFacingRight); }
void PoseHeroineRight() { Pose(g_HeroineSprite, pose::kLaterStandingRight); }

void PlaceCompanion() { PlaceBossBody(Companion().body, Companion().worldX, Companion().worldY); }
void DrawCompanion(W w) {
    PlaceCompanion();
    DrawSprite(w, Companion().texture, Companion().body);
}
void PlaceRecord(BossRecord& r) { PlaceBossBody(r.body, r.worldX, r.worldY); }

// One stride of 小夜 along x, at the heroine's pace, facing the way she goes.
void CompanionStride(float dx) {
    Companion().worldX += dx;
    StrideFigure(Companion().body, Companion().animCounter, kCompanionWalk, dx < 0 ? kFacingLeft : kFacingRight);
}

// Her walk to a scroll: right while the view is short of it; true once there.
bool WalkedRightTo(float scroll) {
    if (g_ScrollX <= scroll) return true;
    WalkHer(kFacingRight);
    return false;
}

// 小夜, standing on the heroine, steps back to her left until a gap is between them.
bool CompanionSteppedBack() {
    PlaceCompanion();
    if (BoxRight(Companion().body) > BoxLeft(g_HeroineSprite) - kStepAsideGap) {
        CompanionStride(-kFigureSpeed);
        return false;
    }
    return true;
}

// 小夜 walks back to the heroine until the two touch; the key stays locked, so that a press then
// cannot pass the pause that ends the scene.
void CompanionRejoins(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceCompanion();
    if (SpritesOverlap(Companion().body, g_HeroineSprite))
        step += 1;
    else
        CompanionStride(kFigureSpeed);
}

void CloseScene(int flag) {
    ClockSleepMs(kClosingPauseMs);
    EndEvent(flag);
}

// A won fight gives the scene back with the key still locked this tick, so the blow that won it
// cannot also pass the beaten one's first word (whose line gives the key back). Neither of the
// two blades is left in the air over the talk.
void FightWon(BossRecord& r, std::int32_t& step) {
    g_EventActive = 1;
    PlaceHeroine(BoxTop(g_HeroineSprite));
    r.partLive[0] = r.partLive[1] = 0;
    g_BossBattle = 0;
    step += 1;
}

// ---- event 45: 宗玄 in the shore town ------------------------------------------------------------------
constexpr int kShore = 45;
constexpr float kShoreWalkTo = -7208;
constexpr float kMasterWaitsOff = 32;  // one figure's width beyond the view's left edge
constexpr float kMasterStopsAt = 32;   // he walks in until his left edge is here
constexpr std::int32_t kWalkIntoTown = 0, kMasterPlaced = 6, kMasterShown = 7, kMasterComes = 7, kTurnToHim = 9,
                       kMasterGoes = 21, kShoreEnd = 25;
constexpr EventLine kShoreLines[] = {
    {1, 0, 3},   {2, 2, 10}, {3, 0, 3},   {4, 2, 10},       {5, 0, 3},   {6, 2, 10},  {8, 0, 56, true}, {9, 0, 3},
    {10, 0, 56}, {11, 0, 3}, {12, 0, 56}, {13, 0, 56},      {14, 0, 3},  {15, 2, 10}, {16, 0, 56},      {17, 0, 56},
    {18, 2, 10}, {19, 0, 3}, {20, 0, 56}, {22, 0, 3, true}, {23, 2, 10}, {24, 0, 3},
};

std::int32_t& CompanionShownOnShore() { return g_EventScratch[kScratchShoreCompanionShown]; }

// She walks on with 小夜 behind her and 宗玄 unseen at their backs; then 小夜 steps out ahead.
void WalkIntoTown(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    UpdateHeroineGravity();
    if (!WalkedRightTo(kShoreWalkTo)) {
        Companion().worldX = kHeroineScreenX - g_ScrollX;
        Master().worldX = -g_ScrollX - kMasterWaitsOff;
        return;
    }
    PlaceCompanion();
    if (BoxLeft(Companion().body) < BoxRight(g_HeroineSprite) + kStepAsideGap) {
        CompanionShownOnShore() = 1;
        CompanionStride(kFigureSpeed);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void MasterStride(float dx) {
    Master().worldX += dx;
    StrideFigure(Master().body, Master().animCounter, kMasterWalk, dx < 0 ? kFacingLeft : kFacingRight);
}

void MasterWalksIn(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    PlaceRecord(Master());
    if (BoxLeft(Master().body) < kMasterStopsAt) {
        MasterStride(kFigureSpeed);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void MasterWalksOut(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    PlaceRecord(Master());
    if (BoxRight(Master().body) > 0) {
        MasterStride(-kFigureSpeed);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void RunShore(W w, std::int32_t& step) {
    if (step == kMasterPlaced) PlaceRecord(Master());
    if (step == kTurnToHim) {
        Pose(g_HeroineSprite, pose::kLaterStandingLeft);
        Pose(Companion().body, kCompanionFacingLeft);
    }
    if (ShowEventTableLine(w, kShore, kShoreLines, step)) return;
    switch (step) {
    case kWalkIntoTown: WalkIntoTown(step); break;
    case kMasterComes: MasterWalksIn(step); break;
    case kMasterGoes: MasterWalksOut(step); break;
    case kShoreEnd: CloseScene(kFlagMasterOnTheShore); break;  // the step stays here
    default: break;
    }
}

void ShoreFigures(W w, std::int32_t step) {
    if (step >= kMasterShown) {
        PlaceRecord(Master());
        DrawSprite(w, Master().texture, Master().body);
    }
    if (CompanionShownOnShore() != 0) DrawCompanion(w);
}

// ---- event 46: the test at the top of the tower --------------------------------------------------
constexpr int kTest = 46;
constexpr float kTestWalkTo = -3732;
constexpr float kWithdrawTo = 3040;  // world x: 小夜 waits by the tower's wall, out of the fight
constexpr float kFloorTop = 320;
constexpr std::int32_t kTestTuneId = 126;
constexpr std::int32_t kWalkIntoTheHall = 0, kCompanionStandsBack = 1, kMasterGreetsThem = 2, kCompanionWithdraws = 20,
                       kLastCompanionStepBefore = 20, kTestFightStart = 22, kTestFight = 23, kTestLanding = 24,
                       kFirstCompanionStepAfter = 25, kCompanionWaits = 26, kCompanionRejoins = 29, kTestEnd = 30;

constexpr EventLine kTestLines[] = {
    {3, 0, 3},  {4, 0, 56},  {5, 0, 3},   {6, 0, 56},        {7, 0, 3},  {8, 0, 56},  {9, 0, 56},
    {10, 0, 3}, {11, 0, 56}, {12, 0, 3},  {13, 0, 56},       {14, 0, 3}, {15, 0, 56}, {16, 0, 56},
    {17, 0, 3}, {18, 0, 56}, {19, 2, 10}, {21, 0, 56, true}, {25, 0, 3}, {27, 2, 10}, {28, 0, 3},
};

void WalkIntoTheHall(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    UpdateHeroineGravity();
    if (!WalkedRightTo(kTestWalkTo)) return;
    Companion().worldX = kHeroineScreenX - g_ScrollX;
    step += 1;
}

void CompanionStandsBack(std::int32_t& step) {
    if (!CompanionSteppedBack()) return;
    g_AdvanceLock = 0;
    step += 1;
}

void CompanionWithdraws(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Companion().worldX > kWithdrawTo) {
        CompanionStride(-kFigureSpeed);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void TestFight(W w, std::int32_t& step) {
    UpdateBoss10(w);
    DrawBoss10(Master(), w);
    if (FightTick(w, Master().stats.hp, g_BossMaxHp, Readout::kPlain, 0, 57)) FightWon(Master(), step);
}

// Both come down; his word waits until they stand, on the lowest row or on whatever floor the
// fight left them over.
void TestLanding(W w) {
    const bool herDown = SettleHeroine();
    PlaceRecord(Master());
    ApplyGravity(Master().body, Master().worldY, Master().fall);
    ShowLine(w, kTest, kTestLanding, 0, 56);
    g_AdvanceLock = herDown && OnAFloor(Master().body) ? 0 : 1;
}

void RunTest(W w, std::int32_t& step) {
    if (step == kMasterGreetsThem) {
        PoseCompanionRight();
        g_AdvanceLock = 0;
        ShowLine(w, kTest, kMasterGreetsThem, 0, 56);
        return;
    }
    if (ShowEventTableLine(w, kTest, kTestLines, step)) return;
    switch (step) {
    case kWalkIntoTheHall: WalkIntoTheHall(step); break;
    case kCompanionStandsBack: CompanionStandsBack(step); break;
    case kCompanionWithdraws: CompanionWithdraws(step); break;
    case kTestFightStart: FightStart(step, kMusicFightSogen, Master().stats.hp, g_BossMaxHp, kTestTuneId); break;
    case kTestFight: TestFight(w, step); break;
    case kTestLanding: TestLanding(w); break;
    case kCompanionWaits:
        // She waits by the wall at world x 3040 while the heroine stands at least as far right; a
        // fight that ends with the heroine close by leaves her beside the heroine already, and
        // the rejoining walk closes what is left between them.
        g_AdvanceLock = 0;
        step += 1;
        break;
    case kCompanionRejoins: CompanionRejoins(step); break;
    case kTestEnd: CloseScene(kFlagMasterTested); break;  // the step stays here
    default: break;
    }
}

void TestFigures(W w, std::int32_t step) {
    if (g_EventActive != 0) {
        PlaceRecord(Master());
        DrawBoss10(Master(), w);
    }
    const bool companionShown =
        (step >= kCompanionStandsBack && step <= kLastCompanionStepBefore) || step >= kFirstCompanionStepAfter;
    if (companionShown) DrawCompanion(w);
}

// ---- event 47: 与市 at the chained gate ---------------------------------------------------------------
constexpr int kGate = 47;
constexpr float kGateWalkTo = -3796;
constexpr float kRetainerPlace = 4352;  // world x where he waited, and where the blast swallows 小夜
constexpr float kRunSpeed = 4;
constexpr float kSlideSpeed = 16;
constexpr float kReturnSlideSpeed = 8;
constexpr float kReturnReach = 8;    // she slides until her left edge + 8 ...
constexpr float kReturnInside = 16;  // ... is 16 px inside the heroine's right edge
constexpr float kViewSlideEnd = 36;
constexpr int kGateBlasts = 10;
constexpr std::uint32_t kSmokePauseMs = 5000;
constexpr std::int32_t kFadeStep = 2, kFadeBlack = 255;
constexpr std::int32_t kGateTuneId = 129;
constexpr std::int32_t kNextMap = 80;  // 岩屋の関, where they wake
constexpr float kNextScroll = -856;
constexpr float kNextTop = 320;
constexpr std::int32_t kWalkUpToTheGate = 0, kCompanionStepsAside = 1, kRetainerExplains = 5, kCompanionRunsAtHim = 6,
                       kGateFightStart = 15, kGateFight = 16, kTheChargesGoOff = kGateChargesGoOffStep,
                       kCompanionSweptAway = 22, kSmokeHangs = 23, kSheCallsSayo = 24, kRetainerHoldsHerBack = 29,
                       kLastRetainerStep = 31, kCompanionThrownBack = 33, kFadeOnTheRoad = 34, kGateEnd = 35;
constexpr std::int32_t kRetainerFrameTicks = 10;
constexpr int kRetainerWalkRow = 1;
constexpr EventLine kGateLines[] = {
    {2, 0, 3},   {3, 0, 48},  {4, 0, 3},   {7, 2, 12},  {8, 0, 3},         {9, 0, 48},  {10, 2, 12},
    {11, 0, 48}, {12, 0, 49}, {13, 0, 3},  {14, 0, 48}, {17, 0, 48, true}, {18, 0, 3},  {19, 0, 48},
    {20, 0, 25}, {25, 0, 51}, {26, 0, 18}, {27, 0, 51}, {28, 0, 3},        {30, 0, 51}, {32, 0, 19},
};

std::int32_t& GateFade() { return g_EventScratch[kScratchGateFade]; }
std::int32_t& SmokePaused() { return g_EventScratch[kScratchGateSmokePaused]; }
std::int32_t& CompanionShownAtGate() { return g_EventScratch[kScratchGateCompanionShown]; }

void WalkUpToTheGate(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    UpdateHeroineGravity();
    if (!WalkedRightTo(kGateWalkTo)) return;
    Companion().worldX = kHeroineScreenX - g_ScrollX;
    CompanionShownAtGate() = 1;
    step += 1;
}

void CompanionStepsAside(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (!CompanionSteppedBack()) return;
    PoseCompanionRight();
    g_AdvanceLock = 0;
    step += 1;
}

// 小夜 runs at him until she is up against him.
void CompanionRunsAtHim(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceCompanion();
    PlaceRecord(Retainer());
    if (SpritesOverlap(Companion().body, Retainer().body)) {
        PoseCompanionRight();
        g_AdvanceLock = 0;
        step += 1;
    } else {
        Companion().worldX += kRunSpeed;
        StrideFigure(Companion().body, Companion().animCounter, kCompanionWalk, kFacingRight);
    }
}

void GateFight(W w, std::int32_t& step) {
    UpdateBoss13B(w);
    DrawBoss09(Retainer(), w);
    if (!FightTick(w, Retainer().stats.hp, g_BossMaxHp, Readout::kPlain, 0, 49)) return;
    FightWon(Retainer(), step);
    SmokePaused() = 0;
}

void TheChargesGoOff(std::int32_t& step) {
    for (int i = 0; i < kGateBlasts; ++i) PlayEffect(kSoundSlotBlast, g_SoundPath);
    step += 1;
}

// The blast throws 小夜 to where he stood, into the smoke.
void CompanionSweptAway(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Companion().worldX < kRetainerPlace) {
        Companion().worldX += kSlideSpeed;
        return;
    }
    CompanionShownAtGate() = 0;
    Pose(Retainer().body, kRetainerStanding);
    g_AdvanceLock = 0;
    step += 1;
}

// The smoke hangs for five seconds, once.
void SmokeHangs(W w) {
    if (SmokePaused() == 0) {
        ClockSleepMs(kSmokePauseMs);
        SmokePaused() = 1;
    }
    ShowLine(w, kGate, kSmokeHangs, 0, 50);
}

// He runs back into the smoke where she vanished, while the heroine calls after him.
void RetainerRunsIn(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    ShowLine(w, kGate, kLastRetainerStep, 0, 25);
    PoseHeroineRight();
    BossRecord& r = Retainer();
    if (r.worldX < kRetainerPlace) {
        r.worldX += kSlideSpeed;
        WalkActor(r.body, r.animCounter, FigureCell(0, kRetainerWalkRow), FigureCell(1, kRetainerWalkRow),
                  FigureCell(2, kRetainerWalkRow), kRetainerFrameTicks);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void HeroineFallsToHerKnees(W w) {
    ShowLine(w, kGate, kFadeOnTheRoad, 0, 18);
    Pose(g_HeroineSprite, pose::kLaterStruck);
}

// 小夜 comes flying back out of the smoke into the heroine; the last charge goes off behind her.
void CompanionThrownBack(W w, std::int32_t& step) {
    CompanionShownAtGate() = 1;
    Pose(Companion().body, kCompanionFlungBack);
    PlaceCompanion();
    g_AdvanceLock = 1;
    if (BoxLeft(Companion().body) + kReturnReach > BoxRight(g_HeroineSprite) - kReturnInside) {
        Companion().worldX -= kReturnSlideSpeed;
        return;
    }
    PlayEffect(kSoundSlotBlast, g_SoundPath);
    step += 1;
    HeroineFallsToHerKnees(w);
}

// The view slides on to the left with both of them held in it, as the screen goes black.
void FadeOnTheRoad(W w, std::int32_t& step) {
    if (GateFade() < kFadeBlack && g_ScrollX < kViewSlideEnd) {
        GateFade() = GateFade() + kFadeStep > kFadeBlack ? kFadeBlack : GateFade() + kFadeStep;
        g_ScrollX += kSlideSpeed;
        Companion().worldX -= kSlideSpeed;
    } else {
        step += 1;
    }
    ShowLine(w, kGate, kFadeOnTheRoad, 0, 18);
    SetFadeAlpha(GateFade());
}

// They wake at 岩屋の関, on a black screen.
void OnToTheCheckpoint() {
    ClockSleepMs(kClosingPauseMs);
    SetFadeAlpha(kFadeBlack);
    g_GameFrameNo = kNextMap;
    PlaceHeroine(kNextTop);
    g_ScrollX = kNextScroll;
    EndEvent(kFlagChainedGatePassed);
}

void RunGate(W w, std::int32_t& step) {
    if (step == kRetainerExplains) {
        Pose(Retainer().body, kRetainerExplaining);
        ShowLine(w, kGate, kRetainerExplains, 0, 48);
        return;
    }
    if (step == kSheCallsSayo) {
        SmokePaused() = 0;
        PoseHeroineRight();
        ShowLine(w, kGate, kSheCallsSayo, 0, 25);
        return;
    }
    if (step == kRetainerHoldsHerBack) {
        Pose(Retainer().body, kRetainerHoldingHerBack);
        ShowLine(w, kGate, kRetainerHoldsHerBack, 0, 49);
        return;
    }
    if (ShowEventTableLine(w, kGate, kGateLines, step)) return;
    switch (step) {
    case kWalkUpToTheGate: WalkUpToTheGate(step); break;
    case kCompanionStepsAside: CompanionStepsAside(step); break;
    case kCompanionRunsAtHim: CompanionRunsAtHim(step); break;
    case kGateFightStart: FightStart(step, kMusicFightJinLast, Retainer().stats.hp, g_BossMaxHp, kGateTuneId); break;
    case kGateFight: GateFight(w, step); break;
    case kTheChargesGoOff: TheChargesGoOff(step); break;
    case kCompanionSweptAway: CompanionSweptAway(step); break;
    case kSmokeHangs: SmokeHangs(w); break;
    case kLastRetainerStep: RetainerRunsIn(w, step); break;
    case kCompanionThrownBack: CompanionThrownBack(w, step); break;
    case kFadeOnTheRoad: FadeOnTheRoad(w, step); break;
    case kGateEnd: OnToTheCheckpoint(); break;  // the step stays here
    default: break;
    }
}

void GateFigures(W w, std::int32_t step) {
    if (g_EventActive != 0 && step <= kLastRetainerStep) {
        PlaceRecord(Retainer());
        DrawBoss09(Retainer(), w);
    }
    if (CompanionShownAtGate() != 0) DrawCompanion(w);
    if (g_EventActive != 0) UpdateHeroineGravity();
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kShore, RunShore, ShoreFigures, EventAdvance::kLoose},
    {kTest, RunTest, TestFigures, EventAdvance::kLoose},
    {kGate, RunGate, GateFigures, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent45(PlatformWindow* window) { RunEventOf(window, kRuns, kShore); }

void StoryEvent46(PlatformWindow* window) { RunEventOf(window, kRuns, kTest); }

void StoryEvent47(PlatformWindow* window) { RunEventOf(window, kRuns, kGate); }
