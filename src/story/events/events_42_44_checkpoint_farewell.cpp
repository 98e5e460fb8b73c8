#include "story/events/events_42_44_checkpoint_farewell.h"

#include <cstddef>
#include <cstdint>

#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "engine/sprite.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/figure_stride.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

using W = PlatformWindow*;

constexpr std::uint32_t kClosingPauseMs = 1000;

// Her walk to a scroll: right while the view is short of it; true once there.
bool WalkedRightTo(float scroll) {
    if (g_ScrollX <= scroll) return true;
    WalkHer(kFacingRight);
    return false;
}

// The end of these talks: a second's pause, the flag, the scene given back.
void CloseTalk(int flag) {
    ClockSleepMs(kClosingPauseMs);
    EndEvent(flag);
}

// ---- event 42: 宗玄 waiting at the checkpoint -----------------------------------------------------
constexpr int kMaster = 42;
constexpr std::int32_t kWalkUpToTheMaster = 0, kMasterWalksOff = 11, kMasterEnd = 13;
constexpr float kMasterWalkTo = -804;
constexpr float kMasterGoesTo = 320;  // world x he walks to, far off the view's left
constexpr float kMasterSpeed = 4;
constexpr std::int32_t kMasterFrameTicks = 10;
constexpr int kMasterWalkRow = 4;
constexpr EventLine kMasterLines[] = {
    {1, 0, 56}, {2, 0, 3},  {3, 0, 56}, {4, 0, 3},   {5, 0, 56}, {6, 0, 56},
    {7, 0, 3},  {8, 0, 56}, {9, 0, 3},  {10, 0, 56}, {12, 0, 3},
};

BossRecord& Master() { return g_BossRec10; }

void WalkUpToTheMaster(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (WalkedRightTo(kMasterWalkTo)) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// He walks off to the left, mirrored, at the figures' own pace.
void MasterWalksOff(std::int32_t& step) {
    g_AdvanceLock = 1;
    BossRecord& m = Master();
    if (m.worldX > kMasterGoesTo) {
        m.worldX -= kMasterSpeed;
        WalkActor(m.body, m.animCounter, FigureCell(0, kMasterWalkRow, CellMirror::kInset),
                  FigureCell(1, kMasterWalkRow, CellMirror::kInset), FigureCell(2, kMasterWalkRow, CellMirror::kInset),
                  kMasterFrameTicks);
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void RunMaster(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kMaster, kMasterLines, step)) return;
    switch (step) {
    case kWalkUpToTheMaster: WalkUpToTheMaster(step); break;
    case kMasterWalksOff: MasterWalksOff(step); break;
    case kMasterEnd: CloseTalk(kFlagMasterWaited); break;  // the step stays here
    default: break;
    }
}

// He stands in the view for as long as the event holds the scene.
void DrawMaster(W w, std::int32_t) {
    if (g_EventActive == 0) return;
    PlaceBossBody(Master().body, Master().worldX, Master().worldY);
    DrawBoss10(Master(), w);
}

// ---- event 43: 小夜 joins her ---------------------------------------------------------------------------
constexpr int kJoining = 43;
constexpr float kJoiningWalkTo = -2188;
constexpr float kDaughterSpeed = 2;
constexpr int kDaughterActor = 1;  // map 80's props stand her there and draw her until she has joined
constexpr std::int32_t kWalkUpToThem = 0, kDaughterComes = 39, kJoiningEnd = 40;
constexpr EventLine kJoiningLines[] = {
    {1, 2, 8},   {2, 0, 3},   {3, 2, 10},  {4, 0, 3},   {5, 2, 10},  {6, 2, 8},  {7, 0, 3},   {8, 2, 10},
    {9, 2, 8},   {10, 0, 3},  {11, 2, 8},  {12, 0, 3},  {13, 0, 3},  {14, 2, 8}, {15, 0, 3},  {16, 2, 8},
    {17, 2, 22}, {18, 2, 10}, {19, 2, 8},  {20, 2, 10}, {21, 0, 3},  {22, 2, 8}, {23, 0, 3},  {24, 2, 10},
    {25, 2, 10}, {26, 0, 3},  {27, 2, 10}, {28, 0, 3},  {29, 2, 10}, {30, 0, 3}, {31, 2, 10}, {32, 2, 8},
    {33, 0, 3},  {34, 0, 3},  {35, 2, 8},  {36, 0, 3},  {37, 2, 10}, {38, 2, 8},
};
constexpr FigureWalk kDaughterWalk{{0, 1, 2}, 2};

std::int32_t& DaughterWalkCount() { return g_EventScratch[kScratchCheckpointDaughterWalk]; }

void WalkUpToThem(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (WalkedRightTo(kJoiningWalkTo)) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// She comes over to the heroine, mirrored at the heroine's pace, until the two touch; the key
// stays locked so that a press then cannot pass the pause that ends the talk.
void DaughterComesOver(std::int32_t& step) {
    g_AdvanceLock = 1;
    Sprite& daughter = g_EventActorQuads[kDaughterActor];
    if (SpritesOverlap(g_HeroineSprite, daughter)) {
        step += 1;
        return;
    }
    g_EventActorPos[kDaughterActor].x -= kDaughterSpeed;
    StrideFigure(daughter, DaughterWalkCount(), kDaughterWalk, kFacingLeft);
}

void RunJoining(W w, std::int32_t& step) {
    if (step == kDaughterComes - 1) DaughterWalkCount() = 0;
    if (ShowEventTableLine(w, kJoining, kJoiningLines, step)) return;
    switch (step) {
    case kWalkUpToThem: WalkUpToThem(step); break;
    case kDaughterComes: DaughterComesOver(step); break;
    case kJoiningEnd: CloseTalk(kFlagDaughterJoined); break;  // the step stays here
    default: break;
    }
}

// ---- event 44: at the foot of the tower -------------------------------------------------------------
constexpr int kSettingOff = 44;
constexpr std::int32_t kSettingOffStart = 0, kSettingOffEnd = 5;
constexpr EventLine kSettingOffLines[] = {
    {0, 0, 3}, {1, 2, 10}, {2, 0, 3}, {3, 2, 10}, {4, 0, 3},
};

// The tower's lowest floor lets her out above the road; she comes down onto it while they talk.
void RunSettingOff(W w, std::int32_t& step) {
    if (step == kSettingOffStart) {
        g_EventActive = 1;
        g_AdvanceLock = 0;
    }
    if (g_EventActive != 0) UpdateHeroineGravity();
    if (ShowEventTableLine(w, kSettingOff, kSettingOffLines, step)) return;
    if (step == kSettingOffEnd) CloseTalk(kFlagSetOffSouth);  // the step stays here
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kMaster, RunMaster, DrawMaster, EventAdvance::kLoose},
    {kJoining, RunJoining, nullptr, EventAdvance::kLoose},
    {kSettingOff, RunSettingOff, nullptr, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent42(PlatformWindow* window) { RunEventOf(window, kRuns, kMaster); }

void StoryEvent43(PlatformWindow* window) { RunEventOf(window, kRuns, kJoining); }

void StoryEvent44(PlatformWindow* window) { RunEventOf(window, kRuns, kSettingOff); }
