// The last maps: the blood blade lying in its shrine (map 116, drawn from the orb sorcerer's
// sheet), the statue high on the castle's outer wall (map 120), the doors of the castle's market
// (map 128) and the dead tree of the burnt plain (map 136); and the smoke over 鎖の門 (map 124).
#include "bosses/boss_protocol.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/areas/maps_58_136.h"
#include "story/events/events_45_47_southern_shore.h"
#include "story/events/events_55_59_beyond_the_gate.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"

MapTalkState g_Map116Talk;
MapTalkState g_Map120Talk;

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kSnakeWaiting = FigureCell(6, 3);

// ---- map 116 -------------------------------------------------------------------------------------
constexpr float kBladeX = 7648, kBladeY = 320;
bool BladeOwned() { return g_WeaponOwned[kWeaponBloodDrinker] != 0; }
// Init and draw both ask this, so the blade is gone as soon as it is owned; the shore duel must be
// won before it appears at all.
bool BladeLies() { return Flag(kFlagShoreDuelWon) && !BladeOwned(); }
constexpr int kMap116 = 116, kMap120 = 120;
const TalkLine kBladeLines[] = {{0, 3}, {2, 1}};
// Two lines at steps 0 and 1, then the end step at 2 calls the lambda. It captures nothing, which
// is what lets it convert to the plain function pointer in GivingTalk.
const GivingTalk kBladeTalk{LinesOf(kBladeLines), [] { g_WeaponOwned[kWeaponBloodDrinker] = 1; }};

// ---- map 120 -------------------------------------------------------------------------------------
void WakeStatue() {
    RaiseOrbLevel();
    g_EventFlags[kFlagMap120Statue] = 1;
}
const GivingTalk kStatueTalk{LinesOf(kStatueNotices), WakeStatue};

// ---- map 124 -------------------------------------------------------------------------------------
constexpr int kMap124 = 124, kChargesEvent = 47, kChainsEvent = 56;
constexpr std::uint8_t kSmokeBillow = 26, kSmokeThread = 27;
// Each half holds by a story flag or by an event having reached its step, so the smoke can appear
// or clear while the flag is still unset. The cut chains win: with both true no smoke hangs.
bool SmokeHangs() {
    const bool blown = Flag(kFlagChainedGatePassed) || g_EventStep[kChargesEvent] >= kGateChargesGoOffStep;
    const bool cut = Flag(kFlagChainsCut) || g_EventStep[kChainsEvent] >= kChainsCutStep;
    return blown && !cut;
}

// ---- map 128 -------------------------------------------------------------------------------------
constexpr float kInnFrom = -608, kInnTo = -584;
// Both ends of a window count as inside. The market's windows and the inn's lie apart, so one
// scroll value can match one door at most.
struct ShopDoor {
    float from, to;
    std::int32_t firstItem;
};
const ShopDoor kMarketShops[2] = {{-1180, -1164, 1}, {-1340, -1324, 5}};

// ---- map 136 -------------------------------------------------------------------------------------
constexpr float kTreeWidth = 96, kTreeHeight = 128;

}  // namespace

void InitMap116Props(PlatformWindow* window) {
    if (!BladeLies()) return;
    // This comes before the lines below so that the blade's size, place and pose are written last
    // into the boss record it borrows.
    if (Flag(kFlagMasterTested)) InitBoss08(window);
    InitSprite(g_BossRec08.body, kPropSize, kPropSize);
    g_BossRec08.worldX = kBladeX;
    g_BossRec08.worldY = kBladeY;
    Pose(g_BossRec08.body, kSnakeWaiting);
}

void UpdateMap116Props(PlatformWindow*) {
    if (!Flag(kFlagShoreDuelWon) || BladeOwned()) return;
    if (UpAtProp(g_BossRec08.body)) g_Map116Talk.request[0] = 1;
    PlaceBossBody(g_BossRec08.body, g_BossRec08.worldX, g_BossRec08.worldY);
}

void DrawMap116Props(PlatformWindow* window) {
    if (BladeLies()) DrawBoss08(g_BossRec08, window);
    // Outside the test, so the fade is drawn with or without the blade, and over it.
    DrawFadeOverlay(window);
}

void UpdateMap124Smoke(PlatformWindow*) {
    const MapLayer& drawn = CompiledObjectLayer(kMap124);
    const bool hangs = SmokeHangs();
    for (int row = 0; row < kLayerRows; ++row)
        for (int column = 0; column < kLayerWidth; ++column) {
            // The code is read from the compiled layer, not from g_ObjectMap, where a cleared cell
            // has lost it. A cell compiled as 26 becomes 0 while no smoke hangs and 26 again when
            // it does; cells with other compiled codes are left alone, whatever the map holds
            // there now.
            const std::uint8_t code = drawn[row * kLayerWidth + column];
            if (code == kSmokeBillow || code == kSmokeThread) g_ObjectMap[row][column] = hangs ? code : 0;
        }
}

void RunMap116Talk(PlatformWindow* window, std::int32_t slot) {
    // Slot 0 is the one talk here; another slot draws nothing, though the step can still advance
    // below.
    if (slot == 0) RunGivingTalk(window, kMap116, g_Map116Talk, slot, kBladeTalk);
    AdvanceLoose(g_Map116Talk.step);
}

void InitMap120Props(PlatformWindow* window) {
    SetUpProp(0, 7648, 64, 0.875f, 1, 0.25f, 0.375f);
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
}

void UpdateMap120Props(PlatformWindow*) {
    PlaceProp(0);
    if (UpAtProp(g_EventActorQuads[0]) && !Flag(kFlagMap120Statue)) g_Map120Talk.request[0] = 1;
}

void DrawMap120Props(PlatformWindow* window) {
    DrawPropNearScreen(window, 0, g_EventActorTexture);
    DrawFadeOverlay(window);
}

void RunMap120Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == 0) RunGivingTalk(window, kMap120, g_Map120Talk, slot, kStatueTalk);
    AdvanceStrict(g_Map120Talk.step);
}

void UpdateMap128Doors(PlatformWindow*) {
    if (UpAtDoor(kInnFrom, kInnTo)) g_OverlayMode = kOverlayInn;
    for (const ShopDoor& d : kMarketShops)
        if (UpAtDoor(d.from, d.to)) OpenShopRun(d.firstItem);
}

void InitMap136Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    // The tree's foot is level with the small props' on the lowest floor: 224 + 128 = 352 = 320 +
    // 32. Its cell keeps their scale too, 96 / 0.375 = 32 / 0.125 = 256 sheet pixels.
    SetUpPropSized(0, kTreeWidth, kTreeHeight, 5656, 224, 0, 0.375f, 0.5f, 1);
}

void DrawMap136Props(PlatformWindow* window) { DrawPropNearScreen(window, 0, g_EventActorTexture); }

namespace {
const StartValues kStartValues(kStoryPart, g_Map116Talk, g_Map120Talk);
}  // namespace
