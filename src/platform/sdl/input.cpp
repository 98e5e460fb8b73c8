/*
 * Turns SDL's keyboard and one joypad into the game's own form: a 256-byte table by virtual-key
 * code, and a sample of two axes and numbered buttons. Each keyboard read also counts as the start
 * of a frame for the timing figures. The pad functions share one set of handles, from opening
 * through sampling and reacquiring to closing. A pad is read as a mapped controller or, failing
 * that, as a plain joystick by raw numbers.
 */
#include "platform/input.h"

#include <cstdlib>
#include <cstring>

#include "platform/sdl/check_hooks.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl_state.h"

namespace {

// When set, this owns the joystick in g_joystick, which must then not be closed by itself; when
// null, g_joystick was opened directly.
SDL_GameController* g_controller = nullptr;
SDL_Joystick* g_joystick = nullptr;
SDL_JoystickID g_joystickId = -1;

// The game's button numbers for a controller SDL knows (north, east, south, west, shoulders and
// triggers, start, back, stick clicks, then the D-pad as buttons 12 to 15).
constexpr SDL_GameControllerButton kControllerButtons[16] = {
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_INVALID,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
};
constexpr int kLeftTriggerButton = 6;
constexpr int kRightTriggerButton = 7;
constexpr Sint16 kTriggerThreshold = 16384;

constexpr int kAxisRange = 1000;
constexpr int kDeadZone = kAxisRange / 4;  // a quarter of the travel reads as centred

// The dead zone is cut out without stretching the rest: raw 8224 gives 250 and so 0, while raw
// 8225 gives 251, the smallest push that registers.
std::int32_t ScaleAxis(Sint16 raw) {
    std::int32_t v = static_cast<std::int32_t>(raw) * kAxisRange / 32767;
    if (v < -kAxisRange) v = -kAxisRange;
    return std::abs(v) <= kDeadZone ? 0 : v;
}

std::uint8_t Held(bool on) { return on ? kKeyHeld : 0; }

// Frame-start times, for the loop's benchmark.
Uint64 g_lastFrameStart = 0;
FrameTiming g_timing;
double g_intervalSum = 0;

// The first call only sets the starting point, so n calls yield n - 1 intervals, split between the
// two counters.
void NoteFrameStart() {
    static std::uint32_t waitedBefore = 0;
    Uint64 now = SDL_GetPerformanceCounter();
    const std::uint32_t waited = SdlLoadTiming().waitedMs;
    // A changed total means a wait fell within this interval, which is then kept out of the mean
    // and the deviations.
    const bool heldAWait = waited != waitedBefore;
    waitedBefore = waited;
    if (g_lastFrameStart != 0 && heldAWait) {
        ++g_timing.intervalsWithWait;
    } else if (g_lastFrameStart != 0) {
        ++g_timing.intervals;
        double ms =
            static_cast<double>(now - g_lastFrameStart) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        g_intervalSum += ms;
        // Early and late frames count alike: 14.5 ms and 17.5 ms are both 1.5 off.
        double off = ms > 16.0 ? ms - 16.0 : 16.0 - ms;
        if (off > g_timing.worstDeviationMs) g_timing.worstDeviationMs = off;
        if (off > 1.0) ++g_timing.intervalsOffByMoreThan1Ms;
    }
    g_lastFrameStart = now;
    ++g_timing.frames;
}

#ifdef QUORRIN_CHECK_HOOKS
SdlFrameStartHook g_frameStartHook = nullptr;
#endif

}  // namespace

#ifdef QUORRIN_CHECK_HOOKS
void SdlSetFrameStartHook(SdlFrameStartHook hook) { g_frameStartHook = hook; }
#endif

FrameTiming SdlFrameTiming() {
    FrameTiming t = g_timing;
    if (t.intervals > 0) t.meanIntervalMs = g_intervalSum / static_cast<double>(t.intervals);
    return t;
}

bool InputSystemStart() { return true; }

// SDL's key array changes only as events are pumped, which is not done here, so the caller must
// pump them first.
bool KeyboardRead(std::uint8_t state[256]) {
    NoteFrameStart();
    std::memset(state, 0, 256);
    const KeyMapRow* rows;
    int count = KeyMapRows(&rows);
    int scancodes = 0;
    const Uint8* keys = SDL_GetKeyboardState(&scancodes);
    for (int i = 0; i < count; ++i) {
        // Letters follow the keyboard layout, as virtual keys do.
        SDL_Scancode sc = SDL_GetScancodeFromKey(rows[i].key);
        // Scancode 0 means the layout has no such key. Rows can share a code, as both Shift keys
        // do, so a released key must not clear the byte.
        if (sc > 0 && sc < scancodes && keys[sc]) state[rows[i].vk] = kKeyHeld;
    }
#ifdef QUORRIN_CHECK_HOOKS
    // This frame is already counted, so the first read passes 0.
    if (g_frameStartHook) g_frameStartHook(g_timing.frames - 1, state);
#endif
    return true;
}

bool JoypadOpen() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) return false;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // A controller that fails to open is tried as a plain joystick; the first device that
        // opens is kept.
        if (SDL_IsGameController(i)) g_controller = SDL_GameControllerOpen(i);
        if (g_controller) {
            g_joystick = SDL_GameControllerGetJoystick(g_controller);
        } else {
            g_joystick = SDL_JoystickOpen(i);
        }
        if (g_joystick) {
            g_joystickId = SDL_JoystickInstanceID(g_joystick);
            return true;
        }
    }
    // Without a pad the joystick subsystem would only make the idle wait poll.
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
    return false;
}

PadReadResult JoypadRead(PadSample* out) {
    *out = PadSample{};
    // Both early returns leave a cleared sample: failed means no pad is open, lost that
    // JoypadReacquire may bring it back.
    if (!g_joystick) return kPadReadFailed;
    SDL_JoystickUpdate();
    if (!SDL_JoystickGetAttached(g_joystick)) return kPadReadLost;
    if (g_controller) {
        out->x = ScaleAxis(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTX));
        out->y = ScaleAxis(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_LEFTY));
        for (int n = 0; n < 16; ++n) {
            if (kControllerButtons[n] != SDL_CONTROLLER_BUTTON_INVALID)
                out->buttons[n] = Held(SDL_GameControllerGetButton(g_controller, kControllerButtons[n]));
        }
        // SDL reports triggers as axes, so the loop skips their two slots: 16384 is still
        // released, 16385 is held.
        out->buttons[kLeftTriggerButton] =
            Held(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerThreshold);
        out->buttons[kRightTriggerButton] =
            Held(SDL_GameControllerGetAxis(g_controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold);
        return kPadReadOk;
    }
    if (SDL_JoystickNumAxes(g_joystick) >= 2) {
        out->x = ScaleAxis(SDL_JoystickGetAxis(g_joystick, 0));
        out->y = ScaleAxis(SDL_JoystickGetAxis(g_joystick, 1));
    }
    int buttons = SDL_JoystickNumButtons(g_joystick);
    for (int n = 0; n < buttons && n < kPadButtons; ++n) out->buttons[n] = Held(SDL_JoystickGetButton(g_joystick, n));
    if (SDL_JoystickNumHats(g_joystick) > 0) {
        // Many pads report their D-pad as a hat: it gives the D-pad buttons 12 to 15.
        Uint8 hat = SDL_JoystickGetHat(g_joystick, 0);
        // OR keeps what the raw buttons already reported; a hat held up and right sets both 12 and
        // 13.
        out->buttons[12] |= Held(hat & SDL_HAT_UP);
        out->buttons[13] |= Held(hat & SDL_HAT_RIGHT);
        out->buttons[14] |= Held(hat & SDL_HAT_DOWN);
        out->buttons[15] |= Held(hat & SDL_HAT_LEFT);
    }
    return kPadReadOk;
}

void JoypadReacquire() {
    if (!g_joystick || SDL_JoystickGetAttached(g_joystick)) return;
    // The same pad plugged in again comes back under a new instance.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (g_controller) {
            SDL_GameController* again = SDL_GameControllerOpen(i);
            // The old handle is closed only once a new one is open, so a failed search can be
            // repeated later.
            if (!again) continue;
            SDL_GameControllerClose(g_controller);
            g_controller = again;
            g_joystick = SDL_GameControllerGetJoystick(again);
        } else {
            SDL_Joystick* again = SDL_JoystickOpen(i);
            if (!again) continue;
            SDL_JoystickClose(g_joystick);
            g_joystick = again;
        }
        g_joystickId = SDL_JoystickInstanceID(g_joystick);
        return;
    }
}

void JoypadClose() {
    if (g_controller)
        SDL_GameControllerClose(g_controller);
    else if (g_joystick)
        SDL_JoystickClose(g_joystick);
    // Once cleared, a second close does nothing and JoypadRead reports failure.
    g_controller = nullptr;
    g_joystick = nullptr;
}
