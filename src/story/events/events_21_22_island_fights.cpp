#include "story/events/events_21_22_island_fights.h"

#include "bosses/boss16_asagiri_yugiri.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "field/combat.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/events/assault_steps.h"
#include "story/events/walk_frames.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/walk_cycles.h"

std::int32_t g_BossMaxHp2 = 0;

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kBladeUpright = FigureCell(2, 3);
constexpr SheetCell kHerbalistFacingLeft = FigureCell(2, 0, CellMirror::kInset);
constexpr SheetCell kHerbalistFacingRight = FigureCell(2, 0);

// ==== the twins (map 60) ===========================================================================
constexpr int kTwins = 21;
constexpr int kWalkIn = 0, kGunnerGreets = 1, kBrawlerGreets = 2, kFightStart = 16, kFight = 17, kAfterFight = 18,
              kWalkUp = 54, kTwinsEnd = 55;
constexpr float kArenaScroll = -564;  // where she stops before them
constexpr float kWalkSpeed = 4, kTwinSpeed = 2;
constexpr float kGunnerX = 1056, kBrawlerX = 1024, kTwinsY = 320;
constexpr float kHerLeft = 300, kHerRight = 332;  // her box on screen
constexpr int kWallColumn = 34, kWallRows = 10, kLidColumn = 35, kLidRow = 10;
constexpr int kRiceBalls = 1;
constexpr std::int32_t kRiceBallsGiven = 5;

// Its private counter: [27] which twin's readout shows, 0 the first, 1 the second.
std::int32_t& ReadoutTwin() { return g_EventScratch[kScratchIslandTwinReadout]; }

constexpr EventLine kTwinsLines[] = {
    {1, 2, 17},  {2, 2, 18},  {3, 0, 16},  {4, 2, 17},  {5, 2, 18},  {6, 0, 16},  {7, 2, 17},  {8, 2, 18},  {9, 2, 17},
    {10, 0, 16}, {11, 2, 18}, {12, 2, 17}, {13, 0, 16}, {14, 2, 16}, {15, 2, 16}, {18, 2, 17}, {19, 2, 18}, {20, 2, 17},
    {21, 2, 18}, {22, 2, 17}, {23, 2, 18}, {24, 0, 9},  {25, 2, 18}, {26, 2, 17}, {27, 2, 18}, {28, 0, 8},  {29, 2, 18},
    {30, 0, 8},  {31, 2, 17}, {32, 2, 17}, {33, 0, 8},  {34, 2, 17}, {35, 2, 17}, {36, 0, 14}, {37, 2, 18}, {38, 2, 17},
    {39, 0, 14}, {40, 2, 18}, {41, 2, 17}, {42, 2, 17}, {43, 0, 9},  {44, 2, 18}, {45, 2, 17}, {46, 0, 14}, {47, 2, 17},
    {48, 2, 18}, {49, 2, 17}, {50, 2, 18}, {51, 0, 14}, {52, 2, 16}, {53, 0, 14},
};

Boss16Record& Twins() { return g_BossRec16; }

// One twin as the event moves it: its body, place, walk counter, facing, down flag and sheet row.
struct Twin {
    Sprite& body;
    float& x;
    float& y;
    std::int32_t& counter;
    std::int32_t& facing;
    const std::int32_t& down;
    const std::int32_t& hp;
    int row;
};
Twin Gunner() {
    Boss16Record& r = Twins();
    return {r.gunnerBody,   r.gunnerX,        r.gunnerY,        r.gunnerAnimCounter,
            r.gunnerFacing, r.gunnerDefeated, r.gunnerStats.hp, 0};
}
Twin Brawler() {
    Boss16Record& r = Twins();
    return {r.brawlerBody,   r.brawlerX,        r.brawlerY,        r.brawlerAnimCounter,
            r.brawlerFacing, r.brawlerDefeated, r.brawlerStats.hp, 1};
}

constexpr int kTwinStanding = 0;  // the column each twin stands in on its row
void FaceLeft(Twin t) { Pose(t.body, FigureCell(kTwinStanding, t.row, CellMirror::kInset)); }

// She walks up to them from wherever she came in; a scroll already past the spot ends it at once.
void WalkIn(std::int32_t& step) {
    g_EventActive = 1;
    Gunner().x = kGunnerX;
    Gunner().y = kTwinsY;
    Brawler().x = kBrawlerX;
    Brawler().y = kTwinsY;
    if (g_ScrollX > kArenaScroll) {
        g_ScrollX -= kWalkSpeed;
        WalkEarlyHeroine(kFacingRight);
        UpdateHeroineGravity();
        g_AdvanceLock = 1;
        return;
    }
    step += 1;
    g_AdvanceLock = 0;
}

void TwinsFightStart(std::int32_t& step) {
    g_AdvanceLock = 1;
    FightStart(step, kMusicFightRival, Gunner().hp, g_BossMaxHp);
    g_BossMaxHp2 = Brawler().hp;
    g_EventActive = 0;
}

// The readout follows the twin her blade last touched, and passes to the other once that one is
// down; only one readout is ever shown.
void TwinsReadout() {
    const Twin first = Gunner(), second = Brawler();
    if (first.down == 0 && RectsTouch(g_AttackSprite, first.body)) ReadoutTwin() = 0;
    if (second.down == 0 && RectsTouch(g_AttackSprite, second.body)) ReadoutTwin() = 1;
    if (ReadoutTwin() == 0 && first.down != 0)
        ReadoutTwin() = 1;
    else if (ReadoutTwin() == 1 && second.down != 0 && first.down == 0)
        ReadoutTwin() = 0;
    const bool showFirst = ReadoutTwin() == 0;
    const Twin shown = showFirst ? first : second;
    if (shown.down == 0) DrawFightReadout(shown.hp, showFirst ? g_BossMaxHp : g_BossMaxHp2, Readout::kPlain);
}

void TwinsFight(PlatformWindow* window, std::int32_t& step) {
    UpdateBoss16(window);
    TwinsReadout();
    DrawOpponentFace(window, 2, 16);
    if (Gunner().hp > 0 || Brawler().hp > 0) return;
    step += 1;
    g_EventActive = 1;
    g_AdvanceLock = 0;
}

// One twin's step toward her until it overlaps her; true while it stands.
bool TwinWalksUp(Twin t, std::initializer_list<SheetCell> right, std::initializer_list<SheetCell> left,
                 std::int32_t frameTicks) {
    if (BoxRight(t.body) < kHerLeft) {
        t.x += kTwinSpeed;
        t.facing = kFacingRight;
        WalkFrames(t.body, t.counter, right, frameTicks);
        return false;
    }
    if (BoxLeft(t.body) > kHerRight) {
        t.x -= kTwinSpeed;
        t.facing = kFacingLeft;
        WalkFrames(t.body, t.counter, left, frameTicks);
        return false;
    }
    if (t.facing == kFacingRight)
        Pose(t.body, FigureCell(kTwinStanding, t.row));
    else
        FaceLeft(t);
    return true;
}

void TwinsWalkUp(std::int32_t& step) {
    g_AdvanceLock = 1;
    constexpr CellMirror left = CellMirror::kInset;
    const int g = Gunner().row, b = Brawler().row;
    const bool gunnerStands = TwinWalksUp(Gunner(), {FigureCell(0, g), FigureCell(1, g), FigureCell(2, g)},
                                          {FigureCell(0, g, left), FigureCell(1, g, left), FigureCell(2, g, left)}, 5);
    const bool brawlerStands = TwinWalksUp(Brawler(), {FigureCell(0, b), FigureCell(1, b)},
                                           {FigureCell(0, b, left), FigureCell(1, b, left)}, 10);
    if (gunnerStands && brawlerStands) step += 1;
}

// Rice balls, and the passage beyond the wall opened: the wall's column and the lid on her row.
void TwinsEnd() {
    GiveItems(kRiceBalls, kRiceBallsGiven);
    for (int row = 0; row < kWallRows; ++row) g_GroundMap[row][kWallColumn] = kGroundOpen;
    g_GroundMap[kLidRow][kLidColumn] = kGroundOpen;
    g_EventActive = 0;
    g_EventFlags[kFlagTwinsFought] = 1;
    g_AdvanceLock = 0;
}

void TwinsLineSetUp(int step) {
    switch (step) {
    case kGunnerGreets:
        FaceLeft(Gunner());
        Pose(g_HeroineSprite, pose::kStandingRight);
        break;
    case kBrawlerGreets: FaceLeft(Brawler()); break;
    case kAfterFight: g_BossBattle = 0; break;
    default: break;
    }
}

void RunTwinsStep(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kTwinsLines, step)) {
        TwinsLineSetUp(step);
        ShowLine(window, kTwins, step, line->sheet, line->cell);
        return;
    }
    switch (step) {
    case kWalkIn: WalkIn(step); break;
    case kFightStart: TwinsFightStart(step); break;
    case kFight: TwinsFight(window, step); break;
    case kWalkUp: TwinsWalkUp(step); break;
    case kTwinsEnd: TwinsEnd(); break;
    default: break;
    }
}

// ==== the herbalist's fight (map 50) ===============================================================
constexpr int kReturn = 22;
constexpr int kWalkToTheTalk = 0, kTwinsSentOff = 8, kTwinsLeave = 9, kSheFacesAi = 10, kRetainerLeaves = 15,
              kAiWillFight = 16, kHerFightStart = 23, kHerFight = 24, kBladeSpins = 25, kFaceToFace = 26, kSilence = 30,
              kSheLeaves = 62, kLastLine = 63, kReturnEnd = 64;
constexpr float kTalkScroll = -1872;
constexpr float kScreenRight = 640, kFloorTop = 320, kBladeGone = -32, kBladeRise = 16, kActorSpeed = 4;
enum IslandActor : int { kRetainerActor = 0, kFirstTwin = 1, kSecondTwin = 2, kBlade = 3 };

// Its private counter: [28] the frame of her blade's spin.
std::int32_t& SpinFrame() { return g_EventScratch[kScratchIslandSpinFrame]; }

constexpr EventLine kReturnLines[] = {
    {1, 0, 48},  {2, 0, 0},   {3, 1, 25},  {4, 0, 48},  {5, 1, 25},  {6, 0, 48},  {7, 1, 25},  {8, 0, 0},   {10, 0, 9},
    {11, 1, 25}, {12, 0, 48}, {13, 1, 25}, {14, 0, 48}, {16, 1, 25}, {17, 0, 8},  {18, 1, 25}, {19, 0, 8},  {20, 1, 25},
    {21, 0, 17}, {22, 0, 17}, {26, 1, 25}, {27, 0, 17}, {28, 1, 25}, {29, 0, 14}, {30, 1, 25}, {31, 0, 14}, {32, 1, 25},
    {33, 0, 14}, {34, 1, 25}, {35, 0, 8},  {36, 1, 25}, {37, 1, 25}, {38, 0, 14}, {39, 1, 25}, {40, 0, 14}, {41, 1, 25},
    {42, 0, 14}, {43, 1, 25}, {44, 0, 14}, {45, 1, 25}, {46, 0, 9},  {47, 1, 25}, {48, 0, 9},  {49, 1, 25}, {50, 1, 25},
    {51, 1, 25}, {52, 0, 8},  {53, 1, 25}, {54, 0, 8},  {55, 1, 25}, {56, 0, 0},  {57, 1, 25}, {58, 0, 0},  {59, 1, 25},
    {60, 1, 25}, {61, 0, 0},  {63, 0, 0},
};

Boss06Record& Herbalist() { return g_BossRec06; }
Sprite& IslandActorQuad(int i) { return g_EventActorQuads[i]; }

// The twins walk off to the right until one is past the screen's edge.
void TwinsLeave(PlatformWindow* window, std::int32_t& step) {
    g_AdvanceLock = 1;
    ShowLine(window, kReturn, kTwinsLeave, 2, 16);
    for (int i : {kFirstTwin, kSecondTwin}) PlaceActor(i);
    if (BoxLeft(IslandActorQuad(kFirstTwin)) > kScreenRight || BoxLeft(IslandActorQuad(kSecondTwin)) > kScreenRight) {
        step += 1;
        return;
    }
    for (int i : {kFirstTwin, kSecondTwin}) {
        g_EventActorPos[i].x += kActorSpeed;
        DrawActor(window, i);
    }
}

void RetainerLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    PlaceActor(kRetainerActor);
    if (BoxLeft(IslandActorQuad(kRetainerActor)) < kScreenRight)
        g_EventActorPos[kRetainerActor].x += kActorSpeed;
    else
        step += 1;
}

void HerFight(PlatformWindow* window, std::int32_t& step) {
    UpdateBoss06(window);
    DrawBoss06(Herbalist(), window);
    if (!FightTick(window, Herbalist().stats.hp, g_BossMaxHp, Readout::kPlain, 1, 24)) return;
    step += 1;
    g_EventActorPos[kBlade].y = kFloorTop;
    g_EventActive = 1;
    g_AdvanceLock = 0;
}

void HerFightStart(PlatformWindow* window, std::int32_t& step) {
    g_EventActive = 0;
    g_AdvanceLock = 1;
    g_EventActorPos[kBlade].y = kFloorTop;
    FightStart(step, kMusicFightAi, Herbalist().stats.hp, g_BossMaxHp);
    HerFight(window, step);
}

// Her blade's picture turned a quarter further every two ticks: its cell's corners turned round.
struct TurnedCell {
    float u[4], v[4];
};
constexpr TurnedCell kBladeQuarterTurned{{0.375f, 0.374f, 0.25f, 0.25f}, {0.375f, 0.499f, 0.5f, 0.375f}};
constexpr TurnedCell kBladeHalfTurned{{0.374f, 0.25f, 0.25f, 0.374f}, {0.499f, 0.499f, 0.375f, 0.375f}};
constexpr TurnedCell kBladeThreeQuartersTurned{{0.25f, 0.25f, 0.375f, 0.374f}, {0.499f, 0.375f, 0.375f, 0.5f}};
void SpinCorners(Sprite& s, const TurnedCell& c) {
    SetSpriteUV4(s, c.u[0], c.u[1], c.u[2], c.u[3], c.v[0], c.v[1], c.v[2], c.v[3]);
}
void SpinPicture(Sprite& blade) {
    const std::int32_t f = SpinFrame();
    if (f <= 1)
        Pose(blade, kBladeUpright);
    else if (f <= 3)
        SpinCorners(blade, kBladeQuarterTurned);
    else if (f <= 5)
        SpinCorners(blade, kBladeHalfTurned);
    else if (f <= 7)
        SpinCorners(blade, kBladeThreeQuartersTurned);
    else
        SpinFrame() = -1;
    SpinFrame() += 1;
}

// Struck from her hand, the blade spins up out of sight; the talk waits for the heroine to stand
// on a floor again (on the lowest row, or wherever a fight left her standing).
void BladeSpins(PlatformWindow* window, std::int32_t& step) {
    g_BossBattle = 0;
    g_EventActive = 1;
    g_AdvanceLock = 1;
    Sprite& blade = IslandActorQuad(kBlade);
    g_EventActorPos[kBlade].y -= kBladeRise;
    SetSpritePos(blade, Herbalist().worldX + g_ScrollX, g_EventActorPos[kBlade].y);
    SpinPicture(blade);
    DrawSprite(window, Herbalist().texture, blade);
    const bool standing = SettleHeroine();
    if (g_EventActorPos[kBlade].y <= kBladeGone && standing) step += 1;
}

// Face to face: the heroine put back on the lowest row, or left on the floor she stands on where
// that row is solid.
void FaceToFace() {
    const float standing = BoxTop(g_HeroineSprite);
    PlaceHeroine(kFloorTop);
    if (HeroineHitsWall()) PlaceHeroine(standing);
    const bool herbalistRight = BoxRight(Herbalist().body) - 16 > BoxLeft(g_HeroineSprite) + 16;
    Pose(g_HeroineSprite, herbalistRight ? pose::kStrideRight : pose::kStrideLeft);
    if (herbalistRight)
        Pose(Herbalist().body, kHerbalistFacingLeft);
    else
        Pose(Herbalist().body, kHerbalistFacingRight);
    g_EventActive = 1;
    g_AdvanceLock = 0;
}

void SheLeaves(std::int32_t& step) {
    g_AdvanceLock = 1;
    Boss06Record& r = Herbalist();
    r.worldX += 2;
    PlaceBossBody(r.body, r.worldX, r.worldY);
    WalkFrames(r.body, r.animCounter, {FigureCell(2, 0), FigureCell(3, 0)}, 5);
    if (BoxLeft(r.body) >= kScreenRight) step += 1;
}

void ReturnLineSetUp(int step) {
    switch (step) {
    case kTwinsSentOff:
        g_EventActorPos[kFirstTwin].x = 300 - g_ScrollX;
        g_EventActorPos[kSecondTwin].x = g_EventActorPos[kFirstTwin].x + kTileSize;
        break;
    case kSheFacesAi:
    case kAiWillFight: g_AdvanceLock = 0; break;
    case kFaceToFace: FaceToFace(); break;
    case kSilence: StopEventMusic(); break;  // no music for the rest of the talk
    case kLastLine:
        g_EventActive = 1;
        g_AdvanceLock = 0;
        break;
    default: break;
    }
}

void RunReturnStep(PlatformWindow* window, std::int32_t& step) {
    if (const EventLine* line = FindEventLine(kReturnLines, step)) {
        ReturnLineSetUp(step);
        ShowLine(window, kReturn, step, line->sheet, line->cell);
        return;
    }
    switch (step) {
    case kWalkToTheTalk:
        if (g_ScrollX < kTalkScroll) return;
        step += 1;
        g_AdvanceLock = 0;
        g_EventActive = 1;
        break;
    case kTwinsLeave: TwinsLeave(window, step); break;
    case kRetainerLeaves: RetainerLeaves(step); break;
    case kHerFightStart: HerFightStart(window, step); break;
    case kHerFight: HerFight(window, step); break;
    case kBladeSpins: BladeSpins(window, step); break;
    case kSheLeaves: SheLeaves(step); break;
    case kReturnEnd: EndEvent(kFlagHerbalistBeaten); break;
    default: break;
    }
}

// The twins where they stand, placed by the fight itself while it lasts.
void TwinsFigures(PlatformWindow* window, std::int32_t step) {
    if (step != kFight) {
        PlaceBossBody(Twins().gunnerBody, Twins().gunnerX, Twins().gunnerY);
        PlaceBossBody(Twins().brawlerBody, Twins().brawlerX, Twins().brawlerY);
    }
    DrawBoss16(window);
}

// The retainer until he has left, placed as the island's props place him.
void RetainerFigure(PlatformWindow* window, std::int32_t step) {
    if (step <= kRetainerLeaves) {
        PlaceActor(kRetainerActor);  // as the island's props place it
        DrawSprite(window, g_EventActorTexture2, IslandActorQuad(kRetainerActor));
    }
}
// The events of the file: each one's steps, the figures drawn over them and how its lines move on.
constexpr EventRun kRuns[] = {
    {kTwins, RunTwinsStep, TwinsFigures, EventAdvance::kStrict},
    {kReturn, RunReturnStep, RetainerFigure, EventAdvance::kStrict},
};

}  // namespace

void StoryEvent21(PlatformWindow* window) { RunEventOf(window, kRuns, kTwins); }

void StoryEvent22(PlatformWindow* window) { RunEventOf(window, kRuns, kReturn); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(kStoryPart, g_BossMaxHp2);
