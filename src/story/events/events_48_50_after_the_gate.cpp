/*
 * Plays three story scenes one tick at a time, each driven by a step number that is kept between
 * ticks. A Run function first hands the step to ShowEventTableLine; true means the step belongs to
 * a spoken line and the tick is done, otherwise a switch walks a figure, fades the screen or ends
 * the scene. The matching Figures function then places and draws the actors from the boss records
 * those steps have moved. Walks are measured by g_ScrollX, and g_AdvanceLock is 1 during them so
 * that the key cannot move the scene on.
 */
#include "story/events/events_48_50_after_the_gate.h"

#include <cstdint>

#include "bosses/boss10_sogen.h"
#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/events/later_steps.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

using W = PlatformWindow*;

// 小夜 as a small figure on boss 11's record, drawn with its own sheet.
void DrawCompanion(W w) {
    Boss11Record& r = g_BossRec11;
    PlaceFigure(r.body, r.worldX, r.worldY);
    DrawSprite(w, r.texture, r.body);
}

// ---- event 48: waking at 岩屋の関 ------------------------------------------------------------------
constexpr int kHall = 48;
// The first number of an entry is its step. Steps 0, 5, 8, 34 and 35 have no entry, which is what
// lets them reach the switch in RunHall; an entry for one of them would keep its action from
// running.
constexpr EventLine kHallLines[] = {
    {1, 2, 8},   {2, 0, 3},  {3, 2, 10}, {4, 0, 3},   {6, 1, 42},  {7, 1, 42},  {9, 2, 8},   {10, 0, 3},
    {11, 2, 8},  {12, 2, 8}, {13, 0, 3}, {14, 2, 10}, {15, 2, 10}, {16, 0, 3},  {17, 2, 15}, {18, 0, 3},
    {19, 2, 10}, {20, 0, 3}, {21, 2, 8}, {22, 0, 3},  {23, 0, 3},  {24, 2, 10}, {25, 0, 3},  {26, 2, 8},
    {27, 0, 3},  {28, 2, 8}, {29, 2, 8}, {30, 0, 3},  {31, 0, 3},  {32, 2, 8},  {33, 0, 3},
};
constexpr std::uint32_t kWakePauseMs = 5000;
constexpr std::uint32_t kLeavePauseMs = 1000;
constexpr float kGeneralStopsPast = 1092;  // he walks in until his world x is past this
constexpr float kGeneralGoneBelow = 320;   // and back out until it is below this
constexpr float kGeneralSpeed = 2;
// g_ScrollX rises as she walks left and falls as she walks right, so this walk goes on while the
// view is below -20.
constexpr float kHallLeaveTo = -20;  // she walks left until the view is here
constexpr float kHallLeaveSpeed = 2;
constexpr int kWakeUp = 0, kWhoCarriedHer = 2, kGeneralInStep = 5, kGeneralOutStep = 8, kLastGeneralStep = 8,
              kHallWalkOut = 34, kHallEnd = 35;

std::int32_t& WakePaused() { return g_EventScratch[kScratchAfterGateWakePaused]; }
std::int32_t& WakeFade() { return g_EventFadeCountdown[2]; }
BossRecord& General() { return g_BossRec18; }

// The black screen left by the gate holds five seconds, then lifts one step of alpha a tick.
void WakeUp(std::int32_t& step) {
    // The sleep holds up the tick itself. Without this mark each tick of the fade would wait
    // another five seconds.
    if (WakePaused() == 0) {
        ClockSleepMs(kWakePauseMs);
        WakePaused() = 1;
    }
    g_EventActive = 1;
    g_AdvanceLock = 1;
    // From a countdown of 3 the alphas set are 2, 1 and 0; the fourth tick sets 0 again and moves
    // on.
    if (WakeFade() >= 1) {
        WakeFade() -= 1;
        SetFadeAlpha(WakeFade());
        return;
    }
    SetFadeAlpha(WakeFade());
    g_AdvanceLock = 0;
    // Cleared so that the wait happens again if step 0 is ever played anew.
    WakePaused() = 0;
    step += 1;
}

constexpr int kGeneralWalkRow = 0;
void GeneralWalksIn(std::int32_t& step) {
    g_AdvanceLock = 1;
    // The test comes before the move, so he can end one stride past the mark: at 1092 he still
    // moves, to 1094, and the next tick unlocks the key and steps on.
    if (General().worldX <= kGeneralStopsPast) {
        General().worldX += kGeneralSpeed;
        WalkActor(General().body, General().animCounter, FigureCell(0, kGeneralWalkRow), FigureCell(1, kGeneralWalkRow),
                  FigureCell(2, kGeneralWalkRow));
        return;
    }
    g_AdvanceLock = 0;
    step += 1;
}

void GeneralWalksOut(std::int32_t& step) {
    g_AdvanceLock = 1;
    // The way in reversed, with mirrored cells of the same row. From 1094, 388 strides of 2 bring
    // him to 318, and the tick after that ends the step.
    if (General().worldX >= kGeneralGoneBelow) {
        General().worldX -= kGeneralSpeed;
        WalkActor(General().body, General().animCounter, FigureCell(0, kGeneralWalkRow, CellMirror::kInset),
                  FigureCell(1, kGeneralWalkRow, CellMirror::kInset),
                  FigureCell(2, kGeneralWalkRow, CellMirror::kInset));
        return;
    }
    g_AdvanceLock = 0;
    step += 1;
}

void HallWalkOut(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (g_ScrollX < kHallLeaveTo)
        WalkHer(kFacingLeft, kHallLeaveSpeed);
    else
        step += 1;  // the key stays locked, so the end always runs
}

void RunHall(W w, std::int32_t& step) {
    // Step 2 is a line step, so the pose has to be set above the table call, which returns before
    // the switch is reached.
    if (step == kWhoCarriedHer) StandFacingRight();
    if (ShowEventTableLine(w, kHall, kHallLines, step)) return;
    switch (step) {
    case kWakeUp: WakeUp(step); break;
    case kGeneralInStep: GeneralWalksIn(step); break;
    case kGeneralOutStep: GeneralWalksOut(step); break;
    case kHallWalkOut: HallWalkOut(step); break;
    case kHallEnd:
        ClockSleepMs(kLeavePauseMs);
        EndEvent(kFlagWokeAtTheCheckpoint);
        break;
    default: break;
    }
}

void HallFigures(W w, std::int32_t step) {
    // He is drawn up to and including his walk out at step 8. His record is boss 18's but the
    // drawing is boss 9's, so a change to DrawBoss09 shows here too.
    if (step <= kLastGeneralStep) {
        PlaceFigure(General().body, General().worldX, General().worldY);
        DrawBoss09(General(), w);
    }
    DrawCompanion(w);
}

// ---- event 49: 宗玄's sword in 鶴舞 -------------------------------------------------------------------
constexpr int kSword = 49;
constexpr EventLine kSwordLines[] = {
    {1, 0, 56},  {2, 0, 3},  {3, 0, 56},  {4, 0, 3},  {5, 0, 56},  {6, 0, 56}, {7, 0, 3},   {8, 0, 56},  {9, 0, 3},
    {10, 0, 56}, {11, 0, 3}, {12, 0, 56}, {13, 0, 3}, {14, 0, 56}, {15, 0, 3}, {16, 0, 56}, {17, 0, 56}, {18, 0, 3},
    {19, 0, 56}, {20, 0, 3}, {21, 0, 56}, {22, 0, 3}, {23, 0, 56}, {24, 0, 3}, {25, 0, 56}, {26, 0, 3},  {27, 0, 56},
    {28, 0, 56}, {29, 0, 3}, {30, 0, 56}, {31, 2, 2}, {32, 0, 56}, {33, 0, 3}, {34, 0, 56}, {35, 0, 3},  {36, 0, 56},
};
constexpr float kSwordWalkTo = -3484;  // she walks left while the view is at or left of this
constexpr int kWalkUpToTheSwordsman = 0, kSwordGiven = 31, kSwordsmanLeaves = 37;
constexpr float kScreenRight = 640;
constexpr float kSwordsmanSpeed = 2;
constexpr std::int32_t kSwordsmanFrameTicks = 5;

BossRecord& Swordsman() { return g_BossRec10; }

void WalkUpToTheSwordsman(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    // The mark itself still counts as walking: at -3484 she takes one more stride, which lifts
    // g_ScrollX above it, and the following tick unlocks the key for the first line.
    if (g_ScrollX <= kSwordWalkTo) {
        WalkHer(kFacingLeft);
        return;
    }
    g_AdvanceLock = 0;
    step += 1;
}

// He walks off to the right; his left edge as the last tick placed him says when he is gone.
void SwordsmanLeaves() {
    g_AdvanceLock = 1;
    // The body is in screen coordinates and worldX is not, so the edge is compared with the
    // screen's 640 while the move goes to worldX; SwordFigures carries the one into the other. At
    // a left edge of exactly 640 he still walks.
    if (BoxLeft(Swordsman().body) <= kScreenRight) {
        Swordsman().worldX += kSwordsmanSpeed;
        constexpr int row = 4;
        // Column 0 is listed twice, giving the cycle 0, 1, 0, 2. At five ticks a picture it lasts
        // 20 ticks, in which he covers 40 units.
        WalkFrames(Swordsman().body, Swordsman().animCounter,
                   {FigureCell(0, row), FigureCell(1, row), FigureCell(0, row), FigureCell(2, row)},
                   kSwordsmanFrameTicks);
        return;
    }
    ClockSleepMs(kLeavePauseMs);
    g_EventActive = 0;
    g_EventFlags[kFlagMastersSwordGiven] = 1;
}

void RunSword(W w, std::int32_t& step) {
    // Step 31 is a line step, so the sword is granted before the table call returns. Writing 1
    // again on later ticks of the same line changes nothing.
    if (step == kSwordGiven) g_WeaponOwned[kWeaponDemonSlayer] = 1;
    if (ShowEventTableLine(w, kSword, kSwordLines, step)) return;
    switch (step) {
    case kWalkUpToTheSwordsman: WalkUpToTheSwordsman(step); break;
    case kSwordsmanLeaves: SwordsmanLeaves(); break;
    default: break;
    }
}

// ---- event 50: 千草 at 蛇ヶ淵 -----------------------------------------------------------------------
constexpr int kMarsh = 50;
constexpr EventLine kMarshLines[] = {
    {1, 1, 14},  {2, 0, 3},   {3, 1, 14},  {4, 0, 3},   {5, 1, 14},  {6, 0, 3},   {7, 1, 14},
    {8, 0, 3},   {9, 0, 25},  {10, 1, 14}, {11, 0, 3},  {12, 1, 14}, {13, 1, 14}, {14, 0, 3},
    {15, 1, 14}, {16, 1, 14}, {17, 0, 3},  {18, 1, 14}, {19, 1, 14},
};
constexpr float kMarshWalkTo = -436;  // she walks right while the view is right of this
constexpr float kKeeperGoneLeftOf = -32;
constexpr float kKeeperSpeed = 4;
constexpr std::int32_t kKeeperFrameTicks = 5;
constexpr int kWalkUpToTheKeeper = 0, kKeeperGreets = 1, kKeeperLeaves = 20, kMarshEnd = 21;

Boss04Record& Keeper() { return g_BossRec04; }

// She walks off to the left; her right edge as the last tick placed her says when she is gone.
void KeeperLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    // She moves before the test, so the tick that ends the step also takes a stride. A right edge
    // at -32 keeps her walking and -33 ends it. The key stays locked, because the next step closes
    // the scene without waiting for it.
    Keeper().worldX -= kKeeperSpeed;
    constexpr int row = 3;
    WalkFrames(Keeper().body, Keeper().animCounter,
               {FigureCell(0, row, CellMirror::kInset), FigureCell(1, row, CellMirror::kInset),
                FigureCell(2, row, CellMirror::kInset)},
               kKeeperFrameTicks);
    if (BoxRight(Keeper().body) < kKeeperGoneLeftOf) step += 1;
}

void RunMarsh(W w, std::int32_t& step) {
    if (step == kKeeperGreets) StandFacingRight();
    if (ShowEventTableLine(w, kMarsh, kMarshLines, step)) return;
    switch (step) {
    case kWalkUpToTheKeeper: WalkRightUpTo(kMarshWalkTo, step); break;
    case kKeeperLeaves: KeeperLeaves(step); break;
    case kMarshEnd:
        g_EventFlags[kFlagSideFightsSet] = 1;
        g_EventActive = 0;
        break;
    default: break;
    }
}

void SwordFigures(PlatformWindow* window, std::int32_t) {
    PlaceFigure(Swordsman().body, Swordsman().worldX, Swordsman().worldY);
    DrawSprite(window, Swordsman().texture, Swordsman().body);
    UpdateHeroineGravity();
}

void MarshFigures(PlatformWindow* window, std::int32_t) {
    // Once kMarshEnd has cleared g_EventActive, she is no longer drawn and gravity is no longer
    // run from here.
    if (g_EventActive != 0) {
        PlaceFigure(Keeper().body, Keeper().worldX, Keeper().worldY);
        DrawBoss04(Keeper(), window);
        UpdateHeroineGravity();
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kHall, RunHall, HallFigures, EventAdvance::kLoose},
    {kSword, RunSword, SwordFigures, EventAdvance::kLoose},
    {kMarsh, RunMarsh, MarshFigures, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent48(PlatformWindow* window) { RunEventOf(window, kRuns, kHall); }

void StoryEvent49(PlatformWindow* window) { RunEventOf(window, kRuns, kSword); }

void StoryEvent50(PlatformWindow* window) { RunEventOf(window, kRuns, kMarsh); }
