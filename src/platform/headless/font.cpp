#include "platform/font.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/glyph_text.h"
#include "platform/common/text_layout.h"
#include "platform/headless/soft_render.h"
#include "platform/headless/state.h"
#include "platform/headless/text_control.h"

// Each line of text is kept for the tests with the corner it starts at, and drawn into the
// software picture of the frame while that is on.

struct PlatformFont {
    int cellHeight = 0;
    GlyphText text;
};

namespace {

constexpr std::size_t kKeptLines = 20000;  // a long run keeps its latest lines only

std::vector<headless::TextLine> g_lines;
std::vector<PlatformFont*> g_openFonts;  // made and not yet released

}  // namespace

namespace headless {
const std::vector<TextLine>& TextLines() { return g_lines; }
void ClearTextLines() { g_lines.clear(); }
int LiveFonts() { return static_cast<int>(g_openFonts.size()); }
void FontsDropGlyphs() {
    for (PlatformFont* font : g_openFonts) GlyphTextDropGlyphs(&font->text);
}
void ResetText() {
    g_lines.clear();
    g_openFonts.clear();
}
}  // namespace headless

PlatformFont* FontCreate(int cellHeight, int averageWidth) {
    headless::Record("FontCreate " + std::to_string(cellHeight) + " " + std::to_string(averageWidth));
    auto* font = new PlatformFont;
    font->cellHeight = cellHeight;
    if (!GlyphTextOpen(&font->text, cellHeight, averageWidth)) {
        delete font;  // as on a real display: no face, no font
        return nullptr;
    }
    g_openFonts.push_back(font);
    return font;
}

void FontRelease(PlatformFont* font) {
    if (!font) return;
    headless::Record("FontRelease");
    g_openFonts.erase(std::remove(g_openFonts.begin(), g_openFonts.end(), font), g_openFonts.end());
    GlyphTextClose(&font->text, headless::SoftRenderer());
    delete font;
}

void FontDraw(PlatformFont* font, const char* utf8, int x, int y, std::uint32_t argb) {
    if (!font) return;
    ForEachTextLine(utf8, x, y, font->cellHeight, [&](const char* line, std::size_t length, int lineX, int lineY) {
        if (length == 0) return;  // an empty line draws nothing
        if (g_lines.size() >= kKeptLines) g_lines.erase(g_lines.begin(), g_lines.begin() + kKeptLines / 2);
        g_lines.push_back({std::string(line, length), lineX, lineY, argb});
    });
    if (SDL_Renderer* soft = headless::SoftRenderer()) GlyphTextDraw(&font->text, soft, utf8, x, y, argb);
}

int FontTextWidth(PlatformFont* font, const char* utf8, std::size_t length) {
    return font ? GlyphTextMeasure(&font->text, utf8, length) : 0;
}
