// The ending with its staff roll, and the carry-over screens after it.
#pragma once
#include <cstdint>

struct PlatformWindow;

struct EndingScreen {
    std::uint32_t startMs = 0;
    bool carryLevel = false;
    bool carryItems = false;
    bool carryMoney = false;
    bool confirmLatch = false;
};

extern EndingScreen g_EndingScreen;

constexpr std::uint32_t kEndingLengthMs = 360000;

void StartEnding(EndingScreen* screen, PlatformWindow* window);
void UpdateEnding(EndingScreen* screen, PlatformWindow* window);
void DrawEnding(EndingScreen* screen, PlatformWindow* window);
void ResetCarryOverOptions(EndingScreen* screen, PlatformWindow* window);
void RunCarryOverMenu(EndingScreen* screen, PlatformWindow* window);
void LoadSaveSlotNames(EndingScreen* screen, PlatformWindow* window);
void RunCarryOverSlotSelect(EndingScreen* screen, PlatformWindow* window);
