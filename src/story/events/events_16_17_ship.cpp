#include "story/events/events_16_17_ship.h"

#include <cstdint>

#include "bosses/boss_protocol.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses05_17_hazame.h"
#include "enemies/sets/sets_14_to_58.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "engine/sound_slots.h"
#include "engine/texture.h"
#include "field/combat.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/clock.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kCaptainFacingLeft = FigureCell(0, 0, CellMirror::kInset);
constexpr SheetCell kLordStanding = FigureCell(0, 1);
constexpr SheetCell kRetainerStanding = FigureCell(6, 0);
constexpr SheetCell kSpearOnDeck = FigureCells(0, 1, 1, 3);
constexpr SheetCell kSwordOnDeck = FigureCell(4, 1);
constexpr SheetCell kRaiderStanding = FigureCell(0, 0);
constexpr SheetCell kRetainerStruck = FigureCell(7, 1);
constexpr SheetCell kLordStruckCell = FigureCell(2, 1);

constexpr float kFloorTop = 320;
constexpr float kJumpSpeed = -14;
constexpr float kScreenRight = 640;

// ==== the quay (map 46) ============================================================================
constexpr int kQuay = 16;
constexpr std::int32_t kHoldingTheQuay = 0, kNoneShallPass = 1, kHoldTheQuay = 2, kBoatReady = 3, kSheRunsForIt = 4,
                       kRunForTheGangway = 5, kShakenOff = 6, kPanToTheCaptain = 7, kCaptainWatches = 8,
                       kCaptainAmused = 9, kSheFeelsWatched = 10, kRunOffTheScreen = 11, kCaptainStepsIn = 12,
                       kCaptainBidsFarewell = 13, kLeaveTheQuay = 14;
constexpr std::uint32_t kHoldOutMs = 120000;  // two minutes on the clock, pauses included
constexpr int kQuayWallColumn = 36;
constexpr int kQuayWallRows = 10;
constexpr float kRunOffScroll = -608;  // past the wall, where she stops to look back
constexpr float kRunSpeed = 4;
constexpr float kPanSpeed = 16, kPanEnd = -1200;
constexpr float kCaptainFarX = 3324;  // where the captain's ship lies, far to the right
constexpr float kRunOffSpeed = 16, kRunOffJumpX = 240;
constexpr float kStepInSpeed = 2, kStepInEnd = -64;
constexpr float kDeckScroll = -638, kDeckTop = 192;
constexpr std::int32_t kDeckSetUp = 48;

// Its private counters: the one jump of her run off the screen, when the defence began.
std::int32_t& RunOffJumped() { return g_EventScratch[kScratchShipRunOffJumped]; }
std::int32_t& DefenceStart() { return g_EventScratch[kScratchShipDefenceStart]; }

constexpr EventLine kQuayLines[] = {
    {0, 0, 14}, {1, 0, 7}, {3, 2, 9}, {4, 0, 7}, {6, 0, 9}, {8, 1, 9}, {9, 1, 9}, {10, 0, 9}, {13, 1, 9},
};

Sprite& Captain() { return g_BossRec04.body; }
void FaceCaptainLeft() { Pose(Captain(), kCaptainFacingLeft); }
void DrawCaptain(PlatformWindow* window) { DrawBoss04(g_BossRec04, window); }

// The soldiers keep coming until two minutes have passed since the line before; then the wall of
// the quay gives way. The time is the difference on the wrapping clock, so it holds across a wrap.
void HoldTheQuay(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_EventActive = 0;
    ReviveQuayEnemies();
    if (ClockNowMs() - static_cast<std::uint32_t>(DefenceStart()) <= kHoldOutMs) return;
    step += 1;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    for (int row = 0; row < kQuayWallRows; ++row) g_GroundMap[row][kQuayWallColumn] = kGroundOpen;
}

// She runs left and jumps whatever would stop her; the blocked move of that tick is taken back.
void RunForTheGangway(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_ScrollX += kRunSpeed;
    if (HeroineHitsWall()) {
        g_VelocityY = kJumpSpeed;
        g_ScrollX -= kRunSpeed;
    }
    UpdateHeroineGravity();
    WalkEarlyHeroine(kFacingLeft);
    if (g_ScrollX >= kRunOffScroll) step += 1;
}

// The view swings far right to the captain on his own ship.
void PanToTheCaptain(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    if (g_CameraPanX <= kPanEnd)
        step += 1;
    else
        g_CameraPanX -= kPanSpeed;
    SetSpritePos(Captain(), g_ScrollX + kCaptainFarX + g_CameraPanX, kFloorTop);
    FaceCaptainLeft();
    DrawCaptain(window);
}

// She runs off the left of the screen with one leap (the leap only the first time in a run).
void RunOffTheScreen(std::int32_t& step) {
    g_AdvanceLock = 1;
    g_HeroineScreenX -= kRunOffSpeed;
    if (g_HeroineScreenX <= kRunOffJumpX && RunOffJumped() == 0) {
        RunOffJumped() = 1;
        g_VelocityY = kJumpSpeed;
    }
    UpdateHeroineGravity();
    if (g_HeroineScreenX + kTileSize <= 0) step += 1;
    WalkEarlyHeroine(kFacingLeft);
}

void CaptainStepsIn(PlatformWindow* window, std::int32_t& step) {
    SetSpritePos(Captain(), kScreenRight + 2 * g_CameraPanX, kFloorTop);
    if (g_CameraPanX < kStepInEnd)
        step += 1;
    else
        g_CameraPanX -= kStepInSpeed;
    DrawCaptain(window);
}

void LeaveTheQuay(PlatformWindow* window) {
    // The scene takes this tick's pan back off the scroll when the tick ends.
    g_ScrollX = kDeckScroll + g_CameraPanX;
    g_CameraPanX = 0;
    g_GameFrameNo = kDeckSetUp;
    g_EventFlags[kFlagQuayFought] = 1;
    PlaceHeroine(kDeckTop);
    DrawCaptain(window);
}

// What a quay line step does besides its line.
void QuayLineSetUp(PlatformWindow* window, int step) {
    switch (step) {
    case kHoldingTheQuay:
    case kBoatReady:
        g_EventActive = 1;
        g_AdvanceLock = 0;
        break;
    case kNoneShallPass: DefenceStart() = static_cast<std::int32_t>(ClockNowMs()); break;
    case kSheRunsForIt: PlaceHeroine(BoxTop(g_HeroineSprite)); break;
    case kShakenOff:
        g_AdvanceLock = 0;
        Pose(g_HeroineSprite, pose::kStandingRight);
        break;
    case kCaptainWatches:
        g_AdvanceLock = 0;
        DrawCaptain(window);
        break;
    case kCaptainAmused: DrawCaptain(window); break;
    case kSheFeelsWatched:
        g_CameraPanX = 0;
        Pose(g_HeroineSprite, pose::kStandingLeft);
        break;
    case kCaptainBidsFarewell:
        g_AdvanceLock = 0;
        DrawCaptain(window);
        break;
    default: break;
    }
}

// ==== the deck (map 48) ============================================================================
constexpr int kDeck = 17;
constexpr std::uint32_t kBoardingPauseMs = 2000, kStrikePauseMs = 500, kLeavePauseMs = 500;
constexpr float kLordX = 674, kRetainerX = 642, kRaiderX = 640, kDeckY = 192;
constexpr float kSpearAbove = 96, kSpearStruck = 128;
constexpr std::int32_t kRaiderWalkIn = 64;  // [25] counted by 2: 33 ticks of his walk
constexpr float kRailX = 1312, kSeaY = 384, kFallSpeed = 8;
constexpr float kWalkBackScroll = -340, kPushScroll = -308, kPushSpeed = 8;
constexpr std::int32_t kIslandSetUp = 50;
constexpr int kFadeOpaque = 255;

enum DeckActor : int { kLord = 0, kRetainer = 1, kSword = 2, kSpare = 3 };
enum DeckStep : int {
    kBoarding = 0,
    kAtSea = 1,
    kStrike = 11,
    kLordsManStruck = 12,
    kLordStruck = 13,
    kRaiderWalksIn = 14,
    kRaiderMisses = 15,
    kRetainerBacksOff = 24,
    kLordBacksOff = 25,
    kDeckFightStart = 31,
    kDeckFight = 32,
    kRaiderStands = 34,
    kRaiderFalls = 35,
    kRaiderDives = 36,
    kToTheSword = 37,
    kSwordNotice = 40,
    kWalkBack = 42,
    kPushedBack = 43,
    kLordBack = 44,
    kDeckFade = 60,
};

// Its private counters: the closing fade, the lord's walk, the strike's two ticks,
// the raider's walk in and his walk off.
std::int32_t& FadeCounter() { return g_EventScratch[kScratchShipFade]; }
std::int32_t& LordWalk() { return g_EventScratch[kScratchShipLordWalk]; }
std::int32_t& RaiderCounter() { return g_EventScratch[kScratchShipRaider]; }

constexpr EventLine kDeckLines[] = {
    {1, 0, 0},   {2, 2, 8},   {3, 2, 9},  {4, 0, 6},   {5, 2, 9},   {6, 2, 8},   {7, 0, 0},   {8, 0, 0},   {9, 0, 0},
    {10, 2, 8},  {12, 0, 0},  {13, 2, 8}, {15, 1, 4},  {16, 2, 8},  {17, 0, 16}, {18, 1, 4},  {19, 0, 16}, {20, 2, 8},
    {21, 1, 4},  {22, 0, 7},  {23, 2, 8}, {26, 0, 14}, {27, 0, 14}, {28, 1, 4},  {29, 0, 14}, {30, 0, 14}, {33, 1, 4},
    {34, 0, 14}, {36, 0, 14}, {38, 0, 6}, {39, 0, 14}, {40, 2, 2},  {41, 0, 14}, {44, 0, 8},  {45, 2, 8},  {46, 0, 14},
    {47, 2, 8},  {48, 0, 14}, {49, 2, 8}, {50, 2, 8},  {51, 0, 14}, {52, 2, 8},  {53, 0, 14}, {54, 2, 8},  {55, 0, 14},
    {56, 2, 8},  {57, 0, 14}, {58, 2, 8}, {59, 0, 14},
};

Sprite& Actor(int i) { return g_EventActorQuads[i]; }
Sprite& Raider() { return g_BossRec05.body; }
Sprite& Spear() { return g_BossRec05.part; }

void PlaceRaider() { SetSpritePos(Raider(), g_ScrollX + g_BossRec05.worldX + g_CameraPanX, g_BossRec05.worldY); }
// His spear stands over him, from his left edge to a tile right of his right edge.
void RaiseSpear(float top) {
    SetSpriteRect(Spear(), BoxLeft(Raider()), BoxRight(Raider()) + kTileSize, top, top + 3 * kTileSize);
}

void Boarding(PlatformWindow* window, std::int32_t& step) {
    ClockSleepMs(kBoardingPauseMs);
    step = kAtSea;
    g_AdvanceLock = 0;
    g_EventActive = 1;
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    Pose(Actor(kLord), kLordStanding);
    g_EventActorPos[kLord] = {kLordX, kDeckY};
    Pose(Actor(kRetainer), kRetainerStanding);
    g_EventActorPos[kRetainer] = {kRetainerX, kDeckY};
    g_BossRec05.worldX = kRaiderX;
    g_BossRec05.worldY = kDeckY;
    PlaceRaider();
    RaiseSpear(kSpearAbove);
    Pose(Spear(), kSpearOnDeck);
    InitSprite(Actor(kSword), kTileSize, kTileSize);
    Pose(Actor(kSword), kSwordOnDeck);
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 0);
    for (int i = kLord; i <= kSword; ++i) PlaceActor(i);
    StopAllSound();
    ShowLine(window, kDeck, kAtSea, 0, 0);
}

// Unseen, his spear comes down on the lord's party: two ticks, a strike sound on each (one tick
// when the counter was left over from an earlier run).
void Strike(PlatformWindow* window, std::int32_t& step) {
    PlayEffect(kSoundSlotHit, g_SoundPath);
    PlaceRaider();
    RaiseSpear(kSpearStruck);
    DrawSprite(window, g_BossRec05.texture, Spear());
    if (RaiderCounter() == 0) {
        RaiderCounter() = 1;
        return;
    }
    ClockSleepMs(kStrikePauseMs);
    step += 1;
    RaiderCounter() = 0;
}

void RaiderWalksIn(std::int32_t& step) {
    g_AdvanceLock = 1;
    Pose(Raider(), kRaiderStanding);
    if (RaiderCounter() >= kRaiderWalkIn)
        step += 1;
    else
        RaiderCounter() += 2;
    g_BossRec05.worldX += 2;
    PlaceRaider();
    RaiseSpear(kSpearAbove);
}

void LordWalkFrame() { WalkFrames(Actor(kLord), LordWalk(), {FigureCell(2, 1), FigureCell(3, 1)}, 5); }

// The retainer already stands left of the lord, so the lord's first stride ends this at once.
void RetainerBacksOff(std::int32_t& step) {
    g_EventActorPos[kLord].x -= 2;
    LordWalkFrame();
    if (g_EventActorPos[kRetainer].x <= g_EventActorPos[kLord].x) {
        step += 1;
        ClockSleepMs(kLeavePauseMs);
    }
}

void LordBacksOff(std::int32_t& step) {
    g_EventActorPos[kLord].x -= 2;
    LordWalkFrame();
    if (g_EventActorPos[kLord].x < kRaiderX) step += 1;
}

void DeckFightStart(std::int32_t& step) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    PlayMusic(kSoundSlotTune);
    StopAllSound();
    PlayMusic(kSoundSlotTune);
    step += 1;
    g_BossMaxHp = g_BossRec05.stats.hp;
    ClockSleepMs(kFightStartPauseMs);
}

void DeckFight(PlatformWindow* window, std::int32_t& step) {
    UpdateBoss05(window);
    if (FightTick(window, g_BossRec05.stats.hp, g_BossMaxHp, Readout::kPlain, 1, 4)) {
        step += 1;
        g_EventActive = 1;
        g_AdvanceLock = 0;
    }
}

// She turns to keep him in sight.
void FaceRaider() {
    const bool hePassed = BoxRight(g_HeroineSprite) - 16 > BoxLeft(Raider()) + 16;
    Pose(g_HeroineSprite, hePassed ? pose::kStrideLeft : pose::kStandingRight);
}

// Beaten, he backs along the rail past the deck's end and drops into the sea.
void RaiderFalls(PlatformWindow* window, std::int32_t& step) {
    g_EventActive = 1;
    g_AdvanceLock = 1;
    ShowLine(window, kDeck, kRaiderFalls, 1, 4);
    WalkFrames(Raider(), RaiderCounter(), {FigureCell(6, 0), FigureCell(7, 0)}, 10);
    g_BossRec05.worldX += 2;
    PlaceRaider();
    FaceRaider();
    if (g_BossRec05.worldX > kRailX) g_BossRec05.worldY += kFallSpeed;
    if (g_BossRec05.worldY >= kSeaY) step += 1;
}

void ToTheSword(std::int32_t& step) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    if (!RectsTouch(g_HeroineSprite, Actor(kSword))) return;
    step += 1;
    g_EventActive = 1;
    g_AdvanceLock = 0;
}

// Back along the deck to the lord, the advance key locked while she walks.
void WalkBack(std::int32_t& step) {
    g_AdvanceLock = 1;
    WalkEarlyHeroine(kFacingLeft);
    Pose(Actor(kLord), kLordStanding);
    g_EventActorPos[kLord] = {kRaiderX, kDeckY};
    if (g_ScrollX < kWalkBackScroll)
        g_ScrollX += kRunSpeed;
    else
        step += 1;
}

// Where the walk ended short of the lord, the deck carries her on until she stands by him; her
// line then stays until the advance key, like every other line.
void PushedBack(PlatformWindow* window) {
    ShowLine(window, kDeck, kPushedBack, 0, 9);
    const bool pushed = g_ScrollX > kPushScroll;
    if (pushed) g_ScrollX -= kPushSpeed;
    g_AdvanceLock = pushed ? 1 : 0;
}

void DeckFade(PlatformWindow* window) {
    g_AdvanceLock = 1;
    DrawFadeOverlay(window);
    FadeCounter() += 1;
    SetFadeAlpha(FadeCounter() < kFadeOpaque ? FadeCounter() : kFadeOpaque);
    if (FadeCounter() < kFadeOpaque) return;
    SetSpritePos(g_HeroineSprite, 300, kFloorTop);
    g_EventFlags[kFlagDeckFought] = 1;
    g_GameFrameNo = kIslandSetUp;
}

// What a deck line step does besides its line.
void DeckLineSetUp(int step) {
    switch (step) {
    case kLordsManStruck: Pose(Actor(kRetainer), kRetainerStruck); break;
    case kLordStruck: Pose(Actor(kLord), kLordStruckCell); break;
    case kRaiderMisses:
    case kRaiderDives: g_AdvanceLock = 0; break;
    case kRaiderStands:
        g_BossRec05.state = kSpearWalk;
        g_AttackTick = 0;
        g_EventActorPos[kSword] = {g_BossRec05.worldX, g_BossRec05.worldY};
        RaiderCounter() = 0;
        break;
    case kSwordNotice: g_WeaponOwned[kWeaponGreenYellow] = 1; break;
    default: break;
    }
}

void RunQuayStep(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kQuayLines, step)) {
        QuayLineSetUp(window, step);
        ShowLine(window, kQuay, step, line->sheet, line->cell);
        return;
    }
    switch (step) {
    case kHoldTheQuay: HoldTheQuay(step); break;
    case kRunForTheGangway: RunForTheGangway(step); break;
    case kPanToTheCaptain: PanToTheCaptain(window, step); break;
    case kRunOffTheScreen: RunOffTheScreen(step); break;
    case kCaptainStepsIn: CaptainStepsIn(window, step); break;
    case kLeaveTheQuay: LeaveTheQuay(window); break;
    default: break;
    }
}

void RunDeckStep(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kDeckLines, step)) {
        DeckLineSetUp(step);
        ShowLine(window, kDeck, step, line->sheet, line->cell);
        return;
    }
    switch (step) {
    case kBoarding: Boarding(window, step); break;
    case kStrike: Strike(window, step); break;
    case kRaiderWalksIn: RaiderWalksIn(step); break;
    case kRetainerBacksOff: RetainerBacksOff(step); break;
    case kLordBacksOff: LordBacksOff(step); break;
    case kDeckFightStart: DeckFightStart(step); break;
    case kDeckFight: DeckFight(window, step); break;
    case kRaiderFalls: RaiderFalls(window, step); break;
    case kToTheSword: ToTheSword(step); break;
    case kWalkBack: WalkBack(step); break;
    case kPushedBack: PushedBack(window); break;
    case kDeckFade: DeckFade(window); break;
    default: break;
    }
}

// The deck's figures as this step shows them, then the fade over all.
void DrawDeck(PlatformWindow* window, int step) {
    for (int i = kLord; i <= kSpare; ++i) {
        SetSpritePos(Actor(i), g_EventActorPos[i].x + g_ScrollX + g_CameraPanX, g_EventActorPos[i].y);
    }
    if (step <= kLordBacksOff || step >= kLordBack) DrawActor(window, kLord);
    if (step < kLordBacksOff) DrawActor(window, kRetainer);
    if (step >= kRaiderFalls && step <= kToTheSword) DrawSprite(window, g_BossRec05.texture, Actor(kSword));
    if (step >= kRaiderWalksIn) DrawBoss05(window);
    DrawFadeOverlay(window);
}

// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kQuay, RunQuayStep, nullptr, EventAdvance::kStrict},
    {kDeck, RunDeckStep, DrawDeck, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent16(PlatformWindow* window) { RunEventOf(window, kRuns, kQuay); }

void StoryEvent17(PlatformWindow* window) { RunEventOf(window, kRuns, kDeck); }
