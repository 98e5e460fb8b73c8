// The pause menu over a map: a window with five entries (items, status, weapons, spirit orbs,
// controls), each opening a page; Space closes it once the pause delay has run out.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "engine/texture.h"

struct PlatformWindow;

// The pages of g_MenuPage: the five entries in their order, then the top list.
enum MenuPage : std::uint8_t {
    kItemPage = 0,
    kStatusPage = 1,
    kWeaponPage = 2,
    kOrbPage = 3,
    kControlsPage = 4,
    kTopList = 5,
};

constexpr int kMenuTextureCount = 7;
// The slots of g_MenuTextures.
enum MenuPicture {
    kMenuWindowPic,
    kMenuCursorPic,
    kWeaponPlatesPic,
    kEquippedMarkPic,
    kItemIconsPic,
    kItemCursorPic,
    kRowMarkerPic
};
extern Texture g_MenuTextures[kMenuTextureCount];

extern std::uint8_t g_MenuPage;
extern std::uint8_t g_MenuCursor;        // the top list's entry
extern std::int32_t g_MenuRepeat;        // the top list's and the item page's delay in ticks
extern std::int32_t g_MenuConfirmLetGo;  // 1 once X was seen up since the menu opened
extern std::int32_t g_WeaponCursor;
extern std::int32_t g_WeaponKeyLatch;  // one row per press
extern std::int32_t g_OrbCursor;
extern std::int32_t g_OrbKeyLatch;
extern std::int32_t g_ItemCursor;

extern Sprite g_MenuWindowQuad;
extern Sprite g_MenuCursorQuad;
extern Sprite g_MenuMarkerQuad;  // the weapon and spirit-orb pages' row marker
extern Sprite g_WeaponPlateQuad;
extern Sprite g_EquippedMarkQuad;
extern Sprite g_ItemIconQuad;
extern Sprite g_ItemCursorQuad;

void OpenPauseMenu(PlatformWindow* window);
// One tick: the window, the page, then the close key.
void RunPauseMenu(PlatformWindow* window);
void DrawPauseMenuCaption(PlatformWindow* window);

void RunPauseMenuTop();
void MovePauseMenuCursor();
void DrawStatusPage(PlatformWindow* window);
void DrawControlsPage(PlatformWindow* window);
void RunWeaponPage(PlatformWindow* window);
void RunSpiritOrbPage(PlatformWindow* window);
void RunItemPage(PlatformWindow* window);

// Uses one of the item (0 to 14) of which the heroine has at least one: heals or fills the
// gauge, and the count drops by one even when it does nothing.
void UseItem(int item);
// What a healing item heals now (0 for the gauge items).
std::int32_t ItemHealAmount(int item);

