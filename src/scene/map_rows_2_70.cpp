// The rows of the map table for maps 2 to 70: the prologue, the villages, the road over the hills,
// the quay and the deck, the island, the coast, the caves and the forests.
#include <iterator>

#include "bosses/bosses.h"
#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "enemies/roamers.h"
#include "enemies/sets/sets_14_to_58.h"
#include "enemies/sets/sets_62_to_112.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "field/background.h"
#include "field/combat.h"
#include "field/heroine.h"
#include "field/heroine_keys.h"
#include "field/status_hud.h"
#include "scene/field_resources.h"
#include "scene/game_scene.h"
#include "scene/map_figures.h"
#include "scene/map_stand_ins.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/tile_layers.h"
#include "story/areas/map18.h"
#include "story/areas/map22.h"
#include "story/areas/map_props.h"
#include "story/areas/maps_06_16.h"
#include "story/areas/maps_24_30.h"
#include "story/areas/maps_32_36.h"
#include "story/areas/maps_42_52.h"
#include "story/areas/maps_58_136.h"
#include "story/events/events_01_prologue.h"
#include "story/events/events_02_06_exile.h"
#include "story/events/events_07_09_fire_and_village.h"
#include "story/events/events_10_13_cat_spirit.h"
#include "story/events/events_14_15_before_the_voyage.h"
#include "story/events/events_16_17_ship.h"
#include "story/events/events_18_20_island.h"
#include "story/events/events_21_22_island_fights.h"
#include "story/events/events_23_28_castle_road.h"
#include "story/events/events_35_36_sparring.h"
#include "story/events/events_37_39_stronghold.h"
#include "story/events/events_40_41_return_fights.h"
#include "story/events/events_51_53_side_fights.h"
#include "story/events/events_54_rival_last_form.h"
#include "story/events/events_65_69_epilogue.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"

namespace {

namespace si = stand_in;
using W = PlatformWindow*;

// The conditions below join this counter to a test of place, so that an event once begun goes on
// being called even when she has left the spot that started it.
std::int32_t Step(int n) { return g_EventStep[n]; }
// The upper edge of her quad. Conditions compare it with 320 exactly, so a jump or a fall of any
// height fails them until she stands on that row again.
float Top() { return g_HeroineSprite.v[0].y; }

// For tunes that need no story condition of their own. Where the tune must load without sounding,
// the set-ups use TuneSilentUnless or load and start it by hand.
void MapTune(const Tune& t) { ApplyMusicRule(t.id, t.file); }
// The tune loaded whenever it is not held yet, but started only while `play` holds; its number is
// written either way, so it stays silent until an event starts it.
void TuneSilentUnless(const Tune& t, bool play) {
    // The number alone decides. A tune loaded silently on an earlier visit is already held, so a
    // later visit returns here even if `play` has become true.
    if (g_BgmId == t.id) return;
    LoadTune(t.file);
    // Starting comes after loading, since the start names only the number and relies on the file
    // already being in place.
    if (play) StartTune(t.id);
    g_BgmId = t.id;
}

using namespace map_figures;

// The figures as the maps set them waiting, on their own sheets (eight cells of 0.125 each way;
// a cell whose u runs back, from 0.124 to 0, faces left).
constexpr SheetCell kBoss02FacingRight{0, 0.125f, 0, 0.125f};
// The rows count down in steps of 0.125, so v from 0.375 is row 3, counted from 0, in column 0.
constexpr SheetCell kBoss04FacingRight{0, 0.125f, 0.375f, 0.5f};
// The reversed run begins at 0.124, just inside column 0, because 0.125 is already the border with
// the next cell.
constexpr SheetCell kBoss06FacingLeft{0.124f, 0, 0, 0.125f};
constexpr SheetCell kBoss18FacingLeft{0.124f, 0, 0, 0.125f};
// Mirrored like the two above, but taken from row 4, counted from 0 (0.5 / 0.125).
constexpr SheetCell kBoss20FacingLeft{0.124f, 0, 0.5f, 0.625f};

// ---- map 2, the prologue: the heroine is staged by the prologue's event, not placed by the map --
void SetUpMap2(W w) {
    // MapSetUp returns straight after an ownSetUp, so this has to do the common work itself:
    // pictures, background, tile layers and the state number. It leaves out UpdateHeroine and
    // PlaceHeroine.
    InitFieldResources(w);
    SelectFieldBackground();
    LoadHeroineTextures(w);
    FieldMapHook(w);
    LoadHudTextures(w);
    LoadRoamerA(w);
    LoadRoamerB(w);
    // The odd state after the map's even one is the tick state. Left at 2, RunState would run this
    // set-up again on every tick.
    g_GameFrameNo = g_ReturnFrameNo = 3;
    LoadEventResources(w);
    CopyMapLayers(2);
    // Fully opaque black. RunSceneTail draws this overlay only in states above 50, so in state 3
    // the common tail never shows it.
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 255);
}
// Hooked in as gateUpdates, so the roamers stand still whenever g_EventActive is set, together
// with the heroine.
void UpdateMap2Roamers(W w) {
    UpdateRoamerA(w);
    UpdateRoamerB(w);
}
// Runs between the heroine and the status display, so the roamers are painted over her and under
// the status.
void DrawMap2Roamers(W w) {
    DrawRoamerA(w);
    DrawRoamerB(w);
}
// Called from afterAttackEffect rather than from an event list, so the prologue is the last thing
// drawn on the map. The row has no exits, so walking never leads off this map.
void RunMap2Prologue(W w) {
    if (!Flag(kFlagPrologueDone)) RunPrologueEvent(w);
}

// ---- map 4, the village road --------------------------------------------------------------------
constexpr std::int32_t kMap4RoamerHp = 500;
// The roamers, and in their updates and drawing too, hang on kFlagLordWoken being clear. The three
// tests must agree, or records that were never set up would be moved or drawn.
void SetUpMap4(W w) {
    if (!Flag(kFlagLordWoken)) {
        SetupRoamers4(w);
        // Must follow SetupRoamers4, which prepares the records. This pass then goes over the
        // whole array with this map's own 500 hit points, at every set-up.
        for (Roamer& r : g_Roamers) ReviveEnemy(&r.stats.hp, kMap4RoamerHp, &r.dead);
    }
    // The same pair of flags gates StoryEvent04 below, so the figure waits here just when that
    // event can run. InitBoss02 comes first because Place and Cell then overwrite parts of the
    // record.
    if (Flag(kFlagTurnedOutOfTheHamlet) && !Flag(kFlagThrownOnTheRoad)) {
        InitBoss02(w);
        Place(g_BossRec02, 410, 320);
        Cell(g_BossRec02, kBoss02FacingRight);
    }
    // The village tune is loaded at every visit but only plays once the story has begun.
    LoadTune(kTuneWilds.file);
    // g_BgmId is not consulted, so the tune is loaded afresh and started again at each visit,
    // unlike in TuneSilentUnless.
    if (Flag(kFlagAwakeInTheDark)) StartTune(kTuneWilds.id);
    // Drawn once, in the set-up tick, before MapTick does its own drawing in that same tick. Until
    // kFlagAwakeInTheDark is set the row's layersShown gate keeps the field layers off.
    DrawSprite(w, g_EventTextures[kEventTextureMap4Overlay], g_FadeOverlay);
}
// As a gateUpdates hook this also stops during events, while the drawing below goes on.
void UpdateMap4Roamers(W w) {
    if (!Flag(kFlagLordWoken)) UpdateRoamers4(w);
}
void DrawMap4Roamers(W w) {
    if (!Flag(kFlagLordWoken)) DrawRoamers4(w);
}
// This row tests its exits before its events, and the list is still run in the tick in which an
// exit has been taken.
const MapEvent kMap4Events[] = {
    {.flags = {.clear = kFlagAwakeInTheDark}, .run = StoryEvent02},
    {.flags = {.set = kFlagTurnedOutOfTheHamlet, .clear = kFlagThrownOnTheRoad}, .run = StoryEvent04},
};
// The scroll falls as she walks right, so large negative values are the right end of a map.
// Neither exit is marked last: after the first one the second is tested at the arrival scroll, and
// -128 lies outside -100 to -84, so she is not sent on twice.
const MapExit kMap4Exits[] = {
    {.test = ScrollTest::Below, .a = -5140, .target = 6, .arrivalScroll = -128},
    {.a = -100, .b = -84, .flags = {.set = kFlagAwakeInStrangeFields}, .target = 96, .arrivalScroll = -7316},
};

// ---- map 6, the first village ------------------------------------------------------------------
// Its inn charges what the second village's does; it wrote no price of its own, so the inn took
// whatever price the last map had left.
constexpr std::int32_t kMap6InnPrice = 100;
// Runs after MapSetUp has placed her at 320 through placedTop, and after the tile layers are
// copied.
void SetUpMap6(W w) {
    InitMap6Props(w);
    // Stands until the flag that also ends StoryEvent03 is set.
    if (!Flag(kFlagTurnedOutOfTheHamlet)) {
        InitBoss02(w);
        Place(g_BossRec02, 700, 320);
        Cell(g_BossRec02, kBoss02FacingRight);
    }
    // The two figures of StoryEvent67, under the same flag. Cell touches only the body's picture
    // and Place only the world position, so the two calls may come in either order.
    if (Flag(kFlagEpilogueUnderWay)) {
        InitBoss20(w);
        Cell(g_BossRec20, kBoss20FacingLeft);
        Place(g_BossRec20, 1652, 288);
        InitBoss04(w);
        Cell(g_BossRec04, kBoss04FacingRight);
        Place(g_BossRec04, 1544, 288);
    }
    // Once kFlagLastFightWon is set no tune is chosen here, and whatever was playing on arrival
    // carries on.
    if (!Flag(kFlagLastFightWon)) TuneSilentUnless(kTuneCave, Flag(kFlagLordWoken) || Flag(kFlagAwakeInTheDark));
    g_InnPrice = kMap6InnPrice;
}
// The row runs only the first event whose gate holds, so the order is a priority. While
// StoryEvent03 is due the row's own gate fails too, and the heroine gets no update from the map.
const MapEvent kMap6Events[] = {
    {.flags = {.clear = kFlagTurnedOutOfTheHamlet}, .run = StoryEvent03},
    {.flags = {.set = kFlagEpilogueUnderWay}, .run = StoryEvent67},
};
// clang-format off
const MapExit kMap6Exits[] = {
    {.test = ScrollTest::Above, .a = -88, .target = 4, .arrivalScroll = -5104, .last = true},
    {.a = -7348, .b = -7332, .flags = {.set = kFlagLordWoken}, .target = 98, .arrivalScroll = -84,
     .arrival = Arrival::Place, .arrivalY = 320},
};

// ---- map 14, the outskirts ----------------------------------------------------------------------
void SetUpMap14(W w) {
    // On a first visit with kFlagAwakeInStrangeFields clear the tune is loaded but silent. The
    // same flag gates StoryEvent05, so silence and event go together.
    SetupEnemies14(w);
    TuneSilentUnless(kTuneForestRoad, Flag(kFlagAwakeInStrangeFields));
}
// The exits of this row are tested before this list, so the event can still run in a tick that has
// just sent her elsewhere.
const MapEvent kMap14Events[] = {{.flags = {.clear = kFlagAwakeInStrangeFields}, .run = StoryEvent05}};
// The arrival of -128 on map 16 lies between -132 and -116, the window of the second exit. With
// kFlagLordWoken set and no `last`, that exit would fire in the same tick and take her to map 94.
const MapExit kMap14Exits[] = {
    // Her arrival on map 16 lies in the door window to the hidden path: once this exit is taken,
    // no other is.
    {.test = ScrollTest::AtOrBelow, .a = -7284, .target = 16, .arrivalScroll = -128, .arrival = Arrival::Place,
     .arrivalY = 320, .last = true},
    {.a = -132, .b = -116, .flags = {.set = kFlagLordWoken}, .target = 94, .arrivalScroll = -7244},
};
// clang-format on

// ---- map 16, the second village -----------------------------------------------------------------
constexpr std::int32_t kMap16InnPrice = 100;
// False in just one stretch of the story: kFlagCurseCut set and kFlagGeneralInTheStreet still
// clear. With neither flag set it is true, and it is true again once both are.
bool Map16Props() { return !Flag(kFlagCurseCut) || Flag(kFlagGeneralInTheStreet); }
void SetUpMap16(W w) {
    if (!Flag(kFlagEpilogueUnderWay)) MapTune(kTuneBurningHouse);
    if (Map16Props()) InitMap16Props(w);
    // Exactly the case in which Map16Props() is false, and the gate of StoryEvent40, so this
    // figure has the street to itself.
    if (Flag(kFlagCurseCut) && !Flag(kFlagGeneralInTheStreet)) {
        InitBoss18(w);
        Place(g_BossRec18, 1308, 320);
        Cell(g_BossRec18, kBoss18FacingLeft);
    }
    // The two figures for StoryEvent66. The first keeps the cell its own set-up gave it; only the
    // second is turned to face left.
    if (Flag(kFlagEpilogueUnderWay)) {
        InitBoss08(w);
        Place(g_BossRec08, 1120, 320);
        InitBoss06(w);
        Cell(g_BossRec06, kBoss06FacingLeft);
        Place(g_BossRec06, 1204, 320);
    }
    // Written on every visit because the inn reads one shared price, which would otherwise still
    // be the one of the map she came from.
    g_InnPrice = kMap16InnPrice;
}
void UpdateMap16(W w) {
    if (Map16Props()) UpdateMap16Props(w);
}
// Runs before the HUD frame and the heroine are drawn, so the props lie behind both.
void DrawMap16(W w) {
    if (Map16Props()) DrawMap16Props(w);
}
// Asked by both exits, which keeps her on the map for as long as StoryEvent40 is due.
bool Map16ExitsOpen() { return Map16Props(); }
// Only the first event whose gate holds runs in a tick, so StoryEvent40 would keep StoryEvent66
// waiting if both were due.
const MapEvent kMap16Events[] = {
    {.flags = {.set = kFlagVillagerTalkedTo, .clear = kFlagPleaHeard}, .run = StoryEvent06},
    {.flags = {.set = kFlagCurseCut, .clear = kFlagGeneralInTheStreet}, .run = StoryEvent40},
    {.flags = {.set = kFlagEpilogueUnderWay}, .run = StoryEvent66},
};
// clang-format off
const MapExit kMap16Exits[] = {
    // Her arrival on map 14 lies past the right exit's test: once this exit is taken, no other is.
    {.test = ScrollTest::AtOrAbove, .a = -52, .condition = Map16ExitsOpen, .target = 14, .arrivalScroll = -7252,
     .last = true},
    {.test = ScrollTest::AtOrBelow, .a = -2580, .flags = {.set = kFlagPleaHeard}, .condition = Map16ExitsOpen,
     .target = 18, .arrivalScroll = -352},
};
// clang-format on

// ---- map 18, the night of the fire --------------------------------------------------------------
void SetUpMap18(W w) {
    // The two figures of StoryEvent35, under the flags of its gate.
    if (Flag(kFlagLordWoken) && !Flag(kFlagBoutFought)) {
        InitBoss10(w);
        // Only the height is overwritten; the figure's world x stays as InitBoss10 left it.
        g_BossRec10.worldY = 320;
        InitBoss13(w);
        Place(g_BossRec13, 1200, 320);
    }
    InitMap18Props(w);
    // Needed only while StoryEvent07 is still to come; afterwards the record is not set up on this
    // map.
    if (!Flag(kFlagNightOfTheFire)) InitBoss01(w);
    MapTune(kTuneBurningHouse);
}
// The place only starts the event. At -504 nothing happens, at -505 it begins, and once its step
// is above 0 it keeps running even if she turns back to -400.
bool Map18FireStarts() { return g_ScrollX < -504 || Step(7) > 0; }
// The gates are read entry by entry, so if StoryEvent35 sets kFlagBoutFought during its call,
// StoryEvent36 can begin in the very same tick.
const MapEvent kMap18Events[] = {
    {.flags = {.clear = kFlagNightOfTheFire}, .condition = Map18FireStarts, .run = StoryEvent07},
    {.flags = {.set = kFlagLordWoken, .clear = kFlagBoutFought}, .run = StoryEvent35},
    {.flags = {.set = kFlagBoutFought, .clear = kFlagFoundByTheMaster}, .run = StoryEvent36},
};
// Both ends stay shut until kFlagFoundByTheMaster is set. Arriving on map 16 at -2516 puts her 64
// short of that map's right exit at -2580, so she does not bounce back.
const MapExit kMap18Exits[] = {
    {.a = -292, .b = -276, .flags = {.set = kFlagFoundByTheMaster}, .target = 16, .arrivalScroll = -2516},
    {.a = -1428, .b = -1412, .flags = {.set = kFlagFoundByTheMaster}, .target = 96, .arrivalScroll = -84},
};

// ---- map 22, the road with the pit --------------------------------------------------------------
void SetUpMap22(W w) {
    // Sets her screen x to 300 but keeps the height she came with, which the exit from map 34 has
    // already set to 320.
    SetSpritePos(g_HeroineSprite, 300, Top());
    InitMap22Props(w);
    MapTune(Flag(kFlagRoadOverrun) ? kTuneGatedVillage : kTuneBurningHouse);
}
// Once the crossing begins the rescue runs wherever she stands: it holds her on her row over the
// pit, and her own update lets her sink a little before it does, which would end the test of her row.
constexpr std::int32_t kRescueCrossing = 16;
// The first part needs scroll, row and flags all at once. After step 16 this stays true, so what
// finally ends the calls is the gate on kFlagLordRevealed in the list below.
bool Map22CaptivesSeen() {
    return (g_ScrollX < -408 && Top() == 320 && Flag(kFlagNightFallen) && !Flag(kFlagCaptivesFreed)) ||
           Step(12) >= kRescueCrossing;
}
const MapEvent kMap22Events[] = {
    {.flags = {.clear = kFlagLordRevealed}, .condition = Map22CaptivesSeen, .run = StoryEvent12}};
// The first window is two pixels wide and a walking step may be longer, so it is the sweep of the
// whole step that catches it. The door's window ends at -122, and the arrivals at -52 and -116
// both fall outside it.
const MapExit kMap22Exits[] = {
    {.a = -20, .b = -18, .target = 24, .arrivalScroll = -5556},
    // The door to the hill road stands just left of both arrivals, so that Up held on arriving
    // does not carry her through it.
    {.a = -148, .b = -122, .flags = {.set = kFlagRoadOverrun}, .upKey = true, .target = 34, .arrivalScroll = -7092},
};

// ---- map 24, the village behind the gate --------------------------------------------------------
constexpr std::int32_t kMap24InnPrice = 150;
// The stretch in which enemies hold the village. Set-up, updates and the rest door all ask this,
// so that enemies and villagers' props are not both set up.
bool Map24Guarded() { return Flag(kFlagRoadOverrun) && !Flag(kFlagCatSpiritMet); }
void SetUpMap24(W w) {
    if (Map24Guarded())
        SetupEnemies24(w);
    else
        InitMap24Props(w);
    MapTune(Flag(kFlagRoadOverrun) ? kTuneGatedVillage : kTuneBurningHouse);
    g_InnPrice = kMap24InnPrice;
}
// Follows the choice made at set-up: the side whose records were prepared is the one that is
// updated.
void UpdateMap24(W w) {
    if (!Map24Guarded())
        UpdateMap24Props(w);
    else
        UpdateEnemies24(w);
}
void Map24RestDoorAndProps(W w) {
    // Twelve scroll positions wide, with -5368 counted in and -5356 not. It answers only to Up,
    // and only while the enemies are there.
    if (g_ScrollX >= -5368 && g_ScrollX < -5356 && heroine_keys::UpHeld() && Map24Guarded()) {
        // This hook runs before the talk requests are served, so the rest can begin in the same
        // tick it is asked for.
        g_Map24Talk.request[kMap24Rest] = 1;
        // Holds the heroine and the enemies still from the next tick on, since MapTick updates
        // them only while this is 0.
        g_EventActive = 1;
    } else if (!Flag(kFlagRoadOverrun)) {
        DrawMap24Props(w);
    }
}
// Hooked after the talks, so the enemies are painted later than anything a talk draws.
void DrawMap24Enemies(W w) {
    if (Map24Guarded()) DrawEnemies24(w);
}
const MapEvent kMap24Events[] = {{.flags = {.clear = kFlagAwakeByTheRoad}, .run = StoryEvent08}};
// Each arrival lies clear of the far map's way back: -7252 on map 30 is 32 short of its window at
// -7284, and -52 on map 22 is 32 short of the one at -20.
const MapExit kMap24Exits[] = {
    {.a = -150, .b = -148, .target = 30, .arrivalScroll = -7252},
    {.a = -5652, .b = -5650, .target = 22, .arrivalScroll = -52},
};

// ---- map 30, the lookout post -------------------------------------------------------------------
void SetUpMap30(W w) {
    // The enemies are set up by this map's own routine but then updated and drawn by the ones of
    // map 24.
    SetupEnemies30(w);
    InitMap30Props(w);
    MapTune(Flag(kFlagRoadOverrun) ? kTuneGatedVillage : kTuneForestRoad);
}
void UpdateMap30(W w) {
    UpdateMap30Props(w);
    UpdateEnemies24(w);
}
// Enemies first, so the props are painted over them.
void DrawMap30(W w) {
    DrawEnemies24(w);
    DrawMap30Props(w);
}
// Coming back from map 36 she stands at -404, 60 short of the first window, so she has to walk on
// before it takes her again.
const MapExit kMap30Exits[] = {
    {.a = -344, .b = -340, .target = 36, .arrivalScroll = -5236, .last = true},
    {.a = -7294, .b = -7284, .target = 24, .arrivalScroll = -180},
};

// ---- map 32, inside the gate --------------------------------------------------------------------
void SetUpMap32(W w) {
    InitMap32Props(w);
    // The timer is shared by all maps, so it is cleared here lest a count from an earlier one
    // carry over.
    g_AdvanceTimer = 0;
    MapTune(kTuneForestRoad);
    // An all-zero colour is what RunSceneTail reads as no fade at all, and it also makes the
    // overlay fully transparent.
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 0);
}
// The step must be above 1, not merely begun: at step 1 the event still depends on where she
// stands, and only later steps run wherever she is.
bool Map32NewcomerWaits() { return (Flag(kFlagElderMet) && g_ScrollX < -1444 && Top() >= 320) || Step(15) > 1; }
// Several of these may run in one tick, in this order. The last has no flags of its own, so its
// condition alone decides.
const MapEvent kMap32Events[] = {
    {.flags = {.set = kFlagLordMet, .clear = kFlagRoadOverrun}, .run = StoryEvent09},
    {.flags = {.set = kFlagVillageTrust, .clear = kFlagVillageTalked}, .run = StoryEvent11},
    {.flags = {.set = kFlagCaptivesFreed, .clear = kFlagLordRevealed}, .run = StoryEvent13},
    {.condition = Map32NewcomerWaits, .run = StoryEvent15},
};
// clang-format off
const MapExit kMap32Exits[] = {
    {.a = 266, .b = 268, .target = 24, .arrivalScroll = -3796, .arrival = Arrival::Top, .arrivalY = 192},
    {.a = -1236, .b = -1232, .target = 42, .arrivalScroll = -2160, .arrival = Arrival::Top, .arrivalY = 320},
    {.test = ScrollTest::Anywhere, .flags = {.set = kFlagLeftForPort}, .target = 42, .arrivalScroll = -2160,
     .arrival = Arrival::Top, .arrivalY = 320},
};
// clang-format on

// ---- map 34, the argument on the hill road ------------------------------------------------------
void SetUpMap34(W w) {
    SetupEnemies34(w);
    InitMap34Props(w);
    // Cleared for the same reason as on map 32: the count is shared between maps.
    g_AdvanceTimer = 0;
    MapTune(kTuneForestRoad);
}
void UpdateMap34(W w) {
    UpdateMap34Props(w);
    UpdateEnemies34(w);
}
void DrawMap34(W w) {
    DrawEnemies34(w);
    DrawMap34Props(w);
}
// The arrival of -4788 on map 36 is the middle of that map's door back to this road. The door asks
// for Up and a top of exactly 320, so arriving there does not by itself return her.
const MapExit kMap34Exits[] = {
    {.a = -7156, .b = -7154, .target = 22, .arrivalScroll = -116, .arrival = Arrival::Top, .arrivalY = 320},
    {.a = -246, .b = -244, .target = 36, .arrivalScroll = -4788, .arrival = Arrival::Top, .arrivalY = 320},
};

// ---- map 36, the hill road and the cliff --------------------------------------------------------
void SetUpMap36(W w) {
    // Set-up, update and drawing of the enemies all test this one flag; the props are there
    // regardless of it.
    if (!Flag(kFlagCatSpiritMet)) SetupEnemies36(w);
    InitMap36Props(w);
    g_AdvanceTimer = 0;
    MapTune(kTuneGatedVillage);
}
void UpdateMap36(W w) {
    UpdateMap36Props(w);
    if (!Flag(kFlagCatSpiritMet)) UpdateEnemies36(w);
}
void DrawMap36(W w) {
    if (!Flag(kFlagCatSpiritMet)) DrawEnemies36(w);
    DrawMap36Props(w);
}
// Both ends count, and she must be on the row at 320. No step is asked, so StoryEvent10 is called
// only on ticks when she is within the stretch.
bool Map36SpiritMet() { return g_ScrollX >= -6676 && g_ScrollX <= -6400 && Top() == 320; }
// The cliff path leads on only once the story has opened it; before, the warp to the road's end
// brings her back round to the start of the map.
void Map36CliffPath(W) {
    // Runs after TakeExit has written the scroll of -7252, so with the flag set map 38 is entered
    // there. Without it she stays on map 36, and on the next tick -7252 meets the exit window from
    // -7252 to -7250, which sends her to -308. An even number is needed so that the set-up runs.
    if (Flag(kFlagLordRevealed)) g_GameFrameNo = 38;
}
const MapEvent kMap36Events[] = {
    {.flags = {.clear = kFlagCatSpiritMet}, .condition = Map36SpiritMet, .run = StoryEvent10}};
// clang-format off
const MapExit kMap36Exits[] = {
    {.a = -5300, .b = -5296, .target = 30, .arrivalScroll = -404},
    {.a = -4788 - kDoorHalfWidth, .b = -4788 + kDoorHalfWidth, .upKey = true, .height = HeightTest::Exactly320,
     .target = 34, .arrivalScroll = -280},
    {.a = -278, .b = -276, .target = 36, .arrivalScroll = -7188},
    {.a = -7252, .b = -7250, .target = 36, .arrivalScroll = -308},
    {.a = -6390, .b = -6388, .arrivalScroll = -7252, .arrival = Arrival::Top, .arrivalY = 224,
     .alsoDoes = Map36CliffPath},
};
// clang-format on

// ---- maps 38, 40, 44: the road to the harbour ---------------------------------------------------
void SetUpMap38(W w) {
    // Maps 38, 40 and 44 each set up their own enemies but share the update and drawing routines
    // of map 34.
    SetupEnemies38(w);
    MapTune(kTuneGatedVillage);
}
void SetUpMap40(W w) {
    SetupEnemies40(w);
    MapTune(kTuneGatedVillage);
}
void SetUpMap44(W w) {
    SetupEnemies44(w);
    MapTune(kTuneGatedVillage);
}
// The road runs from the large negative end towards 0. She enters map 40 at -7252, 28 short of its
// way back at -7280, and leaves it near -56.
const MapExit kMap38Exits[] = {
    {.a = -7284, .b = -7280, .target = 36, .arrivalScroll = -404},
    {.a = -56, .b = -52, .target = 40, .arrivalScroll = -7252},
};
const MapExit kMap40Exits[] = {
    {.a = -7284, .b = -7280, .target = 38, .arrivalScroll = -84},
    {.a = -56, .b = -52, .target = 42, .arrivalScroll = -3604},
};
// The way back brings her to -84 on map 42, well clear of that map's exit at -22 to -20.
const MapExit kMap44Exits[] = {
    {.a = -24, .b = -20, .target = 46, .arrivalScroll = -3060},
    {.a = -3380, .b = -3364, .target = 42, .arrivalScroll = -84},
};

// ---- map 42, the town of the sage ---------------------------------------------------------------
constexpr std::int32_t kMap42InnPrice = 200;
// The props are updated only through gateUpdates, so they stand still during StoryEvent14.
void SetUpMap42(W w) {
    InitMap42Props(w);
    MapTune(kTuneGatedVillage);
    g_InnPrice = kMap42InnPrice;
}
const MapEvent kMap42Events[] = {{.flags = {.clear = kFlagElderMet}, .run = StoryEvent14}};
// kFlagLeftForPort splits the list: before it only the two ways back are open, after it only the
// road to map 44. The door to map 32 ends at -2164, so arriving from there at -2160 with Up still
// held does not lead straight back in.
const MapExit kMap42Exits[] = {
    {.a = -3668, .b = -3664, .flags = {.clear = kFlagLeftForPort}, .target = 40, .arrivalScroll = -116},
    {.a = -2172, .b = -2164, .flags = {.clear = kFlagLeftForPort}, .upKey = true, .target = 32, .arrivalScroll = -1268},
    {.a = -22, .b = -20, .flags = {.set = kFlagLeftForPort}, .target = 44, .arrivalScroll = -3316},
};

// ---- map 46, the quay; map 48, the deck ---------------------------------------------------------
void SetUpMap46(W w) {
    SetupEnemies46(w);
    MapTune(kTuneGatedVillage);
    // Prepared on every visit, whether or not StoryEvent16 is still due. This map's row has no
    // exits, so she does not leave it on foot.
    InitBoss04(w);
}
// The enemies here are updated from beforeLayers, which ignores g_EventActive, so they go on
// moving while the event runs.
const MapEvent kMap46Events[] = {{.flags = {.clear = kFlagQuayFought}, .run = StoryEvent16}};
void SetUpMap48(W w) {
    InitBoss05(w);
    // Body and part are both made 32 by 32. It has to follow InitBoss05, whose own set-up of the
    // record would otherwise have the last word.
    InitSprite(g_BossRec05.body, kSmallFigure, kSmallFigure);
    InitSprite(g_BossRec05.part, kSmallFigure, kSmallFigure);
    // The deck's tune waits in slot 0 for the fight to start it.
    LoadTune(kMusicFightHazame);
}
const MapEvent kMap48Events[] = {{.flags = {.clear = kFlagDeckFought}, .run = StoryEvent17}};

// ---- map 50, the island village -----------------------------------------------------------------
constexpr std::int32_t kMap50InnPrice = 0;
void SetUpMap50(W w) {
    // The same two flags gate StoryEvent22, so the figure is prepared only while that event is
    // due.
    if (Flag(kFlagTwinsFought) && !Flag(kFlagHerbalistBeaten)) InitBoss06(w);
    InitMap50Props(w);
    // Like TuneSilentUnless, except that g_BgmId is not written here. A silent load before
    // kFlagIslandReached leaves the old number standing, and unless something else changes it the
    // next visit loads again.
    if (g_BgmId != kTuneIsland.id) {
        LoadTune(kTuneIsland.file);
        if (Flag(kFlagIslandReached)) StartTune(kTuneIsland.id);
    }
    // A price of 0 still has to be written, or the inn would charge what the last map asked.
    g_InnPrice = kMap50InnPrice;
}
// -628 itself is not enough; the daughter's event starts from -629 on if the scroll is whole.
bool Map50Beyond628() { return g_ScrollX < -628; }
// Once the herbalist's talk is over it is not run again, so that it cannot hold the island's talks.
bool Map50RetainerWaits() { return (Top() == 320 && g_ScrollX >= -1872) || Step(22) != 0; }
// The way to map 52 is shut from the twins' fight until the herbalist is beaten, so she cannot
// leave StoryEvent22 behind by that side.
bool Map50HarbourOpen() { return !Flag(kFlagTwinsFought) || Flag(kFlagHerbalistBeaten); }
// clang-format off
const MapEvent kMap50Events[] = {
    {.flags = {.clear = kFlagIslandReached}, .run = StoryEvent18},
    {.flags = {.clear = kFlagDaughterMet}, .condition = Map50Beyond628, .run = StoryEvent19},
    {.flags = {.set = kFlagTwinsFought, .clear = kFlagHerbalistBeaten}, .condition = Map50RetainerWaits,
     .run = StoryEvent22},
};
// clang-format on
const MapExit kMap50Exits[] = {
    {.a = -2708, .b = -2700, .condition = Map50HarbourOpen, .target = 52, .arrivalScroll = -84},
    {.a = -2204, .b = -2188, .flags = {.set = kFlagHerbalistBeaten}, .upKey = true, .target = 62, .arrivalScroll = -84},
};

// ---- map 52, the harbour town; map 54, the forest edge ------------------------------------------
void SetUpMap52(W w) {
    SetupEnemies52(w);
    FieldMapHook(w);
    MapTune(kTuneShip);
}
// Called from beforeLayers, so door and enemies are updated even during events and before anything
// of the map is drawn.
void UpdateMap52(W w) {
    UpdateMap52ShopDoor(w);
    UpdateEnemies34(w);
}
void DrawMap52(W w) {
    DrawEnemies34(w);
    FieldMapHook(w);
}
// clang-format off
const MapExit kMap52Exits[] = {
    {.a = -28, .b = -20, .target = 50, .arrivalScroll = -2640},
    {.a = -7316, .b = -7308, .target = 54, .arrivalScroll = -84},
    {.a = -4924, .b = -4908, .flags = {.set = kFlagLordWoken}, .upKey = true, .target = 94, .arrivalScroll = -84,
     .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format on
void SetUpMap54(W w) {
    // The enemies of this map and of the caves after it are there only until kFlagTwinsFought is
    // set; later visits find them empty.
    if (!Flag(kFlagTwinsFought)) SetupEnemies54(w);
    MapTune(kTuneCaverns);
}
void UpdateMap54(W w) {
    if (!Flag(kFlagTwinsFought)) UpdateEnemies54(w);
}
// Needs the same test as the set-up, because the drawing routine is shared with other maps and its
// records may still be theirs.
void DrawMap54(W w) {
    if (!Flag(kFlagTwinsFought)) DrawEnemies34(w);
}
// Returning to map 52 puts her at -7252, 56 short of the window at -7308 that leads back here.
const MapExit kMap54Exits[] = {
    {.a = -28, .b = -20, .target = 52, .arrivalScroll = -7252},
    {.a = -2548, .b = -2540, .target = 56, .arrivalScroll = -56},
};

// ---- maps 56, 58 and 60: the caves --------------------------------------------------------------
void SetUpMap56(W w) {
    if (!Flag(kFlagTwinsFought)) SetupEnemies56(w);
    MapTune(kTuneCaverns);
}
void UpdateMap56(W w) {
    if (!Flag(kFlagTwinsFought)) UpdateEnemies56(w);
}
void DrawMap56(W w) {
    if (!Flag(kFlagTwinsFought)) DrawEnemies46(w);
}
// clang-format off
const MapExit kMap56Exits[] = {
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .target = 58, .arrivalScroll = -3668,
     .arrival = Arrival::Top, .arrivalY = 320},
};
// clang-format on
void SetUpMap58(W w) {
    // Takes its enemies from the set-up of map 56, but moves them with a routine of its own.
    if (!Flag(kFlagTwinsFought)) SetupEnemies56(w);
    InitMap58Props(w);
    MapTune(kTuneCaverns);
}
// The props are updated whatever the story, and before the enemies.
void UpdateMap58(W w) {
    UpdateMap58Props(w);
    if (!Flag(kFlagTwinsFought)) UpdateEnemies58(w);
}
// The doors' talk step runs before the HUD and before the exits that follow the doors.
void Map58DoorsAndTalk(W w) {
    // The row names no talk of its own, so slots 0 to 9 are run only here, once a tick. An exit
    // further on sees a door request raised here within the same tick.
    DrawFirstTwoProps(w);
    RunTalkSlots(w, g_Map58Talk, AdvanceMap58Talk, 0, 9);
}
void DrawMap58(W w) { DrawEnemies46(w); }
// clang-format off
const MapExit kMap58Exits[] = {
    {.test = ScrollTest::Anywhere, .flags = {.set = kFlagHerbalistSpoken}, .height = HeightTest::OutOfTheTop,
     .target = 60, .arrivalScroll = -156, .arrival = Arrival::Top, .arrivalY = 320},
    {.test = ScrollTest::Anywhere, .request = &g_Map58Talk, .requestSlot = kMap58DoorSlots[0], .target = 60,
     .arrivalScroll = -2736},
    {.test = ScrollTest::Anywhere, .request = &g_Map58Talk, .requestSlot = kMap58DoorSlots[1], .target = 60,
     .arrivalScroll = -2036},
};
// clang-format on

// Where the twins' hall opens towards the forest edge: the wall's column and the lid beside its step.
constexpr int kMap60WallColumn = 34;
constexpr int kMap60LidColumn = 35;
constexpr int kMap60StepRow = 10;
// Clears rows 0 to 9 of column 34 and leaves row 10 of that column as the step, then opens the one
// cell beside it at row 10, column 35.
void OpenMap60Passage() {
    for (int row = 0; row < kMap60StepRow; ++row) g_GroundMap[row][kMap60WallColumn] = kGroundOpen;
    g_GroundMap[kMap60StepRow][kMap60LidColumn] = kGroundOpen;
}
// 蛇骨's return shuts the passage again until she has won and dropped through it.
void PatchMap60(W) {
    // Runs right after the layers are copied and before the heroine's first update, so her first
    // wall test already meets the right walls. The copy is fresh at each set-up, so doing nothing
    // leaves the passage shut. For example, twins beaten and side fights set but not won gives
    // shut, unless CavePassageOpened() says otherwise.
    if (Flag(kFlagTwinsFought) && (!Flag(kFlagSideFightsSet) || Flag(kFlagCaveSideFightWon) || CavePassageOpened()))
        OpenMap60Passage();
}
void SetUpMap60(W w) {
    InitMap60Props(w);
    if (!Flag(kFlagTwinsFought)) InitBoss16(w);
    // The same flags gate StoryEvent52 and keep the passage closed in PatchMap60.
    if (Flag(kFlagSideFightsSet) && !Flag(kFlagCaveSideFightWon)) {
        InitBoss22(w);
        // What is placed is g_BossRec08, although the set-up call before it is InitBoss22.
        Place(g_BossRec08, 1056, 320);
        RearmCaveFightAfterSetUp();
    }
    MapTune(kTuneCaverns);
}
// Update and drawing share one hook that does not look at g_EventActive, so the props keep moving
// during events.
void Map60Props(W w) {
    UpdateMap60Props(w);
    DrawMap60Props(w);
}
// Both ends count, here and in the two below. None of the three asks for a step, so their events
// are called only while the scroll is inside the stretch.
bool Map60GuardianSeen() { return g_ScrollX >= -2064 && g_ScrollX <= -1500; }
bool Map60TwinsSeen() { return g_ScrollX >= -756 && g_ScrollX <= -84; }
// Reaches 96 further than the twins' stretch, to -852, and so takes in -820, where the passage
// drops to map 54.
bool Map60ReturnSeen() { return g_ScrollX >= -852 && g_ScrollX <= -84; }
// clang-format off
const MapEvent kMap60Events[] = {
    {.flags = {.clear = kFlagHerbalistSpoken}, .condition = Map60GuardianSeen, .run = StoryEvent20},
    {.flags = {.clear = kFlagTwinsFought}, .condition = Map60TwinsSeen, .run = StoryEvent21},
    {.flags = {.set = kFlagSideFightsSet, .clear = kFlagCaveSideFightWon}, .condition = Map60ReturnSeen,
     .run = StoryEvent52},
};
// The passage needs the scroll at exactly -820 and her top at 320 or lower down the screen; Place
// at 0 then lets her fall in from the top of map 54. The doors read their requests from the state
// of map 58, and TakeExit clears the request it used so that the door does not fire again.
const MapExit kMap60Exits[] = {
    {.test = ScrollTest::Exact, .a = -820, .height = HeightTest::AtLeast320, .target = 54, .arrivalScroll = -2488,
     .arrival = Arrival::Place, .arrivalY = 0},
    {.test = ScrollTest::Anywhere, .request = &g_Map58Talk, .requestSlot = kMap60DoorSlots[0], .target = 58,
     .arrivalScroll = -2824},
    {.test = ScrollTest::Anywhere, .request = &g_Map58Talk, .requestSlot = kMap60DoorSlots[1], .target = 58,
     .arrivalScroll = -1356},
};
// clang-format on

// ---- maps 62 to 70: the forests -----------------------------------------------------------------
void SetUpMap62(W w) {
    SetupEnemies62(w);
    InitMap62Props(w);
    MapTune(kTuneMountainPass);
}
// Both updates come before the props are drawn. The enemies themselves are drawn only after the
// HUD, by the row's afterHud hook.
void Map62PropsAndEnemies(W w) {
    UpdateMap62Props(w);
    UpdateEnemies62(w);
    DrawMap62Props(w);
}
// clang-format off
const MapExit kMap62Exits[] = {
    {.a = -28, .b = -20, .target = 50, .arrivalScroll = -2188},
    {.a = -7316, .b = -7300, .target = 64, .arrivalScroll = -52},
    {.a = -7104, .b = -7088, .upKey = true, .target = 66, .arrivalScroll = -52},
    {.a = -6212, .b = -6184, .flags = {.set = kFlagBackFromTheCove}, .upKey = true, .target = 84, .arrivalScroll = -52,
     .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format on
void SetUpMap64(W w) {
    // Maps 64 and 70 set up their own enemies and leave updating and drawing to the routines of
    // map 62.
    SetupEnemies64(w);
    MapTune(kTuneMountainPass);
}
void SetUpMap70(W w) {
    SetupEnemies70(w);
    MapTune(kTuneMountainPass);
}
// She comes back to map 62 at -7236, between its door ending at -7104 and its right exit starting
// at -7300, so neither takes her at once.
const MapExit kMap64Exits[] = {{.a = -36, .b = -20, .target = 62, .arrivalScroll = -7236}};
const MapExit kMap70Exits[] = {
    {.a = -36, .b = -20, .target = 66, .arrivalScroll = -2340},
    {.a = -7340, .b = -7324, .target = 72, .arrivalScroll = -116},
};
void SetUpMap66(W w) {
    InitMap66Props(w);
    // The flags of StoryEvent38's gate, so the figure stands on the pass only while that event is
    // due.
    if (Flag(kFlagFortAssaulted) && !Flag(kFlagGeneralOnThePass)) {
        InitBoss18(w);
        Place(g_BossRec18, 1052, 320);
        Cell(g_BossRec18, kBoss18FacingLeft);
    }
    MapTune(kTuneMountainPass);
}
void Map66Props(W w) {
    UpdateMap66Props(w);
    DrawMap66Props(w);
}
// Up and contact with either of the first two actor quads are needed only to begin. After that the
// step keeps StoryEvent23 running with the key let go.
bool Map66CompanionsAsked() {
    const bool up = heroine_keys::UpHeld();
    return (up &&
            (RectsTouch(g_HeroineSprite, g_EventActorQuads[0]) || RectsTouch(g_HeroineSprite, g_EventActorQuads[1]))) ||
           Step(23) != 0;
}
const MapEvent kMap66Events[] = {
    {.flags = {.clear = kFlagPassJoined}, .condition = Map66CompanionsAsked, .run = StoryEvent23},
    {.flags = {.set = kFlagFortAssaulted, .clear = kFlagGeneralOnThePass}, .run = StoryEvent38},
};
// The arrival from map 70 is -2340, the very edge of the door's window. Only the need for Up keeps
// her from going back at once.
const MapExit kMap66Exits[] = {
    {.a = -36, .b = -20, .target = 62, .arrivalScroll = -7088},
    {.a = -2368, .b = -2340, .flags = {.set = kFlagPassJoined}, .upKey = true, .target = 70, .arrivalScroll = -84},
    {.a = -7348, .b = -7332, .target = 68, .arrivalScroll = -84},
};
// The props belong to the time after kFlagRivalAtPeace, but the boss record is set up and placed
// on every visit.
void SetUpMap68(W w) {
    if (Flag(kFlagRivalAtPeace)) InitMap68Props(w);
    InitBoss20(w);
    Place(g_BossRec20, 6860, 320);
    // Comes after InitBoss20 and Place, so that it works on a record already set up.
    RearmRivalFightAfterSetUp();
    MapTune(Flag(kFlagRivalAtPeace) ? kTuneBeforeTheLastFight : kTuneMountainPass);
}
void Map68Props(W w) {
    if (Flag(kFlagRivalAtPeace)) {
        UpdateMap68Props(w);
        DrawMap68Props(w);
    }
}
// RunTalkSlots calls this for each slot that holds a request. The test keeps a request from
// running while the props, which this map sets up only under the same flag, are absent.
void RunMap68TalkWhileShown(W w, std::int32_t slot) {
    if (Flag(kFlagRivalAtPeace)) RunMap68Talk(w, slot);
}
// -6260 itself counts. Turning back beyond it stops the calls of StoryEvent54, since no step is
// asked.
bool Map68StatueNear() { return g_ScrollX <= -6260; }
const MapEvent kMap68Events[] = {
    {.flags = {.clear = kFlagRivalLastFormBeaten}, .condition = Map68StatueNear, .run = StoryEvent54}};
// clang-format off
const MapExit kMap68Exits[] = {
    {.a = -36, .b = -20, .target = 66, .arrivalScroll = -7220, .arrival = Arrival::Place, .arrivalY = 128},
    {.a = -7284, .b = -7268, .flags = {.set = kFlagRivalAtPeace}, .target = 136, .arrivalScroll = -84,
     .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format on

#define EVENTS(list) .events = list, .eventCount = static_cast<std::int32_t>(std::size(list))
// Expands to two initialisers, so the count cannot drift from the list: kMap4Exits gives 2. It
// needs the array itself, as std::size does not accept a pointer, and it must stand in a row where
// MapEntry declares the two fields, because designated initialisers have to follow that order.
#define EXITS(list) .exits = list, .exitCount = static_cast<std::int32_t>(std::size(list))

}  // namespace

// clang-format off
extern const MapEntry g_MapRows2To70[] = {
    {.map = 2, .ownSetUp = SetUpMap2, .stagedUntil = kFlagPrologueDone, .gateUpdates = UpdateMap2Roamers, .betweenHeroineAndStatus = DrawMap2Roamers,
     .afterAttackEffect = RunMap2Prologue},
    {.map = 4, .fieldInits = 2, .freesScene = true, .setUp = SetUpMap4, .gateUpdates = UpdateMap4Roamers,
     .layersShown = {.set = kFlagAwakeInTheDark}, .afterHud = DrawMap4Roamers, EVENTS(kMap4Events), EXITS(kMap4Exits),
     .exitsBeforeEvents = true},
    {.map = 6, .fieldInits = 2, .placedTop = 320, .setUp = SetUpMap6, .gate = {.set = kFlagTurnedOutOfTheHamlet},
     .beforeLayers = UpdateMap6Props, .betweenLayersAndHud = DrawMap6Props, .talk = &g_Map6Talk, .runTalk = RunMap6Talk,
     EVENTS(kMap6Events), .firstEventOnly = true, EXITS(kMap6Exits)},
    {.map = 14, .setUp = SetUpMap14, .gateUpdates = UpdateEnemies14, .afterHud = DrawEnemies14, EVENTS(kMap14Events),
     EXITS(kMap14Exits), .exitsBeforeEvents = true},
    {.map = 16, .setUp = SetUpMap16, .gateUpdates = UpdateMap16, .betweenLayersAndHud = DrawMap16, EVENTS(kMap16Events),
     .firstEventOnly = true, EXITS(kMap16Exits)},
    {.map = 18, .setUp = SetUpMap18, .beforeLayers = UpdateMap18Props, .betweenLayersAndHud = DrawMap18Props,
     EVENTS(kMap18Events), EXITS(kMap18Exits)},
    {.map = 22, .setUp = SetUpMap22, .beforeLayers = UpdateMap22Props, .betweenLayersAndHud = DrawMap22Props,
     EVENTS(kMap22Events), EXITS(kMap22Exits)},
    {.map = 24, .setUp = SetUpMap24, .gateUpdates = UpdateMap24, .afterHud = Map24RestDoorAndProps,
     .talk = &g_Map24Talk, .runTalk = RunMap24Talk, .afterTalk = DrawMap24Enemies, EVENTS(kMap24Events),
     EXITS(kMap24Exits)},
    {.map = 30, .setUp = SetUpMap30, .gateUpdates = UpdateMap30, .afterHud = DrawMap30, .talk = &g_Map30Talk,
     .runTalk = RunMap30Talk, EXITS(kMap30Exits)},
    {.map = 32, .setUp = SetUpMap32, .gateUpdates = UpdateMap32Props, .afterHud = DrawMap32Props, .talk = &g_Map32Talk,
     .runTalk = RunMap32Talk, EVENTS(kMap32Events), EXITS(kMap32Exits)},
    {.map = 34, .setUp = SetUpMap34, .gateUpdates = UpdateMap34, .afterHud = DrawMap34, .talk = &g_Map34Talk,
     .runTalk = RunMap34Talk, EXITS(kMap34Exits)},
    {.map = 36, .setUp = SetUpMap36, .gateUpdates = UpdateMap36, .afterHud = DrawMap36, EVENTS(kMap36Events),
     EXITS(kMap36Exits)},
    {.map = 38, .setUp = SetUpMap38, .gateUpdates = UpdateEnemies34, .afterHud = DrawEnemies34, EXITS(kMap38Exits)},
    {.map = 40, .setUp = SetUpMap40, .gateUpdates = UpdateEnemies34, .afterHud = DrawEnemies34, EXITS(kMap40Exits)},
    {.map = 42, .setUp = SetUpMap42, .gateUpdates = UpdateMap42Props, .afterHud = DrawMap42Props, EVENTS(kMap42Events),
     EXITS(kMap42Exits)},
    {.map = 44, .setUp = SetUpMap44, .gateUpdates = UpdateEnemies34, .afterHud = DrawEnemies34, EXITS(kMap44Exits)},
    {.map = 46, .setUp = SetUpMap46, .beforeLayers = UpdateEnemies46, .afterHud = DrawEnemies46, EVENTS(kMap46Events)},
    {.map = 48, .setUp = SetUpMap48, EVENTS(kMap48Events)},
    {.map = 50, .setUp = SetUpMap50, .beforeLayers = UpdateMap50Props, .afterHud = DrawMap50Props, .talk = &g_Map50Talk,
     .runTalk = RunMap50Talk, EVENTS(kMap50Events), EXITS(kMap50Exits)},
    {.map = 52, .setUp = SetUpMap52, .beforeLayers = UpdateMap52, .afterHud = DrawMap52, EXITS(kMap52Exits)},
    {.map = 54, .setUp = SetUpMap54, .beforeLayers = UpdateMap54, .afterHud = DrawMap54, EXITS(kMap54Exits)},
    {.map = 56, .setUp = SetUpMap56, .beforeLayers = UpdateMap56, .afterHud = DrawMap56, EXITS(kMap56Exits)},
    {.map = 58, .setUp = SetUpMap58, .beforeLayers = UpdateMap58, .betweenLayersAndHud = Map58DoorsAndTalk,
     .afterHud = DrawMap58, EXITS(kMap58Exits)},
    {.map = 60, .patchLayers = PatchMap60, .setUp = SetUpMap60, .betweenLayersAndHud = Map60Props, EVENTS(kMap60Events),
     EXITS(kMap60Exits)},
    {.map = 62, .setUp = SetUpMap62, .betweenLayersAndHud = Map62PropsAndEnemies, .afterHud = DrawEnemies62,
     .talk = &g_Map62Talk, .runTalk = RunMap62Talk, EXITS(kMap62Exits)},
    {.map = 64, .setUp = SetUpMap64, .betweenLayersAndHud = UpdateEnemies62, .afterHud = DrawEnemies62,
     EXITS(kMap64Exits)},
    {.map = 66, .setUp = SetUpMap66, .betweenLayersAndHud = Map66Props, .talk = &g_Map66Talk, .runTalk = RunMap66Talk,
     EVENTS(kMap66Events), EXITS(kMap66Exits)},
    {.map = 68, .setUp = SetUpMap68, .betweenLayersAndHud = Map68Props, .talk = &g_Map68Talk,
     .runTalk = RunMap68TalkWhileShown, EVENTS(kMap68Events), EXITS(kMap68Exits)},
    {.map = 70, .setUp = SetUpMap70, .betweenLayersAndHud = UpdateEnemies62, .afterHud = DrawEnemies62,
     EXITS(kMap70Exits)},
};
// clang-format on
extern const int g_MapRows2To70Count = static_cast<int>(std::size(g_MapRows2To70));
