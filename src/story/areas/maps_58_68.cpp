// The twins' caves, whose two door pairs lead from one cave to the matching place of the other,
// and the mountain road: the sword in the shrine (map 62), the strange orb (map 66), the statue
// that waits for the rival's last place (map 68).
#include "bosses/bosses06_21_ai.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "story/areas/maps_58_136.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"

// Shared by maps 58 and 60. Their doors use separate request slots, 0 and 1 against 11 and 12, so
// a request also tells which map it came from.
MapTalkState g_Map58Talk;
MapTalkState g_Map62Talk;
MapTalkState g_Map66Talk;
MapTalkState g_Map68Talk;

namespace {
constexpr float kDoorSize = 64;
constexpr float kDoorTop = 288;
// One door picture is a quarter of the sheet wide and high, stretched over the 64 by 64 quad.
constexpr float kDoorU1 = 0.25f, kDoorV1 = 0.25f;
constexpr float kMap58Doors[2] = {3056, 1592};
constexpr float kMap60Doors[2] = {3008, 2304};
constexpr float kMap60GuardianX = 2092, kMap60GuardianY = 320;

// Takes a reference to an array of exactly two, so a list of another length does not compile.
void SetUpDoors(PlatformWindow* window, const float (&worldX)[2]) {
    for (int i = 0; i < 2; ++i) SetUpPropSized(i, kDoorSize, kDoorSize, worldX[i], kDoorTop, 0, kDoorU1, 0, kDoorV1);
    LoadTexture(window, &g_EventActorTexture, kPictureDoors);
}

// Up at a door (tested on last tick's placement), then the doors placed. A door needs the scene
// free like every other door, so that no event is left half-run on the other side.
void UpdateDoors(const int (&slots)[2]) {
    // The slot pair is what tells the maps apart: the second door raises request 1 on map 58 and
    // request 12 on map 60.
    for (int i = 0; i < 2; ++i)
        if (g_EventActive == 0 && UpTouchingProp(g_EventActorQuads[i])) g_Map58Talk.request[slots[i]] = 1;
    PlaceProps(0, 1);
}

// ---- map 62 --------------------------------------------------------------------------------------
constexpr int kMap62 = 62, kMap66 = 66, kMap68 = 68;
// The first number is the face sheet and the second the cell on it, so the two faces differ only
// in the cell.
constexpr TalkLine kEarlyFace{0, 0}, kLaterFace{0, 3};
const TalkLine kSwordLines[] = {kEarlyFace, {2, 2}, kEarlyFace};
void GiveSword() { g_WeaponOwned[kWeaponGuardless] = 1; }
const GivingTalk kSwordTalk{LinesOf(kSwordLines), GiveSword};
// The owned mark is the only record of the pickup. It both hides the sword and stops its talk, so
// no event flag is needed.
bool SwordOwned() { return g_WeaponOwned[kWeaponGuardless] != 0; }

// ---- map 66 --------------------------------------------------------------------------------------
constexpr int kOrbQuad = 2;
// The flag has to be set together with the level. It moves later presses to the second talk, and
// without it each press would raise the level again.
void WakeOrb() {
    RaiseOrbLevel();
    g_EventFlags[kFlagPassOrbTaken] = 1;
}
// The heroine speaks with her early face in her first form, her later face after.
const TalkLine kOrbLines[2][3] = {{kEarlyFace, {2, 1}, kEarlyFace}, {kLaterFace, {2, 1}, kLaterFace}};
const TalkLine kOrbAgainLines[2][1] = {{kEarlyFace}, {kLaterFace}};
// Indexed first by form, 0 for control mode 0 and 1 for any other, then by talk slot, 0 for the
// waking and 1 for later presses.
const GivingTalk kMap66Talks[2][2] = {
    {{LinesOf(kOrbLines[0]), WakeOrb}, {LinesOf(kOrbAgainLines[0]), GiveSword}},
    {{LinesOf(kOrbLines[1]), WakeOrb}, {LinesOf(kOrbAgainLines[1]), GiveSword}},
};
struct PropCell {
    float x, y, u0, u1, v0, v1;
};
// Quad order matters: DrawMap66Props hides entries 0 and 1 as a pair, and kOrbQuad must point at
// the last one. The second entry is mirrored by its u0 of 0.124 above a u1 of 0.
const PropCell kMap66Cells[3] = {
    {820, 320, 0, 0.125f, 0.125f, 0.25f},   // the lord
    {852, 320, 0.124f, 0, 0.25f, 0.375f},   // his daughter
    {1992, 256, 0.875f, 1, 0.25f, 0.375f},  // the strange orb, in the statue's picture
};

// ---- map 68 --------------------------------------------------------------------------------------
const TalkLine kMap68StatueLines[] = {kLaterFace, {2, 1}};
// Same pairing as WakeOrb, except that here the flag ends the talk for good, since
// UpdateMap68Props stops asking.
void WakeMap68Statue() {
    RaiseOrbLevel();
    g_EventFlags[kFlagMap68Statue] = 1;
}
const GivingTalk kMap68StatueTalk{LinesOf(kMap68StatueLines), WakeMap68Statue};

}  // namespace

void InitMap58Props(PlatformWindow* window) { SetUpDoors(window, kMap58Doors); }

void UpdateMap58Props(PlatformWindow*) { UpdateDoors(kMap58DoorSlots); }

void InitMap60Props(PlatformWindow* window) {
    // The guardian is set up only while she has not been spoken to; the same flag is read again
    // when drawing, so she vanishes as soon as it is set.
    if (!Flag(kFlagHerbalistSpoken)) {
        InitBoss06(window);
        // The position is written after InitBoss06 so that it replaces whatever that call left
        // there.
        g_BossRec06.worldX = kMap60GuardianX;
        g_BossRec06.worldY = kMap60GuardianY;
    }
    SetUpDoors(window, kMap60Doors);
}

void UpdateMap60Props(PlatformWindow*) { UpdateDoors(kMap60DoorSlots); }

void DrawMap60Props(PlatformWindow* window) {
    DrawPropOnScreen(window, 0, g_EventActorTexture);
    DrawPropOnScreen(window, 1, g_EventActorTexture);
    if (!Flag(kFlagHerbalistSpoken)) {
        // She is placed here and not in UpdateMap60Props, which handles the doors alone.
        PlaceBossBody(g_BossRec06.body, g_BossRec06.worldX, g_BossRec06.worldY);
        DrawSprite(window, g_BossRec06.texture, g_BossRec06.body);
    }
    DrawFadeOverlay(window);
}

void InitMap62Props(PlatformWindow* window) {
    SetUpProp(0, 736, 256, 0.375f, 0.5f, 0.375f, 0.5f);
    InitSprite(g_EventActorQuads[1], kPropSize, kPropSize);  // placed where the map's events leave it
    LoadTexture(window, &g_EventActorTexture, kPictureBosses06_21Ai);
}

void UpdateMap62Props(PlatformWindow*) {
    // The touch test uses the last placement, since the quads are placed on the next line.
    if (UpAtProp(g_EventActorQuads[0]) && !SwordOwned()) g_Map62Talk.request[0] = 1;
    // The second number is the last quad placed, not a count, so quads 0 and 1 are both covered.
    PlaceProps(0, 1);
}

void DrawMap62Props(PlatformWindow* window) {
    // Gone from the moment the weapon is marked as owned, even if the talk is still running.
    if (!SwordOwned()) DrawSprite(window, g_EventActorTexture, g_EventActorQuads[0]);
    DrawFadeOverlay(window);
}

void RunMap62Talk(PlatformWindow* window, std::int32_t slot) {
    // RunGivingTalk gets the lines and the gift together, so the giving is not done in this
    // function.
    if (slot == 0) RunGivingTalk(window, kMap62, g_Map62Talk, slot, kSwordTalk);
    AdvanceStrict(g_Map62Talk.step);
}

void InitMap66Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    for (int i = 0; i < 3; ++i) {
        const PropCell& c = kMap66Cells[i];
        SetUpProp(i, c.x, c.y, c.u0, c.u1, c.v0, c.v1);
    }
}

void UpdateMap66Props(PlatformWindow*) {
    // The first press asks for slot 0, which sets the flag; every press after that asks for slot
    // 1.
    if (UpAtProp(g_EventActorQuads[kOrbQuad])) g_Map66Talk.request[Flag(kFlagPassOrbTaken) ? 1 : 0] = 1;
    PlaceProps(0, kOrbQuad);
}

void DrawMap66Props(PlatformWindow* window) {
    // The two figures leave once the party has joined at the pass, while the orb below is drawn
    // regardless.
    if (!Flag(kFlagPassJoined))
        for (int i = 0; i < 2; ++i) DrawSprite(window, g_EventActorTexture, g_EventActorQuads[i]);
    DrawSprite(window, g_EventActorTexture, g_EventActorQuads[kOrbQuad]);
    DrawFadeOverlay(window);
}

void RunMap66Talk(PlatformWindow* window, std::int32_t slot) {
    // The slot is checked before it is used as an index. The form is read on each tick and picks
    // the row with the matching face.
    if (slot == 0 || slot == 1)
        RunGivingTalk(window, kMap66, g_Map66Talk, slot, kMap66Talks[g_ControlMode == 0 ? 0 : 1][slot]);
    AdvanceStrict(g_Map66Talk.step);
}

void InitMap68Props(PlatformWindow* window) {
    LoadTexture(window, &g_EventActorTexture, kPictureVillagers);
    SetUpProp(0, 6976, 320, 0.875f, 1, 0.25f, 0.375f);
}

void UpdateMap68Props(PlatformWindow*) {
    // Placed before the test, unlike maps 62 and 66, so the press is judged by this tick's
    // position.
    PlaceProp(0);
    // Once the statue is awake it stays on the map but no longer answers.
    if (UpAtProp(g_EventActorQuads[0]) && !Flag(kFlagMap68Statue)) g_Map68Talk.request[0] = 1;
}

void DrawMap68Props(PlatformWindow* window) {
    DrawPropNearScreen(window, 0, g_EventActorTexture);
    DrawFadeOverlay(window);
}

void RunMap68Talk(PlatformWindow* window, std::int32_t slot) {
    if (slot == 0) RunGivingTalk(window, kMap68, g_Map68Talk, slot, kMap68StatueTalk);
    AdvanceLoose(g_Map68Talk.step);
}

namespace {
// Comes after the four talk records in the same file, so they are initialised before this
// constructor receives them.
const StartValues kStartValues(kStoryPart, g_Map58Talk, g_Map62Talk, g_Map66Talk, g_Map68Talk);
}  // namespace
