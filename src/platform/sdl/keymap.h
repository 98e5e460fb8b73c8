// Windows virtual-key codes of the keys SDL reports.
#pragma once
#include <cstdint>

#include <SDL.h>

struct KeyMapRow {
    std::uint8_t vk;
    SDL_Keycode key;
};

// Every key the game can see, with the virtual-key code it has.
int KeyMapRows(const KeyMapRow** rows);
// The virtual-key code of a key; 0 for keys the game never reads.
std::uint8_t VirtualKeyFromKeycode(SDL_Keycode key);
