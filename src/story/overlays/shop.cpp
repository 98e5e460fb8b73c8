/*
 * Runs the shop one tick per RunShop call on state kept in globals: the stock rows, the cursor,
 * the key latch and the refusal timer. A door fills the rows through OpenShop or OpenShopRun,
 * which then only set the overlay mode. A tick draws the rows, moves the cursor, tries to buy and,
 * unless the player leaves, renews the latch, so the latch seen by the earlier steps is the
 * previous tick's.
 */
#include "story/overlays/shop.h"

#include <cstdio>

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "state/heroine_state.h"
#include "state/story_state.h"

std::int32_t g_ShopStock[kShopRows] = {kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow,
                                       kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow, kShopEmptyRow};
std::int32_t g_ShopCursor = 0;
std::int32_t g_ShopKeyLatch = 0;
std::int32_t g_ShopMessageTimer = 0;
Sprite g_ShopWindowQuad = PictureBox(0, 0, 640, 384);
Sprite g_ShopCursorQuad = PictureBox(0, 0, 32, 32);
Sprite g_ShopIconQuad = PictureBox(0, 0, 32, 32);

namespace {

constexpr SheetColumns kIconColumns{0, 0.5f};  // the icons' half of their sheet

struct Goods {
    const char* name;
    const char* effect;  // between the price and how many she carries
    std::int32_t price;
};

// The item number is the index here and in g_ItemCount, and the icon band is derived from it too,
// so a row put in the middle would renumber the goods after it.
const Goods kGoods[kItemKinds] = {
    {"薬草", "「ＨＰ５％回復」(最大値500)", 100},
    {"おにぎり", "「ＨＰ10％回復」(最大値1000)", 250},
    {"薬", "「ＨＰ20％回復」(最大値2000)", 600},
    {"赤カブ", "「ＨＰ40％回復」(最大値4000)", 1400},
    {"青魚", "「ＨＰ50％回復」(最大値5000)", 1800},
    {"団子", "「ＨＰ５％回復」(最大値無し)", 500},
    {"金平糖", "「ＨＰ10％回復」(最大値無し)", 1250},
    {"青薬草", "「ＨＰ20％回復」(最大値無し)", 3000},
    {"赤唐辛子", "「ＨＰ40％回復」(最大値無し)", 7000},
    {"青唐辛子", "「ＨＰ50％回復」(最大値無し)", 9000},
    {"釣り針", "「必殺2上げる」", 500},
    {"緑蛇", "「必殺4上げる」", 1100},
    {"灰蛇", "「必殺8上げる」", 1600},
    {"赤い実", "「必殺16上げる」", 2300},
    {"特効薬もどき", "「必殺32上げる」", 2900},
};

enum ShopPicture { kWindowPic, kIconPic, kCursorPic };
constexpr int kRowHeight = 32;
constexpr float kIconBand = 1.0f / 16;
constexpr std::uint32_t kInk = 0xFF000000, kNameInk = 0xFF329B32, kRed = 0xFFFF0000;
constexpr int kDimmed = 100;

char g_RowText[160];

// A door may store any number in a row, so kGoods and g_ItemCount are indexed only after this
// test.
bool Sold(std::int32_t item) { return item >= 0 && item < kItemKinds; }

// The icon sheet's band of an item: its own for the goods, the blank or spare ones for the rest;
// a number beyond them keeps the band of the row before.
void SetIconBand(std::int32_t item) {
    int band = -1;
    if (Sold(item))
        band = item + 1;
    else if (item == 15 || item == kShopEmptyRow)
        band = 0;
    else if (item >= 16 && item <= 18)
        band = item - 15;
    // A band is a sixteenth of the sheet: item 0 takes band 1, v 0.0625 to 0.125, and item 14 band
    // 15, ending at 1. Items 16 to 18 get bands 1 to 3, the same as items 0 to 2.
    if (band >= 0) Pose(g_ShopIconQuad, OnRow(kIconColumns, kIconBand * band, kIconBand * (band + 1)));
}

void DrawRow(PlatformWindow* window, int r) {
    const std::int32_t item = g_ShopStock[r];
    // Row 0 is written at y 32 and row 9 at 320, which leaves the top line for the selected name
    // and y 352 for the message.
    const int y = kRowHeight * r;
    SetIconBand(item);
    if (Sold(item)) {
        if (r == g_ShopCursor) DrawString(kGoods[item].name, 96, 0, kNameInk);
        std::snprintf(g_RowText, sizeof g_RowText, "%d円%s持っている数…%d", kGoods[item].price, kGoods[item].effect,
                      g_ItemCount[item]);
        DrawString(g_RowText, 64, y + kRowHeight, kInk);
    } else if (item == kShopEmptyRow) {
        DrawString("****円", 192, y + 42, kInk);
    }
    // The rows share one icon quad, so colour and place are set before each draw; otherwise a row
    // would keep those of the row above.
    if (r == g_ShopCursor)
        SetSpriteRGB(g_ShopIconQuad, 255, 255, 255);
    else
        SetSpriteRGB(g_ShopIconQuad, kDimmed, kDimmed, kDimmed);
    SetSpritePos(g_ShopIconQuad, 32, static_cast<float>(y + kRowHeight));
    DrawSprite(window, g_ShopTextures[kIconPic], g_ShopIconQuad);
}

void MoveCursor(PlatformWindow* window) {
    if (menu_keys::UpHeld() && g_ShopCursor != 0 && g_ShopKeyLatch == 0) --g_ShopCursor;
    if (menu_keys::DownHeld() && g_ShopCursor != kShopRows - 1 && g_ShopKeyLatch == 0) ++g_ShopCursor;
    SetSpritePos(g_ShopCursorQuad, 0, static_cast<float>(kRowHeight * g_ShopCursor + kRowHeight));
    DrawSprite(window, g_ShopTextures[kCursorPic], g_ShopCursorQuad);
}

void Buy() {
    if (!menu_keys::ConfirmHeld() || g_ShopKeyLatch != 0) return;
    // The cursor has already moved this tick: Down and X pressed together buy from the row just
    // reached.
    const std::int32_t item = g_ShopStock[g_ShopCursor];
    if (!Sold(item)) return;
    // At 99 carried one more can be bought; at 100, or short of money, nothing changes hands and
    // the refusal starts.
    if (g_Money >= kGoods[item].price && g_ItemCount[item] < kMostOfAnItemCarried) {
        ++g_ItemCount[item];
        g_Money -= kGoods[item].price;
    } else {
        g_ShopMessageTimer = kShopRefusalTicks;
    }
}

}  // namespace

std::int32_t ShopPrice(std::int32_t item) { return Sold(item) ? kGoods[item].price : 0; }

void OpenShopRun(std::int32_t first) {
    for (int r = 0; r < kShopRows; ++r) g_ShopStock[r] = first + r;
    g_OverlayMode = kOverlayShopOpening;
}

void OpenShop(const std::int32_t (&rows)[kShopRows]) {
    for (int r = 0; r < kShopRows; ++r) g_ShopStock[r] = rows[r];
    g_OverlayMode = kOverlayShopOpening;
}

void LoadShopTextures(PlatformWindow* window) {
    const char* const files[] = {kPictureShopWindow, kPictureItemIcons, kPictureShopCursor};
    for (int i = 0; i < 3; ++i)
        if (g_ShopTextures[i] == 0) LoadTexture(window, &g_ShopTextures[i], files[i]);
}

std::int32_t RunShop(PlatformWindow* window) {
    g_EventActive = 1;
    DrawSprite(window, g_ShopTextures[kWindowPic], g_ShopWindowQuad);
    for (int r = 0; r < kShopRows; ++r) DrawRow(window, r);
    MoveCursor(window);
    Buy();
    if (menu_keys::BackHeld() && g_ShopKeyLatch == 0) return 1;
    // One latch serves all three keys: while X is held, the arrows and C are ignored as well,
    // until a tick has found all three released.
    g_ShopKeyLatch = menu_keys::UpHeld() || menu_keys::DownHeld() || menu_keys::ConfirmHeld() ? 1 : 0;
    if (g_ShopMessageTimer == 0) {
        DrawString("らっしゃい。", 64, 352, kRed);
    } else {
        DrawString("お金が足りないかこれ以上持てません。", 64, 352, kRed);
        // Buy sets the timer earlier in the same tick, so 30 gives that tick and 29 more.
        --g_ShopMessageTimer;
    }
    return 0;
}

namespace {
const StartValues kStartValues(g_ShopStock, g_ShopCursor, g_ShopKeyLatch, g_ShopMessageTimer, g_ShopWindowQuad,
                               g_ShopCursorQuad, g_ShopIconQuad);
}  // namespace
