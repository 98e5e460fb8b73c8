/*
 * Shows a road sign one tick at a time, holding the scene through g_EventActive from the first
 * call until the back key gives it back.
 */
#include "story/overlays/signboard.h"

#include "engine/data_files.h"
#include "engine/menu_keys.h"
#include "engine/reset.h"
#include "engine/text.h"
#include "engine/texture.h"
#include "platform/clock.h"
#include "state/story_state.h"

Sprite g_SignboardQuad = PictureBox(64, 176, 576, 304);

// The boards' texts, by board number.
const char* const g_SignboardTexts[kSignboardTexts] = {
    "鳴瀬（なるせ）\n街道の宿場へようこそ。ゆるりと休まれよ。",
    "中洲村（なかすむら）",
    "危険",
    "渡瀬（わたせ）",
    "鶴舞（つるまい）",
    "磯辺峠（いそべとうげ）\n←南浜　　　　　　　　白砂砦→",
    "浜街道（はまかいどう）\n←白砂砦　　　　　　潮鳴りの塔→",
};

void LoadSignboardTexture(PlatformWindow* window) {
    if (g_SignboardTexture == 0) LoadTexture(window, &g_SignboardTexture, kPictureSignboard);
}

std::int32_t ShowSignboard(PlatformWindow* window, std::int32_t number) {
    g_EventActive = 1;
    DrawSprite(window, g_SignboardTexture, g_SignboardQuad);
    // A number outside 0 to 6 shows the bare board instead of reading past the table.
    if (number >= 0 && number < kSignboardTexts) DrawString(g_SignboardTexts[number], 70, 185, 0xFF000000);
    // The board is drawn on the closing tick too; the short pause comes before the scene is
    // released.
    if (!menu_keys::BackHeld()) return 1;
    ClockSleepMs(kSignboardClosingMs);
    g_EventActive = 0;
    return 0;
}

namespace {
const StartValues kStartValues(g_SignboardQuad);
}  // namespace
