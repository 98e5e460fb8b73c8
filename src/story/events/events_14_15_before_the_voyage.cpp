#include "story/events/events_14_15_before_the_voyage.h"

#include <cstdint>

#include "field/heroine.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kFlickerFirst = FigureCell(0, 1);  // its frames side by side
constexpr SheetCell kElderFacingRight = FigureCell(0, 0);
constexpr SheetCell kElderFacingLeft = FigureCell(0, 0, CellMirror::kInset);
constexpr SheetCell kLordStanding = FigureCell(0, 1);
constexpr SheetCell kRetainerStanding = FigureCell(6, 0);
constexpr SheetCell kNewcomerFacingLeft = FigureCell(0, 0, CellMirror::kExact);

using W = PlatformWindow*;

constexpr float kFloorTop = 320;

// ---- event 14: 渡瀬 ------------------------------------------------------------------------------------
constexpr int kElder = 14;
constexpr std::int32_t kWaitOnArrival = 0, kElderAsksWhence = 1, kElderSendsThemOut = 4, kElderAsksHerName = 6,
                       kElderEnd = 29;
constexpr std::int32_t kElderWaitTicks = 60;  // she stands a moment before 千鶴 speaks
constexpr std::int32_t kFlickerTicks = 5;

std::int32_t& ElderWait() { return g_EventScratch[kScratchElderWait]; }
std::int32_t& FlickerTick() { return g_EventScratch[kScratchElderFlicker]; }
Sprite& Flickering() { return g_EventActorQuads[0]; }
Sprite& Elder() { return g_EventActorQuads[1]; }

constexpr EventLine kElderLines[] = {
    {1, 2, 0, true}, {2, 0, 14},  {3, 2, 0},   {4, 2, 0},  {5, 0, 14},  {6, 2, 0},   {7, 0, 14},
    {8, 0, 14},      {9, 2, 0},   {10, 0, 14}, {11, 2, 0}, {12, 0, 14}, {13, 2, 0},  {14, 0, 14},
    {15, 2, 0},      {16, 0, 14}, {17, 2, 0},  {18, 0, 6}, {19, 2, 0},  {20, 0, 14}, {21, 2, 0},
    {22, 0, 8},      {23, 2, 0},  {24, 0, 14}, {25, 2, 0}, {26, 2, 0},  {27, 2, 0},  {28, 0, 14},
};

// The villager beside 千鶴 flickers between two pictures (one repeat of the sheet to the right):
// five ticks each, then from the second round four of the first and six of the second.
void Flicker() {
    std::int32_t& n = FlickerTick();
    if (n >= 2 * kFlickerTicks) {
        n = 1;
        return;
    }
    const float u = n < kFlickerTicks ? 1.625f : 1.75f;
    Pose(Flickering(), ShiftedCell(kFlickerFirst, u));
    n += 1;
}

void WaitOnArrival(std::int32_t& step) {
    PlaceHeroine(kFloorTop);
    g_AdvanceLock = 1;
    g_EventActive = 1;
    if (ElderWait() > kElderWaitTicks)
        step = kElderAsksWhence;
    else
        ElderWait() += 1;
}

// 千鶴 turns from one to the other as she asks.
void ElderLooks(std::int32_t step) {
    if (step == kElderAsksWhence || step == kElderAsksHerName) Pose(Elder(), kElderFacingRight);
    if (step == kElderSendsThemOut) Pose(Elder(), kElderFacingLeft);
}

void RunElder(W w, std::int32_t& step) {
    Flicker();
    if (const EventLine* line = FindEventLine(kElderLines, step)) {
        ElderLooks(step);
        ShowEventLine(w, kElder, *line, kTextBlack);
    } else if (step == kWaitOnArrival) {
        WaitOnArrival(step);
    } else if (step == kElderEnd) {
        g_EventFlags[kFlagElderMet] = 1;
        g_EventActive = 0;
    }
}

// ---- event 15: the gathering in 柵の村 ---------------------------------------------------------------------
constexpr int kGathering = 15;
constexpr int kGatheringActors = 9;
constexpr int kNewcomer = 8;
constexpr std::int32_t kGatheringStart = 0, kSilence = 18, kPairComesOver = 19, kFadeToBlack = 68, kTimePasses = 69,
                       kHalfAYearPasses = 70, kElderTeaches = 71, kTrainingDone = 78, kNewcomerArrives = 89,
                       kWalkToTheNewcomer = 93;
constexpr std::int32_t kGatheringEnd = 94;
constexpr std::int32_t kFullBlack = 255;
constexpr float kTurnBackTo = -1268;  // she walks left until the scroll is here or beyond
constexpr float kWalkSpeed = 4;
constexpr float kStepCloser = 32;
constexpr std::uint32_t kSilenceMs = 3000, kBlackMs = 3000, kTimePassesMs = 5000, kNewcomerMs = 1000;

std::int32_t& GatheringFade() { return g_EventScratch[kScratchGatheringFade]; }

constexpr EventLine kGatheringLines[] = {
    {0, 2, 0, true}, {1, 0, 14},  {2, 2, 0},        {3, 0, 14},  {4, 2, 0},   {5, 0, 14},  {6, 2, 0},   {7, 0, 14},
    {8, 2, 0},       {9, 0, 14},  {10, 2, 0},       {11, 0, 14}, {12, 2, 0},  {13, 2, 0},  {14, 0, 8},  {15, 0, 8},
    {16, 2, 0},      {17, 0, 14}, {20, 2, 9, true}, {21, 2, 8},  {22, 0, 14}, {23, 2, 8},  {24, 2, 8},  {25, 2, 0},
    {26, 0, 14},     {27, 0, 14}, {28, 0, 14},      {29, 2, 8},  {30, 0, 14}, {31, 2, 9},  {32, 0, 14}, {33, 0, 14},
    {34, 0, 14},     {35, 2, 8},  {36, 0, 14},      {37, 0, 14}, {38, 2, 0},  {39, 0, 14}, {40, 0, 14}, {41, 0, 14},
    {42, 2, 9},      {43, 2, 8},  {44, 2, 9},       {45, 0, 14}, {46, 2, 8},  {47, 0, 14}, {48, 2, 9},  {49, 2, 0},
    {50, 0, 14},     {51, 0, 14}, {52, 0, 14},      {53, 0, 14}, {54, 2, 9},  {55, 0, 14}, {56, 0, 14}, {57, 0, 14},
    {58, 0, 14},     {59, 2, 8},  {60, 0, 14},      {61, 0, 14}, {62, 0, 14}, {63, 0, 14}, {64, 2, 0},  {65, 0, 14},
    {66, 2, 9},      {67, 2, 0},  {70, 2, 1, true}, {71, 2, 0},  {72, 2, 0},  {73, 2, 0},  {74, 2, 0},  {75, 2, 0},
    {76, 2, 0},      {77, 2, 0},  {79, 2, 8},       {80, 0, 14}, {81, 2, 9},  {82, 2, 8},  {83, 2, 8},  {84, 0, 14},
    {85, 2, 0},      {86, 0, 14}, {87, 2, 8},       {88, 0, 14}, {90, 2, 0},  {91, 0, 14}, {92, 2, 0},
};

// 頼綱 and 権六 come over to her.
void PairComesOver() {
    g_EventActorPos[0] = {1532, kFloorTop};
    Pose(g_EventActorQuads[0], kLordStanding);
    g_EventActorPos[1] = {1564, kFloorTop};
    Pose(g_EventActorQuads[1], kRetainerStanding);
}

void FadeToBlack(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawFadeOverlay(w);
    GatheringFade() += 1;
    SetFadeAlpha(GatheringFade());
    if (GatheringFade() >= kFullBlack) step += 1;
}

// Half a year passes in the dark; the two stand a little closer when the light comes back.
void TimePasses(W w, std::int32_t& step) {
    DrawFadeOverlay(w);
    ClockSleepMs(kBlackMs);
    step += 1;
    g_EventActorPos[0].x += kStepCloser;
    g_EventActorPos[1].x += kStepCloser;
}

void NewcomerArrives(std::int32_t& step) {
    g_EventActorPos[kNewcomer] = {1568, kFloorTop};
    Pose(g_EventActorQuads[kNewcomer], kNewcomerFacingLeft);
    ClockSleepMs(kNewcomerMs);
    step += 1;
}

// She turns to the newcomer and walks over; once there they leave for the port.
void WalkToTheNewcomer(std::int32_t& step) {
    g_AdvanceLock = 1;
    WalkEarlyHeroine(kFacingLeft);
    if (g_ScrollX < kTurnBackTo) {
        g_ScrollX += kWalkSpeed;
        return;
    }
    step = kGatheringEnd;
    g_EventFlags[kFlagLeftForPort] = 1;
    g_EventActive = 0;
}

// What a line step of the gathering does besides its line.
void GatheringLineSetUp(W w, std::int32_t step) {
    if (step == kGatheringStart) g_EventActive = 1;
    if (step == kHalfAYearPasses) DrawFadeOverlay(w);  // the caption stands on the black screen
    if (step == kElderTeaches) SetFadeAlpha(0);
}

void RunGathering(W w, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kGatheringLines, step)) {
        GatheringLineSetUp(w, step);
        ShowEventLine(w, kGathering, *line, kTextBlack);
        return;
    }
    switch (step) {
    case kSilence:
        g_AdvanceLock = 1;
        ClockSleepMs(kSilenceMs);
        step += 1;
        break;
    case kPairComesOver:
        PairComesOver();
        step += 1;
        break;
    case kFadeToBlack: FadeToBlack(w, step); break;
    case kTimePasses: TimePasses(w, step); break;
    case kTrainingDone:
        ClockSleepMs(kTimePassesMs);
        step += 1;
        break;
    case kNewcomerArrives: NewcomerArrives(step); break;
    case kWalkToTheNewcomer: WalkToTheNewcomer(step); break;
    default: break;
    }
}

// The actors the gathering moved keep their places in the world as the view scrolls.
void GatheringPlaces(W, std::int32_t) {
    for (int i = 0; i < kGatheringActors; ++i) PlaceActor(i);
}

// The events of the file: each one's steps, the figures placed over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kElder, RunElder, nullptr, EventAdvance::kStrict},
    {kGathering, RunGathering, GatheringPlaces, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent14(PlatformWindow* window) { RunEventOf(window, kRuns, kElder); }

// Map 32 calls it on every tick once it is under way, its end included.
void StoryEvent15(PlatformWindow* window) { RunEventOf(window, kRuns, kGathering); }
