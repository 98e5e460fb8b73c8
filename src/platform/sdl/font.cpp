#include "platform/font.h"

#include "platform/common/glyph_text.h"
#include "platform/sdl/sdl_state.h"

struct PlatformFont {
    GlyphText text;
};

PlatformFont* FontCreate(int cellHeight, int averageWidth) {
    auto* font = new PlatformFont;
    if (GlyphTextOpen(&font->text, cellHeight, averageWidth)) return font;
    delete font;
    return nullptr;
}

void FontRelease(PlatformFont* font) {
    if (!font) return;
    GlyphTextClose(&font->text, sdlstate::g_renderer);
    delete font;
}

void FontDraw(PlatformFont* font, const char* utf8, int x, int y, std::uint32_t argb) {
    if (font) GlyphTextDraw(&font->text, sdlstate::g_renderer, utf8, x, y, argb);
}
