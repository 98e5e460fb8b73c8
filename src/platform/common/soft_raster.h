// The game's own drawing of quad pieces, pixel for pixel what the real renderer shows:
// pixels whose centres lie inside (top-left rule on edges), colour and texture coordinates
// interpolated linearly on screen, nearest texels, 8-bit blending.
#pragma once
#include <climits>
#include <cstdint>

#include "platform/common/fan_geometry.h"
#include "platform/common/picture.h"
#include "platform/gfx.h"

namespace softraster {

// A 32-bit ARGB frame to draw into; `pitch` is the bytes from one row to the next. Only the
// pixels inside the clip (left and top included, right and bottom not) are drawn, each as it
// would be without the clip; the clip is the whole frame unless narrowed.
struct Target {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = INT_MAX;
    int clipBottom = INT_MAX;
};

// Draws a piece as SplitFan gives it (corners as the fan 0, i, i + 1; texture coordinates within
// 0..1). Without a texture the vertex colours alone are drawn. Vertex alpha counts only under
// kGfxBlendAlpha, as on the device.
void DrawPiece(const Target& target, const Picture* texture, GfxBlendMode mode, const FanPiece& piece);

// Rectangles of one colour (nearly every quad the game draws) take a quicker way to the same
// pixels; off, every piece is drawn as its triangles.
void UseRectangleShortcut(bool on);
// Pieces drawn by the shortcut since the program started.
long RectanglesDrawn();

}  // namespace softraster
