// The carry-over screens after the ending: the player chooses what the finished game hands on (the
// level, the items, the money), then a save slot, and a fresh game with that is written there.
#pragma once
#include <cstdint>

#include "menus/ending.h"

struct PlatformWindow;
struct SaveRecord;

extern std::int32_t g_CarryMenuLatch;    // the options screen's one step per press
extern std::int32_t g_CarrySlotLatch;    // the slot screen's
extern std::int32_t g_CarrySlotStep;     // 0 choosing a slot, 1 confirming
extern std::int32_t g_CarryNoticeTimer;  // ticks of the notice that the slot could not be written

constexpr int kCarryRows = 5;  // level, items, money, "次へ", "終了"

// Scene 34: nothing is kept until the player says so.
void ResetCarryOverOptions(EndingScreen* screen, PlatformWindow* window);
// Scene 35, every tick.
void RunCarryOverMenu(EndingScreen* screen, PlatformWindow* window);
// Scene 36: the slots' names, and the slot list first.
void LoadSaveSlotNames(EndingScreen* screen, PlatformWindow* window);
// Scene 37, every tick.
void RunCarryOverSlotSelect(EndingScreen* screen, PlatformWindow* window);
// The fresh game into the chosen slot; back to the start screens once it is written, on the
// confirmation with a notice when it could not be.
void WriteCarryOverSave(EndingScreen* screen, PlatformWindow* window);
// The fresh game the carry-over writes, into the record (its last, unused values left as they are).
void FillCarryOverRecord(const EndingScreen& screen, SaveRecord& record);
