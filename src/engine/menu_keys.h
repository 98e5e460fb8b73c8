// The keys of every menu and overlay (shops, inns, signboards, the pause menu and the slot screens),
// keyboard or joypad, as this frame holds them.
#pragma once
#include "engine/input.h"

namespace menu_keys {

inline bool Pad(std::uint32_t bits) { return (g_PadButtons & bits) != 0; }
inline bool UpHeld() { return KeyHeld(vk::kUp) || Pad(kPadUp); }
inline bool DownHeld() { return KeyHeld(vk::kDown) || Pad(kPadDown); }
inline bool LeftHeld() { return KeyHeld(vk::kLeft) || Pad(kPadLeft); }
inline bool RightHeld() { return KeyHeld(vk::kRight) || Pad(kPadRight); }
inline bool ConfirmHeld() { return KeyHeld(vk::kX) || Pad(kPadConfirm); }
inline bool BackHeld() { return KeyHeld(vk::kC) || Pad(kPadBack); }
inline bool PauseHeld() { return KeyHeld(vk::kSpace) || Pad(kPadPause); }

}  // namespace menu_keys
