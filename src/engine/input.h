// Keyboard and joypad, sampled once at the start of every frame.
#pragma once
#include <cstdint>

#include "platform/input.h"

struct PlatformWindow;

extern std::uint8_t g_KeyState[256];  // this frame's keys by virtual-key code, kKeyHeld while held
extern std::uint32_t g_PadButtons;    // this frame's joypad bits; 0 without a pad
extern std::uint8_t g_JoypadPresent;  // 1 until the pad set-up fails

// Joypad bits.
constexpr std::uint32_t kPadUp = 0x1;
constexpr std::uint32_t kPadDown = 0x2;
constexpr std::uint32_t kPadLeft = 0x4;
constexpr std::uint32_t kPadRight = 0x8;
constexpr std::uint32_t PadButtonBit(int n) { return 0x10u << n; }  // buttons 0 to 9
constexpr std::uint32_t kPadConfirm = PadButtonBit(1);
constexpr std::uint32_t kPadBack = PadButtonBit(2);
constexpr std::uint32_t kPadPause = PadButtonBit(8);

bool CreateDirectInput();
bool InitJoypad(PlatformWindow* window);
void PollJoypad();
bool ReleaseInput();

// The joypad bits of one controller read.
std::uint32_t PadMaskFromSample(const PadSample& sample);

inline bool KeyHeld(std::uint8_t vkCode) { return (g_KeyState[vkCode] & kKeyHeld) != 0; }
