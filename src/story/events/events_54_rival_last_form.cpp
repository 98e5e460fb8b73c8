#include "story/events/events_54_rival_last_form.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "engine/data_files.h"
#include "field/movement.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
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

// The figures' cells as this file poses them.
constexpr SheetCell kRivalStanding = FigureCell(0, 0);

using W = PlatformWindow*;

constexpr int kPass = 54;
constexpr EventLine kPassLines[] = {
    {1, 0, 3},   {2, 0, 3},   {5, 0, 35},  {6, 0, 25},  {7, 0, 35},  {8, 0, 35},  {9, 0, 3},   {10, 0, 35}, {11, 0, 3},
    {12, 0, 35}, {13, 0, 3},  {14, 0, 35}, {15, 0, 3},  {16, 0, 3},  {17, 0, 3},  {18, 0, 35}, {19, 0, 35}, {20, 0, 35},
    {21, 0, 3},  {22, 0, 35}, {23, 0, 23}, {24, 0, 35}, {25, 0, 3},  {26, 0, 37}, {27, 0, 3},  {28, 0, 37}, {29, 0, 37},
    {30, 0, 25}, {33, 0, 35}, {34, 0, 25}, {35, 0, 35}, {36, 0, 3},  {37, 0, 35}, {38, 0, 3},  {39, 0, 35}, {40, 0, 35},
    {41, 2, 2},  {42, 0, 3},  {43, 0, 35}, {44, 0, 3},  {45, 0, 35},
};
constexpr float kPastTheSpot = -7048;      // she walks right while the view is right of this
constexpr float kTurnedBack = -6812;       // then back left until the view is here
constexpr std::int32_t kAppearTicks = 60;  // he shows once the counter is past this
constexpr std::int32_t kFlickerTicks = 2;
constexpr std::int32_t kFightTuneId = 129;
constexpr float kNextMapScroll = -2340;
constexpr std::int32_t kNextMap = 70;
constexpr int kWalkPastTheSpot = 0, kWalkBack = 3, kAppears = 4, kStands = 5, kFightStart = 31, kFight = 32,
              kBladeGiven = 41, kPassEnd = 46;

Boss20Record& Rival() { return g_BossRec20; }
std::int32_t& AppearTicks() { return g_EventScratch[kScratchRivalAppearTicks]; }
std::int32_t& Flicker() { return g_EventScratch[kScratchRivalFlicker]; }

// She turns back; the key stays locked into his appearance.
void WalkBack(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (g_ScrollX < kTurnedBack)
        WalkHer(kFacingLeft);
    else
        step += 1;
}

// He flickers between two pictures, two ticks each, until he stands there.
void Appear(std::int32_t& step) {
    WalkFrames(Rival().body, Flicker(), {FigureCell(2, 2), FigureCell(2, 3)}, kFlickerTicks);
    if (AppearTicks() > kAppearTicks) {
        g_AdvanceLock = 0;
        step += 1;
    } else {
        AppearTicks() += 1;
    }
}

void Fight(W w, std::int32_t& step) {
    UpdateBoss20(w);
    DrawBoss20(Rival(), w);
    if (!FightTick(w, Rival().stats.hp, g_BossMaxHp, Readout::kPlain, 0, 36)) return;
    EndLaterFight(step);
    AppearTicks() = 0;
    for (std::int32_t& flag : Rival().partFlags) flag = 0;
}

// On to the road beyond with the screen black; the next map's set-up clears it.
void LeaveThePass() {
    g_ScrollX = kNextMapScroll;
    SetFadeAlpha(255);
    EndEvent(kFlagRivalLastFormBeaten);
    g_GameFrameNo = kNextMap;
}

void RunPass(W w, std::int32_t& step) {
    if (step == kStands) Pose(Rival().body, kRivalStanding);
    if (step == kBladeGiven) g_WeaponOwned[kWeaponRedEdge] = 1;
    if (ShowEventTableLine(w, kPass, kPassLines, step)) return;
    switch (step) {
    case kWalkPastTheSpot: WalkRightUpTo(kPastTheSpot, step); break;
    case kWalkBack: WalkBack(step); break;
    case kAppears: Appear(step); break;
    case kFightStart: FightStart(step, kMusicFightJinLast, Rival().stats.hp, g_BossMaxHp, kFightTuneId); break;
    case kFight: Fight(w, step); break;
    case kPassEnd: LeaveThePass(); break;
    default: break;
    }
}

void PassFigures(PlatformWindow* window, std::int32_t step) {
    if (g_EventActive != 0) {
        if (step >= kAppears) {
            PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
            DrawBoss20(Rival(), window);
        }
        UpdateHeroineGravity();
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kPass, RunPass, PassFigures, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent54(PlatformWindow* window) { RunEventOf(window, kRuns, kPass); }

void RearmRivalFightAfterSetUp() {
    if (g_EventStep[kPass] == kFight) g_EventStep[kPass] = kFightStart;
}
