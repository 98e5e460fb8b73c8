#include "story/events/events_10_13_cat_spirit.h"

#include <bit>
#include <cstdint>

#include "bosses/boss03_madara.h"
#include "bosses/boss_protocol.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "field/combat.h"
#include "field/heroine.h"
#include "field/status_hud.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"
#include "story/areas/map22.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr int kCatPlateRow = 6;
constexpr SheetCell kCatDashLeft = FigureCell(4, 0, CellMirror::kExact);
constexpr SheetCell kTrailLeft = FigureCells(3, 1, 4, 1, CellMirror::kExact);
constexpr SheetCell kCatDashRight = FigureCell(4, 0);
constexpr SheetCell kTrailRight = FigureCells(3, 1, 4, 1);
constexpr SheetCell kCatStruckRight = FigureCell(1, 3);
constexpr SheetCell kCatStruckLeft = FigureCell(1, 3, CellMirror::kOverreach);
constexpr SheetCell kDroppedSword = FigureCell(2, 3);

using W = PlatformWindow*;

constexpr float kFloorTop = 320;
constexpr float kWalkSpeed = 4;

Boss03Record& Cat() { return g_BossRec03; }
// She looks right, standing.
void FaceRight() { Pose(g_HeroineSprite, pose::kStrideRight); }
void PlaceCat() { SetSpritePos(Cat().body, Cat().worldX + g_ScrollX, Cat().worldY); }

// ---- event 10: 猫ヶ崖 -------------------------------------------------------------------------------
constexpr int kCliff = 10;
constexpr std::int32_t kCatWakes = 0, kOrbStirs = 15, kSheAsksTheCat = 17, kCatWalksPastHer = 18, kCatStrollsOff = 22,
                       kOrbLevelUp = 25, kCliffEnd = 27;
constexpr float kCatLedgeX = 6736, kCatLedgeY = 224;
constexpr float kCatStroll = 2;
constexpr float kCatDrop = 4;
constexpr float kScreenRight = 640;
constexpr std::int32_t kFirstOrbLevel = 1;
constexpr SheetCell kCatStand = FigureCell(0, 0), kCatStrideA = FigureCell(1, 0), kCatStrideB = FigureCell(2, 0);

constexpr EventLine kCliffLines[] = {
    {0, 1, 0, true},  {1, 0, 6},  {2, 1, 0},  {3, 1, 0},  {4, 1, 0},        {5, 0, 0},  {6, 1, 0},
    {7, 0, 0},        {8, 1, 0},  {9, 1, 0},  {10, 1, 0}, {11, 0, 0},       {12, 1, 0}, {13, 0, 0},
    {14, 1, 0},       {15, 0, 0}, {16, 1, 2}, {17, 0, 0}, {19, 1, 2, true}, {20, 0, 0}, {21, 1, 2},
    {23, 0, 0, true}, {24, 0, 0}, {25, 2, 2}, {26, 2, 2},
};

void CatStrides() { WalkActor(Cat().body, Cat().animCounter, kCatStand, kCatStrideA, kCatStrideB); }

// He saunters right past her, dropping off his ledge onto the ground below on the way.
void CatWalksPastHer(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceCat();
    if (BoxRight(g_HeroineSprite) > BoxLeft(Cat().body)) {
        Cat().worldX += kCatStroll;
        PlaceCat();
        if (!SpriteHitsWall(Cat().body)) {
            Cat().worldY += kCatDrop;
            PlaceCat();
            if (SpriteHitsWall(Cat().body)) Cat().worldY -= kCatDrop;
        }
        CatStrides();
    } else {
        step += 1;
    }
    PlaceCat();
}

// And on, out of the view to the right.
void CatStrollsOff(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (BoxLeft(Cat().body) < kScreenRight) {
        Cat().worldX += kCatStroll;
        PlaceCat();
        CatStrides();
    } else {
        step += 1;
    }
}

void RunCliff(W w, std::int32_t& step) {
    switch (step) {
    case kCatWakes: g_EventActive = 1; break;
    case kOrbStirs: FaceRight(); break;
    case kSheAsksTheCat:
        Cat().worldX = kCatLedgeX;
        Cat().worldY = kCatLedgeY;
        break;
    case kCatWalksPastHer: CatWalksPastHer(step); return;
    case kCatStrollsOff: CatStrollsOff(step); return;
    case kOrbLevelUp: g_SpiritOrbLevel = kFirstOrbLevel; break;
    case kCliffEnd:
        // Her orb is awake; the lock stays as the last line left it.
        g_EventFlags[kFlagCatSpiritMet] = 1;
        g_EventActive = 0;
        return;
    default: break;
    }
    ShowEventTableLine(w, kCliff, kCliffLines, step);
}

// ---- event 11: 柵の村 trusts her ----------------------------------------------------------------------
constexpr int kVillage = 11;
constexpr std::int32_t kVillagePause = 13, kVillageEnd = 37;
constexpr std::uint32_t kVillagePauseMs = 1000;

constexpr EventLine kVillageLines[] = {
    {0, 2, 9, true}, {1, 2, 8},  {2, 0, 0},   {3, 2, 8},  {4, 2, 9},  {5, 2, 8},   {6, 2, 9},  {7, 0, 0},  {8, 2, 8},
    {9, 0, 0},       {10, 2, 9}, {11, 0, 0},  {12, 2, 8}, {14, 0, 0}, {15, 2, 9},  {16, 2, 8}, {17, 2, 8}, {18, 2, 9},
    {19, 0, 0},      {20, 2, 8}, {21, 0, 0},  {22, 2, 9}, {23, 2, 8}, {24, 2, 9},  {25, 2, 8}, {26, 0, 0}, {27, 2, 8},
    {28, 0, 0},      {29, 2, 8}, {30, 0, 14}, {31, 2, 9}, {32, 2, 8}, {33, 0, 14}, {34, 2, 9}, {35, 0, 0}, {36, 0, 14},
};

// The props' talk with 権六 has taken the scene already; this talk never takes it itself.
void RunVillage(W w, std::int32_t& step) {
    if (step == kVillagePause) {
        // A silence, then the next line in the same tick.
        step += 1;
        ClockSleepMs(kVillagePauseMs);
    }
    if (ShowEventTableLine(w, kVillage, kVillageLines, step)) return;
    if (step == kVillageEnd) {
        g_EventActive = 0;
        g_EventFlags[kFlagVillageTalked] = 1;
    }
}

// ---- event 12: 裂け谷 ----------------------------------------------------------------------------------
constexpr int kGorge = 12;
constexpr int kCaptives = 2;
constexpr int kSword = 2;          // the actor that shows the sword he drops
constexpr float kWalkInTo = -564;  // she walks while the scroll is at or right of this
constexpr float kRunUpTo = 1088;   // where he runs to the pit's edge
constexpr float kRunUpSpeed = 12;
constexpr float kLeapSpeed = 12;
constexpr float kLandsX = 1472;  // the far side of the pit
constexpr float kPanTo = -320, kPanSpeed = -10;
constexpr float kAcrossScroll = -1112;  // the crossing ends with her at or past this
constexpr int kWallColumn = 36;         // the column that shuts behind her, and opens as it was after
constexpr std::uint8_t kGroundGate = 14;
constexpr float kDash = 32;  // she dashes through him in two such moves
constexpr float kTrail = 64;
constexpr float kSwordSide = 32;
constexpr float kBackToScroll = -1104;   // where she stands after picking the sword up
constexpr float kHomeSideScroll = -848;  // back over the pit, on the near side
constexpr std::int32_t kFullBlack = 255;
constexpr std::int32_t kHomeVillage = 32;
constexpr std::int32_t kWalkUpToThePit = 0, kSheCallsTheCaptives = 1, kRunUpToTheEdge = 11, kLeapThePit = 12,
                       kPanOverThePit = 13, kAcrossTheGorge = 15, kCrossThePit = 16, kWayBackShut = 17,
                       kGorgeFightStart = 18, kGorgeFight = 19, kCatBeaten = 20, kNotOverYet = 21, kLastCut = 22,
                       kDashThroughHim = 23, kAfterTheDash = 24, kCatOwnsDefeat = 25, kSwordDrops = 26,
                       kSwordLeftBehind = 27, kWalkToTheSword = 29, kSwordGiven = 30, kWalkBackToTheEdge = 31,
                       kSheWillBeBack = 32, kBringThemBack = 33, kRopesCut = 34, kFadeToBlack = 38,
                       kHomeToTheVillage = 39;

std::int32_t& GorgeFade() { return g_EventScratch[kScratchGorgeFade]; }
float SwordOffset() { return std::bit_cast<float>(g_EventScratch[kScratchGorgeSwordOffset]); }
void SetSwordOffset(float offset) { g_EventScratch[kScratchGorgeSwordOffset] = std::bit_cast<std::int32_t>(offset); }
Sprite& Sword() { return g_EventActorQuads[kSword]; }

constexpr EventLine kGorgeLines[] = {
    {1, 0, 8, true},  {2, 2, 8},  {3, 2, 9},        {4, 0, 8},        {5, 1, 0},   {6, 0, 0},        {7, 1, 0},
    {8, 1, 0},        {9, 0, 14}, {10, 1, 0},       {14, 1, 0, true}, {15, 0, 8},  {17, 1, 1, true}, {20, 1, 3, true},
    {21, 0, 14},      {22, 1, 3}, {25, 1, 3, true}, {27, 0, 6, true}, {28, 0, 14}, {30, 2, 2, true}, {32, 0, 14, true},
    {34, 0, 0, true}, {35, 2, 9}, {36, 2, 8},       {37, 0, 0},
};

void SetWallColumn(std::uint8_t kind) {
    for (int row = 0; row < kMapRows; ++row) g_GroundMap[row][kWallColumn] = kind;
}

// Her walk on the first row of her sheet without turning her about.
void StrideRightKeepingFacing() {
    const std::int32_t facing = g_Facing;
    WalkEarlyHeroine(kFacingRight);
    g_Facing = facing;
}

void WalkUpToThePit(std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    if (g_ScrollX >= kWalkInTo) {
        StrideRightKeepingFacing();
        g_ScrollX -= kWalkSpeed;
    } else {
        step += 1;
    }
}

void RunUpToTheEdge(std::int32_t& step) {
    g_AdvanceLock = 1;
    if (Cat().worldX < kRunUpTo)
        Cat().worldX += kRunUpSpeed;
    else
        step += 1;
}

// Over the pit in one arc; the speed keeps counting down in the record of the run.
void LeapThePit(std::int32_t& step) {
    Cat().worldX += kLeapSpeed;
    Cat().worldY -= g_EventJumpSpeed;
    g_EventJumpSpeed -= 1;
    PlaceCat();
    if (BoxTop(Cat().body) > kFloorTop) {
        Cat().worldX = kLandsX;
        Cat().worldY = kFloorTop;
        step += 1;
    }
}

// The player takes her over the pit, the event holding her on her row so that she neither falls
// nor jumps. Her own update runs first in each tick: her fall speed is set so that its gravity
// leaves her on the row, since a box sunk below it could not step up onto the far edge. He waits
// where he landed: a set-up of the gorge in between (she may walk out and back) put him back at
// the near edge, where the wall would later shut him off from her.
void CrossThePit(std::int32_t& step) {
    SetSpritePos(g_HeroineSprite, 300, kFloorTop);
    g_VelocityY = -g_Gravity;
    g_AdvanceLock = 1;
    g_EventActive = 0;
    Cat().worldX = kLandsX;
    Cat().worldY = kFloorTop;
    if (g_ScrollX <= kAcrossScroll && BoxTop(g_HeroineSprite) == kFloorTop) step += 1;
}

void StartGorgeFight(std::int32_t& step) {
    SelectNamePlate(0, kCatPlateRow);
    FightStart(step, kMusicFightMadara, Cat().stats.hp, g_BossMaxHp);
}

// The fight ends once he is down and she stands on the floor. The timer starts again, so that the
// special attack's key held through the last blow cannot also pass his first word.
void GorgeFight(W w, std::int32_t& step) {
    UpdateBoss03(w);
    const bool beaten = FightTick(w, Cat().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 1);
    DrawBoss03(Cat(), w);
    if (!beaten || BoxTop(g_HeroineSprite) != kFloorTop) return;
    step = kCatBeaten;
    g_AttackKind = kAttackNone;
    g_WalkTick = 0;
    g_HurtTimer = 0;
    g_AdvanceTimer = 0;
}

// She dashes through him to his other side, his trail left over her.
void DashThroughHim(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    Sprite& trail = Cat().attackBox;
    const bool fromLeft = BoxRight(g_HeroineSprite) < BoxLeft(Cat().body) + 16;
    const float dash = fromLeft ? -kDash : kDash;
    if (fromLeft) {
        Pose(Cat().body, kCatDashLeft);
        Pose(trail, kTrailLeft);
    } else {
        Pose(Cat().body, kCatDashRight);
        Pose(trail, kTrailRight);
    }
    g_ScrollX += dash;
    Cat().worldX = 300 - g_ScrollX;
    PlaceCat();
    const Sprite& b = Cat().body;
    if (fromLeft)
        SetSpriteRect(trail, BoxRight(b), BoxRight(b) + kTrail, BoxTop(b), BoxBottom(b));
    else
        SetSpriteRect(trail, BoxLeft(b) - kTrail, BoxLeft(b), BoxTop(b), BoxBottom(b));
    g_ScrollX += dash;
    if (fromLeft)
        Pose(g_HeroineSprite, pose::kStrikeRight);
    else
        Pose(g_HeroineSprite, pose::kStrikeLeft);
    PlayEffect(kSoundSlotHit, g_SoundPath);
    DrawBoss03(Cat(), w);
    DrawSprite(w, Cat().texture, trail);
    step += 1;
}

void DrawCatAndTrail(W w) {
    DrawSprite(w, Cat().texture, Cat().body);
    DrawSprite(w, Cat().texture, Cat().attackBox);
}

void DrawCatAndSword(W w) {
    DrawSprite(w, Cat().texture, Cat().body);
    DrawSprite(w, Cat().texture, Sword());
}

// He sinks down; his sword falls on the side away from her. The scene is let go for one tick.
void SwordDrops(W w, std::int32_t& step) {
    g_AttackHitActive = 0;
    PlaceCat();
    const Sprite& b = Cat().body;
    if (BoxRight(g_HeroineSprite) - 16 < BoxLeft(b) + 16) {
        SetSpritePos(Sword(), BoxLeft(b) + kSwordSide, BoxTop(b));
        Pose(Cat().body, kCatStruckRight);
        FaceRight();
        SetSwordOffset(kSwordSide);
    } else {
        SetSpritePos(Sword(), BoxLeft(b) - kSwordSide, BoxTop(b));
        Pose(Cat().body, kCatStruckLeft);
        Pose(g_HeroineSprite, pose::kStrideLeft);
        SetSwordOffset(-kSwordSide);
    }
    Pose(Sword(), kDroppedSword);
    DrawCatAndSword(w);
    if (g_EventActive == 1) step += 1;
    g_EventActive = 0;
}

void WalkToTheSword(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceCat();
    SetSpritePos(Sword(), Cat().worldX + g_ScrollX + SwordOffset(), Cat().worldY);
    if (BoxRight(Sword()) > BoxLeft(g_HeroineSprite)) {
        g_ScrollX -= kWalkSpeed;
        WalkEarlyHeroine(kFacingRight);
    } else {
        g_ScrollX += kWalkSpeed;
        WalkEarlyHeroine(kFacingLeft);
    }
    if (RectsTouch(g_HeroineSprite, Sword())) {
        step += 1;
        g_AdvanceTimer = 0;  // the notice waits its full time
    }
    DrawCatAndSword(w);
}

// Back to the pit's far edge; the last stride is cut short so that she stops on it from wherever
// the fight left her.
void WalkBackToTheEdge(W w, std::int32_t& step) {
    PlaceCat();
    DrawSprite(w, Cat().texture, Cat().body);
    g_AdvanceLock = 1;
    if (g_ScrollX == kBackToScroll) {
        step += 1;
        return;
    }
    const float stride = StrideScrollToward(kBackToScroll, kWalkSpeed);
    WalkEarlyHeroine(stride > 0 ? kFacingLeft : kFacingRight);
}

// The player brings her back over the pit.
void BringThemBack(W w, std::int32_t& step) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    PlaceCat();
    DrawSprite(w, Cat().texture, Cat().body);
    if (g_ScrollX >= kHomeSideScroll && BoxTop(g_HeroineSprite) == kFloorTop) step += 1;
}

void FadeToBlack(W w, std::int32_t& step) {
    g_AdvanceLock = 1;
    DrawFadeOverlay(w);
    GorgeFade() += 1;
    SetFadeAlpha(GorgeFade());
    if (GorgeFade() >= kFullBlack) step += 1;
}

// On the black screen to 柵の村; the scene stays held for the talk at home.
void HomeToTheVillage(W w) {
    DrawFadeOverlay(w);
    g_ScrollX = 0;
    g_EventFlags[kFlagCaptivesFreed] = 1;
    g_GameFrameNo = kHomeVillage;
    PlaceHeroine(kFloorTop);
}

// What a line step of the gorge does besides its line.
void GorgeLineSetUp(W w, std::int32_t step) {
    switch (step) {
    case kSheCallsTheCaptives:
    case kNotOverYet: FaceRight(); break;
    case kAcrossTheGorge: g_CameraPanX = 0; break;
    case kWayBackShut:
    case kSwordLeftBehind:
    case kRopesCut: g_EventActive = 1; break;
    case kCatBeaten:
        g_BossBattle = 0;
        g_EventActive = 1;
        break;
    case kLastCut: PlaceHeroine(kFloorTop); break;
    case kCatOwnsDefeat: CopySpritePos(Sword(), Cat().body); break;
    case kSwordGiven: g_WeaponOwned[kWeaponBlueCrane] = 1; break;
    case kSheWillBeBack: PlaceCat(); break;
    default: break;
    }
    if (step == kWayBackShut) SetWallColumn(kGroundGate);
    if (step == kSheWillBeBack) RestoreGorgeColumn(kWallColumn);
    if (step >= kCatBeaten && step <= kLastCut) DrawBoss03(Cat(), w);
    if (step == kCatOwnsDefeat) DrawCatAndTrail(w);
    if (step >= kSwordLeftBehind && step <= kSwordGiven) DrawCatAndSword(w);
    if (step == kSheWillBeBack) DrawSprite(w, Cat().texture, Cat().body);
}

void PlaceGorgeFigures() {
    for (int i = 0; i < kCaptives; ++i) PlaceActor(i);
    PlaceCat();
}

void RunGorge(W w, std::int32_t& step) {
    PlaceGorgeFigures();  // where the view stands, before the step moves anyone
    if (FindEventLine(kGorgeLines, step)) {
        GorgeLineSetUp(w, step);
        ShowEventTableLine(w, kGorge, kGorgeLines, step);
        return;
    }
    switch (step) {
    case kWalkUpToThePit: WalkUpToThePit(step); break;
    case kRunUpToTheEdge: RunUpToTheEdge(step); break;
    case kLeapThePit: LeapThePit(step); break;
    case kPanOverThePit:
        if (StepCameraPan(kPanTo, kPanSpeed)) step += 1;
        break;
    case kCrossThePit: CrossThePit(step); break;
    case kGorgeFightStart:
        StartGorgeFight(step);
        GorgeFight(w, step);
        break;
    case kGorgeFight: GorgeFight(w, step); break;
    case kDashThroughHim: DashThroughHim(w, step); break;
    case kAfterTheDash: step += 1; break;
    case kSwordDrops: SwordDrops(w, step); break;
    case kWalkToTheSword: WalkToTheSword(w, step); break;
    case kWalkBackToTheEdge: WalkBackToTheEdge(w, step); break;
    case kBringThemBack: BringThemBack(w, step); break;
    case kFadeToBlack: FadeToBlack(w, step); break;
    case kHomeToTheVillage: HomeToTheVillage(w); break;
    default: break;
    }
}

// ---- event 13: home in 柵の村 -------------------------------------------------------------------------
constexpr int kHome = 13;
constexpr std::int32_t kHomeStart = 0, kHomeEnd = 33;

constexpr EventLine kHomeLines[] = {
    {0, 2, 8, true}, {1, 0, 0},  {2, 2, 9},  {3, 0, 0},  {4, 0, 0},  {5, 2, 9},  {6, 0, 0},  {7, 2, 9},  {8, 0, 0},
    {9, 0, 0},       {10, 2, 8}, {11, 0, 0}, {12, 2, 8}, {13, 0, 0}, {14, 2, 8}, {15, 0, 0}, {16, 2, 9}, {17, 2, 9},
    {18, 0, 0},      {19, 2, 8}, {20, 0, 0}, {21, 2, 8}, {22, 0, 0}, {23, 2, 8}, {24, 0, 0}, {25, 2, 8}, {26, 2, 9},
    {27, 2, 8},      {28, 0, 0}, {29, 2, 8}, {30, 2, 9}, {31, 0, 0}, {32, 2, 8},
};

// The gorge's end held the scene over the map change; a key still held from it moves the first
// line on at once.
void RunHome(W w, std::int32_t& step) {
    if (step == kHomeStart) {
        g_AdvanceTimer = 1;
        FaceRight();
        PlaceActor(0);
        PlaceActor(1);
    }
    if (ShowEventTableLine(w, kHome, kHomeLines, step)) return;
    if (step == kHomeEnd) EndEvent(kFlagLordRevealed);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kHome, RunHome, nullptr, EventAdvance::kStrict},
    {kCliff, RunCliff, nullptr, EventAdvance::kTimed},
    {kVillage, RunVillage, nullptr, EventAdvance::kTimed},
    {kGorge, RunGorge, nullptr, EventAdvance::kTimed},
};

}  // namespace

void StoryEvent10(PlatformWindow* window) { RunEventOf(window, kRuns, kCliff); }
void StoryEvent11(PlatformWindow* window) { RunEventOf(window, kRuns, kVillage); }

void StoryEvent12(PlatformWindow* window) { RunEventOf(window, kRuns, kGorge); }

void StoryEvent13(PlatformWindow* window) { RunEventOf(window, kRuns, kHome); }
