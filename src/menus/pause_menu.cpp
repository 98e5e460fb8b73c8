// The pause menu's window, its top list and the two pages that only show text: status, controls.
#include "menus/pause_menu.h"

#include <cstdio>
#include <cstring>

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"

Texture g_MenuTextures[kMenuTextureCount] = {};
std::uint8_t g_MenuPage = 0;
std::uint8_t g_MenuCursor = 0;
// Starts at 10, so the top list ignores keys for the first ten ticks it runs. OpenPauseMenu does
// not reset it.
std::int32_t g_MenuRepeat = 10;
std::int32_t g_MenuConfirmLetGo = 0;
std::int32_t g_WeaponCursor = 0;
std::int32_t g_WeaponKeyLatch = 0;
std::int32_t g_OrbCursor = 0;
std::int32_t g_OrbKeyLatch = 0;
std::int32_t g_ItemCursor = 0;

namespace {

// The cursor's five rows are at 87, 120, 153, 186 and 219.
constexpr float kCursorX = 30, kCursorTop = 87, kCursorStep = 33;
constexpr float kMarkerX = 145, kMarkerY = 120;

Sprite WindowQuad() { return PictureBox(0, 0, 640, 480); }
Sprite CursorQuad() { return PictureBox(kCursorX, kCursorTop, kCursorX + 16, kCursorTop + 16); }
Sprite MarkerQuad() { return PictureBox(0, 0, 16, 16); }
Sprite PlateQuad() { return PictureBox(170, 0, 320, 30); }
Sprite MarkQuad() { return PictureBox(330, 0, 360, 30); }
// The icon's strip as the menu opens, until the item page sets its first band.
constexpr SheetCell kIconBeforeTheItemPage{0, 1, 0, 0.05f};
Sprite IconQuad() {
    Sprite s = PictureBox(0, 0, 32, 32);
    Pose(s, kIconBeforeTheItemPage);
    return s;
}

}  // namespace

Sprite g_MenuWindowQuad = WindowQuad();
Sprite g_MenuCursorQuad = CursorQuad();
Sprite g_MenuMarkerQuad = MarkerQuad();
Sprite g_WeaponPlateQuad = PlateQuad();
Sprite g_EquippedMarkQuad = MarkQuad();
Sprite g_ItemIconQuad = IconQuad();
Sprite g_ItemCursorQuad = PictureBox(0, 0, 32, 32);

namespace {

const bool kListed = ListTextureSlots(kReleaseMenu, 0, g_MenuTextures, kMenuTextureCount);

// Pairs each file with its slot, because the load order is not the enum's: the row marker is
// loaded fifth but sits in slot 6.
struct MenuFile {
    MenuPicture slot;
    const char* file;
};
// In the order they are loaded.
constexpr MenuFile kMenuFiles[kMenuTextureCount] = {
    {kMenuWindowPic, kPicturePauseMenu},      {kMenuCursorPic, kPictureMenuCursor},
    {kWeaponPlatesPic, kPictureWeaponPlates}, {kEquippedMarkPic, kPictureEquippedMark},
    {kRowMarkerPic, kPictureMenuRowMarker},   {kItemIconsPic, kPictureItemIcons},
    {kItemCursorPic, kPictureItemCursor},
};

constexpr std::int32_t kPauseCloseDelay = 30;
constexpr std::int32_t kMoveRepeat = 10;
constexpr std::int32_t kEnterRepeat = 30;
// Entry numbers double as page numbers: RunPauseMenuTop stores the cursor in g_MenuPage, so this
// has to stay equal to kControlsPage and the entries have to keep MenuPage's order.
constexpr std::uint8_t kLastEntry = 4;
constexpr std::uint32_t kInk = 0xFF000000;

constexpr const char* kCaptions[5] = {"道具を使う", "レベル・攻撃力などなど", "武器の変更", "妖玉を使う", "操作説明"};

// The conversions have to match the arguments in DrawStatusPage in number and order; the top-level
// text takes two fewer.
constexpr const char* kStatusText =
    "レベル：%d\n\nＨＰ：%d/%d\n\n経験地：%d/%d\n\n攻撃力：%d\n\n防御力：%d\n\n持ち金：%d円";
// At the top level there is no next level to gather experience for.
constexpr const char* kTopLevelStatusText =
    "レベル：%d\n\nＨＰ：%d/%d\n\n経験地：・・・/・・・\n\n攻撃力：%d\n\n防御力：%d\n\n持ち金：%d円";
constexpr const char* kControlsText =
    "↑・・・家に入る。調べる。\n\t\t\t ←・・・左に移動。\n\t\t\t →・・・右に移動\n\t\t\t Ｚ・・・攻撃。\n\t\t\t "
    "Ｘ・・・必殺技。決定。\n\t\t\t Ｃ・・・ジャンプ\n\t\t\t Ａ・・・特殊効果\n\t\t\t Ｓ・・・特殊効果\n\t\t\t "
    "ＥＳＣ・・・ゲーム終了";

// Holds the longer text at its longest: in UTF-8 the fixed part is 84 bytes and eight numbers of
// at most 11 characters add 88, so 172 and the terminator.
char g_StatusBuffer[256];

void BackToTopOnC() {
    if (menu_keys::BackHeld()) g_MenuPage = kTopList;
}

}  // namespace

// Resets the cursor index and its quad together, because later moves shift the quad by steps and
// do not compute it from the index. The weapon, orb and item cursors are left where they were.
void OpenPauseMenu(PlatformWindow* window) {
    for (const MenuFile& f : kMenuFiles)
        if (g_MenuTextures[f.slot] == 0) LoadTexture(window, &g_MenuTextures[f.slot], f.file);
    g_MenuCursor = 0;
    g_MenuCursorQuad = CursorQuad();
    SetSpritePos(g_MenuMarkerQuad, kMarkerX, kMarkerY);
    g_MenuPage = kTopList;
    g_MenuConfirmLetGo = 0;
}

// Draws the window first and then runs the page, which adds its own drawing and reads its own
// keys. A page that changes g_MenuPage does so after the switch has chosen, so the new page first
// runs on the next tick.
void RunPauseMenu(PlatformWindow* window) {
    // An X still held from the field (a special) enters no page: only one pressed in the menu.
    if (!menu_keys::ConfirmHeld()) g_MenuConfirmLetGo = 1;
    DrawSprite(window, g_MenuTextures[kMenuWindowPic], g_MenuWindowQuad);
    DrawSprite(window, g_MenuTextures[kMenuCursorPic], g_MenuCursorQuad);
    switch (g_MenuPage) {
    case kItemPage: RunItemPage(window); break;
    case kStatusPage: DrawStatusPage(window); break;
    case kWeaponPage: RunWeaponPage(window); break;
    case kOrbPage: RunSpiritOrbPage(window); break;
    case kControlsPage: DrawControlsPage(window); break;
    case kTopList: RunPauseMenuTop(); break;
    default: break;
    }
    // Tested after the page has run, whichever it was, so the menu closes from any of them. The
    // delay set here keeps this test from passing again until it is back at 0.
    if (menu_keys::PauseHeld() && g_PauseKeyDelay == 0) {
        g_GameFrameNo = g_ReturnFrameNo;
        g_PauseKeyDelay = kPauseCloseDelay;
    }
}

// A move sets the delay to 10 and the end of the same call takes it to 9, so a held arrow steps
// once every 10 ticks: nine calls only count down and the tenth moves.
void RunPauseMenuTop() {
    if (g_MenuRepeat > 0) {
        --g_MenuRepeat;
        return;
    }
    const std::uint8_t entry = g_MenuCursor;
    MovePauseMenuCursor();
    // X with an arrow enters the entry the cursor has just left.
    if (menu_keys::ConfirmHeld() && g_MenuConfirmLetGo == 1) {
        g_MenuPage = entry;
        // The status and controls pages do not count this down, so after C the list still waits
        // out the remaining 29 ticks before it reads keys.
        g_MenuRepeat = kEnterRepeat;
    }
    if (g_MenuRepeat > 0)
        --g_MenuRepeat;
    else
        g_MenuRepeat = 0;
}

// The index and the quad move together, one row per call, and stop at either end without wrapping.
// Up and Down held together cancel out.
void MovePauseMenuCursor() {
    if (g_MenuRepeat > 0) return;
    const bool up = menu_keys::UpHeld(), down = menu_keys::DownHeld();
    if (up && !down && g_MenuCursor != 0) {
        --g_MenuCursor;
        MoveSprite(g_MenuCursorQuad, 0, -kCursorStep);
        g_MenuRepeat = kMoveRepeat;
    } else if (down && !up && g_MenuCursor != kLastEntry) {
        ++g_MenuCursor;
        MoveSprite(g_MenuCursorQuad, 0, kCursorStep);
        g_MenuRepeat = kMoveRepeat;
    }
}

void DrawPauseMenuCaption(PlatformWindow*) {
    if (g_MenuPage == kTopList && g_MenuCursor <= kLastEntry) DrawString(kCaptions[g_MenuCursor], 200, 120, kInk);
}

void DrawStatusPage(PlatformWindow*) {
    if (g_Level < kLevelCap)
        std::snprintf(g_StatusBuffer, sizeof g_StatusBuffer, kStatusText, g_Level, g_Hp, g_MaxHp, g_Exp, g_NextLevelExp,
                      g_Attack, g_Defence, g_Money);
    else
        std::snprintf(g_StatusBuffer, sizeof g_StatusBuffer, kTopLevelStatusText, g_Level, g_Hp, g_MaxHp, g_Attack,
                      g_Defence, g_Money);
    DrawString(g_StatusBuffer, 200, 90, kInk);
    BackToTopOnC();
}

void DrawControlsPage(PlatformWindow*) {
    DrawString(kControlsText, 155, 60, kInk);
    BackToTopOnC();
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_MenuTextures, g_MenuPage, g_MenuCursor, g_MenuRepeat, g_MenuConfirmLetGo,
                               g_WeaponCursor, g_WeaponKeyLatch, g_OrbCursor, g_OrbKeyLatch, g_ItemCursor,
                               g_MenuWindowQuad, g_MenuCursorQuad, g_MenuMarkerQuad, g_WeaponPlateQuad,
                               g_EquippedMarkQuad, g_ItemIconQuad, g_ItemCursorQuad, g_StatusBuffer);
