/*
 * Runs two villages' props, doors and talks on the shared prop quads. Each update places the quads
 * by the scroll, then tests Up against them and against the door windows. In map 6 a touch only
 * raises a request for a slot; RunMap6Talk, given that slot, plays the talk by one shared step
 * until EndTalk clears both. Map 16's villager has no lines here: his own record holds his pacing,
 * and Up at him freezes him and sets a story flag.
 */
#include "story/areas/maps_06_16.h"

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "field/combat.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"

MapTalkState g_Map6Talk;
Map16Walker g_Map16Walker;
SignSpot g_Map16Sign;

namespace {

// ---- map 6 ---------------------------------------------------------------------------------------

struct PropCell {
    float x, y, u0, u1, v0, v1;
};
// The row index is quad, request and talk slot in one, so reordering rows changes who says what:
// slots 2 and 4, with texts of their own, are the figures at 1588 and 2604. A row with u0 above u1
// shows its cell mirrored.
const PropCell kMap6Cells[kMap6Props] = {
    {4832, 320, 0.875f, 1, 0.25f, 0.375f},  // the statue
    {1344, 288, 0.5f, 0.625f, 0, 0.125f},  {1588, 320, 0.124f, 0, 0, 0.125f}, {2188, 288, 0, 0.125f, 0, 0.125f},
    {2604, 320, 0.25f, 0.375f, 0, 0.125f}, {3316, 320, 0, 0.125f, 0, 0.125f}, {4196, 320, 0.374f, 0.25f, 0, 0.125f},
    {4284, 320, 0.5f, 0.625f, 0, 0.125f},
};
constexpr float kMap6InnFrom = -1564, kMap6InnTo = -1548;
constexpr float kMap6ShopFrom = -3388, kMap6ShopTo = -3376;
// The empty rows are written out because entries left off would become 0, which is the item of the
// first row.
const std::int32_t kMap6Stock[kShopRows] = {
    0, 1, 2, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow};

// The text slot a villager speaks: five share one, two have their own.
constexpr int kSharedVillagerSlot = 1;
// Slot 3 reads text step 100 * 1 + 0 = 100, slot 4 reads 400. Only the text is shared; the request
// and EndTalk keep the real slot.
int VillagerTextSlot(std::int32_t slot) { return slot == 2 || slot == 4 ? slot : kSharedVillagerSlot; }

// The statue's steps: found, her orb's level up, the end; a villager's: the line, the end.
constexpr std::int32_t kStatueFound = 0, kOrbLevelUp = 1, kStatueEnd = 2;
constexpr std::int32_t kVillagerSpeaks = 0, kVillagerEnd = 1;

// The first step falls through, so its line shows on the tick that takes the scene. The orb level
// rises only in the end step, and the flag set there keeps UpdateMap6Props from asking again.
void RunStatue(PlatformWindow* window) {
    switch (g_Map6Talk.step) {
    case kStatueFound: StartTalk(); [[fallthrough]];
    case kOrbLevelUp: DrawDialogue(window, MapTalkText(6, kMap6StatueSlot, g_Map6Talk.step), 2, 1); break;
    case kStatueEnd:
        ++g_SpiritOrbLevel;
        g_EventFlags[kFlagMap6Statue] = 1;
        EndTalk(g_Map6Talk, kMap6StatueSlot);
        break;
    default: break;
    }
}

void RunVillager(PlatformWindow* window, std::int32_t slot) {
    switch (g_Map6Talk.step) {
    case kVillagerSpeaks:
        StartTalk();
        DrawDialogue(window, MapTalkText(6, VillagerTextSlot(slot), kVillagerSpeaks), 2, 0);
        break;
    case kVillagerEnd: EndTalk(g_Map6Talk, slot); break;
    default: break;
    }
}

// ---- map 16 --------------------------------------------------------------------------------------

constexpr float kMap16InnFrom = -220, kMap16InnTo = -204;
constexpr float kMap16ShopFrom = -1112, kMap16ShopTo = -1096;
constexpr float kMap16SignAbove = -132, kMap16SignTo = -104;  // the left end is open
constexpr std::uint8_t kWalkTicks = 60, kStandTicks = 100;
enum WalkPhase : std::uint8_t { kWalkRight, kStandRight, kWalkLeft, kStandLeft };
constexpr float kWalkerV0 = 0.5f, kWalkerV1 = 0.625f;
constexpr float kRightFrames[2] = {0.375f, 0.5f};
constexpr float kLeftFrames[2] = {0.625f, 0.75f};
constexpr float kWalkerFrameWidth = 0.125f;

Sprite& WalkerQuad() { return g_EventActorQuads[0]; }
void PlaceWalker() { SetSpritePos(WalkerQuad(), g_Map16Walker.x + g_ScrollX, g_Map16Walker.y); }

void WalkerPicture(const float (&frames)[2]) {
    const int stride = StrideOfWalk(g_Map16Walker.tick);
    if (stride < 0) return;
    const float u = frames[stride];
    SetSpriteUV(WalkerQuad(), u, u + kWalkerFrameWidth, kWalkerV0, kWalkerV1);
}

// One tick of walking, one pixel each. The change comes at tick 61 and the tick is not reset, so
// the stand begins at 62. From tick 0 the first walk covers 62 pixels (1650 to 1712); later ones
// start at 1 and cover 61, so he then paces between 1651 and 1712.
void Walk(float dx, const float (&frames)[2], WalkPhase next) {
    Map16Walker& w = g_Map16Walker;
    w.x += dx;
    PlaceWalker();
    WalkerPicture(frames);
    if (w.tick > kWalkTicks) w.phase = next;
    ++w.tick;
}

// Counts on from the walk's tick: 62 to 101 makes a pause of 40 ticks, not 100. The reset to 0 is
// followed by the increment, so the next walk starts at 1.
void Stand(WalkPhase next) {
    Map16Walker& w = g_Map16Walker;
    if (w.tick > kStandTicks) {
        w.phase = next;
        w.tick = 0;
        PlaceWalker();
    }
    ++w.tick;
}

void PaceOrListen() {
    Map16Walker& w = g_Map16Walker;
    if (RectsTouch(WalkerQuad(), g_HeroineSprite) && PropUpHeld()) w.talked = 1;
    // Returning before the switch leaves phase and tick as they were, so he stays in the picture
    // he had when spoken to.
    if (w.talked == 1) {
        g_EventFlags[kFlagVillagerTalkedTo] = 1;
        return;
    }
    switch (w.phase) {
    case kWalkRight: Walk(1, kRightFrames, kStandRight); break;
    case kStandRight: Stand(kWalkLeft); break;
    case kWalkLeft: Walk(-1, kLeftFrames, kStandLeft); break;
    default: Stand(kWalkRight); break;
    }
}

}  // namespace

void InitMap6Props(PlatformWindow* window) {
    for (int i = 0; i < kMap6Props; ++i) {
        const PropCell& c = kMap6Cells[i];
        SetUpProp(i, c.x, c.y, c.u0, c.u1, c.v0, c.v1);
    }
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
}

void UpdateMap6Props(PlatformWindow*) {
    for (int i = 0; i < kMap6Props; ++i) {
        PlaceProp(i);
        // The skip comes after PlaceProp, so a woken statue still moves with the scroll and only
        // its request stops.
        if (i == kMap6StatueSlot && Flag(kFlagMap6Statue)) continue;
        if (UpAtProp(g_EventActorQuads[i])) g_Map6Talk.request[i] = 1;
    }
    if (UpAtDoor(kMap6InnFrom, kMap6InnTo)) g_OverlayMode = kOverlayInn;
    if (UpAtDoor(kMap6ShopFrom, kMap6ShopTo)) OpenShop(kMap6Stock);
}

void DrawMap6Props(PlatformWindow* window) {
    for (int i = 0; i < kMap6Props; ++i) DrawPropOnScreen(window, i, g_EventActorTexture);
    DrawFadeOverlay(window);
}

void RunMap6Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == kMap6StatueSlot)
        RunStatue(window);
    else if (slot > 0 && slot < kMap6Props)
        RunVillager(window, slot);
    AdvanceStrict(g_Map6Talk.step);
}

void InitMap16Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureRoamersBosses00_01);
    // Its own size: a map visited before may have left the quad larger.
    InitSprite(WalkerQuad(), kPropSize, kPropSize);
    // Only the quad is set here. The walker's record keeps its place and phase, and the next
    // update moves the quad there.
    SetSpritePos(WalkerQuad(), 1650, 320);
    SetSpriteUV(WalkerQuad(), kRightFrames[0], kRightFrames[0] + kWalkerFrameWidth, kWalkerV0, kWalkerV1);
}

void UpdateMap16Props(PlatformWindow*) {
    // Placed before the touch test so that his box is compared at this tick's scroll.
    PlaceWalker();
    PaceOrListen();
    PlaceWalker();
    if (UpAtDoor(kMap16InnFrom, kMap16InnTo)) g_OverlayMode = kOverlayInn;
    if (UpAtDoor(kMap16ShopFrom, kMap16ShopTo)) {
        if (Flag(kFlagLordWoken)) {
            OpenShopRun(0);
        } else {
            OpenShop(kShopHerbsOnly);
        }
    }
    UpdateLatchedSign(g_Map16Sign, g_ScrollX > kMap16SignAbove && g_ScrollX <= kMap16SignTo);
}

void DrawMap16Props(PlatformWindow* window) {
    if (!Flag(kFlagPleaHeard)) DrawSprite(window, g_EventActorTexture, WalkerQuad());
    DrawSign(window, g_Map16Sign, 0);
}

namespace {
const StartValues kStartValues(kStoryPart, g_Map6Talk, g_Map16Walker, g_Map16Sign);
}  // namespace
