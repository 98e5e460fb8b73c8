#include "menus/pause_menu.h"

#include "state/scene_state.h"
#include "engine/input.h"

Texture g_MenuTextures[kMenuTextureCount] = {};

namespace {
const bool kListed = ListTextureSlots(kReleaseMenu, 0, g_MenuTextures, kMenuTextureCount);
constexpr std::int32_t kPauseCloseDelay = 30;
}  // namespace

// The menu's pages come with the menus; until then the pause only holds the game and closes.
void OpenPauseMenu(PlatformWindow*) {}
void DrawControlsPage(PlatformWindow*) {}

void RunPauseMenu(PlatformWindow*) {
    bool pauseKey = KeyHeld(vk::kSpace) || (g_PadButtons & kPadPause) != 0;
    if (pauseKey && g_PauseKeyDelay == 0) {
        g_GameFrameNo = g_ReturnFrameNo;
        g_PauseKeyDelay = kPauseCloseDelay;
    }
}

void DrawPauseMenuCaption(PlatformWindow*) {}
