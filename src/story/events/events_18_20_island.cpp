/*
 * Plays three island talks as step machines, one call a tick. Each StoryEvent function hands its
 * event number and kRuns to RunEventOf, and the event's Run function looks the step up in its line
 * table first: a step with a row shows that line, a step without one goes to its own function.
 * Line steps leave the count alone, while the pause and the herbalist's walk raise it themselves.
 * g_AdvanceLock holds the key back during the fade and the walks, so each of those must open it
 * again before the talk can go on.
 */
#include "story/events/events_18_20_island.h"

#include <cstdint>

#include "bosses/bosses06_21_ai.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"

namespace {

// ==== the arrival (map 50) =========================================================================
constexpr int kArrival = 18;
// These steps have no row in kArrivalLines. The table is searched first, so a row added for one of
// them would keep its own function from running.
constexpr int kFadeIn = 0, kLongPause = 18, kArrivalEnd = 26;
constexpr std::uint32_t kLongPauseMs = 5000;

// Only this event counts it down, and never back up: a second arrival in a run starts unfaded.
std::int32_t& FadeCountdown() { return g_EventFadeCountdown[0]; }

constexpr EventLine kArrivalLines[] = {
    {1, 2, 8},   {2, 0, 14},  {3, 2, 8},   {4, 0, 14},  {5, 2, 8},   {6, 0, 14},  {7, 2, 8},   {8, 2, 8},
    {9, 0, 14},  {10, 2, 8},  {11, 0, 14}, {12, 2, 8},  {13, 0, 14}, {14, 2, 8},  {15, 0, 14}, {16, 2, 8},
    {17, 0, 14}, {19, 0, 14}, {20, 2, 8},  {21, 0, 14}, {22, 2, 8},  {23, 0, 14}, {24, 0, 14}, {25, 2, 8},
};

// The island comes out of the dark in silence; the first line waits for the fade.
void FadeIn(PlatformWindow* window) {
    // The alpha is set before the count drops. From 3 the ticks show 3, then 2, then 1, and that
    // last one opens the key and brings the line.
    SetFadeAlpha(FadeCountdown());
    StopAllSound();
    if (FadeCountdown() > 1) {
        FadeCountdown() -= 1;
        g_AdvanceLock = 1;
        return;
    }
    g_AdvanceLock = 0;
    // The count rests at 1, so further ticks of this step come straight here and keep the line up.
    // The step is not raised here.
    ShowLine(window, kArrival, kFadeIn, 0, 14);
}

// Sets its flag and frees the scene by hand instead of through EndEvent, then starts the music
// that FadeIn had silenced.
void EndArrival() {
    g_EventFlags[kFlagIslandReached] = 1;
    g_EventActive = 0;
    PlayMusic(kSoundSlotTune);  // the island's tune, which its set-up left waiting
}

// ==== the daughter (map 50) ========================================================================
constexpr int kDaughter = 19;
constexpr int kDaughterRunsIn = 0, kDaughterEnd = 42;
constexpr int kDaughterActor = 1;
constexpr float kDaughterStops = 868;

// Kept in the event scratch so the walk's count lasts from one tick to the next.
std::int32_t& DaughterWalk() { return g_EventScratch[kScratchIslandDaughterWalk]; }

constexpr EventLine kDaughterLines[] = {
    {1, 2, 8},   {2, 0, 14},  {3, 2, 10},  {4, 2, 8},   {5, 0, 6},   {6, 2, 10},  {7, 0, 0},   {8, 2, 10},  {9, 2, 8},
    {10, 2, 10}, {11, 0, 0},  {12, 2, 10}, {13, 2, 8},  {14, 0, 9},  {15, 2, 10}, {16, 0, 14}, {17, 2, 10}, {18, 0, 14},
    {19, 2, 8},  {20, 2, 10}, {21, 2, 8},  {22, 2, 10}, {23, 2, 10}, {24, 2, 8},  {25, 2, 10}, {26, 2, 8},  {27, 2, 10},
    {28, 2, 8},  {29, 0, 14}, {30, 2, 10}, {31, 2, 8},  {32, 0, 14}, {33, 2, 10}, {34, 0, 14}, {35, 2, 8},  {36, 0, 14},
    {37, 0, 14}, {38, 2, 8},  {39, 0, 14}, {40, 2, 10}, {41, 2, 8},
};

// She calls out as she runs down the beach; the key waits until she has come up to them. The
// island's props place and draw her, before this in the tick.
void DaughterRunsIn(PlatformWindow* window) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    ShowLine(window, kDaughter, kDaughterRunsIn, 2, 10);
    ActorPos& at = g_EventActorPos[kDaughterActor];
    // Tested before the move: from 866 she steps to 868 with the key still locked, and the next
    // tick opens it. The step stays the same, so her line remains up after she stops.
    if (at.x >= kDaughterStops) {
        g_AdvanceLock = 0;
        return;
    }
    at.x += 2;
    WalkFrames(g_EventActorQuads[kDaughterActor], DaughterWalk(), {FigureCell(0, 1), FigureCell(1, 1)}, 5);
}

// ==== the herbalist (map 60) =======================================================================
constexpr int kHerbalist = 20;
constexpr int kHerbalistGreets = 0, kHerbalistLeaves = 7, kHerbalistEnd = 11;
constexpr float kHerbalistGone = 2304;
constexpr int kHerbs = 0;
constexpr std::int32_t kHerbsGiven = 20;

constexpr EventLine kHerbalistLines[] = {
    {0, 0, 16}, {1, 1, 25}, {2, 1, 25}, {3, 0, 16}, {4, 1, 25},
    {5, 0, 14}, {6, 1, 25}, {8, 1, 25}, {9, 0, 14}, {10, 1, 25},
};

void HerbalistLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    Boss06Record& r = g_BossRec06;
    // At exactly 2304 she still takes one more step, to 2306, and the tick after that ends the
    // walk.
    if (r.worldX > kHerbalistGone) {
        g_AdvanceLock = 0;
        // No line is up during the walk, so the step has to move on by itself.
        step += 1;
        return;
    }
    r.worldX += 2;
    WalkFrames(r.body, r.animCounter, {FigureCell(2, 0), FigureCell(3, 0)}, 5);
}

// Nothing here raises the step, so EndEvent has to close the event; otherwise the 20 herbs would
// be given again on the next tick.
void EndHerbalist() {
    GiveItems(kHerbs, kHerbsGiven);
    EndEvent(kFlagHerbalistSpoken);
}

void RunArrival(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kArrivalLines, step)) {
        ShowLine(window, kArrival, step, line->sheet, line->cell);
    } else if (step == kFadeIn) {
        FadeIn(window);
    } else if (step == kLongPause) {
        // The wait happens inside a single tick and the step rises right after it, so the pause
        // comes once.
        ClockSleepMs(kLongPauseMs);
        step += 1;
    } else if (step == kArrivalEnd) {
        EndArrival();
    }
}

void RunDaughter(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kDaughterLines, step)) {
        ShowLine(window, kDaughter, step, line->sheet, line->cell);
    } else if (step == kDaughterRunsIn) {
        DaughterRunsIn(window);
    } else if (step == kDaughterEnd) {
        EndEvent(kFlagDaughterMet);
    }
}

void RunHerbalist(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kHerbalistLines, step)) {
        // Step 0 has a row here, unlike in the other two events, so its set-up sits inside the
        // line branch and is repeated while the greeting is up.
        if (step == kHerbalistGreets) {
            Pose(g_HeroineSprite, pose::kStrideLeft);
            g_EventActive = 1;
            g_AdvanceLock = 0;
        }
        ShowLine(window, kHerbalist, step, line->sheet, line->cell);
    } else if (step == kHerbalistLeaves) {
        HerbalistLeaves(step);
    } else if (step == kHerbalistEnd) {
        EndHerbalist();
    }
}

// The events of the file: each one's steps and how its lines move on (the island's props draw its figures).
constexpr EventRun kRuns[] = {
    {kArrival, RunArrival, nullptr, EventAdvance::kStrict},
    {kDaughter, RunDaughter, nullptr, EventAdvance::kStrict},
    {kHerbalist, RunHerbalist, nullptr, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent18(PlatformWindow* window) { RunEventOf(window, kRuns, kArrival); }

void StoryEvent19(PlatformWindow* window) { RunEventOf(window, kRuns, kDaughter); }

void StoryEvent20(PlatformWindow* window) { RunEventOf(window, kRuns, kHerbalist); }
