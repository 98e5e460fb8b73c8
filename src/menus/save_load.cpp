/*
 * Holds the state, the cursor movement and the drawing that the slot screens have in common.
 * OpenScreen comes first: it loads the pictures that are missing and puts the cursor beside the
 * slot kept in g_SaveSlotCursor. MoveCursor then shifts the quad by whole rows, so it relies on
 * that starting place, and it does nothing while g_SaveBusy is set. DrawScreen marks the same slot
 * in the list in use, which keeps the marked name and the cursor picture on one row.
 */
#include "menus/save_load.h"

#include <cstring>

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "menus/save_record.h"

Texture g_SaveScreenTextures[2] = {};
Sprite g_SaveScreenQuad = PictureBox(0, 0, 640, 480);
Sprite g_SaveCursorQuad = PictureBox(0, 0, 32, 32);
std::int32_t g_SaveSlotCursor = 0;
std::int32_t g_SaveBusy = 0;
std::int32_t g_SaveNoticeTimer = 0;
std::int32_t g_SaveRepeat = 0;
std::int32_t g_LoadRepeat = 0;
SlotNotice g_SlotNotice = SlotNotice::kSaved;
std::int32_t g_LoadNoticeTimer = 0;

namespace {

const bool kListed = ListTextureSlots(kReleaseMusicRoomSaveBossTest, 1, g_SaveScreenTextures, 2);
constexpr const char* kScreenFiles[2] = {kPictureSaveLoadScreen, kPictureShopCursor};
enum { kScreenPicture, kCursorPicture };

constexpr int kNameX = 470;
constexpr int kSaveHeadingY = 58;
constexpr int kLoadHeadingY = 258;
constexpr std::uint32_t kActiveHeading[2] = {0xFFFF0000, 0xFFFFFFFF};  // save, load
constexpr std::uint32_t kIdleHeading = 0xFF9B9B9B;
constexpr std::uint32_t kName = 0xFF646464;
constexpr std::uint32_t kSelected = 0xFFFF0000;
constexpr std::uint32_t kSelectedLastLoadSlot = 0xFFFF6464;  // the load list's fourth row, lighter
constexpr int kNoticeX = 200, kNoticeY = 200;
constexpr int kFailureY = 250;  // below the two lines of a notice drawn while the key is held
constexpr std::uint32_t kNoticeColour = 0xFF00FF00;
constexpr std::uint32_t kFailureColour = 0xFFFF0000;
constexpr std::int32_t kLastSlot = kSaveSlots - 1;

}  // namespace

namespace slot_screen {

bool Held(Key key) {
    switch (key) {
    case kConfirm: return menu_keys::ConfirmHeld();
    case kBack: return menu_keys::BackHeld();
    case kUp: return menu_keys::UpHeld();
    case kDown: return menu_keys::DownHeld();
    case kPause: return menu_keys::PauseHeld();
    }
    return false;
}

}  // namespace slot_screen

namespace {

// A slot's name is drawn at top + 32 * (slot + 1): the load list's rows are at 290, 322, 354 and
// 386, each 10 below the cursor's place for that slot. The 32 has to match kRowStep, or names and
// cursor drift apart.
void DrawList(bool saveList, bool inUse) {
    const char* heading = saveList ? "セーブ" : "ロード";
    const int top = saveList ? kSaveHeadingY : kLoadHeadingY;
    DrawString(heading, kNameX, top, inUse ? kActiveHeading[saveList ? 0 : 1] : kIdleHeading);
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        std::uint32_t colour = kName;
        if (inUse && slot == g_SaveSlotCursor)
            colour = !saveList && slot == kLastSlot ? kSelectedLastLoadSlot : kSelected;
        DrawString(g_SaveSlotNames[slot], kNameX, top + 32 * (slot + 1), colour);
    }
}

}  // namespace

namespace slot_screen {

void OpenScreen(PlatformWindow* window, float listTop) {
    for (int i = 0; i < 2; ++i)
        if (g_SaveScreenTextures[i] == 0) LoadTexture(window, &g_SaveScreenTextures[i], kScreenFiles[i]);
    // The slot is kept but the list differs: slot 2 puts the cursor at 280 + 64 = 344 on the load
    // list and at 80 + 64 = 144 on the save list.
    SetSpritePos(g_SaveCursorQuad, kCursorX, listTop + kRowStep * static_cast<float>(g_SaveSlotCursor));
    ReadSaveSlotNames();
}

// repeat is set here but counted down by the caller; without that the cursor would move once and
// then stay. A step down sets it to 10, which also blocks the Up test in the same call.
bool MoveCursor(std::int32_t& repeat) {
    const bool down = Held(kDown);
    const bool up = Held(kUp);
    bool moved = false;
    if (down && g_SaveSlotCursor != kLastSlot && repeat <= 0 && g_SaveBusy == 0) {
        ++g_SaveSlotCursor;
        MoveSprite(g_SaveCursorQuad, 0, kRowStep);
        repeat = kCursorRepeat;
        moved = true;
    }
    if (up && g_SaveSlotCursor != 0 && repeat <= 0 && g_SaveBusy == 0) {
        --g_SaveSlotCursor;
        MoveSprite(g_SaveCursorQuad, 0, -kRowStep);
        repeat = kCursorRepeat;
        moved = true;
    }
    return moved;
}

void DrawScreen(PlatformWindow* window, bool saving) {
    DrawSprite(window, g_SaveScreenTextures[kScreenPicture], g_SaveScreenQuad);
    DrawSprite(window, g_SaveScreenTextures[kCursorPicture], g_SaveCursorQuad);
    // The list not in use comes first, in grey and with no row marked.
    DrawList(!saving, false);
    DrawList(saving, true);
}

void DrawNotice(const char* text, bool failure) {
    DrawString(text, kNoticeX, failure ? kFailureY : kNoticeY, failure ? kFailureColour : kNoticeColour);
}

}  // namespace slot_screen

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_SaveScreenTextures, g_SaveScreenQuad, g_SaveCursorQuad, g_SaveSlotCursor, g_SaveBusy,
                               g_SaveNoticeTimer, g_SaveRepeat, g_LoadRepeat, g_SlotNotice, g_LoadNoticeTimer);
