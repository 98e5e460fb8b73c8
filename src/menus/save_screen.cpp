// The save screen: opened from a save spot, it copies the game into the record once per visit and
// writes it into the slot chosen; Space goes back to the map as it was.
#include "menus/save_load.h"
#include "menus/save_record.h"
#include "platform/clock.h"
#include "state/scene_state.h"

namespace {

constexpr std::int32_t kNoticeTicks = 60;
constexpr std::int32_t kNoticeHiddenBelow = 6;  // the last ticks of the count show nothing
constexpr std::uint32_t kWritingPauseMs = 1000;

}  // namespace

void InitSaveScreen(PlatformWindow* window) {
    FillSaveRecord(g_SaveRecord);
    slot_screen::OpenScreen(window, slot_screen::kSaveListTop);
}

bool WriteSaveSlot(PlatformWindow*, std::int32_t slot) {
    const bool written = WriteSlotFile(slot, g_SaveRecord);
    g_SaveBusy = 0;
    return written;
}

void UpdateSaveScreen(PlatformWindow* window) {
    // The writing pause follows the frame that said so: a save on the last tick set the notice's
    // count, which its drawing has counted down once since. While the program pauses, the window
    // keeps that frame, with its "don't switch off" notice, on the screen.
    if (g_SaveNoticeTimer == kNoticeTicks - 1) ClockSleepMs(kWritingPauseMs);
    // Held, the key saves again on every tick: each write is whole, so that does no harm.
    if (slot_screen::Held(slot_screen::kConfirm) && g_SaveRepeat <= 0) {
        g_SaveBusy = 1;
        g_SlotNotice = WriteSaveSlot(window, g_SaveSlotCursor) ? SlotNotice::kSaved : SlotNotice::kSaveFailed;
        g_SaveNoticeTimer = kNoticeTicks;
    }
    slot_screen::MoveCursor(g_SaveRepeat);
    if (g_SaveRepeat > 0) --g_SaveRepeat;
    if (slot_screen::Held(slot_screen::kPause) && g_SaveBusy == 0) {
        g_SaveNoticeTimer = 0;
        g_GameFrameNo = g_ReturnFrameNo;
        g_SaveRepeat = slot_screen::kCursorRepeat;
    }
}

void DrawSaveScreen(PlatformWindow* window) {
    slot_screen::DrawScreen(window, true);
    // The two notices share one place: the one that stays on screen through the pause is drawn alone.
    const bool saving = slot_screen::Held(slot_screen::kConfirm);
    if (g_SaveNoticeTimer >= kNoticeHiddenBelow) {
        const bool failed = g_SlotNotice == SlotNotice::kSaveFailed;
        if (!saving)
            slot_screen::DrawNotice(failed ? "セーブできませんでした。\n保存先に書き込めません。" : "セーブ完了しました",
                                    failed);
        --g_SaveNoticeTimer;
    }
    if (saving) slot_screen::DrawNotice("セーブ中…\n今は消さないで下さい。", false);
}
