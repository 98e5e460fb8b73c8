// What the device does to a quad before it reaches a renderer: triangles facing away are dropped,
// and texture coordinates outside 0..1 are brought back into the picture the way a repeating
// texture shows them (each piece of the quad that lies over one repeat of the picture is shifted
// by whole pictures; a quad across a repeat edge is cut there). Both backends draw what this gives.
#pragma once
#include "platform/gfx.h"

// A convex piece of a quad, corners in drawing order, every texture coordinate within 0..1.
struct FanPiece {
    static constexpr int kMaxCorners = 8;
    int count = 0;
    SpriteVertex v[kMaxCorners];
};

using FanPieceSink = void (*)(void* context, const FanPiece& piece);

// True when the triangle turns clockwise on screen (y down), the side the device draws.
bool TriangleFacesViewer(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c);

// Hands every drawable piece of the fan to the sink; returns their number. Without a texture
// nothing is cut, only facing triangles are kept.
int SplitFan(const SpriteVertex corners[4], bool textured, FanPieceSink sink, void* context);
