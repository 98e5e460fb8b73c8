#include "platform/dialog.h"

#include "platform/sdl/sdl_state.h"

#include <cstdio>

// A first cut on SDL's own message box; every box is also written to standard error.

bool DialogAskYesNo(const char* text, const char* title) {
    std::fprintf(stderr, "[%s] %s\n", title, text);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = sdlstate::g_window.sdl;
    data.title = title;
    data.message = text;
    data.numbuttons = 2;
    data.buttons = buttons;
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0) return false;
    return answer == 1;
}

void DialogTell(const char* text, const char* title) {
    std::fprintf(stderr, "[%s] %s\n", title, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text, sdlstate::g_window.sdl);
}
