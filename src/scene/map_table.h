// What each field map puts into the set-up and tick skeleton of the game scene.
#pragma once
#include <cstdint>

#include "engine/data_files.h"
#include "state/story_state.h"

struct PlatformWindow;

using MapStep = void (*)(PlatformWindow* window);
using MapTest = bool (*)();
using TalkStep = void (*)(PlatformWindow* window, std::int32_t slot);

// The story test most gates make: flag `set` is 1 and flag `clear` is 0; -1 leaves either out.
struct FlagGate {
    std::int16_t set = -1;
    std::int16_t clear = -1;
};
bool FlagGateHolds(const FlagGate& gate);

// How an exit tests the (panned) scroll.
enum class ScrollTest : std::uint8_t {
    Anywhere,    // no scroll test
    Below,       // scroll < a
    AtOrBelow,   // scroll <= a
    Above,       // scroll > a
    AtOrAbove,   // scroll >= a
    Window,      // a <= scroll <= b
    WindowOpen,  // a <= scroll < b
    Exact,       // scroll == a
};

// The heroine's height an exit asks for, by the top of her box.
enum class HeightTest : std::uint8_t {
    Any,
    OutOfTheTop,  // top at 0 or above: she climbed out of the view
    Exactly320,   // standing on the lowest floor
    AtLeast320,
};

// Where the heroine stands after an exit.
enum class Arrival : std::uint8_t {
    KeepHeight,  // as she was
    Place,       // PlaceHeroine(y): her top on the 32-pixel row of y
    Top,         // her box moved to top y exactly, x kept
};

constexpr std::int32_t kStayOnMap = -1;  // an exit that moves her within the same map
// A way taken by Up at a spot answers anywhere her box stands over the spot's cell: half a tile
// either side of it.
constexpr float kDoorHalfWidth = 16;

struct MapExit {
    ScrollTest test = ScrollTest::Window;
    float a = 0;
    float b = 0;
    FlagGate flags{};
    bool upKey = false;  // Up held (a door)
    HeightTest height = HeightTest::Any;
    MapTest condition = nullptr;      // what a few exits test beyond the above
    MapTalkState* request = nullptr;  // a door request: fires on slot value 1 and clears it
    std::int8_t requestSlot = 0;
    std::int32_t target = kStayOnMap;  // the set-up state of the map she goes to
    float arrivalScroll = 0;
    Arrival arrival = Arrival::KeepHeight;
    float arrivalY = 0;
    MapStep alsoDoes = nullptr;  // what some exits also write, after the arrival
    bool last = false;           // no further exit is tested this tick when it fires
};

// An exit's scroll test passed anywhere on the way from one scroll to another (both ends in): a
// step longer than a window still takes it. And its height test against the heroine's top.
bool ExitScrollPassedOver(const MapExit& exit, float from, float to);
inline bool ExitScrollPasses(const MapExit& exit, float scroll) { return ExitScrollPassedOver(exit, scroll, scroll); }
bool ExitHeightPasses(HeightTest test, float top);

// A story event of a map's tick behind its gate.
struct MapEvent {
    FlagGate flags{};
    MapTest condition = nullptr;  // scroll windows, steps, height: what the gate tests beyond flags
    MapStep run = nullptr;
};

struct MapEntry {
    std::int32_t map = 0;            // its set-up state
    MapStep ownSetUp = nullptr;      // a set-up of its own in place of the common one (the prologue)
    std::int16_t stagedUntil = -1;   // until this story flag is set, the map's scene places her itself
    std::int32_t fieldInits = 1;     // InitFieldResources calls that open the set-up
    bool freesScene = false;         // g_EventActive cleared right after them
    MapStep patchLayers = nullptr;   // changes to the live layers right after their copy
    float placedTop = -1;            // the top the set-up stands her at, whatever she came in at; -1: none
    MapStep setUp = nullptr;         // the map's extras, music and inn price, after the heroine's update
    FlagGate gate{};                 // a further condition of the heroine's update
    MapStep gateUpdates = nullptr;   // prop and enemy updates inside the gate
    MapStep beforeLayers = nullptr;  // updates outside the gate
    FlagGate layersShown{};          // background and layers drawn only while it holds
    MapStep betweenLayersAndHud = nullptr;
    MapStep betweenHeroineAndStatus = nullptr;
    MapStep afterHud = nullptr;
    MapTalkState* talk = nullptr;  // the map's talk requests, run for slots firstTalk to lastTalk
    TalkStep runTalk = nullptr;
    std::int8_t firstTalk = 0;
    std::int8_t lastTalk = 9;
    MapStep afterTalk = nullptr;
    const MapEvent* events = nullptr;  // the story events in their order
    std::int32_t eventCount = 0;
    bool firstEventOnly = false;  // only the first event whose gate holds runs
    MapStep afterAttackEffect = nullptr;
    const MapExit* exits = nullptr;
    std::int32_t exitCount = 0;
    bool exitsBeforeEvents = false;
    MapStep afterExits = nullptr;  // what a map draws itself after its exits, every tick
};

// The rows of maps 2 to 70.
extern const MapEntry g_MapRows2To70[];
extern const int g_MapRows2To70Count;
// The rows of maps 72 to 136.
extern const MapEntry g_MapRows72To136[];
extern const int g_MapRows72To136Count;

// The map whose set-up state is given; null for a state that is no map (yet).
const MapEntry* FindMapEntry(std::int32_t map);

// Tune numbers as g_BgmId holds them, each with its file.
struct Tune {
    std::int32_t id;
    const char* file;
};
inline constexpr Tune kTuneWilds{0, kMusicWilds};
inline constexpr Tune kTuneEvent{1, kMusicEvent};
inline constexpr Tune kTuneIsland{3, kMusicIsland};
inline constexpr Tune kTuneLastHall{4, kMusicLastHall};
inline constexpr Tune kTuneVillage{5, kMusicVillage};
inline constexpr Tune kTuneForestRoad{7, kMusicForestRoad};
inline constexpr Tune kTuneCave{8, kMusicCave};
inline constexpr Tune kTuneGatedVillage{11, kMusicGatedVillage};
inline constexpr Tune kTuneShip{14, kMusicShip};
inline constexpr Tune kTuneCastleTown{15, kMusicCastleTown};
inline constexpr Tune kTuneCaverns{18, kMusicCaverns};
// The deep forest's tune has a number of its own, so that a set-up never takes the cave's tune,
// which once shared 18 with it, for its own.
inline constexpr Tune kTuneMountainPass{19, kMusicMountainPass};
inline constexpr Tune kTuneBurningHouse{20, kMusicBurningHouse};
inline constexpr Tune kTuneStronghold{21, kMusicStronghold};
inline constexpr Tune kTuneBeforeTheLastFight{24, kMusicBeforeTheLastFight};
inline constexpr Tune kTuneAfterTheLastFight{26, kMusicAfterTheLastFight};
inline constexpr Tune kTuneCastle{27, kMusicCastle};
inline constexpr Tune kTuneTower{120, kMusicTower};
