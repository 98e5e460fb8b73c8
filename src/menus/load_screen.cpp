// The load screen: opened from the title, it reads the chosen slot into the game, which goes on
// in the saved map; C goes back to the title.
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "state/scene_state.h"
#include "story/mechanism/story_reset.h"

namespace {

constexpr std::int32_t kLoadRepeat = 60;
constexpr std::int32_t kBackRepeat = 9;
constexpr std::int32_t kRefusalTicks = 60;

}  // namespace

void InitLoadScreen(PlatformWindow* window) { slot_screen::OpenScreen(window, slot_screen::kLoadListTop); }

void ReadSaveSlot(PlatformWindow*, std::int32_t slot) {
    // Read and checked aside, so a refused file leaves the record and the game as they were.
    SaveRecord read = g_SaveRecord;
    switch (ReadSlotFile(slot, &read)) {
    case SlotRead::kMissing:
        // An empty slot is a new game from the prologue with the game as it stands.
        ResetStoryState();
        g_GameFrameNo = kNewGameState;
        break;
    case SlotRead::kLoaded:
        if (CheckSaveRecord(read) != SaveCheck::kRefused) {
            g_SaveRecord = read;
            RestoreFromSaveRecord(g_SaveRecord);
            g_SaveNoticeTimer = 0;
            break;
        }
        [[fallthrough]];
    case SlotRead::kDamaged:
        g_SlotNotice = SlotNotice::kLoadRefused;
        g_LoadNoticeTimer = kRefusalTicks;
        break;
    }
    g_SaveBusy = 0;
}

void UpdateLoadScreen(PlatformWindow* window) {
    if (slot_screen::Held(slot_screen::kConfirm) && g_LoadRepeat <= 0) {
        g_SaveBusy = 1;
        g_LoadRepeat = kLoadRepeat;
        ReadSaveSlot(window, g_SaveSlotCursor);
    }
    slot_screen::MoveCursor(g_LoadRepeat);
    if (slot_screen::Held(slot_screen::kBack)) {
        if (g_LoadRepeat > 0) {
            --g_LoadRepeat;
        } else {
            g_LoadRepeat = kBackRepeat;
            g_FrameNo = kTitleScene;
        }
        return;
    }
    if (g_LoadRepeat > 0) --g_LoadRepeat;
}

void DrawLoadScreen(PlatformWindow* window) {
    slot_screen::DrawScreen(window, false);
    if (g_LoadNoticeTimer > 0) {
        slot_screen::DrawNotice("この記録は壊れていて\n読み込めませんでした。", true);
        --g_LoadNoticeTimer;
    }
    if (slot_screen::Held(slot_screen::kConfirm)) slot_screen::DrawNotice("ロード中…\n今は消さないで下さい。", false);
}
