#include "menus/extras.h"

#include "field/game_scene.h"
#include "field/heroine.h"
#include "field/heroine_state.h"
#include "field/tile_layers.h"
#include "shell/input.h"
#include "shell/scene.h"
#include "story/story_state.h"

Texture g_MusicRoomTextures[12] = {};
Texture g_BossPortraitSheets[3] = {};

namespace {
const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 1, g_MusicRoomTextures, 12) &&
                     ListTextureSlots(kReleaseMusicRoomSaveBossTest, 2, g_BossPortraitSheets, 3);
constexpr std::uint8_t kTitleScene = 0;
constexpr std::int32_t kBossSelectState = 27;
constexpr float kArenaScroll = -512;
constexpr float kArenaFloorTop = 320;
}  // namespace

// The music room comes with the extras; until then it leaves at once.
void InitMusicRoom(PlatformWindow*) {}
void UpdateMusicRoom(PlatformWindow*) { g_FrameNo = kTitleScene; }
void DrawMusicRoom(PlatformWindow*) {}

// The boss test's grid and fights come with the extras; until then the back key leaves, and a
// fight puts the heroine in the arena until she falls.
void LoadBossPortraitSheets(PlatformWindow*) {}

void RunBossSelectGrid(PlatformWindow*) {
    if (KeyHeld(vk::kC) || (g_PadButtons & kPadBack) != 0) g_FrameNo = kTitleScene;
}

void DrawBossSelectCaption(PlatformWindow*) {}

void InitBossTestFight(PlatformWindow*) {
    PlaceHeroine(kArenaFloorTop);
    g_ScrollX = kArenaScroll;
    g_EventActive = 0;
    g_Hp = g_MaxHp;
}

void UpdateBossTestFight(PlatformWindow*) {
    if (g_Hp < 1) {
        g_Hp = 1;
        g_GameFrameNo = kBossSelectState;
    }
}

void DrawBossTestFight(PlatformWindow*) {}
