// The props, doors and talks of the later maps, through the game scene and its map rows: what stands
// where under which story flags, what is drawn, where each door leads, and which lines each talk
// shows, with which faces, one per press of the advance key, and what it gives at its end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/boss10_sogen.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/input.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/areas/maps_58_136.h"
#include "story/event_case.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/shop.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;
using testing_support::Join;

// 岩屋の関 as the story stands while the lord lies there under the curse, and once it is cut.
const std::vector<int> kLordUnderTheCurse = {kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove,
                                             kFlagLordCarriedBack, kFlagLordWoken};
// Join puts the two lists together, so this is the curse state plus the general on the pass and
// the curse cut. It has to stay below the list it reads and above the tables that copy it, because
// objects in one source file are initialised from top to bottom.
const std::vector<int> kAfterTheCurse = Join({kLordUnderTheCurse, {kFlagGeneralOnThePass, kFlagCurseCut}});

// Builds the start of a case. The number given is the map's set-up state, and once the map has
// been entered the tests expect the game one state further on: 58 sets up, 59 runs. The scroll is
// what is added to a world x to get a screen x, so scroll -436 puts a prop at 736 on screen x 300.
FieldStart At(int map, std::vector<int> flags, float scroll, float top = 320) {
    FieldStart s;
    s.state = map;
    s.flags = std::move(flags);
    s.setScroll = true;
    s.scrollX = scroll;
    s.setTop = true;
    s.heroineTop = top;
    return s;
}

float Min(float a, float b) { return a < b ? a : b; }

// Fixture for the tests written out singly. The table-driven tests have their own classes, since
// TEST_P also needs the parameter interface and GoogleTest does not let TEST_F and TEST_P share a
// suite.
class LaterMaps : public FieldScene {};

// ---- what stands where -----------------------------------------------------------------------------

struct PropCase {
    const char* what;
    FieldStart start;
    // Index into both g_EventActorPos and g_EventActorQuads: the first holds the place in the
    // world, the second the rectangle on screen made from it.
    int quad;
    float x, y;
    // Texture edges in fractions of the sheet, where a cell is an eighth wide. A mirrored cell
    // starts a thousandth inside its edge, so the first column facing left runs from 0.124 to 0
    // instead of from 0.125.
    float u0, u1, v0, v1;  // as given to the quad: u1 < u0 is a mirrored cell
    float size = 32;
    float height = 0;  // 0: as wide as high
};
// These rows pin places and cells and say nothing of visibility: map 66's lord and daughter keep
// their places under kFlagPassJoined, though the draw table below expects the orb alone under that
// flag. An eighth of the sheet is drawn 32 wide, so a quarter gives the 64 of the cave doors, and
// the dead tree's three by four cells give 96 by 128.
const PropCase kPropCases[] = {
    {"map 58's first door", At(58, {kFlagTwinsFought}, -84), 0, 3056, 288, 0, 0.25f, 0, 0.25f, 64},
    {"map 58's second door", At(58, {kFlagTwinsFought}, -84), 1, 1592, 288, 0, 0.25f, 0, 0.25f, 64},
    {"map 60's first door", At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -300), 0, 3008, 288, 0, 0.25f, 0, 0.25f,
     64},
    {"map 60's second door", At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -300), 1, 2304, 288, 0, 0.25f, 0, 0.25f,
     64},
    {"map 62's sword", At(62, {}, -300), 0, 736, 256, 0.375f, 0.5f, 0.375f, 0.5f},
    {"map 66's lord", At(66, {kFlagPassJoined}, -300), 0, 820, 320, 0, 0.125f, 0.125f, 0.25f},
    {"map 66's daughter, facing left", At(66, {kFlagPassJoined}, -300), 1, 852, 320, 0.124f, 0, 0.25f, 0.375f},
    {"map 66's strange orb", At(66, {kFlagPassJoined}, -300), 2, 1992, 256, 0.875f, 1, 0.25f, 0.375f},
    {"map 68's statue once the rival is back", At(68, {kFlagRivalLastFormBeaten, kFlagRivalAtPeace}, -300), 0, 6976,
     320, 0.875f, 1, 0.25f, 0.375f},
    {"map 72's statue on the ledge", At(72, {}, -300), 0, 576, 96, 0.875f, 1, 0.25f, 0.375f},
    {"map 72's townsman on the raised floor", At(72, {}, -300), 2, 1408, 288, 0, 0.125f, 0, 0.125f},
    {"map 72's last townswoman", At(72, {}, -300), 7, 6880, 320, 0.25f, 0.375f, 0, 0.125f},
    {"map 74's daughter", At(74, {kFlagAmbushFought}, 236), 0, 640, 320, 0, 0.125f, 0.25f, 0.375f},
    {"map 74's lord", At(74, {kFlagAmbushFought}, 236), 1, 640, 320, 0, 0.125f, 0.125f, 0.25f},
    {"map 80's lord, the lord carried back", At(80, kLordUnderTheCurse, -100), 0, 1224, 320, 0.124f, 0, 0.125f, 0.25f},
    {"map 80's daughter, the lord carried back", At(80, kLordUnderTheCurse, -100), 1, 1032, 320, 0, 0.125f, 0.25f,
     0.375f},
    {"map 80's lord, the duelist fallen",
     At(80, Join({kLordUnderTheCurse, {kFlagDuelistFallen, kFlagMasterWaited}}), -100), 0, 2684, 320, 0.124f, 0, 0.125f,
     0.25f},
    {"map 80's daughter, the duelist fallen",
     At(80, Join({kLordUnderTheCurse, {kFlagDuelistFallen, kFlagMasterWaited}}), -100), 1, 2556, 320, 0.124f, 0, 0.25f,
     0.375f},
    {"map 80's lord, the general gone",
     At(80,
        Join({kAfterTheCurse,
              {kFlagDuelistFallen, kFlagMasterWaited, kFlagDaughterJoined, kFlagChainedGatePassed,
               kFlagWokeAtTheCheckpoint}}),
        -100),
     0, 1224, 320, 0.124f, 0, 0.125f, 0.25f},
    {"map 80's lord, the daughter with her",
     At(80, Join({kLordUnderTheCurse, {kFlagDuelistFallen, kFlagMasterWaited, kFlagDaughterJoined}}), -100), 0, 2684,
     320, 0.124f, 0, 0.125f, 0.25f},
    {"map 84's statue", At(84, {}, -300), 0, 4832, 320, 0.875f, 1, 0.25f, 0.375f},
    {"map 84's statue high on the rocks", At(84, {}, -300), 1, 6368, 32, 0.875f, 1, 0.25f, 0.375f},
    {"map 108's statue", At(108, {}, -300), 0, 7616, 160, 0.875f, 1, 0.25f, 0.375f},
    {"map 108's townswoman facing left", At(108, {}, -300), 4, 2492, 320, 0.124f, 0, 0, 0.125f},
    {"map 108's last townsman", At(108, {}, -300), 8, 7420, 320, 0.25f, 0.375f, 0, 0.125f},
    {"map 110's switch before its keeper stands", At(110, {}, -300), 0, 4448, 320, 0.875f, 1, 0.25f, 0.375f},
    {"map 110's switch, the gate shut", At(110, {kFlagMasterOnTheShore, kFlagMasterTested}, -300), 0, 4448, 320, 0.25f,
     0.375f, 0, 0.125f},
    {"map 110's switch, the gate open", At(110, {kFlagMasterOnTheShore, kFlagMasterTested, kFlagTowerGateOpen}, -300),
     0, 4448, 320, 0.375f, 0.5f, 0, 0.125f},
    {"map 120's statue high on the wall", At(120, {}, -300), 0, 7648, 64, 0.875f, 1, 0.25f, 0.375f},
    {"map 136's dead tree", At(136, {}, -300), 0, 5656, 224, 0, 0.375f, 0.5f, 1, 96, 128},
};

// GoogleTest finds this overload by the type's namespace, so it has to stay beside PropCase.
// Without it a failing row would be reported as a dump of the struct's bytes instead of by its
// name.
void PrintTo(const PropCase& c, std::ostream* os) { *os << c.what; }

class LaterProps : public FieldScene, public ::testing::WithParamInterface<PropCase> {};

TEST_P(LaterProps, StandWhereTheirPlaceAndTheStoryPutThem) {
    const PropCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Enter(c.start);
    // A fatal check, because the positions and quads read below mean nothing if the map was not
    // set up and run once.
    ASSERT_EQ(g_GameFrameNo, c.start.state + 1) << "the map's first tick ran";
    EXPECT_FLOAT_EQ(g_EventActorPos[c.quad].x, c.x);
    EXPECT_FLOAT_EQ(g_EventActorPos[c.quad].y, c.y);
    const Sprite& q = g_EventActorQuads[c.quad];
    // The world position must stay free of the scroll and the quad must have it added. Map 62's
    // sword, at 736 with scroll -300, has its left edge on screen x 436.
    EXPECT_FLOAT_EQ(q.v[0].x, c.x + g_ScrollX) << "placed by the scroll";
    EXPECT_FLOAT_EQ(q.v[0].y, c.y);
    EXPECT_FLOAT_EQ(SpriteWidth(q), c.size);
    EXPECT_FLOAT_EQ(SpriteHeight(q), c.height ? c.height : c.size);
    EXPECT_FLOAT_EQ(q.v[0].u, c.u0);
    EXPECT_FLOAT_EQ(q.v[1].u, c.u1);
    // The top edge alone gets a tolerance, just over a thousandth, which lets a cell begin
    // slightly inside its row. The other edges must match to float precision, so a mirrored u of
    // 0.125 in place of 0.124 would fail.
    EXPECT_NEAR(q.v[0].v, c.v0, 0.0011f);
    EXPECT_FLOAT_EQ(q.v[2].v, c.v1);
}

INSTANTIATE_TEST_SUITE_P(Table, LaterProps, ::testing::ValuesIn(kPropCases));

// ---- what is drawn under which flags ------------------------------------------------------------------

enum class Sheet { Props, Boss02, Boss04, Boss06, Boss08, Boss10 };
// The handles are read when this is called, not when the table is built, because they belong to
// whatever is loaded at that moment. LaterDraws therefore calls it after the map has been entered
// and ticked. Props falls to the default branch.
GfxTexture TextureOf(Sheet s) {
    switch (s) {
    case Sheet::Boss02: return g_BossRec02.texture;
    case Sheet::Boss04: return g_BossRec04.texture;
    case Sheet::Boss06: return g_BossRec06.texture;
    case Sheet::Boss08: return g_BossRec08.texture;
    case Sheet::Boss10: return g_BossRec10.texture;
    default: return g_EventActorTexture;
    }
}
struct DrawCase {
    const char* what;
    FieldStart start;
    Sheet sheet;
    // The exact number of draws made with the sheet in one tick, whichever figures they belong to;
    // map 108's statue row expects 2 for that reason. It is no count of what is in view either:
    // map 66's orb counts at screen x 1992 - 600 = 1392, while map 136's dead tree at 5656 - 300 =
    // 5356 does not.
    int draws;
    int weapon = -1;  // a weapon owned before the map is entered
};
// Most rows come in pairs that differ in one flag, a weapon or the scroll, so that the change in
// the count can be put down to that one condition. When adding a row, pick a scroll that brings
// the figure near the view, or a 0 may come from the distance and not from the story.
const DrawCase kDrawCases[] = {
    {"map 60's herbalist waits in the cave", At(60, {kFlagTwinsFought}, -1900), Sheet::Boss06, 1},
    {"map 60's herbalist gone once she has spoken", At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -1900),
     Sheet::Boss06, 0},
    {"map 62's sword lies there", At(62, {}, -500), Sheet::Props, 1},
    {"map 62's sword gone once owned", At(62, {}, -500), Sheet::Props, 0, kWeaponGuardless},
    {"map 66's two and the orb", At(66, {}, -600), Sheet::Props, 3},
    {"map 66's orb alone once the two have joined her", At(66, {kFlagPassJoined}, -600), Sheet::Props, 1},
    {"map 68 has no statue before the rival is back", At(68, {kFlagRivalLastFormBeaten}, -6700), Sheet::Props, 0},
    {"map 68's statue", At(68, {kFlagRivalLastFormBeaten, kFlagRivalAtPeace}, -6700), Sheet::Props, 1},
    {"map 72's statue alone before the town breathes", At(72, {}, -300), Sheet::Props, 1},
    {"map 72's statue and its first townsman", At(72, {kFlagTempleFought}, -300), Sheet::Props, 2},
    {"map 74's rival before the ambush", At(74, {}, -5800), Sheet::Boss02, 1},
    {"map 74's rival gone after it", At(74, {kFlagAmbushFought}, -5800), Sheet::Boss02, 0},
    {"map 80's two, wherever they stand", At(80, kLordUnderTheCurse, -100), Sheet::Props, 2},
    {"map 80's lord alone once the daughter has joined her",
     At(80, Join({kLordUnderTheCurse, {kFlagDuelistFallen, kFlagMasterWaited, kFlagDaughterJoined}}), -100),
     Sheet::Props, 1},
    {"map 82's captain on his ship", At(82, {kFlagCoveFought}, -1400), Sheet::Boss04, 1},
    {"map 82's ship empty once he is beaten", At(82, {kFlagCoveFought, kFlagBackFromTheCove}, -1400), Sheet::Boss04, 0},
    {"map 104's herbalist once she is herself",
     At(104,
        {kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen, kFlagSideFightsSet,
         kFlagFortressSideFightWon},
        -1100),
     Sheet::Boss06, 1},
    {"map 104 without her before", At(104, {kFlagFortAssaulted, kFlagGeneralInTheStreet, kFlagDuelistFallen}, -1100),
     Sheet::Boss06, 0},
    {"map 108's statue", At(108, {}, -7400), Sheet::Props, 2},
    {"map 108 shut during the duel", At(108, {kFlagRivalLastFormBeaten}, -7400), Sheet::Props, 0},
    {"map 110's master beside the switch", At(110, {kFlagMasterOnTheShore, kFlagMasterTested}, -4000), Sheet::Boss10,
     1},
    {"map 110's master gone with his sword given",
     At(110, {kFlagMasterOnTheShore, kFlagMasterTested, kFlagMastersSwordGiven}, -4000), Sheet::Boss10, 0},
    {"map 116's blade after the duel",
     At(116, {kFlagMasterTested, kFlagMastersSwordGiven, kFlagRivalLastFormBeaten, kFlagShoreDuelWon}, -7400),
     Sheet::Boss08, 1},
    {"map 116 without it before the duel", At(116, {kFlagMasterTested, kFlagMastersSwordGiven}, -7400), Sheet::Boss08,
     0},
    {"map 116's blade gone once owned",
     At(116, {kFlagMasterTested, kFlagMastersSwordGiven, kFlagRivalLastFormBeaten, kFlagShoreDuelWon}, -7400),
     Sheet::Boss08, 0, kWeaponBloodDrinker},
    {"map 136's dead tree", At(136, {kFlagLastFightWon}, -5400), Sheet::Props, 1},
    {"map 136's dead tree out of view", At(136, {kFlagLastFightWon}, -300), Sheet::Props, 0},
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

class LaterDraws : public FieldScene, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(LaterDraws, ShowWhatTheStoryLetsStand) {
    const DrawCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Ownership is set before Enter so that the map's set-up and first tick already find it. The
    // rows for maps 62 and 116 rely on Enter leaving it in place: the same flags give one draw
    // without the weapon and none with it.
    if (c.weapon >= 0) g_WeaponOwned[c.weapon] = 1;
    Enter(c.start);
    ASSERT_EQ(g_GameFrameNo, c.start.state + 1);
    Tick();
    const GfxTexture sheet = TextureOf(c.sheet);
    // A handle of 0 is taken as a sheet that is not loaded, and so as no draws. Asking DrawsWith
    // for handle 0 could instead count shapes drawn without a texture.
    EXPECT_EQ(sheet != 0 ? DrawsWith(sheet) : 0, c.draws);
}

INSTANTIATE_TEST_SUITE_P(Table, LaterDraws, ::testing::ValuesIn(kDrawCases));

// Between the gatekeeper's fall and the lord's return no set-up stands the two figures on map 80:
// nothing of theirs is drawn, neither in the view's corner where their quads start nor where an
// earlier map left them.
class Map80Figures : public FieldScene {};

TEST_F(Map80Figures, DrawnOnlyWhereItsSetUpStoodThem) {
    // Plays the part of an earlier map that left both quads at places inside the view. If the
    // figures were drawn without having been stood, they would show up here, or wherever the entry
    // to map 80 reset the quads to.
    SetSpritePos(g_EventActorQuads[0], 200, 100);
    SetSpritePos(g_EventActorQuads[1], 400, 100);
    Enter(At(80, {kFlagGatekeeperBeaten, kFlagCoveFought, kFlagBackFromTheCove}, -100));
    ASSERT_EQ(g_GameFrameNo, 81);
    Tick();
    // Looks through the whole frame instead of counting by texture, so a figure drawn with some
    // other sheet is caught too. Two corners that equal the quad's exactly identify a draw as that
    // quad.
    for (const auto& f : Draws()) {
        for (int q = 0; q < 2; ++q) {
            const Sprite& quad = g_EventActorQuads[q];
            EXPECT_FALSE(f.corners[0].x == quad.v[0].x && f.corners[0].y == quad.v[0].y &&
                         f.corners[2].x == quad.v[2].x && f.corners[2].y == quad.v[2].y)
                << "figure " << q << " drawn where nothing stood it";
        }
    }
}

// ---- where each door leads ---------------------------------------------------------------------------------

struct DoorCase {
    const char* what;
    FieldStart start;
    // An even set-up state, which the game holds right after the tick with Up; the tick after that
    // moves it on by one. With -1 the map's running state must stay as it was.
    int leadsTo;   // the set-up state it leads to; -1: no door opens
    float scroll;  // the scroll after the tick with Up held
    // Her top after that same tick, not the one she starts from. The first house of map 72 is
    // entered from the raised floor at 288, yet she must be at 320 when its door has led her
    // through.
    float top = 320;
};
// The two directions of a door are separate values and do not undo each other: map 58's first
// door, used at -2756, leads to -2736 on map 60, while the way back from -2708 leads to -2824. In
// the jumping row she is off the ground, falls from 256 to 259 and opens nothing, though the
// scroll is the one that works on the floor.
const DoorCase kDoorCases[] = {
    {"map 58's first door", At(58, {kFlagTwinsFought}, -2756), 60, -2736},
    {"map 58's second door", At(58, {kFlagTwinsFought}, -1292), 60, -2036},
    {"map 60's first door", At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -2708), 58, -2824},
    {"map 60's second door", At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -2004), 58, -1356},
    {"map 72's first house, on the raised floor", At(72, {}, -952, 288), 74, 236},
    {"map 72's second house, its left end", At(72, {}, -1184, 288), 74, -916},
    {"map 72's third house, its right end", At(72, {}, -1484, 288), 74, -2100},
    {"map 72's fourth house", At(72, {}, -2516), 74, -3284},
    {"map 72's fifth house", At(72, {}, -4694), 74, -4436},
    {"map 72's sixth house", At(72, {}, -5464), 74, -5620},
    {"map 72's seventh house", At(72, {}, -6420), 74, -6772},
    {"map 72's fourth house, jumping in front of it", At(72, {}, -2516, 256), -1, -2516, 259},
    {"map 72's first house, beside its window", At(72, {}, -964, 288), -1, -964, 288},
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }

class LaterDoors : public FieldScene, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(LaterDoors, UpAtADoorLeadsToItsPlaceOnTheOtherMap) {
    const DoorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Enter(c.start);
    ASSERT_EQ(g_GameFrameNo, c.start.state + 1);
    Tick({vk::kUp});
    // One tick must both take the door and put the new scroll and height in place, before the
    // other map's set-up has run. For a door that stays shut the same three checks prove that
    // nothing moved her.
    EXPECT_EQ(g_GameFrameNo, c.leadsTo < 0 ? c.start.state + 1 : c.leadsTo);
    EXPECT_FLOAT_EQ(g_ScrollX, c.scroll);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].y, c.top);
    if (c.leadsTo < 0) return;
    // The set-up state must lead on by itself with no key held. Still holding Up here could press
    // at a door on the arrival side.
    Tick();
    EXPECT_EQ(g_GameFrameNo, c.leadsTo + 1) << "arrived";
}

INSTANTIATE_TEST_SUITE_P(Table, LaterDoors, ::testing::ValuesIn(kDoorCases));

// The cave doors wait for the scene to be free like every other door: Up during an event there would
// leave the event half-run on the other side with the heroine unable to move.
TEST_F(LaterMaps, TheCaveDoorsStayShutWhileAnEventHoldsTheScene) {
    Enter(At(60, {kFlagHerbalistSpoken, kFlagTwinsFought}, -2004));
    // Stands for any running event. She is at the second door throughout, and the same press opens
    // it once this is cleared, which shows that the event kept it shut and not her position.
    g_EventActive = 1;
    Tick({vk::kUp});
    EXPECT_EQ(g_GameFrameNo, 61);
    // The doors of map 60 raise their requests in map 58's talk state, which the two caves share.
    // The slot must stay 0, since a request left there could open the door later, when the event
    // is over.
    EXPECT_EQ(g_Map58Talk.request[kMap60DoorSlots[1]], 0);
    g_EventActive = 0;
    Tick({vk::kUp});
    EXPECT_EQ(g_GameFrameNo, 58);
}

struct OverlayCase {
    const char* what;
    FieldStart start;
    std::uint8_t mode;   // the overlay running after one tick with Up held
    // Checked against the stock row by row: a first item of 2 expects 2 in row 0, 3 in row 1 and
    // so on up to kShopRows. Left at -1, as for the inns and closed doors, the stock is not looked
    // at.
    int firstItem = -1;  // a shop's top row; the rows below follow on
};
const OverlayCase kOverlayCases[] = {
    {"map 72's inn, its first doorway", At(72, {}, -1910), kOverlayInn},
    {"map 72's inn, its second doorway", At(72, {}, -2036), kOverlayInn},
    {"map 72's shop", At(72, {}, -4086), kOverlayShop, 0},
    {"map 108's inn", At(108, {}, -5972), kOverlayInn},
    {"map 108's shop", At(108, {}, -2580), kOverlayShop, 2},
    {"map 108's shop shut during the duel", At(108, {kFlagRivalLastFormBeaten}, -2580), kOverlayNone},
    {"map 128's inn", At(128, {}, -596), kOverlayInn},
    {"map 128's first shop", At(128, {}, -1172), kOverlayShop, 1},
    {"map 128's second shop", At(128, {}, -1332), kOverlayShop, 5},
    {"map 128 between its shops", At(128, {}, -1250), kOverlayNone},
};

void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.what; }

class LaterOverlays : public FieldScene, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(LaterOverlays, UpAtAnInnOrShopDoorOpensItWithItsStock) {
    const OverlayCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Enter(c.start);
    Tick({vk::kUp});
    EXPECT_EQ(g_OverlayMode, c.mode);
    // An overlay runs on top of the map, so the state must not move when it opens. That is what
    // tells an inn or shop door from one that leads to another map.
    EXPECT_EQ(g_GameFrameNo, c.start.state + 1);
    if (c.firstItem < 0) return;
    for (int r = 0; r < kShopRows; ++r) EXPECT_EQ(g_ShopStock[r], c.firstItem + r) << "row " << r;
}

INSTANTIATE_TEST_SUITE_P(Table, LaterOverlays, ::testing::ValuesIn(kOverlayCases));

struct SignCase {
    const char* what;
    FieldStart start;
    SignSpot* sign;
    bool opens;
};
// The closed rows bracket the reach of a board: map 72's opens at scroll -124 and not at -108, map
// 96's opens at -728 and not eight further on at -736. Map 108's last row keeps the scroll that
// works and changes a flag instead.
const SignCase kSignCases[] = {
    {"map 72's board, its left end", At(72, {}, -124), &g_Map72Sign, true},
    {"map 72's board at its open right end", At(72, {}, -108), &g_Map72Sign, false},
    {"map 96's board", At(96, {}, -728), &g_Map96Sign, true},
    {"map 96's board, one step past it", At(96, {}, -736), &g_Map96Sign, false},
    {"map 106's board", At(106, {}, -396), &g_Map106Sign, true},
    {"map 108's board", At(108, {}, -416), &g_Map108Sign, true},
    {"map 108's board while the town is shut", At(108, {kFlagRivalLastFormBeaten}, -416), &g_Map108Sign, false},
};

void PrintTo(const SignCase& c, std::ostream* os) { *os << c.what; }

class LaterSigns : public FieldScene, public ::testing::WithParamInterface<SignCase> {};

TEST_P(LaterSigns, UpStandingAtABoardOpensItAndTheBackKeyClosesIt) {
    const SignCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Enter(c.start);
    Tick({vk::kUp});
    EXPECT_EQ(c.sign->open, c.opens ? 1 : 0);
    if (!c.opens) return;
    // The closing half needs the board open, so rows that expect it shut have already returned.
    // This tick holds C without Up, which keeps the board from being asked for again in the same
    // tick.
    Tick({vk::kC});
    EXPECT_EQ(c.sign->open, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LaterSigns, ::testing::ValuesIn(kSignCases));

// ---- which lines a talk shows ------------------------------------------------------------------------------

struct Shown {
    // The event is 500 plus the map, and the step is 100 times the request slot plus the line's
    // place in the talk. Event 572, step 1402 is thus map 72, slot 14, third line.
    int event, step;  // the text
    int sheet, cell;  // the face beside it
};
struct TalkCase {
    const char* what;
    FieldStart start;
    int quad;  // the prop she presses Up at; kShrineBlade: the blade of map 116
    MapTalkState* talk;
    // Map 72's townsfolk use their quad number plus 10, so quad 4 raises slot 14, while map 108's
    // use the quad number itself. Where one figure has several talks, the slot is what tells which
    // was chosen: map 80's daughter raises 0, 1 or 3 depending on the blade and the curse.
    int slot;  // the request that Up raises
    std::vector<Shown> lines;
    // Called after the end step, so it reads the globals as the talk left them. Talks that give
    // nothing check that the orb level is still 0, or that a weapon is still not owned.
    std::function<bool()> given;  // what the end step gave
    int controlMode = 0;
    int weapon = -1;
};
// The blade on map 116 is no event actor and has no quad index. The test takes its place from boss
// record 08 instead, and a negative value cannot collide with a real index.
constexpr int kShrineBlade = -1;
bool Weapon(int n) { return g_WeaponOwned[n] != 0; }
bool FlagSet(int n) { return g_EventFlags[n] != 0; }
bool OrbAt(int level) { return g_SpiritOrbLevel == level; }
// A statue's two notices, kept with its map's talks.
std::vector<Shown> StatueLines(int map, int slot) {
    // The second slot of map 84 gives texts 584:100 and 584:101, both with cell 1 of sheet 2. It
    // holds for statues whose notices follow that numbering and face; map 68's has other faces and
    // is written out in its row.
    return {{500 + map, 100 * slot, 2, 1}, {500 + map, 100 * slot + 1, 2, 1}};
}

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// scroll and height in a row serve only the entry to the map: the test then moves her onto the
// prop, so map 62's -500 becomes 300 - 736 = -436.
const std::vector<TalkCase>& TalkCases() {
    // clang-format off
    static const std::vector<TalkCase> cases = {
        {"map 62's sword", At(62, {}, -500), 0, &g_Map62Talk, 0, {{562, 0, 0, 0}, {562, 1, 2, 2}, {562, 2, 0, 0}},
         [] { return Weapon(kWeaponGuardless); }},
        {"map 66's orb woken", At(66, {kFlagPassJoined}, -1692, 256), 2, &g_Map66Talk, 0,
         {{566, 0, 0, 0}, {566, 1, 2, 1}, {566, 2, 0, 0}},
         [] { return OrbAt(1) && FlagSet(kFlagPassOrbTaken) && !Weapon(3); }},
        {"map 66's orb in her later form", At(66, {kFlagPassJoined}, -1692, 256), 2, &g_Map66Talk, 0,
         {{566, 0, 0, 3}, {566, 1, 2, 1}, {566, 2, 0, 3}}, [] { return OrbAt(1); }, 2},
        {"map 66's orb once woken gives the blade", At(66, {kFlagPassJoined, kFlagPassOrbTaken}, -1692, 256), 2,
         &g_Map66Talk, 1, {{566, 100, 0, 0}}, [] { return Weapon(kWeaponGuardless) && OrbAt(0); }},
        {"map 68's statue", At(68, {kFlagRivalLastFormBeaten, kFlagRivalAtPeace}, -6676), 0, &g_Map68Talk, 0,
         {{568, 0, 0, 3}, {568, 1, 2, 1}}, [] { return OrbAt(1) && FlagSet(kFlagMap68Statue); }},
        {"map 72's statue", At(72, {}, -276, 96), 0, &g_Map72Talk, kMap72StatueSlot, StatueLines(72, kMap72StatueSlot),
         [] { return OrbAt(1) && FlagSet(kFlagMap72Statue); }},
        {"map 72's first townsman", At(72, {kFlagTempleFought}, -672), 1, &g_Map72Talk, 11,
         {{572, 1100, 2, 0}, {572, 1101, 0, 3}}, [] { return OrbAt(0); }},
        {"map 72's fourth, who warns her off the tower", At(72, {kFlagTempleFought}, -2348), 4, &g_Map72Talk, 14,
         {{572, 1400, 2, 0}, {572, 1401, 0, 3}, {572, 1402, 2, 0}, {572, 1403, 0, 3}, {572, 1404, 2, 0},
          {572, 1405, 0, 3}},
         [] { return OrbAt(0); }},
        {"map 72's sixth", At(72, {kFlagTempleFought}, -4476), 6, &g_Map72Talk, 16,
         {{572, 1600, 2, 0}, {572, 1601, 0, 3}, {572, 1602, 2, 0}}, [] { return OrbAt(0); }},
        {"map 72's last", At(72, {kFlagTempleFought}, -6580), 7, &g_Map72Talk, 17, {{572, 1700, 2, 0}},
         [] { return OrbAt(0); }},
        {"map 80's daughter hands over the blade", At(80, kLordUnderTheCurse, -732), 1, &g_Map80Talk, 0,
         {{580, 0, 2, 10}, {580, 1, 2, 1}}, [] { return Weapon(kWeaponVioletFang); }},
        {"map 80's daughter once it is handed over", At(80, kLordUnderTheCurse, -732), 1, &g_Map80Talk, 1,
         {{580, 100, 2, 10}}, [] { return Weapon(kWeaponVioletFang); }, 0, kWeaponVioletFang},
        {"map 80's lord under the curse", At(80, kLordUnderTheCurse, -924), 0, &g_Map80Talk, 2, {{580, 200, 2, 8}},
         [] { return !Weapon(kWeaponVioletFang); }},
        {"map 80's daughter after the curse", At(80, kAfterTheCurse, -732), 1, &g_Map80Talk, 3,
         {{580, 300, 2, 10}, {580, 301, 0, 3}, {580, 302, 2, 12}}, [] { return !Weapon(kWeaponVioletFang); }},
        {"map 80's lord after the curse", At(80, kAfterTheCurse, -924), 0, &g_Map80Talk, 4,
         {{580, 400, 2, 8}, {580, 401, 0, 3}}, [] { return true; }},
        {"map 84's first statue", At(84, {}, -4532), 0, &g_Map84Talk, 0, StatueLines(84, 0),
         [] { return OrbAt(1) && FlagSet(kFlagMap84StatueA) && !FlagSet(kFlagMap84StatueB); }},
        {"map 84's high statue", At(84, {}, -6068, 32), 1, &g_Map84Talk, 1, StatueLines(84, 1),
         [] { return OrbAt(1) && FlagSet(kFlagMap84StatueB) && !FlagSet(kFlagMap84StatueA); }},
        {"map 108's statue", At(108, {}, -7316, 160), 0, &g_Map108Talk, 0, StatueLines(108, 0),
         [] { return OrbAt(1) && FlagSet(kFlagMap108Statue); }},
        {"map 108's third townsman", At(108, {}, -2136), 3, &g_Map108Talk, 3, {{608, 300, 2, 0}},
         [] { return OrbAt(0); }},
        {"map 108's eighth", At(108, {}, -7120), 8, &g_Map108Talk, 8, {{608, 800, 2, 0}}, [] { return OrbAt(0); }},
        {"map 110's switch opens the gate", At(110, {kFlagMasterOnTheShore, kFlagMasterTested}, -4148), 0,
         &g_Map110Talk, 0, {{610, 0, 2, 1}}, [] { return FlagSet(kFlagTowerGateOpen); }},
        {"map 110's switch shuts it again",
         At(110, {kFlagMasterOnTheShore, kFlagMasterTested, kFlagTowerGateOpen}, -4148), 0, &g_Map110Talk, 1,
         {{610, 100, 2, 1}}, [] { return !FlagSet(kFlagTowerGateOpen); }},
        {"map 120's statue", At(120, {}, -7348, 64), 0, &g_Map120Talk, 0, StatueLines(120, 0),
         [] { return OrbAt(1) && FlagSet(kFlagMap120Statue); }},
        {"map 116's blade",
         At(116, {kFlagMasterTested, kFlagMastersSwordGiven, kFlagRivalLastFormBeaten, kFlagShoreDuelWon}, -7000),
         kShrineBlade, &g_Map116Talk, 0, {{616, 0, 0, 3}, {616, 1, 2, 1}}, [] { return Weapon(kWeaponBloodDrinker); }},
    };
    // clang-format on
    return cases;
}

void PrintTo(const TalkCase& c, std::ostream* os) { *os << c.what; }

class LaterTalks : public FieldScene, public ::testing::WithParamInterface<TalkCase> {};

// The lines drawn in the message window, one text.
std::string DrawnText() {
    constexpr int kWindowTextTop = 390;
    std::string text;
    for (const auto& l : headless::TextLines())
        if (l.x == kTextX && l.y >= kWindowTextTop) text += (text.empty() ? "" : "\n") + l.text;
    return text;
}

// The face cell a line step set; the sheet is the one the frame drew it with.
int FaceCell() {
    const Sprite& f = g_DialogueFaceQuad;
    // Turns the texture corner back into row times 8 plus column: v 0.125 and u 0.25 give 1 * 8 +
    // 2 = 10. The smaller u is taken because a mirrored face has its edges swapped, and rounding
    // absorbs the small inset, as 0.124 * 8 = 0.992 still gives 1.
    return static_cast<int>(std::lround(f.v[0].v * 8)) * 8 + static_cast<int>(std::lround(Min(f.v[0].u, f.v[1].u) * 8));
}

TEST_P(LaterTalks, UpAtThePropShowsItsLinesOnePerPressAndItsEndGivesWhatItGives) {
    const TalkCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Set before Enter, like the flags, because it can decide which talk is offered: with the
    // violet blade already owned, map 80's daughter raises slot 1 instead of slot 0.
    if (c.weapon >= 0) g_WeaponOwned[c.weapon] = 1;
    FieldStart start = c.start;
    start.controlMode = c.controlMode;
    Enter(start);
    ASSERT_EQ(g_GameFrameNo, start.state + 1);
    // Her box on the prop's, then a tick for the props to be placed there before she presses Up.
    const ActorPos at =
        c.quad == kShrineBlade ? ActorPos{g_BossRec08.worldX, g_BossRec08.worldY} : g_EventActorPos[c.quad];
    // Brings the prop's left edge to screen x 300 and lays her 32 by 32 box over it. The quads
    // still stand where the old scroll put them until the next tick, hence the tick before Up is
    // pressed.
    g_ScrollX = 300 - at.x;
    SetSpriteRect(g_HeroineSprite, 300, 332, at.y, at.y + 32);
    Tick();
    for (const Shown& want : c.lines) {
        SCOPED_TRACE("text " + std::to_string(want.event) + ":" + std::to_string(want.step));
        const char* text = StoryTextOf(want.event, want.step);
        // Fatal because the text is compared with a std::string further down, and building or
        // comparing one from a null pointer is undefined.
        ASSERT_NE(text, nullptr);
        // The text lines pile up over the ticks, so the ones from the previous line and its two
        // key ticks have to go before the tick that is read.
        headless::ClearTextLines();
        // Up is pressed for the first line alone, recognised by its address, which works because
        // the loop runs over references. The later ticks hold no key, which also lets go of the
        // advance key so that the next press counts as a new one.
        if (&want == &c.lines.front())
            Tick({vk::kUp});
        else
            Tick();
        EXPECT_EQ(c.talk->request[c.slot], 1);
        EXPECT_EQ(g_EventActive, 1) << "the talk holds the scene";
        EXPECT_EQ(DrawnText(), text);
        EXPECT_EQ(FaceCell(), want.cell);
        // The cell number alone would be the same on each sheet, so the sheet is checked through
        // the texture that was drawn with.
        EXPECT_GT(DrawsWith(g_EventTextures[kEventTextureFaceSheet0 + want.sheet]), 0) << "face sheet " << want.sheet;
        Tick({vk::kX});
        // If a held key advanced again, the next line would be skipped and the text check of the
        // following round would fail. After the last line this second tick may already run the end
        // step.
        Tick({vk::kX});  // held: no second advance
    }
    // Gives the end step its tick with the key released, whether or not it has run by now. After
    // it the request, the step and the hold on the scene must all be back at 0, or she could not
    // move or talk again.
    Tick();
    EXPECT_EQ(c.talk->request[c.slot], 0) << "the end step clears its request";
    EXPECT_EQ(c.talk->step, 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_TRUE(c.given());
}

INSTANTIATE_TEST_SUITE_P(Table, LaterTalks, ::testing::ValuesIn(TalkCases()));

// Under the loose rule a talk that finds the advance gate left high by another moves on as soon as
// the key is down; under the strict rule it waits for the key to be let go first.
TEST_F(LaterMaps, TheLooseAndStrictTalksTreatAGateLeftHighAsTheirRulesSay) {
    struct Case {
        FieldStart start;
        MapTalkState* talk;
        TalkStep run;
        // The step the talk must be on after a single run: 1 for map 68, which moves on at once,
        // and 0 for map 62, which waits for the key to be let go.
        int steps;  // after a held key on the talk's first tick
    };
    for (const Case& c :
         {Case{At(68, {kFlagRivalLastFormBeaten, kFlagRivalAtPeace}, -6676), &g_Map68Talk, RunMap68Talk, 1},
          Case{At(62, {}, -436, 256), &g_Map62Talk, RunMap62Talk, 0}}) {
        // Both cases run inside one test body, so the fixture does not start afresh between them.
        // Without this the second would begin with the flags and talk state of the first.
        ForgetGameState();
        Enter(c.start);
        c.talk->request[0] = 1;
        // Any value above 0 stands for a gate that some other talk left high. The talk itself did
        // not raise it, which is the situation in which the two rules differ.
        g_AdvanceTimer = 40;
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        // Marked as held, not as newly pressed, after all the other keys were cleared. The talk is
        // then run directly instead of through Tick, so it gets one step with exactly this key
        // state.
        g_KeyState[vk::kX] = kKeyHeld;
        RunTalkSlots(g_Window, *c.talk, c.run, 0, 9);
        EXPECT_EQ(c.talk->step, c.steps) << "map " << c.start.state;
        EXPECT_EQ(g_AdvanceTimer, 0) << "the key held closes the gate";
    }
}

// 鶴舞's townsfolk pace half a pixel a tick, a hundred ticks each way; a step into a wall is taken
// back, and nobody walks while a talk holds the scene. Their timers carry over between visits.
TEST_F(LaterMaps, TheCastleTownsFolkPaceByTheirTimersAndStopAtWalls) {
    Enter(At(72, {kFlagTempleFought}, -300));
    // Enter has already run one tick, so half a pixel is taken off to get the starting point. With
    // the 49 ticks of the loop that makes 50, and 50 * 0.5 = 25.
    const float x = g_EventActorPos[1].x - 0.5f;  // where the first tick's half step began
    for (int t = 1; t < 50; ++t) Tick();
    EXPECT_FLOAT_EQ(g_EventActorPos[1].x, x + 25) << "50 ticks out";
    EXPECT_FLOAT_EQ(g_EventActorQuads[1].v[0].u, 0.25f) << "facing the way he walks";
    // The turn comes at tick 100: another 50 ticks take him out to 50 and the next 50 bring him
    // back to 25. The place is the same as before, so it is the mirrored u of 0.374 that shows he
    // has turned.
    for (int t = 0; t < 100; ++t) Tick();
    EXPECT_FLOAT_EQ(g_EventActorPos[1].x, x + 25) << "50 out and 50 back";
    EXPECT_FLOAT_EQ(g_EventActorQuads[1].v[0].u, 0.374f) << "his own cell mirrored";
    g_EventActive = 1;
    for (int t = 0; t < 10; ++t) Tick();
    EXPECT_FLOAT_EQ(g_EventActorPos[1].x, x + 25) << "still while the scene is held";
    // The timer has to stand still together with the figure: 50 + 100 ticks make 150, and the ten
    // held ticks add nothing. If it ran on, he would turn early once the talk was over and drift
    // away from his path.
    EXPECT_EQ(g_Map72WalkTimers[0], 150);
    g_EventActive = 0;

    // Beside a wall: its tile under the quad as last placed takes the step back.
    const float wallX = g_EventActorPos[3].x;
    // Dividing the world position by the tile size gives the tile under the upper left corner of
    // the figure, and the map is indexed by row first.
    const int column = static_cast<int>(wallX) / kTileSize, row = static_cast<int>(g_EventActorPos[3].y) / kTileSize;
    g_GroundMap[row][column] = 1;
    Tick();
    // A second tick shows that the step is taken back again and again. Two free steps would have
    // moved him a whole pixel.
    Tick();
    EXPECT_FLOAT_EQ(g_EventActorPos[3].x, wallX) << "a quad on a wall tile moves no more";
}

// The shore town's pacers walk through walls and go on while she talks to someone.
TEST_F(LaterMaps, TheShoreTownsPacersKeepOnDuringATalk) {
    Enter(At(108, {}, -300));
    const float x = g_EventActorPos[1].x - 0.5f, still = g_EventActorPos[3].x;
    g_EventActive = 1;
    // Nineteen ticks with the scene held, after the free one in Enter, make 20 half steps and so
    // 10 pixels. Had the pacer stopped for the event, he would be at 0.5.
    for (int t = 1; t < 20; ++t) Tick();
    EXPECT_FLOAT_EQ(g_EventActorPos[1].x, x + 10);
    EXPECT_FLOAT_EQ(g_EventActorPos[3].x, still) << "the others stand";
}

// The gate switch shows the gate's state from the tick after the talk that turned it.
TEST_F(LaterMaps, TheGateSwitchTogglesAnyNumberOfTimes) {
    Enter(At(110, {kFlagMasterOnTheShore, kFlagMasterTested}, -300));
    for (int round = 0; round < 2; ++round) {
        for (int open : {1, 0}) {
            // Slot 0 holds the talk that opens the gate and slot 1 the one that shuts it. The
            // request and step are set by hand, so the talk goes straight to its end without her
            // standing at the switch.
            g_Map110Talk.request[open ? 0 : 1] = 1;
            g_Map110Talk.step = 1;  // the line shown: its end step runs next
            Tick();
            EXPECT_EQ(g_EventFlags[kFlagTowerGateOpen], open);
            // The flag turns within the talk's tick, but the switch's picture is checked one tick
            // later: 0.375 for open, 0.25 for shut. The second round shows that neither talk
            // leaves anything behind that blocks the other.
            Tick();
            EXPECT_FLOAT_EQ(g_EventActorQuads[0].v[0].u, open ? 0.375f : 0.25f);
        }
    }
}

}  // namespace
