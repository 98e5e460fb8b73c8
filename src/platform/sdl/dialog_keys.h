// The keys of an in-window box.
#pragma once
#include <SDL.h>

#include "platform/common/dialog_choice.h"

// What a key press does in a box. Only a fresh press counts: a key still held from the game (or
// from the box before) repeats, and a repeat must not answer a box before it can be read.
DialogInput DialogKeyInput(const SDL_KeyboardEvent& key);
