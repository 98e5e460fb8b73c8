#include "engine/text.h"

#include "engine/fatal.h"
#include "engine/reset.h"
#include "engine/texture.h"
#include "engine/window.h"
#include "platform/font.h"

PlatformFont* g_Font = nullptr;

namespace {
// The font goes with the device, before the title's pictures.
const bool kFontListed = ListGraphicsRelease(kReleaseDeviceAndTitle, 0, ReleaseTextFont);
}  // namespace

int CreateTextFont() {
    ReleaseTextFont();
    if (FatalErrorRaised()) return kE_FAIL;
    g_Font = FontCreate(kFontCellHeight, kFontAverageWidth);
    // Without a face every text of the game would be missing, with nothing on screen to say why.
    if (!g_Font)
        FatalError(g_Window, "フォント %s が読み込めませんでした（パッケージ %s）", kFontFace, kFontFacePackage);
    return g_Font ? 0 : kE_FAIL;
}

void DrawString(const char* text, int x, int y, std::uint32_t colour) {
    if (g_Font && text) FontDraw(g_Font, text, x, y, colour);
}

int TextWidth(const char* text, std::size_t length) { return g_Font ? FontTextWidth(g_Font, text, length) : 0; }

void ReleaseTextFont() {
    FontRelease(g_Font);
    g_Font = nullptr;
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_Font);
