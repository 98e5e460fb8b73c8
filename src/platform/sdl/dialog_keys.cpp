/*
 * Turns a fresh key press into a box's input, going by the symbol the keyboard layout gives, not
 * the key's position; keys without a role give kDialogNothing.
 */
#include "platform/sdl/dialog_keys.h"

DialogInput DialogKeyInput(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat) return kDialogNothing;
    switch (key.keysym.sym) {
    case SDLK_LEFT: return kDialogLeft;
    case SDLK_RIGHT:
    case SDLK_TAB: return kDialogRight;
    case SDLK_y: return kDialogPickYes;
    case SDLK_n: return kDialogPickNo;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_x:
    case SDLK_SPACE: return kDialogTake;
    case SDLK_ESCAPE: return kDialogEscape;
    default: return kDialogNothing;
    }
}
