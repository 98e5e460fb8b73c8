// The items and the item page: fifteen items in three rows of five, each with its count; X uses
// the one under the cursor. Ten heal a share of the most hit points, five fill the spirit gauge.
#include <climits>
#include <cstdio>

#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "menus/pause_menu.h"
#include "state/heroine_state.h"

namespace {

struct ItemRule {
    const char* description;  // a healing item's takes the amount it heals now
    double share;             // of the most hit points, for a healing item
    std::int32_t cap;         // the most it heals (0: no limit)
    float gauge;              // what a gauge item adds
};

// UseHerb, UseRiceBall, UseMedicine, UseRedTurnip, UseBlueFish, UseDumpling, UseSugarCandy,
// UseBlueHerb, UseRedChili, UseGreenChili, UseFishHook, UseGreenSnake, UseGreySnake, UseRedBerry,
// UseWonderDrug, in the order of the item numbers.
constexpr ItemRule kItems[kItemKinds] = {
    {"薬草：ＨＰを%d回復する。最大値500。", 0.05, 500, 0},
    {"おにぎり：ＨＰを%d回復する。最大値1000。", 0.1, 1000, 0},
    {"薬：ＨＰを%d回復する。最大値2000。", 0.2, 2000, 0},
    {"赤カブ：ＨＰを%d回復する。最大値4000。", 0.4, 4000, 0},
    {"青魚：ＨＰを%d回復する。最大値5000。", 0.5, 5000, 0},
    {"団子：ＨＰを%d回復する。最大値無し。", 0.05, 0, 0},
    {"金平糖：ＨＰを%d回復する。最大値無し。", 0.1, 0, 0},
    {"青薬草：ＨＰを%d回復する。最大値無し。", 0.2, 0, 0},
    {"赤唐辛子：ＨＰを%d回復する。最大値無し。", 0.4, 0, 0},
    {"青唐辛子：ＨＰを%d回復する。最大値無し。", 0.5, 0, 0},
    {"釣り針：必殺メーターを２増やす。", 0, 0, 2},
    {"緑蛇：必殺メーターを４増やす。", 0, 0, 4},
    {"灰蛇：必殺メーターを８増やす。", 0, 0, 8},
    {"赤い実：必殺メーターを16増やす。", 0, 0, 16},
    {"特効薬：必殺メーターを32増やす。", 0, 0, 32},
};

constexpr int kPerRow = 5;
constexpr int kLastItem = kItemKinds - 1;
constexpr std::int32_t kMostOfAnItem = 100;
constexpr std::int32_t kUseRepeat = 10, kMoveRepeat = 10, kBackRepeat = 9;
constexpr float kIconBand = 1.0f / 16;
constexpr SheetColumns kIconColumns{0, 0.5f};  // the left half of each band
// The three lines above the grid, one line of the font and a gap apart, clear of the panel's top
// edge and of the cursor at y 140.
constexpr int kTopLinesX = 150;
constexpr int kHpLineY = 48, kGaugeLineY = 70, kDescriptionY = 92;
constexpr std::uint32_t kInk = 0xFF000000, kRed = 0xFFFF0000;

char g_TextBuffer[128];

bool IsGaugeItem(int item) { return kItems[item].gauge > 0; }

void DrawGrid(PlatformWindow* window) {
    for (int i = 0; i < kItemKinds; ++i) {
        const int r = i / kPerRow, c = i % kPerRow;
        const float band = g_ItemCount[i] == 0 ? 0 : kIconBand * static_cast<float>(i + 1);
        Pose(g_ItemIconQuad, OnRow(kIconColumns, band, band + kIconBand));
        std::snprintf(g_TextBuffer, sizeof g_TextBuffer, "×%2d", g_ItemCount[i]);
        DrawString(g_TextBuffer, 180 + 90 * c, 190 + 80 * r, kInk);
        SetSpritePos(g_ItemIconQuad, static_cast<float>(150 + 90 * c), static_cast<float>(180 + 80 * r));
        DrawSprite(window, g_MenuTextures[kItemIconsPic], g_ItemIconQuad);
    }
}

void UseOrDescribe(int k) {
    SetSpritePos(g_ItemCursorQuad, static_cast<float>(150 + 90 * (k % kPerRow)),
                 static_cast<float>(140 + 80 * (k / kPerRow)));
    const bool confirm = menu_keys::ConfirmHeld();
    if (confirm && g_ItemCount[k] > 0 && g_MenuRepeat <= 0) {
        UseItem(k);
        g_MenuRepeat = kUseRepeat;
    } else if (confirm && g_MenuRepeat <= 0) {
        DrawString("＊持ってません＊", 200, 220, kRed);
    }
    if (g_ItemCount[k] <= 0) return;
    if (IsGaugeItem(k)) {
        DrawString(kItems[k].description, kTopLinesX, kDescriptionY, kInk);
    } else {
        std::snprintf(g_TextBuffer, sizeof g_TextBuffer, kItems[k].description, ItemHealAmount(k));
        DrawString(g_TextBuffer, kTopLinesX, kDescriptionY, kInk);
    }
}

void MoveItemCursor() {
    if (menu_keys::RightHeld() && g_ItemCursor != kLastItem && g_MenuRepeat <= 0) {
        ++g_ItemCursor;
        g_MenuRepeat = kMoveRepeat;
    }
    if (menu_keys::LeftHeld() && g_ItemCursor != 0 && g_MenuRepeat <= 0) {
        --g_ItemCursor;
        g_MenuRepeat = kMoveRepeat;
    }
}

}  // namespace

std::int32_t ItemHealAmount(int item) {
    const ItemRule& rule = kItems[item];
    if (IsGaugeItem(item)) return 0;
    std::int32_t amount = static_cast<std::int32_t>(g_MaxHp * rule.share);
    if (rule.cap > 0 && amount > rule.cap) amount = rule.cap;
    return amount;
}

void UseItem(int item) {
    const ItemRule& rule = kItems[item];
    if (IsGaugeItem(item)) {
        float right = g_GaugeBar.v[1].x + rule.gauge;
        if (right > kGaugeFullX) right = kGaugeFullX;
        g_GaugeBar.v[1].x = g_GaugeBar.v[2].x = right;
    } else {
        const std::int64_t hp = static_cast<std::int64_t>(g_Hp) + ItemHealAmount(item);
        g_Hp = static_cast<std::int32_t>(hp > g_MaxHp ? g_MaxHp : hp);
    }
    --g_ItemCount[item];
}

void RunItemPage(PlatformWindow* window) {
    DrawGrid(window);
    UseOrDescribe(g_ItemCursor);
    MoveItemCursor();
    for (std::int32_t& count : g_ItemCount)
        if (count >= kMostOfAnItem) count = kMostOfAnItem;
    DrawSprite(window, g_MenuTextures[kItemCursorPic], g_ItemCursorQuad);
    std::snprintf(g_TextBuffer, sizeof g_TextBuffer, "ＨＰ：%4d/%4d", g_Hp, g_MaxHp);
    DrawString(g_TextBuffer, kTopLinesX, kHpLineY, kInk);
    const int gauge = static_cast<int>(g_GaugeBar.v[1].x - g_GaugeBar.v[0].x);
    std::snprintf(g_TextBuffer, sizeof g_TextBuffer, "必殺メーター：%d／144", gauge);
    DrawString(g_TextBuffer, kTopLinesX, kGaugeLineY, kInk);
    if (menu_keys::BackHeld() && g_MenuRepeat <= 0) {
        g_MenuPage = kTopList;
        g_MenuRepeat = kBackRepeat;
        return;
    }
    // The count goes on below zero while the page stays open; held at its floor, it never wraps.
    if (g_MenuRepeat > INT_MIN) --g_MenuRepeat;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_TextBuffer);
