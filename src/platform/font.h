// The game's text face: UTF-8 text drawn into the frame, antialiased, not clipped.
#pragma once
#include <cstdint>

struct PlatformFont;  // opaque

// The game face at a cell height and an average character width in pixels; null (and a line on
// standard error naming the face that could not be found) when it cannot be had.
PlatformFont* FontCreate(int cellHeight, int averageWidth);
void FontRelease(PlatformFont* font);

// Draws the text with its top-left corner at (x, y) in the ARGB colour (alpha fades it). "\n"
// starts the next line at x, one cell height lower; a tab advances like one blank.
void FontDraw(PlatformFont* font, const char* utf8, int x, int y, std::uint32_t argb);
