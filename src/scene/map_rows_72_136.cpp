// The rows of the map table for maps 72 to 136: the town below the tower and its houses, the
// towers with their repeating floors, the deep forest, the back roads, the castle town and the
// castle.
#include <cstdio>
#include <iterator>

#include "bosses/boss03_madara.h"
#include "bosses/boss10_sogen.h"
#include "bosses/boss15_sogetsu.h"
#include "bosses/boss18_kito.h"
#include "bosses/boss19_hayate.h"
#include "bosses/boss28_utsuro.h"
#include "bosses/bosses02_12_jin.h"
#include "bosses/bosses04_23_geiha_chigusa.h"
#include "bosses/bosses05_17_hazame.h"
#include "bosses/bosses06_21_ai.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "bosses/bosses13_yoichi.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
#include "enemies/sets/sets_114_to_130.h"
#include "enemies/sets/sets_62_to_112.h"
#include "engine/data_files.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "field/heroine.h"
#include "scene/field_resources.h"
#include "scene/game_scene.h"
#include "scene/map_figures.h"
#include "scene/map_stand_ins.h"
#include "scene/map_stand_ins_72_136.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tune.h"
#include "story/areas/map_props.h"
#include "story/areas/maps_58_136.h"
#include "story/events/events_23_28_castle_road.h"
#include "story/events/events_29_30_hostage.h"
#include "story/events/events_31_34_companion_watch.h"
#include "story/events/events_37_39_stronghold.h"
#include "story/events/events_40_41_return_fights.h"
#include "story/events/events_42_44_checkpoint_farewell.h"
#include "story/events/events_45_47_southern_shore.h"
#include "story/events/events_48_50_after_the_gate.h"
#include "story/events/events_51_53_side_fights.h"
#include "story/events/events_55_59_beyond_the_gate.h"
#include "story/events/events_60_fox_mask.h"
#include "story/events/events_61_64_last_road.h"
#include "story/events/events_65_69_epilogue.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/heroine_cells.h"

namespace {

namespace si = stand_in;
using W = PlatformWindow*;

// Reads how far scene n has got. The index is not range checked, so callers pass fixed scene
// numbers such as 24 or 64. Conditions below pair a non-zero step with a scroll test, so that a
// scene once begun goes on even after the view leaves the place that started it.
std::int32_t Step(int n) { return g_EventStep[n]; }

constexpr std::int32_t kInnPrice = 500;  // every inn from the town below the tower on
using namespace map_figures;

// The figures as the maps set them waiting, on their own sheets (eight cells of 0.125 each way;
// a cell whose u runs back, from 0.124 to 0, faces left).
constexpr SheetCell kBoss04FacingLeft{0.125f, 0, 0, 0.125f};
// The number in these names belongs to the Init call the cell goes with, not to the record it is
// written to: kBoss23FacingLeft goes to g_BossRec04, kBoss24FacingLeft to g_BossRec20, and the
// cells of bosses 26 and 27 both to g_BossRec25.
constexpr SheetCell kBoss07FacingLeft{0.124f, 0, 0.5f, 0.625f};
constexpr SheetCell kBoss08FacingRight{0.375f, 0.5f, 0, 0.125f};
constexpr SheetCell kBoss09FacingRight{0, 0.125f, 0.25f, 0.375f};
constexpr SheetCell kBoss10FacingLeft{0.124f, 0, 0.5f, 0.625f};
constexpr SheetCell kBoss11FacingLeft{0.124f, 0, 0, 0.125f};
constexpr SheetCell kBoss11FacingRight{0, 0.125f, 0, 0.125f};
constexpr SheetCell kBoss15FacingRight{0.375f, 0.5f, 0, 0.125f};
constexpr SheetCell kBoss20FacingRight{0, 0.125f, 0.5f, 0.625f};
constexpr SheetCell kBoss21FacingLeft{0.124f, 0, 0, 0.125f};
constexpr SheetCell kBoss23FacingLeft{0.124f, 0, 0.375f, 0.5f};
constexpr SheetCell kBoss24FacingLeft{0.124f, 0, 0, 0.125f};
constexpr SheetCell kBoss25FacingLeft{0.124f, 0, 0.125f, 0.25f};
constexpr SheetCell kBoss26FacingLeft{0.124f, 0, 0.25f, 0.375f};
constexpr SheetCell kBoss27FacingRight{0, 0.125f, 0.375f, 0.5f};
constexpr SheetCell kBoss28FacingRight{0, 0.125f, 0, 0.125f};
// The townsfolk on the villagers' sheet: the elder (its second row) and the figures of its third
// and fourth rows, each facing right unless named otherwise; one cell of half height.
constexpr SheetCell kElderFacingRight{0, 0.125f, 0.125f, 0.25f};
constexpr SheetCell kElderFacingLeft{0.124f, 0, 0.125f, 0.25f};
constexpr SheetCell kVillagerRow2Right{0, 0.125f, 0.25f, 0.375f};
constexpr SheetCell kVillagerRow3Right{0, 0.125f, 0.375f, 0.5f};
// Counted in eighths of the sheet this is the second column, 0.125 to 0.25, and the lower half of
// the second row: the row starts at 0.125 and half a cell is 0.0625, which gives 0.1875.
constexpr SheetCell kVillagersLowHalfCell{0.125f, 0.25f, 0.1875f, 0.25f};

// Hands the tune to the shared music rule instead of loading and starting it by hand.
// LoadTowerTune and OuterWorksTune call LoadTune and StartTune themselves where they need a reload
// or a silent load.
void MapTune(const Tune& t) { ApplyMusicRule(t.id, t.file); }

// A template because the boss records need share no type, only a sprite member named body. Callers
// run it straight after the boss's Init and before Cell or Place; keep that order, since
// InitSprite sets up the quad that Cell then picks a picture for.
template <typename Record>
void MakeSmall(Record& r) {
    InitSprite(r.body, kSmallFigure, kSmallFigure);
}
// An actor of the story's scenes: quad i made small, given its cell and its world place.
void Actor(int i, SheetCell c, float x, float y) {
    // The index i picks both the quad and the position, so the two arrays must stay in step. No
    // texture is loaded here: the caller loads the sheet that the cell is cut from.
    InitSprite(g_EventActorQuads[i], kSmallFigure, kSmallFigure);
    Pose(g_EventActorQuads[i], c);
    g_EventActorPos[i] = {x, y};
}
// All actors of a map draw from the one g_EventActorTexture, so a map can hold a single actor
// sheet at a time. Map 86 loads the heroine's picture into the same handle in place of this one.
void LoadActorSheet(W w) { LoadTexture(w, &g_EventActorTexture, kPictureVillagers); }

// ---- the tower's tune: the climb's tune until the tower is taken, then the hall's ---------------
// Before the tower is taken its tune is reloaded at every set-up and starts only once the story
// has reached it; afterwards the hall's tune is loaded when another holds slot 0.
void LoadTowerTune(bool hallPlays, bool hallLoads = true) {
    // With the gatekeeper unbeaten both parameters are ignored. Afterwards hallLoads = false
    // leaves the music wholly alone, while hallPlays = false loads the hall's tune but keeps it
    // silent.
    if (!Flag(kFlagGatekeeperBeaten)) {
        LoadTune(kTuneStronghold.file);
        if (g_EventFlags[kFlagIslandReached] == 1) StartTune(kTuneStronghold.id);
    } else if (g_BgmId != kTuneTower.id && hallLoads) {
        // Reached only when g_BgmId names another tune, so walking between the tower's maps does
        // not start the hall's tune over.
        LoadTune(kTuneTower.file);
        if (hallPlays) StartTune(kTuneTower.id);
    }
}

// ---- the floors of the repeating maps ------------------------------------------------------------
bool FloorBelow1() { return g_TowerFloor < 1; }
// The floor tests come in opposite pairs that split one way out into two rows. On floor 0
// FloorBelow1 holds and the left window leads outside; from floor 1 up FloorAtLeast1 holds and the
// same window leads one floor down. Change both halves of a pair together, or a floor gets two
// ways out or none.
bool FloorAtLeast1() { return g_TowerFloor >= 1; }
bool FloorBelow5() { return g_TowerFloor < 5; }
// Opposite of FloorBelow5. Floor 5 is the last one on map 78, so the climb leads on to map 80 from
// there and to another round of map 78 from floors 0 to 4.
bool FloorAtLeast5() { return g_TowerFloor >= 5; }
// DrawFloorCaption stops for good once the timer reaches 30, so whatever should show the number
// again has to put the timer back to 0.
void CaptionFromStart(W) { g_FloorCaptionTimer = 0; }
void FloorDown(W) {
    // There is no lower bound here. At the left windows of maps 78 and 110 the row's FloorAtLeast1
    // condition keeps the count from falling below 0.
    --g_TowerFloor;
    g_FloorCaptionTimer = 0;
}
void FloorUp(W) {
    // There is no upper bound here either: map 78 stops the climb through FloorBelow5, while the
    // climbing row of map 110 has no such condition.
    ++g_TowerFloor;
    g_FloorCaptionTimer = 0;
}
void FloorSet(std::int32_t floor) {
    // Changes the floor and restarts the caption together, so the first tick on the new floor
    // already shows the right number.
    g_TowerFloor = floor;
    g_FloorCaptionTimer = 0;
}
// An exit's alsoDoes takes a function of the window and nothing more, so each fixed starting floor
// needs a small function of its own.
void EnterAtFloor0(W) { FloorSet(0); }
// This and EnterAtFloor4 lead to map 102, whose table row draws no caption, so they leave the
// caption timer as it is.
void EnterAtFloor2(W) { g_TowerFloor = 2; }
void EnterAtFloor4(W) { g_TowerFloor = 4; }
// The way down from the hall enters map 78 from above, on its top floor, so the count starts at 5
// and the caption runs anew.
void EnterAtFloor5(W) { FloorSet(5); }

// Tied to the factor 8.5 in DrawFloorCaption: 30 times 8.5 is 255, the full range of a colour
// byte. A longer time needs a smaller factor, or 255 - v would wrap round below zero.
constexpr std::int32_t kCaptionTicks = 30;
constexpr int kCaptionX = 60, kCaptionY = 128;
// The floor's number slides 30 pixels right while it fades from black to a see-through grey.
void DrawFloorCaption(W) {
    // Returns before the timer is raised, so it rests at 30 until a floor change or an entry sets
    // it to 0.
    if (g_FloorCaptionTimer >= kCaptionTicks) return;
    // The longest int takes 11 characters, the sign after it up to three bytes and the end mark
    // one, which makes 15 at most.
    char text[16];
    // Floors count from 0 inside the code but from 1 on the screen: g_TowerFloor 0 reads 1階 and 5
    // reads 6階.
    std::snprintf(text, sizeof text, "%d階", g_TowerFloor + 1);
    // At tick 10 v is 85, so alpha is 170, each colour byte is 85 and the colour is 0xAA555555,
    // drawn at x 70. The last tick drawn is 29, where v is 246 and alpha has fallen to 9.
    const auto v = static_cast<std::uint32_t>(g_FloorCaptionTimer * 8.5f);
    DrawString(text, g_FloorCaptionTimer + kCaptionX, kCaptionY, (255u - v) << 24 | v << 16 | v << 8 | v);
    ++g_FloorCaptionTimer;
}

// ---- map 72, the town below the tower ------------------------------------------------------------
void SetUpMap72(W w) {
    // Sets up the town's props on every visit, and boss 10 only for the visits on which its scene
    // can run.
    InitMap72Props(w);
    // The same two flags as the row in kMap72Events. Here and in the set-ups below, a boss is made
    // ready under the flags of the scene that needs it; if the two drift apart, the scene would
    // start on a record that this visit never set up.
    if (Flag(kFlagWokeAtTheCheckpoint) && !Flag(kFlagMastersSwordGiven)) {
        InitBoss10(w);
        Place(g_BossRec10, 3684, 320);
    }
    MapTune(kTuneBurningHouse);
    // Each set-up in this table leaves the price at kInnPrice, so it holds whichever map she
    // enters the region by and no matter what the price was before.
    g_InnPrice = kInnPrice;
}
void Map72Props(W w) {
    UpdateMap72Props(w);
    DrawMap72Props(w);
}
// The scroll falls as she walks right, from about -20 at the left end to about -7300 at the right.
// From map 76 she arrives at -7284, so the test fails until she has walked left as far as -4244.
bool Map72RaidSeen() { return g_ScrollX >= -4244; }
// clang-format off
const MapEvent kMap72Events[] = {{.flags = {.set = kFlagWokeAtTheCheckpoint, .clear = kFlagMastersSwordGiven},
                                  .condition = Map72RaidSeen, .run = StoryEvent49}};
// clang-format on
// Each house's door request leads into its room; with several set, the last one's room stands.
#define HOUSE_DOOR(i, scroll)                                                                  \
    {                                                                                          \
        .test = ScrollTest::Anywhere, .request = &g_Map72Talk, .requestSlot = i, .target = 74, \
        .arrivalScroll = scroll, .arrival = Arrival::Place, .arrivalY = 320                    \
    }
// All seven houses lead to map 74 and only the arrival scroll tells their rooms apart. Each
// arrival lies 16 to 32 pixels to the right of that room's own way out: door 1 arrives at -916 and
// the room's window is -900 to -884. Closer in, she would be sent straight back out.
const MapExit kMap72Exits[] = {
    {.a = -36, .b = -20, .target = 70, .arrivalScroll = -7308},
    HOUSE_DOOR(0, 236),
    HOUSE_DOOR(1, -916),
    HOUSE_DOOR(2, -2100),
    HOUSE_DOOR(3, -3284),
    HOUSE_DOOR(4, -4436),
    HOUSE_DOOR(5, -5620),
    HOUSE_DOOR(6, -6772),
    {.a = -7348, .b = -7316, .flags = {.set = kFlagAmbushFought}, .target = 76, .arrivalScroll = -84},
};
#undef HOUSE_DOOR

// ---- map 74, the houses' rooms ----------------------------------------------------------------------
void SetUpMap74(W w) {
    // Both bosses are set up on every visit without a flag test and without a place, although the
    // scene in kMap74Events runs only while kFlagAmbushFought is clear.
    InitBoss02(w);
    InitBoss08(w);
    InitMap74Props(w);
    MapTune(kTuneBurningHouse);
    g_InnPrice = kInnPrice;
}
void Map74Props(W w) {
    UpdateMap74Props(w);
    DrawMap74Props(w);
}
// Once begun the ambush runs on: coming in from the right, its step-in carries the view out of
// the window, and the scene would be held for good.
bool Map74AmbushBegun() { return Step(24) != 0 || g_EventScratch[kScratchCastleRoadAmbush] != 0; }
// The window covers one room only. Door 5 of the town arrives at -5620, which is its right-hand
// limit and still counts, so the scene can begin on arrival; door 6 arrives at -6772, outside it.
bool Map74ElderSeen() { return (g_ScrollX >= -6088 && g_ScrollX <= -5620) || Map74AmbushBegun(); }
const MapEvent kMap74Events[] = {
    {.flags = {.clear = kFlagAmbushFought}, .condition = Map74ElderSeen, .run = StoryEvent24}};
// One row leads from a room's scroll window back to the street of map 72. Each room needs its own
// scroll and height there, because the target map is the same for all.
#define ROOM_DOOR(from, to, scroll, y) \
    { .a = from, .b = to, .target = 72, .arrivalScroll = scroll, .arrival = Arrival::Place, .arrivalY = y }
// The rows follow the order of the town's request slots 0 to 6, so row and slot can be matched
// when a door is moved. The first room's window, 268 to 284, lies at a positive scroll, left of
// the usual map edge.
const MapExit kMap74Exits[] = {
    ROOM_DOOR(268, 284, -944, 288),      ROOM_DOOR(-900, -884, -1164, 288),   ROOM_DOOR(-2084, -2068, -1484, 288),
    ROOM_DOOR(-3268, -3252, -2508, 320), ROOM_DOOR(-4420, -4404, -4684, 320), ROOM_DOOR(-5600, -5588, -5456, 320),
    ROOM_DOOR(-6740, -6708, -6416, 320),
};
#undef ROOM_DOOR

// ---- map 76, the road to the tower -----------------------------------------------------------------
void SetUpMap76(W) {
    // The hall's tune counts as playing here only once the island flag is 1; before that, with the
    // gatekeeper beaten, it is loaded but not started.
    LoadTowerTune(g_EventFlags[kFlagIslandReached] == 1);
    g_InnPrice = kInnPrice;
}
// No scroll condition: with these flags the scene runs wherever she stands on the map.
const MapEvent kMap76Events[] = {
    {.flags = {.set = kFlagDaughterJoined, .clear = kFlagSetOffSouth}, .run = StoryEvent44}};
// clang-format off
const MapExit kMap76Exits[] = {
    {.a = -36, .b = -20, .target = 72, .arrivalScroll = -7284},
    {.a = -2356, .b = -2344, .target = 78, .arrivalScroll = -52, .arrival = Arrival::Place, .arrivalY = 320,
     .alsoDoes = EnterAtFloor0},
};
// clang-format on

// ---- map 78, the tower's floors 0 to 5 --------------------------------------------------------------
void SetUpMap78(W w) {
    // Set-up, update and draw of these enemies all hang on kFlagCoveFought. Change the three tests
    // together, or enemies would be moved or drawn on a visit that never set them up.
    if (!Flag(kFlagCoveFought)) SetupEnemies78(w);
    LoadTowerTune(g_EventFlags[kFlagIslandReached] == 1);
    g_InnPrice = kInnPrice;
}
void UpdateMap78(W w) {
    if (!Flag(kFlagCoveFought)) UpdateEnemies78(w);
}
void DrawMap78(W w) {
    if (!Flag(kFlagCoveFought)) DrawEnemies78(w);
}
// Down a floor by the left window: out to the road from the lowest floor, else to the right end of
// the floor below, which is not set up again; up out of the top: the floor above, set up again,
// and the hall above the fifth.
// clang-format off
const MapExit kMap78Exits[] = {
    {.a = -36, .b = -20, .condition = FloorBelow1, .target = 76, .arrivalScroll = -2292, .arrival = Arrival::Place,
     .arrivalY = 224, .alsoDoes = CaptionFromStart, .last = true},
    {.a = -36, .b = -20, .condition = FloorAtLeast1, .arrivalScroll = -7252, .arrival = Arrival::Place, .arrivalY = 32,
     .alsoDoes = FloorDown, .last = true},
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .condition = FloorAtLeast5, .target = 80,
     .arrivalScroll = -52, .arrival = Arrival::Place, .arrivalY = 320, .alsoDoes = CaptionFromStart, .last = true},
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .condition = FloorBelow5, .target = 78,
     .arrivalScroll = -52, .arrival = Arrival::Place, .arrivalY = 320, .alsoDoes = FloorUp, .last = true},
};
// clang-format on

// ---- map 80, the tower's hall -------------------------------------------------------------------------
void SetUpMap80(W w) {
    // Prepares the hall for the stage the story is at. Each block below takes the flags of a row
    // in kMap80Events: the first serves StoryEvent25, the next StoryEvent42, and the last pair
    // StoryEvent48 and StoryEvent69.
    if (!Flag(kFlagGatekeeperBeaten)) {
        InitBoss04(w);
        Place(g_BossRec04, 320, 320);
        InitBoss07(w);
        Place(g_BossRec07, 964, 320);
        LoadActorSheet(w);
        Pose(g_EventActorQuads[0], kElderFacingRight);
        Cell(g_BossRec04, kBoss04FacingLeft);
        Cell(g_BossRec07, kBoss07FacingLeft);
        // Actor 0 waits at the same spot as boss 4, (320, 320).
        g_EventActorPos[0] = {320, 320};
    }
    if (Flag(kFlagDuelistFallen) && !Flag(kFlagMasterWaited)) {
        InitBoss10(w);
        Place(g_BossRec10, 1224, 320);
        Cell(g_BossRec10, kBoss10FacingLeft);
    }
    // The two branches exclude each other because both use boss 11's record and actor 0, each with
    // a place and a cell of its own. If both flag tests hold, the earlier stage wins.
    if (Flag(kFlagChainedGatePassed) && !Flag(kFlagWokeAtTheCheckpoint)) {
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        Cell(g_BossRec11, kBoss11FacingLeft);
        Place(g_BossRec11, 1260, 320);
        InitBoss18(w);
        Place(g_BossRec18, 768, 320);
        LoadActorSheet(w);
        Pose(g_EventActorQuads[0], kElderFacingRight);
    } else if (Flag(kFlagEpilogueUnderWay)) {
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        // Only the height is given; this set-up chooses no x for boss 11 here, unlike the Place
        // call in the branch above.
        g_BossRec11.worldY = 320;
        InitBoss15(w);
        Place(g_BossRec15, 1232, 320);
        LoadActorSheet(w);
        Actor(0, kElderFacingLeft, 900, 320);
    }
    // Map80Props and RunMap80TalkWhileNear repeat this test. All three must agree, or props and
    // talk would run in the epilogue without having been set up.
    if (!Flag(kFlagEpilogueUnderWay)) InitMap80Props(w);
    // In the epilogue the second argument is false, so with the gatekeeper beaten nothing is
    // loaded or started and the music she came in with plays on.
    LoadTowerTune(Flag(kFlagIslandReached), !Flag(kFlagEpilogueUnderWay));
    g_InnPrice = kInnPrice;
}
void Map80Props(W w) {
    if (!Flag(kFlagEpilogueUnderWay)) {
        UpdateMap80Props(w);
        DrawMap80Props(w);
    }
}
void RunMap80TalkWhileNear(W w, std::int32_t slot) {
    // Keeps talk off on the epilogue visits, on which the hall's props were not set up.
    if (!Flag(kFlagEpilogueUnderWay)) RunMap80Talk(w, slot);
}
// Once the gatekeeper is beaten, the exit window at -1076 to -1060 carries the view on to -1620
// without leaving the map. Walking right, she therefore meets this test on the far side of that
// jump.
bool Map80GateSeen() { return g_ScrollX <= -1556; }
// clang-format off
const MapEvent kMap80Events[] = {
    {.flags = {.clear = kFlagGatekeeperBeaten}, .run = StoryEvent25},
    {.flags = {.set = kFlagCoveFought, .clear = kFlagBackFromTheCove}, .run = StoryEvent27},
    {.flags = {.set = kFlagLordCarriedBack, .clear = kFlagLordWoken}, .run = StoryEvent34},
    {.flags = {.set = kFlagGeneralOnThePass, .clear = kFlagCurseCut}, .run = StoryEvent39},
    {.flags = {.set = kFlagDuelistFallen, .clear = kFlagMasterWaited}, .run = StoryEvent42},
    {.flags = {.set = kFlagMasterWaited, .clear = kFlagDaughterJoined}, .condition = Map80GateSeen,
     .run = StoryEvent43},
    {.flags = {.set = kFlagChainedGatePassed, .clear = kFlagWokeAtTheCheckpoint}, .run = StoryEvent48},
    {.flags = {.set = kFlagEpilogueUnderWay}, .run = StoryEvent69},
};
// clang-format on
bool Map80StairsOpen() {
    // The way down stays shut while StoryEvent48 is due, that is with the gate passed and the
    // waking not yet done, and until the cove flag reads 1. The exit row asks for kFlagCoveFought
    // besides.
    return (!Flag(kFlagChainedGatePassed) || Flag(kFlagWokeAtTheCheckpoint)) && g_EventFlags[kFlagBackFromTheCove] == 1;
}
// The hall draws its own fade after the exits, every tick.
void Map80Fade(W w) { DrawFadeOverlay(w); }
// clang-format off
const MapExit kMap80Exits[] = {
    {.a = -1076, .b = -1060, .flags = {.set = kFlagGatekeeperBeaten}, .arrivalScroll = -1620},
    {.a = -1572, .b = -1556, .flags = {.set = kFlagGatekeeperBeaten}, .arrivalScroll = -1012},
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .target = 82, .arrivalScroll = -308,
     .arrival = Arrival::Place, .arrivalY = 256},
    {.a = -36, .b = -20, .flags = {.set = kFlagCoveFought}, .condition = Map80StairsOpen, .target = 78,
     .arrivalScroll = -7252, .arrival = Arrival::Place, .arrivalY = 32, .alsoDoes = EnterAtFloor5},
};
// clang-format on

// ---- map 82, the tower's roof ---------------------------------------------------------------------------
void SetUpMap82(W w) {
    // Tested on a later flag than the roof's own scene. StoryEvent26 needs kFlagCoveFought clear,
    // but boss 4 is still set up on visits between that flag and kFlagBackFromTheCove.
    if (!Flag(kFlagBackFromTheCove)) {
        InitBoss04(w);
        Place(g_BossRec04, 1664, 288);
    }
    // Map82Props makes the same test, so the props are updated and drawn only on visits that ran
    // this hook at set-up.
    if (g_EventFlags[kFlagCoveFought] == 1) FieldMapHook(w);
    LoadTowerTune(g_EventFlags[kFlagCoveFought] == 1);
    // Has to come after LoadTowerTune, which may just have started the tower's tune; in the other
    // order the roof would not be silent for StoryEvent26.
    if (!Flag(kFlagCoveFought)) StopAllSound();
    g_InnPrice = kInnPrice;
}
void Map82Props(W w) {
    if (g_EventFlags[kFlagCoveFought] == 1) {
        UpdateMap82Props(w);
        DrawMap82Props(w);
    }
}
const MapEvent kMap82Events[] = {{.flags = {.clear = kFlagCoveFought}, .run = StoryEvent26}};
// Keeps the stairs shut while StoryEvent26 is still to come. On the way up she arrives at -308 and
// height 256, clear of the exact scroll of -276 and height 320 that lead back down.
bool Map82StairsOpen() { return g_EventFlags[kFlagCoveFought] == 1; }
// clang-format off
const MapExit kMap82Exits[] = {
    {.test = ScrollTest::Exact, .a = -276, .height = HeightTest::Exactly320, .condition = Map82StairsOpen, .target = 80,
     .arrivalScroll = -276, .arrival = Arrival::Place, .arrivalY = 64},
};
// clang-format on

// ---- maps 84 to 92, the deep forest -----------------------------------------------------------------------
void SetUpMap84(W w) {
    // Only the set-up and the drawing are this map's own enemy functions; the update comes from
    // set 62.
    SetupEnemies84(w);
    InitMap84Props(w);
    MapTune(kTuneMountainPass);
    g_InnPrice = kInnPrice;
}
void Map84Props(W w) {
    UpdateMap84Props(w);
    // Set 62's update moves the enemies that SetupEnemies84 laid out, and map 94 uses it as well.
    // Sets borrow functions from one another in many rows of the table, so a change to one of them
    // reaches other maps too.
    UpdateEnemies62(w);
    DrawFirstTwoProps(w);
}
// Arrivals are kept off the windows of the map they lead to: -52 on map 86 lies 16 pixels past
// that map's -36 to -20 window, so she does not bounce back at once.
const MapExit kMap84Exits[] = {
    {.a = -36, .b = -20, .target = 62, .arrivalScroll = -6196, .arrival = Arrival::Place, .arrivalY = 288},
    {.a = -7380, .b = -7364, .target = 86, .arrivalScroll = -52, .arrival = Arrival::Place, .arrivalY = 320},
};

void SetUpMap86(W w) {
    // Up to three scenes can find their figures here. Each block matches a row in kMap86Events.
    if (g_EventFlags[kFlagTempleFought] == 1 && !Flag(kFlagMarshFought)) {
        InitBoss17(w);
        // InitBoss17 works on the record named for boss 5, so the place is written to g_BossRec05.
        Place(g_BossRec05, 320, 320);
        InitBoss08(w);
        Place(g_BossRec08, 1604, 320);
        // Actor 0 is the heroine here and not a villager, so her own picture goes into the shared
        // actor texture. The cell of pose::kFallen is cut for that sheet and would pick something
        // else from the villagers'.
        LoadTexture(w, &g_EventActorTexture, kPictureHeroine);
        Pose(g_EventActorQuads[0], pose::kFallen);
    }
    if (Flag(kFlagSideFightsSet) && !Flag(kFlagMarshSideFightWon)) {
        InitBoss23(w);
        // Boss 23 uses the record named for boss 4, here as on map 92.
        Place(g_BossRec04, 1536, 320);
    }
    if (!Flag(kFlagRivalOnTheRoad)) {
        InitBoss02(w);
        Place(g_BossRec02, 884, 320);
    }
    MapTune(kTuneMountainPass);
    g_InnPrice = kInnPrice;
}
// Each row's flags match a block in SetUpMap86, and no row has a scroll condition, so a scene that
// is due starts wherever she comes in.
const MapEvent kMap86Events[] = {
    {.flags = {.clear = kFlagRivalOnTheRoad}, .run = StoryEvent28},
    {.flags = {.set = kFlagTempleFought, .clear = kFlagMarshFought}, .run = StoryEvent30},
    {.flags = {.set = kFlagSideFightsSet, .clear = kFlagMarshSideFightWon}, .run = StoryEvent53},
};
bool Map86PathsOpen() {
    // Each bracket shuts both exits while one scene is due: the first from the temple fight until
    // the marsh fight is won, the second from the setting of the side fights until this one is
    // won. With all four flags clear the paths are open.
    return (g_EventFlags[kFlagTempleFought] == 0 || g_EventFlags[kFlagMarshFought] == 1) &&
           (!Flag(kFlagSideFightsSet) || Flag(kFlagMarshSideFightWon));
}
// Both ways out share one condition, so she cannot slip past a waiting fight on either side.
const MapExit kMap86Exits[] = {
    {.a = -36, .b = -20, .condition = Map86PathsOpen, .target = 84, .arrivalScroll = -7316},
    {.a = -1556, .b = -1540, .condition = Map86PathsOpen, .target = 88, .arrivalScroll = -52},
};

void SetUpMap88(W w) {
    // The same flags as the row in kMap88Events. Actor 0 gets a size and a place here, but neither
    // a cell nor a sheet.
    if (g_EventFlags[kFlagWatchKept] == 1 && !Flag(kFlagGeneralOnTheRoad)) {
        InitSprite(g_EventActorQuads[0], kSmallFigure, kSmallFigure);
        g_EventActorPos[0] = {1776, 288};
        InitBoss18(w);
        Place(g_BossRec18, 1156, 288);
    }
    MapTune(kTuneMountainPass);
    g_InnPrice = kInnPrice;
}
// From map 86 she arrives at -52, where this already holds. From map 90 she arrives at -7316 and
// has to walk left as far as -1304 first.
bool Map88AmbushSeen() { return g_ScrollX >= -1304; }
// clang-format off
const MapEvent kMap88Events[] = {{.flags = {.set = kFlagWatchKept, .clear = kFlagGeneralOnTheRoad},
                                  .condition = Map88AmbushSeen, .run = StoryEvent32}};
// clang-format on
const MapExit kMap88Exits[] = {
    {.a = -4, .b = 12, .target = 86, .arrivalScroll = -1492, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -7380, .b = -7364, .target = 90, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
};

// Enemies stand here during two stretches of the story: while StoryEvent32 on map 88 is still due,
// and again from the giving of the sword on. Set-up, update and draw all ask this one function, so
// they cannot disagree about which stretch it is.
bool Map90Guarded() { return (Flag(kFlagWatchKept) && !Flag(kFlagGeneralOnTheRoad)) || Flag(kFlagMastersSwordGiven); }
void SetUpMap90(W w) {
    if (Map90Guarded()) SetupEnemies90(w);
    MapTune(kTuneMountainPass);
    g_InnPrice = kInnPrice;
}
void UpdateMap90(W w) {
    if (Map90Guarded()) UpdateEnemies90(w);
}
void DrawMap90(W w) {
    if (Map90Guarded()) DrawEnemies90(w);
}
// Shuts the climb to map 92 from the moment kFlagHostageLived is set until kFlagGeneralOnTheRoad
// reads 1, which sends her to the scene on map 88 first.
bool Map90ClimbOpen() { return !Flag(kFlagHostageLived) || g_EventFlags[kFlagGeneralOnTheRoad] == 1; }
// clang-format off
const MapExit kMap90Exits[] = {
    {.a = -36, .b = -20, .target = 88, .arrivalScroll = -7316, .arrival = Arrival::Place, .arrivalY = 192},
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .condition = Map90ClimbOpen, .target = 92,
     .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format on

void SetUpMap92(W w) {
    // Four stages of the story find different figures here, each under the flags of a row in
    // kMap92Events. With none of them due, only the hook, the tune and the price are set.
    if (!Flag(kFlagTempleFought)) {
        InitBoss08(w);
        MakeSmall(g_BossRec08);
        Cell(g_BossRec08, kBoss08FacingRight);
        Place(g_BossRec08, 992, 320);
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        Cell(g_BossRec11, kBoss11FacingLeft);
        Place(g_BossRec11, 960, 320);
    }
    FieldMapHook(w);
    // The same test as above, repeated because the stage is split round FieldMapHook: its bosses
    // are set up before the hook and its actor after it.
    if (!Flag(kFlagTempleFought)) {
        LoadActorSheet(w);
        Actor(0, kElderFacingRight, 372, 320);
    }
    if (Flag(kFlagMarshFought) && !Flag(kFlagWatchKept)) {
        // Each later stage loads the sheet again, since the shared actor texture holds whatever
        // picture a map loaded last.
        LoadActorSheet(w);
        Actor(0, kVillagerRow3Right, 962, 320);
        Actor(1, kVillagersLowHalfCell, 820, 320);
    }
    if (Flag(kFlagGeneralOnTheRoad) && !Flag(kFlagLordCarriedBack)) {
        LoadActorSheet(w);
        Actor(0, kVillagerRow3Right, 992, 320);
        Actor(1, kVillagerRow2Right, 896, 320);
    }
    if (Flag(kFlagMastersSwordGiven) && !Flag(kFlagSideFightsSet)) {
        InitBoss23(w);
        Place(g_BossRec04, 960, 320);
        // The cell is set after InitBoss23 and goes to g_BossRec04, the record that boss works on.
        Cell(g_BossRec04, kBoss23FacingLeft);
    }
    MapTune(kTuneMountainPass);
    g_InnPrice = kInnPrice;
}
void Map92Hook(W w) {
    FieldMapHook(w);
    DrawNoProps(w);
}
void Map92FarewellAndFade(W w) {
    // The fade is drawn after the scene so that it covers what the scene drew. As part of the
    // row's run it is drawn only while that row applies.
    StoryEvent31(w);
    DrawFadeOverlay(w);
}
// The rows follow the order of the story, and no two ask for the same pair of flags. The two
// conditions ask further that the stage's flag hold exactly 1.
const MapEvent kMap92Events[] = {
    {.flags = {.clear = kFlagTempleFought}, .run = StoryEvent29},
    {.flags = {.set = kFlagMarshFought, .clear = kFlagWatchKept},
     .condition = [] { return g_EventFlags[kFlagMarshFought] == 1; },
     .run = Map92FarewellAndFade},
    {.flags = {.set = kFlagGeneralOnTheRoad, .clear = kFlagLordCarriedBack},
     .condition = [] { return g_EventFlags[kFlagGeneralOnTheRoad] == 1; },
     .run = StoryEvent33},
    {.flags = {.set = kFlagMastersSwordGiven, .clear = kFlagSideFightsSet}, .run = StoryEvent50},
};
// The only way out, and shut until the general's ambush on the road is done; before that she
// leaves through the scenes alone.
const MapExit kMap92Exits[] = {
    {.a = -4,
     .b = 12,
     .condition = [] { return g_EventFlags[kFlagGeneralOnTheRoad] == 1; },
     .target = 90,
     .arrivalScroll = -7312,
     .arrival = Arrival::Place,
     .arrivalY = 64},
};

// ---- maps 94 to 98, the back roads --------------------------------------------------------------------
void SetUpMap94(W w) {
    // This map has enemies and a tune but no scenes, props or talk. Its update comes from set 62
    // and its drawing from set 84.
    SetupEnemies94(w);
    MapTune(kTuneShip);
    g_InnPrice = kInnPrice;
}
const MapExit kMap94Exits[] = {
    // Her arrival on map 52 lies in this map's door window to map 14: with Up held she would go
    // through it in the same tick.
    {.a = -36, .b = -20, .target = 52, .arrivalScroll = -7244, .last = true},
    {.a = -7264, .b = -7244, .upKey = true, .target = 14, .arrivalScroll = -212},
};
void SetUpMap96(W w) {
    SetupEnemies96(w);
    FieldMapHook(w);
    MapTune(kTuneCastleTown);
    g_InnPrice = kInnPrice;
}
void Map96SignAndEnemies(W w) {
    // The sign and the enemies move first and the props are drawn last. The enemies themselves are
    // drawn later, after the HUD, by DrawEnemies84.
    UpdateMap96Sign(w);
    UpdateEnemies96(w);
    DrawMap96Props(w);
}
// clang-format off
const MapExit kMap96Exits[] = {
    {.a = -36, .b = -20, .target = 18, .arrivalScroll = -1364},
    {.a = -7380, .b = -7366, .target = 4, .arrivalScroll = -128},
    // The steps down to the pass, drawn in the floor at world x 1120: Up anywhere over them.
    {.a = -820 - kDoorHalfWidth, .b = -820 + kDoorHalfWidth, .flags = {.set = kFlagSetOffSouth}, .upKey = true,
     .height = HeightTest::Exactly320, .target = 106, .arrivalScroll = -84},
};
// clang-format on
void SetUpMap98(W w) {
    SetupEnemies98(w);
    MapTune(kTuneCave);
    g_InnPrice = kInnPrice;
}
const MapExit kMap98Exits[] = {
    {.a = -30, .b = -12, .target = 6, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -7380, .b = -7366, .target = 100, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
};

// ---- maps 100 to 104, the northern tower ----------------------------------------------------------------
void SetUpMap100(W w) {
    // UpdateMap100 and DrawMap100 test the same flag; before it is set the map is empty of
    // enemies, and the three must change together.
    if (Flag(kFlagGeneralInTheStreet)) SetupEnemies100(w);
    MapTune(kTuneCave);
    g_InnPrice = kInnPrice;
}
void UpdateMap100(W w) {
    if (Flag(kFlagGeneralInTheStreet)) UpdateEnemies100(w);
}
void DrawMap100(W w) {
    if (Flag(kFlagGeneralInTheStreet)) DrawEnemies100(w);
}
// clang-format off
const MapExit kMap100Exits[] = {
    {.a = -36, .b = -20, .target = 98, .arrivalScroll = -7316, .arrival = Arrival::Place, .arrivalY = 224},
    {.a = -7316, .b = -7284, .height = HeightTest::OutOfTheTop, .target = 102, .arrivalScroll = 236,
     .arrival = Arrival::Place, .arrivalY = 320, .alsoDoes = EnterAtFloor2},
};
// clang-format on

void SetUpMap102(W) {
    MapTune(kTuneCave);
    g_InnPrice = kInnPrice;
}
// Map 102 stands for floors 2, 3 and 4. On floor 2 the left window leads out to map 100, above it
// one floor down; out of the top, floors 2 and 3 lead to the next floor and floor 4 to map 104.
bool FloorAtMost2() { return g_TowerFloor <= 2; }
bool FloorAbove2() { return g_TowerFloor > 2; }
bool FloorBelow4() { return g_TowerFloor < 4; }
// The top floor leads on only once the story has been through the rooms above.
bool Map102TopOpen() {
    // On floor 4 FloorBelow4 fails as well, so while this is false the top leads nowhere. It is
    // shut from the fort's assault until the general is in the street, and again from the
    // duelist's fall until the side fights are set. With none of these flags set it is open.
    return g_TowerFloor >= 4 && (!Flag(kFlagFortAssaulted) || g_EventFlags[kFlagGeneralInTheStreet] == 1) &&
           (!Flag(kFlagDuelistFallen) || Flag(kFlagSideFightsSet));
}
// Unlike FloorDown and FloorUp, this pair leaves the caption timer alone, because map 102 draws no
// caption.
void Map102FloorDown(W) { --g_TowerFloor; }
void Map102FloorUp(W) { ++g_TowerFloor; }
// clang-format off
const MapExit kMap102Exits[] = {
    {.a = 304, .b = 320, .condition = FloorAtMost2, .target = 100, .arrivalScroll = -7284, .arrival = Arrival::Place,
     .arrivalY = 32, .last = true},
    {.a = 304, .b = 320, .condition = FloorAbove2, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 32,
     .alsoDoes = Map102FloorDown, .last = true},
    {.a = -7316, .b = -7284, .height = HeightTest::OutOfTheTop, .condition = Map102TopOpen, .target = 104,
     .arrivalScroll = -52, .arrival = Arrival::Place, .arrivalY = 320, .last = true},
    {.a = -7316, .b = -7284, .height = HeightTest::OutOfTheTop, .condition = FloorBelow4, .target = 102,
     .arrivalScroll = -236, .arrival = Arrival::Place, .arrivalY = 320, .alsoDoes = Map102FloorUp, .last = true},
};
// clang-format on

void SetUpMap104(W w) {
    // Three stages, each under the flags of a row in kMap104Events. The records are shared between
    // bosses: 12 uses g_BossRec02, 14 uses g_BossRec09 and 21 uses g_BossRec06.
    if (!Flag(kFlagFortAssaulted)) {
        InitBoss12(w);
        Place(g_BossRec02, 312, 320);
        InitBoss14(w);
        Place(g_BossRec09, 2008, 320);
    }
    if (Flag(kFlagGeneralInTheStreet) && !Flag(kFlagDuelistFallen)) {
        // Boss 12 is set up a second time for this stage, at the same place as before but with
        // boss 19 facing it.
        InitBoss12(w);
        Place(g_BossRec02, 312, 320);
        InitBoss19(w);
        Place(g_BossRec19, 1368, 320);
    }
    if (Flag(kFlagSideFightsSet) && !Flag(kFlagFortressSideFightWon)) {
        InitBoss21(w);
        Cell(g_BossRec06, kBoss21FacingLeft);
        Place(g_BossRec06, 692, 320);
    }
    InitMap104Props(w);
    MapTune(kTuneCave);
    g_InnPrice = kInnPrice;
}
void Map104Props(W w) {
    UpdateMap104Props(w);
    DrawMap104Props(w);
}
// The map's one exit asks for kFlagFortressSideFightWon, the flag that ends the last of these
// rows, so she cannot walk out while any earlier fight is pending.
const MapEvent kMap104Events[] = {
    {.flags = {.clear = kFlagFortAssaulted}, .run = StoryEvent37},
    {.flags = {.set = kFlagGeneralInTheStreet, .clear = kFlagDuelistFallen}, .run = StoryEvent41},
    {.flags = {.set = kFlagSideFightsSet, .clear = kFlagFortressSideFightWon}, .run = StoryEvent51},
};
// clang-format off
const MapExit kMap104Exits[] = {
    {.a = -6, .b = 12, .flags = {.set = kFlagFortressSideFightWon}, .target = 102, .arrivalScroll = -7284,
     .arrival = Arrival::Place, .arrivalY = 32, .alsoDoes = EnterAtFloor4},
};
// clang-format on

// ---- maps 106 to 110, the pass, the castle town and its tower ---------------------------------------------
void SetUpMap106(W w) {
    SetupEnemies106(w);
    FieldMapHook(w);
    MapTune(kTuneCave);
    g_InnPrice = kInnPrice;
}
void Map106PropsAndEnemies(W w) {
    // The props are drawn after the enemies have moved, while the enemies are drawn only after the
    // HUD, by DrawEnemies100.
    UpdateMap106Props(w);
    UpdateEnemies106(w);
    DrawMap106Props(w);
}
// The way back arrives at -820, the middle of the window over the steps on map 96. That window
// asks for Up, so arriving there does not by itself send her down again.
const MapExit kMap106Exits[] = {
    {.a = -36, .b = -20, .target = 96, .arrivalScroll = -820, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -7348, .b = -7332, .target = 108, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
};

// False only while StoryEvent55 is due. During that time the town's props and talk are off and all
// three exits are shut, so she stays for the duel.
bool Map108TownOpen() { return !Flag(kFlagRivalLastFormBeaten) || Flag(kFlagShoreDuelWon); }
void SetUpMap108(W w) {
    if (Map108TownOpen()) InitMap108Props(w);
    // The figures for StoryEvent45. Both bosses get a height but no x from this set-up, as the
    // scene waits until she is near the gate.
    if (!Flag(kFlagMasterOnTheShore) && Flag(kFlagSetOffSouth)) {
        InitBoss10(w);
        g_BossRec10.worldY = 320;
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        g_BossRec11.worldY = 320;
    }
    if (Flag(kFlagRivalLastFormBeaten) && !Flag(kFlagShoreDuelWon)) {
        InitBoss09(w);
        Cell(g_BossRec09, kBoss09FacingRight);
        Place(g_BossRec09, 1228, 320);
    }
    // The figures for StoryEvent63, placed at the far right of the town next to each other, at
    // 7456 and 6940.
    if (Flag(kFlagFoxGiftTaken) && !Flag(kFlagRivalAtPeace)) {
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        Cell(g_BossRec11, kBoss11FacingRight);
        Place(g_BossRec11, 7456, 320);
        InitBoss20(w);
        Place(g_BossRec20, 6940, 320);
        // The captain's own figure from its sheet's fifth row; the guard beside it keeps its cell.
        Cell(g_BossRec20, kBoss20FacingRight);
    }
    MapTune(kTuneAfterTheLastFight);
    g_InnPrice = kInnPrice;
}
void Map108Props(W w) {
    if (Map108TownOpen()) {
        UpdateMap108Props(w);
        DrawMap108Props(w);
    }
}
void RunMap108TalkWhileOpen(W w, std::int32_t slot) {
    // Follows the same test as the set-up, so nobody is spoken to on a visit where the town's
    // props were left out.
    if (Map108TownOpen()) RunMap108Talk(w, slot);
}
// Near the right end of the town. Coming from map 106 at -84 she has to walk nearly the whole
// street before StoryEvent45 starts.
bool Map108GateSeen() { return g_ScrollX <= -6696; }
// clang-format off
const MapEvent kMap108Events[] = {
    {.flags = {.set = kFlagSetOffSouth, .clear = kFlagMasterOnTheShore}, .condition = Map108GateSeen,
     .run = StoryEvent45},
    {.flags = {.set = kFlagRivalLastFormBeaten, .clear = kFlagShoreDuelWon}, .run = StoryEvent55},
    {.flags = {.set = kFlagFoxGiftTaken, .clear = kFlagRivalAtPeace}, .run = StoryEvent63},
};
// clang-format on
bool Map108CastleRoadOpen() { return Map108TownOpen() && Flag(kFlagTowerGateOpen) && g_HeroineSprite.v[0].y >= 256; }
// clang-format off
const MapExit kMap108Exits[] = {
    {.a = -36, .b = -20, .condition = Map108TownOpen, .target = 106, .arrivalScroll = -7284, .arrival = Arrival::Place,
     .arrivalY = 320},
    {.a = -7308, .b = -7292, .condition = Map108CastleRoadOpen, .target = 112, .arrivalScroll = -128},
    // Entering the tower starts its count at the ground floor with a fresh caption.
    {.a = -6864, .b = -6808, .upKey = true, .condition = Map108TownOpen, .target = 110, .arrivalScroll = 236,
     .arrival = Arrival::Place, .arrivalY = 320, .alsoDoes = EnterAtFloor0},
};
// clang-format on

void SetUpMap110(W w) {
    InitMap110Props(w);
    // The flags of StoryEvent46. Boss 10 stands at 4256 facing left, towards the way she comes
    // from; boss 11 gets only its height.
    if (!Flag(kFlagMasterTested) && Flag(kFlagMasterOnTheShore)) {
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        Cell(g_BossRec11, kBoss11FacingRight);
        g_BossRec11.worldY = 320;
        InitBoss10(w);
        Place(g_BossRec10, 4256, 320);
        Cell(g_BossRec10, kBoss10FacingLeft);
    }
    if (Flag(kFlagEpilogueUnderWay)) {
        InitBoss10(w);
        Place(g_BossRec10, 4252, 320);
        InitBoss03(w);
        Place(g_BossRec03, 4364, 320);
    }
    // Once the last fight is won the music is left as it came in, and a tune that already plays is
    // not touched, so going round the floors does not disturb it.
    if (g_BgmId != kTuneAfterTheLastFight.id && !Flag(kFlagLastFightWon)) MapTune(kTuneAfterTheLastFight);
    g_InnPrice = kInnPrice;
}
void Map110Props(W w) {
    UpdateMap110Props(w);
    DrawMap110Props(w);
}
// The upper hall is entered at -2804, which already satisfies this, so a scene that is due begins
// as soon as the climb comes out there.
bool Map110MasterSeen() { return g_ScrollX <= -2740; }
// clang-format off
const MapEvent kMap110Events[] = {
    {.flags = {.set = kFlagMasterOnTheShore, .clear = kFlagMasterTested}, .condition = Map110MasterSeen,
     .run = StoryEvent46},
    {.flags = {.set = kFlagEpilogueUnderWay}, .run = StoryEvent68},
};
// clang-format on
// From the nineteenth floor on, the climb comes out in the tower's upper hall.
constexpr std::int32_t kMap110HighFloors = 18;
constexpr float kMap110UpperHall = -2804;
void Map110FloorUp(W) {
    // The test is made before the count goes up. Leaving floor 17 she arrives at the row's own
    // scroll of 224 on floor 18, shown as 19階; leaving floor 18 she comes out at -2804 on floor
    // 19. This replaces the row's arrivalScroll, so it has to run after the arrival is applied.
    if (g_TowerFloor >= kMap110HighFloors) g_ScrollX = kMap110UpperHall;
    // FloorUp makes no use of the window, so a null pointer does.
    FloorUp(nullptr);
}
// clang-format off
const MapExit kMap110Exits[] = {
    {.a = 288, .b = 320, .condition = FloorBelow1, .target = 108, .arrivalScroll = -6808, .arrival = Arrival::Place,
     .arrivalY = 320, .alsoDoes = CaptionFromStart, .last = true},
    {.a = 288, .b = 320, .condition = FloorAtLeast1, .arrivalScroll = -2324, .arrival = Arrival::Place, .arrivalY = 32,
     .alsoDoes = FloorDown, .last = true},
    {.test = ScrollTest::Anywhere, .height = HeightTest::OutOfTheTop, .arrivalScroll = 224, .arrival = Arrival::Place,
     .arrivalY = 320, .alsoDoes = Map110FloorUp, .last = true},
    {.a = -2756, .b = -2740, .flags = {.set = kFlagMasterTested}, .target = 110, .arrivalScroll = -2324,
     .arrival = Arrival::Place, .arrivalY = 32, .alsoDoes = FloorDown},
};
// clang-format on

// ---- maps 112 to 124, the castle's outer works --------------------------------------------------------------
// Until the castle falls its march restarts at every change of map among these.
void OuterWorksTune() {
    // The branches differ in how they treat a tune that is already playing: here it is loaded and
    // started again without a look at g_BgmId, below the music rule decides.
    if (!Flag(kFlagMastersSwordGiven)) {
        LoadTune(kTuneEvent.file);
        StartTune(kTuneEvent.id);
    } else {
        MapTune(kTuneCastle);
    }
    // The price is set here because every set-up of the outer works ends in this function.
    g_InnPrice = kInnPrice;
}
// The enemy set-up is a template argument so that each use becomes a plain function the table can
// point to. Enemies are laid out only once the sword is given; tune and price are set in either
// case.
template <MapStep Setup>
void OuterWorksSetUp(W w) {
    if (Flag(kFlagMastersSwordGiven)) Setup(w);
    OuterWorksTune();
}
// The counterpart for update and draw. It has to test the same flag as OuterWorksSetUp, so that
// enemies are never moved or drawn on a visit that laid none out.
template <MapStep Run>
void WhileCastleTaken(W w) {
    if (Flag(kFlagMastersSwordGiven)) Run(w);
}
const MapExit kMap112Exits[] = {
    {.a = -36, .b = -20, .target = 108, .arrivalScroll = -7244, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -7348, .b = -7332, .target = 114, .arrivalScroll = -84},
};
// Map 118 sends her back to -2620, inside this map's window for the door to it. The door asks for
// Up, so she is not drawn in again on arrival.
const MapExit kMap114Exits[] = {
    {.a = -36, .b = -20, .target = 112, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -7308, .b = -7292, .target = 116, .arrivalScroll = -84},
    {.a = -2620, .b = -2608, .upKey = true, .target = 118, .arrivalScroll = -84},
};
void SetUpMap116(W w) {
    // OuterWorksSetUp does not fit here: the props are wanted at every stage of the story and only
    // the enemies wait for the sword.
    if (Flag(kFlagMastersSwordGiven)) SetupEnemies116(w);
    InitMap116Props(w);
    OuterWorksTune();
}
void Map116PropsAndEnemies(W w) {
    UpdateMap116Props(w);
    // The enemies move between the update and the drawing of the props; they are drawn themselves
    // in Map116EnemiesAndTalk, after the HUD.
    if (Flag(kFlagMastersSwordGiven)) UpdateEnemies116(w);
    DrawMap116Props(w);
}
// Any request the sentry's note left runs its talk, not only a first one.
void Map116EnemiesAndTalk(W w) {
    if (Flag(kFlagMastersSwordGiven)) DrawEnemies116(w);
    // The table row of map 116 names no talk, so the request in slot 0 has to be looked at here.
    // Talk is tied to the same flag as the enemies.
    if (g_Map116Talk.request[0] != 0 && Flag(kFlagMastersSwordGiven)) RunMap116Talk(w, 0);
}
const MapExit kMap116Exits[] = {
    {.a = -36, .b = -20, .target = 114, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format off
const MapExit kMap118Exits[] = {
    {.a = -36, .b = -20, .target = 114, .arrivalScroll = -2620, .arrival = Arrival::Place, .arrivalY = 128},
    {.a = -7348, .b = -7332, .target = 120, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -6940, .b = -6924, .upKey = true, .target = 122, .arrivalScroll = -84, .arrival = Arrival::Place,
     .arrivalY = 320},
};
// clang-format on
void SetUpMap120(W w) {
    // No flag test, unlike the maps around it: these enemies stand here at every stage. They are
    // moved by set 118's update and drawn by set 120's own function.
    SetupEnemies120(w);
    InitMap120Props(w);
    OuterWorksTune();
}
void Map120PropsAndEnemies(W w) {
    UpdateMap120Props(w);
    UpdateEnemies118(w);
    DrawMap120Props(w);
}
const MapExit kMap120Exits[] = {
    {.a = -36, .b = -20, .target = 118, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format off
const MapExit kMap122Exits[] = {
    {.a = -36, .b = -20, .target = 118, .arrivalScroll = -6940, .arrival = Arrival::Place, .arrivalY = 320},
    // Out of the top anywhere over the stair's last treads, up to the end wall.
    {.a = -7412, .b = -7252, .height = HeightTest::OutOfTheTop, .target = 124, .arrivalScroll = -84,
     .arrival = Arrival::Place, .arrivalY = 288},
};
// clang-format on
void SetUpMap124(W w) {
    // The flags of StoryEvent47. Both figures stand at height 288, the height at which she arrives
    // from map 122.
    if (!Flag(kFlagChainedGatePassed) && Flag(kFlagMasterTested)) {
        InitBoss11(w);
        MakeSmall(g_BossRec11);
        Place(g_BossRec11, 3896, 288);
        InitBoss13B(w);
        Place(g_BossRec13, 4352, 288);
    }
    OuterWorksTune();
}
// Lets StoryEvent56 wait for the weapon. Without it the row does nothing and kFlagChainsCut stays
// clear, on which the first fight of map 126 depends.
bool BloodDrinkerOwned() { return g_WeaponOwned[kWeaponBloodDrinker] != 0; }
const MapEvent kMap124Events[] = {
    {.flags = {.set = kFlagMasterTested, .clear = kFlagChainedGatePassed}, .run = StoryEvent47},
    {.flags = {.clear = kFlagChainsCut}, .condition = BloodDrinkerOwned, .run = StoryEvent56},
};
// clang-format off
const MapExit kMap124Exits[] = {
    {.a = -36, .b = -20, .flags = {.set = kFlagMastersSwordGiven}, .target = 122, .arrivalScroll = -7284,
     .arrival = Arrival::Place, .arrivalY = 32},
    {.a = -4052, .b = -4036, .flags = {.set = kFlagFirstGuardianBeaten}, .target = 126, .arrivalScroll = -128},
};
// clang-format on

// ---- maps 126 to 136, the castle ------------------------------------------------------------------------------
void SetUpMap126(W w) {
    // The stages follow the rows of kMap126Events: boss 24 for StoryEvent57, boss 27 for
    // StoryEvent61 and boss 15 for StoryEvent62. Boss 24 uses g_BossRec20 and boss 27 uses
    // g_BossRec25.
    if (!Flag(kFlagFirstGuardianBeaten) && Flag(kFlagChainsCut)) {
        InitBoss24(w);
        Cell(g_BossRec20, kBoss24FacingLeft);
        Place(g_BossRec20, 1076, 320);
    }
    if (Flag(kFlagFoxMaskFreed) && !Flag(kFlagFourthGuardianBeaten)) {
        InitBoss27(w);
        Place(g_BossRec25, 6200, 320);
        Cell(g_BossRec25, kBoss27FacingRight);
    }
    if (Flag(kFlagFourthGuardianBeaten) && !Flag(kFlagFoxGiftTaken)) {
        InitBoss15(w);
        Place(g_BossRec15, 1012, 320);
    }
    if (g_BgmId != kTuneVillage.id && !Flag(kFlagFirstGuardianBeaten))
        MapTune(kTuneVillage);
    else
        MapTune(kTuneLastHall);
    g_InnPrice = kInnPrice;
}
// A non-zero step of scene 61 keeps the scene running by itself once it has begun.
bool Map126ThroneCalls() { return Flag(kFlagFoxMaskFreed) || Step(61) != 0; }
// Coming from map 124 she arrives at -128 and meets the guard at once. Coming back from map 128
// she arrives at -7252 and has to walk left until the scroll is above -840.
bool Map126GuardWaits() { return g_ScrollX > -840; }
// clang-format off
const MapEvent kMap126Events[] = {
    {.flags = {.set = kFlagChainsCut, .clear = kFlagFirstGuardianBeaten}, .run = StoryEvent57},
    {.flags = {.clear = kFlagFourthGuardianBeaten}, .condition = Map126ThroneCalls, .run = StoryEvent61},
    {.flags = {.set = kFlagFourthGuardianBeaten, .clear = kFlagFoxGiftTaken}, .condition = Map126GuardWaits,
     .run = StoryEvent62},
};
// clang-format on
bool Map126HallsOpen() {
    // Both exits are shut until the first guardian falls, open until the fox mask is freed, shut
    // again while the fourth guardian stands, and open for good after that.
    return (Flag(kFlagFirstGuardianBeaten) && !Flag(kFlagFoxMaskFreed)) || Flag(kFlagFourthGuardianBeaten);
}
// clang-format off
const MapExit kMap126Exits[] = {
    {.a = -36, .b = -20, .condition = Map126HallsOpen, .target = 124, .arrivalScroll = -3988, .arrival = Arrival::Place,
     .arrivalY = 288},
    {.a = -7316, .b = -7300, .condition = Map126HallsOpen, .target = 128, .arrivalScroll = -84,
     .arrival = Arrival::Place, .arrivalY = 320},
};
// clang-format on

void SetUpMap128(W w) {
    // Only the hook, the tune and the price; no boss or enemy is set up and the map has no scenes.
    FieldMapHook(w);
    MapTune(kTuneLastHall);
    g_InnPrice = kInnPrice;
}
void Map128Doors(W w) {
    // The doors are the only thing to update here.
    UpdateMap128Doors(w);
    DrawNoProps(w);
}
const MapExit kMap128Exits[] = {
    {.a = -36, .b = -20, .target = 126, .arrivalScroll = -7252, .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -3540, .b = -3524, .target = 130, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 320},
};
void SetUpMap130(W w) {
    SetupEnemies130(w);
    MapTune(kTuneLastHall);
    g_InnPrice = kInnPrice;
}
// The same scene under the same flags is listed for map 126, so a change to when it runs has to be
// made in both places.
const MapEvent kMap130Events[] = {
    {.flags = {.set = kFlagChainsCut, .clear = kFlagFirstGuardianBeaten}, .run = StoryEvent57}};
// Back in the castle's market she stands a step short of the gallery door, not inside its window.
constexpr float kMap128FromGallery = -3476;
// clang-format off
const MapExit kMap130Exits[] = {
    {.a = -36, .b = -20, .target = 128, .arrivalScroll = kMap128FromGallery, .arrival = Arrival::Place,
     .arrivalY = 320},
    {.a = -7348, .b = -7332, .target = 132, .arrivalScroll = -84, .arrival = Arrival::Place, .arrivalY = 288},
};
// clang-format on

// The first warden stands on the hall's raised floor.
constexpr float kMap132WardenY = 288;
void SetUpMap132(W w) {
    // One warden at a time, because bosses 25 and 26 share g_BossRec25. With both flags set the
    // hall is empty.
    if (!Flag(kFlagSecondGuardianBeaten)) {
        InitBoss25(w);
        Cell(g_BossRec25, kBoss25FacingLeft);
        Place(g_BossRec25, 876, kMap132WardenY);
    } else if (!Flag(kFlagThirdGuardianBeaten)) {
        // She need not leave the hall for this: the exit at -1172 to -1156 names map 132 itself as
        // its target, so this set-up runs again once the first warden is beaten and now places the
        // second.
        InitBoss26(w);
        Cell(g_BossRec25, kBoss26FacingLeft);
        Place(g_BossRec25, 4164, 320);
    }
    MapTune(kTuneLastHall);
    g_InnPrice = kInnPrice;
}
// The scene starts when she has walked right as far as -2444. The step keeps it going if the fight
// carries the view back to the left of that.
bool Map132SecondWardenSeen() { return g_ScrollX <= -2444 || Step(59) != 0; }
// The second row does not ask for the first warden's flag; it relies on the scroll condition to
// hold it back.
const MapEvent kMap132Events[] = {
    {.flags = {.clear = kFlagSecondGuardianBeaten}, .run = StoryEvent58},
    {.flags = {.clear = kFlagThirdGuardianBeaten}, .condition = Map132SecondWardenSeen, .run = StoryEvent59},
};
// clang-format off
const MapExit kMap132Exits[] = {
    {.a = -36, .b = -20, .flags = {.set = kFlagSecondGuardianBeaten}, .target = 130, .arrivalScroll = -7284,
     .arrival = Arrival::Place, .arrivalY = 320},
    {.a = -1172, .b = -1156, .flags = {.set = kFlagSecondGuardianBeaten}, .target = 132, .arrivalScroll = -1620},
    {.a = -1572, .b = -1556, .flags = {.set = kFlagThirdGuardianBeaten}, .target = 132, .arrivalScroll = -1108,
     .arrival = Arrival::Place, .arrivalY = 288},
    {.a = -7348, .b = -7332, .flags = {.set = kFlagThirdGuardianBeaten}, .target = 134, .arrivalScroll = -84},
};
// clang-format on

void SetUpMap134(W w) {
    // Boss 28 and boss 15 wait side by side at the far right, at 7160 and 7332, both facing right.
    // Once the mask is freed neither is set up again.
    if (!Flag(kFlagFoxMaskFreed)) {
        InitBoss28(w);
        Place(g_BossRec28, 7160, 320);
        Cell(g_BossRec28, kBoss28FacingRight);
        SetSpriteARGB(g_BossRec28.body, 255, 255, 255, 0);
        InitBoss15(w);
        Place(g_BossRec15, 7332, 320);
        Cell(g_BossRec15, kBoss15FacingRight);
    }
    MapTune(kTuneLastHall);
    g_InnPrice = kInnPrice;
}
// Starts the scene near the right end of the hall; the step of scene 60 then keeps it running
// wherever the view goes.
bool Map134ThroneSeen() { return g_ScrollX <= -6500 || Step(60) != 0; }
const MapEvent kMap134Events[] = {
    {.flags = {.clear = kFlagFoxMaskFreed}, .condition = Map134ThroneSeen, .run = StoryEvent60}};
// The middle two rows join the hall's two parts. Going right she jumps from about -1580 to -2036
// at any time; going back from -1980 to -1524 waits for kFlagFoxMaskFreed. Each arrival lies 48
// pixels beyond the other row's window, so the two do not trigger one another.
const MapExit kMap134Exits[] = {
    {.a = -36, .b = -20, .target = 132, .arrivalScroll = -7284, .arrival = Arrival::Place, .arrivalY = 288},
    {.a = -1588, .b = -1572, .target = 134, .arrivalScroll = -2036},
    {.a = -1988, .b = -1972, .flags = {.set = kFlagFoxMaskFreed}, .target = 134, .arrivalScroll = -1524},
};

void SetUpMap136(W w) {
    InitMap136Props(w);
    InitBoss11(w);
    MakeSmall(g_BossRec11);
    // Boss 11 is here at every stage. Before the last fight boss 28 joins it; afterwards boss 11
    // only gets its cell, facing right, for StoryEvent65.
    if (!Flag(kFlagLastFightWon)) {
        InitBoss28(w);
        Place(g_BossRec28, 5752, 320);
    } else {
        Cell(g_BossRec11, kBoss11FacingRight);
    }
    // Picked by the same flag as the figures, so tune and scene change over together on the next
    // set-up.
    MapTune(Flag(kFlagLastFightWon) ? kTuneAfterTheLastFight : kTuneBeforeTheLastFight);
    g_InnPrice = kInnPrice;
}
// The plain's dead tree is placed by the tick itself and drawn only while near the view.
void Map136Props(W w) {
    // Has to come before the test below, which judges by the quad's place on the screen; tested
    // first, it would go by last tick's scroll.
    PlaceProp(0);
    if (PropNearScreen(g_EventActorQuads[0])) DrawMap136Props(w);
}
// Once scene 64 has begun its step takes over from the scroll, so the fight can range back over
// the plain.
bool Map136EndSeen() { return g_ScrollX <= -4396 || Step(64) != 0; }
const MapEvent kMap136Events[] = {
    {.flags = {.clear = kFlagLastFightWon}, .condition = Map136EndSeen, .run = StoryEvent64},
    {.flags = {.set = kFlagLastFightWon, .clear = kFlagEpilogueUnderWay}, .run = StoryEvent65},
};
// The scene's first step shuts both of the map's exits, and they stay shut as long as the step is
// not 0, so she cannot walk out of the fight.
bool Map136Open() { return Step(64) == 0; }
// clang-format off
const MapExit kMap136Exits[] = {
    {.a = -36, .b = -20, .condition = Map136Open, .target = 68, .arrivalScroll = -7204, .arrival = Arrival::Place,
     .arrivalY = 320},
    {.a = -2356, .b = -2340, .condition = Map136Open, .target = 136, .arrivalScroll = -3252},
};
// clang-format on

#define EVENTS(list) .events = list, .eventCount = static_cast<std::int32_t>(std::size(list))
// Takes pointer and count from the same array, so they cannot disagree when rows are added. The
// argument must be the array itself: std::size does not accept a plain pointer.
#define EXITS(list) .exits = list, .exitCount = static_cast<std::int32_t>(std::size(list))

}  // namespace

// clang-format off
extern const MapEntry g_MapRows72To136[] = {
    {.map = 72, .setUp = SetUpMap72, .betweenLayersAndHud = Map72Props, .talk = &g_Map72Talk, .runTalk = RunMap72Talk,
     .firstTalk = 7, .lastTalk = 19, EVENTS(kMap72Events), EXITS(kMap72Exits)},
    {.map = 74, .setUp = SetUpMap74, .betweenLayersAndHud = Map74Props, .talk = &g_Map72Talk,
     .runTalk = AdvanceMap74Talk, .firstTalk = 7, .lastTalk = 9, EVENTS(kMap74Events), EXITS(kMap74Exits)},
    {.map = 76, .setUp = SetUpMap76, EVENTS(kMap76Events), EXITS(kMap76Exits)},
    {.map = 78, .setUp = SetUpMap78, .betweenLayersAndHud = UpdateMap78, .afterHud = DrawMap78,
     .afterAttackEffect = DrawFloorCaption, EXITS(kMap78Exits)},
    {.map = 80, .setUp = SetUpMap80, .betweenLayersAndHud = Map80Props, .talk = &g_Map80Talk,
     .runTalk = RunMap80TalkWhileNear, EVENTS(kMap80Events), EXITS(kMap80Exits), .afterExits = Map80Fade},
    {.map = 82, .placedTop = 256, .setUp = SetUpMap82, .betweenLayersAndHud = Map82Props, EVENTS(kMap82Events), EXITS(kMap82Exits)},
    {.map = 84, .setUp = SetUpMap84, .betweenLayersAndHud = Map84Props, .afterHud = DrawEnemies84, .talk = &g_Map84Talk,
     .runTalk = RunMap84Talk, EXITS(kMap84Exits)},
    {.map = 86, .setUp = SetUpMap86, EVENTS(kMap86Events), EXITS(kMap86Exits)},
    {.map = 88, .setUp = SetUpMap88, EVENTS(kMap88Events), EXITS(kMap88Exits)},
    {.map = 90, .setUp = SetUpMap90, .betweenLayersAndHud = UpdateMap90, .afterHud = DrawMap90, EXITS(kMap90Exits)},
    {.map = 92, .placedTop = 320, .setUp = SetUpMap92, .betweenLayersAndHud = Map92Hook, EVENTS(kMap92Events), EXITS(kMap92Exits)},
    {.map = 94, .placedTop = 320, .setUp = SetUpMap94, .betweenLayersAndHud = UpdateEnemies62, .afterHud = DrawEnemies84,
     EXITS(kMap94Exits)},
    {.map = 96, .placedTop = 320, .setUp = SetUpMap96, .betweenLayersAndHud = Map96SignAndEnemies, .afterHud = DrawEnemies84,
     EXITS(kMap96Exits)},
    {.map = 98, .setUp = SetUpMap98, .betweenLayersAndHud = UpdateEnemies98, .afterHud = DrawEnemies98,
     EXITS(kMap98Exits)},
    {.map = 100, .setUp = SetUpMap100, .betweenLayersAndHud = UpdateMap100, .afterHud = DrawMap100,
     EXITS(kMap100Exits)},
    {.map = 102, .setUp = SetUpMap102, EXITS(kMap102Exits)},
    {.map = 104, .placedTop = 320, .setUp = SetUpMap104, .betweenLayersAndHud = Map104Props, .talk = &g_Map104Talk,
     .runTalk = AdvanceMap104Talk, .firstTalk = 7, .lastTalk = 9, EVENTS(kMap104Events), EXITS(kMap104Exits)},
    {.map = 106, .placedTop = 320, .setUp = SetUpMap106, .betweenLayersAndHud = Map106PropsAndEnemies, .afterHud = DrawEnemies100,
     .talk = &g_Map106Talk, .runTalk = AdvanceMap106Talk, .firstTalk = 7, .lastTalk = 9, EXITS(kMap106Exits)},
    {.map = 108, .placedTop = 320, .setUp = SetUpMap108, .betweenLayersAndHud = Map108Props, .talk = &g_Map108Talk,
     .runTalk = RunMap108TalkWhileOpen, EVENTS(kMap108Events), EXITS(kMap108Exits)},
    {.map = 110, .setUp = SetUpMap110, .betweenLayersAndHud = Map110Props, .talk = &g_Map110Talk,
     .runTalk = RunMap110Talk, EVENTS(kMap110Events), .firstEventOnly = true, .afterAttackEffect = DrawFloorCaption,
     EXITS(kMap110Exits)},
    {.map = 112, .setUp = OuterWorksSetUp<SetupEnemies112>, .betweenLayersAndHud = WhileCastleTaken<UpdateEnemies112>,
     .afterHud = WhileCastleTaken<DrawEnemies112>, EXITS(kMap112Exits)},
    {.map = 114, .setUp = OuterWorksSetUp<SetupEnemies114>, .betweenLayersAndHud = WhileCastleTaken<UpdateEnemies114>,
     .afterHud = WhileCastleTaken<DrawEnemies114>, EXITS(kMap114Exits)},
    {.map = 116, .setUp = SetUpMap116, .betweenLayersAndHud = Map116PropsAndEnemies, .afterHud = Map116EnemiesAndTalk,
     EXITS(kMap116Exits)},
    {.map = 118, .setUp = OuterWorksSetUp<SetupEnemies118>, .betweenLayersAndHud = WhileCastleTaken<UpdateEnemies118>,
     .afterHud = WhileCastleTaken<DrawEnemies118>, EXITS(kMap118Exits)},
    {.map = 120, .setUp = SetUpMap120, .betweenLayersAndHud = Map120PropsAndEnemies, .afterHud = DrawEnemies120,
     .talk = &g_Map120Talk, .runTalk = RunMap120Talk, EXITS(kMap120Exits)},
    {.map = 122, .setUp = OuterWorksSetUp<SetupEnemies122>, .betweenLayersAndHud = WhileCastleTaken<UpdateEnemies112>,
     .afterHud = WhileCastleTaken<DrawEnemies112>, EXITS(kMap122Exits)},
    {.map = 124, .setUp = SetUpMap124, .beforeLayers = UpdateMap124Smoke, EVENTS(kMap124Events), EXITS(kMap124Exits)},
    {.map = 126, .setUp = SetUpMap126, EVENTS(kMap126Events), EXITS(kMap126Exits)},
    {.map = 128, .setUp = SetUpMap128, .betweenLayersAndHud = Map128Doors, EXITS(kMap128Exits)},
    {.map = 130, .setUp = SetUpMap130, .betweenLayersAndHud = UpdateEnemies114, .afterHud = DrawEnemies114,
     EVENTS(kMap130Events), EXITS(kMap130Exits)},
    {.map = 132, .setUp = SetUpMap132, EVENTS(kMap132Events), EXITS(kMap132Exits)},
    {.map = 134, .setUp = SetUpMap134, EVENTS(kMap134Events), EXITS(kMap134Exits)},
    {.map = 136, .setUp = SetUpMap136, .betweenLayersAndHud = Map136Props, EVENTS(kMap136Events), EXITS(kMap136Exits)},
};
// clang-format on
extern const int g_MapRows72To136Count = static_cast<int>(std::size(g_MapRows72To136));
