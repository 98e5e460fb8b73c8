/*
 * Wraps GlyphText as the game's fonts and lists the open ones, so a device reset can drop all
 * their glyphs. Drawing records glyphs into the current frame.
 */
#include "platform/font.h"

#include <algorithm>
#include <vector>

#include "platform/common/glyph_text.h"
#include "platform/sdl/sdl_state.h"

struct PlatformFont {
    GlyphText text;
};

namespace {
std::vector<PlatformFont*> g_openFonts;
}  // namespace

void SdlFontsDropGlyphs() {
    for (PlatformFont* font : g_openFonts) GlyphTextDropGlyphs(&font->text);
}

PlatformFont* FontCreate(int cellHeight, int averageWidth) {
    auto* font = new PlatformFont;
    if (GlyphTextOpen(&font->text, cellHeight, averageWidth)) {
        g_openFonts.push_back(font);
        return font;
    }
    delete font;
    return nullptr;
}

void FontRelease(PlatformFont* font) {
    if (!font) return;
    g_openFonts.erase(std::remove(g_openFonts.begin(), g_openFonts.end(), font), g_openFonts.end());
    // Must come before the close: draws already recorded still point at this font's glyph
    // textures, and this sends them first.
    SdlTexturesChanged();
    GlyphTextClose(&font->text, SdlTextRenderer());
    delete font;
}

void FontDraw(PlatformFont* font, const char* utf8, int x, int y, std::uint32_t argb) {
    if (font) GlyphTextDraw(&font->text, SdlTextRenderer(), utf8, x, y, argb, SdlRecordGlyph);
}

int FontTextWidth(PlatformFont* font, const char* utf8, std::size_t length) {
    // Measuring needs no renderer; a null font measures 0.
    return font ? GlyphTextMeasure(&font->text, utf8, length) : 0;
}
