// The game font and the one way every screen draws text.
#pragma once
#include <cstddef>
#include <cstdint>

struct PlatformFont;

constexpr int kFontCellHeight = 18;  // the line advance
constexpr int kFontAverageWidth = 10;

extern PlatformFont* g_Font;

// Creates the game font, replacing (and releasing) the one there was; 0, or kE_FAIL when no face
// can be had, which ends the game through FatalError with a box naming the face and its package.
int CreateTextFont();
// The UTF-8 text with its top-left corner at (x, y) in the ARGB colour, not clipped; "\n" starts
// the next line at x, 18 pixels lower. Call it between the frame's begin and end of scene.
void DrawString(const char* text, int x, int y, std::uint32_t colour);
// The width of the text's first `length` bytes as DrawString draws them on one line; -1 when the
// font has no glyph for one of its characters, 0 while there is no font.
int TextWidth(const char* text, std::size_t length);
// Releases the font (part of releasing all graphics); a second call finds nothing.
void ReleaseTextFont();
