// The field keys, keyboard or joypad, as the heroine's steps read them this frame.
#pragma once
#include <cstdint>

#include "engine/input.h"

namespace heroine_keys {

constexpr std::uint32_t kPadJump = 0x40;
constexpr std::uint32_t kPadAttack = 0x80;
constexpr std::uint32_t kPadSpecial = 0x20;
constexpr std::uint32_t kPadBoost = 0x100 | 0x400;
constexpr std::uint32_t kPadBlink = 0x200 | 0x800;

inline bool Pad(std::uint32_t bits) { return (g_PadButtons & bits) != 0; }

inline bool RightHeld() { return KeyHeld(vk::kRight) || Pad(kPadRight); }
inline bool LeftHeld() { return KeyHeld(vk::kLeft) || Pad(kPadLeft); }
inline bool UpHeld() { return KeyHeld(vk::kUp) || Pad(kPadUp); }
// Walking one way needs the other way released, on the keyboard and the pad.
inline bool WalkRight() { return RightHeld() && !LeftHeld(); }
inline bool WalkLeft() { return LeftHeld() && !RightHeld(); }
inline bool AttackHeld() { return KeyHeld(vk::kZ) || Pad(kPadAttack); }
inline bool SpecialHeld() { return KeyHeld(vk::kX) || Pad(kPadSpecial); }
inline bool JumpHeld() { return KeyHeld(vk::kC) || Pad(kPadJump); }
inline bool BoostHeld() { return KeyHeld(vk::kA) || Pad(kPadBoost); }
inline bool BlinkHeld() { return KeyHeld(vk::kS) || Pad(kPadBlink); }
inline bool HomeHeld() { return KeyHeld(vk::kU); }

}  // namespace heroine_keys
