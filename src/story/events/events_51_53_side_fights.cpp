/*
 * Stages three boss fights inside conversations, each event running from a walk through lines, a
 * fight and more lines to a possible orb notice and reward. The Run functions let the line table
 * claim a step first and use the switch for the rest, while SideFight carries the shared fight
 * tick and FigureAndGround the standing figure. The events are tied together by their three win
 * flags, since each looks at the other two to learn whether it is the last. The cave and the marsh
 * give control back before their flag is raised, and raise it once she reaches the way out.
 */
#include "story/events/events_51_53_side_fights.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "field/movement.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/events/later_steps.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kSorcererGreeting = FigureCell(3, 1);

using W = PlatformWindow*;

// One tick of a side fight: the boss's own update and draw, then the readout; a won fight puts
// the boss's blade away.
void SideFight(W w, std::int32_t& step, BossRecord& r, void (*update)(W), void (*draw)(BossRecord&, W), int sheet,
               int cell) {
    update(w);
    draw(r, w);
    // FightTick returns false while the fight goes on, so the two lines below run on the winning
    // tick alone.
    if (!FightTick(w, r.stats.hp, g_BossMaxHp, Readout::kPlain, sheet, cell)) return;
    EndLaterFight(step);
    r.partLive[0] = 0;
}

// These forwards have exactly the function type that SideFight and FigureAndGround take for
// drawing, whatever the signature of the function behind them.
void DrawWithBoss06(BossRecord& r, W w) { DrawBoss06(r, w); }
void DrawWithBoss08(BossRecord& r, W w) { DrawBoss08(r, w); }
void DrawWithBoss19(BossRecord& r, W w) { DrawBoss19(r, w); }

// ---- event 51: 藍 at 白砂砦 ---------------------------------------------------------------------------
constexpr int kFortress = 51;
// Steps 17 and 18 are left out for the fight and 35 and 36 for the notice and the end; like step
// 0, they reach the switch because no line claims them.
constexpr EventLine kFortressLines[] = {
    {1, 1, 25},  {2, 0, 3},   {3, 1, 25},  {4, 0, 3},   {5, 0, 3},   {6, 1, 25},  {7, 0, 3},   {8, 1, 25},
    {9, 0, 3},   {10, 1, 25}, {11, 0, 3},  {12, 1, 25}, {13, 0, 3},  {14, 1, 25}, {15, 0, 3},  {16, 1, 25},
    {19, 1, 25}, {20, 0, 25}, {21, 1, 25}, {22, 0, 3},  {23, 1, 25}, {24, 0, 3},  {25, 1, 25}, {26, 0, 3},
    {27, 1, 25}, {28, 0, 3},  {29, 1, 25}, {30, 0, 3},  {31, 0, 3},  {32, 1, 25}, {33, 0, 3},  {34, 1, 25},
};
constexpr float kFortressWalkTo = -372;
constexpr std::int32_t kFortressTuneId = 23;
constexpr int kWalkUpToTheFortress = 0, kFortressFightStart = 17, kFortressFight = 18, kFortressNotice = 35,
              kFortressEnd = 36;

BossRecord& Healer() { return g_BossRec06; }
// This fight's own flag is not asked for, as it is still down until step 36. With the cave and the
// marsh won, this one is the last; with just one of them won, it is not.
bool FortressLast() { return OtherSideFightsWon(kFlagCaveSideFightWon, kFlagMarshSideFightWon); }

void RunFortress(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kFortress, kFortressLines, step)) return;
    switch (step) {
    case kWalkUpToTheFortress: WalkRightUpTo(kFortressWalkTo, step); break;
    case kFortressFightStart:
        FightStart(step, kMusicFightAiAgain, Healer().stats.hp, g_BossMaxHp, kFortressTuneId);
        break;
    // The record and the drawing are boss 6's, while boss 21's update drives the fight.
    case kFortressFight: SideFight(w, step, Healer(), UpdateBoss21, DrawWithBoss06, 1, 26); break;
    case kFortressNotice: OrbNoticeStep(w, kFortress, step, FortressLast()); break;
    case kFortressEnd:
        // The level is settled before EndEvent, in a step that also ends the event, so it is not
        // raised tick after tick.
        RaiseOrbLevelIf(FortressLast());
        EndEvent(kFlagFortressSideFightWon);
        break;
    default: break;
    }
}

// ---- event 52: 蛇骨 in 鳴き洞 ------------------------------------------------------------------------
constexpr int kCave = 52;
constexpr EventLine kCaveLines[] = {
    {1, 0, 3},  {2, 1, 40},  {3, 1, 40}, {4, 0, 3},   {5, 1, 40}, {6, 1, 40},  {7, 0, 3},  {8, 1, 40},
    {9, 0, 3},  {10, 1, 40}, {11, 0, 3}, {14, 1, 44}, {15, 0, 3}, {16, 1, 40}, {17, 0, 3}, {18, 1, 40},
    {19, 0, 3}, {21, 1, 40}, {22, 0, 3}, {23, 1, 40}, {24, 0, 3}, {25, 1, 40}, {26, 0, 3}, {27, 1, 40},
};
constexpr float kCaveWalkTo = -500;
constexpr std::int32_t kCaveTuneId = 128;
constexpr int kWalkIntoTheCave = 0, kSorcererGreets = 2, kCaveFightStart = 12, kCaveFight = 13, kCavePause = 20,
              kCaveNotice = 28, kCaveOpens = 29, kCaveFree = 30;
// Where the passage opens: the wall's column and the lid on her row beside its step; she is
// through once the view stands at the lid's column with her on its floor.
constexpr int kWallColumn = 34, kWallRows = 10, kLidColumn = 35, kLidRow = 10;
constexpr float kThroughTheLid = -820;
constexpr float kFloorTop = 320;

BossRecord& Sorcerer() { return g_BossRec08; }
bool CaveLast() { return OtherSideFightsWon(kFlagMarshSideFightWon, kFlagFortressSideFightWon); }

void OpenThePassage() {
    // Clears rows 0 to 9 of column 34, then the single cell at row 10 of column 35, so that she
    // can go through the wall and drop beside it.
    for (int row = 0; row < kWallRows; ++row) g_GroundMap[row][kWallColumn] = kGroundOpen;
    g_GroundMap[kLidRow][kLidColumn] = kGroundOpen;
}

void RunCave(W w, std::int32_t& step) {
    // Step 2 belongs to a line, so the pose must be set before the table call returns.
    if (step == kSorcererGreets) Pose(Sorcerer().body, kSorcererGreeting);
    if (ShowEventTableLine(w, kCave, kCaveLines, step)) return;
    switch (step) {
    case kWalkIntoTheCave: WalkRightUpTo(kCaveWalkTo, step); break;
    case kCaveFightStart:
        FightStart(step, kMusicFightJakotsuRevived, Sorcerer().stats.hp, g_BossMaxHp, kCaveTuneId);
        break;
    case kCaveFight: SideFight(w, step, Sorcerer(), UpdateBoss22, DrawWithBoss08, 1, 44); break;
    case kCavePause: step += 1; break;
    case kCaveNotice: OrbNoticeStep(w, kCave, step, CaveLast()); break;
    case kCaveOpens:
        RaiseOrbLevelIf(CaveLast());
        OpenThePassage();
        // Moving on at once keeps the reward from being given twice, since step 30 repeats while
        // she walks. The key is locked so that it cannot advance the step during her free
        // movement.
        step += 1;
        g_AdvanceLock = 1;
        g_EventActive = 0;
        break;
    case kCaveFree:
        // Both conditions must hold on the same tick, and the view is compared exactly: -819 or
        // -821 does not count. Standing at the right column but still above 320 does not count
        // either.
        if (g_ScrollX == kThroughTheLid && g_HeroineSprite.v[0].y >= kFloorTop) g_EventFlags[kFlagCaveSideFightWon] = 1;
        break;
    default: break;
    }
}

// ---- event 53: 千草 by the marsh ------------------------------------------------------------------------
constexpr int kMarsh = 53;
constexpr EventLine kMarshLines[] = {
    {1, 1, 14}, {2, 0, 3},  {3, 1, 14}, {4, 1, 14},  {5, 1, 14},
    {6, 0, 3},  {7, 1, 14}, {8, 0, 3},  {11, 1, 14}, {12, 0, 3},
};
constexpr float kMarshWalkTo = -520;
constexpr std::int32_t kMarshTuneId = 127;
constexpr int kWalkUpToTheMarsh = 0, kMarshFightStart = 9, kMarshFight = 10, kMarshNotice = 13, kMarshRaise = 14,
              kMarshFree = 15;
// The windows of the marsh's two ways out, left and right.
constexpr float kLeftWayFrom = -36, kLeftWayTo = -20, kRightWayFrom = -1556, kRightWayTo = -1540;

BossRecord& Keeper() { return g_BossRec04; }
bool MarshLast() { return OtherSideFightsWon(kFlagCaveSideFightWon, kFlagFortressSideFightWon); }
bool AtAWayOut() {
    const float s = g_ScrollX;
    // Both windows are 16 units wide and include their ends, so a view at -30 or -1550 is at a way
    // out and one at -600 is not.
    return (s >= kLeftWayFrom && s <= kLeftWayTo) || (s >= kRightWayFrom && s <= kRightWayTo);
}

void RunMarsh(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kMarsh, kMarshLines, step)) return;
    switch (step) {
    case kWalkUpToTheMarsh: WalkRightUpTo(kMarshWalkTo, step); break;
    case kMarshFightStart: FightStart(step, kMusicFightChigusa, Keeper().stats.hp, g_BossMaxHp, kMarshTuneId); break;
    case kMarshFight: SideFight(w, step, Keeper(), UpdateBoss23, DrawWithBoss19, 1, 11); break;
    case kMarshNotice: OrbNoticeStep(w, kMarsh, step, MarshLast()); break;
    case kMarshRaise:
        RaiseOrbLevelIf(MarshLast());
        step += 1;
        // As in the cave, the step moves on so that the reward is given once, and she walks free
        // with the key locked until AtAWayOut holds.
        g_AdvanceLock = 1;
        g_EventActive = 0;
        break;
    case kMarshFree:
        if (AtAWayOut()) g_EventFlags[kFlagMarshSideFightWon] = 1;
        break;
    default: break;
    }
}

// After the step: the one she fights stands as a figure while the scene is held (and, in the
// fights that end on her leaving, while she is free), and she is kept on the ground.
void FigureAndGround(W w, BossRecord& r, void (*draw)(BossRecord&, W), bool alsoNow) {
    // The early return skips her gravity as well as the drawing. Passing true is what keeps the
    // figure standing after g_EventActive has been cleared.
    if (g_EventActive == 0 && !alsoNow) return;
    PlaceFigure(r.body, r.worldX, r.worldY);
    draw(r, w);
    UpdateHeroineGravity();
}

void DrawWithBoss04(BossRecord& r, W w) { DrawBoss04(r, w); }

void FortressFigures(PlatformWindow* window, std::int32_t) { FigureAndGround(window, Healer(), DrawWithBoss06, false); }

void CaveFigures(PlatformWindow* window, std::int32_t step) {
    FigureAndGround(window, Sorcerer(), DrawWithBoss08, step == kCaveFree);
}

void MarshFigures(PlatformWindow* window, std::int32_t step) {
    // The standing figure uses boss 4's drawing, whereas the fight draws the same record with boss
    // 19's.
    FigureAndGround(window, Keeper(), DrawWithBoss04, step == kMarshFree);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kFortress, RunFortress, FortressFigures, EventAdvance::kLoose},
    {kCave, RunCave, CaveFigures, EventAdvance::kLoose},
    {kMarsh, RunMarsh, MarshFigures, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent51(PlatformWindow* window) { RunEventOf(window, kRuns, kFortress); }

void StoryEvent52(PlatformWindow* window) { RunEventOf(window, kRuns, kCave); }

void StoryEvent53(PlatformWindow* window) { RunEventOf(window, kRuns, kMarsh); }

void RearmCaveFightAfterSetUp() {
    // Just step 13 is turned back, to 12, so that FightStart runs again. Step 11 stays among the
    // lines before the fight, and 14 stays won.
    if (g_EventStep[kCave] == kCaveFight) g_EventStep[kCave] = kCaveFightStart;
}

// This asks the step and not the win flag, which is still down at steps 29 and 30 while she has
// yet to drop through.
bool CavePassageOpened() { return g_EventStep[kCave] >= kCaveOpens; }
