#include "story/loaders.h"

#include "state/story_state.h"

namespace {

void LoadOnce(PlatformWindow* window, Texture* slot, const char* file) {
    if (*slot == 0) LoadTexture(window, slot, file);
}

}  // namespace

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
