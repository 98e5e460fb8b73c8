/*
 * Plays three story scenes as numbered steps: an assault with two boss fights, a talk on a pass,
 * and a cure. Each StoryEvent call gives RunEventOf the run table and its event number, and the
 * event's step function shows the line for the current step or, where there is none, runs the
 * walk, fight, blow or fade that belongs to it. g_AdvanceLock keeps the key from skipping those
 * actions, and some of them leave it on for the next line to release. Figures live in the boss
 * records and actor quads, while counters that must last from tick to tick sit in g_EventScratch.
 * The final step of each event calls EndEvent with its flag.
 */
#include "story/events/events_37_39_stronghold.h"

#include <cstdint>

#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/assault_steps.h"
#include "story/events/later_steps.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kRivalStriking = FigureCell(7, 4);
constexpr SheetCell kRivalRisingCut = FigureCells(0, 5, 1, 6);
constexpr SheetCell kOverseerLying = FigureCell(6, 0);
constexpr SheetCell kRivalStanding = FigureCell(0, 0);
constexpr SheetCell kRivalLying = FigureCell(3, 3);
constexpr SheetCell kHerSlash = HeroineSheetCell(0, 4);
constexpr SheetCell kLordStruckDown = FigureCell(0, 3, CellMirror::kInset);
constexpr SheetCell kLordStandingLeft = FigureCell(0, 1, CellMirror::kInset);

using W = PlatformWindow*;

constexpr std::int32_t kFightTuneId = 129;

void FaceLeft() { Pose(g_HeroineSprite, pose::kLaterStandingLeft); }

// ---- event 37: 白砂砦 ----------------------------------------------------------------------------------
constexpr int kFort = 37;
// Steps 0, 9, 10, 17, 22, 23, 41, 42, 43 and 49 are missing because RunFort acts on them. Steps 22
// and 43 do speak, but through ShowLine, since something has to move while the words are up. The
// true on step 11 gives back the key that the first fight leaves locked.
constexpr EventLine kFortLines[] = {
    {1, 1, 56},        {2, 0, 3},   {3, 1, 56},  {4, 0, 3},   {5, 1, 56},  {6, 0, 3},   {7, 1, 56},  {8, 0, 3},
    {11, 1, 57, true}, {12, 0, 3},  {13, 1, 58}, {14, 0, 3},  {15, 1, 58}, {16, 0, 3},  {18, 0, 35}, {19, 0, 19},
    {20, 1, 56},       {21, 0, 35}, {24, 0, 32}, {25, 0, 18}, {26, 0, 35}, {27, 0, 3},  {28, 0, 35}, {29, 0, 35},
    {30, 0, 3},        {31, 0, 35}, {32, 0, 35}, {33, 0, 35}, {34, 0, 35}, {35, 0, 3},  {36, 0, 35}, {37, 0, 3},
    {38, 0, 32},       {39, 0, 32}, {40, 0, 3},  {44, 0, 32}, {45, 0, 3},  {46, 0, 35}, {47, 0, 3},  {48, 0, 3},
};
constexpr float kFortWalkTo = -1472;  // she walks while the scroll is right of this
constexpr float kFortLeaveTo = -12;   // and back left until it is here, the fort's gate
constexpr float kTowerScroll = -7284, kTowerTop = 32;
constexpr int kTower = 102;
constexpr int kRivalPlateColumn = 0, kRivalPlateRow = 13;
constexpr float kRivalStopsAt = 32;  // screen x his left edge walks up to
constexpr float kRivalSpeed = 4, kRivalCloseSpeed = 2;
constexpr std::uint32_t kStrikePauseMs = 1000;
constexpr int kWalkUpToTheFort = 0, kOverseerStart = 9, kOverseerFight = 10, kRivalWalksIn = 17, kRivalStrikes = 22,
              kStrike = 23, kOverseerDown = 24, kRivalStands = 25, kRivalStart = 41, kRivalFight = 42,
              kRivalBeaten = 43, kRivalDown = 45, kToTheGate = 49;
// His box is kept up to date from step 16, one step before he is first drawn, so it already holds
// his place when he comes in.
constexpr int kFirstRivalPlaced = 16, kFirstRivalDrawn = 17;

BossRecord& Overseer() { return g_BossRec09; }
Boss02Record& Rival() { return g_BossRec02; }

// The fight draws its own boss, and FortFigures leaves him out on this step so he is not drawn
// twice. FightTick returns false while the fight goes on; once it returns true the scene goes back
// to the event and the battle mark is cleared.
void OverseerFight(W w, std::int32_t& step) {
    UpdateBoss14(w);
    DrawBoss09(Overseer(), w);
    if (!FightTick(w, Overseer().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 57)) return;
    // The key stays locked on the tick of the last blow, so that blow cannot pass his first word;
    // that line gives it back.
    step += 1;
    g_EventActive = 1;
    g_BossBattle = 0;
}

// 迅's stride: four pictures of his sheet's first row, ten ticks each.
void StrideRival() {
    // The record's decisionTimer serves as the tick counter of the stride, so the four pictures
    // make a cycle of 40 ticks.
    WalkFrames(Rival().body, Rival().decisionTimer,
               {FigureCell(0, 0), FigureCell(1, 0), FigureCell(0, 0), FigureCell(2, 0)}, 10);
}

// She turns to the beaten 牙堂 while 迅 comes up from behind her.
void RivalWalksIn(std::int32_t& step) {
    SettleHeroine();
    // If he faces left she is taken to be on his left, so she must look right to see him;
    // otherwise she looks left. The pose is set again each tick, after SettleHeroine has had its
    // turn at bringing her down.
    const bool herOnHisLeft = Overseer().facing == kBossFacingLeft;
    if (herOnHisLeft)
        Pose(g_HeroineSprite, pose::kLaterStandingRight);
    else
        FaceLeft();
    g_AdvanceLock = 1;
    PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    // He is placed from his world x before the test. At 4 px a tick, a left edge starting at -64
    // would need 24 ticks to reach 32. The next step is a line, so the key is freed here.
    if (BoxLeft(Rival().body) >= kRivalStopsAt) {
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    Rival().worldX += kRivalSpeed;
    StrideRival();
}

// 牙堂's last words stay up while 迅 closes on him (from whichever side 牙堂 lies); then the cut.
void RivalStrikes(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    // The line is shown again on each tick of the approach, and the lock keeps the key from moving
    // past it before the blow lands.
    ShowLine(w, kFort, kRivalStrikes, 1, 58);
    PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    PlaceFigure(Overseer().body, Overseer().worldX, Overseer().worldY);
    if (!SpritesOverlap(Rival().body, Overseer().body)) {
        // The left edges decide the way: with 牙堂 at 300 and 迅 at 32 he moves 2 px right, and with
        // the two swapped 2 px left. Both boxes were placed just above, so the overlap test and
        // this choice use current positions.
        Rival().worldX += BoxLeft(Overseer().body) >= BoxLeft(Rival().body) ? kRivalCloseSpeed : -kRivalCloseSpeed;
        StrideRival();
        return;
    }
    g_AdvanceLock = 0;
    step += 1;
    Sprite& body = Rival().body;
    Pose(body, kRivalStriking);
    Pose(Rival().quad1, kRivalRisingCut);
    // The cut reaches 32 px beyond his right edge and 32 px above his head. A body at 100 to 164
    // across and 320 to 384 down gives a cut at 100 to 196 and 288 to 384. FortFigures draws it on
    // the strike step alone.
    SetSpriteRect(Rival().quad1, BoxLeft(body), BoxRight(body) + 32, BoxTop(body) - 32, BoxBottom(body));
}

void RivalFight(W w, std::int32_t& step) {
    UpdateBoss12(w);
    DrawBoss12(w);
    if (!FightTick(w, Rival().stats.hp, g_BossMaxHp, Readout::kPlain, 0, 33)) return;
    step += 1;
    g_EventActive = 1;
    g_BossBattle = 0;
}

// She comes down from the fight; the key waits until she stands.
void RivalBeaten(W w) {
    // SettleHeroine returns true once she is down, and only then is the key freed. Nothing here
    // raises the step; the player's key press does that.
    if (SettleHeroine()) g_AdvanceLock = 0;
    ShowLine(w, kFort, kRivalBeaten, 0, 35);
}

// Out through the fort's gate to the foot of the tower. The key stays locked on the way: a press here
// would carry the step past the walk and leave her held on the sand for good.
void OutToTheTower() {
    g_AdvanceLock = 1;
    // The walk back starts wherever the fights left the scroll and runs until it reaches -12. Only
    // then is the event closed and the scene switched: scroll, frame number and her height must
    // all change together, or she would stand at the fort's height in the tower.
    if (g_ScrollX < kFortLeaveTo) {
        PlaceHeroine(kAssaultFloorTop);
        WalkHer(kFacingLeft);
        return;
    }
    EndEvent(kFlagFortAssaulted);
    g_ScrollX = kTowerScroll;
    g_GameFrameNo = kTower;
    PlaceHeroine(kTowerTop);
}

void RunFort(W w, std::int32_t& step) {
    // These three steps have lines, so the poses are set before the lookup returns. They put 牙堂 on
    // the ground after the cut, stand 迅 up from his strike, and lay 迅 down after his defeat.
    if (step == kOverseerDown) Pose(Overseer().body, kOverseerLying);
    if (step == kRivalStands) Pose(Rival().body, kRivalStanding);
    if (step == kRivalDown) Pose(Rival().body, kRivalLying);
    if (ShowEventTableLine(w, kFort, kFortLines, step)) return;
    switch (step) {
    case kWalkUpToTheFort: WalkRightUpTo(kFortWalkTo, step); break;
    case kOverseerStart: FightStart(step, kMusicFightGado, Overseer().stats.hp, g_BossMaxHp, kFightTuneId); break;
    case kOverseerFight: OverseerFight(w, step); break;
    case kRivalWalksIn: RivalWalksIn(step); break;
    case kRivalStrikes: RivalStrikes(w, step); break;
    case kStrike:
        // The sound is started before the sleep so that it is heard during the pause. The sleep
        // holds everything for a second before the next line.
        PlayEffect(kSoundSlotHit, g_SoundPath);
        ClockSleepMs(kStrikePauseMs);
        step += 1;
        break;
    case kRivalStart:
        // The second fight of the event has a new opponent, so his name plate is chosen before the
        // fight starts.
        SelectNamePlate(kRivalPlateColumn, kRivalPlateRow);
        FightStart(step, kMusicFightJin, Rival().stats.hp, g_BossMaxHp, kFightTuneId);
        break;
    case kRivalFight: RivalFight(w, step); break;
    case kRivalBeaten: RivalBeaten(w); break;
    case kToTheGate: OutToTheTower(); break;
    default: break;
    }
}

void FortFigures(W w, std::int32_t step) {
    if (step != kOverseerFight) {
        PlaceFigure(Overseer().body, Overseer().worldX, Overseer().worldY);
        DrawBoss09(Overseer(), w);
    }
    // The return comes after 牙堂 has been drawn, so he stays lying there during the second fight,
    // while 迅 is left to RivalFight.
    if (step == kRivalFight) return;
    if (step >= kFirstRivalPlaced) PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    if (step >= kFirstRivalDrawn) DrawBoss02(w);
    if (step == kStrike) DrawSprite(w, Rival().texture, Rival().quad1);
}

// ---- event 38: 鬼頭 on 霧降峠 --------------------------------------------------------------------------
constexpr int kPass = 38;
constexpr EventLine kPassLines[] = {
    {1, 1, 42}, {2, 0, 3},  {3, 1, 42},  {4, 0, 3},  {5, 1, 42},  {6, 0, 3},   {7, 1, 42}, {8, 0, 3},
    {9, 1, 42}, {10, 0, 3}, {11, 1, 42}, {12, 0, 3}, {13, 1, 42}, {14, 1, 42}, {15, 0, 3}, {17, 0, 3},
};
constexpr float kPassWalkTo = -548;
// Screen x is world x plus scroll, so with the scroll near -548 this lies about 228 px left of the
// screen's edge, well out of view.
constexpr float kGeneralLeavesPast = 320;  // world x he walks left past
constexpr float kGeneralSpeed = 2;
constexpr int kWalkUpToTheGeneral = 0, kGeneralLeaves = 16, kPassEnd = 18;

BossRecord& General() { return g_BossRec18; }

void WalkUpToTheGeneral(std::int32_t& step) {
    // WalkingRightTo returns true while she still has ground to cover, so the lines below run
    // once, on arrival.
    if (WalkingRightTo(kPassWalkTo)) return;
    PlaceHeroine(kAssaultFloorTop);
    g_AdvanceLock = 0;
    step += 1;
}

void GeneralLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    General().worldX -= kGeneralSpeed;
    WalkFrames(General().body, General().animCounter,
               {FigureCell(0, 0, CellMirror::kInset), FigureCell(1, 0, CellMirror::kInset),
                FigureCell(0, 0, CellMirror::kInset), FigureCell(2, 0, CellMirror::kInset)},
               10);
    // Unlike a test on his screen box, this one reads only his world x, so it needs no placing
    // first. PassFigures stops drawing him on the following step.
    if (General().worldX >= kGeneralLeavesPast) return;
    g_AdvanceLock = 0;
    step += 1;
}

void RunPass(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kPass, kPassLines, step)) return;
    switch (step) {
    case kWalkUpToTheGeneral: WalkUpToTheGeneral(step); break;
    case kGeneralLeaves: GeneralLeaves(step); break;
    case kPassEnd: EndEvent(kFlagGeneralOnThePass); break;
    default: break;
    }
}

// ---- event 39: the curse cut out of 頼綱 ----------------------------------------------------------------
constexpr int kCure = 39;
constexpr EventLine kCureLines[] = {
    {1, 2, 8},  {2, 0, 19},  {3, 2, 8},  {4, 0, 3},        {5, 2, 8},   {6, 0, 3},  {7, 2, 8},
    {8, 0, 23}, {9, 2, 8},   {10, 0, 3}, {11, 2, 8},       {13, 2, 14}, {14, 0, 3}, {15, 2, 15},
    {16, 0, 3}, {17, 2, 10}, {18, 0, 3}, {21, 2, 8, true}, {22, 2, 10}, {23, 0, 3}, {24, 0, 3},
    {25, 2, 8}, {26, 0, 3},  {27, 0, 3}, {28, 2, 12},      {29, 0, 3},  {30, 2, 8}, {31, 0, 3},
    {32, 2, 8}, {34, 0, 25}, {35, 2, 8}, {36, 2, 10},      {37, 0, 3},
};
constexpr float kCureWalkTo = -892;
constexpr std::int32_t kSlashTicks = 30;
constexpr int kBlasts = 6;
constexpr std::uint32_t kDarkPauseMs = 3000, kBlastPauseMs = 2000;
constexpr int kWalkUpToTheLord = 0, kSlash = 12, kFacesTheGirl = 14, kDarkens = 19, kLightens = 20, kBlastsStep = 33,
              kCureEnd = 38;
constexpr int kLord = 0;  // the checkpoint's first prop

std::int32_t& SlashTicks() { return g_EventScratch[kScratchCureSlashTicks]; }
std::int32_t& Dark() { return g_EventScratch[kScratchCureDark]; }

// One cut, from her left edge to 32 px past her right; he falls.
void Slash(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    Sprite& her = g_HeroineSprite;
    Pose(her, pose::kLaterStrikeRight);
    Pose(g_AttackSprite, kHerSlash);
    SetSpriteRect(g_AttackSprite, BoxLeft(her), BoxRight(her) + 32, BoxTop(her), BoxBottom(her));
    // The counter is expected to start at 0, which makes the sound play once. Counts 0 to 29 draw
    // the slash, 30 ticks in all, and the call that finds 30 ends it and shows the lord struck
    // down.
    if (SlashTicks() == 0) PlayEffect(kSoundSlotHit, g_SoundPath);
    if (SlashTicks() < kSlashTicks) {
        // Event 39 has no figures function, so the slash has to be drawn here.
        DrawSprite(w, g_AttackEffectTexture, g_AttackSprite);
        SlashTicks() += 1;
        return;
    }
    g_AdvanceLock = 0;
    step += 1;
    Pose(g_EventActorQuads[kLord], kLordStruckDown);
}

void Darkens(std::int32_t& step) {
    g_AdvanceLock = 1;
    // Starting from 0, 255 calls bring the fade to full black at 255. The next call sleeps three
    // seconds in the dark and moves on.
    if (Dark() <= 254) {
        Dark() += 1;
        SetFadeAlpha(Dark());
        return;
    }
    ClockSleepMs(kDarkPauseMs);
    step += 1;
}

// The screen comes back with him on his feet.
void Lightens(std::int32_t& step) {
    // The pose changes while the screen is still black, so he is not seen getting up. The fade
    // counts down from the 255 that Darkens left, which is why the two steps must follow each
    // other.
    Pose(g_EventActorQuads[kLord], kLordStandingLeft);
    g_AdvanceLock = 1;
    if (Dark() >= 1) {
        Dark() -= 1;
        SetFadeAlpha(Dark());
        return;
    }
    // The key is still locked here; the line on step 21 is marked true in the table and gives it
    // back.
    step += 1;
}

// All six blasts and the pause pass within a single call, so no lock is needed to protect the
// step.
void Blasts(std::int32_t& step) {
    for (int i = 0; i < kBlasts; ++i) PlayEffect(kSoundSlotBlast, g_SoundPath);
    ClockSleepMs(kBlastPauseMs);
    step += 1;
}

void RunCure(W w, std::int32_t& step) {
    // She turns to the girl before the line of step 14 is shown, since the lookup below returns on
    // that step and she would otherwise keep her striking pose.
    if (step == kFacesTheGirl) FaceLeft();
    if (ShowEventTableLine(w, kCure, kCureLines, step)) return;
    switch (step) {
    case kWalkUpToTheLord: WalkRightUpTo(kCureWalkTo, step); break;
    case kSlash: Slash(w, step); break;
    case kDarkens: Darkens(step); break;
    case kLightens: Lightens(step); break;
    case kBlastsStep: Blasts(step); break;
    case kCureEnd: EndEvent(kFlagCurseCut); break;
    default: break;
    }
}

void PassFigures(PlatformWindow* window, std::int32_t step) {
    if (step <= kGeneralLeaves) {
        PlaceFigure(General().body, General().worldX, General().worldY);
        DrawBoss09(General(), window);
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kFort, RunFort, FortFigures, EventAdvance::kStrict},
    {kPass, RunPass, PassFigures, EventAdvance::kStrict},
    {kCure, RunCure, nullptr, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent37(PlatformWindow* window) { RunEventOf(window, kRuns, kFort); }

void StoryEvent38(PlatformWindow* window) { RunEventOf(window, kRuns, kPass); }

void StoryEvent39(PlatformWindow* window) { RunEventOf(window, kRuns, kCure); }
