// Keyboard and joypad as the window system gives them.
#pragma once
#include <cstdint>

// Virtual-key codes of the keys the game reads.
namespace vk {
constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kReturn = 0x0D;
constexpr std::uint8_t kSpace = 0x20;
constexpr std::uint8_t kLeft = 0x25;
constexpr std::uint8_t kUp = 0x26;
constexpr std::uint8_t kRight = 0x27;
constexpr std::uint8_t kDown = 0x28;
constexpr std::uint8_t kA = 'A';
constexpr std::uint8_t kC = 'C';
constexpr std::uint8_t kN = 'N';
constexpr std::uint8_t kS = 'S';
constexpr std::uint8_t kU = 'U';
constexpr std::uint8_t kX = 'X';
constexpr std::uint8_t kY = 'Y';
constexpr std::uint8_t kZ = 'Z';
constexpr std::uint8_t kF1 = 0x70;
constexpr std::uint8_t kF2 = 0x71;
constexpr std::uint8_t kF3 = 0x72;
constexpr std::uint8_t kF4 = 0x73;
}  // namespace vk

constexpr std::uint8_t kKeyHeld = 0x80;  // bit 7 of a key's state byte

// Starts keyboard and controller input; false when input cannot be had at all.
bool InputSystemStart();

// Reads the whole keyboard into 256 bytes indexed by virtual-key code; false when the read fails.
bool KeyboardRead(std::uint8_t state[256]);

// One read of the first game controller: axes scaled to -1000..1000 with the quarter-travel dead
// zone already applied (0 inside it), and one state byte per button (bit 7 held) in the game's
// button order.
constexpr int kPadButtons = 32;
struct PadSample {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t buttons[kPadButtons] = {};
};

enum PadReadResult : std::uint8_t { kPadReadOk, kPadReadLost, kPadReadFailed };

// Opens the first attached controller; false when there is none or it cannot be set up.
bool JoypadOpen();
PadReadResult JoypadRead(PadSample* out);
// Re-acquires the controller after a lost read.
void JoypadReacquire();
void JoypadClose();
