// The game's text face: UTF-8 text drawn into the frame, antialiased, not clipped.
#pragma once
#include <cstddef>
#include <cstdint>

struct PlatformFont;  // opaque

// The game's face and the Debian package that brings it, as the messages about it name them.
inline constexpr const char* kFontFace = "IPA P Mincho";
inline constexpr const char* kFontFacePackage = "fonts-ipafont-mincho";

// The game face at a cell height and an average character width in pixels, or another Japanese
// face of the system in its place; null when there is none (each step said on standard error).
PlatformFont* FontCreate(int cellHeight, int averageWidth);
void FontRelease(PlatformFont* font);

// Draws the text with its top-left corner at (x, y) in the ARGB colour (alpha fades it). "\n"
// starts the next line at x, one cell height lower; a tab advances like one blank.
void FontDraw(PlatformFont* font, const char* utf8, int x, int y, std::uint32_t argb);
// The width in pixels of the text's first `length` bytes as FontDraw lays them out on one line;
// -1 when the face has no glyph for one of its characters (blanks and tabs aside).
int FontTextWidth(PlatformFont* font, const char* utf8, std::size_t length);
