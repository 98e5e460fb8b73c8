#include "story/loaders.h"

#include "shell/sound.h"
#include "story/story_state.h"

namespace {

constexpr int kOverlayPicture = 0;
// The event pictures by slot; slot 7 stays free for the events' own use.
const char* const kEventPictureFiles[kEventTextureCount] = {
    "DATA/L16.html", "DATA/G00.html", "DATA/A16.html", "DATA/A17.html", "DATA/A18.html",
    "DATA/K05.html", "DATA/G17.html", nullptr,         "DATA/L11.html",
};

void LoadOnce(PlatformWindow* window, Texture* slot, const char* file) {
    if (*slot == 0) LoadTexture(window, slot, file);
}

}  // namespace

void LoadEventResources(PlatformWindow* window) {
    for (int i = 0; i < kEventTextureCount; ++i)
        if (kEventPictureFiles[i]) LoadTexture(window, &g_EventTextures[i], kEventPictureFiles[i]);
    LoadSoundSegment(0, "DATA/G12.html", true);
}

void DrawFadeOverlay(PlatformWindow* window) {
    SetSpriteRect(g_FadeOverlay, 0, 640, 0, 480);
    SetSpriteUV(g_FadeOverlay, 0, 1, 0, 1);
    DrawSprite(window, g_EventTextures[kOverlayPicture], g_FadeOverlay);
}

void LoadSignboardTexture(PlatformWindow* window) { LoadOnce(window, &g_SignboardTexture, "DATA/G03.html"); }

void LoadInnTextures(PlatformWindow* window) {
    LoadOnce(window, &g_InnTextures[0], "DATA/K15.html");
    LoadOnce(window, &g_InnTextures[1], "DATA/A23.html");
}

void LoadShopTextures(PlatformWindow* window) {
    LoadOnce(window, &g_ShopTextures[0], "DATA/A23.html");
    LoadOnce(window, &g_ShopTextures[1], "DATA/A21.html");
    LoadOnce(window, &g_ShopTextures[2], "DATA/G04.html");
}

// The inn and the shop screens come with the town scripts; until then they close at once.
bool RunInn(PlatformWindow*, std::int32_t) { return false; }
std::int32_t RunShop(PlatformWindow*) { return 1; }
