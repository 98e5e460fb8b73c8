// The game font and the one way every screen draws text.
#pragma once
#include <cstdint>

struct PlatformFont;

constexpr int kFontCellHeight = 18;  // the line advance
constexpr int kFontAverageWidth = 10;

extern PlatformFont* g_Font;

// Creates the game font, replacing (and releasing) the one there was; 0, or kE_FAIL when the face
// cannot be had (text then draws nothing).
int CreateTextFont();
// The UTF-8 text with its top-left corner at (x, y) in the ARGB colour, not clipped; "\n" starts
// the next line at x, 18 pixels lower. Call it between the frame's begin and end of scene.
void DrawString(const char* text, int x, int y, std::uint32_t colour);
// Releases the font (part of releasing all graphics); a second call finds nothing.
void ReleaseTextFont();
