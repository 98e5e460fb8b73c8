#include "story/events/events_55_59_beyond_the_gate.h"

#include <cstdint>
#include <span>

#include "bosses/boss_protocol.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/sprite.h"
#include "engine/texture.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/later_steps.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kChallengerFacingLeft = FigureCell(0, 2, CellMirror::kInset);
constexpr SheetCell kHerChainCut = HeroineSheetCell(0, 7);

using W = PlatformWindow*;

constexpr int kGuardianFaces = 1;  // the face sheet of 雷蔵 and the castle's guardians

const EventLine* LineOf(std::span<const EventLine> lines, std::int32_t step) {
    for (const EventLine& l : lines)
        if (l.step == step) return &l;
    return nullptr;
}

// The walk-in step, after which she stands facing the way she walked.
void WalkUpAndStand(float scroll, std::int32_t& step) {
    const std::int32_t walking = step;
    WalkRightUpTo(scroll, step);
    if (step != walking) StandFacingRight();
}

// A won fight: she lands on her row, the talk goes on, and whatever the opponent still had in the
// air is gone.
void FightWon(std::int32_t& step, std::int32_t (&parts)[kBossPartCount]) {
    EndLaterFight(step);
    for (std::int32_t& p : parts) p = 0;
}

// ---- event 55: 雷蔵's duel in the shore town --------------------------------------------------------
constexpr int kDuel = 55;
constexpr float kDuelWalkTo = -816;
constexpr float kChallengerTurnsUntil = -780;  // while she is farther off than this he turns to her
constexpr float kShoreWalkTo = -7292;          // the town's far end, where the castle road begins
constexpr std::int32_t kDuelTuneId = 17;
constexpr int kWalkUpToTheChallenger = 0, kDuelFightStart = 9, kDuelFight = 10, kDuelWalkOn = 18;
constexpr int kChallengerFaceInFight = 48;
constexpr EventLine kDuelLines[] = {
    {1, 1, 49}, {2, 0, 3},   {3, 1, 49}, {4, 0, 3},   {5, 1, 49}, {6, 0, 3},  {7, 1, 49}, {8, 0, 3},
    {11, 0, 3}, {12, 1, 49}, {13, 0, 3}, {14, 1, 49}, {15, 0, 3}, {16, 0, 3}, {17, 0, 3},
};

Boss09Record& Challenger() { return g_BossRec09; }

void WalkUpToTheChallenger(std::int32_t& step) {
    WalkRightUpTo(kDuelWalkTo, step);
    if (step == kWalkUpToTheChallenger && g_ScrollX > kChallengerTurnsUntil)
        Pose(Challenger().body, kChallengerFacingLeft);
}

void Duel(W w, std::int32_t& step) {
    UpdateBoss09(w);
    DrawBoss09(Challenger(), w);
    if (FightTick(w, Challenger().stats.hp, g_BossMaxHp, Readout::kPlain, kGuardianFaces, kChallengerFaceInFight))
        FightWon(step, Challenger().partLive);
}

// After the talk she walks on to the far end of the town by herself; the town's way out to the
// castle road decides where she goes from there.
void WalkOnAlongTheShore() {
    g_AdvanceLock = 1;
    if (g_ScrollX > kShoreWalkTo) {
        WalkHer(kFacingRight);
        return;
    }
    g_EventFlags[kFlagShoreDuelWon] = 1;
    g_EventActive = 0;
}

void RunDuel(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kDuel, kDuelLines, step)) return;
    switch (step) {
    case kWalkUpToTheChallenger: WalkUpToTheChallenger(step); break;
    case kDuelFightStart: FightStart(step, kMusicFightRival, Challenger().stats.hp, g_BossMaxHp, kDuelTuneId); break;
    case kDuelFight: Duel(w, step); break;
    case kDuelWalkOn: WalkOnAlongTheShore(); break;  // the step stays here
    default: break;
    }
}

// ---- event 56: the chains of 鎖の門 ---------------------------------------------------------------------
constexpr int kGate = 56;
constexpr float kGateWalkTo = -4020;
constexpr float kRunThroughTo = -4052;
constexpr float kRunSpeed = 16;
constexpr std::int32_t kSwingLastTick = 61;  // the swing stands on its ticks 0 to 61
constexpr float kSwingReach = 32;            // the cut reaches this far past her right edge
constexpr std::int32_t kBlack = 255;
constexpr std::uint32_t kGatePauseMs = 2000;
constexpr std::int32_t kCastleMap = 126;
constexpr float kCastleArrival = -84;
constexpr int kWalkUpToTheChains = 0, kFirstLine = 1, kSwing = 2, kAfterTheCut = kChainsCutStep, kRun = 4,
              kIntoTheCastle = 5;
// The line after the cut gives the key back itself, so that a press as the swing ends cannot
// pass it unseen.
constexpr EventLine kGateLines[] = {{kFirstLine, 0, 3}, {kAfterTheCut, 0, 3, true}};

std::int32_t& SwingTick() { return g_EventScratch[kScratchBeyondGateSwingTick]; }

// One long swing at the chains: the cut's sound once, the swing pose and the cut beside her.
void CutTheChains(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    std::int32_t& tick = SwingTick();
    if (tick == 0) PlayEffect(kSoundSlotSlash, g_MusicPath);
    Pose(g_HeroineSprite, pose::kLaterStrikeRight);
    Pose(g_AttackSprite, kHerChainCut);
    SetSpriteRect(g_AttackSprite, BoxLeft(g_HeroineSprite), BoxRight(g_HeroineSprite) + kSwingReach,
                  BoxTop(g_HeroineSprite), BoxBottom(g_HeroineSprite));
    DrawSprite(w, g_AttackEffectTexture, g_AttackSprite);
    if (tick >= kSwingLastTick) {
        tick = 0;
        step += 1;
    } else {
        tick += 1;
    }
}

// Through the cut gate at a run, into the dark.
void RunThrough(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (g_ScrollX > kRunThroughTo) {
        g_ScrollX -= kRunSpeed;
        StandFacingRight();
        g_Facing = kFacingRight;
        return;
    }
    SetFadeAlpha(kBlack);
    step += 1;
}

void IntoTheCastle() {
    ClockSleepMs(kGatePauseMs);
    g_ScrollX = kCastleArrival;
    EndEvent(kFlagChainsCut);
    g_GameFrameNo = kCastleMap;
}

void RunGate(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kGate, kGateLines, step)) return;
    switch (step) {
    case kWalkUpToTheChains: WalkUpAndStand(kGateWalkTo, step); break;
    case kSwing: CutTheChains(w, step); break;
    case kRun: RunThrough(step); break;
    case kIntoTheCastle: IntoTheCastle(); break;  // the step stays here
    default: break;
    }
}

// ---- events 57 to 59: the guardians of 虚ろ城 --------------------------------------------------------------
// What differs between the three: where she walks up to one, its fight, its last line and its end.
struct Guardian {
    int event;
    int flag;
    int walkStep;
    bool standsAfterWalk;
    float walkTo;
    int fightStart;  // the fight is the step after it
    const char* tune;
    std::int32_t tuneId;
    int fightFace;  // beside the readout
    int fadeStep;   // its last line, shown while it fades away
    int fadeFace;
    int endStep;  // the end runs from this step on
    bool stepBackToStart;
    int countdown;  // its own fade countdown
    BossRecord& (*record)();
    std::int32_t* (*parts)();
    void (*update)(W);
    void (*draw)(W);
    std::span<const EventLine> lines;
};

// A beaten guardian fades while its last word stands; the tick after, the talk goes on.
void FadeAway(W w, const Guardian& g, std::int32_t& step) {
    ShowLine(w, g.event, step, kGuardianFaces, g.fadeFace);
    g_AdvanceLock = 1;
    // The line after it gives the key back, so a press as the fade ends passes nothing.
    if (FadeBeatenFigure(g.record().body, g.record().worldY, g_EventFadeCountdown[g.countdown])) step += 1;
}

void GuardianFight(W w, const Guardian& g, std::int32_t& step) {
    BossRecord& r = g.record();
    g.update(w);
    g.draw(w);
    if (!FightTick(w, r.stats.hp, g_BossMaxHp, Readout::kPlain, kGuardianFaces, g.fightFace)) return;
    EndLaterFight(step);
    std::int32_t* parts = g.parts();
    for (int i = 0; i < kBossPartCount; ++i) parts[i] = 0;
}

void RunGuardian(W w, const Guardian& g, std::int32_t& step) {
    if (step == g.walkStep) {
        if (g.standsAfterWalk)
            WalkUpAndStand(g.walkTo, step);
        else
            WalkRightUpTo(g.walkTo, step);
        return;
    }
    if (step == g.fadeStep) {
        FadeAway(w, g, step);
        return;
    }
    if (const EventLine* line = LineOf(g.lines, step)) {
        ShowEventLine(w, g.event, *line, kTextBlack);
        return;
    }
    if (step == g.fightStart) {
        FightStart(step, g.tune, g.record().stats.hp, g_BossMaxHp, g.tuneId);
    } else if (step == g.fightStart + 1) {
        GuardianFight(w, g, step);
    } else if (step >= g.endStep) {
        EndEvent(g.flag);
        if (g.stepBackToStart) step = 0;
    }
}

// After the step: the guardian stands where it waits while the scene is held, and she keeps to the
// ground.
void GuardianFigure(W w, const Guardian& g) {
    if (g_EventActive == 0) return;
    BossRecord& r = g.record();
    PlaceFigure(r.body, r.worldX, r.worldY);
    g.draw(w);
    UpdateHeroineGravity();
}

// A guardian's steps and its figure as ticks of the file's table of events.
template <const Guardian& g>
void RunGuardianSteps(W w, std::int32_t& step) {
    RunGuardian(w, g, step);
}
template <const Guardian& g>
void GuardianStands(W w, std::int32_t) {
    GuardianFigure(w, g);
}

// 青嵐, the first guardian, just inside the castle.
constexpr EventLine kFirstGuardianLines[] = {
    {1, 0, 3},   {3, 1, 7},  {4, 0, 19}, {5, 1, 7},  {6, 0, 19}, {7, 1, 7},        {8, 1, 7},  {9, 1, 7},
    {10, 0, 19}, {11, 1, 7}, {12, 0, 3}, {13, 1, 7}, {14, 0, 3}, {15, 1, 7},       {16, 0, 3}, {17, 1, 7},
    {18, 0, 3},  {19, 1, 7}, {20, 1, 7}, {21, 0, 3}, {22, 1, 7}, {23, 0, 3},       {24, 1, 7}, {25, 1, 7},
    {26, 0, 19}, {27, 1, 7}, {28, 0, 3}, {29, 1, 7}, {32, 1, 7}, {34, 0, 3, true},
};
constexpr int kFadeIntoTheCastle = 0, kFirstGuardianLastWord = 32;
constexpr Guardian kFirstGuardian{
    .event = 57,
    .flag = kFlagFirstGuardianBeaten,
    .walkStep = 2,
    .standsAfterWalk = false,
    .walkTo = -648,
    .fightStart = 30,
    .tune = kMusicFightHostage,
    .tuneId = 12,
    .fightFace = 6,
    .fadeStep = 33,
    .fadeFace = 7,
    .endStep = 35,
    .stepBackToStart = false,
    .countdown = 3,
    .record = []() -> BossRecord& { return g_BossRec20; },
    .parts = []() -> std::int32_t* { return g_BossRec20.partFlags; },
    .update = UpdateBoss24,
    .draw = [](W w) { DrawBoss24(g_BossRec20, w); },
    .lines = kFirstGuardianLines,
};

// The castle fades in around her as she arrives from the gate, with a pause once it is clear.
void FadeIntoTheCastle(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    std::int32_t& k = g_EventFadeCountdown[kFirstGuardian.countdown];
    if (k >= 1) {
        k -= 1;
    } else {
        g_AdvanceLock = 0;
        step += 1;
        ClockSleepMs(1000);
    }
    SetFadeAlpha(k);
}

void RunFirstGuardian(W w, std::int32_t& step) {
    if (step == kFadeIntoTheCastle) {
        FadeIntoTheCastle(step);
        return;
    }
    // The fade-in used the countdown up; its last word arms it again for the fade away.
    if (step == kFirstGuardianLastWord) g_EventFadeCountdown[kFirstGuardian.countdown] = kFadeCounterStart;
    RunGuardian(w, kFirstGuardian, step);
}

// 紅蓮, the second, on the hall's raised floor.
constexpr EventLine kSecondGuardianLines[] = {
    {1, 0, 3},  {2, 1, 16},  {3, 0, 3},  {4, 1, 16},  {5, 0, 3},   {6, 1, 16},  {7, 0, 3},        {8, 1, 16},
    {9, 0, 3},  {10, 1, 16}, {11, 0, 3}, {12, 1, 16}, {13, 0, 3},  {14, 1, 16}, {17, 0, 3},       {18, 1, 16},
    {19, 0, 3}, {20, 1, 16}, {21, 0, 3}, {22, 1, 16}, {23, 1, 16}, {24, 0, 3},  {26, 0, 3, true}, {27, 0, 3},
};
constexpr Guardian kSecondGuardian{
    .event = 58,
    .flag = kFlagSecondGuardianBeaten,
    .walkStep = 0,
    .standsAfterWalk = true,
    .walkTo = -460,
    .fightStart = 15,
    .tune = kMusicFightGuren,
    .tuneId = 19,
    .fightFace = 16,
    .fadeStep = 25,
    .fadeFace = 16,
    .endStep = 28,
    .stepBackToStart = false,
    .countdown = 4,
    .record = []() -> BossRecord& { return g_BossRec25; },
    .parts = []() -> std::int32_t* { return g_BossRec25.shotFlags; },
    .update = UpdateBoss25,
    .draw = [](W w) { DrawBoss25(g_BossRec25, w); },
    .lines = kSecondGuardianLines,
};

// 白露, the third, farther into the same hall.
constexpr EventLine kThirdGuardianLines[] = {
    {1, 0, 3},   {2, 1, 17}, {3, 1, 17},  {4, 1, 17}, {5, 0, 3},   {6, 1, 17}, {7, 0, 3},
    {10, 1, 17}, {11, 0, 3}, {12, 1, 17}, {13, 0, 3}, {14, 1, 17}, {15, 0, 3}, {17, 0, 3, true},
};
constexpr Guardian kThirdGuardian{
    .event = 59,
    .flag = kFlagThirdGuardianBeaten,
    .walkStep = 0,
    .standsAfterWalk = true,
    .walkTo = -3700,
    .fightStart = 8,
    .tune = kMusicFightHakuro,
    .tuneId = 16,
    .fightFace = 17,
    .fadeStep = 16,
    .fadeFace = 17,
    .endStep = 18,
    .stepBackToStart = true,
    .countdown = 5,
    .record = []() -> BossRecord& { return g_BossRec25; },
    .parts = []() -> std::int32_t* { return g_BossRec25.shotFlags; },
    .update = UpdateBoss26,
    .draw = [](W w) { DrawBoss20(g_BossRec25, w); },
    .lines = kThirdGuardianLines,
};

void DuelFigures(PlatformWindow* window, std::int32_t) {
    if (g_EventActive != 0) {
        PlaceFigure(Challenger().body, Challenger().worldX, Challenger().worldY);
        DrawBoss09(Challenger(), window);
        UpdateHeroineGravity();
    }
}

// No figure stands at the gate; she keeps to the ground while the scene is held.
void GateGround(PlatformWindow*, std::int32_t) {
    if (g_EventActive != 0) UpdateHeroineGravity();
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kDuel, RunDuel, DuelFigures, EventAdvance::kLoose},
    {kGate, RunGate, GateGround, EventAdvance::kLoose},
    {kFirstGuardian.event, RunFirstGuardian, GuardianStands<kFirstGuardian>, EventAdvance::kLoose},
    {kSecondGuardian.event, RunGuardianSteps<kSecondGuardian>, GuardianStands<kSecondGuardian>, EventAdvance::kLoose},
    {kThirdGuardian.event, RunGuardianSteps<kThirdGuardian>, GuardianStands<kThirdGuardian>, EventAdvance::kLoose},
};

}  // namespace

void StoryEvent55(PlatformWindow* window) { RunEventOf(window, kRuns, kDuel); }

void StoryEvent56(PlatformWindow* window) { RunEventOf(window, kRuns, kGate); }

void StoryEvent57(PlatformWindow* window) { RunEventOf(window, kRuns, kFirstGuardian.event); }

void StoryEvent58(PlatformWindow* window) { RunEventOf(window, kRuns, kSecondGuardian.event); }

void StoryEvent59(PlatformWindow* window) { RunEventOf(window, kRuns, kThirdGuardian.event); }
