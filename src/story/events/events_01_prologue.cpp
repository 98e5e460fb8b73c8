#include "story/events/events_01_prologue.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "enemies/roamers.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/text.h"
#include "field/attacks/attack_routines.h"
#include "field/heroine.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

char g_PrologueText[kPrologueTextSize] = {};

namespace {

// The figures' cells as this file poses them.
constexpr SheetColumns kIntruderTurnedColumns{0.125f, 0.25f}, kIntruderRaisedColumns{0.75f, 0.875f};  // on his row
constexpr SheetCell kRetainerCaughtInTheBlast = FigureCell(5, 0);
constexpr SheetCell kIntruderWideSlash = FigureCells(4, 1, 6, 1);
constexpr SheetCell kIntruderStriking = FigureCell(1, 4);
constexpr SheetCell kIntruderSinking = FigureCell(2, 4);
constexpr SheetCell kRetainerStanding = FigureCell(0, 0);

constexpr int kEvent = 1;
// Its steps: the opening lines, the guards, the intruder, her going.
constexpr std::int32_t kBegin = 0, kFirstLine = 1, kPlayTune = 11, kGuardFight = 12, kBothGuardsDown = 13,
                       kToTheCentre = 15, kWalkToCentre = 16, kRetainerWalksIn = 18, kNextOpponent = 19,
                       kExplosions = 20, kPanToIntruder = 21, kFoundYou = 22, kViewComesBack = 23, kWallBlownIn = 24,
                       kIntruderWalksIn = 25, kRetainerHides = 29, kQuietThenStop = 30, kOverseerOrders = 31,
                       kRetainerSlipsOut = 35, kRetainerFlees = 36, kComeOn = 37, kIntruderFightStart = 38,
                       kIntruderFight = 39, kAfterFight = 40, kIntruderDown = 41, kTuneAfterTheFight = 42,
                       kNothingToCut = 43, kApproachIntruder = 44, kOverseerPraises = 45, kNotForYou = 46,
                       kNoGoingBack = 48, kHerLeavingTune = 49, kOverseerWarns = 52, kSheSensesIt = 53,
                       kSlowSpeech = 54, kStrike = 55, kStruck = 56, kIntruderSinks = 57, kRetainerReturns = 58,
                       kRetainerComesUp = 59, kRetainerBindsHer = 60, kSheTurns = 61, kRetainerInsists = 62,
                       kCounterStrike = 63, kNextTimeSheCuts = 64, kTrembles = 65, kStandsStill = 66, kWalksOut = 67,
                       kSheIsGone = 68, kLetHerGo = 69, kGoesDark = 70, kThatSound = 71, kFortressFalls = 72,
                       kEndStep = 73;
constexpr std::int32_t kGuards = 2;
constexpr float kStartTop = 256;
constexpr float kStartScroll = -52;
constexpr float kHomeX = 300;          // her box's left edge when the view follows her
constexpr float kFloorTop = 320;       // row 11, where the hall's floor carries her
constexpr float kCentreScroll = -500;  // the hall's middle, where she waits for the retainer
constexpr float kCentreWalk = 2;       // px per tick of that walk
constexpr float kPanTarget = 250, kPanSpeed = 10;
constexpr float kLeaveScroll = -128;  // where the village road shows her
constexpr float kArrivalTop = 300;
constexpr float kGaugeAfter = 109;             // the spirit gauge she arrives with
constexpr std::int32_t kVillageRoadSetUp = 4;  // map 4's set-up state

// Its private counters (story/mechanism/event_scratch.h).
std::int32_t& Counter() { return g_EventScratch[kScratchPrologueCounter]; }
std::int32_t& ActorWalk() { return g_EventScratch[kScratchPrologueRetainerWalk]; }
std::int32_t& StrikeSoundPlayed() { return g_EventScratch[kScratchPrologueStrikeSound]; }
std::int32_t& TrembleTicks() { return g_EventScratch[kScratchPrologueTrembleTicks]; }
std::int32_t& StillTicks() { return g_EventScratch[kScratchPrologueStillTicks]; }

Sprite& Actor() { return g_PrologueActorQuad; }
Sprite& Body() { return g_Boss00Body; }

// The intruder's body keeps its row; only the column changes.
void BodyColumns(SheetColumns c) { PoseColumns(Body(), c); }

// ---- what a step draws over the scene -------------------------------------------------------------
enum Draws : unsigned { kNothing = 0, kBoss = 1, kBody = 2, kActor = 4, kOverlay = 8 };

void DrawScene(PlatformWindow* window, unsigned draws) {
    if (draws & kOverlay) DrawFadeOverlay(window);
    if (draws & kBoss) DrawBoss00(window);
    if (draws & kBody) DrawSprite(window, g_Boss00BodyTexture, Body());
    if (draws & kActor) DrawSprite(window, g_EventTextures[kEventTexturePrologueActor], Actor());
}

// ---- the opening --------------------------------------------------------------------------------
// The opening's line steps in order from step 1: the face, whether the screen is still black,
// and whether the step holds the scene.
struct OpeningLine {
    int sheet, cell;
    bool black;
    bool holdsScene;
};
constexpr OpeningLine kOpening[] = {
    {1, 56, true, false}, {0, 48, true, false}, {1, 56, true, false}, {2, 19, true, false},  {2, 19, true, false},
    {1, 56, true, false}, {1, 56, false, true}, {0, 2, false, false}, {1, 56, false, false}, {2, 20, false, false},
};
constexpr int kOpeningCount = static_cast<int>(sizeof kOpening / sizeof kOpening[0]);

void ShowOpeningLine(PlatformWindow* window, int step) {
    const OpeningLine& line = kOpening[step - kFirstLine];
    if (line.holdsScene) g_EventActive = 1;
    if (line.black) DrawFadeOverlay(window);
    ShowLine(window, kEvent, step, line.sheet, line.cell);
}

// She wakes in the dark in the fortress's hall; the first voice is heard at once.
void Begin(PlatformWindow* window, std::int32_t& step) {
    Pose(g_HeroineSprite, pose::kFortressStrideRight);
    SetFadeAlpha(255);
    step += 1;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    PlaceHeroine(kStartTop);
    g_ScrollX = kStartScroll;
    ShowOpeningLine(window, kFirstLine);
}

// The player fights the two guards; the count of roamers defeated is the game's, so this prologue
// counts from where it stood when the game began.
void GuardFight(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActive = 0;
    if (g_RoamerKills - g_PrologueRoamerBase >= kGuards) {
        step += 1;
        g_AttackKind = 0;
    }
}

// ---- the plain line steps after the fight ---------------------------------------------------------
struct PlainLine {
    int step;
    int sheet, cell;
    unsigned draws;
};
constexpr PlainLine kLines[] = {
    {13, 1, 56, kNothing},       {14, 0, 48, kNothing},       {15, 1, 56, kNothing},       {17, 0, 48, kNothing},
    {19, 0, 48, kActor},         {22, 0, 40, kBody},          {24, 0, 50, kActor},         {26, 0, 2, kBody | kActor},
    {27, 0, 2, kBody | kActor},  {28, 0, 40, kBody | kActor}, {29, 0, 49, kBody | kActor}, {31, 1, 56, kBody | kActor},
    {32, 0, 50, kBody | kActor}, {33, 1, 56, kBody | kActor}, {34, 0, 10, kBody | kActor}, {35, 0, 48, kBody | kActor},
    {37, 0, 2, kBody | kActor},  {43, 0, 2, kBoss},           {45, 1, 56, kBoss},          {46, 0, 2, kBoss},
    {47, 1, 56, kBoss},          {48, 0, 10, kBody},          {50, 1, 56, kBoss},          {51, 0, 10, kBody},
    {52, 1, 58, kBoss},          {53, 0, 2, kBody},           {60, 0, 50, kBody | kActor}, {62, 0, 48, kBody | kActor},
    {64, 0, 5, kBody | kActor},  {68, 0, 48, kBody | kActor}, {69, 1, 56, kBody | kActor}, {71, 0, 48, kOverlay},
    {72, 1, 56, kOverlay},
};

const PlainLine* FindPlainLine(int step) {
    for (const PlainLine& l : kLines)
        if (l.step == step) return &l;
    return nullptr;
}

// What a line step does besides its line, every tick it shows.
void LineStepSetUp(int step) {
    switch (step) {
    case kBothGuardsDown:
        g_AdvanceLock = 0;
        g_AttackKind = 0;
        g_EventActive = 1;
        PlaceHeroine(kFloorTop);
        break;
    case kToTheCentre: g_AttackTick = 0; break;
    case kNextOpponent:
        g_AdvanceLock = 0;
        Counter() = 0;
        break;
    case kFoundYou:
        StopEventMusic();  // the music breaks off as the intruder lands
        g_AdvanceLock = 0;
        Counter() = 0;
        break;
    case kWallBlownIn: SetSpriteRect(Body(), -64, -32, 320, 352); break;  // he walks in from the left
    case kRetainerHides: Counter() = 0; break;
    case kOverseerOrders: g_AdvanceLock = 0; break;
    case kRetainerSlipsOut: Counter() = 0; break;
    case kComeOn:
        g_AdvanceLock = 0;
        PlaceHeroine(kFloorTop);
        break;
    case kNothingToCut: g_AdvanceLock = 0; break;
    case kOverseerPraises: g_AdvanceLock = 0; break;
    case kNotForYou: Pose(g_HeroineSprite, pose::kFortressStrideLeft); break;
    case kNoGoingBack: StopEventMusic(); break;
    case kOverseerWarns: BodyColumns(kIntruderTurnedColumns); break;
    case kSheSensesIt: Counter() = 0; break;
    case kRetainerBindsHer:
        g_AdvanceLock = 0;
        Counter() = 0;
        break;
    case kRetainerInsists:
        Counter() = 0;
        g_AttackKind = 0;
        g_AttackTick = 0;
        break;
    case kNextTimeSheCuts: Counter() = 0; break;
    case kSheIsGone:
        // The retainer edges back toward the intruder; the key opens after two seconds.
        if (BoxLeft(Actor()) <= BoxLeft(Body())) MoveSprite(Actor(), 5, 0);
        if (Counter() > 120) g_AdvanceLock = 0;
        Counter() += 1;
        break;
    case kLetHerGo: Counter() = 0; break;
    case kThatSound: g_AdvanceLock = 0; break;
    case kFortressFalls: Counter() = 0; break;
    default: break;
    }
}

void ShowPlainLine(PlatformWindow* window, const PlainLine& line) {
    LineStepSetUp(line.step);
    DrawScene(window, line.draws);
    ShowLine(window, kEvent, line.step, line.sheet, line.cell);
}

// ---- walks ------------------------------------------------------------------------------------------
// She comes down to the floor and walks to the hall's middle from wherever the fight left her;
// the last step is cut short so that any scroll ends on the middle.
void WalkToCentre(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (BoxTop(g_HeroineSprite) < kFloorTop)
        MoveSprite(g_HeroineSprite, 0, 4);
    else
        PlaceHeroine(kFloorTop);
    if (g_ScrollX == kCentreScroll) {
        step += 1;
        g_AdvanceLock = 0;
        PlaceHeroine(kFloorTop);
        return;
    }
    const float stride = StrideScrollToward(kCentreScroll, kCentreWalk);
    WalkEarlyHeroine(stride > 0 ? kFacingLeft : kFacingRight, pose::kFortressStandingRight.v0);  // her fortress row
}

// The retainer's walk: two strides of his sheet's first row, seven ticks a frame.
void ActorStride(float dx) {
    constexpr SheetCell kStand = FigureCell(0, 0);
    constexpr SheetCell kLeft = FigureCell(1, 0);
    constexpr SheetCell kRight = FigureCell(2, 0);
    MoveSprite(Actor(), dx, 0);
    WalkActor(Actor(), ActorWalk(), kStand, kLeft, kRight, 7);
}

void RetainerWalksIn(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    Pose(g_HeroineSprite, pose::kFortressStandingLeft);
    if (BoxLeft(Actor()) > 260)
        step += 1;
    else
        ActorStride(3);
    DrawScene(window, kActor);
}

// The fortress shakes: the explosions go on for a second, then the retainer looks up.
void Explosions(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Counter() > 10) PlayEffect(kSoundSlotBlast, g_SoundPath);
    Counter() += 1;
    if (Counter() > 60) {
        Pose(Actor(), kRetainerCaughtInTheBlast);
        step += 1;
    }
    DrawScene(window, kActor);
}

// The view swings right to where the intruder drops in, and he is seen coming down.
void PanToIntruder(PlatformWindow* window, std::int32_t& step) {
    SetSpritePos(Body(), g_ScrollX + 288 + g_CameraPanX, 224);
    if (StepCameraPan(kPanTarget, kPanSpeed)) step += 1;
    if (g_CameraPanX > 212) {
        MoveSprite(Body(), 10, 0);
        DrawScene(window, kBody);
    }
}

void ViewComesBack(PlatformWindow* window) {
    g_CameraPanX = 0;
    g_HeroineHomeRequest = 1;
    if (Counter() == 0) {
        Counter() = 1;
        return;
    }
    PlaceHeroine(kFloorTop);
    Pose(g_HeroineSprite, pose::kFortressStandingLeft);
    g_EventActive = 1;
    DrawScene(window, kActor);
    ShowLine(window, kEvent, kViewComesBack, 0, 10);
}

void IntruderWalksIn(PlatformWindow* window) {
    DrawScene(window, kBody | kActor);
    if (BoxRight(Body()) < 32) {
        g_AdvanceLock = 1;
        MoveSprite(Body(), 2, 0);
    } else {
        g_AdvanceLock = 0;
        ShowLine(window, kEvent, kIntruderWalksIn, 0, 40);
    }
}

// The explosions die away; a second of quiet, and the sound stops.
void QuietThenStop(PlatformWindow* window, std::int32_t& step, std::int32_t n) {
    g_AdvanceLock = 1;
    DrawScene(window, kBody | kActor);
    if (CountPast(Counter(), n)) {
        step += 1;
        StopEventMusic();
    }
}

// The retainer runs for it: left, up over the rubble, down again and out of the hall.
void RetainerFlees(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawScene(window, kBody | kActor);
    if (BoxRight(Actor()) <= 0) {
        step += 1;
        return;
    }
    MoveSprite(Actor(), -6, 0);
    if (Counter() == 0 && BoxLeft(Actor()) <= 100) {
        MoveSprite(Actor(), 0, -12);
        if (BoxTop(Actor()) <= 150) Counter() = 1;
    } else if (Counter() == 1) {
        if (BoxTop(Actor()) < kFloorTop) MoveSprite(Actor(), 0, 12);
        if (BoxTop(Actor()) >= kFloorTop) SetSpriteRect(Actor(), BoxLeft(Actor()), BoxRight(Actor()), 320, 352);
    }
}

// ---- the fight against the intruder ------------------------------------------------------------
void IntruderFightStart(PlatformWindow* window, std::int32_t& step) {
    g_BossBattle = 1;
    g_EventActive = 0;
    g_BossMaxHpEarly = g_Boss00Stats.hp;
    InitBoss00(window);
    step += 1;
    LoadSoundSegment(kSoundSlotTune, kMusicFightKageboshi, true);
    PlayMusic(kSoundSlotTune);
    g_BgmId = kEventTune;
    PlaceHeroine(kFloorTop);
    Counter() = 0;
    ClockSleepMs(kFightStartPauseMs);
}

// His update moves the step on once he is beaten.
void IntruderFight(PlatformWindow* window) {
    if (Counter() == 0) {
        PlaceHeroine(kFloorTop);
        Counter() = 1;
    }
    UpdateBoss00(window);
    DrawBoss00InTheFight(window);
    g_EventActive = 0;
    DrawFightReadout(g_Boss00Stats.hp, g_BossMaxHpEarly, Readout::kColumns);
    DrawOpponentFace(window, 0, 40);
}

// She comes back to her place; the tune that follows the fight is loaded on the step's first tick
// only (the fight leaves the counter at 1).
void AfterFight(std::int32_t& step) {
    g_BossBattle = 0;
    if (Counter() != 0) {
        LoadSoundSegment(kSoundSlotTune, kMusicPrologueAlarm, false);
        g_BgmId = kEventTune;
    }
    if (BoxLeft(g_HeroineSprite) == kHomeX) {
        step += 1;
        g_EventActive = 1;
        Pose(g_HeroineSprite, pose::kFortressStrideLeft);
    } else {
        PlaceHeroine(kFloorTop);
    }
    Counter() = 0;
    g_AdvanceTimer = 0;
}

void FaceIntruder() {
    if (BoxRight(Body()) < BoxLeft(g_HeroineSprite))
        Pose(g_HeroineSprite, pose::kFortressStrideLeft);
    else if (BoxRight(g_HeroineSprite) < BoxLeft(Body()))
        Pose(g_HeroineSprite, pose::kFortressStandingRight);
}

void IntruderDown(PlatformWindow* window) {
    if (Counter() <= 30) {
        DrawBoss00(window);
        Counter() += 1;
        StopEventMusic();
        return;
    }
    BodyColumns(kIntruderRaisedColumns);
    FaceIntruder();
    DrawBoss00(window);
    ShowLine(window, kEvent, kIntruderDown, 0, 2);
}

// She walks up to him on screen, to stand 64 px left of him.
void ApproachIntruder(PlatformWindow* window, std::int32_t& step) {
    DrawBoss00(window);
    g_AdvanceLock = 1;
    const float point = BoxLeft(Body()) - 64;
    if (BoxLeft(g_HeroineSprite) > point) {
        MoveSprite(g_HeroineSprite, -4, 0);
    } else if (BoxRight(g_HeroineSprite) < point) {
        MoveSprite(g_HeroineSprite, 4, 0);
    } else {
        Pose(g_HeroineSprite, pose::kFortressStandingRight);
        step += 1;
        Counter() = 0;
    }
}

void PlayLoadedTune(std::int32_t& step) {
    PlayMusic(kSoundSlotTune);
    step += 1;
}

// ---- his words, his strike and hers --------------------------------------------------------------
// Three texts of his, twenty ticks each, each a breath longer than the last.
void SlowSpeech(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Counter() == 0) {
        Counter() = 1;
        Pose(g_Boss00Slash, kIntruderWideSlash);
        SetSpriteRect(g_Boss00Slash, BoxLeft(Body()) - 64, BoxRight(Body()), BoxTop(Body()), BoxBottom(Body()));
    }
    if (Counter() < 60) {
        DrawScene(window, kBody);
        DrawMessageWindow(window);
        CopyStoryText(g_PrologueText, sizeof g_PrologueText, StoryTextOf(kEvent, kSlowSpeech, Counter() / 20));
        DrawDialogueFace(window, 0, 41);
        Counter() += 1;
    } else {
        step += 1;
        Counter() = 0;
    }
    DrawString(g_PrologueText, kTextX, kTextY, kTextBlack);
}

void Strike(PlatformWindow* window, std::int32_t& step) {
    if (StrikeSoundPlayed() < 1) {
        PlayEffect(kSoundSlotHit, g_SoundPath);
        StrikeSoundPlayed() += 1;
    }
    if (Counter() < 60) {
        Pose(Body(), kIntruderStriking);
        DrawSprite(window, g_Boss00BodyTexture, g_Boss00Slash);
        DrawScene(window, kBody);
        Counter() += 1;
    } else {
        step += 1;
    }
}

void Struck(PlatformWindow* window) {
    g_AdvanceLock = 0;
    Pose(Body(), kIntruderStriking);
    Pose(g_HeroineSprite, pose::kFortressDead);
    DrawScene(window, kBody);
    ShowLine(window, kEvent, kStruck, 0, 41);
    Counter() = 0;
}

// A held silence of n ticks with the key locked, then the step's line.
void PauseThenLine(PlatformWindow* window, int step, std::int32_t n, int sheet, int cell) {
    if (Counter() < n) {
        Counter() += 1;
        g_AdvanceLock = 1;
        return;
    }
    g_AdvanceLock = 0;
    ShowLine(window, kEvent, step, sheet, cell);
    Counter() += 1;
}

void IntruderSinks(PlatformWindow* window) {
    Pose(Body(), kIntruderSinking);
    DrawScene(window, kBody);
    PauseThenLine(window, 57, 30, 0, 50);
}

void RetainerReturns(PlatformWindow* window, std::int32_t& step) {
    DrawScene(window, kBody);
    SetSpriteRect(Actor(), -32, 0, 320, 352);
    Pose(Actor(), kRetainerStanding);
    g_AdvanceLock = 1;
    step += 1;
}

void RetainerComesUp(PlatformWindow* window, std::int32_t& step) {
    DrawScene(window, kBody | kActor);
    if (BoxRight(Actor()) >= BoxLeft(g_HeroineSprite) - 5) {
        step += 1;
        g_AdvanceTimer = 0;
    } else {
        ActorStride(4);
    }
}

void SheTurns(PlatformWindow* window) {
    DrawScene(window, kBody | kActor);
    if (Counter() >= 60) Pose(g_HeroineSprite, pose::kFortressStrideLeft);
    PauseThenLine(window, 61, 60, 0, 5);
}

// Her counter-strike drives the retainer back.
void CounterStrike(PlatformWindow* window) {
    DrawScene(window, kBody | kActor);
    if (Counter() < 10) {
        g_AdvanceLock = 1;
        Pose(g_HeroineSprite, pose::kFortressStrikeLeft);
        SlideBasicSlashLeft();
        DrawSprite(window, g_AttackEffectTexture, g_AttackSprite);
        MoveSprite(Actor(), -5, 0);
        g_AttackTick += 1;
        Counter() += 1;
        g_AdvanceTimer = 0;
        return;
    }
    g_AdvanceLock = 0;
    ShowLine(window, kEvent, kCounterStrike, 0, 50);
    Counter() += 1;
    g_AttackKind = 0;
    g_AttackTick = 0;
}

// ---- she leaves -----------------------------------------------------------------------------------
void Trembles(PlatformWindow* window, std::int32_t& step) {
    DrawScene(window, kBody | kActor);
    g_AdvanceLock = 1;
    if (Counter() == 0) {
        Pose(g_HeroineSprite, pose::kFortressStrideLeft);
        Counter() = 1;
    } else {
        Pose(g_HeroineSprite, pose::kStrideLeft);
        Counter() = 0;
    }
    if (TrembleTicks() == 60) {
        step += 1;
        g_AdvanceTimer = 0;
    }
    TrembleTicks() += 1;
}

void StandsStill(PlatformWindow* window, std::int32_t& step) {
    DrawScene(window, kBody | kActor);
    Pose(g_HeroineSprite, pose::kStrideLeft);
    if (StillTicks() == 30) step += 1;
    StillTicks() += 1;
}

void WalksOut(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawScene(window, kBody | kActor);
    MoveSprite(g_HeroineSprite, 8, 0);
    if (BoxLeft(g_HeroineSprite) >= 800) {
        step += 1;
    } else if (g_WalkTick > 15) {
        g_WalkTick = 0;  // the walk starts again, uncounted this tick
    } else {
        WalkEarlyHeroine(kFacingRight);
    }
    Counter() = 0;
}

void GoesDark(PlatformWindow* window, std::int32_t& step) {
    SetFadeAlpha(255);
    DrawFadeOverlay(window);
    g_AdvanceLock = 1;
    if (CountPast(Counter(), 30)) {
        PlayEffect(kSoundSlotHit, g_SoundPath);
        step += 1;
    }
}

// Three seconds of black, then the village road. The gauge keeps its left end; only its value
// (the right corners) is set.
void End(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawSprite(window, g_EventTextures[kEventTextureOverlay], g_FadeOverlay);
    if (Counter() > 180) {
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = kGaugeAfter;
        PlaceHeroine(kArrivalTop);
        step += 1;
        g_ScrollX = kLeaveScroll;
        g_EventFlags[kFlagPrologueDone] = 1;
        StopEventMusic();
        g_GameFrameNo = kVillageRoadSetUp;
    }
    Counter() += 1;
    StillTicks() = 0;
    TrembleTicks() = 0;
}

void RunStep(PlatformWindow* window, std::int32_t& step) {
    if (const PlainLine* line = FindPlainLine(step)) {
        ShowPlainLine(window, *line);
        return;
    }
    switch (step) {
    case kWalkToCentre: WalkToCentre(step); break;
    case kRetainerWalksIn: RetainerWalksIn(window, step); break;
    case kExplosions: Explosions(window, step); break;
    case kPanToIntruder: PanToIntruder(window, step); break;
    case kViewComesBack: ViewComesBack(window); break;
    case kIntruderWalksIn: IntruderWalksIn(window); break;
    case kQuietThenStop: QuietThenStop(window, step, 60); break;
    case kRetainerFlees: RetainerFlees(window, step); break;
    case kIntruderFightStart: IntruderFightStart(window, step); break;
    case kIntruderFight: IntruderFight(window); break;
    case kAfterFight: AfterFight(step); break;
    case kIntruderDown: IntruderDown(window); break;
    case kTuneAfterTheFight:
        g_AdvanceLock = 1;
        PlayLoadedTune(step);
        RunStep(window, step);
        break;
    case kApproachIntruder: ApproachIntruder(window, step); break;
    case kHerLeavingTune:
        LoadSoundSegment(kSoundSlotTune, kMusicPrologueAftermath, false);
        g_BgmId = kEventTune;
        PlayLoadedTune(step);
        g_AdvanceLock = 0;
        break;
    case kSlowSpeech: SlowSpeech(window, step); break;
    case kStrike: Strike(window, step); break;
    case kStruck: Struck(window); break;
    case kIntruderSinks: IntruderSinks(window); break;
    case kRetainerReturns: RetainerReturns(window, step); break;
    case kRetainerComesUp: RetainerComesUp(window, step); break;
    case kSheTurns: SheTurns(window); break;
    case kCounterStrike: CounterStrike(window); break;
    case kTrembles: Trembles(window, step); break;
    case kStandsStill: StandsStill(window, step); break;
    case kWalksOut: WalksOut(window, step); break;
    case kGoesDark: GoesDark(window, step); break;
    case kEndStep: End(window, step); break;
    default: break;
    }
}

// The prologue's tick by its step: the opening, the tune and the guards' fight, then its steps.
void RunPrologue(PlatformWindow* window, std::int32_t& step) {
    if (step == kBegin) {
        Begin(window, step);
    } else if (step >= kFirstLine && step < kFirstLine + kOpeningCount) {
        ShowOpeningLine(window, step);
    } else if (step == kPlayTune) {
        PlayMusic(kSoundSlotTune);
        step += 1;
        GuardFight(step);
    } else if (step == kGuardFight) {
        GuardFight(step);
    } else {
        RunStep(window, step);
    }
}

constexpr EventRun kRuns[] = {
    {kEvent, RunPrologue, nullptr, EventAdvance::kPrologue},
};

}  // namespace

void StoryEvent01(PlatformWindow* window) { RunEventOf(window, kRuns, kEvent); }

void RunPrologueEvent(PlatformWindow* window) {
    StoryEvent01(window);
    g_AdvanceTimer += 1;
}

void ResetPrologueState() { g_PrologueText[0] = '\0'; }
