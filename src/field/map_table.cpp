#include "field/map_table.h"

#include <iterator>

#include "bosses/bosses.h"
#include "enemies/roamers.h"
#include "field/background.h"
#include "field/field_resources.h"
#include "field/game_scene.h"
#include "field/heroine.h"
#include "field/status_hud.h"
#include "field/tile_layers.h"
#include "story/event_flags.h"
#include "story/loaders.h"
#include "story/mechanism/dialogue.h"
#include "story/story_events.h"

namespace {

bool Flag(int n) { return g_EventFlags[n] != 0; }

// Map 2, the prologue: the heroine is staged by the prologue's event, not placed by the map.
void SetUpMap2(PlatformWindow* w) {
    InitFieldResources(w);
    SelectFieldBackground();
    LoadHeroineTextures(w);
    FieldMapHook(w);
    LoadHudTextures(w);
    LoadRoamerA(w);
    LoadRoamerB(w);
    g_GameFrameNo = g_ReturnFrameNo = 3;
    LoadEventResources(w);
    CopyMapLayers(2);
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 255);
}

void UpdateMap2Roamers(PlatformWindow* w) {
    UpdateRoamerA(w);
    UpdateRoamerB(w);
}

void DrawMap2Roamers(PlatformWindow* w) {
    DrawRoamerA(w);
    DrawRoamerB(w);
}

void RunMap2Prologue(PlatformWindow* w) {
    if (!Flag(0)) RunPrologueEvent(w);
}

// Map 4, the village road.
constexpr std::int32_t kMap4RoamerHp = 500;
constexpr float kMap4Boss2X = 410;
constexpr float kMap4Boss2Y = 320;

void SetUpMap4(PlatformWindow* w) {
    if (!Flag(45)) {
        SetupRoamers4(w);
        for (Roamer& r : g_Roamers) ReviveEnemy(&r.stats.hp, kMap4RoamerHp, &r.dead);
    }
    if (Flag(2) && !Flag(3)) {
        InitBoss02(w);
        g_BossRec02.worldX = kMap4Boss2X;
        g_BossRec02.worldY = kMap4Boss2Y;
        SetSpriteUV(g_BossRec02.body, 0, 0.125f, 0, 0.125f);
    }
    // The village tune is loaded at every visit but only plays once the story has begun.
    LoadTune("DATA/A11.html");
    if (Flag(1)) StartTune(0);
    DrawSprite(w, g_EventTextures[kEventTextureMap4Overlay], g_FadeOverlay);
}

bool Map4RoamersAbout() { return !Flag(45); }
void UpdateMap4Roamers(PlatformWindow* w) {
    if (Map4RoamersAbout()) UpdateRoamers4(w);
}
void DrawMap4Roamers(PlatformWindow* w) {
    if (Map4RoamersAbout()) DrawRoamers4(w);
}
bool Map4Shown() { return Flag(1); }

void RunMap4Events(PlatformWindow* w) {
    if (!Flag(1)) StoryEvent02(w);
    if (Flag(2) && !Flag(3)) StoryEvent04(w);
}

bool Map4LowerRoadOpen() { return Flag(4); }

const MapExit kMap4Exits[] = {
    {ScrollTest::Below, -5140, 0, nullptr, 6, -128, Arrival::KeepHeight, 0, false},
    {ScrollTest::Window, -100, -84, Map4LowerRoadOpen, 96, -7316, Arrival::KeepHeight, 0, false},
};

const MapEntry kMapTable[] = {
    {.map = 2, .ownSetUp = SetUpMap2, .gateUpdates = UpdateMap2Roamers,
     .betweenHeroineAndStatus = DrawMap2Roamers, .afterAttackEffect = RunMap2Prologue},
    {.map = 4, .fieldInits = 2, .freesScene = true, .setUp = SetUpMap4, .gateUpdates = UpdateMap4Roamers, .layersShown = Map4Shown,
     .afterHud = DrawMap4Roamers, .events = RunMap4Events, .exits = kMap4Exits, .exitCount = std::size(kMap4Exits),
     .exitsBeforeEvents = true},
};

}  // namespace

const MapEntry* FindMapEntry(std::int32_t map) {
    for (const MapEntry& m : kMapTable)
        if (m.map == map) return &m;
    return nullptr;
}
