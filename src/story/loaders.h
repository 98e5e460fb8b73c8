// The story's pictures and screens that field play opens: event pictures, the fade overlay, the
// signboard, inn and shop.
#pragma once
#include <cstdint>

struct PlatformWindow;

// The event pictures and the prologue tune (into sound slot 0, not started); loads again each call.
void LoadEventResources(PlatformWindow* window);
// The fade overlay over the whole screen in its own vertex colour.
void DrawFadeOverlay(PlatformWindow* window);
// Each loads its pictures only while they are not loaded yet.
void LoadSignboardTexture(PlatformWindow* window);
void LoadInnTextures(PlatformWindow* window);
void LoadShopTextures(PlatformWindow* window);
// One tick of the inn: true while it goes on.
bool RunInn(PlatformWindow* window, std::int32_t price);
// One tick of the shop: 1 once the player leaves.
std::int32_t RunShop(PlatformWindow* window);
