#include "story/events/events_35_36_sparring.h"

#include <cstdint>

#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses13_yoichi.h"
#include "engine/data_files.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/assault_steps.h"
#include "story/events/later_steps.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kSellswordWaiting = FigureCell(5, 1);
constexpr SheetCell kSwordsmanFacingLeft = FigureCell(0, 4, CellMirror::kInset);

using W = PlatformWindow*;

void PoseLying() { Pose(g_HeroineSprite, pose::kLaterLying); }

// ---- event 35: the bout for money -----------------------------------------------------------------
constexpr int kBout = 35;
constexpr EventLine kBoutLines[] = {
    {1, 0, 48}, {2, 0, 3}, {3, 0, 48},  {4, 0, 3},   {5, 0, 48},  {6, 0, 3},
    {7, 0, 48}, {8, 0, 3}, {12, 0, 48}, {13, 0, 48}, {14, 0, 48},
};
constexpr float kBoutWalkTo = -724;  // she walks while the scroll is right of this
constexpr std::int32_t kBoutTuneId = 129;
// The readout hides how much the sell-sword has left: a fixed text, never a format.
constexpr const char* kHiddenReadout = "…/…";
constexpr int kReadoutX = 365, kReadoutY = 455;
constexpr std::int32_t kHpFloor = 10;         // a blow that would fell her leaves her this much
constexpr double kWornDown = 0.1;             // the bout ends at a tenth of her hit points
constexpr std::int32_t kGoodShowing = 50000;  // left to him at most: the big purse
constexpr std::int32_t kBigPurse = 50000, kSmallPurse = 10000;
constexpr std::uint32_t kDarkPauseMs = 1000, kAgainPauseMs = 3000;
constexpr int kWalkUpToHim = 0, kBoutStart = 9, kBoutFight = 10, kSheDrops = 11, kPurse = 15, kFadeOut = 16,
              kAgain = 17;

std::int32_t& PursePaid() { return g_EventScratch[kScratchBoutPursePaid]; }
std::int32_t& DarkAlpha() { return g_EventScratch[kScratchBoutDarkAlpha]; }
BossRecord& Sellsword() { return g_BossRec13; }

void WalkUpToHim(std::int32_t& step) {
    PlaceHeroine(kAssaultFloorTop);
    if (WalkingRightTo(kBoutWalkTo)) return;
    Pose(Sellsword().body, kSellswordWaiting);
    g_AdvanceLock = 0;
    step += 1;
}

// She cannot lose: a blow that would fell her leaves her 10, and the bout is over once she is worn
// down to a tenth of her hit points.
void Bout(W w, std::int32_t& step) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    UpdateBoss13(w);
    DrawBoss09(Sellsword(), w);
    DrawString(kHiddenReadout, kReadoutX, kReadoutY, kTextBlack);
    DrawOpponentFace(w, 0, 49);
    if (g_Hp <= 0) g_Hp = kHpFloor;
    if (g_Hp <= static_cast<std::int32_t>(g_MaxHp * kWornDown)) {
        // The bout is over: his blade is put up, not left hanging where it was.
        for (std::int32_t& live : Sellsword().partLive) live = 0;
        step += 1;
        g_EventActive = 1;
        g_BossBattle = 0;
    }
}

// She comes down wherever the bout left her, and lies there.
void SheDrops(std::int32_t& step) {
    if (!HeroineOnAFloor()) {
        UpdateHeroineGravity();
        return;
    }
    PoseLying();
    g_AdvanceLock = 0;
    step += 1;
}

void FadeToBlack(std::int32_t& step) {
    g_AdvanceLock = 1;
    DarkAlpha() += 1;
    SetFadeAlpha(DarkAlpha());
    if (DarkAlpha() <= 254) return;
    ClockSleepMs(kDarkPauseMs);
    step += 1;
}

// He pays by what she took out of him, once in a game; untouched, he says nothing and pays nothing.
void Purse(W w, std::int32_t& step) {
    const std::int32_t left = Sellsword().stats.hp;
    if (left == g_BossMaxHp && left > kGoodShowing) {
        step += 1;
        FadeToBlack(step);
        return;
    }
    const bool good = left <= kGoodShowing;
    ShowLine(w, kBout, kPurse, 0, 48, good ? 0 : 1);
    if (PursePaid() != 0) return;
    AddUpTo(g_Money, good ? kBigPurse : kSmallPurse, kMoneyCap);
    PursePaid() = 1;
}

void RunBout(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kBout, kBoutLines, step)) return;
    switch (step) {
    case kWalkUpToHim: WalkUpToHim(step); break;
    case kBoutStart: FightStart(step, kMusicFightJinLast, Sellsword().stats.hp, g_BossMaxHp, kBoutTuneId); break;
    case kBoutFight: Bout(w, step); break;
    case kSheDrops: SheDrops(step); break;
    case kPurse: Purse(w, step); break;
    case kFadeOut: FadeToBlack(step); break;
    case kAgain:
        // The ground is set up afresh under the black screen; the scene stays held for what follows.
        g_GameFrameNo -= 1;
        ClockSleepMs(kAgainPauseMs);
        g_EventFlags[kFlagBoutFought] = 1;
        break;
    default: break;
    }
}

// ---- event 36: 宗玄 finds her -----------------------------------------------------------------------
constexpr int kFound = 36;
constexpr EventLine kFoundLines[] = {{1, 0, 58, true}, {2, 0, 3}, {3, 0, 56}, {4, 0, 56}, {6, 0, 3}, {7, 0, 19}};
constexpr float kBesideHer = 320;  // his screen x as the screen fades in
constexpr float kWalkOffSpeed = 2;
constexpr float kGoneAt = 576;  // world x he walks left past
constexpr std::int32_t kFrameTicks = 5;
constexpr int kMedicine = 2;
constexpr std::int32_t kMedicineGiven = 5;
constexpr std::uint32_t kWokenPauseMs = 1000;
constexpr int kLastSwordsmanStep = 5;
constexpr int kWakes = 0, kWalksOff = 5, kFoundEnd = 8;

BossRecord& Swordsman() { return g_BossRec10; }
std::int32_t& FadeIn() { return g_EventFadeCountdown[1]; }

void ScreenFadesIn(std::int32_t& step) {
    PoseLying();
    Swordsman().worldX = kBesideHer - g_ScrollX;
    Pose(Swordsman().body, kSwordsmanFacingLeft);
    g_AdvanceLock = 1;
    if (FadeIn() >= 1) {
        FadeIn() -= 1;
        SetFadeAlpha(FadeIn());
        return;
    }
    ClockSleepMs(kWokenPauseMs);
    step += 1;
}

// He leaves her the medicine as he goes.
void WalksOff(std::int32_t& step) {
    g_AdvanceLock = 1;
    Swordsman().worldX -= kWalkOffSpeed;
    // clang-format off
    WalkFrames(Swordsman().body, Swordsman().animCounter,
               {FigureCell(3, 4, CellMirror::kInset), FigureCell(4, 4, CellMirror::kInset), FigureCell(3, 4, CellMirror::kInset),
                FigureCell(5, 4, CellMirror::kInset)},
               kFrameTicks);
    // clang-format on
    if (Swordsman().worldX >= kGoneAt) return;
    GiveItems(kMedicine, kMedicineGiven);
    g_AdvanceLock = 0;
    step += 1;
}

void RunFound(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kFound, kFoundLines, step)) return;
    switch (step) {
    case kWakes: ScreenFadesIn(step); break;
    case kWalksOff: WalksOff(step); break;
    case kFoundEnd: EndEvent(kFlagFoundByTheMaster); break;
    default: break;
    }
}

// The sellsword until she drops, then the fade over all.
void BoutFigures(PlatformWindow* window, std::int32_t step) {
    if (step != kSheDrops) {
        PlaceFigure(Sellsword().body, Sellsword().worldX, Sellsword().worldY);
        DrawBoss09(Sellsword(), window);
    }
    DrawFadeOverlay(window);
}

// 宗玄 while he stands by her, and the fade as she wakes.
void FoundFigures(PlatformWindow* window, std::int32_t step) {
    if (step <= kLastSwordsmanStep) {
        PlaceFigure(Swordsman().body, Swordsman().worldX, Swordsman().worldY);
        DrawBoss10(Swordsman(), window);
    }
    if (step == kWakes) DrawFadeOverlay(window);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kBout, RunBout, BoutFigures, EventAdvance::kStrict},
    {kFound, RunFound, FoundFigures, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent35(PlatformWindow* window) { RunEventOf(window, kRuns, kBout); }

void StoryEvent36(PlatformWindow* window) { RunEventOf(window, kRuns, kFound); }
