// What each field map puts into the set-up and tick skeleton of the game scene.
#pragma once
#include <cstdint>

#include "story/story_state.h"

struct PlatformWindow;

using MapStep = void (*)(PlatformWindow* window);
using MapTest = bool (*)();
using TalkStep = void (*)(PlatformWindow* window, std::int32_t slot);

// How an exit tests the (panned) scroll.
enum class ScrollTest : std::uint8_t {
    Below,      // scroll < a
    AtOrBelow,  // scroll <= a
    Above,      // scroll > a
    AtOrAbove,  // scroll >= a
    Window,     // a <= scroll <= b
    WindowOpen, // a <= scroll < b
    Exact,      // scroll == a
};

// Where the heroine stands after an exit.
enum class Arrival : std::uint8_t {
    KeepHeight,  // as she was
    Place,       // PlaceHeroine(y): her top on the 32-pixel row of y
    Top,         // her box moved to top y exactly, x kept
};

constexpr std::int32_t kStayOnMap = -1;  // an exit that moves her within the same map

struct MapExit {
    ScrollTest test;
    float a;
    float b;
    MapTest condition;  // story flags, height, door key; null: none
    std::int32_t target;  // the set-up state of the map she goes to, or kStayOnMap
    float arrivalScroll;
    Arrival arrival;
    float arrivalY;
    bool last;  // no further exit is tested this tick when it fires
};

struct MapEntry {
    std::int32_t map = 0;               // its set-up state
    MapStep ownSetUp = nullptr;         // a set-up of its own in place of the common one (the prologue)
    std::int32_t fieldInits = 1;        // InitFieldResources calls that open the set-up
    bool freesScene = false;            // g_EventActive cleared right after them
    MapStep setUp = nullptr;            // the map's extras, music and inn price, after the heroine's update
    MapTest gate = nullptr;             // a further condition of the heroine's update; null: none
    MapStep gateUpdates = nullptr;      // prop and enemy updates inside the gate
    MapStep beforeLayers = nullptr;     // updates outside the gate
    MapTest layersShown = nullptr;      // background and layers drawn only while it holds; null: always
    MapStep betweenLayersAndHud = nullptr;
    MapStep betweenHeroineAndStatus = nullptr;
    MapStep afterHud = nullptr;
    MapTalkState* talk = nullptr;       // the map's talk requests, run for slots firstTalk to lastTalk
    TalkStep runTalk = nullptr;
    std::int8_t firstTalk = 0;
    std::int8_t lastTalk = 0;
    MapStep afterTalk = nullptr;
    MapStep events = nullptr;           // the story events behind their gates
    MapStep afterAttackEffect = nullptr;
    const MapExit* exits = nullptr;
    std::int32_t exitCount = 0;
    bool exitsBeforeEvents = false;
};

// The map whose set-up state is given; null for a state that is no map (yet).
const MapEntry* FindMapEntry(std::int32_t map);
