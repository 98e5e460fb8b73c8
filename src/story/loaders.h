// The story's screens that field play opens: the signboard, inn and shop.
#pragma once
#include <cstdint>

struct PlatformWindow;

// Each loads its pictures only while they are not loaded yet.
void LoadSignboardTexture(PlatformWindow* window);
void LoadInnTextures(PlatformWindow* window);
void LoadShopTextures(PlatformWindow* window);
// One tick of the inn: true while it goes on.
bool RunInn(PlatformWindow* window, std::int32_t price);
// One tick of the shop: 1 once the player leaves.
std::int32_t RunShop(PlatformWindow* window);
