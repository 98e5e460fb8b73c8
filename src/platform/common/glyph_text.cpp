/*
 * Draws and measures UTF-8 text with one face, keeping each character's picture and advance in a
 * map once it has been needed. GlyphTextOpen or GlyphTextAdopt must supply the face first; drawing
 * and GlyphTextWidth then fill the map through GlyphOf, while GlyphTextMeasure asks the face alone
 * and needs no renderer. The textures belong to a single renderer, so a call with another one
 * starts the map anew. Each face held stands for one TTF_Init, which GlyphTextClose gives back.
 */
#include "platform/common/glyph_text.h"

#include "platform/common/font_face.h"
#include "platform/common/text_layout.h"

namespace {

void DestroyGlyphs(GlyphText* text) {
    for (auto& entry : text->glyphs) {
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    }
    text->glyphs.clear();
}

// How far the pen moves past the character; a tab is not expanded: it advances like one blank.
int Advance(TTF_Font* face, char32_t c, int* minX = nullptr) {
    int advance = 0;
    // Where the face gives no metrics the advance is 0, and the pen stays where it is.
    return TTF_GlyphMetrics32(face, c == U'\t' ? U' ' : c, minX, nullptr, nullptr, nullptr, &advance) == 0 ? advance
                                                                                                           : 0;
}

// The reference outlives later insertions, since an unordered_map does not move its elements, but
// not a clear of the map. A character that could not be rendered is kept as well, without a
// texture, and is not tried again until the map is emptied.
const Glyph& GlyphOf(GlyphText* text, char32_t c) {
    auto found = text->glyphs.find(c);
    if (found != text->glyphs.end()) return found->second;
    Glyph g;
    int minX = 0;
    g.advance = Advance(text->face, c, &minX);
    if (c != U' ') {
        SDL_Surface* s = TTF_RenderGlyph32_Blended(text->face, c, SDL_Color{255, 255, 255, 255});
        if (s) {
            g.texture = SDL_CreateTextureFromSurface(text->renderer, s);
            g.width = s->w;
            g.height = s->h;
            // A glyph reaching left of the pen is shifted back by that much: minX -2 gives left
            // -2, minX 3 gives 0.
            g.left = minX < 0 ? minX : 0;
            SDL_FreeSurface(s);
            if (g.texture) SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
        }
    }
    return text->glyphs.emplace(c, g).first->second;
}

}  // namespace

bool GlyphTextOpen(GlyphText* text, int cellHeight, int averageWidth) {
    if (TTF_Init() != 0) return false;
    return GlyphTextAdopt(text, OpenGameFace(cellHeight, averageWidth), cellHeight);
}

bool GlyphTextAdopt(GlyphText* text, TTF_Font* face, int cellHeight) {
    text->face = face;
    // Without a face GlyphTextClose will not call TTF_Quit, so the caller's TTF_Init is balanced
    // here.
    if (!text->face) {
        TTF_Quit();
        return false;
    }
    // Full hinting snaps the thin, slightly rising stroke of the long-vowel mark to two rows and
    // draws it as two dashes at 18 px; light hinting keeps it one stroke.
    TTF_SetFontHinting(text->face, TTF_HINTING_LIGHT);
    text->cellHeight = cellHeight;
    return true;
}

void GlyphTextDropGlyphs(GlyphText* text) { DestroyGlyphs(text); }

void GlyphTextClose(GlyphText* text, SDL_Renderer* live) {
    // Textures of a renderer that is gone went with it.
    if (text->renderer && text->renderer == live) DestroyGlyphs(text);
    text->glyphs.clear();
    text->renderer = nullptr;
    // The face marks an open text, so a second close does not call TTF_Quit again.
    if (text->face) {
        TTF_CloseFont(text->face);
        TTF_Quit();
    }
    text->face = nullptr;
}

void GlyphTextDraw(GlyphText* text, SDL_Renderer* renderer, const char* utf8, int x, int y, std::uint32_t argb,
                   GlyphSink sink) {
    if (!text->face || !renderer) return;
    if (text->renderer != renderer) {
        text->glyphs.clear();  // made for a renderer that has since been replaced
        text->renderer = renderer;
    }
    // 0x80FF0000 splits into alpha 128, red 255, green 0 and blue 0.
    Uint8 a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    ForEachTextLine(utf8, x, y, text->cellHeight, [&](const char* line, std::size_t length, int penX, int penY) {
        for (std::size_t at = 0; at < length;) {
            char32_t c = NextCharacter(line, length, &at);
            if (c == U'\t') c = U' ';  // a tab is not expanded: it advances like one blank
            const Glyph& glyph = GlyphOf(text, c);
            const SDL_Rect dst{penX + glyph.left, penY, glyph.width, glyph.height};
            if (glyph.texture && sink) {
                sink(glyph.texture, dst, argb);
            } else if (glyph.texture) {
                // The tint is set before every copy because texts of all colours share the one
                // texture.
                SDL_SetTextureColorMod(glyph.texture, r, g, b);
                SDL_SetTextureAlphaMod(glyph.texture, a);
                SDL_RenderCopy(renderer, glyph.texture, nullptr, &dst);
            }
            // penX is the lambda's own copy, so this does not shift the start of the next line.
            penX += glyph.advance;
        }
    });
}

int GlyphTextWidth(GlyphText* text, SDL_Renderer* renderer, const char* utf8) {
    if (!text->face || !renderer) return 0;
    if (text->renderer != renderer) {
        text->glyphs.clear();
        text->renderer = renderer;
    }
    int widest = 0;
    ForEachTextLine(utf8, 0, 0, text->cellHeight, [&](const char* line, std::size_t length, int, int) {
        int width = 0;
        for (std::size_t at = 0; at < length;) {
            char32_t c = NextCharacter(line, length, &at);
            // Goes through the map, so measuring a text also makes the textures its drawing will
            // use; that is why a renderer is needed here.
            width += GlyphOf(text, c == U'\t' ? U' ' : c).advance;
        }
        // Lines of 30 and 45 pixels give 45.
        if (width > widest) widest = width;
    });
    return widest;
}

int GlyphTextMeasure(const GlyphText* text, const char* utf8, std::size_t length) {
    if (!text->face) return 0;
    int width = 0;
    for (std::size_t at = 0; at < length;) {
        const char32_t c = NextCharacter(utf8, length, &at);
        if (c != U' ' && c != U'\t' && !TTF_GlyphIsProvided32(text->face, c)) return -1;
        // Asks the face directly and leaves the map alone, which lets the text be const.
        width += Advance(text->face, c);
    }
    return width;
}
