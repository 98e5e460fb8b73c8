#include "story/events/events_40_41_return_fights.h"

#include <cstdint>

#include "bosses/boss18_kito.h"
#include "bosses/boss19_hayate.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/wall.h"
#include "story/events/assault_steps.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kGeneralFighting = FigureCell(7, 1);
constexpr SheetCell kDuelistFacingLeft = FigureCell(0, 2, CellMirror::kInset);
constexpr SheetCell kDuelistFacingRight = FigureCell(0, 2);
constexpr SheetCell kDuelistClashLeft = FigureCell(4, 2, CellMirror::kInset);
constexpr SheetCell kDuelistClashRight = FigureCell(4, 2);
constexpr SheetCell kDuelistLying = FigureCell(0, 4);
constexpr SheetCell kRivalStanding = FigureCell(0, 0);

using W = PlatformWindow*;

constexpr std::int32_t kFightTuneId = 129;
constexpr float kWalkInTo = -804;  // both walk her in while the scroll is right of this

void FacingLeft() { Pose(g_HeroineSprite, pose::kLaterStandingLeft); }
void FacingRight() { Pose(g_HeroineSprite, pose::kLaterStandingRight); }

// ---- event 40: 鬼頭 in the street of 鳴瀬 --------------------------------------------------------------
constexpr int kStreet = 40;
constexpr EventLine kStreetLines[] = {
    {1, 1, 42}, {2, 0, 3}, {3, 1, 42}, {4, 0, 20}, {5, 1, 42}, {8, 0, 3, true}, {9, 0, 3},
};
constexpr float kStreetLeftEnd = -52, kStreetRightEnd = -2580;  // the street's two ends
constexpr std::uint32_t kQuietPauseMs = 1000;
constexpr int kWalkIntoTheStreet = 0, kGeneralStart = 6, kGeneralFight = 7, kQuiet = 10, kFree = 11;

BossRecord& General() { return g_BossRec18; }

void GeneralFight(W w, std::int32_t& step) {
    UpdateBoss18(w);
    DrawBoss09(General(), w);
    if (!FightTick(w, General().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 42)) return;
    // The key stays locked on the tick of the last blow, so that blow cannot pass her first word;
    // that line gives it back.
    step += 1;
    g_EventActive = 1;
    g_BossBattle = 0;
    Pose(General().body, kGeneralFighting);
}

// She walks where she likes; reaching either end of the street ends the event, and the street's
// exit there takes her on in the same tick.
void FreeInTheStreet() {
    g_EventActive = 0;
    if (g_ScrollX < kStreetLeftEnd && g_ScrollX > kStreetRightEnd) return;
    g_EventFlags[kFlagGeneralInTheStreet] = 1;
    g_AdvanceLock = 1;
}

void RunStreet(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kStreet, kStreetLines, step)) return;
    switch (step) {
    case kWalkIntoTheStreet: WalkRightUpTo(kWalkInTo, step); break;
    case kGeneralStart: FightStart(step, kMusicFightKito, General().stats.hp, g_BossMaxHp, kFightTuneId); break;
    case kGeneralFight: GeneralFight(w, step); break;
    case kQuiet:
        ClockSleepMs(kQuietPauseMs);
        step += 1;
        break;
    case kFree: FreeInTheStreet(); break;
    default: break;
    }
}

// ---- event 41: 疾風's one pass at 白砂砦 -------------------------------------------------------------
constexpr int kDuel = 41;
constexpr EventLine kDuelLines[] = {
    {1, 1, 43},  {2, 0, 3},   {3, 1, 43},  {4, 0, 3},   {5, 1, 43},        {6, 0, 3},   {7, 1, 43},
    {8, 0, 20},  {9, 1, 43},  {10, 1, 43}, {11, 0, 20}, {16, 1, 43, true}, {17, 0, 3},  {18, 0, 3},
    {20, 0, 35}, {21, 0, 3},  {22, 0, 35}, {23, 0, 3},  {24, 0, 35},       {25, 0, 3},  {26, 0, 35},
    {27, 0, 3},  {28, 0, 35}, {29, 0, 3},  {30, 0, 35}, {32, 0, 3},        {33, 0, 35}, {34, 0, 3},
    {35, 0, 35}, {36, 0, 35}, {37, 0, 35}, {38, 0, 3},  {39, 0, 35},       {40, 0, 3},
};
constexpr float kClashAt = 332;  // screen x where the duelist stands as they cross
constexpr float kRivalOnScreen = 0;
constexpr float kRivalSpeed = 4;
constexpr float kDuelLeaveTo = -12;
constexpr float kTowerScroll = -7284, kTowerTop = 32;
constexpr int kTower = 102;
constexpr std::int32_t kLastPass = 2;
constexpr std::uint32_t kLandedPauseMs = 1000, kPassPauseMs = 1000, kAfterClashPauseMs = 2000, kTurnPauseMs = 3000,
                        kLeavePauseMs = 1000;
constexpr int kWalkUpToTheDuel = 0, kDuelStart = 12, kDuelFight = 13, kLanding = 14, kClash = 15, kDuelistDown = 16,
              kRivalFaced = 18, kRivalComes = 19, kDuelistStands = 29, kTurnWait = 30, kTurns = 31, kBackToHim = 34,
              kOutToTheTower = 41;
constexpr int kFirstRivalPlaced = 18, kFirstRivalDrawn = 19;

Boss19Record& Duelist() { return g_BossRec19; }
Boss02Record& Rival() { return g_BossRec02; }
std::int32_t& DuelTicks() { return g_EventScratch[kScratchDuelTicks]; }

// Where the two stand to each other in the landing and the clash.
bool HerLeftOfHim() { return BoxRight(g_HeroineSprite) - 16 < BoxLeft(Duelist().body) + 16; }

void DuelFight(W w, std::int32_t& step) {
    UpdateBoss19(w);
    DrawBoss19(Duelist(), w);
    if (!FightTick(w, Duelist().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 43)) return;
    g_EventActive = 1;
    PlaceHeroine(BoxTop(g_HeroineSprite));
    step += 1;
    DuelTicks() = 0;
    Duelist().partLive[0] = 0;
    g_BossBattle = 0;
}

// Both come down, face to face; the clash waits until both stand (on the usual row, or on
// whatever floor the fight left either of them on).
void Landing(std::int32_t& step) {
    if (HerLeftOfHim()) {
        FacingRight();
        Pose(Duelist().body, kDuelistFacingLeft);
    } else {
        FacingLeft();
        Pose(Duelist().body, kDuelistFacingRight);
    }
    UpdateHeroineGravity();
    ApplyGravity(Duelist().body, Duelist().worldY, Duelist().fall);
    if (OnAFloor(g_HeroineSprite) && OnAFloor(Duelist().body)) {
        ClockSleepMs(kLandedPauseMs);
        DuelTicks() = 0;
        step += 1;
        return;
    }
    DuelTicks() += 1;
}

// They cross once: three passes, a second's stillness each, the blade's sound on the first.
void Clash(std::int32_t& step) {
    ClockSleepMs(kPassPauseMs);
    if (HerLeftOfHim()) {
        Pose(g_HeroineSprite, pose::kLaterStrikeRight);
        Pose(Duelist().body, kDuelistClashLeft);
        g_ScrollX = kClashAt - Duelist().worldX;
    } else {
        Pose(g_HeroineSprite, pose::kLaterStrikeLeft);
        Pose(Duelist().body, kDuelistClashRight);
        Duelist().worldX = kClashAt - g_ScrollX;
    }
    if (DuelTicks() == 0) PlayEffect(kSoundSlotHit, g_SoundPath);
    if (DuelTicks() == kLastPass) {
        ClockSleepMs(kAfterClashPauseMs);
        step += 1;
    }
    DuelTicks() += 1;
}

void RivalComes(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    if (BoxLeft(Rival().body) >= kRivalOnScreen) {
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    Rival().worldX += kRivalSpeed;
}

// She turns to the duelist a moment, in silence.
void TurnsAway(std::int32_t& step) {
    if (DuelTicks() == 0) {
        FacingRight();
        DuelTicks() = 1;
        return;
    }
    ClockSleepMs(kTurnPauseMs);
    step += 1;
}

// Out through the fort's gate to the foot of the tower.
void OutAgain() {
    g_AdvanceLock = 1;
    if (g_ScrollX < kDuelLeaveTo) {
        PlaceHeroine(kAssaultFloorTop);
        WalkHer(kFacingLeft);
        return;
    }
    ClockSleepMs(kLeavePauseMs);
    g_ScrollX = kTowerScroll;
    EndEvent(kFlagDuelistFallen);
    g_GameFrameNo = kTower;
    PlaceHeroine(kTowerTop);
}

void RunDuel(W w, std::int32_t& step) {
    if (step == kDuelistDown) Pose(Duelist().body, kDuelistLying);
    if (step == kRivalFaced) {
        FacingLeft();
        Pose(Rival().body, kRivalStanding);
    }
    if (step == kDuelistStands) Pose(Duelist().body, kDuelistFacingLeft);
    if (step == kTurnWait) DuelTicks() = 0;
    if (step == kBackToHim) FacingLeft();
    if (ShowEventTableLine(w, kDuel, kDuelLines, step)) return;
    switch (step) {
    case kWalkUpToTheDuel: WalkRightUpTo(kWalkInTo, step); break;
    case kDuelStart: FightStart(step, kMusicFightHayate, Duelist().stats.hp, g_BossMaxHp, kFightTuneId); break;
    case kDuelFight: DuelFight(w, step); break;
    case kLanding: Landing(step); break;
    case kClash: Clash(step); break;
    case kRivalComes: RivalComes(step); break;
    case kTurns: TurnsAway(step); break;
    case kOutToTheTower: OutAgain(); break;
    default: break;
    }
}

void DuelFigures(W w, std::int32_t step) {
    if (g_EventActive != 0) {
        PlaceFigure(Duelist().body, Duelist().worldX, Duelist().worldY);
        DrawBoss19(Duelist(), w);
    }
    if (step >= kFirstRivalPlaced) PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    if (step >= kFirstRivalDrawn) DrawBoss02(w);
}

void StreetFigures(PlatformWindow* window, std::int32_t step) {
    if (g_EventActive != 0 || step == kFree) {
        PlaceFigure(General().body, General().worldX, General().worldY);
        DrawBoss09(General(), window);
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kStreet, RunStreet, StreetFigures, EventAdvance::kStrict},
    {kDuel, RunDuel, DuelFigures, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent40(PlatformWindow* window) { RunEventOf(window, kRuns, kStreet); }

void StoryEvent41(PlatformWindow* window) { RunEventOf(window, kRuns, kDuel); }
