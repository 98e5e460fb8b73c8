/*
 * Makes a save that starts a new game with chosen parts of the current one, over two screens run
 * one tick at a time. The options screen sets flags in the EndingScreen; the slot screen picks a
 * slot, asks yes or no, and on yes builds a record from those flags and the game's globals and
 * writes it. Both screens share one cursor, and each refreshes its own latch at the end of its
 * tick, so a held arrow moves once. The slot names must be read before the slot screen runs.
 */
#include "menus/carry_over.h"

#include <algorithm>

#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "menus/save_record.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"

std::int32_t g_CarryMenuLatch = 0;
std::int32_t g_CarrySlotLatch = 0;
std::int32_t g_CarrySlotStep = 0;
std::int32_t g_CarryNoticeTimer = 0;

namespace {

using namespace menu_keys;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kFaintGreen = 0x6400FF00;  // a choice not taken
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kFailureRed = 0xFFFF0000;
constexpr const char* kArrow = "＞◎⇒";
constexpr int kRowStep = 20;

// The options screen.
enum Row : std::int32_t { kRowLevel, kRowItems, kRowMoney, kRowNext, kRowQuit };
constexpr int kOptionsArrowX = 50, kOptionsTop = 100, kOptionsLabelX = 150;
constexpr const char* kRowLabels[kCarryRows] = {"レベル引継ぎ", "アイテム引継ぎ", "金引継ぎ", "次へ", "終了"};
constexpr std::uint32_t kNextPauseMs = 1000;

// The slot screen.
enum Step : std::int32_t { kChoosingSlot, kConfirming };
constexpr int kSlotArrowX = 200, kSlotTop = 160, kSlotLabelX = 300;
enum Confirm : std::int32_t { kYes, kNo };
constexpr int kNoticeX = 300, kNoticeY = 240;
constexpr std::int32_t kNoticeTicks = 60;

// What a fresh game starts with when nothing is carried over.
constexpr std::int32_t kFreshLevel = 5;
constexpr std::int32_t kFreshMoney = 100;
constexpr std::int32_t kFreshScrollX = -64;

bool AnyArrowHeld() { return UpHeld() || DownHeld() || LeftHeld() || RightHeld(); }

// Null marks a row with no switch: the menu then ignores left and right there and draws its label
// white.
std::int32_t* CarryFlag(EndingScreen* s, std::int32_t row) {
    switch (row) {
    case kRowLevel: return &s->carryLevel;
    case kRowItems: return &s->carryItems;
    case kRowMoney: return &s->carryMoney;
    default: return nullptr;
    }
}

// One step of a cursor between 0 and last for the arrow held; both arrows may act in one tick.
void StepCursor(std::int32_t& cursor, std::int32_t last) {
    // With both held, the down test sees the cursor already moved: from 2 it goes to 1 and back to
    // 2, but from 0 up is refused and it ends on 1.
    if (UpHeld() && cursor > 0) --cursor;
    if (DownHeld() && cursor < last) ++cursor;
}

void DrawArrow(int x, std::int32_t row, int top) { DrawString(kArrow, x, top + kRowStep * row, kGreen); }

void DrawFailureNotice() {
    if (g_CarryNoticeTimer <= 0) return;
    DrawString("セーブできませんでした。\n保存先に書き込めません。", kNoticeX, kNoticeY, kFailureRed);
    // Counts drawn ticks: a failed write sets 60 earlier in the same tick, so the notice shows on
    // that tick and the next 59 of this screen.
    --g_CarryNoticeTimer;
}

}  // namespace

void ResetCarryOverOptions(EndingScreen* s, PlatformWindow*) {
    s->carryLevel = 0;
    s->carryItems = 0;
    s->carryMoney = 0;
}

void RunCarryOverMenu(EndingScreen* s, PlatformWindow*) {
    GfxClear(kBlack);
    if (g_CarryMenuLatch == 0) {
        StepCursor(s->cursor, kRowQuit);
        if (std::int32_t* flag = CarryFlag(s, s->cursor)) {
            if (RightHeld()) *flag = 1;
            if (LeftHeld()) *flag = 0;
        }
    }
    if (ConfirmHeld()) {
        if (s->cursor == kRowNext) {
            g_FrameNo = kCarryOverSlotScene;
            // The slot screen reuses this cursor; left alone it would open with its arrow on row
            // 3.
            s->cursor = 0;
            // Confirm is not part of this screen's latch, so a press still held on the slot screen
            // could pick slot 0 at once; the blocking wait leaves a second to let go.
            ClockSleepMs(kNextPauseMs);
        } else if (s->cursor == kRowQuit) {
            g_FrameNo = kSplashScene;
        }
    }
    DrawString("実行する内容を選んでください", 0, 20, kGreen);
    DrawArrow(kOptionsArrowX, s->cursor, kOptionsTop);
    for (std::int32_t row = 0; row < kCarryRows; ++row) {
        const std::int32_t* flag = CarryFlag(s, row);
        const std::uint32_t colour = !flag ? kWhite : *flag ? kGreen : kFaintGreen;
        DrawString(kRowLabels[row], kOptionsLabelX, kOptionsTop + kRowStep * row, colour);
    }
    g_CarryMenuLatch = AnyArrowHeld() ? 1 : 0;
}

void LoadSaveSlotNames(EndingScreen*, PlatformWindow*) {
    ReadSaveSlotNames();
    // A successful save leaves the step at confirming; without this the next visit would open on
    // the question.
    g_CarrySlotStep = kChoosingSlot;
}

void RunCarryOverSlotSelect(EndingScreen* s, PlatformWindow* window) {
    GfxClear(kBlack);
    const bool latchClear = g_CarrySlotLatch == 0;
    if (g_CarrySlotStep == kChoosingSlot) {
        if (latchClear) {
            StepCursor(s->cursor, kSaveSlots - 1);
            if (ConfirmHeld()) g_CarrySlotStep = kConfirming;
        }
        DrawString("セーブするファイルを選んでください。\n\t\t\t\t Ｘ（決定ボタン）で実行します。", 0, 20, kGreen);
        DrawArrow(kSlotArrowX, s->cursor, kSlotTop);
        for (int slot = 0; slot < kSaveSlots; ++slot)
            DrawString(g_SaveSlotNames[slot], kSlotLabelX, kSlotTop + kRowStep * slot, kWhite);
    } else {
        if (latchClear) {
            StepCursor(s->confirmCursor, kNo);
            if (ConfirmHeld()) {
                if (s->confirmCursor == kYes)
                    WriteCarryOverSave(s, window);
                else
                    g_CarrySlotStep = kChoosingSlot;
            }
        }
        DrawString(
            "実行します。よろしいですか？。\n\t\t\t\t Ｘ（決定ボタン）で実行します。\n\t\t\t\t "
            "セーブされたファイルははじめからになります。",
            0, 20, kGreen);
        DrawArrow(kSlotArrowX, s->confirmCursor, kSlotTop);
        DrawString("はい", kSlotLabelX, kSlotTop, kWhite);
        DrawString("いいえ", kSlotLabelX, kSlotTop + kRowStep, kWhite);
    }
    DrawFailureNotice();
    // Confirm counts here too: otherwise the press that picks a slot would answer the question on
    // the next tick, and with the cursor on yes would write the file.
    g_CarrySlotLatch = AnyArrowHeld() || ConfirmHeld() ? 1 : 0;
}

void FillCarryOverRecord(const EndingScreen& s, SaveRecord& record) {
    using namespace save_index;
    std::int32_t* v = record.v;
    // The record is reused between attempts, so old values are cleared before the fields below are
    // set; after these lines run, none of them may be cleared again.
    std::fill(v, v + kFilledEnd, 0);
    v[kLevel] = s.carryLevel ? g_Level : kFreshLevel;
    v[kMoney] = s.carryMoney ? g_Money : kFreshMoney;
    v[kWeapon] = kWeaponBlueCrane;  // in hand though only the first blade is owned
    v[kWeaponOwned] = 1;
    v[kResumeFrame] = kNewGameState;
    v[kScrollX] = kFreshScrollX;
    if (s.carryItems) std::copy(std::begin(g_ItemCount), std::end(g_ItemCount), v + kItemCount);
}

void WriteCarryOverSave(EndingScreen* s, PlatformWindow*) {
    FillCarryOverRecord(*s, g_SaveRecord);
    // Only a game that is really in its slot lets the player go; otherwise they may choose again.
    if (WriteSlotFile(s->cursor, g_SaveRecord)) {
        g_CarryNoticeTimer = 0;
        g_FrameNo = kSplashScene;
    } else {
        // Scene and step stay as they are, so a fresh confirm tries the same slot again, and no
        // returns to the list.
        g_CarryNoticeTimer = kNoticeTicks;
    }
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_CarryMenuLatch, g_CarrySlotLatch, g_CarrySlotStep, g_CarryNoticeTimer);
