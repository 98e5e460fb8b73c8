#include "platform/headless/soft_raster.h"

#include <algorithm>
#include <cmath>

namespace softraster {
namespace {

// Corners are taken to 1/256 of a pixel, as the device's rasteriser does, so that a pixel centre
// on an edge is decided exactly.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixels = std::int64_t(1) << kSubpixelBits;
constexpr std::int64_t kHalfPixel = kSubpixels / 2;
// Corners farther out than this are broken, not a quad the game means to show (it also keeps the
// edge arithmetic well inside 64 bits).
constexpr float kMaxCoordinate = float(1 << 20);

enum Attribute { kU, kV, kRed, kGreen, kBlue, kAlpha, kAttributes };

struct Corner {
    float x, y;
    std::int64_t fx, fy;  // snapped
    float a[kAttributes];
};

bool MakeCorner(const SpriteVertex& v, bool vertexAlpha, Corner* out) {
    if (!(std::fabs(v.x) < kMaxCoordinate) || !(std::fabs(v.y) < kMaxCoordinate)) return false;
    out->x = v.x;
    out->y = v.y;
    out->fx = std::llround(double(out->x) * kSubpixels);
    out->fy = std::llround(double(out->y) * kSubpixels);
    out->a[kU] = v.u;
    out->a[kV] = v.v;
    out->a[kRed] = float((v.diffuse >> 16) & 0xFF) / 255.0f;
    out->a[kGreen] = float((v.diffuse >> 8) & 0xFF) / 255.0f;
    out->a[kBlue] = float(v.diffuse & 0xFF) / 255.0f;
    out->a[kAlpha] = vertexAlpha ? float(v.diffuse >> 24) / 255.0f : 1.0f;
    return true;
}

// One edge of a clockwise triangle: positive inside. A centre exactly on a top edge (running
// right) or a left edge (running up) belongs to this triangle, so a shared edge is drawn once.
struct Edge {
    std::int64_t value;  // at the first pixel centre of the current row
    std::int64_t stepX;
    std::int64_t stepY;
    bool keepsZero;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows [*lo, *hi] (offsets from the row's first pixel) to the pixels inside the edge.
void Narrow(const Edge& e, std::int64_t* lo, std::int64_t* hi) {
    const std::int64_t least = e.keepsZero ? 0 : 1;  // the edge value a pixel needs
    if (e.stepX == 0) {
        if (e.value < least) *hi = *lo - 1;
    } else if (e.stepX > 0) {
        *lo = std::max(*lo, -FloorDiv(e.value - least, e.stepX));
    } else {
        *hi = std::min(*hi, FloorDiv(e.value - least, -e.stepX));
    }
}

Edge MakeEdge(const Corner& a, const Corner& b, std::int64_t cx, std::int64_t cy) {
    const std::int64_t dx = b.fx - a.fx, dy = b.fy - a.fy;
    Edge e;
    e.value = dx * (cy - a.fy) - dy * (cx - a.fx);
    e.stepX = -dy * kSubpixels;
    e.stepY = dx * kSubpixels;
    e.keepsZero = dy < 0 || (dy == 0 && dx > 0);
    return e;
}

// A value across the triangle, evaluated at pixel (x, y) as a0 + dx * x + dy * y with the
// centre offset folded into a0.
struct Plane {
    float a0, dx, dy;
    float At(int x, int y) const { return a0 + dx * float(x) + dy * float(y); }
};

void MakePlanes(const Corner& c0, const Corner& c1, const Corner& c2, Plane planes[kAttributes]) {
    const float dx01 = c0.x - c1.x, dy01 = c0.y - c1.y;
    const float dx20 = c2.x - c0.x, dy20 = c2.y - c0.y;
    const float area = dx01 * dy20 - dx20 * dy01;
    const float inverse = area != 0.0f ? 1.0f / area : 0.0f;
    for (int i = 0; i < kAttributes; ++i) {
        const float da01 = c0.a[i] - c1.a[i], da20 = c2.a[i] - c0.a[i];
        Plane& p = planes[i];
        p.dx = (da01 * dy20 - dy01 * da20) * inverse;
        p.dy = (da20 * dx01 - dx20 * da01) * inverse;
        p.a0 = c0.a[i] - (p.dx * (c0.x - 0.5f) + p.dy * (c0.y - 0.5f));
    }
}

constexpr int kChannelShifts[4] = {16, 8, 0, 24};  // red, green, blue, alpha of an ARGB value

int ToByte(float unit) { return std::clamp(int(std::lrint(unit * 255.0f)), 0, 255); }

// a * b / 255 in 8 bits, rounded, as the device's blender does it.
int MulNorm(int a, int b) {
    const int t = a * b;
    return (t + (t >> 8) + 0x80) >> 8;
}

std::uint32_t Blend(GfxBlendMode mode, const int src[4], std::uint32_t frame) {
    const int sa = src[3];
    std::uint32_t out = 0;
    if (mode == kGfxBlendOff) {
        for (int i = 0; i < 4; ++i) out |= std::uint32_t(src[i]) << kChannelShifts[i];
        return out;
    }
    const int keep = 255 - sa;
    for (int i = 0; i < 4; ++i) {
        // Colour by the mode; the frame's alpha the same way under both (source alpha, inverse).
        const int taken = (mode == kGfxBlendSourceOne || i == 3) ? src[i] : MulNorm(src[i], sa);
        const int kept = MulNorm(int((frame >> kChannelShifts[i]) & 0xFF), keep);
        out |= std::uint32_t(std::min(255, taken + kept)) << kChannelShifts[i];
    }
    return out;
}

// The nearest texel of a coordinate in 0..1, held inside the picture at its edges.
int TexelIndex(float coordinate, int size) {
    const float scaled = std::floor(coordinate * float(size));
    if (!(scaled >= 0.0f)) return 0;
    return std::min(int(scaled), size - 1);
}

int TintedChannel(int texel, float colour) { return ToByte(float(texel) / 255.0f * colour); }

struct Shading {
    const Picture* texture;
    GfxBlendMode mode;
    Plane planes[kAttributes];
    // A piece of one colour (nearly every quad) looks its texels' channels up instead.
    bool flat;
    std::uint8_t tinted[4][256];
    int flatColour[4];
};

void PrepareFlat(Shading* s, const Corner& c) {
    for (int i = 0; i < 4; ++i) {
        const float colour = c.a[kRed + i];
        s->flatColour[i] = ToByte(colour);
        if (s->texture)
            for (int t = 0; t < 256; ++t) s->tinted[i][t] = std::uint8_t(TintedChannel(t, colour));
    }
}

bool SameColour(const Corner* corners, int count) {
    for (int i = 1; i < count; ++i)
        for (int a = kRed; a <= kAlpha; ++a)
            if (corners[i].a[a] != corners[0].a[a]) return false;
    return true;
}

std::uint32_t Shade(const Shading& s, int x, int y, std::uint32_t frame) {
    int src[4];
    if (s.texture) {
        const int tx = TexelIndex(s.planes[kU].At(x, y), s.texture->width);
        const int ty = TexelIndex(s.planes[kV].At(x, y), s.texture->height);
        const std::uint32_t texel = s.texture->argb[std::size_t(ty) * s.texture->width + tx];
        for (int i = 0; i < 4; ++i) {
            const int channel = int((texel >> kChannelShifts[i]) & 0xFF);
            src[i] = s.flat ? s.tinted[i][channel] : TintedChannel(channel, s.planes[kRed + i].At(x, y));
        }
    } else {
        for (int i = 0; i < 4; ++i) src[i] = s.flat ? s.flatColour[i] : ToByte(s.planes[kRed + i].At(x, y));
    }
    return Blend(s.mode, src, frame);
}

void DrawTriangle(const Target& target, const Shading& shading, const Corner& c0, Corner c1, Corner c2) {
    std::int64_t twiceArea = (c1.fx - c0.fx) * (c2.fy - c0.fy) - (c1.fy - c0.fy) * (c2.fx - c0.fx);
    if (twiceArea == 0) return;
    if (twiceArea < 0) std::swap(c1, c2);  // a sliver turned over by snapping still covers its pixels
    const std::int64_t minX = std::min({c0.fx, c1.fx, c2.fx}), maxX = std::max({c0.fx, c1.fx, c2.fx});
    const std::int64_t minY = std::min({c0.fy, c1.fy, c2.fy}), maxY = std::max({c0.fy, c1.fy, c2.fy});
    // Pixels whose centres (x + 1/2) can lie within the corners' span.
    auto first = [](std::int64_t lo) { return int((lo - kHalfPixel + kSubpixels - 1) >> kSubpixelBits); };
    auto last = [](std::int64_t hi) { return int((hi - kHalfPixel) >> kSubpixelBits); };
    const int x0 = std::max(0, first(minX)), x1 = std::min(target.width - 1, last(maxX));
    const int y0 = std::max(0, first(minY)), y1 = std::min(target.height - 1, last(maxY));
    if (x0 > x1 || y0 > y1) return;

    const std::int64_t cx = std::int64_t(x0) * kSubpixels + kHalfPixel, cy = std::int64_t(y0) * kSubpixels + kHalfPixel;
    Edge edges[3] = {MakeEdge(c0, c1, cx, cy), MakeEdge(c1, c2, cx, cy), MakeEdge(c2, c0, cx, cy)};
    for (int y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                                     std::size_t(y) * target.pitch);
        std::int64_t lo = 0, hi = x1 - x0;
        for (Edge& e : edges) {
            Narrow(e, &lo, &hi);
            e.value += e.stepY;
        }
        for (std::int64_t x = x0 + lo; x <= x0 + hi; ++x) row[x] = Shade(shading, int(x), y, row[x]);
    }
}

}  // namespace

void DrawPiece(const Target& target, const Picture* texture, GfxBlendMode mode, const FanPiece& piece) {
    if (!target.pixels || piece.count < 3 || piece.count > FanPiece::kMaxCorners) return;
    if (texture && (texture->width <= 0 || texture->height <= 0 ||
                    texture->argb.size() != std::size_t(texture->width) * std::size_t(texture->height)))
        return;
    Corner corners[FanPiece::kMaxCorners];
    for (int i = 0; i < piece.count; ++i)
        if (!MakeCorner(piece.v[i], mode == kGfxBlendAlpha, &corners[i])) return;
    Shading shading;
    shading.texture = texture;
    shading.mode = mode;
    shading.flat = SameColour(corners, piece.count);
    if (shading.flat) PrepareFlat(&shading, corners[0]);
    for (int i = 1; i + 1 < piece.count; ++i) {
        MakePlanes(corners[0], corners[i], corners[i + 1], shading.planes);
        DrawTriangle(target, shading, corners[0], corners[i], corners[i + 1]);
    }
}

}  // namespace softraster
