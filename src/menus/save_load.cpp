#include "menus/save_load.h"

#include "state/scene_state.h"

Texture g_SaveScreenTextures[2] = {};

namespace {
const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 1, g_SaveScreenTextures, 2);
}  // namespace

// Saving and loading come with the menus; until then the save screen closes at once and the load
// screen backs out to the title.
void InitSaveScreen(PlatformWindow*) {}
void UpdateSaveScreen(PlatformWindow*) { g_GameFrameNo = g_ReturnFrameNo; }
void DrawSaveScreen(PlatformWindow*) {}
void InitLoadScreen(PlatformWindow*) {}
void UpdateLoadScreen(PlatformWindow*) { g_FrameNo = kTitleScene; }
void DrawLoadScreen(PlatformWindow*) {}
