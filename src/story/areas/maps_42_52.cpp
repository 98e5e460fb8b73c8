/*
 * Keeps the figures, doors and talks of maps 42, 50 and 52 in step with the story flags. On map 42
 * one flag stops updates, drawing and both doors together. Map 50 passes through three phases
 * divided by kFlagTwinsFought and kFlagHerbalistBeaten, and its Init, Update and Draw must agree
 * on the phase because the same quads stand for different figures in each. Its Update raises
 * requests in g_Map50Talk, RunMap50Talk plays them, and the rest's fade reaches the screen through
 * the overlay that DrawMap50Props draws. Map 52 needs only its shop door.
 */
#include "story/areas/maps_42_52.h"

#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/areas/map_props.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"

std::int32_t g_Map42AnimTick = 0;
MapTalkState g_Map50Talk;
// Back at 0 when a rest is over, which is what lets the next one start from a clear screen.
std::int32_t g_Map50RestFade = 0;
std::int32_t g_Map50KidTick = 0;

namespace {

// The figures' cells as this file poses them.
constexpr SheetColumns kCompanionFacingLeft{0.25f, 0.375f}, kCompanionFacingRight{0, 0.125f};
constexpr float kMap42FlickerV0 = 0.125f, kMap42FlickerV1 = 0.25f;
constexpr SheetCell kKidFacingLeft = FigureCell(0, 2, CellMirror::kInset);
constexpr SheetCell kSorceressStanding = FigureCell(0, 0);
constexpr SheetCell kVillagerStanding = FigureCell(0, 0);
constexpr SheetCell kElderStanding = FigureCell(0, 1);

constexpr int kFlickerFrames = 2, kFlickerTicks = 5;

// ---- map 42 --------------------------------------------------------------------------------------

struct PropCell {
    float x, u0, u1, v0, v1;
};
constexpr int kMap42Props = 3;
// The first villager's cells lie one repeat of the sheet to the right.
const PropCell kMap42Cells[kMap42Props] = {
    {3680, 1.625f, 1.75f, 0.125f, 0.25f},
    {3712, 0.124f, 0, 0, 0.125f},
    {3648, 0.25f, 0.375f, 0, 0.125f},
};
// The left edges of two neighbouring cells, each 0.125 wide. On a wrapping texture 1.625 shows the
// same picture as 0.625. The first value matches the cell that InitMap42Props gives this villager.
constexpr float kMap42FlickerU[kFlickerFrames] = {1.625f, 1.75f};
constexpr float kMap42InnFrom = -3004, kMap42InnTo = -2992;
constexpr float kMap42ShopFrom = -756, kMap42ShopTo = -748;
// UpdateMap42Props and DrawMap42Props both ask this, so the villagers and the doors go at the same
// moment.
bool PortOpen() { return !Flag(kFlagLeftForPort); }

// ---- map 50 --------------------------------------------------------------------------------------

constexpr float kMap50RestFrom = -1372, kMap50RestTo = -1352;
constexpr float kCompanionGap = 32;  // he stops this far short of her
constexpr float kCompanionStep = 2;
constexpr float kCompanionV0 = 0.125f, kCompanionV1 = 0.25f;
constexpr float kCompanionStrideU[kFlickerFrames] = {0, 0.125f};
constexpr float kFigureX = 1980, kRetainerX = 1948;
constexpr int kFullBlack = 255;

// Quads 0 and 1 carry these names only until the twins are fought; afterwards InitMap50Props poses
// them as other figures.
Sprite& Kid() { return g_EventActorQuads[0]; }
Sprite& Companion() { return g_EventActorQuads[1]; }

// The middle phase of map 50, after the one fight and before the other.
bool HerbalistWaits() { return Flag(kFlagTwinsFought) && !Flag(kFlagHerbalistBeaten); }

// Both ends of the range count. Only the request is raised here; the healing happens in RunRest.
void RestSpot() {
    if (g_ScrollX >= kMap50RestFrom && g_ScrollX <= kMap50RestTo && PropUpHeld()) g_Map50Talk.request[kMap50Rest] = 1;
}

// Until 小夜 has met them he walks after the heroine, rightward only; then he only turns to her.
void FollowHeroine() {
    // The quad still holds its last placement. The walk changes the world position, and the
    // PlaceProp(1) in UpdateVillage carries it to the screen.
    Sprite& q = Companion();
    // With her left edge at 400 he walks while his right edge is below 368, two units a tick.
    if (q.v[2].x < g_HeroineSprite.v[0].x - kCompanionGap && !Flag(kFlagDaughterMet)) {
        g_EventActorPos[1].x += kCompanionStep;
        const int frame = FlickerFrame(g_Map50KidTick, kFlickerFrames, kFlickerTicks);
        // A negative frame means no change of picture on this tick, so the old one is kept.
        if (frame >= 0)
            SetSpriteUV(q, kCompanionStrideU[frame], kCompanionStrideU[frame] + 0.125f, kCompanionV0, kCompanionV1);
    } else if (q.v[2].x - 16 >= g_HeroineSprite.v[0].x + 16) {
        // Compares the middles of the two, 16 in from each edge: his right edge at 432 and her
        // left edge at 400 both give 416, and on a tie he faces left.
        Pose(q, OnRow(kCompanionFacingLeft, kCompanionV0, kCompanionV1));
    } else {
        Pose(q, OnRow(kCompanionFacingRight, kCompanionV0, kCompanionV1));
    }
}

// Touch tests come first and use the last placement; the follower moves in between, and both quads
// are placed afterwards.
void UpdateVillage() {
    if (UpTouchingProp(Kid())) g_Map50Talk.request[kMap50Kid] = 1;
    // He stands still while an event holds the scene.
    if (g_EventActive == 0) FollowHeroine();
    if (UpTouchingProp(Companion())) g_Map50Talk.request[kMap50Lord] = 1;
    PlaceProp(0);
    PlaceProp(1);
    RestSpot();
}

constexpr TalkLine kKidLines[] = {{2, 10}};
constexpr TalkLine kLordLines[] = {{2, 8}, {0, 0}, {2, 8}};

// Her face as the form she plays in shows it.
int HeroineFace() { return g_ControlMode == 0 ? 0 : 3; }

// The rest's steps: her line, the dark and back, her line after, the end.
constexpr std::int32_t kSheRests = 0, kIntoTheDark = 1, kBackFromTheDark = 2, kRested = 3, kRestEnd = 4;

// Plays one tick of the rest. The two fade steps hold g_AdvanceLock and move on by their own
// count, 255 calls into the dark and 255 back; the spoken steps are left to AdvanceStrict.
void RunRest(PlatformWindow* window) {
    std::int32_t& step = g_Map50Talk.step;
    switch (step) {
    case kSheRests:
        StartTalk();
        DrawDialogue(window, MapTalkText(50, kMap50Rest, step), 0, HeroineFace());
        break;
    case kIntoTheDark:
        g_AdvanceLock = 1;
        // Only the alpha is set here, since DrawMap50Props draws the overlay in every phase.
        SetFadeAlpha(++g_Map50RestFade);
        if (g_Map50RestFade >= kFullBlack) ++step;
        break;
    case kBackFromTheDark:  // rested through the dark, and back
        // Health is filled from the first tick of the way back, while the screen is still almost
        // black, and written again on each tick until it is clear.
        g_Hp = g_MaxHp;
        SetFadeAlpha(--g_Map50RestFade);
        if (g_Map50RestFade <= 0) ++step;
        break;
    case kRested:
        // Without this release her closing line could not be advanced and the talk would never
        // reach its end step.
        g_AdvanceLock = 0;
        DrawDialogue(window, MapTalkText(50, kMap50Rest, step), 0, HeroineFace());
        break;
    case kRestEnd: EndTalk(g_Map50Talk, kMap50Rest); break;
    default: break;
    }
}

}  // namespace

void InitMap42Props(PlatformWindow* window) {
    for (int i = 0; i < kMap42Props; ++i) {
        const PropCell& c = kMap42Cells[i];
        SetUpProp(i, c.x, kHeroineStandingTop, c.u0, c.u1, c.v0, c.v1);
    }
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
}

void UpdateMap42Props(PlatformWindow*) {
    // Returning here also skips the two door checks below, which is how the inn and the shop
    // close.
    if (!PortOpen()) return;
    const int frame = FlickerFrame(g_Map42AnimTick, kFlickerFrames, kFlickerTicks);
    // Only the first villager is animated; on ticks without a new frame the cell is left alone.
    if (frame >= 0)
        SetSpriteUV(g_EventActorQuads[0], kMap42FlickerU[frame], kMap42FlickerU[frame] + 0.125f, kMap42FlickerV0,
                    kMap42FlickerV1);
    for (int i = 0; i < kMap42Props; ++i) PlaceProp(i);
    if (UpAtDoor(kMap42InnFrom, kMap42InnTo)) g_OverlayMode = kOverlayInn;
    if (UpAtDoor(kMap42ShopFrom, kMap42ShopTo)) OpenShop(kShopHerbsOnly);
}

void DrawMap42Props(PlatformWindow* window) {
    if (!PortOpen()) return;
    for (int i = 0; i < kMap42Props; ++i) DrawPropOnScreen(window, i, g_EventActorTexture);
}

void InitMap50Props(PlatformWindow* window) {
    // The quads are shared between maps, so their size is set again before any phase poses them.
    for (int i = 0; i < 4; ++i) InitSprite(g_EventActorQuads[i], kPropSize, kPropSize);
    if (!Flag(kFlagTwinsFought)) {
        LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
        g_EventActorPos[0] = {1140, kHeroineStandingTop};
        Pose(Kid(), kKidFacingLeft);
        // Each entry during the first phase puts him back at 548, however far he had followed her.
        g_EventActorPos[1] = {548, kHeroineStandingTop};
        Pose(Companion(), OnRow(kCompanionFacingRight, kCompanionV0, kCompanionV1));
    } else if (HerbalistWaits()) {
        // The twins of the caves on their own sheet, 与市 on the second.
        LoadTexture(window, &g_EventActorTexture, kPictureBoss16Twins);
        LoadTexture(window, &g_EventActorTexture2, kPictureBoss13Yoichi);
        // The figure uses the boss record's body and world position instead of a prop quad, so
        // UpdateMap50Props has to place it by hand.
        g_BossRec06.worldX = kFigureX;
        g_BossRec06.worldY = kHeroineStandingTop;
        Pose(g_BossRec06.body, kSorceressStanding);
        g_EventActorPos[0] = {kRetainerX, kHeroineStandingTop};
        g_EventActorPos[1].y = kHeroineStandingTop;
        g_EventActorPos[2].y = kHeroineStandingTop;
        Pose(g_EventActorQuads[0], kVillagerStanding);
        Pose(g_EventActorQuads[1], kVillagerStanding);
        Pose(g_EventActorQuads[2], kElderStanding);
    }
}

void UpdateMap50Props(PlatformWindow*) {
    if (!Flag(kFlagTwinsFought)) {
        UpdateVillage();
    } else if (HerbalistWaits()) {
        SetSpritePos(g_BossRec06.body, g_BossRec06.worldX + g_ScrollX, g_BossRec06.worldY);
        for (int i = 0; i < 3; ++i) PlaceProp(i);
    }
    // UpdateVillage covers the rest in the first phase and this line in the last, so no rest is
    // offered while the herbalist waits.
    if (Flag(kFlagHerbalistBeaten)) RestSpot();
}

void DrawMap50Props(PlatformWindow* window) {
    if (!Flag(kFlagTwinsFought)) {
        DrawPropOnScreen(window, 0, g_EventActorTexture);
        DrawPropOnScreen(window, 1, g_EventActorTexture);
    } else if (HerbalistWaits() && g_EventActive == 1) {
        DrawSprite(window, g_BossRec06.texture, g_BossRec06.body);
    }
    // Drawn last and in all phases, so the rest's fade covers the figures.
    DrawFadeOverlay(window);
}

void RunMap50Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == kMap50Kid || slot == kMap50Lord) {
        const LineTalk lines = slot == kMap50Kid ? LinesOf(kKidLines) : LinesOf(kLordLines);
        // Each figure's lines are a plain table; the slot closes when RunLineTalk reports them
        // finished.
        if (RunLineTalk(window, 50, g_Map50Talk, slot, lines)) EndTalk(g_Map50Talk, slot);
    } else if (slot == kMap50Rest) {
        RunRest(window);
    }
    AdvanceStrict(g_Map50Talk.step);
}

void UpdateMap52ShopDoor(PlatformWindow*) {
    constexpr float kShopFrom = -2016, kShopTo = -1992;
    // The empty braces set every row to 0, so all rows of the shop offer the same entry.
    constexpr std::int32_t kHerbsOnEveryRow[kShopRows] = {};
    if (UpAtDoor(kShopFrom, kShopTo)) OpenShop(kHerbsOnEveryRow);
}

namespace {
// Stands below the variables it takes, which are therefore initialised before it.
const StartValues kStartValues(kStoryPart, g_Map42AnimTick, g_Map50Talk, g_Map50RestFade, g_Map50KidTick);
}  // namespace
