// The southern shore: the boards of the coastal pass and the road (maps 96, 106), the herbalist's
// figure in the stronghold (map 104), the shore town with its statue, townsfolk, inn, shop and
// board (map 108), and the tower's gate switch beside its master (map 110).
#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "story/areas/maps_58_136.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"

// Stands, moves and draws the props of five shore maps, and turns her position and the Up key into
// talk, inn and shop requests. Where a map has them, its Init function sets up quads and figures,
// its Update function places them and raises requests, and its Draw function paints them with the
// fade overlay last. The talk runners of maps 108 and 110 then play a requested slot from a table
// and advance its step. Story flags decide which figures appear and are changed by the talks
// themselves, so a finished talk alters what the next update asks for.
SignSpot g_Map96Sign;
MapTalkState g_Map104Talk;
MapTalkState g_Map106Talk;
SignSpot g_Map106Sign;
MapTalkState g_Map108Talk;
// Indexed by quad number, not by walker, so the statue and the standing figures have entries that
// Pace never touches.
std::int32_t g_Map108WalkTimers[kMap108Props] = {};
SignSpot g_Map108Sign;
MapTalkState g_Map110Talk;

namespace {

// The figures' cells as this file poses them.
constexpr SheetCell kLeverShut = FigureCell(2, 0), kLeverOpen = FigureCell(3, 0);
// Both ends count, and the smaller value goes first. Scroll is negative here, so a window reads
// -732 to -724; swapped, it would never hold.
bool InScroll(float from, float to) { return g_ScrollX >= from && g_ScrollX <= to; }

// ---- maps 96, 104, 106 ---------------------------------------------------------------------------
constexpr float kMap96SignFrom = -732, kMap96SignTo = -724;
constexpr int kMap96SignNumber = 5;
constexpr float kRoadSignFrom = -416, kRoadSignTo = -396;  // maps 106 and 108 share the road's board
constexpr int kRoadSignNumber = 6;
constexpr float kMap104FigureX = 1368, kMap104FigureY = 320;

// ---- map 108 -------------------------------------------------------------------------------------
constexpr int kMap108Quads = 10;
// The position is where the figure starts in the world. A u0 larger than u1 mirrors the picture,
// as in the cell that runs from 0.124 to 0.
struct PropCell {
    float x, y, u0, u1, v0, v1;
    bool paces;
};
// A row's index is also its quad, its timer, its request slot and its entry in kMap108Talks, so
// reorder them together. The statue has to stay at 0, which the update treats apart.
const PropCell kMap108Cells[kMap108Props] = {
    {7616, 160, 0.875f, 1, 0.25f, 0.375f, false},  // the statue on the ledge
    {1008, 320, 0.25f, 0.375f, 0, 0.125f, true},  {1492, 320, 0, 0.125f, 0, 0.125f, true},
    {2436, 320, 0.5f, 0.625f, 0, 0.125f, false},  {2492, 320, 0.124f, 0, 0, 0.125f, false},
    {3576, 320, 0.5f, 0.625f, 0, 0.125f, true},   {4296, 320, 0, 0.125f, 0, 0.125f, true},
    {5276, 320, 0.25f, 0.375f, 0, 0.125f, true},  {7420, 320, 0.25f, 0.375f, 0, 0.125f, false},
};
// Both are marks on one timer, not lengths: below 100 the figure walks out, from 100 to 199 it
// walks back, and at 200 it turns without moving.
constexpr std::int32_t kPaceOut = 100, kPaceBack = 200;
constexpr float kPaceStep = 0.5f;
// Added to the left edge to make the starting column of a mirrored cell: a cell at 0.25 is drawn
// from 0.374 back to 0.25.
constexpr float kMirrorEdge = 0.124f;
constexpr float kInnFrom = -5980, kInnTo = -5964;
constexpr float kShopFrom = -2588, kShopTo = -2572;
constexpr std::int32_t kShopFirstItem = 2;

constexpr int kMap108 = 108, kMap110 = 110;
constexpr TalkLine kFolk{2, 0}, kHer{0, 3};
// Once the flag is up, UpdateMap108Props stops asking for this talk, so the statue doesn't raise
// the orb again.
void WakeStatue() {
    RaiseOrbLevel();
    g_EventFlags[kFlagMap108Statue] = 1;
}
const TalkLine kFolkLine[] = {kFolk};
const TalkLine kFolkTalk[] = {kFolk, kHer, kFolk, kHer};
// clang-format off
const GivingTalk kMap108Talks[kMap108Props] =
    {{LinesOf(kStatueNotices), WakeStatue}, {LinesOf(kFolkLine)}, {LinesOf(kFolkTalk)}, {LinesOf(kFolkLine)},
     {LinesOf(kFolkLine)}, {LinesOf(kFolkTalk)}, {LinesOf(kFolkLine)}, {LinesOf(kFolkLine)}, {LinesOf(kFolkLine)}};
// clang-format on

// They pace by their own timers alone: through walls, and on during a talk.
void Pace(int quad) {
    const PropCell& c = kMap108Cells[quad];
    std::int32_t& timer = g_Map108WalkTimers[quad];
    Sprite& q = g_EventActorQuads[quad];
    if (timer < kPaceOut) {
        g_EventActorPos[quad].x += kPaceStep;
        SetSpriteUV(q, c.u0, c.u1, c.v0, c.v1);
    } else if (timer < kPaceBack) {
        g_EventActorPos[quad].x -= kPaceStep;
        SetSpriteUV(q, c.u0 + kMirrorEdge, c.u0, c.v0, c.v1);
    } else {
        timer = 0;
    }
    ++timer;
}

// ---- map 110 -------------------------------------------------------------------------------------
constexpr float kMasterX = 4256, kMasterY = 320;
// These values serve as request slots and as indices into kGateTalks, so the two orders must
// match.
enum GateSlot { kOpenGate, kCloseGate };
const TalkLine kGateNotice[] = {{2, 1}};
const GivingTalk kGateTalks[2] = {{LinesOf(kGateNotice), [] { g_EventFlags[kFlagTowerGateOpen] = 1; }},
                                  {LinesOf(kGateNotice), [] { g_EventFlags[kFlagTowerGateOpen] = 0; }}};

}  // namespace

void UpdateMap96Sign(PlatformWindow*) { UpdateOpenSign(g_Map96Sign, InScroll(kMap96SignFrom, kMap96SignTo)); }

void DrawMap96Props(PlatformWindow* window) {
    DrawSign(window, g_Map96Sign, kMap96SignNumber);
    DrawFadeOverlay(window);
}

// Set-up, placing and drawing all test the same flag; keep the three alike, or the figure would be
// drawn without its set-up.
void InitMap104Props(PlatformWindow* window) {
    if (!Flag(kFlagFortressSideFightWon)) return;
    InitBoss06(window);
    g_BossRec06.worldX = kMap104FigureX;
    g_BossRec06.worldY = kMap104FigureY;
}

void UpdateMap104Props(PlatformWindow*) {
    if (Flag(kFlagFortressSideFightWon)) PlaceBossBody(g_BossRec06.body, g_BossRec06.worldX, g_BossRec06.worldY);
}

void DrawMap104Props(PlatformWindow* window) {
    if (Flag(kFlagFortressSideFightWon)) DrawBoss06(g_BossRec06, window);
    DrawFadeOverlay(window);
}

void UpdateMap106Props(PlatformWindow*) { UpdateOpenSign(g_Map106Sign, InScroll(kRoadSignFrom, kRoadSignTo)); }

void DrawMap106Props(PlatformWindow* window) {
    DrawSign(window, g_Map106Sign, kRoadSignNumber);
    DrawFadeOverlay(window);
}

void InitMap108Props(PlatformWindow* window) {
    for (int i = 0; i < kMap108Quads; ++i) InitSprite(g_EventActorQuads[i], kPropSize, kPropSize);
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    for (int i = 0; i < kMap108Props; ++i) {
        const PropCell& c = kMap108Cells[i];
        SetUpProp(i, c.x, c.y, c.u0, c.u1, c.v0, c.v1);
    }
}

// Walkers move first, then each quad is placed and only then tested for Up, so the test uses this
// tick's position.
void UpdateMap108Props(PlatformWindow*) {
    for (int i = 1; i < kMap108Props; ++i)
        if (kMap108Cells[i].paces) Pace(i);
    PlaceProp(0);
    // The statue asks only while its flag is down; the townsfolk below can be spoken to again and
    // again.
    if (UpAtProp(g_EventActorQuads[0]) && !Flag(kFlagMap108Statue)) g_Map108Talk.request[0] = 1;
    for (int i = 1; i < kMap108Props; ++i) {
        PlaceProp(i);
        if (UpAtProp(g_EventActorQuads[i])) g_Map108Talk.request[i] = 1;
    }
    if (UpAtDoor(kInnFrom, kInnTo)) g_OverlayMode = kOverlayInn;
    if (UpAtDoor(kShopFrom, kShopTo)) OpenShopRun(kShopFirstItem);
    UpdateOpenSign(g_Map108Sign, InScroll(kRoadSignFrom, kRoadSignTo));
}

void DrawMap108Props(PlatformWindow* window) {
    for (int i = 0; i < kMap108Props; ++i) DrawPropNearScreen(window, i, g_EventActorTexture);
    DrawSign(window, g_Map108Sign, kRoadSignNumber);
    DrawFadeOverlay(window);
}

void RunMap108Talk(PlatformWindow* window, std::int32_t slot) {
    // The range test protects the table. A slot outside it plays nothing, but the step is still
    // advanced below.
    if (slot >= 0 && slot < kMap108Props) RunGivingTalk(window, kMap108, g_Map108Talk, slot, kMap108Talks[slot]);
    AdvanceStrict(g_Map108Talk.step);
}

void InitMap110Props(PlatformWindow* window) {
    if (Flag(kFlagMasterTested)) InitBoss10(window);
    // The master's place is written even before he has tested her; only InitBoss10 waits for the
    // flag.
    g_BossRec10.worldX = kMasterX;
    g_BossRec10.worldY = kMasterY;
    // This first cell stays until kFlagMasterTested is set; after that the update poses the lever
    // on every tick.
    SetUpProp(0, 4448, 320, 0.875f, 1, 0.25f, 0.375f);
    LoadTexture(window, &g_EventActorTexture, kPictureDoors);
}

void UpdateMap110Props(PlatformWindow*) {
    Sprite& lever = g_EventActorQuads[0];
    if (Flag(kFlagMasterTested)) {
        const bool open = Flag(kFlagTowerGateOpen);
        Pose(lever, open ? kLeverOpen : kLeverShut);
        // The request is the opposite of the present state: with the gate shut, Up asks for
        // kOpenGate, whose talk sets the flag to 1, and the next update shows the open lever and
        // offers kCloseGate.
        if (UpAtProp(lever)) g_Map110Talk.request[open ? kCloseGate : kOpenGate] = 1;
    }
    PlaceProp(0);
    if (Flag(kFlagMasterTested)) PlaceBossBody(g_BossRec10.body, g_BossRec10.worldX, g_BossRec10.worldY);
}

void DrawMap110Props(PlatformWindow* window) {
    DrawPropOnScreen(window, 0, g_EventActorTexture);
    // He disappears once the sword is given, though the update goes on placing his body.
    if (Flag(kFlagMasterTested) && !Flag(kFlagMastersSwordGiven)) DrawBoss10(g_BossRec10, window);
    DrawFadeOverlay(window);
}

void RunMap110Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == kOpenGate || slot == kCloseGate) RunGivingTalk(window, kMap110, g_Map110Talk, slot, kGateTalks[slot]);
    AdvanceStrict(g_Map110Talk.step);
}

namespace {
// Lists all the talk, sign and timer state defined at the top; a new global of that kind belongs
// here too.
const StartValues kStartValues(kStoryPart, g_Map96Sign, g_Map104Talk, g_Map106Talk, g_Map106Sign, g_Map108Talk,
                               g_Map108WalkTimers, g_Map108Sign, g_Map110Talk);
}  // namespace
