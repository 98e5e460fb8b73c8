// 鶴舞, the castle town: its statue on the ledge, seven townsfolk who pace slowly once the town
// breathes again, seven house doors into their rooms on map 74, the inn with two doorways, the
// shop and signboard 4; and the rooms, where the rival's figure waits for the ambush.
#include "bosses/boss_protocol.h"
#include "bosses/bosses02_12_jin.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/areas/maps_58_136.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"

MapTalkState g_Map72Talk;
std::int32_t g_Map72WalkTimers[kMap72Villagers] = {};
SignSpot g_Map72Sign;

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kRivalFacingLeft = FigureCell(0, 0, CellMirror::kInset);
constexpr int kMap72Props = 8;         // the statue and the seven townsfolk
constexpr int kMap72PlacedQuads = 19;  // the props and the quads the town's events move
constexpr int kSpareQuad = 8;
struct PropCell {
    float x, y, u0, u1, v0, v1;
};
const PropCell kMap72Cells[kMap72Props] = {
    {576, 96, 0.875f, 1, 0.25f, 0.375f},  // the statue on the ledge
    {972, 320, 0.25f, 0.375f, 0, 0.125f},  {1408, 288, 0, 0.125f, 0, 0.125f},    {1984, 320, 0.5f, 0.625f, 0, 0.125f},
    {2648, 320, 0, 0.125f, 0, 0.125f},     {3748, 320, 0.5f, 0.625f, 0, 0.125f}, {4776, 320, 0, 0.125f, 0, 0.125f},
    {6880, 320, 0.25f, 0.375f, 0, 0.125f},
};

// A townsperson walks half a pixel a tick for 100 ticks, back for 100, then stands one tick.
constexpr std::int32_t kPaceOut = 100, kPaceBack = 200;
constexpr float kPaceStep = 0.5f;
constexpr float kMirrorEdge = 0.124f;  // a mirrored cell runs from its left edge + 0.124 to it

// The doors: the scroll window, her top there and where she arrives in map 74.
struct HouseDoor {
    float from, to, top;
};
const HouseDoor kHouseDoors[kMap72HouseDoors] = {
    {-960, -944, 288},   {-1184, -1164, 288}, {-1500, -1484, 288}, {-2524, -2508, 320},
    {-4704, -4684, 320}, {-5472, -5456, 320}, {-6424, -6416, 320},
};
constexpr float kInnFrom = -1916, kInnTo = -1904;
constexpr float kInnBackFrom = -2044, kInnBackTo = -2028;
constexpr float kShopFrom = -4096, kShopTo = -4076;
constexpr float kSignFrom = -124, kSignBelow = -108;  // the right end is open
constexpr int kSignNumber = 4;

// The talks; the townsfolk speak with face 2:0, the heroine with 0:3.
constexpr int kMap72 = 72;
constexpr TalkLine kFolk{2, 0}, kHer{0, 3};
void WakeStatue() {
    RaiseOrbLevel();
    g_EventFlags[kFlagMap72Statue] = 1;
}
const TalkLine kFolk11[] = {kFolk, kHer};
const TalkLine kFolk13[] = {kFolk};
const TalkLine kFolk14[] = {kFolk, kHer, kFolk, kHer, kFolk, kHer};
const TalkLine kFolk16[] = {kFolk, kHer, kFolk};
const GivingTalk kStatueTalk{LinesOf(kStatueNotices), WakeStatue};
const GivingTalk kFolkTalks[kMap72Villagers] = {{LinesOf(kFolk11)}, {LinesOf(kFolk11)}, {LinesOf(kFolk13)},
                                                {LinesOf(kFolk14)}, {LinesOf(kFolk13)}, {LinesOf(kFolk16)},
                                                {LinesOf(kFolk13)}};

void Pace(int k) {
    const int quad = k + 1;
    const PropCell& c = kMap72Cells[quad];
    Sprite& q = g_EventActorQuads[quad];
    std::int32_t& timer = g_Map72WalkTimers[k];
    // The wall test reads the quad where it stood last tick: a step into a wall is taken back.
    auto step = [&](float dx) {
        g_EventActorPos[quad].x += dx;
        if (SpriteHitsWall(q)) g_EventActorPos[quad].x -= dx;
    };
    if (timer < kPaceOut) {
        step(kPaceStep);
        SetSpriteUV(q, c.u0, c.u1, c.v0, c.v1);
    } else if (timer < kPaceBack) {
        step(-kPaceStep);
        SetSpriteUV(q, c.u0 + kMirrorEdge, c.u0, c.v0, c.v1);
    } else {
        timer = 0;
    }
    ++timer;
    if (UpAtProp(q)) g_Map72Talk.request[kMap72FirstVillagerSlot + k] = 1;
}

// ---- map 74 --------------------------------------------------------------------------------------
constexpr float kRivalX = 6156, kRivalY = 320;
constexpr std::int32_t kRivalShownUntilStep = 19;

}  // namespace

void InitMap72Props(PlatformWindow* window) {
    for (int i = 0; i < kMap72Props; ++i) {
        const PropCell& c = kMap72Cells[i];
        SetUpProp(i, c.x, c.y, c.u0, c.u1, c.v0, c.v1);
    }
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    const PropCell& spare = kMap72Cells[1];
    SetSpriteUV(g_EventActorQuads[kSpareQuad], spare.u0, spare.u1, spare.v0, spare.v1);
}

void UpdateMap72Props(PlatformWindow*) {
    if (Flag(kFlagTempleFought))
        for (int k = 0; k < kMap72Villagers; ++k)
            if (g_EventActive == 0) Pace(k);
    for (int k = 0; k < kMap72HouseDoors; ++k) {
        const HouseDoor& d = kHouseDoors[k];
        if (UpAtDoorStanding(d.from, d.to, d.top)) g_Map72Talk.request[k] = 1;
    }
    if (UpAtProp(g_EventActorQuads[0]) && !Flag(kFlagMap72Statue)) g_Map72Talk.request[kMap72StatueSlot] = 1;
    PlaceProps(0, kMap72PlacedQuads - 1);
    if (UpAtDoor(kInnFrom, kInnTo) || UpAtDoor(kInnBackFrom, kInnBackTo)) g_OverlayMode = kOverlayInn;
    if (UpAtDoor(kShopFrom, kShopTo)) OpenShopRun(0);
    UpdateOpenSign(g_Map72Sign, g_ScrollX >= kSignFrom && g_ScrollX < kSignBelow);
}

void DrawMap72Props(PlatformWindow* window) {
    DrawPropNearScreen(window, 0, g_EventActorTexture);
    if (Flag(kFlagTempleFought))
        for (int i = 1; i < kMap72Props; ++i) DrawPropNearScreen(window, i, g_EventActorTexture);
    DrawSign(window, g_Map72Sign, kSignNumber);
    DrawFadeOverlay(window);
}

void RunMap72Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == kMap72StatueSlot) {
        RunGivingTalk(window, kMap72, g_Map72Talk, slot, kStatueTalk);
    } else if (slot >= kMap72FirstVillagerSlot && slot < kMap72FirstVillagerSlot + kMap72Villagers) {
        RunGivingTalk(window, kMap72, g_Map72Talk, slot, kFolkTalks[slot - kMap72FirstVillagerSlot]);
    }
    AdvanceStrict(g_Map72Talk.step);
}

void InitMap74Props(PlatformWindow* window) {
    SetUpProp(0, 640, 320, 0, 0.125f, 0.25f, 0.375f);  // the lord's daughter
    SetUpProp(1, 640, 320, 0, 0.125f, 0.125f, 0.25f);  // the lord
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    g_BossRec02.worldX = kRivalX;
    g_BossRec02.worldY = kRivalY;
    Pose(g_BossRec02.body, kRivalFacingLeft);
}

void UpdateMap74Props(PlatformWindow*) {
    PlaceProps(0, 1);
    PlaceBossBody(g_BossRec02.body, g_BossRec02.worldX, g_BossRec02.worldY);
}

void DrawMap74Props(PlatformWindow* window) {
    if (g_EventStep[kMap74AmbushEvent] <= kRivalShownUntilStep && !Flag(kFlagAmbushFought)) DrawBoss02(window);
    DrawFadeOverlay(window);
}

namespace {
const StartValues kStartValues(kStoryPart, g_Map72Talk, g_Map72WalkTimers, g_Map72Sign);
}  // namespace
