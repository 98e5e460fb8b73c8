#include "engine/input.h"

#include "engine/reset.h"

std::uint8_t g_KeyState[256];
std::uint32_t g_PadButtons = 0;
std::uint8_t g_JoypadPresent = 1;

namespace {

constexpr int kPadUpButton = 12;
constexpr int kPadRightButton = 13;
constexpr int kPadDownButton = 14;
constexpr int kPadLeftButton = 15;
constexpr int kNumberedButtons = 10;  // buttons 0 to 9 each have a bit of their own

bool Pressed(const PadSample& s, int button) { return (s.buttons[button] & kKeyHeld) != 0; }

}  // namespace

bool CreateDirectInput() { return InputSystemStart(); }

bool InitJoypad(PlatformWindow*) { return JoypadOpen(); }

std::uint32_t PadMaskFromSample(const PadSample& s) {
    std::uint32_t mask = 0;
    if (s.y < 0 || Pressed(s, kPadUpButton)) mask |= kPadUp;
    if (s.y > 0 || Pressed(s, kPadDownButton)) mask |= kPadDown;
    if (s.x < 0 || Pressed(s, kPadLeftButton)) mask |= kPadLeft;
    if (s.x > 0 || Pressed(s, kPadRightButton)) mask |= kPadRight;
    for (int n = 0; n < kNumberedButtons; ++n) {
        if (Pressed(s, n)) mask |= PadButtonBit(n);
    }
    // Buttons 10 and 11 repeat buttons 0 and 1.
    if (Pressed(s, 10)) mask |= PadButtonBit(0);
    if (Pressed(s, 11)) mask |= PadButtonBit(1);
    return mask;
}

void PollJoypad() {
    g_PadButtons = 0;
    PadSample sample;
    PadReadResult result = JoypadRead(&sample);
    if (result == kPadReadLost) {
        JoypadReacquire();
        return;
    }
    if (result == kPadReadOk) g_PadButtons = PadMaskFromSample(sample);
}

// The pad is closed here, not left to the end of the process: a start-up that fails after input
// came up, and the tests that start the game many times in one process, would otherwise keep it
// open. A pad opened again afterwards is whichever pad comes first then, maybe another one.
bool ReleaseInput() {
    JoypadClose();
    return true;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_KeyState, g_PadButtons, g_JoypadPresent);
