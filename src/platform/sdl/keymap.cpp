/*
 * Holds one table pairing virtual-key codes with SDL keycodes, built on the first request and then
 * only read, by row or through a search by keycode.
 */
#include "platform/sdl/keymap.h"

namespace {

constexpr int kMaxRows = 80;
KeyMapRow g_rows[kMaxRows];
int g_rowCount = 0;

// Writes 62 rows, 26 + 10 + 12 + 14; kMaxRows must stay at or above the total when rows are added.
void Build() {
    int n = 0;
    for (int i = 0; i < 26; ++i) g_rows[n++] = {static_cast<std::uint8_t>('A' + i), SDLK_a + i};
    for (int i = 0; i < 10; ++i) g_rows[n++] = {static_cast<std::uint8_t>('0' + i), SDLK_0 + i};
    for (int i = 0; i < 12; ++i) g_rows[n++] = {static_cast<std::uint8_t>(0x70 + i), SDLK_F1 + i};
    // Codes may repeat here but keycodes do not, so the search by keycode has one answer.
    const KeyMapRow rest[] = {
        {0x1B, SDLK_ESCAPE}, {0x0D, SDLK_RETURN}, {0x0D, SDLK_KP_ENTER}, {0x20, SDLK_SPACE},  {0x25, SDLK_LEFT},
        {0x26, SDLK_UP},     {0x27, SDLK_RIGHT},  {0x28, SDLK_DOWN},     {0x10, SDLK_LSHIFT}, {0x10, SDLK_RSHIFT},
        {0x11, SDLK_LCTRL},  {0x11, SDLK_RCTRL},  {0x12, SDLK_LALT},     {0x12, SDLK_RALT},
    };
    for (const KeyMapRow& r : rest) g_rows[n++] = r;
    g_rowCount = n;
}

}  // namespace

int KeyMapRows(const KeyMapRow** rows) {
    if (g_rowCount == 0) Build();
    *rows = g_rows;
    return g_rowCount;
}

std::uint8_t VirtualKeyFromKeycode(SDL_Keycode key) {
    const KeyMapRow* rows;
    int count = KeyMapRows(&rows);
    for (int i = 0; i < count; ++i) {
        if (rows[i].key == key) return rows[i].vk;
    }
    return 0;
}
