/*
 * Plays four story scenes tick by tick, each a run of numbered steps that either show a line of
 * dialogue or move someone. A StoryEvent call hands the shared run table and its own event number
 * to RunEventOf; the table pairs each event with a step function and, except for event 34, a
 * function that draws its figures. A step function asks its line table first and reaches its own
 * step code only when the step has no line. The walks written out here hold g_AdvanceLock at 1, so
 * the advance key cannot skip them, and end on a scroll position or on boxes meeting. The last
 * step of each event calls EndEvent with that event's flag.
 */
#include "story/events/events_31_34_companion_watch.h"

#include <cstdint>

#include "bosses/boss18_kito.h"
#include "bosses/boss_protocol.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/later_steps.h"
#include "story/events/temple_way_out.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

using W = PlatformWindow*;

constexpr float kFloorTop = 320;
constexpr std::int32_t kSecondForm = 1;
constexpr std::int32_t kLaterHeroine = 2;

// Rows of her sheet: 小夜 with a sword (the second playable form) and 鴇羽 as she is from now on.
constexpr float kSecondFormTop = pose::kSecondFormRight.v0, kSecondFormBottom = pose::kSecondFormRight.v1;
constexpr float kLaterTop = pose::kLaterStandingRight.v0, kLaterBottom = pose::kLaterStandingRight.v1;

Sprite& Player() { return g_HeroineSprite; }

// 小夜's stride as the player, her four pictures on g_WalkTick like the heroine's.
void WalkSecondForm(std::int32_t facing) {
    // WalkHeroineFrames is only told the facing for this picture, so g_Facing is stored as well to
    // keep the shared state in step with what is drawn.
    WalkHeroineFrames(Player(), facing, kSecondFormTop, kSecondFormBottom);
    g_Facing = facing;
}

// ---- event 31: the watch in the temple ------------------------------------------------------------
constexpr int kWatch = 31;
constexpr std::int32_t kWatchStart = 0, kFirstShake = 14, kRunsToHer = 17, kSayoWakesHer = 18, kSecondShake = 23,
                       kWalkOutOfTheRuins = 28;
// The first number is the step a line belongs to. Steps 0, 14, 17, 23 and 28 are left out because
// RunWatch acts on them; a step listed here would never reach the switch. The true on step 1 gives
// the advance key back.
constexpr EventLine kWatchLines[] = {
    {1, 2, 10, true}, {2, 2, 8},   {3, 2, 10},  {4, 2, 8},   {5, 2, 22},  {6, 2, 8},   {7, 2, 10}, {8, 2, 8},
    {9, 2, 10},       {10, 2, 8},  {11, 2, 10}, {12, 2, 8},  {13, 2, 10}, {15, 2, 14}, {16, 2, 8}, {18, 2, 12},
    {19, 2, 8},       {20, 2, 10}, {21, 2, 8},  {22, 2, 10}, {24, 2, 0},  {25, 2, 12}, {26, 2, 8}, {27, 2, 10},
};
constexpr int kExplosionsAtOnce = 6;
constexpr std::uint32_t kQuakePauseMs = 2000;
constexpr float kRunSpeed = 8;

Sprite& FallenHeroine() { return g_EventActorQuads[1]; }

// The ruins shake: six blasts at once, then two seconds of nothing.
void RuinsShake(std::int32_t& step) {
    // The blasts are all started before the sleep, so they sound together during it. The whole
    // shake fits in one call, and the step moves on at once so it cannot repeat.
    for (int i = 0; i < kExplosionsAtOnce; ++i) PlayEffect(kSoundSlotBlast, g_SoundPath);
    ClockSleepMs(kQuakePauseMs);
    step += 1;
}

// She keeps her place on screen while the ground slides 8 px a tick beneath her, so a gap of 400
// px takes about 50 ticks. The fallen figure must be placed after the scroll changes and before
// the overlap test, or the test would use last tick's box.
void RunsToHer(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_ScrollX -= kRunSpeed;
    WalkSecondForm(kFacingRight);
    PlaceActor(1);
    if (SpritesOverlap(Player(), FallenHeroine())) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

void RunWatch(W w, std::int32_t& step) {
    // Step 18 has a line, so this pose has to come before the table lookup, which returns early.
    // Without it she would speak in whatever stride picture the run ended on.
    if (step == kSayoWakesHer) Pose(Player(), pose::kSecondFormRight);
    if (ShowEventTableLine(w, kWatch, kWatchLines, step)) return;
    switch (step) {
    case kWatchStart:
        Pose(Player(), pose::kSecondFormRight);
        SetFadeAlpha(0);
        step += 1;
        break;
    case kFirstShake:
    case kSecondShake: RuinsShake(step); break;
    case kRunsToHer: RunsToHer(step); break;
    case kWalkOutOfTheRuins:
        // The way out is shared code that takes the stride as an argument, here 小夜's. It returns
        // true once the walk is done, and only then does the event end.
        if (temple_way_out::WalkOut(WalkSecondForm)) EndEvent(kFlagWatchKept);
        break;
    default: break;
    }
}

void WatchFigures(W w, std::int32_t) {
    PlaceActor(0);
    DrawActor(w, 0);
    PlaceActor(1);
    // Actor 1 is the fallen heroine, so her quad is drawn with the heroine's own body texture
    // instead of through DrawActor. Both figures stay for the whole event, which is why the step
    // is ignored.
    DrawSprite(w, g_HeroineBodyTexture, FallenHeroine());
}

// ---- event 32: the general on the road ----------------------------------------------------------------
constexpr int kRoad = 32;
constexpr EventLine kRoadLines[] = {
    {1, 1, 42}, {2, 2, 12},  {3, 1, 42}, {4, 1, 42},  {5, 2, 12},  {6, 1, 42},  {7, 2, 10},  {8, 1, 42},
    {10, 0, 3}, {11, 2, 14}, {12, 0, 3}, {13, 1, 42}, {14, 0, 3},  {15, 1, 42}, {16, 0, 3},  {17, 1, 42},
    {18, 0, 3}, {19, 1, 42}, {20, 0, 3}, {22, 2, 10}, {23, 2, 10}, {24, 0, 3},  {25, 2, 10}, {26, 0, 3},
    {27, 0, 3}, {28, 2, 10}, {29, 0, 3}, {30, 2, 10}, {31, 0, 3},
};
constexpr float kRoadWalkTo = -1104;  // she walks left while the scroll is at or right of this
constexpr float kRoadSpeed = 2;
constexpr std::int32_t kWalkDownTheRoad = 0, kGeneralStopsHer = 1, kHeroineComes = 9, kSayoTurnsToHer = 11,
                       kGeneralLeaves = 21, kSayoStepsUp = 32;

Sprite& HeroineComing() { return g_EventActorQuads[0]; }
BossRecord& General() { return g_BossRec18; }

void WalkDownTheRoad(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    // Walking left raises the scroll by 4 a tick. At -1104 the test still passes and takes it to
    // -1100; the next call then frees the key and moves to the general's first line.
    if (g_ScrollX <= kRoadWalkTo) {
        g_ScrollX += 4;
        WalkSecondForm(kFacingLeft);
        UpdateHeroineGravity();
    } else {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// 鴇羽 comes up from behind, walking as she walks from now on.
void HeroineWalksUp(std::int32_t& step) {
    g_AdvanceLock = 1;
    Sprite& her = HeroineComing();
    // Until her first stride gives her a picture she stands (the set-up gave her the whole sheet).
    if (her.v[1].u - her.v[0].u == 1) Pose(her, pose::kLaterStandingLeft);
    g_EventActorPos[0].x -= kRoadSpeed;
    WalkHeroineFrames(her, kFacingLeft, kLaterTop, kLaterBottom);
    // Her world position has just changed, so her box is refreshed before it is tested against the
    // player's. The walk ends on the first tick the two touch.
    PlaceActor(0);
    if (SpritesOverlap(Player(), her)) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// The general walks off to the left, out of view: first, second, first, third picture.
void GeneralLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    BossRecord& r = General();
    r.worldX -= kRoadSpeed;
    WalkFrames(r.body, r.animCounter,
               {FigureCell(0, 0, CellMirror::kInset), FigureCell(1, 0, CellMirror::kInset),
                FigureCell(0, 0, CellMirror::kInset), FigureCell(2, 0, CellMirror::kInset)},
               10);
    PlaceBossBody(r.body, r.worldX, r.worldY);
    // His right edge at or left of screen x 0 means no part of him is still in view. RoadFigures
    // goes on drawing him after that, so stopping any earlier would leave him standing at the
    // edge.
    if (BoxRight(r.body) <= 0) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// 小夜 steps up to 鴇羽, and from here the player is 鴇羽 again.
void SayoStepsUp() {
    g_AdvanceLock = 1;
    PlaceActor(0);
    // The scroll moves until the player's right edge is past 鴇羽's; equal edges still count as not
    // there yet. As the scroll shifts 鴇羽 on screen, she is placed again before each comparison.
    if (BoxRight(HeroineComing()) >= BoxRight(Player())) {
        g_ScrollX -= kRoadSpeed;
        WalkSecondForm(kFacingRight);
        return;
    }
    EndEvent(kFlagGeneralOnTheRoad);
    g_ControlMode = kLaterHeroine;
}

void RunRoad(W w, std::int32_t& step) {
    // Steps 1 and 11 both carry lines, so she is turned before the lookup: left to face the
    // general, then right towards 鴇羽 coming up behind.
    if (step == kGeneralStopsHer) Pose(Player(), pose::kSecondFormLeft);
    if (step == kSayoTurnsToHer) Pose(Player(), pose::kSecondFormRight);
    if (ShowEventTableLine(w, kRoad, kRoadLines, step)) return;
    switch (step) {
    case kWalkDownTheRoad: WalkDownTheRoad(step); break;
    case kHeroineComes: HeroineWalksUp(step); break;
    case kGeneralLeaves: GeneralLeaves(step); break;
    case kSayoStepsUp: SayoStepsUp(); break;
    default: break;
    }
}

void RoadFigures(W w, std::int32_t step) {
    BossRecord& r = General();
    PlaceBossBody(r.body, r.worldX, r.worldY);
    DrawBoss09(r, w);
    // 鴇羽 stays undrawn until the step on which she starts walking up, so nothing shows of her
    // during the first talk with the general.
    if (step >= kHeroineComes) {
        PlaceActor(0);
        DrawSprite(w, g_HeroineBodyTexture, HeroineComing());
    }
}

// ---- event 33: back for the lord ------------------------------------------------------------------------
constexpr int kReturn = 33;
constexpr EventLine kReturnLines[] = {
    {1, 0, 3}, {2, 2, 8}, {3, 2, 10}, {4, 0, 3}, {5, 2, 8}, {7, 0, 3},
};
constexpr float kReturnScroll = -628;
constexpr float kReturnSpeed = 2;
constexpr std::int32_t kBackAtTheGate = 0, kGoesToTheLord = 6, kLastLordStep = 7, kLastSayoStep = 8, kReturnEnd = 9;

Sprite& LyingLord() { return g_EventActorQuads[0]; }
Sprite& Sayo() { return g_EventActorQuads[1]; }
constexpr SheetCell kSayoRow = FigureCell(0, 2);  // 小夜 on the actor sheet, walking with the heroine's stride

void GoesToTheLord(std::int32_t& step) {
    g_AdvanceLock = 1;
    WalkHer(kFacingRight, kReturnSpeed);
    PlaceActor(0);
    if (SpritesOverlap(Player(), LyingLord())) {
        g_AdvanceLock = 0;
        step += 1;
    }
}

// Here the actor walks and the scroll rests: 小夜's world x grows by 2 a tick until her box meets
// the player's. She has no sheet of her own in this scene, so the heroine's stride is played on
// her row of the actor sheet.
void SayoFollows(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActorPos[1].x += kReturnSpeed;
    WalkHeroineFrames(Sayo(), kFacingRight, kSayoRow.v0, kSayoRow.v1);
    PlaceActor(1);
    // The lock is left on, since the next step is the ending itself and waits for no key.
    if (SpritesOverlap(Sayo(), Player())) step += 1;
}

void RunReturn(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kReturn, kReturnLines, step)) return;
    switch (step) {
    case kBackAtTheGate:
        // The set-up takes one call of its own: scene held, key free, heroine on the floor and
        // scroll at the gate. The first line follows on the next call.
        g_EventActive = 1;
        g_AdvanceLock = 0;
        PlaceHeroine(kFloorTop);
        g_ScrollX = kReturnScroll;
        step += 1;
        break;
    case kGoesToTheLord: GoesToTheLord(step); break;
    case kLastSayoStep: SayoFollows(step); break;
    case kReturnEnd: EndEvent(kFlagLordCarriedBack); break;
    default: break;
    }
}

void ReturnFigures(W w, std::int32_t step) {
    // The lord is drawn up to step 7 and 小夜 up to step 8, so he is already gone from the ground
    // while she walks over, and she goes as the event ends.
    if (step <= kLastLordStep) {
        PlaceActor(0);
        DrawActor(w, 0);
    }
    if (step <= kLastSayoStep) {
        PlaceActor(1);
        DrawActor(w, 1);
    }
}

// ---- event 34: 頼綱 wakes at 岩屋の関 ---------------------------------------------------------------------
constexpr int kHideout = 34;
constexpr std::int32_t kHideoutStart = 0, kHideoutEnd = 21;
constexpr EventLine kHideoutLines[] = {
    {1, 0, 3},  {2, 2, 8},  {3, 0, 3},   {4, 2, 8},  {5, 0, 3},   {6, 2, 8},  {7, 2, 12},
    {8, 0, 3},  {9, 2, 8},  {10, 0, 3},  {11, 2, 8}, {12, 2, 8},  {13, 2, 8}, {14, 0, 3},
    {15, 2, 8}, {16, 0, 3}, {17, 2, 12}, {18, 2, 8}, {19, 2, 10}, {20, 0, 3},
};
constexpr float kHideoutScroll = -800;

void RunHideout(W w, std::int32_t& step) {
    // This stands before the lookup, not in a switch as in event 33, so that raising the step to 1
    // lets the same call find the first line.
    if (step == kHideoutStart) {
        g_ScrollX = kHideoutScroll;
        g_EventActive = 1;
        g_AdvanceLock = 0;
        PlaceHeroine(kFloorTop);
        step += 1;  // its line shows at once
    }
    if (ShowEventTableLine(w, kHideout, kHideoutLines, step)) return;
    if (step == kHideoutEnd) EndEvent(kFlagLordWoken);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kWatch, RunWatch, WatchFigures, EventAdvance::kStrict},
    {kRoad, RunRoad, RoadFigures, EventAdvance::kStrict},
    {kReturn, RunReturn, ReturnFigures, EventAdvance::kStrict},
    {kHideout, RunHideout, nullptr, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent31(PlatformWindow* window) { RunEventOf(window, kRuns, kWatch); }

void StoryEvent32(PlatformWindow* window) { RunEventOf(window, kRuns, kRoad); }

void StoryEvent33(PlatformWindow* window) { RunEventOf(window, kRuns, kReturn); }

void StoryEvent34(PlatformWindow* window) { RunEventOf(window, kRuns, kHideout); }
