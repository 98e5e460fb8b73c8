#include "story/events/events_65_69_epilogue.h"

#include <cstdint>

#include "bosses/boss03_madara.h"
#include "bosses/boss10_sogen.h"
#include "bosses/boss15_sogetsu.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "engine/sound.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/figure_stride.h"
#include "story/events/later_steps.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kCompanionStanding = FigureCell(0, 0);

using W = PlatformWindow*;

constexpr int kFirstEpilogueEvent = 65;
constexpr std::uint32_t kScenePauseMs = 1000;
constexpr std::uint32_t kLastPauseMs = 2000;
constexpr std::int32_t kBlack = 255;
constexpr float kFloorTop = 320;

// Each scene's own fade counter: 255 (black) between scenes.
std::int32_t& Fade(int event) { return g_EventFadeAlpha[event - kFirstEpilogueEvent + 1]; }

// Her picture through the epilogue: standing quietly, seen from the side.
void EpiloguePose() { Pose(g_HeroineSprite, pose::kLaterAtPeace); }

// Out of the black one step of alpha a tick; at clear, a pause and the next step.
void FadeIn(int event, std::int32_t& step) {
    std::int32_t& k = Fade(event);
    g_AdvanceLock = 1;
    if (k >= 1) {
        k -= 1;
    } else {
        step += 1;
        ClockSleepMs(kScenePauseMs);
    }
    SetFadeAlpha(k);
}

// Back into the black; once black, the next step (after a pause where the scene asks for one).
void FadeOut(int event, std::int32_t& step, bool pauseWhenBlack) {
    std::int32_t& k = Fade(event);
    g_AdvanceLock = 1;
    if (k >= kBlack) {
        step += 1;
        if (pauseWhenBlack) ClockSleepMs(kScenePauseMs);
    } else {
        k += 1;
    }
    SetFadeAlpha(k);
}

// The next scene's map, set up on the next tick; the story keeps the scene and the black screen.
void NextScene(float scroll, std::int32_t mapSetUp) {
    g_AdvanceLock = 1;
    g_ScrollX = scroll;
    g_GameFrameNo = mapSetUp;
}

// The figure's right edge as the last tick placed it, against a screen x.
bool RightEdgeLeftOf(const Sprite& body, float x) { return BoxRight(body) < x; }

// ---- event 65: waking on 終の原 -------------------------------------------------------------------
constexpr int kWaking = 65;
constexpr EventLine kWakingLines[] = {
    {1, 0, 3}, {2, 2, 10}, {3, 0, 3}, {4, 2, 10},  {5, 0, 3},  {6, 2, 10},
    {7, 0, 3}, {8, 2, 10}, {9, 0, 3}, {10, 2, 10}, {11, 0, 3},
};
constexpr float kWakingWalkTo = -1652;  // she walks left while the view is short of this
constexpr int kWalkToTheCompanion = 0, kWakingFadeOut = 12, kWakingEnd = 13;
constexpr float kPostTownScroll = -862;
constexpr std::int32_t kPostTownSetUp = 16;

// The fade lifts while she walks to 小夜; where she stops it is gone at once, wherever it stood.
void WalkToTheCompanion(std::int32_t& step) {
    EpiloguePose();
    g_AdvanceLock = 1;
    std::int32_t& k = Fade(kWaking);
    if (k >= 1) k -= 1;
    SetFadeAlpha(k);
    g_EventActive = 1;
    if (g_ScrollX < kWakingWalkTo) {
        g_ScrollX += kLaterWalkSpeed;
        WalkHeroine(kFacingLeft);
        g_Facing = kFacingRight;  // this walk leaves her facing flag at 0 though she walks left
        return;
    }
    Pose(g_HeroineSprite, pose::kLaterStandingLeft);
    step += 1;
    g_AdvanceLock = 0;
    SetFadeAlpha(0);
}

void RunWaking(W w, std::int32_t& step) {
    if (step == kWalkToTheCompanion) {
        WalkToTheCompanion(step);
        return;
    }
    if (ShowEventTableLine(w, kWaking, kWakingLines, step)) return;
    if (step == kWakingFadeOut) {
        FadeOut(kWaking, step, true);
    } else if (step >= kWakingEnd) {
        SetFadeAlpha(kBlack);
        EpiloguePose();
        g_ScrollX = kPostTownScroll;
        g_EventFlags[kFlagEpilogueUnderWay] = 1;
        g_AdvanceLock = 1;
        g_GameFrameNo = kPostTownSetUp;
    }
}

void WakingFigures(W w, std::int32_t) {
    if (g_EventActive == 0) return;
    UpdateHeroineGravity();
    PlaceFigure(g_BossRec11.body, g_BossRec11.worldX, kFloorTop);
    DrawBoss11(w);
}

// ---- the vignettes of events 66 to 68: two figures talk, then the black -----------------------------
struct Vignette {
    int event;
    int fadeOutStep;
    float nextScroll;
    std::int32_t nextSetUp;
};

// One tick of a vignette, by the step it began with: out of the black, the lines (the first gives
// the key back on every tick), back into the black, the next scene.
template <std::size_t N>
void RunVignette(W w, const Vignette& v, const EventLine (&lines)[N], std::int32_t& step) {
    const std::int32_t at = step;
    if (at == 0) {
        EpiloguePose();
        FadeIn(v.event, step);
        return;
    }
    if (at == 1) g_AdvanceLock = 0;
    if (ShowEventTableLine(w, v.event, lines, at)) return;
    if (at == v.fadeOutStep)
        FadeOut(v.event, step, false);
    else if (at > v.fadeOutStep)
        NextScene(v.nextScroll, v.nextSetUp);
}

// Event 66: 藍 and 蛇骨 in 鳴瀬.
constexpr Vignette kPostTown{66, 12, -1298, 6};
constexpr EventLine kPostTownLines[] = {
    {1, 1, 25}, {2, 1, 40}, {3, 1, 25}, {4, 1, 40},  {5, 1, 25},  {6, 1, 40},
    {7, 1, 25}, {8, 1, 40}, {9, 1, 25}, {10, 1, 40}, {11, 1, 25},
};

void RunPostTown(W w, std::int32_t& step) { RunVignette(w, kPostTown, kPostTownLines, step); }

void PostTownFigures(W w, std::int32_t) {
    PlaceFigure(g_BossRec08.body, g_BossRec08.worldX, g_BossRec08.worldY);
    DrawBoss08(g_BossRec08, w);
    PlaceFigure(g_BossRec06.body, g_BossRec06.worldX, g_BossRec06.worldY);
    DrawBoss06(g_BossRec06, w);
    DrawFadeOverlay(w);
}

// Event 67: 千草 and 迅 in 風見の里; she leaves first, then he goes his way with his last words.
constexpr Vignette kHamlet{67, 12, -4008, 110};
constexpr EventLine kHamletLines[] = {
    {1, 1, 14}, {2, 0, 38}, {3, 1, 14}, {4, 0, 38}, {5, 1, 14}, {6, 0, 38}, {7, 1, 14}, {8, 0, 38}, {9, 1, 14},
};
constexpr int kLoreKeeperLeaves = 10, kRivalLeaves = 11;
constexpr float kGoneLeftOf = -32;
constexpr float kLoreKeeperSpeed = 4, kRivalSpeed = 2;
constexpr std::int32_t kLoreKeeperFrameTicks = 5;
constexpr int kLoreKeeperWalkRow = 3, kRivalWalkRow = 4;

void LoreKeeperLeaves(std::int32_t& step) {
    BossRecord& r = g_BossRec04;
    g_AdvanceLock = 1;
    r.worldX -= kLoreKeeperSpeed;
    WalkFrames(
        r.body, r.animCounter,
        {FigureCell(0, kLoreKeeperWalkRow, CellMirror::kInset), FigureCell(1, kLoreKeeperWalkRow, CellMirror::kInset),
         FigureCell(2, kLoreKeeperWalkRow, CellMirror::kInset)},
        kLoreKeeperFrameTicks);
    if (RightEdgeLeftOf(r.body, kGoneLeftOf)) step += 1;  // the key stays locked
}

void RivalLeaves(W w, std::int32_t& step) {
    BossRecord& r = g_BossRec20;
    ShowLine(w, kHamlet.event, kRivalLeaves, 0, 38);
    r.worldX -= kRivalSpeed;
    WalkActor(r.body, r.animCounter, FigureCell(0, kRivalWalkRow, CellMirror::kInset),
              FigureCell(1, kRivalWalkRow, CellMirror::kInset), FigureCell(2, kRivalWalkRow, CellMirror::kInset));
    if (RightEdgeLeftOf(r.body, kGoneLeftOf)) step += 1;
}

void RunHamlet(W w, std::int32_t& step) {
    if (step == kLoreKeeperLeaves)
        LoreKeeperLeaves(step);
    else if (step == kRivalLeaves)
        RivalLeaves(w, step);
    else
        RunVignette(w, kHamlet, kHamletLines, step);
}

void HamletFigures(W w, std::int32_t) {
    PlaceFigure(g_BossRec20.body, g_BossRec20.worldX, g_BossRec20.worldY);
    DrawBoss20(g_BossRec20, w);
    PlaceFigure(g_BossRec04.body, g_BossRec04.worldX, g_BossRec04.worldY);
    DrawBoss04(g_BossRec04, w);
    DrawFadeOverlay(w);
}

// Event 68: 宗玄 and 斑 in 潮鳴りの塔.
constexpr Vignette kTower{68, 8, -84, 80};
constexpr EventLine kTowerLines[] = {
    {1, 0, 56}, {2, 1, 0}, {3, 0, 56}, {4, 1, 0}, {5, 0, 56}, {6, 1, 0}, {7, 0, 56},
};

void RunTower(W w, std::int32_t& step) { RunVignette(w, kTower, kTowerLines, step); }

void TowerFigures(W w, std::int32_t) {
    PlaceFigure(g_BossRec10.body, g_BossRec10.worldX, g_BossRec10.worldY);
    DrawBoss10(g_BossRec10, w);
    PlaceFigure(g_BossRec03.body, g_BossRec03.worldX, g_BossRec03.worldY);
    DrawBoss03(g_BossRec03, w);
}

// ---- event 69: home at 岩屋の関 ---------------------------------------------------------------------
constexpr int kHome = 69;
constexpr EventLine kHomeLines[] = {
    {3, 0, 3},   {4, 2, 8},  {5, 2, 10},  {6, 2, 8},  {7, 2, 14},  {9, 0, 54},  {10, 0, 3},
    {11, 0, 54}, {12, 2, 8}, {13, 2, 10}, {14, 0, 3}, {15, 2, 8},  {16, 0, 54}, {17, 0, 3},
    {18, 0, 54}, {19, 0, 3}, {20, 2, 10}, {21, 2, 8}, {22, 0, 54}, {23, 0, 3},
};
constexpr int kHomeFadeIn = 0, kHomeWalk = 1, kCompanionSteps = 2, kSorcererComes = 8, kHomeFadeOut = 24, kHomeEnd = 25;
constexpr int kFirstCompanionStep = 2, kFirstSorcererStep = 8;
constexpr float kHomeWalkTo = -416;  // she walks right while the view is past this
constexpr float kHeroineScreenX = 300;
constexpr float kCompanionSpeed = 2, kSorcererSpeed = 2;
constexpr float kCompanionGap = 32;         // 小夜 stops this far left of her
constexpr float kSorcererStopsRight = 576;  // 蒼月's right edge comes in this far
constexpr FigureWalk kCompanionWalk{{0, 1, 2}, 0};
constexpr int kSorcererWalkRow = 7;  // his sheet's last row: the mask put away
constexpr SheetCell kSorcererStandingLeft = FigureCell(3, kSorcererWalkRow, CellMirror::kInset);

void WalkHome(std::int32_t& step) {
    if (WalkingRightTo(kHomeWalkTo)) return;
    // 小夜 steps out from behind her.
    g_BossRec11.worldX = kHeroineScreenX - g_ScrollX;
    g_BossRec11.worldY = kFloorTop;
    StandFacingRight();
    step += 1;
}

void CompanionStepsAside(std::int32_t& step) {
    Boss11Record& r = g_BossRec11;
    if (BoxRight(r.body) <= BoxLeft(g_HeroineSprite) - kCompanionGap) {
        Pose(r.body, kCompanionStanding);
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    r.worldX -= kCompanionSpeed;
    StrideFigure(r.body, r.animCounter, kCompanionWalk, kFacingLeft);
}

void SorcererComes(std::int32_t& step) {
    Boss15Record& r = g_BossRec15;
    g_AdvanceLock = 1;
    if (BoxRight(r.body) <= kSorcererStopsRight) {
        Pose(r.body, kSorcererStandingLeft);
        g_AdvanceLock = 0;
        step += 1;
        return;
    }
    r.worldX -= kSorcererSpeed;
    WalkActor(r.body, r.animCounter, FigureCell(3, kSorcererWalkRow, CellMirror::kInset),
              FigureCell(4, kSorcererWalkRow, CellMirror::kInset), FigureCell(5, kSorcererWalkRow, CellMirror::kInset));
}

// The last scene is over: the music stops and the ending begins.
void ToTheEnding() {
    ClockSleepMs(kLastPauseMs);
    StopAllSound();
    g_EventFlags[kFlagEpilogueDone] = 1;
    g_AdvanceLock = 1;
    g_EventActive = 0;
    g_FrameNo = kEndingScene;
}

void RunHome(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kHome, kHomeLines, step)) return;
    switch (step) {
    case kHomeFadeIn: FadeIn(kHome, step); break;
    case kHomeWalk: WalkHome(step); break;
    case kCompanionSteps: CompanionStepsAside(step); break;
    case kSorcererComes: SorcererComes(step); break;
    case kHomeFadeOut: FadeOut(kHome, step, true); break;
    default:
        if (step >= kHomeEnd) ToTheEnding();
        break;
    }
}

void HomeFigures(W w, std::int32_t step) {
    if (g_EventActive == 0) return;
    PlaceFigure(g_BossRec11.body, g_BossRec11.worldX, g_BossRec11.worldY);
    if (step >= kFirstCompanionStep) DrawBoss11(w);
    PlaceFigure(g_BossRec15.body, g_BossRec15.worldX, g_BossRec15.worldY);
    if (step >= kFirstSorcererStep) DrawSprite(w, g_BossRec15.texture, g_BossRec15.body);
    PlaceActor(0);
    DrawActor(w, 0);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kWaking, RunWaking, WakingFigures, EventAdvance::kLoose},
    {kPostTown.event, RunPostTown, PostTownFigures, EventAdvance::kLoose},
    {kHamlet.event, RunHamlet, HamletFigures, EventAdvance::kLoose},
    {kTower.event, RunTower, TowerFigures, EventAdvance::kLoose},
    {kHome, RunHome, HomeFigures, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent65(PlatformWindow* window) { RunEventOf(window, kRuns, kWaking); }

void StoryEvent66(PlatformWindow* window) { RunEventOf(window, kRuns, kPostTown.event); }

void StoryEvent67(PlatformWindow* window) { RunEventOf(window, kRuns, kHamlet.event); }

void StoryEvent68(PlatformWindow* window) { RunEventOf(window, kRuns, kTower.event); }

void StoryEvent69(PlatformWindow* window) { RunEventOf(window, kRuns, kHome); }
