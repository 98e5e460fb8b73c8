#include "scene/game_scene.h"

#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "field/attacks/attack_routines.h"
#include "field/background.h"
#include "field/heroine.h"
#include "field/heroine_keys.h"
#include "field/layers.h"
#include "field/status_hud.h"
#include "menus/boss_test.h"
#include "menus/music_room.h"
#include "menus/pause_menu.h"
#include "menus/save_load.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "scene/game_over.h"
#include "scene/map_table.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/tune.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"

std::int32_t g_TowerFloor = 0;
std::int32_t g_FloorCaptionTimer = 0;

namespace {

constexpr const char* kOutOfTable = "g_GameFrameNoの値が例外です。\n";
constexpr std::int32_t kPauseOpenDelay = 29;  // the tail counts the first tick itself
constexpr std::int32_t kFadeFromState = 50;   // the tail's fade shows only on the later maps
constexpr std::int32_t kNoFadeState = 87;
constexpr std::uint32_t kBossTestEntryWaitMs = 1000;

float HeroineBottom() { return g_HeroineSprite.v[2].y; }

void Call(MapStep step, PlatformWindow* window) {
    if (step) step(window);
}

// The music room and the boss test stand on the arena with the heroine ready.
void SetUpArena(PlatformWindow* window) {
    SelectFieldBackground();
    FieldMapHook(window);
    CopyArenaLayers();
    UpdateHeroine(window);
    UpdatePortrait();
    LoadHeroineTextures(window);
    LoadHudTextures(window);
}

void DrawFieldAndHud(PlatformWindow* window) {
    DrawFieldBackground(window);
    ScrollAndDrawGroundLayer(window);
    DrawObjectLayer(window);
    DrawHudFrame(window);
    DrawHeroine(window);
    UpdateStatusAndDrawHud(window);
    DrawWeaponPanelAndGauge(window);
}

void RunBossSelection(PlatformWindow* window) {
    RunBossSelectGrid(window);
    DrawBossSelectCaption(window);
    // A confirm key still held from the entry is ignored until it has been let go once.
    if (KeyHeld(vk::kX) || (g_PadButtons & kPadConfirm) != 0) {
        if (g_BossTestLatch == 1) {
            g_GameFrameNo = kBossFightState;
            g_BossTestLatch = 0;
        }
    } else {
        g_BossTestLatch = 1;
    }
}

void RunBossTestFight(PlatformWindow* window) {
    UpdateBossTestFight(window);
    UpdateHeroine(window);
    UpdatePortrait();
    DrawFieldAndHud(window);
    DrawBossTestFight(window);
    DrawAttackEffect(window);
}

// The in-game screens; false for a state that is not one of them.
bool RunScreenState(PlatformWindow* window, std::int32_t state) {
    switch (state) {
    case kPauseMenuState:
        OpenPauseMenu(window);
        DrawControlsPage(window);
        g_GameFrameNo = kPauseMenuRunState;
        [[fallthrough]];
    case kPauseMenuRunState:
        RunPauseMenu(window);
        DrawPauseMenuCaption(window);
        FieldMapHook(window);
        return true;
    case kSaveScreenState:
        InitSaveScreen(window);
        g_GameFrameNo = kSaveScreenRunState;
        [[fallthrough]];
    case kSaveScreenRunState:
        UpdateSaveScreen(window);
        DrawSaveScreen(window);
        return true;
    case kLoadScreenState:
        InitLoadScreen(window);
        g_GameFrameNo = kLoadScreenRunState;
        [[fallthrough]];
    case kLoadScreenRunState:
        UpdateLoadScreen(window);
        DrawLoadScreen(window);
        return true;
    case kMusicRoomState:
        InitFieldResources(window);
        InitMusicRoom(window);
        g_GameFrameNo = kMusicRoomRunState;
        InitFieldResources(window);
        SetUpArena(window);
        [[fallthrough]];
    case kMusicRoomRunState:
        UpdateMusicRoom(window);
        DrawMusicRoom(window);
        return true;
    case kBossTestState:
        InitFieldResources(window);
        LoadBossPortraitSheets(window);
        KeepGameForBossTest();
        g_GameFrameNo = kBossSelectState;
        ClockSleepMs(kBossTestEntryWaitMs);
        LoadTune("DATA/G31.html");
        PlayMusic(kTuneSlot);
        [[fallthrough]];
    case kBossSelectState: RunBossSelection(window); return true;
    case kBossFightState:
        InitFieldResources(window);
        SetUpArena(window);
        InitBossTestFight(window);
        g_GameFrameNo = kBossFightRunState;
        [[fallthrough]];
    case kBossFightRunState: RunBossTestFight(window); return true;
    default: return false;
    }
}

bool ExitFires(const MapExit& e) {
    if (e.request && e.request->request[e.requestSlot] != 1) return false;
    return ExitScrollPasses(e, g_ScrollX) && FlagGateHolds(e.flags) && (!e.upKey || heroine_keys::UpHeld()) &&
           ExitHeightPasses(e.height, g_HeroineSprite.v[0].y) && (!e.condition || e.condition());
}

void TakeExit(PlatformWindow* window, const MapExit& e) {
    if (e.target != kStayOnMap) g_GameFrameNo = e.target;
    g_ScrollX = e.arrivalScroll;
    if (e.arrival == Arrival::Place) PlaceHeroine(e.arrivalY);
    if (e.arrival == Arrival::Top) SetSpritePos(g_HeroineSprite, g_HeroineSprite.v[0].x, e.arrivalY);
    if (e.request) e.request->request[e.requestSlot] = 0;
    Call(e.alsoDoes, window);
    DrawLoadingScreen(window, nullptr);
}

void RunMapEvents(PlatformWindow* window, const MapEntry& m) {
    for (int i = 0; i < m.eventCount; ++i) {
        const MapEvent& e = m.events[i];
        if (!FlagGateHolds(e.flags) || (e.condition && !e.condition())) continue;
        e.run(window);
        if (m.firstEventOnly) return;
    }
}

void RunTalkRequests(PlatformWindow* window, const MapEntry& m) {
    if (m.talk && m.runTalk) RunTalkSlots(window, *m.talk, m.runTalk, m.firstTalk, m.lastTalk);
}

void RunOverlay(PlatformWindow* window) {
    switch (g_OverlayMode) {
    case kOverlayInnOpening:
        LoadInnTextures(window);
        g_OverlayMode = kOverlayInn;
        break;
    case kOverlayInn:
        if (!RunInn(window, g_InnPrice)) {
            g_EventActive = 0;
            g_OverlayMode = kOverlayNone;
        }
        break;
    case kOverlayShopOpening:
        LoadShopTextures(window);
        g_OverlayMode = kOverlayShop;
        break;
    case kOverlayShop:
        if (RunShop(window) != 0) {
            g_EventActive = 0;
            g_OverlayMode = kOverlayNone;
        }
        break;
    default: break;
    }
}

bool PauseMayOpen() {
    const bool pauseKey = KeyHeld(vk::kSpace) || (g_PadButtons & kPadPause) != 0;
    const bool screenUp = g_GameFrameNo == kSaveScreenRunState || g_GameFrameNo == kLoadScreenRunState ||
                          g_GameFrameNo == kMusicRoomRunState;
    return pauseKey && g_PauseKeyDelay == 0 && !screenUp && g_OverlayMode == kOverlayNone &&
           HeroineBottom() < kFieldViewBottom && g_Hp > 0;
}

void RunState(PlatformWindow* window) {
    const std::int32_t state = g_GameFrameNo;
    if (static_cast<std::uint32_t>(state) > kLastGameState || state == 20 || state == 21) {
        DebugOut(kOutOfTable);
        return;
    }
    if (RunScreenState(window, state)) return;
    const MapEntry* map = FindMapEntry(state & ~1);
    if (!map) {
        DebugOut(kOutOfTable);
        return;
    }
    if ((state & 1) == 0) MapSetUp(window, *map);
    MapTick(window, *map);
}

}  // namespace

void MapSetUp(PlatformWindow* window, const MapEntry& m) {
    if (m.ownSetUp) {
        m.ownSetUp(window);
        return;
    }
    for (int i = 0; i < m.fieldInits; ++i) InitFieldResources(window);
    if (m.freesScene) g_EventActive = 0;
    SelectFieldBackground();
    FieldMapHook(window);
    CopyMapLayers(m.map);
    Call(m.patchLayers, window);
    UpdateHeroine(window);
    UpdatePortrait();
    LoadHeroineTextures(window);
    LoadHudTextures(window);
    Call(m.setUp, window);
    g_GameFrameNo = g_ReturnFrameNo = m.map + 1;
}

void MapTick(PlatformWindow* window, const MapEntry& m) {
    if (g_EventActive == 0 && FlagGateHolds(m.gate)) {
        UpdateHeroine(window);
        UpdatePortrait();
        Call(m.gateUpdates, window);
    }
    Call(m.beforeLayers, window);
    if (FlagGateHolds(m.layersShown)) {
        DrawFieldBackground(window);
        ScrollAndDrawGroundLayer(window);
        DrawObjectLayer(window);
    }
    Call(m.betweenLayersAndHud, window);
    DrawHudFrame(window);
    DrawHeroine(window);
    Call(m.betweenHeroineAndStatus, window);
    UpdateStatusAndDrawHud(window);
    DrawWeaponPanelAndGauge(window);
    Call(m.afterHud, window);
    RunTalkRequests(window, m);
    Call(m.afterTalk, window);
    if (!m.exitsBeforeEvents) RunMapEvents(window, m);
    DrawAttackEffect(window);
    Call(m.afterAttackEffect, window);
    RunMapExits(window, m.exits, m.exitCount);
    Call(m.afterExits, window);
    if (m.exitsBeforeEvents) RunMapEvents(window, m);
}

void RunMapExits(PlatformWindow* window, const MapExit* exits, int count) {
    for (int i = 0; i < count; ++i) {
        const MapExit& e = exits[i];
        if (!ExitFires(e)) continue;
        TakeExit(window, e);
        if (e.last) return;
    }
}

void RunTalkSlots(PlatformWindow* window, MapTalkState& talk, TalkStep run, int first, int last) {
    for (int slot = first; slot <= last; ++slot)
        if (talk.request[slot] == 1) run(window, slot);
}

void RunSceneTail(PlatformWindow* window) {
    if (g_GameFrameNo > kFadeFromState && g_GameFrameNo != kNoFadeState && g_FadeOverlay.v[0].diffuse != 0)
        DrawFadeOverlay(window);
    if (PauseMayOpen()) {
        g_ReturnFrameNo = g_GameFrameNo;
        g_GameFrameNo = kPauseMenuState;
        g_PauseKeyDelay = kPauseOpenDelay;
    } else {
        RunOverlay(window);
        g_PauseKeyDelay = g_PauseKeyDelay > 0 ? g_PauseKeyDelay - 1 : 0;
    }
    // Hit points still to be filled (a new or carried-over game, before its first status step) are
    // not a death.
    const bool spent = g_Hp <= 0 && g_HpFilled != 0;
    if (HeroineBottom() >= kFieldViewBottom || spent) RunGameOver(window);
}

void RunGameScene(PlatformWindow* window) {
    // The camera pan shifts the whole tick; an arrival written during it is shifted back too.
    const float entryPan = g_CameraPanX;
    g_ScrollX += entryPan;
    RunState(window);
    RunSceneTail(window);
    g_ScrollX -= entryPan;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_TowerFloor, g_FloorCaptionTimer);
