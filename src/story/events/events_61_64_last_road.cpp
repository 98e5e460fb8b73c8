/*
 * Plays four story scenes as numbered steps: a fight in an entrance hall, a gift, a long talk
 * between four figures and the last fight. On a tick, an event's step function first offers the
 * step to its line table, and a step without a line there falls through to an action: a walk, a
 * fight, a fade or the end. The figures' function then places and draws whoever stands in the
 * scene, as long as g_EventActive is set. The boss records carry positions and walk counters from
 * tick to tick, so an action moves worldX and the drawing turns it into the sprite box that the
 * next tick's distance tests read. g_AdvanceLock holds back the key while an action runs.
 */
#include "story/events/events_61_64_last_road.h"

#include <cstdint>

#include "bosses/boss15_sogetsu.h"
#include "bosses/boss28_utsuro.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/assault_steps.h"
#include "story/events/figure_stride.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

// Ticks spent in the silence of event 64. LastFight zeroes it on the win, long before the silence
// step reads it.
std::int32_t g_LastSilenceTicks = 0;
// const gives this name internal linkage, so the fox mask event's source can define its own
// kStartValues without a clash at link time.
const StartValues kStartValues(kStoryPart, g_LastSilenceTicks);

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kFoxStanding = FigureCell(3, 0, CellMirror::kInset);
constexpr SheetCell kCompanionWalkingLeft = FigureCell(0, 0, CellMirror::kExact);
constexpr SheetCell kCompanionFacingRight = FigureCell(0, 0);
constexpr SheetCell kHollowWalkingLeft = FigureCell(0, 0, CellMirror::kExact);
constexpr SheetCell kHollowFacingLeft = FigureCell(0, 0, CellMirror::kInset);

using W = PlatformWindow*;

constexpr float kFloorTop = 320;
// Turns a scroll into a world position: world x = 300 - g_ScrollX, so at scroll -5240 she stands
// at 5540.
constexpr float kHeroineScreenX = 300;
constexpr float kFigureSpeed = 2;

// Her walk toward a scroll: true once the view has come to it.
bool WalkedLeftTo(float scroll) {
    // Walking left raises g_ScrollX and walking right lowers it, hence the opposite tests in the
    // two helpers. A view already past the target counts as arrived: for -6000, a start at -6400
    // walks, while a start at -5500 returns true at once without a step.
    if (g_ScrollX >= scroll) return true;
    WalkHer(kFacingLeft);
    return false;
}
bool WalkedRightTo(float scroll) {
    if (g_ScrollX <= scroll) return true;
    WalkHer(kFacingRight);
    return false;
}

// Every action below ends with the key still locked; the line after it gives the key back, so a
// press made as the action ends cannot pass that line unseen.

// ---- event 61: 黒曜 in the entrance hall ------------------------------------------------------------
constexpr int kGuardian = 61;
constexpr float kGuardianWalkTo = -6000;
// The numbers missing from the line table are the actions. FightStart takes the step from 17 to
// the fight at 18, and the talk resumes at 19.
constexpr int kGuardianWalkUp = 0, kGuardianFightStart = 17, kGuardianFight = 18, kGuardianFade = 23, kGuardianEnd = 25;
constexpr std::int32_t kGuardianTuneId = 30;
// The entries marked true follow an action: 1 after the walk, 19 after the fight, 24 after the
// fade. A new action needs its number left out of this table and the mark on the line after it.
constexpr EventLine kGuardianLines[] = {
    {1, 1, 18, true}, {2, 0, 3},  {3, 1, 18},        {4, 0, 3},   {5, 1, 18},  {6, 0, 3},   {7, 1, 18},
    {8, 0, 3},        {9, 1, 18}, {10, 0, 3},        {11, 1, 18}, {12, 0, 3},  {13, 1, 18}, {14, 0, 3},
    {15, 1, 18},      {16, 0, 3}, {19, 1, 18, true}, {20, 0, 3},  {21, 1, 18}, {22, 0, 3},  {24, 0, 3, true},
};

// The same record serves the guardians of events 58 and 59, so whatever those fights leave in it
// is seen here too.
Boss25Record& Guardian() { return g_BossRec25; }
// This fade uses slot 0 of g_EventFadeAlpha, while events 57 to 59 use slots 3 to 5 of
// g_EventFadeCountdown.
std::int32_t& GuardianFadeAlpha() { return g_EventFadeAlpha[0]; }

// g_EventActive is set on each tick of the walk, so GuardianFigures already draws the guardian
// while she comes up to it.
void GuardianWalkUp(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (!WalkedLeftTo(kGuardianWalkTo)) return;
    StandFacingLeft();
    step += 1;
}

void GuardianFight(W w, std::int32_t& step) {
    UpdateBoss27(w);
    DrawBoss24(Guardian(), w);
    if (!FightTick(w, Guardian().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 18)) return;
    EndLaterFight(step);
    g_AdvanceLock = 1;
    // Clears what was still in the air when the fight ended, so no shot is left live in the record
    // for the talk.
    for (std::int32_t& f : Guardian().shotFlags) f = 0;
}

// Beaten, it rises pale and fades while its last word stands.
void GuardianFades(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    ShowLine(w, kGuardian, kGuardianFade, 1, 18);
    if (FadeBeatenFigure(Guardian().body, Guardian().worldY, GuardianFadeAlpha())) step += 1;
}

void RunGuardian(W w, std::int32_t& step) {
    // A step with a line ends here and does not reach the switch, so a number must not be both a
    // line and an action in this event.
    if (ShowEventTableLine(w, kGuardian, kGuardianLines, step)) return;
    switch (step) {
    case kGuardianWalkUp: GuardianWalkUp(step); break;
    case kGuardianFightStart:
        FightStart(step, kMusicFightKokuyo, Guardian().stats.hp, g_BossMaxHp, kGuardianTuneId);
        break;
    case kGuardianFight: GuardianFight(w, step); break;
    case kGuardianFade: GuardianFades(w, step); break;
    default:
        // Tested with >= so that a step beyond 25 ends the event as well instead of leaving it
        // stuck.
        if (step >= kGuardianEnd) EndEvent(kFlagFourthGuardianBeaten);
        break;
    }
}

// ---- event 62: 蒼月's gift ------------------------------------------------------------------------
constexpr int kGift = 62;
constexpr float kGiftWalkTo = -196;
// A world position: with the view at scroll -196 it lies at 816 on screen, well to the right of
// her place at 300.
constexpr float kFoxStartX = 1012;
constexpr float kFoxStopsShort = 64;  // he stops this far right of her
// Also a world position, 124 on screen at scroll -196, so on his way out he walks left past her.
constexpr float kFoxLeavesAt = 320;
constexpr int kGiftWalkBack = 0, kFoxComes = 1, kSheFacesFox = 3, kFoxLeaves = 18, kGiftEnd = 19;
constexpr EventLine kGiftLines[] = {
    {2, 0, 53, true}, {3, 0, 3},  {4, 0, 53},  {5, 0, 3},  {6, 0, 53},  {7, 0, 3},  {8, 0, 53},  {9, 0, 3},
    {10, 0, 53},      {11, 0, 3}, {12, 0, 53}, {13, 0, 3}, {14, 0, 53}, {15, 0, 3}, {16, 0, 53}, {17, 2, 2},
};
// The first cell is the same as kFoxStanding, so he comes to rest in a pose of his own walk.
constexpr SheetCell kFoxWalkLeft[3] = {FigureCell(3, 0, CellMirror::kInset), FigureCell(4, 0, CellMirror::kInset),
                                       FigureCell(5, 0, CellMirror::kInset)};

Boss15Record& Fox() { return g_BossRec15; }

// Moves the record and picks the walking cell, but leaves the sprite box alone; GiftFigures moves
// the box when it places him.
void FoxStride() {
    Fox().worldX -= kLaterWalkSpeed;
    WalkActor(Fox().body, Fox().animCounter, kFoxWalkLeft[0], kFoxWalkLeft[1], kFoxWalkLeft[2]);
}
void FoxStands() { Pose(Fox().body, kFoxStanding); }

void GiftWalkBack(W w, std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (!WalkedLeftTo(kGiftWalkTo)) return;
    StandFacingLeft();
    // He is set up here whether or not the hall's set-up placed him.
    InitBoss15(w);
    // Set after InitBoss15 so that the scene's own start position is the one that stands.
    Fox().worldX = kFoxStartX;
    Fox().worldY = kFloorTop;
    step += 1;
}

void FoxComes(std::int32_t& step) {
    g_AdvanceLock = 1;
    // Measured between the two sprite boxes. At a gap of exactly 64 he still takes one more
    // stride, and he stops on the first tick that finds it smaller.
    if (BoxLeft(Fox().body) >= BoxRight(g_HeroineSprite) + kFoxStopsShort) {
        FoxStride();
        return;
    }
    FoxStands();
    step += 1;
}

// He walks off; the blades are hers once he has gone.
void FoxLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Fox().worldX > kFoxLeavesAt) {
        FoxStride();
        return;
    }
    // Granted on the single tick that leaves this step, so it is not written again while he walks.
    g_WeaponOwned[kWeaponTwinBloodDrinkers] = 1;
    FoxStands();
    // Unlike the other actions, this one gives the key back itself, because the end of the event
    // follows it and no line could do so.
    g_AdvanceLock = 0;
    step += 1;
}

void RunGift(W w, std::int32_t& step) {
    // Step 3 is also a line, so the turn has to come before the table call, which returns early.
    if (step == kSheFacesFox) StandFacingRight();
    if (ShowEventTableLine(w, kGift, kGiftLines, step)) return;
    switch (step) {
    case kGiftWalkBack: GiftWalkBack(w, step); break;
    case kFoxComes: FoxComes(step); break;
    case kFoxLeaves: FoxLeaves(step); break;
    default:
        if (step >= kGiftEnd) EndEvent(kFlagFoxGiftTaken);
        break;
    }
}

// ---- event 63: 迅 in the shore town ----------------------------------------------------------------
constexpr int kPeace = 63;
// Step 0 is a spoken line with its own code in RunPeace; 10, 38 and 60 are the walks between the
// talks.
constexpr int kCompanionGreets = 0, kRivalComes = 10, kRivalGoes = 38, kCompanionComes = 60, kPeaceEnd = 61;
constexpr float kRivalStopsShort = 32;  // he stops this far left of 小夜
// Compared with the right edge of his sprite box, so he is wholly out of view, with 64 pixels to
// spare, when he stops.
constexpr float kRivalOffScreen = -64;
constexpr EventLine kPeaceLines[] = {
    {1, 0, 3},   {2, 2, 10},        {3, 0, 3},   {4, 2, 10},  {5, 0, 3},        {6, 2, 10},  {7, 0, 3},   {8, 2, 10},
    {9, 0, 25},  {11, 0, 38, true}, {12, 0, 25}, {13, 0, 38}, {14, 0, 3},       {15, 2, 10}, {16, 0, 38}, {17, 0, 3},
    {18, 2, 10}, {19, 0, 38},       {20, 0, 3},  {21, 0, 38}, {22, 0, 3},       {23, 0, 38}, {24, 2, 10}, {25, 0, 3},
    {26, 2, 10}, {27, 0, 3},        {28, 0, 38}, {29, 2, 10}, {30, 0, 38},      {31, 0, 3},  {32, 0, 38}, {33, 2, 10},
    {34, 0, 3},  {35, 0, 38},       {36, 0, 3},  {37, 0, 38}, {39, 0, 3, true}, {40, 2, 10}, {41, 0, 3},  {42, 2, 10},
    {43, 0, 3},  {44, 2, 10},       {45, 0, 3},  {46, 2, 10}, {47, 0, 3},       {48, 2, 10}, {49, 2, 10}, {50, 2, 10},
    {51, 0, 3},  {52, 2, 10},       {53, 0, 3},  {54, 2, 10}, {55, 2, 10},      {56, 0, 3},  {57, 2, 10}, {58, 0, 3},
    {59, 2, 10},
};
constexpr SheetCell kRivalWalk[3] = {FigureCell(0, 4), FigureCell(1, 4), FigureCell(2, 4)};
constexpr SheetCell kRivalWalkLeft[3] = {FigureCell(0, 4, CellMirror::kExact), FigureCell(1, 4, CellMirror::kExact),
                                         FigureCell(2, 4, CellMirror::kExact)};
constexpr SheetCell kCompanionWalk[3] = {FigureCell(0, 0), FigureCell(1, 0), FigureCell(2, 0)};
constexpr SheetCell kCompanionWalkLeft[3] = {FigureCell(0, 0, CellMirror::kExact), FigureCell(1, 0, CellMirror::kExact),
                                             FigureCell(2, 0, CellMirror::kExact)};

Boss11Record& Companion() { return g_BossRec11; }
Boss20Record& Rival() { return g_BossRec20; }

// Taking the cells as a reference to an array of three makes the compiler refuse a walk of another
// length. The sign of dx and the cells must agree, or he would slide backwards.
void RivalStride(float dx, const SheetCell (&walk)[3]) {
    Rival().worldX += dx;
    WalkActor(Rival().body, Rival().animCounter, walk[0], walk[1], walk[2]);
}

void RivalComes(std::int32_t& step) {
    g_AdvanceLock = 1;
    // With the left edge of 小夜 at 400, he walks while his right edge is below 368 and stops once
    // it reaches that.
    if (BoxRight(Rival().body) < BoxLeft(Companion().body) - kRivalStopsShort) {
        RivalStride(kLaterWalkSpeed, kRivalWalk);
        return;
    }
    step += 1;
}

void RivalGoes(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (BoxRight(Rival().body) > kRivalOffScreen) {
        RivalStride(-kLaterWalkSpeed, kRivalWalkLeft);
        return;
    }
    step += 1;
}

// 小夜 walks up to her until the two touch. She walks toward whichever side the heroine stands on,
// so that an entry from the town's other side, with the heroine to her left, still ends the scene.
void CompanionComes(std::int32_t& step) {
    g_AdvanceLock = 1;
    // Tested before she moves, on the boxes of the last drawing, so if they already touch the step
    // ends without a stride.
    if (SpritesOverlap(Companion().body, g_HeroineSprite)) {
        step += 1;
        return;
    }
    // Worked out afresh on each tick from the left edges: with the heroine's at 300 and hers at
    // 500 she moves 2 pixels left, and with the two swapped 2 pixels right.
    const bool toTheRight = BoxLeft(g_HeroineSprite) >= BoxLeft(Companion().body);
    const SheetCell* walk = toTheRight ? kCompanionWalk : kCompanionWalkLeft;
    Companion().worldX += toTheRight ? kFigureSpeed : -kFigureSpeed;
    WalkActor(Companion().body, Companion().animCounter, walk[0], walk[1], walk[2]);
}

void RunPeace(W w, std::int32_t& step) {
    // The scene opens on a line instead of a walk, so the key is free from the first tick. This
    // step is absent from kPeaceLines and has to be handled before the table is asked.
    if (step == kCompanionGreets) {
        g_EventActive = 1;
        g_AdvanceLock = 0;
        Pose(Companion().body, kCompanionWalkingLeft);
        ShowLine(w, kPeace, kCompanionGreets, 2, 10, 0, kTextBlack);
        return;
    }
    if (ShowEventTableLine(w, kPeace, kPeaceLines, step)) return;
    switch (step) {
    case kRivalComes: RivalComes(step); break;
    case kRivalGoes: RivalGoes(step); break;
    case kCompanionComes: CompanionComes(step); break;
    default:
        if (step >= kPeaceEnd) EndEvent(kFlagRivalAtPeace);
        break;
    }
}

// ---- event 64: the 虚 on 終の原 --------------------------------------------------------------------
constexpr int kLast = 64;
constexpr float kLastWalkTo = -5240;
constexpr float kCompanionStandsBack = 32;  // 小夜 steps back until this far left of her
constexpr float kCompanionOffScreen = -96;
// Steps 2 and 36 are lines that also change a pose; the others named here have no line and run as
// actions.
constexpr int kLastWalkUp = 0, kCompanionStepsBack = 1, kHollowTurns = 2, kCompanionLeaves = 28, kLastFightStart = 32,
              kLastFight = 33, kSheFacesIt = 36, kSilence = 45, kLastEnd = 46;
constexpr std::int32_t kLastTuneId = 33;
// The count is tested with > before it is raised: 61 ticks take it from 0 to 61, and the stroke
// falls on the 62nd.
constexpr std::int32_t kSilenceTicks = 60;
constexpr std::uint32_t kSilencePauseMs = 3000;
constexpr float kWakingScroll = -2292;
constexpr std::int32_t kPlainSetUp = 136;
constexpr EventLine kLastLines[] = {
    {2, 1, 13, true}, {3, 0, 3},         {4, 1, 13},  {5, 2, 10},  {6, 1, 13},  {7, 0, 3},         {8, 1, 13},
    {9, 1, 13},       {10, 1, 13},       {11, 1, 13}, {12, 1, 13}, {13, 0, 3},  {14, 1, 13},       {15, 0, 3},
    {16, 1, 13},      {17, 1, 13},       {18, 0, 3},  {19, 1, 13}, {20, 1, 13}, {21, 0, 3},        {22, 1, 13},
    {23, 0, 3},       {24, 2, 10},       {25, 1, 13}, {26, 0, 3},  {27, 2, 10}, {29, 1, 13, true}, {30, 0, 3},
    {31, 1, 13},      {34, 0, 18, true}, {35, 1, 13}, {36, 0, 3},  {37, 1, 13}, {38, 0, 3},        {39, 1, 13},
    {40, 0, 3},       {41, 1, 13},       {42, 0, 3},  {43, 1, 13}, {44, 0, 3},
};
constexpr FigureWalk kCompanionStride{{0, 1, 2}, 0};

Boss28Record& Hollow() { return g_BossRec28; }

// Event 64 paces this walk by stateTimer through StrideFigure, where event 63 uses animCounter and
// WalkActor for the same figure.
void CompanionStrideLeft() {
    Companion().worldX -= kFigureSpeed;
    StrideFigure(Companion().body, Companion().stateTimer, kCompanionStride, kFacingLeft);
}
void CompanionStandsRight() { Pose(Companion().body, kCompanionFacingRight); }

void LastWalkUp(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (!WalkedRightTo(kLastWalkTo)) return;
    // Puts 小夜 at the heroine's own place, taken from the real scroll and not from kLastWalkTo, so
    // a walk that overshoots does not shift her. LastFigures leaves her out until step 1, when she
    // starts to step back.
    Companion().worldX = kHeroineScreenX - g_ScrollX;
    Companion().worldY = kFloorTop;
    StandFacingRight();
    step += 1;
}

// 小夜 steps back from beside her, or walks off out of the fight's way.
void CompanionWalksBack(std::int32_t& step, bool offScreen) {
    g_AdvanceLock = 1;
    // Both tests look at her right edge. If the heroine's left edge is at 300, stepping back ends
    // at 268 or less; leaving ends below -96, a limit that does not depend on the heroine.
    const bool there = offScreen ? BoxRight(Companion().body) < kCompanionOffScreen
                                 : BoxRight(Companion().body) <= BoxLeft(g_HeroineSprite) - kCompanionStandsBack;
    if (!there) {
        CompanionStrideLeft();
        return;
    }
    CompanionStandsRight();
    step += 1;
}

void LastFightStarts(std::int32_t& step) {
    FightStart(step, kMusicFightLast, Hollow().stats.hp, g_BossMaxHp, kLastTuneId);
    // LastFight draws the opponent itself. With g_EventActive at 0, LastFigures stays out of it
    // and the figure is not drawn twice. Both values are set after FightStart so that they are the
    // ones that hold.
    g_EventActive = 0;
    g_AdvanceLock = 1;
}

void LastFight(W w, std::int32_t& step) {
    UpdateBoss28(w);
    DrawBoss28(w);
    if (!FightTick(w, Hollow().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 12)) return;
    EndLaterFight(step);
    g_AdvanceLock = 1;
    for (std::int32_t& f : Hollow().partLive) f = 0;
    // Reset here, so that a fight won a second time gets its full silence again.
    g_LastSilenceTicks = 0;
}

// Black at once and no sound; after a second's silence the last stroke.
void Silence(std::int32_t& step) {
    g_AdvanceLock = 1;
    // The stop and the black are repeated on each tick of the step, so nothing can bring back
    // sound or picture while the count runs.
    StopEventMusic();
    SetFadeAlpha(255);
    if (g_LastSilenceTicks > kSilenceTicks) {
        PlayEffect(kSoundSlotHit, g_SoundPath);
        step += 1;
        // The pause comes after the stroke has begun and the step has moved on: the screen stays
        // black for three seconds before LastEnd gets its turn.
        ClockSleepMs(kSilencePauseMs);
        return;
    }
    g_LastSilenceTicks += 1;
}

// The plain is set up afresh with the fight won; she wakes there. The step stays here.
void LastEnd() {
    // At scroll -2292 she wakes at world x 2592, far back from where she met the 虚 at about 5540.
    g_ScrollX = kWakingScroll;
    EndEvent(kFlagLastFightWon);
    g_GameFrameNo = kPlainSetUp;
}

// The poses come before the table call because steps 2 and 36 hold lines and return there. They
// are set again on each tick of their step, which does no harm.
void RunLast(W w, std::int32_t& step) {
    if (step == kLastWalkUp) Pose(Hollow().body, kHollowWalkingLeft);
    if (step == kHollowTurns) Pose(Hollow().body, kHollowFacingLeft);
    if (step == kSheFacesIt) StandFacingRight();
    if (ShowEventTableLine(w, kLast, kLastLines, step)) return;
    switch (step) {
    case kLastWalkUp: LastWalkUp(step); break;
    case kCompanionStepsBack: CompanionWalksBack(step, false); break;
    case kCompanionLeaves: CompanionWalksBack(step, true); break;
    case kLastFightStart: LastFightStarts(step); break;
    case kLastFight: LastFight(w, step); break;
    case kSilence: Silence(step); break;
    case kLastEnd: LastEnd(); break;
    default: break;
    }
}

// Stands in for the fight's own drawing while the scene is held, and keeps her falling to the
// ground during the talk. The figure is placed before it is drawn, since drawing uses the box that
// placing sets.
void GuardianFigures(PlatformWindow* window, std::int32_t) {
    if (g_EventActive != 0) {
        PlaceFigure(Guardian().body, Guardian().worldX, Guardian().worldY);
        DrawBoss24(Guardian(), window);
        UpdateHeroineGravity();
    }
}

void GiftFigures(PlatformWindow* window, std::int32_t) {
    if (g_EventActive != 0) {
        PlaceFigure(Fox().body, Fox().worldX, Fox().worldY);
        // Draws just his body quad with the record's texture.
        DrawSprite(window, Fox().texture, Fox().body);
        UpdateHeroineGravity();
    }
}

void PeaceFigures(PlatformWindow* window, std::int32_t step) {
    if (g_EventActive != 0) {
        PlaceFigure(Companion().body, Companion().worldX, Companion().worldY);
        DrawBoss11(window);
        UpdateHeroineGravity();
        // 迅 is in the scene from the walk in to the walk out. After step 38 he is past the left
        // edge, so dropping him is not seen.
        if (step >= kRivalComes && step <= kRivalGoes) {
            PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
            DrawBoss20(Rival(), window);
        }
    }
}

void LastFigures(PlatformWindow* window, std::int32_t step) {
    if (g_EventActive != 0) {
        PlaceFigure(Hollow().body, Hollow().worldX, Hollow().worldY);
        DrawBoss28(window);
        UpdateHeroineGravity();
        // 小夜 is drawn from her step back until she has walked out of view, so the fight and the
        // talk after it go on without her.
        if (step >= kCompanionStepsBack && step <= kCompanionLeaves) {
            PlaceFigure(Companion().body, Companion().worldX, Companion().worldY);
            DrawBoss11(window);
        }
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kGuardian, RunGuardian, GuardianFigures, EventAdvance::kLoose},
    {kGift, RunGift, GiftFigures, EventAdvance::kLoose},
    {kPeace, RunPeace, PeaceFigures, EventAdvance::kLoose},
    {kLast, RunLast, LastFigures, EventAdvance::kLoose},
};

}  // namespace

// The number picks the row of kRuns, so a new event needs both a row there and an entry function
// like these.
void StoryEvent61(PlatformWindow* window) { RunEventOf(window, kRuns, kGuardian); }

void StoryEvent62(PlatformWindow* window) { RunEventOf(window, kRuns, kGift); }

void StoryEvent63(PlatformWindow* window) { RunEventOf(window, kRuns, kPeace); }

void StoryEvent64(PlatformWindow* window) { RunEventOf(window, kRuns, kLast); }
