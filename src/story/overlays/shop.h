// The shop: ten rows of goods with their prices and the heroine's counts; X buys one of the row
// under the cursor, C leaves.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

struct PlatformWindow;

constexpr int kShopRows = 10;
constexpr std::int32_t kShopEmptyRow = 19;  // "****円"
constexpr std::int32_t kMostOfAnItemCarried = 100;
constexpr std::int32_t kShopRefusalTicks = 30;

extern std::int32_t g_ShopStock[kShopRows];  // item numbers, top row first; the door writes all ten
extern std::int32_t g_ShopCursor;
extern std::int32_t g_ShopKeyLatch;      // 1 while Up, Down or X is held: one action per press
extern std::int32_t g_ShopMessageTimer;  // ticks the refusal still shows
extern Sprite g_ShopWindowQuad;
extern Sprite g_ShopCursorQuad;
extern Sprite g_ShopIconQuad;

// The price of an item the shop sells; 0 for a row that cannot be bought.
std::int32_t ShopPrice(std::int32_t item);
// A door's stock: row r holds first + r; then the shop opens on the next scene tail.
void OpenShopRun(std::int32_t first);
// The stock of the village shops that sell only herbs.
// clang-format off
inline constexpr std::int32_t kShopHerbsOnly[kShopRows] =
    {0, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow,
     kShopEmptyRow, kShopEmptyRow};
// clang-format on
// A door's stock as ten rows given whole.
void OpenShop(const std::int32_t (&rows)[kShopRows]);

// The shop's pictures, each only while its slot is empty.
void LoadShopTextures(PlatformWindow* window);
// One tick of the shop: 1 on the tick the player leaves, else 0.
std::int32_t RunShop(PlatformWindow* window);
