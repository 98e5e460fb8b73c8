#include "scene/game_scene.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/data_files.h"
#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "field/attacks/attack_routines.h"
#include "field/background.h"
#include "field/heroine.h"
#include "field/heroine_keys.h"
#include "field/layers.h"
#include "field/movement.h"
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
#include "story/areas/maps_06_16.h"
#include "story/areas/maps_24_30.h"
#include "story/areas/maps_58_136.h"
#include "story/mechanism/dialogue.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"

std::int32_t g_TowerFloor = 0;
std::int32_t g_FloorCaptionTimer = 0;
std::uint8_t g_KeysHeldOver = 0;

namespace {

constexpr const char* kOutOfTable = "g_GameFrameNoの値が例外です。\n";
constexpr std::int32_t kPauseOpenDelay = 29;  // the tail counts the first tick itself
constexpr std::int32_t kFadeFromState = 50;   // the tail's fade shows only on the later maps
constexpr std::int32_t kNoFadeState = 87;
constexpr std::uint32_t kBossTestEntryWaitMs = 1000;
constexpr int kLongestStep = 32;  // the boost's fastest walking step, in pixels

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
        LoadTune(kMusicFightSogetsu);
        PlayMusic(kSoundSlotTune);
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

bool ExitFires(const MapExit& e, const StepSweep& step) {
    if (e.request && e.request->request[e.requestSlot] != 1) return false;
    // The step's sweep counts while nothing has moved her since it; else where she is now.
    const bool swept = g_ScrollX == step.to;
    return ExitScrollPassedOver(e, swept ? step.from : g_ScrollX, swept ? step.reach : g_ScrollX) &&
           FlagGateHolds(e.flags) && (!e.upKey || heroine_keys::UpHeld()) &&
           ExitHeightPasses(e.height, g_HeroineSprite.v[0].y) && (!e.condition || e.condition());
}

// How far her walking reached: where a wall stopped the step, as far as that wall, so that she
// standing against it has passed over every window before it. Nothing stopped her when no wall
// lies within a step.
float StepReach(float to) {
    if (g_ScrollBlocked == 0) return to;
    const float direction = heroine_keys::WalkLeft() ? 1.0f : heroine_keys::WalkRight() ? -1.0f : 0.0f;
    if (direction == 0) return to;
    float reach = to;
    for (int px = 1; px <= kLongestStep; ++px) {
        g_ScrollX = to + direction * static_cast<float>(px);
        if (HeroineHitsWall()) break;
        reach = g_ScrollX;
    }
    const bool wallFound = HeroineHitsWall();
    g_ScrollX = to;
    return wallFound ? reach : to;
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

// ---- Keys pressed for one screen ------------------------------------------------------------------
// The keys that open, answer and leave the screens. Pressed for one screen, they count on the next
// only once let go: the Space that closes the save screen does not pause the field, the C that
// leaves a shop does not jump, the X that ends a talk does not start a special, and the title's X
// does not load a slot.
struct ScreenKey {
    std::uint8_t key;
    std::uint32_t pad;
};
constexpr ScreenKey kScreenKeys[] = {
    {vk::kX, kPadConfirm}, {vk::kC, kPadBack}, {vk::kSpace, kPadPause}, {vk::kUp, kPadUp}, {vk::kDown, kPadDown},
};

bool ScreenKeyHeld(const ScreenKey& k) { return KeyHeld(k.key) || (g_PadButtons & k.pad) != 0; }
void HideScreenKey(const ScreenKey& k) {
    g_KeyState[k.key] = 0;
    g_PadButtons &= ~k.pad;
}

// At the start of a tick: a key let go counts again; one held on from the screen before is hidden.
void HideKeysHeldOver() {
    for (std::size_t i = 0; i < std::size(kScreenKeys); ++i) {
        const auto bit = static_cast<std::uint8_t>(1u << i);
        if ((g_KeysHeldOver & bit) == 0) continue;
        if (ScreenKeyHeld(kScreenKeys[i]))
            HideScreenKey(kScreenKeys[i]);
        else
            g_KeysHeldOver &= static_cast<std::uint8_t>(~bit);
    }
}

// The screen has changed: the keys held now were pressed for the one before.
void HoldKeysOver() {
    for (std::size_t i = 0; i < std::size(kScreenKeys); ++i)
        if (ScreenKeyHeld(kScreenKeys[i])) {
            g_KeysHeldOver |= static_cast<std::uint8_t>(1u << i);
            HideScreenKey(kScreenKeys[i]);
        }
}

// What the player has before her: one of the in-game screens, or the field (whichever map) with
// or without a shop, an inn, a talk or a signboard over it. (A story scene is not one: its steps let her go and
// take her again from tick to tick, on the keys she holds.)
struct Screen {
    std::int32_t state;
    bool overlay, talk;
    bool operator==(const Screen&) const = default;
};
constexpr std::int32_t kScreenStates[] = {kPauseMenuState, kSaveScreenState, kLoadScreenState,
                                          kMusicRoomState, kBossTestState,   kBossFightState};
bool IsScreenState(std::int32_t state) {
    return std::find(std::begin(kScreenStates), std::end(kScreenStates), state & ~1) != std::end(kScreenStates);
}
// Keys are held over into an in-game screen and back onto the bare field. A talk, shop or inn that
// begins on the field reads the keys as they are: its own lines are its to move on.
void NoteScreenChange(const Screen& from, const Screen& to) {
    if (from == to) return;
    if (to.state >= 0 || (!to.overlay && !to.talk))
        HoldKeysOver();
    else
        g_KeysHeldOver = 0;
}
// The boards a map shows when Up is pressed before them.
const SignSpot* const kSignboards[] = {&g_Map16Sign, &g_Map24Sign,  &g_Map30Sign, &g_Map72Sign,
                                       &g_Map96Sign, &g_Map106Sign, &g_Map108Sign};

bool TalkRunning() {
    for (const SignSpot* sign : kSignboards)
        if (sign->open == 1) return true;
    const MapEntry* m = FindMapEntry(g_GameFrameNo & ~1);
    if (!m || !m->talk) return false;
    for (int slot = m->firstTalk; slot <= m->lastTalk; ++slot)
        if (m->talk->request[slot] == 1) return true;
    return false;
}
Screen ScreenNow() {
    const std::int32_t state = g_GameFrameNo;
    // The boss test's grid runs in the odd state after its entry.
    if (IsScreenState(state)) return {state == kBossSelectState ? kBossTestState : state & ~1, false, false};
    return {-1, g_OverlayMode != kOverlayNone, TalkRunning()};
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
    if (m.placedTop >= 0) PlaceHeroine(m.placedTop);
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
    StepSweep step{g_ScrollX, g_ScrollX, g_ScrollX};
    if (FlagGateHolds(m.layersShown)) {
        DrawFieldBackground(window);
        ScrollAndDrawGroundLayer(window);
        step.to = step.reach = g_ScrollX;
        if (step.to == std::trunc(step.from)) step.reach = StepReach(step.to);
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
    RunMapExits(window, m.exits, m.exitCount, step);
    Call(m.afterExits, window);
    if (m.exitsBeforeEvents) RunMapEvents(window, m);
}

void RunMapExits(PlatformWindow* window, const MapExit* exits, int count, StepSweep step) {
    for (int i = 0; i < count; ++i) {
        const MapExit& e = exits[i];
        if (!ExitFires(e, step)) continue;
        TakeExit(window, e);
        if (e.last) return;
        // A later exit sees where this one brought her, not the way she came.
        step = {g_ScrollX, g_ScrollX, g_ScrollX};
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
    HideKeysHeldOver();
    // A screen entered from outside the game scene (the title's load list) finds the title's keys.
    if (IsScreenState(g_GameFrameNo) && (g_GameFrameNo & 1) == 0) HoldKeysOver();
    // The camera pan shifts the whole tick; an arrival written during it is shifted back too.
    const float entryPan = g_CameraPanX;
    g_ScrollX += entryPan;
    const Screen before = ScreenNow();
    RunState(window);
    const Screen afterState = ScreenNow();
    NoteScreenChange(before, afterState);
    RunSceneTail(window);
    NoteScreenChange(afterState, ScreenNow());
    g_ScrollX -= entryPan;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_TowerFloor, g_FloorCaptionTimer, g_KeysHeldOver);
