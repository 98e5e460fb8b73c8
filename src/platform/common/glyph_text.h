// Text drawn with SDL_ttf into a renderer: each character rendered once into a white texture and
// drawn tinted by the text's colour, so drawing known text allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

struct Glyph {
    SDL_Texture* texture = nullptr;  // null for blanks and characters the face lacks
    int left = 0;
    int width = 0;
    int height = 0;
    int advance = 0;
};

struct GlyphText {
    TTF_Font* face = nullptr;
    int cellHeight = 0;
    SDL_Renderer* renderer = nullptr;  // the one the glyph textures belong to
    std::unordered_map<char32_t, Glyph> glyphs;
};

// Opens the game face (TTF_Init included); false when it cannot be had.
bool GlyphTextOpen(GlyphText* text, int cellHeight, int averageWidth);
// Takes a face opened after TTF_Init (which it then owns); false, with TTF_Quit, for none.
bool GlyphTextAdopt(GlyphText* text, TTF_Font* face, int cellHeight);
// Closes the face; `live` is the renderer that still exists (its glyph textures are destroyed).
void GlyphTextClose(GlyphText* text, SDL_Renderer* live);
// Destroys the glyph textures (their device was reset); they are made again as they are drawn.
void GlyphTextDropGlyphs(GlyphText* text);
// Takes a drawn glyph instead of the renderer: its white picture, where it goes, its tint.
using GlyphSink = void (*)(SDL_Texture* glyph, const SDL_Rect& where, std::uint32_t argb);
// Draws into the renderer's current target (or hands each glyph to `sink`); "\n" starts the next
// line at x, a tab is one blank.
void GlyphTextDraw(GlyphText* text, SDL_Renderer* renderer, const char* utf8, int x, int y, std::uint32_t argb,
                   GlyphSink sink = nullptr);
// The width in pixels of the first `length` bytes of the text drawn on one line; -1 when the face
// has no glyph for one of its characters (blanks and tabs aside).
int GlyphTextMeasure(const GlyphText* text, const char* utf8, std::size_t length);
// The width of the widest line in pixels.
int GlyphTextWidth(GlyphText* text, SDL_Renderer* renderer, const char* utf8);
