/*
 * Drives six story events along the castle road, each a step counter worked through a table of
 * spoken lines, with walks, pauses and fights in the gaps between rows. A Run function handles the
 * step, and in five of the events a figures function then places and draws the cast from world
 * positions and the scroll. Walks and fights lock the key through g_AdvanceLock, and either the
 * step itself or the next row gives it back. A fight repeats one step until the opponent is beaten
 * and the heroine is down on her footing; the step after it clears g_BossBattle.
 */
#include "story/events/events_23_28_castle_road.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/texture.h"
#include "field/combat.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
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
constexpr SheetCell kRivalFlickerFirst = FigureCell(0, 6);  // the cells he flickers between lie side by side
// StridePirate shifts along the sheet from this picture, so the other two frames of the stroll
// have no names.
constexpr SheetCell kPirateStrideRight = FigureCell(0, 0),
                    kPirateStrideLeft = FigureCell(0, 0, CellMirror::kInset);  // first frame
constexpr SheetCell kSnakeLunging = FigureCell(0, 2);
constexpr SheetCell kSnakeBlade = FigureCell(0, 3);
constexpr SheetCell kLordRunning = FigureCell(2, 1);
constexpr SheetCell kLordWalkingLeft = FigureCell(0, 1, CellMirror::kInset);
constexpr SheetCell kGatekeeperLying = FigureCell(5, 4);
// The same cell as kPirateStrideLeft: he stands in the first picture of his stroll.
constexpr SheetCell kPirateStandingLeft = FigureCell(0, 0, CellMirror::kInset);
constexpr SheetCell kLordStanding = FigureCell(0, 1);

using W = PlatformWindow*;

constexpr float kFloorTop = 320;

void PoseStanding() { Pose(g_HeroineSprite, pose::kStandingRight); }

// A won fight gives the scene back to the story; the key stays locked this tick, so the blow that
// won it cannot also pass the beaten one's word (whose step gives the key back).
void EndFightKeyLocked(std::int32_t& step) {
    // g_BossBattle is still set after this; the beaten step clears it on the next tick.
    step += 1;
    g_EventActive = 1;
}

// ---- event 23: on 霧降峠 ----------------------------------------------------------------------------
constexpr int kPass = 23;
// Step 0 has no work of its own: RunPass turns it into step 1 within the same tick.
constexpr std::int32_t kPassStart = 0, kLordCaughtUp = 1, kLordJoinsHer = 27, kPassEnd = 28;
// Rows hold the step, the sheet and the cell. Steps 27 and 28 have no row and are left to RunPass.
constexpr EventLine kPassLines[] = {
    {1, 2, 8},   {2, 0, 0},  {3, 2, 10},  {4, 0, 9},   {5, 2, 10}, {6, 0, 0},  {7, 2, 10},  {8, 0, 0},  {9, 2, 10},
    {10, 2, 8},  {11, 0, 0}, {12, 2, 10}, {13, 2, 8},  {14, 0, 0}, {15, 2, 8}, {16, 2, 10}, {17, 2, 8}, {18, 0, 0},
    {19, 2, 10}, {20, 2, 8}, {21, 0, 0},  {22, 2, 10}, {23, 2, 8}, {24, 0, 0}, {25, 2, 10}, {26, 2, 8},
};
constexpr float kJoinSpeed = 2;

// Each of the two steps toward her: right while she reaches past its left edge, left while she
// starts before its right edge; one already beside her does both and stands.
void JoinHer(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceActor(0);
    PlaceActor(1);
    for (int i = 0; i < 2; ++i) {
        const Sprite& a = g_EventActorQuads[i];
        // With her box from 300 to 332, a figure at 200 to 232 gets only the +2, one at 400 to 432
        // only the -2, and one at 310 to 342 gets both and stays. The boxes were placed at the top
        // of the tick, so the move shows on the next one.
        if (BoxRight(g_HeroineSprite) > BoxLeft(a)) g_EventActorPos[i].x += kJoinSpeed;
        if (BoxLeft(g_HeroineSprite) < BoxRight(a)) g_EventActorPos[i].x -= kJoinSpeed;
    }
    // Both must touch her in the same tick. One who arrives first stands still through the
    // cancelling steps while the other catches up.
    if (RectsTouch(g_HeroineSprite, g_EventActorQuads[0]) && RectsTouch(g_HeroineSprite, g_EventActorQuads[1]))
        step += 1;
}

void RunPass(W w, std::int32_t& step) {
    // This comes before the table lookup so that the first line appears in the event's first tick.
    if (step == kPassStart) step = kLordCaughtUp;
    if (step == kLordCaughtUp) {
        g_EventActive = 1;
        g_AdvanceLock = 0;
    }
    // True means the step had a row and its line was shown, so only steps without a row go
    // further.
    if (ShowEventTableLine(w, kPass, kPassLines, step)) return;
    if (step == kLordJoinsHer)
        JoinHer(step);
    else if (step == kPassEnd)
        EndEvent(kFlagPassJoined);
}

// ---- event 24: the ambush in the house --------------------------------------------------------------
constexpr int kAmbush = 24;
// Steps 0, 10, 11, 19, 21 and 23 have no row in kAmbushLines. Step 0 and the strike show their
// lines themselves.
constexpr std::int32_t kStoppedInTheHouse = 0, kRivalWaiting = 1, kSnakeAppears = 9, kSnakeStrikes = 10,
                       kSayoTaken = 11, kSayoCalled = 12, kSnakeSpeaks = 13, kWhereSheWent = 18, kRivalFlickers = 19,
                       kLordRunsOff = 21, kAmbushEnd = 23;
// The rows ending in true (12, 20 and 22) each follow a step that left the key locked, and give it
// back.
constexpr EventLine kAmbushLines[] = {
    {1, 0, 0},  {2, 0, 35},  {3, 0, 32}, {4, 2, 8},         {5, 0, 32},       {6, 0, 16},
    {7, 2, 8},  {8, 0, 16},  {9, 0, 32}, {12, 0, 16, true}, {13, 1, 40},      {14, 0, 32},
    {15, 0, 7}, {16, 0, 32}, {17, 2, 8}, {18, 0, 32},       {20, 2, 8, true}, {22, 0, 16, true},
};
constexpr float kAmbushStepIn = 32;         // the view moves on this far as they are stopped
constexpr float kCompanionLeftOfHer = 268;  // screen x of 小夜's world x, her right edge at the heroine's left
constexpr float kLordRightOfHer = 332;
constexpr float kLordRunsTo = 5888;
constexpr float kLordRunSpeed = 4;
constexpr std::int32_t kVanishTicks = 60;  // 迅 flickers until the counter is past this
constexpr std::uint32_t kStrikePauseMs = 2000;
constexpr int kLastLordStep = 21;       // 頼綱 is drawn through his run
constexpr int kLastCompanionStep = 13;  // 小夜 is drawn until she is carried off

// One counter with three uses: it marks the set-up of step 0 as done, counts the flicker, and
// marks the first tick of the lord's run. RunAmbush zeroes it at steps 1 and 18, so the flicker
// starts from 0.
std::int32_t& AmbushCounter() { return g_EventScratch[kScratchCastleRoadAmbush]; }
Sprite& Lord() { return g_EventActorQuads[1]; }
BossRecord& Snake() { return g_BossRec08; }

void StoppedInTheHouse(W w) {
    // Step 0 lasts as long as its line is up. Without this guard the view would move on another 32
    // in every tick.
    if (AmbushCounter() == 0) {
        g_ScrollX -= kAmbushStepIn;
        // The scroll must have moved first. If it is now -1032, this gives 268 + 1032 = 1300,
        // which is screen x 268 again once the scroll is added.
        g_EventActorPos[0].x = kCompanionLeftOfHer - g_ScrollX;
        g_EventActorPos[1].x = kLordRightOfHer - g_ScrollX;
        PoseStanding();
        g_AdvanceLock = 0;
        g_EventActive = 1;
        AmbushCounter() = 1;
    }
    ShowLine(w, kAmbush, kStoppedInTheHouse, 0, 35);
}

// The blade is drawn wherever SnakeStrikes last put it, so withBlade is of use only after that
// step has run.
void DrawSnake(W w, bool withBlade) {
    PlaceFigure(Snake().body, Snake().worldX, Snake().worldY);
    DrawBoss08(Snake(), w);
    if (withBlade) DrawSprite(w, Snake().texture, Snake().attackBox);
}

// 蛇骨 steps out of the dark beside 小夜.
void SnakeAppears(W w) {
    // Set again in every tick of step 9 and then left alone; the strike and the later steps use
    // the place found here.
    Snake().worldX = g_EventActorPos[0].x - 32;
    Snake().worldY = BoxTop(g_HeroineSprite);
    DrawSnake(w, false);
}

void SnakeStrikes(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    Pose(Snake().body, kSnakeLunging);
    Pose(Snake().attackBox, kSnakeBlade);
    PlaceFigure(Snake().body, Snake().worldX, Snake().worldY);
    CopySpritePos(Snake().attackBox, Snake().body);
    // He stands 32 to the left of 小夜, so moving the blade 32 right of his body brings it to her
    // own x.
    MoveSprite(Snake().attackBox, 32, 0);
    DrawBoss08(Snake(), w);
    DrawSprite(w, Snake().texture, Snake().attackBox);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    // The step rises before the line is shown, so ShowLine is given kSnakeStrikes by name and not
    // the step.
    step += 1;
    ShowLine(w, kAmbush, kSnakeStrikes, 2, 15);  // her frightened cry, for this one tick
}

// 迅 flickers between three pictures and is gone.
void RivalFlickers(std::int32_t& step) {
    g_AdvanceLock = 1;
    static constexpr float kFlicker[3] = {0.625f, 0.75f, 0.875f};
    // The remainder picks the shift along the sheet: count 4 gives 4 % 3 = 1 and so 0.75. The
    // pictures change in every tick.
    const float u = kFlicker[AmbushCounter() % 3];
    Pose(g_BossRec02.body, ShiftedCell(kRivalFlickerFirst, u));
    // The count runs from 0 to 61, so he is posed in 62 ticks. It is left at 61, and LordRunsOff
    // relies on its not being zero.
    if (AmbushCounter() > kVanishTicks)
        step += 1;
    else
        AmbushCounter() += 1;
}

void LordRunsOff(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActorPos[1].x -= kLordRunSpeed;
    // The counter arrives as 61 from the flicker. The first tick only clears it, and from the
    // second on it is 0 and he is posed running.
    if (AmbushCounter() != 0)
        AmbushCounter() = 0;  // the first tick of the run keeps his picture
    else
        Pose(Lord(), kLordRunning);
    if (g_EventActorPos[1].x <= kLordRunsTo) step += 1;
}

// Unlike the other events, this one goes through the switch first. Cases that return have done all
// their work; those that break have drawn 蛇骨 and still need their line from the table.
void RunAmbush(W w, std::int32_t& step) {
    if (step == kRivalWaiting || step == kWhereSheWent) AmbushCounter() = 0;
    switch (step) {
    case kStoppedInTheHouse: StoppedInTheHouse(w); return;
    case kSnakeAppears: SnakeAppears(w); break;
    case kSnakeStrikes: SnakeStrikes(w, step); return;
    case kSayoTaken:
        DrawSnake(w, true);
        ClockSleepMs(kStrikePauseMs);
        // Raised in the tick that slept, so the two seconds pass once and 小夜's name is called on
        // the next tick.
        step += 1;
        return;
    case kSayoCalled: DrawSnake(w, true); break;
    case kSnakeSpeaks: DrawSnake(w, false); break;
    case kRivalFlickers: RivalFlickers(step); return;
    case kLordRunsOff: LordRunsOff(step); return;
    case kAmbushEnd: EndEvent(kFlagAmbushFought); return;
    default: break;
    }
    ShowEventTableLine(w, kAmbush, kAmbushLines, step);
}

// Both are placed even after their last drawn step; only the drawing stops, the lord's after step
// 21 and 小夜's after step 13.
void AmbushActors(W w, std::int32_t step) {
    PlaceActor(0);
    PlaceActor(1);
    if (step <= kLastLordStep) DrawActor(w, 1);
    if (step <= kLastCompanionStep) DrawActor(w, 0);
}

// ---- event 25: 岩屋の関 ------------------------------------------------------------------------------
constexpr int kGate = 25;
// Steps 0, 13, 15, 23, 26, 27, 31, 40 and 41 have no row. The rows ending in true open the key
// again after a walk, a silence or the fight.
constexpr EventLine kGateLines[] = {
    {1, 0, 9, true},   {2, 1, 32},       {3, 0, 8},         {4, 1, 32},  {5, 0, 8},         {6, 1, 32},
    {7, 0, 17},        {8, 1, 32},       {9, 0, 17},        {10, 1, 32}, {11, 0, 17},       {12, 1, 32},
    {14, 1, 32, true}, {16, 2, 8, true}, {17, 0, 14},       {18, 2, 8},  {19, 0, 14},       {20, 2, 8},
    {21, 0, 14},       {22, 2, 8},       {24, 0, 17, true}, {25, 1, 32}, {28, 1, 32, true}, {29, 0, 14},
    {30, 0, 14},       {32, 0, 9, true}, {33, 1, 9},        {34, 0, 9},  {35, 1, 9},        {36, 0, 8},
    {37, 1, 9},        {38, 0, 8},       {39, 1, 9},
};
constexpr float kGateWalkTo = -436;  // she walks while the scroll is at or right of this
constexpr float kLordStopsAt = 64;   // 頼綱 comes in until his left edge is here
constexpr float kLordLeavesAt = -32;
constexpr float kLordSpeed = 2;
constexpr float kPirateStopsAt = 64;
constexpr float kPirateSpeed = 4;
constexpr float kPirateLeavesAt = 1376;
constexpr std::int32_t kPirateFrameTicks = 5;
constexpr std::uint32_t kGatePauseMs = 2000;
// 鯨波 is drawn from step 30, one line before he starts to move at 31.
constexpr std::int32_t kWalkUpToTheGate = 0, kGatekeeperSilent = 13, kFirstLordStep = 15, kSheGreetsTheLord = 17,
                       kLastLordStepAtGate = 23, kSheTurnsToFight = 24, kGateFightStart = 26, kGateFight = 27,
                       kGatekeeperBeaten = 28, kGatekeeperDown = 29, kFirstPirateStep = 30, kPirateStrollsIn = 31,
                       kLaughter = 32, kPirateLeaves = 40, kGateEnd = 41;

// At the gate and in the rice ball scene the lord is actor 0; in the ambush he is actor 1, through
// Lord().
Sprite& LordAtGate() { return g_EventActorQuads[0]; }
Boss04Record& Pirate() { return g_BossRec04; }
// Counts only his walk away from the gate. In the rice ball scene his stroll uses the record's own
// animCounter.
std::int32_t& PirateWalk() { return g_EventScratch[kScratchCastleRoadPirateWalk]; }

// 鯨波's stroll: three pictures of his sheet's first row, five ticks each, mirrored walking left;
// as the count turns over he keeps his picture a tick.
void StridePirate(std::int32_t& n, bool left) {
    // At 15 the count goes to 0 and then to 1 without a new pose. In a repeated round the third
    // picture therefore lasts six ticks and the first four, still 15 in all.
    if (n >= 3 * kPirateFrameTicks) {
        n = 0;
    } else {
        // Whole-number division comes before the cast: a count of 7 gives 7 / 5 = 1 and a shift of
        // 0.125, the second picture.
        const float u = static_cast<float>(n / kPirateFrameTicks) * 0.125f;
        if (left)
            Pose(Pirate().body, ShiftedCell(kPirateStrideLeft, u));
        else
            Pose(Pirate().body, ShiftedCell(kPirateStrideRight, u));
    }
    n += 1;
}

// She is set on the floor each tick of it, and his first line comes with the key still locked.
void WalkUpToTheGate(std::int32_t& step) {
    UpdateHeroineGravity();
    // Placed after the gravity update, so whatever height that gave her is overruled.
    PlaceHeroine(kFloorTop);
    WalkUpTo({.mark = kGateWalkTo, .look = WalkToMark::kEarly, .walksOnTheMark = true, .keepsKeyLocked = true}, step);
}

// 岩鉄 says nothing for two seconds; then his next line.
void GatekeeperSilent(W w, std::int32_t& step) {
    // Raising the step to 14 before returning lets RunGate find row 14 in the same tick, so his
    // line follows the silence at once and its true opens the key.
    step += 1;
    g_AdvanceLock = 1;
    DrawMessageWindow(w);
    ClockSleepMs(kGatePauseMs);
}

void LordComesIn(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceActor(0);
    // The edge is a screen position, the step a world one. It was placed just above, so each move
    // is seen by the test on the next tick.
    if (BoxLeft(LordAtGate()) < kLordStopsAt)
        g_EventActorPos[0].x += kLordSpeed;
    else
        step += 1;
}

void LordGoesOut(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceActor(0);
    if (BoxLeft(LordAtGate()) > kLordLeavesAt) {
        // Posed again each tick, still in the one walking picture; he slides out without a stride.
        Pose(LordAtGate(), kLordWalkingLeft);
        g_EventActorPos[0].x -= kLordSpeed;
    } else {
        step += 1;
    }
}

void GateFight(W w, std::int32_t& step) {
    UpdateBoss07(w);
    DrawBoss07(w);
    const bool beaten = FightTick(w, g_BossRec07.stats.hp, g_BossMaxHp, Readout::kPlain, 1, 33);
    // If the last blow lands while she is in the air, the fight goes on ticking until her top is
    // exactly 320. The compare is exact, so she has to be resting on this floor and not on
    // something higher.
    if (beaten && BoxTop(g_HeroineSprite) == kFloorTop) EndFightKeyLocked(step);
}

// 鯨波 strolls in laughing; his line stays up while he comes.
void PirateStrollsIn(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceFigure(Pirate().body, Pirate().worldX, Pirate().worldY);
    if (BoxLeft(Pirate().body) < kPirateStopsAt) {
        Pirate().worldX += kPirateSpeed;
        ShowLine(w, kGate, kLaughter, 0, 9);
        return;
    }
    ClockSleepMs(kGatePauseMs);
    // RunGate looks the step up again after this, so row 32 is shown in the same tick and gives
    // the key back.
    step += 1;
}

void PirateLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    // This tests his world x and not the screen edge, so where he vanishes depends on the scroll
    // at the gate.
    if (Pirate().worldX >= kPirateLeavesAt) {
        step += 1;
        return;
    }
    Pirate().worldX += kPirateSpeed;
    StridePirate(PirateWalk(), false);
}

void RunGate(W w, std::int32_t& step) {
    if (step == kWalkUpToTheGate) {
        WalkUpToTheGate(step);
        return;
    }
    // This and the stroll below may raise the step, so they stand before the table lookup. The
    // poses beside them are simply repeated while their line is up.
    if (step == kGatekeeperSilent) GatekeeperSilent(w, step);
    if (step == kSheGreetsTheLord) Pose(g_HeroineSprite, pose::kStandingLeft);
    if (step == kSheTurnsToFight) PoseStanding();
    if (step == kGatekeeperBeaten) {
        g_BossBattle = 0;
        g_EventActive = 1;
    }
    if (step == kGatekeeperDown) Pose(g_BossRec07.body, kGatekeeperLying);
    if (step == kPirateStrollsIn) PirateStrollsIn(w, step);
    if (ShowEventTableLine(w, kGate, kGateLines, step)) return;
    switch (step) {
    case kFirstLordStep: LordComesIn(step); break;
    case kLastLordStepAtGate: LordGoesOut(step); break;
    case kGateFightStart:
        // The first tick of the fight runs at once, so the opponent is updated and drawn in the
        // tick that starts it. The cove does the same.
        FightStart(step, kMusicFightGantetsu, g_BossRec07.stats.hp, g_BossMaxHp);
        GateFight(w, step);
        break;
    case kGateFight: GateFight(w, step); break;
    case kPirateLeaves: PirateLeaves(step); break;
    case kGateEnd: EndEvent(kFlagGatekeeperBeaten); break;
    default: break;
    }
}

// The gatekeeper is drawn at every step, so after the fight he stays on the ground in the lying
// pose RunGate gave him. The lord appears only from step 15 to 23.
void GateFigures(W w, std::int32_t step) {
    PlaceFigure(g_BossRec07.body, g_BossRec07.worldX, g_BossRec07.worldY);
    DrawBoss07(w);
    if (step >= kFirstLordStep && step <= kLastLordStepAtGate) {
        PlaceActor(0);
        DrawActor(w, 0);
    }
    if (step >= kFirstPirateStep) {
        PlaceFigure(Pirate().body, Pirate().worldX, Pirate().worldY);
        DrawBoss04(Pirate(), w);
    }
}

// ---- event 26: the cove below the checkpoint --------------------------------------------------------
constexpr int kCove = 26;
// Only row 21 ends in true: it follows the fight, which leaves the key locked. Steps 0, 19, 20 and
// 31 have no row.
constexpr EventLine kCoveLines[] = {
    {1, 1, 8},   {2, 0, 14}, {3, 1, 8},   {4, 0, 14},  {5, 1, 8},        {6, 0, 14},  {7, 1, 8},
    {8, 1, 8},   {9, 0, 14}, {10, 1, 8},  {11, 1, 8},  {12, 0, 14},      {13, 1, 8},  {14, 0, 14},
    {15, 0, 14}, {16, 1, 8}, {17, 0, 17}, {18, 1, 8},  {21, 1, 9, true}, {22, 0, 17}, {23, 1, 9},
    {24, 0, 17}, {25, 1, 9}, {26, 1, 9},  {27, 0, 17}, {28, 1, 9},       {29, 0, 17}, {30, 1, 9},
};
constexpr float kCoveWalkTo = -1076;  // she walks while the scroll is at or right of this
constexpr float kDeckTop = 288;       // the ship's deck is a tile higher than the usual floor
constexpr std::int32_t kCoveFightTuneId = 130;
constexpr std::int32_t kWalkAlongTheDeck = 0, kCoveFightStart = 19, kCoveFight = 20, kPirateBeaten = 21, kCoveEnd = 31;

void WalkAlongTheDeck(std::int32_t& step) {
    // Here the walk itself lets her fall, where the gate's walk sets her on the floor by hand; the
    // deck is not at kFloorTop.
    WalkUpTo({.mark = kCoveWalkTo, .look = WalkToMark::kEarly, .walksOnTheMark = true, .falls = true}, step);
}

void CoveFight(W w, std::int32_t& step) {
    UpdateBoss04(w);
    DrawBoss04(Pirate(), w);
    const bool beaten = FightTick(w, Pirate().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 10);
    // Smaller y is higher, so 288 on the deck passes and so does anything above it, even in
    // mid-air. Below the deck, at 320, the fight would not end.
    if (beaten && BoxTop(g_HeroineSprite) <= kDeckTop) EndFightKeyLocked(step);
}

void RunCove(W w, std::int32_t& step) {
    // EndFightKeyLocked has already given the scene back, so only the battle mark is left to
    // clear.
    if (step == kPirateBeaten) g_BossBattle = 0;
    if (ShowEventTableLine(w, kCove, kCoveLines, step)) return;
    switch (step) {
    case kWalkAlongTheDeck: WalkAlongTheDeck(step); break;
    case kCoveFightStart:
        FightStart(step, kMusicFightGeiha, Pirate().stats.hp, g_BossMaxHp, kCoveFightTuneId);
        CoveFight(w, step);
        break;
    case kCoveFight: CoveFight(w, step); break;
    case kCoveEnd: EndEvent(kFlagCoveFought); break;
    default: break;
    }
}

// ---- event 27: back at the checkpoint, 鯨波's rice balls --------------------------------------------
constexpr int kGift = 27;
// Row 19 has no true although a walk comes before it, because PirateWalksUp opens the key itself.
constexpr EventLine kGiftLines[] = {
    {1, 2, 8, true}, {2, 0, 17},  {3, 2, 8},   {4, 0, 14}, {5, 2, 8},   {6, 0, 14}, {7, 0, 14},  {8, 2, 8},
    {9, 0, 14},      {10, 2, 8},  {11, 0, 17}, {12, 2, 8}, {13, 0, 14}, {14, 2, 8}, {15, 0, 17}, {16, 2, 8},
    {17, 1, 9},      {19, 0, 17}, {20, 1, 9},  {21, 0, 8}, {22, 1, 9},  {23, 1, 9}, {24, 1, 9},  {25, 0, 8},
};
constexpr float kGiftScroll = -584;
constexpr float kGiftLeaveTo = -20;  // she walks left until the scroll is here or beyond
constexpr float kGiftWalkSpeed = 2;
constexpr float kPirateHandsOverAt = 320;
constexpr std::int32_t kRiceBalls = 1;
constexpr std::int32_t kRiceBallsGiven = 20;
constexpr std::uint32_t kGiftPauseMs = 1000;
constexpr std::int32_t kBackAtTheCheckpoint = 0, kFirstGiftPirateStep = 18, kWalkAwayLeft = 26, kGiftEnd = 27;

void BackAtTheCheckpoint(W w, std::int32_t& step) {
    // With the scroll set to -584 below, 1224 puts him at screen x 640, the right edge, and the
    // lord's 704 comes to 120. Changing the scroll means changing both.
    Pirate().worldX = 1224;
    Pirate().worldY = kFloorTop;
    Pose(Pirate().body, kPirateStandingLeft);
    Pose(LordAtGate(), kLordStanding);
    LoadTexture(w, &g_EventActorTexture, kPictureVillagers);
    PlaceHeroine(kFloorTop);
    g_ScrollX = kGiftScroll;
    g_EventActive = 1;
    g_EventActorPos[0] = {704, kFloorTop};
    ClockSleepMs(kGiftPauseMs);
    // The whole set-up belongs to one tick; repeating it would load the picture and sleep again.
    step += 1;
}

void PirateWalksUp(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceFigure(Pirate().body, Pirate().worldX, Pirate().worldY);
    // The left edge is a screen position. At exactly 320 he still takes one more step of 4 and
    // stops on the tick after.
    if (BoxLeft(Pirate().body) >= kPirateHandsOverAt) {
        Pirate().worldX -= kPirateSpeed;
        StridePirate(Pirate().animCounter, true);
    } else {
        step += 1;
        g_AdvanceLock = 0;
    }
}

void WalkAwayLeft(std::int32_t& step) {
    // The scroll rises as she goes left, here from -584 up to -20. The key stays locked because
    // the next step has no line and ends the event.
    WalkUpTo({.mark = kGiftLeaveTo,
              .facing = kFacingLeft,
              .speed = kGiftWalkSpeed,
              .look = WalkToMark::kEarly,
              .keepsKeyLocked = true},
             step);
}

void RunGift(W w, std::int32_t& step) {
    if (ShowEventTableLine(w, kGift, kGiftLines, step)) return;
    switch (step) {
    case kBackAtTheCheckpoint: BackAtTheCheckpoint(w, step); break;
    case kFirstGiftPirateStep: PirateWalksUp(step); break;
    case kWalkAwayLeft: WalkAwayLeft(step); break;
    case kGiftEnd:
        // The step is not raised here, so EndEvent must close the event, or another 20 rice balls
        // would follow on the next tick.
        GiveItems(kRiceBalls, kRiceBallsGiven);
        EndEvent(kFlagBackFromTheCove);
        break;
    default: break;
    }
}

// 鯨波 has been in place since step 0 but is drawn only from step 18, when he starts to walk in.
void GiftFigures(W w, std::int32_t step) {
    PlaceActor(0);
    DrawActor(w, 0);
    if (step >= kFirstGiftPirateStep) {
        PlaceFigure(Pirate().body, Pirate().worldX, Pirate().worldY);
        DrawBoss04(Pirate(), w);
    }
}

// ---- event 28: 迅 on the road at 蛇ヶ淵 ----------------------------------------------------------------
constexpr int kRoad = 28;
constexpr std::int32_t kWalkUpTheRoad = 0, kRivalPassesHer = 18, kSheCallsHimBack = 19, kRivalWalksOn = 27,
                       kRoadEnd = 28;
// Steps 0, 18, 27 and 28 have no row. Row 19 ends in true because 迅's walk past her leaves the key
// locked.
constexpr EventLine kRoadLines[] = {
    {1, 0, 35},  {2, 0, 16},  {3, 0, 35},  {4, 0, 16},       {5, 0, 35},  {6, 0, 16},  {7, 0, 35},
    {8, 0, 35},  {9, 0, 16},  {10, 0, 35}, {11, 0, 16},      {12, 0, 35}, {13, 0, 35}, {14, 0, 35},
    {15, 0, 35}, {16, 0, 9},  {17, 0, 35}, {19, 0, 7, true}, {20, 0, 35}, {21, 0, 35}, {22, 0, 8},
    {23, 0, 35}, {24, 0, 35}, {25, 0, 16}, {26, 0, 35},
};
constexpr float kRoadWalkTo = -520;  // she walks while the scroll is right of this
constexpr float kRivalPassesTo = 520;
constexpr float kRivalSpeed = 2;

Boss02Record& Rival() { return g_BossRec02; }

void WalkUpTheRoad(std::int32_t& step) {
    // Posed standing only when WalkUpTo reports that she has arrived, so the pose does not disturb
    // her walking pictures.
    if (WalkUpTo({.mark = kRoadWalkTo, .look = WalkToMark::kEarly}, step)) PoseStanding();
}

void RivalPassesHer(std::int32_t& step) {
    g_AdvanceLock = 1;
    // Tested before the move and in world x: at exactly 520 he goes on to 518, and the next tick
    // raises the step.
    if (Rival().worldX >= kRivalPassesTo)
        Rival().worldX -= kRivalSpeed;
    else
        step += 1;
}

// He walks on out of view; his edge as the last tick placed it says when he is gone.
void RivalWalksOn(std::int32_t& step) {
    g_AdvanceLock = 1;
    Rival().worldX -= kRivalSpeed;
    if (BoxRight(Rival().body) <= 0) step += 1;
}

void RunRoad(W w, std::int32_t& step) {
    if (step == kSheCallsHimBack) Pose(g_HeroineSprite, pose::kStandingLeft);
    if (ShowEventTableLine(w, kRoad, kRoadLines, step)) return;
    switch (step) {
    case kWalkUpTheRoad: WalkUpTheRoad(step); break;
    case kRivalPassesHer: RivalPassesHer(step); break;
    case kRivalWalksOn: RivalWalksOn(step); break;
    case kRoadEnd: EndEvent(kFlagRivalOnTheRoad); break;
    default: break;
    }
}

// He is placed and drawn alike at every step, so the step is not looked at.
void CoveFigures(PlatformWindow* window, std::int32_t) {
    PlaceFigure(Pirate().body, Pirate().worldX, Pirate().worldY);
    DrawBoss04(Pirate(), window);
}

void RoadFigures(PlatformWindow* window, std::int32_t) {
    PlaceFigure(Rival().body, Rival().worldX, Rival().worldY);
    DrawBoss02(window);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kPass, RunPass, nullptr, EventAdvance::kStrict},     {kAmbush, RunAmbush, AmbushActors, EventAdvance::kStrict},
    {kGate, RunGate, GateFigures, EventAdvance::kStrict}, {kCove, RunCove, CoveFigures, EventAdvance::kStrict},
    {kGift, RunGift, GiftFigures, EventAdvance::kStrict}, {kRoad, RunRoad, RoadFigures, EventAdvance::kStrict},
};

}  // namespace

// The number picks the row of kRuns, so a new event needs both a row there and a function like
// this one.
void StoryEvent23(PlatformWindow* window) { RunEventOf(window, kRuns, kPass); }

void StoryEvent24(PlatformWindow* window) { RunEventOf(window, kRuns, kAmbush); }

void StoryEvent25(PlatformWindow* window) { RunEventOf(window, kRuns, kGate); }

void StoryEvent26(PlatformWindow* window) { RunEventOf(window, kRuns, kCove); }

void StoryEvent27(PlatformWindow* window) { RunEventOf(window, kRuns, kGift); }

void StoryEvent28(PlatformWindow* window) { RunEventOf(window, kRuns, kRoad); }
