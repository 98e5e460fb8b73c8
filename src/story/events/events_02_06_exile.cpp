#include "story/events/events_02_06_exile.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/heroine.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kRivalTurnedToHer = FigureCell(0, 0, CellMirror::kInset);
constexpr SheetCell kVillagerRunning = FigureCell(3, 4);
constexpr SheetCell kVillagerRunningOn = FigureCell(4, 4);

using W = PlatformWindow*;

constexpr float kHomeX = 300;     // her box's left edge while the view follows her
constexpr float kFloorTop = 320;  // standing on the lowest floor
constexpr std::int32_t kVillageRoadSetUp = 4;
constexpr std::int32_t kOpenFieldsSetUp = 14;

void StandAt(float top) { SetSpritePos(g_HeroineSprite, kHomeX, top); }

// 迅 stands where the map put him, drawn as the scene's figure.
void DrawCompanion(W w) {
    PlaceBossBody(g_BossRec02.body, g_BossRec02.worldX, g_BossRec02.worldY);
    DrawBoss02(w);
}

// ---- event 2: awake in the dark on 灰ヶ原 --------------------------------------------------------
constexpr int kDark = 2;
constexpr std::int32_t kFallenInTheDark = 0, kHeldInTheDark = 1, kDarkEnd = 7;
constexpr EventLine kDarkLines[] = {{2, 0, 0, true}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
std::int32_t& DarkWait() { return g_EventScratch[kScratchExileDarkWait]; }

void DarkStep(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kDarkLines, step)) {
        DrawFadeOverlay(w);  // the lines are heard on a black screen
        ShowEventLine(w, kDark, *line, kTextBlack);
        return;
    }
    switch (step) {
    case kFallenInTheDark:
        // Her box set straight where the view follows her, on the row she fell to.
        StandAt(BoxTop(g_HeroineSprite));
        step += 1;
        break;
    case kHeldInTheDark:
        SetFadeAlpha(255);
        g_AdvanceLock = 1;
        g_EventActive = 1;
        if (CountPast(DarkWait(), 120)) step += 1;
        break;
    case kDarkEnd:
        SetFadeAlpha(0);
        step += 1;
        g_EventActive = 0;
        g_EventFlags[kFlagAwakeInTheDark] = 1;
        PlayMusic(kSoundSlotTune);  // the road's tune, loaded by its set-up
        break;
    default: break;
    }
}

// Every tick begins with the overlay, black until the end step clears it.
void RunDark(W w, std::int32_t& step) {
    DrawFadeOverlay(w);
    DarkStep(w, step);
}

// ---- event 3: 迅 at 風見の里 ----------------------------------------------------------------------
constexpr int kTurnedAway = 3;
constexpr std::int32_t kTurnedAwayStart = 0, kFirstLook = 1, kSheAsksWho = 2, kHeTurnsToHer = 4, kPushedOut = 15;
constexpr EventLine kTurnedAwayLines[] = {
    {2, 0, 0, true}, {3, 0, 35},  {5, 0, 35, true}, {6, 0, 0},   {7, 0, 35}, {8, 0, 34},
    {9, 0, 0},       {10, 0, 34}, {11, 0, 6},       {12, 0, 34}, {13, 0, 6}, {14, 0, 34},
};
constexpr float kPushedOutScroll = -100;  // past this she is out of the hamlet
constexpr float kPushSpeed = 3, kCompanionStride = 2;
std::int32_t& TurnedAwayWait() { return g_EventScratch[kScratchExileTurnedAwayWait]; }

// He walks at her, and shoves her back while he touches her; out of the hamlet, the road.
void PushedOut(W w) {
    g_AdvanceLock = 1;
    if (g_ScrollX > kPushedOutScroll) {
        g_GameFrameNo = kVillageRoadSetUp;
        SetFadeAlpha(255);
        DrawFadeOverlay(w);
        g_EventFlags[kFlagTurnedOutOfTheHamlet] = 1;
    } else if (SpritesOverlap(g_HeroineSprite, g_BossRec02.body)) {
        g_ScrollX += kPushSpeed;
    }
    g_BossRec02.worldX -= kCompanionStride;
    WalkActor(g_BossRec02.body, g_BossRec02.decisionTimer, FigureCell(3, 0), FigureCell(4, 0), FigureCell(5, 0));
}

void TurnedAwayStep(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kTurnedAwayLines, step)) {
        if (step == kSheAsksWho) TurnedAwayWait() = 0;
        ShowEventLine(w, kTurnedAway, *line, kTextBlack);
        return;
    }
    switch (step) {
    case kTurnedAwayStart:
        ReloadEventResources(w);
        step += 1;
        g_EventActive = 1;
        g_AdvanceLock = 1;
        StandAt(kFloorTop);
        break;
    case kFirstLook:
        if (CountPast(TurnedAwayWait(), 60)) step += 1;
        break;
    case kHeTurnsToHer:
        g_AdvanceLock = 1;
        if (CountPast(TurnedAwayWait(), 60)) {
            Pose(g_BossRec02.body, kRivalTurnedToHer);  // he turns to her
            step += 1;
        }
        break;
    case kPushedOut: PushedOut(w); break;
    default: break;
    }
}

// After the step he is drawn where he stands; the shove ends under the overlay.
void RunTurnedAway(W w, std::int32_t& step) {
    TurnedAwayStep(w, step);
    DrawCompanion(w);
    if (step == kPushedOut) DrawFadeOverlay(w);
}

// ---- event 4: 迅 on 灰ヶ原 ------------------------------------------------------------------------
constexpr int kThrownAway = 4;
constexpr std::int32_t kThrownAwayBegins = 0, kPanBackToHer = 1, kHeCallsHer = 2, kSheRefuses = 17, kHeWaitsForHer = 18,
                       kSheSeesTheLight = 20, kPowerGathers = 21, kSheCannotMove = 22, kHeWillThrowHer = 23,
                       kHisLastWords = 24, kFarewellInTheDark = 25;
constexpr EventLine kThrownAwayLines[] = {
    {3, 0, 0},   {4, 0, 34},  {5, 0, 6},  {6, 0, 35},        {7, 0, 0},   {8, 0, 35},
    {9, 0, 0},   {10, 0, 35}, {11, 0, 0}, {12, 0, 35},       {13, 0, 0},  {14, 0, 35},
    {15, 0, 35}, {16, 0, 35}, {17, 0, 0}, {19, 0, 35, true}, {20, 0, 16}, {23, 0, 35},
};
constexpr float kMeetingScroll = -150;
constexpr float kPanStart = -300, kPanSpeed = 10;
constexpr SheetCell kPowerCell = FigureCell(5, 6);  // the light of his orb, on his sheet
constexpr std::int32_t kBlackTicks = 181;
std::int32_t& FarewellTicks() { return g_EventScratch[kScratchExileFarewellTicks]; }
std::int32_t& ThrownAwayCounter() { return g_EventScratch[kScratchExileThrownAway]; }

void SetPowerCell() { Pose(g_EventEffectQuad, kPowerCell); }
void DrawPower(W w) { DrawSprite(w, g_BossRec02.texture, g_EventEffectQuad); }

void ThrownAwayBegins(W w, std::int32_t& step) {
    ReloadEventResources(w);
    step += 1;
    g_ScrollX = kMeetingScroll;
    g_AdvanceLock = 1;
    g_CameraPanX = kPanStart;
    InitSprite(g_EventEffectQuad, 32, 32);
    SetPowerCell();
}

// The view swings back from him to her; the first line follows a full timed wait.
void PanBackToHer(std::int32_t& step) {
    Pose(g_HeroineSprite, pose::kStrideLeft);
    g_EventActive = 1;
    if (StepCameraPan(0, kPanSpeed)) {
        step += 1;
        g_AdvanceLock = 0;
        g_AdvanceTimer = 0;
    }
}

// Black: his last words, the first after a held second (the key may cut it short), then the road
// ends for her.
void InTheDark(W w, std::int32_t& step) {
    SetFadeAlpha(255);
    DrawFadeOverlay(w);
    if (step == kHisLastWords) {
        if (ThrownAwayCounter() <= 60)
            ThrownAwayCounter() += 1;
        else
            ShowLine(w, kThrownAway, kHisLastWords, 0, 35);
        return;
    }
    g_AdvanceLock = 1;
    if (FarewellTicks() < kBlackTicks) {
        ShowLine(w, kThrownAway, kFarewellInTheDark, 0, 34);
        FarewellTicks() += 1;
        return;
    }
    g_EventFlags[kFlagThrownOnTheRoad] = 1;
    g_GameFrameNo = kOpenFieldsSetUp;
    PlaceHeroine(kFloorTop);
    g_EventActive = 0;
}

void ThrownAwayStep(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kThrownAwayLines, step)) {
        if (step == kSheRefuses || step == kSheSeesTheLight || step == kHeWillThrowHer) ThrownAwayCounter() = 0;
        ShowEventLine(w, kThrownAway, *line, kTextBlack);
        if (step == kHeWillThrowHer) DrawPower(w);
        return;
    }
    switch (step) {
    case kThrownAwayBegins: ThrownAwayBegins(w, step); break;
    case kPanBackToHer: PanBackToHer(step); break;
    case kHeCallsHer:
        StandAt(kFloorTop);
        ShowLine(w, kThrownAway, kHeCallsHer, 0, 35);
        break;
    case kHeWaitsForHer:
        g_AdvanceLock = 1;
        if (ThrownAwayCounter() < 11)
            ThrownAwayCounter() += 1;
        else
            step += 1;
        break;
    case kPowerGathers:
        g_AdvanceLock = 1;
        if (CountPast(ThrownAwayCounter(), 30)) {
            SetSpritePos(g_EventEffectQuad, BoxLeft(g_HeroineSprite), BoxTop(g_HeroineSprite));
            step += 1;
        }
        break;
    case kSheCannotMove:
        g_AdvanceLock = 0;
        ShowLine(w, kThrownAway, kSheCannotMove, 0, 9);
        SetPowerCell();
        DrawPower(w);
        break;
    case kHisLastWords:
    case kFarewellInTheDark: InTheDark(w, step); break;
    default: break;
    }
}

// He stays in view until the dark of his power.
void RunThrownAway(W w, std::int32_t& step) {
    ThrownAwayStep(w, step);
    if (step < kHisLastWords) DrawCompanion(w);
}

// ---- event 5: awake on 野分の原 -------------------------------------------------------------------
constexpr int kStrangeFields = 5;
constexpr std::int32_t kWakingStart = 0, kSheWakes = 1, kLooksAbout = 3, kStrangeFieldsEnd = 5;
constexpr EventLine kStrangeFieldsLines[] = {{2, 0, 0}, {4, 0, 0, true}};
constexpr float kWakingScroll = -156;
constexpr std::int32_t kLookTicks = 10;
std::int32_t& LookAbout() { return g_EventScratch[kScratchExileLookAbout]; }

// She looks right, left and right again, ten ticks each; the line after waits a full timed wait.
void LooksAbout(std::int32_t& step) {
    g_AdvanceLock = 1;
    const std::int32_t t = LookAbout();
    if (t >= 3 * kLookTicks)
        step += 1;
    else if (t / kLookTicks == 1)
        Pose(g_HeroineSprite, pose::kStrideLeft);
    else
        Pose(g_HeroineSprite, pose::kStrideRight);
    LookAbout() += 1;
    g_AdvanceTimer = 0;
}

void RunStrangeFields(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kStrangeFieldsLines, step)) {
        ShowEventLine(w, kStrangeFields, *line, kTextBlack);
        return;
    }
    switch (step) {
    case kWakingStart:
        ReloadEventResources(w);
        DrawFadeOverlay(w);
        g_ScrollX = kWakingScroll;
        step += 1;
        g_EventActive = 1;
        break;
    case kSheWakes:
        g_AdvanceLock = 0;
        DrawFadeOverlay(w);
        ShowLine(w, kStrangeFields, kSheWakes, 0, 0);
        break;
    case kLooksAbout: LooksAbout(step); break;
    case kStrangeFieldsEnd:
        g_EventFlags[kFlagAwakeInStrangeFields] = 1;
        g_EventActive = 0;
        PlayMusic(kSoundSlotTune);  // what the event's pictures brought into slot 0
        break;
    default: break;
    }
}

// ---- event 6: お糸 in 鳴瀬 -----------------------------------------------------------------------
constexpr int kPlea = 6;
constexpr std::int32_t kPleaStart = 0, kRunsAhead = 21, kPleaEnd = 24;
constexpr EventLine kPleaLines[] = {
    {1, 2, 21}, {2, 0, 0},   {3, 2, 21}, {4, 0, 0},   {5, 2, 21},        {6, 0, 0},   {7, 0, 0},  {8, 2, 21},
    {9, 0, 0},  {10, 2, 21}, {11, 0, 0}, {12, 2, 21}, {13, 0, 0},        {14, 2, 21}, {15, 0, 0}, {16, 2, 21},
    {17, 0, 0}, {18, 2, 21}, {19, 0, 0}, {20, 2, 21}, {22, 2, 21, true}, {23, 0, 7},
};
constexpr float kOffScreenRight = 640;
constexpr float kRunSpeed = 4;
constexpr std::int32_t kGoneTicks = 60;
std::int32_t& GoneTicks() { return g_EventScratch[kScratchExileGoneTicks]; }
std::int32_t& RunCounter() { return g_EventScratch[kScratchExileRun]; }
Sprite& Villager() { return g_EventActorQuads[0]; }

// She runs off to the right, two frames a stride; a second after she is gone, her call.
void RunsAhead(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (BoxLeft(Villager()) < kOffScreenRight) {
        MoveSprite(Villager(), kRunSpeed, 0);
        const std::int32_t t = RunCounter();
        if (t < 5)
            Pose(Villager(), kVillagerRunning);
        else if (t < 10)
            Pose(Villager(), kVillagerRunningOn);
        else
            RunCounter() = 0;
        RunCounter() += 1;
        return;
    }
    if (GoneTicks() < kGoneTicks)
        GoneTicks() += 1;
    else
        step += 1;
}

void RunPlea(W w, std::int32_t& step) {
    if (step == kPleaStart) {
        g_EventActive = 1;
        g_AdvanceTimer = 0;
        g_AdvanceLock = 0;
        step += 1;
    }
    if (const EventLine* line = FindEventLine(kPleaLines, step)) {
        ShowEventLine(w, kPlea, *line, kTextBlack);
        return;
    }
    if (step == kRunsAhead) RunsAhead(step);
    if (step == kPleaEnd) {
        g_EventFlags[kFlagPleaHeard] = 1;  // the road to her farmhouse opens
        g_EventActive = 0;
    }
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kDark, RunDark, nullptr, EventAdvance::kTimed},
    {kTurnedAway, RunTurnedAway, nullptr, EventAdvance::kTimed},
    {kThrownAway, RunThrownAway, nullptr, EventAdvance::kTimed},
    {kStrangeFields, RunStrangeFields, nullptr, EventAdvance::kTimed},
    {kPlea, RunPlea, nullptr, EventAdvance::kTimed},
};

}  // namespace

void StoryEvent02(PlatformWindow* window) { RunEventOf(window, kRuns, kDark); }
void StoryEvent03(PlatformWindow* window) { RunEventOf(window, kRuns, kTurnedAway); }
void StoryEvent04(PlatformWindow* window) { RunEventOf(window, kRuns, kThrownAway); }
void StoryEvent05(PlatformWindow* window) { RunEventOf(window, kRuns, kStrangeFields); }
void StoryEvent06(PlatformWindow* window) { RunEventOf(window, kRuns, kPlea); }
