// The real backend's key table: the game reads keys by their virtual-key codes.
#include "platform/sdl/keymap.h"

#include <gtest/gtest.h>

// Checks the key table from both sides: sample keys must translate to the expected codes, with 0
// for a key the game has no use for (keypad 1), and the rows themselves must be consistent.
TEST(KeyMap, GivesTheVirtualKeyCodesTheGameReads) {
    struct Case {
        SDL_Keycode key;
        std::uint8_t vk;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, 0x1B}, {SDLK_SPACE, 0x20}, {SDLK_LEFT, 0x25}, {SDLK_UP, 0x26},  {SDLK_RIGHT, 0x27},
        {SDLK_DOWN, 0x28},   {SDLK_a, 'A'},      {SDLK_c, 'C'},     {SDLK_s, 'S'},    {SDLK_u, 'U'},
        {SDLK_x, 'X'},       {SDLK_z, 'Z'},      {SDLK_F1, 0x70},   {SDLK_F2, 0x71},  {SDLK_F3, 0x72},
        {SDLK_RETURN, 0x0D}, {SDLK_0, '0'},      {SDLK_9, '9'},     {SDLK_F12, 0x7B}, {SDLK_KP_1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromKeycode(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST(KeyMap, HasNoKeyTwiceAndNoUnreadableCode) {
    const KeyMapRow* rows;
    int count = KeyMapRows(&rows);
    for (int i = 0; i < count; ++i) {
        // A lookup answers 0 for an unmapped key, so a row holding 0 would look like no row.
        EXPECT_NE(rows[i].vk, 0);
        // Starting at i + 1 compares each pair once.
        for (int j = i + 1; j < count; ++j) EXPECT_NE(rows[i].key, rows[j].key) << SDL_GetKeyName(rows[i].key);
    }
}
