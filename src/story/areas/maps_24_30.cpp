/*
 * Runs a village and a road post whose talks are tied together by story flags. An update moves the
 * figures, tests Up against them, picks a talk slot from the flags and raises its request while
 * marking the scene as held. The talk functions then play that slot from a table of lines, and the
 * end step sets the flags or effects that decide the next slot. So the lookout's first talk and
 * his pass on map 30 change what the guard on map 24 says, and the guard's last talk leads into
 * the gated village.
 */
#include "story/areas/maps_24_30.h"

#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/signboard.h"

MapTalkState g_Map24Talk;
Map24Walker g_Map24Walker;
Map24Guard g_Map24Guard;
SignSpot g_Map24Sign;
MapTalkState g_Map30Talk;
Map30Lookout g_Map30Lookout;
SignSpot g_Map30Sign;

namespace {

// The figures' cells as this file poses them.
constexpr SheetColumns kGuardLooksRight{0.25f, 0.375f}, kGuardLooksLeft{0.375f, 0.25f}, kLookoutFacingLeft{0.125f, 0};

// An exact float comparison: 320 is held without rounding, and any other height, as on a higher
// floor or in a jump, fails.
bool StandingTop() { return g_HeroineSprite.v[0].y == kHeroineStandingTop; }

// She steps through the gate into 柵の村, on its lowest floor.
void EnterGatedVillage() {
    g_GameFrameNo = kGatedVillageState;
    g_ScrollX = kGatedVillageScroll;
    SetSpritePos(g_HeroineSprite, g_HeroineSprite.v[0].x, kHeroineStandingTop);
}

// ---- map 24 --------------------------------------------------------------------------------------

constexpr int kMap24Board = 1;
constexpr float kMap24SignFrom = -5597, kMap24SignBelow = -5575;  // the right end is open
constexpr float kMap24InnFrom = -5368, kMap24InnBelow = -5356;
constexpr std::int32_t kWalkTicks = 60, kStandTicks = 100;
constexpr std::int32_t kGuardLooksTicks = 120;  // each way
enum WalkPhase : std::int32_t { kWalkRight, kStandRight, kWalkLeft, kStandLeft };
constexpr float kCellV0 = 0, kCellV1 = 0.125f;
// The two strides, facing right, and the same mirrored.
constexpr float kRightStrides[2][2] = {{0, 0.125f}, {0.125f, 0.25f}};
constexpr float kLeftStrides[2][2] = {{0.125f, 0}, {0.25f, 0.125f}};

Sprite& Villager() { return g_EventActorQuads[0]; }
Sprite& Guard() { return g_EventActorQuads[1]; }
void PlaceVillager() { SetSpritePos(Villager(), g_Map24Walker.x + g_ScrollX, g_Map24Walker.y); }

// Moves one pixel a tick and turns to the stand at tick 61. PaceVillager adds one after the reset,
// so later phases start at 1: the first walk covers 62 pixels (5216 to 5278), those after it 61.
// At ticks 60 and 61 the stride is -1 and the picture stays.
void Walk(float dx, const float (&strides)[2][2], WalkPhase next) {
    Map24Walker& w = g_Map24Walker;
    w.x += dx;
    PlaceVillager();
    const int stride = StrideOfWalk(w.tick);
    if (stride >= 0) SetSpriteUV(Villager(), strides[stride][0], strides[stride][1], kCellV0, kCellV1);
    if (w.tick > kWalkTicks) {
        w.phase = next;
        w.tick = 0;
    }
}

// With the tick reset by Walk, a stand runs from 1 to 101, which is 101 ticks. No picture is set,
// so he keeps his last stride.
void Stand(WalkPhase next) {
    Map24Walker& w = g_Map24Walker;
    if (w.tick > kStandTicks) {
        w.phase = next;
        w.tick = 0;
        PlaceVillager();
    }
}

void PaceVillager() {
    switch (g_Map24Walker.phase) {
    case kWalkRight: Walk(1, kRightStrides, kStandRight); break;
    case kStandRight: Stand(kWalkLeft); break;
    case kWalkLeft: Walk(-1, kLeftStrides, kStandLeft); break;
    default: Stand(kWalkRight); break;
    }
    PlaceVillager();
    // The one increment for all four phases; Walk and Stand only test and reset the tick.
    ++g_Map24Walker.tick;
    if (UpTouchingProp(Villager())) {
        g_Map24Talk.request[kMap24Villager] = 1;
        g_EventActive = 1;
    }
}

// The guard looks one way and the other until the cat spirit has been met; at him the flags say
// which talk he gives, and once all is done he lets her straight through.
void WatchGate() {
    Map24Guard& g = g_Map24Guard;
    SetSpritePos(Guard(), g.x + g_ScrollX, g.y);
    if (!Flag(kFlagCatSpiritMet)) {
        if (g.turn >= 2 * kGuardLooksTicks)
            g.turn = 0;
        else if (g.turn < kGuardLooksTicks)
            Pose(Guard(), OnRow(kGuardLooksRight, kCellV0, kCellV1));
        else
            Pose(Guard(), OnRow(kGuardLooksLeft, kCellV0, kCellV1));
    }
    if (UpTouchingProp(Guard())) {
        // The first unmet condition decides, so the order matters: without the lookout met he
        // sends her on, without the pass he asks for it, with both he lets her in by a talk. With
        // all three flags set, -1 means no talk.
        const std::int32_t slot = !Flag(kFlagMetLookout)     ? kMap24GuardSends
                                  : !Flag(kFlagHoldsPass)    ? kMap24GuardAsks
                                  : !Flag(kFlagCatSpiritMet) ? kMap24GuardLets
                                                             : -1;
        if (slot >= 0) {
            g_Map24Talk.request[slot] = 1;
            g_EventActive = 1;
        } else {
            EnterGatedVillage();
        }
    }
    ++g.turn;
}

// Borrows the signboard's latch: a held Up opens the inn once, and UpdateLatchedSign, run just
// before, frees the latch when Up is let go. An open board is shut so that it does not stay up
// with the inn.
void InnDoor() {
    if (g_ScrollX >= kMap24InnFrom && g_ScrollX < kMap24InnBelow && StandingTop() && g_Map24Sign.upLatch == 0 &&
        PropUpHeld()) {
        g_Map24Sign.open = 0;
        g_Map24Sign.upLatch = 1;
        g_EventActive = 1;
        g_OverlayMode = kOverlayInn;
    }
}

// Faces: the heroine 0:0, the villager and the guard 2:0; the rest's notice 2:1.
constexpr TalkLine kVillagerLines[] = {{2, 0}};
constexpr TalkLine kGuardSendsLines[] = {{2, 0}, {0, 0}, {2, 0}, {0, 0}};
constexpr TalkLine kGuardAsksLines[] = {{2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}};
constexpr TalkLine kGuardLetsLines[] = {{2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}};
constexpr TalkLine kRestLines[] = {{0, 0}, {2, 1}};
// Indexed by Map24Talk, so the order here must follow that enum. A talk's end step is its line
// count: kMap24GuardSends has four lines at steps 0 to 3 and ends at 4.
constexpr LineTalk kMap24Talks[] = {LinesOf(kVillagerLines), LinesOf(kGuardSendsLines), LinesOf(kGuardAsksLines),
                                    LinesOf(kGuardLetsLines), LinesOf(kRestLines)};
constexpr int kMap24TalkCount = static_cast<int>(sizeof kMap24Talks / sizeof kMap24Talks[0]);

// ---- map 30 --------------------------------------------------------------------------------------

constexpr int kMap30Board = 2;
constexpr float kMap30SignFrom = -896, kMap30SignBelow = -872;  // the right end is open

constexpr TalkLine kFirstTalkLines[] = {{0, 0}, {2, 0}, {0, 0}, {2, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0},
                                        {2, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 9}, {2, 0}};
constexpr TalkLine kPassLines[] = {{2, 0}, {2, 2}, {2, 0}, {0, 0}};
constexpr TalkLine kOverrunLines[] = {{2, 0}, {0, 6}, {2, 0}, {0, 9}, {2, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 0}, {0, 0}};
// Indexed by Map30Talk in the same way; the first talk has 17 lines and so ends at step 17.
constexpr LineTalk kMap30Talks[] = {LinesOf(kFirstTalkLines), LinesOf(kPassLines), LinesOf(kOverrunLines)};
constexpr int kMap30TalkCount = static_cast<int>(sizeof kMap30Talks / sizeof kMap30Talks[0]);

Sprite& Lookout() { return g_EventActorQuads[0]; }

}  // namespace

void InitMap24Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    for (int i = 0; i < 10; ++i) InitSprite(g_EventActorQuads[i], kPropSize, kPropSize);
    // Stand sets no picture, so this one serves when the map is entered while the villager's
    // record is in a pause.
    SetSpriteUV(Villager(), kRightStrides[0][0], kRightStrides[0][1], kCellV0, kCellV1);
}

void UpdateMap24Props(PlatformWindow*) {
    PaceVillager();
    WatchGate();
    UpdateLatchedSign(g_Map24Sign, g_ScrollX >= kMap24SignFrom && g_ScrollX < kMap24SignBelow, UpCloses::Yes);
    InnDoor();
}

void DrawMap24Props(PlatformWindow* window) {
    DrawSign(window, g_Map24Sign, kMap24Board);
    DrawSprite(window, g_EventActorTexture, Villager());
    if (!Flag(kFlagCatSpiritMet)) DrawSprite(window, g_EventActorTexture, Guard());
}

void RunMap24Talk(PlatformWindow* window, std::int32_t slot) {
    // The range test must stay first, since it guards the table lookup in the same condition. The
    // effects below run only on the tick of the end step.
    if (slot >= 0 && slot < kMap24TalkCount && RunLineTalk(window, 24, g_Map24Talk, slot, kMap24Talks[slot])) {
        EndTalkKeyOpen(g_Map24Talk, slot);
        if (slot == kMap24GuardLets) EnterGatedVillage();
        if (slot == kMap24Rest) g_Hp = g_MaxHp;
    }
    AdvanceLoose(g_Map24Talk.step);
}

void InitMap30Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    // Its own size: a map visited before may have left the quad larger.
    InitSprite(Lookout(), kPropSize, kPropSize);
}

void UpdateMap30Props(PlatformWindow*) {
    UpdateLatchedSign(g_Map30Sign, g_ScrollX >= kMap30SignFrom && g_ScrollX < kMap30SignBelow, UpCloses::Yes);
    Pose(Lookout(), OnRow(kLookoutFacingLeft, kCellV0, kCellV1));
    SetSpritePos(Lookout(), g_Map30Lookout.x + g_ScrollX, g_Map30Lookout.y);
    if (UpTouchingProp(Lookout())) {
        // The pass talk repeats until the road is overrun; its end only sets the same flag again.
        const std::int32_t slot = !Flag(kFlagMetLookout)    ? kMap30FirstTalk
                                  : !Flag(kFlagRoadOverrun) ? kMap30Pass
                                                            : kMap30Overrun;
        g_Map30Talk.request[slot] = 1;
        g_EventActive = 1;
    }
}

void DrawMap30Props(PlatformWindow* window) {
    DrawSprite(window, g_EventActorTexture, Lookout());
    DrawSign(window, g_Map30Sign, kMap30Board);
}

void RunMap30Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot >= 0 && slot < kMap30TalkCount && RunLineTalk(window, 30, g_Map30Talk, slot, kMap30Talks[slot])) {
        EndTalkKeyOpen(g_Map30Talk, slot);
        // These two flags are what WatchGate reads to move the guard from sending her away to
        // asking for the pass, and then to letting her in.
        if (slot == kMap30FirstTalk) g_EventFlags[kFlagMetLookout] = 1;
        if (slot == kMap30Pass) g_EventFlags[kFlagHoldsPass] = 1;
    }
    AdvanceLoose(g_Map30Talk.step);
}

namespace {
const StartValues kStartValues(kStoryPart, g_Map24Talk, g_Map24Walker, g_Map24Guard, g_Map24Sign, g_Map30Talk, g_Map30Lookout,
                               g_Map30Sign);
}  // namespace
