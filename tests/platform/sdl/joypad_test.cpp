// The real backend's joypad reads, on virtual pads SDL attaches for the test.
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "platform/input.h"

namespace {

// Runs the joypad backend against a pad that SDL simulates. Attach must come first in a test: it
// starts SDL's joysticks, plugs in the pad and only then opens the backend, so that there is a pad
// to find. A test then sets axes, buttons or the hat through handle_, and Read and Held turn the
// next sample into a list of held button numbers.
class VirtualPad : public ::testing::Test {
protected:
    void Attach(SDL_JoystickType type, int axes, int buttons, int hats) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        device_ = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        ASSERT_GE(device_, 0) << SDL_GetError();
        ASSERT_TRUE(JoypadOpen());
        // Looks up a joystick that is already open, so finding one shows JoypadOpen opened this
        // pad. The handle is borrowed and is not closed here.
        handle_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
        ASSERT_NE(handle_, nullptr);
    }
    // Undone in reverse: the backend lets go of the pad before it is detached, and SDL's joysticks
    // stop last.
    void TearDown() override {
        JoypadClose();
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    PadSample Read() {
        PadSample s;
        EXPECT_EQ(JoypadRead(&s), kPadReadOk);
        return s;
    }

    // The numbers come out in rising order, so expected lists must be sorted.
    std::vector<int> Held(const PadSample& s) {
        std::vector<int> held;
        for (int n = 0; n < kPadButtons; ++n) {
            if (s.buttons[n] & kKeyHeld) held.push_back(n);
        }
        return held;
    }

    int device_ = -1;
    SDL_Joystick* handle_ = nullptr;
};

}  // namespace

TEST_F(VirtualPad, AxesAreScaledAndAQuarterOfTheTravelReadsCentred) {
    Attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 16, 1);
    struct Case {
        Sint16 raw;
        int sign;  // 0: inside the dead zone
    };
    // A quarter of 32767 is about 8192: 8000 reads centred and 9000 does not.
    const Case cases[] = {{0, 0}, {8000, 0}, {-8000, 0}, {9000, 1}, {-9000, -1}, {32767, 1}, {-32768, -1}};
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(handle_, 0, c.raw);
        SDL_JoystickSetVirtualAxis(handle_, 1, c.raw);
        PadSample s = Read();
        EXPECT_EQ((s.x > 0) - (s.x < 0), c.sign) << c.raw;
        EXPECT_EQ((s.y > 0) - (s.y < 0), c.sign) << c.raw;
        // Raw -32768 lies one step further out than 32767 and must still not pass -1000.
        EXPECT_GE(s.x, -1000);
        EXPECT_LE(s.x, 1000);
    }
}

TEST_F(VirtualPad, ARawPadKeepsItsButtonNumbersAndItsHatIsTheDpad) {
    Attach(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 16, 1);
    SDL_JoystickSetVirtualButton(handle_, 8, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(handle_, 0, SDL_HAT_LEFTUP);
    // The hat's up is button 12 and its left 15; a diagonal holds both.
    EXPECT_EQ(Held(Read()), (std::vector<int>{8, 12, 15}));
    SDL_JoystickSetVirtualButton(handle_, 8, SDL_RELEASED);
    SDL_JoystickSetVirtualHat(handle_, 0, SDL_HAT_RIGHTDOWN);
    EXPECT_EQ(Held(Read()), (std::vector<int>{13, 14}));
}

TEST_F(VirtualPad, AKnownControllerGivesTheClassicLayout) {
    Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 16, 0);
    struct Case {
        SDL_GameControllerButton button;
        int gameButton;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_Y, 0},
        {SDL_CONTROLLER_BUTTON_B, 1},
        {SDL_CONTROLLER_BUTTON_A, 2},
        {SDL_CONTROLLER_BUTTON_X, 3},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
        {SDL_CONTROLLER_BUTTON_START, 8},
        {SDL_CONTROLLER_BUTTON_BACK, 9},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 12},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 13},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 14},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 15},
    };
    // A virtual controller's buttons stand in the controller's own order.
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualButton(handle_, c.button, SDL_PRESSED);
        EXPECT_EQ(Held(Read()), (std::vector<int>{c.gameButton})) << SDL_GameControllerGetStringForButton(c.button);
        // Let go before the next case, which expects a single held button.
        SDL_JoystickSetVirtualButton(handle_, c.button, SDL_RELEASED);
    }
    // Triggers are axes in SDL, yet the game sees them as buttons 6 and 7.
    SDL_JoystickSetVirtualAxis(handle_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    SDL_JoystickSetVirtualAxis(handle_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_EQ(Held(Read()), (std::vector<int>{6, 7})) << "triggers pressed past half travel";
}
