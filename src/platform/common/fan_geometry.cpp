#include "platform/common/fan_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Coordinates beyond this are taken as broken, not as a picture repeated a million times.
constexpr float kMaxRepeatCoordinate = 65536.0f;
constexpr int kMaxRepeatCells = 256;

struct Corner {
    float x, y, u, v;
    float c[4];  // colour channels a, r, g, b
};

struct Polygon {
    static constexpr int kMax = 10;
    int count = 0;
    Corner p[kMax];
};

Corner FromVertex(const SpriteVertex& s) {
    Corner c{s.x, s.y, s.u, s.v, {}};
    for (int i = 0; i < 4; ++i) c.c[i] = static_cast<float>((s.diffuse >> (24 - 8 * i)) & 0xFF);
    return c;
}

SpriteVertex ToVertex(const Corner& c) {
    std::uint32_t argb = 0;
    for (int i = 0; i < 4; ++i) {
        long channel = std::lround(std::clamp(c.c[i], 0.0f, 255.0f));
        argb |= static_cast<std::uint32_t>(channel) << (24 - 8 * i);
    }
    return SpriteVertex{c.x, c.y, 0.0f, 1.0f, argb, std::clamp(c.u, 0.0f, 1.0f), std::clamp(c.v, 0.0f, 1.0f)};
}

Corner Lerp(const Corner& a, const Corner& b, float t) {
    Corner r;
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.u = a.u + (b.u - a.u) * t;
    r.v = a.v + (b.v - a.v) * t;
    for (int i = 0; i < 4; ++i) r.c[i] = a.c[i] + (b.c[i] - a.c[i]) * t;
    return r;
}

float Along(const Corner& c, bool alongV) { return alongV ? c.v : c.u; }

// Keeps the part of the polygon on one side of the line u = edge (or v = edge); the new corners
// lie exactly on the line.
Polygon Clip(const Polygon& in, bool alongV, float edge, bool keepAbove) {
    Polygon out;
    auto inside = [&](const Corner& c) { return keepAbove ? Along(c, alongV) >= edge : Along(c, alongV) <= edge; };
    for (int i = 0; i < in.count; ++i) {
        const Corner& a = in.p[i];
        const Corner& b = in.p[(i + 1) % in.count];
        const bool aIn = inside(a), bIn = inside(b);
        if (aIn && out.count < Polygon::kMax) out.p[out.count++] = a;
        if (aIn != bIn && out.count < Polygon::kMax) {
            float t = (edge - Along(a, alongV)) / (Along(b, alongV) - Along(a, alongV));
            Corner cut = Lerp(a, b, t);
            (alongV ? cut.v : cut.u) = edge;
            out.p[out.count++] = cut;
        }
    }
    return out;
}

float Cross(float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

float TwiceArea(const Polygon& poly) {
    float area = 0;
    for (int i = 1; i + 1 < poly.count; ++i)
        area += Cross(poly.p[0].x, poly.p[0].y, poly.p[i].x, poly.p[i].y, poly.p[i + 1].x, poly.p[i + 1].y);
    return area;
}

struct Emitter {
    FanPieceSink sink;
    void* context;
    int pieces = 0;
};

void Emit(Emitter& out, const Polygon& poly, float shiftU, float shiftV) {
    if (poly.count < 3 || TwiceArea(poly) <= 0) return;
    FanPiece piece;
    piece.count = std::min(poly.count, FanPiece::kMaxCorners);
    for (int i = 0; i < piece.count; ++i) {
        Corner c = poly.p[i];
        c.u -= shiftU;
        c.v -= shiftV;
        piece.v[i] = ToVertex(c);
    }
    out.sink(out.context, piece);
    ++out.pieces;
}

// The repeats of the picture a range of coordinates covers: a range ending on a whole number
// stops in the repeat below it.
void CellRange(const Polygon& poly, bool alongV, int* first, int* last) {
    float lo = Along(poly.p[0], alongV), hi = lo;
    for (int i = 1; i < poly.count; ++i) {
        lo = std::min(lo, Along(poly.p[i], alongV));
        hi = std::max(hi, Along(poly.p[i], alongV));
    }
    *first = static_cast<int>(std::floor(lo));
    *last = std::max(*first, static_cast<int>(std::ceil(hi)) - 1);
}

bool CoordinatesSane(const Polygon& poly) {
    for (int i = 0; i < poly.count; ++i)
        if (!(std::fabs(poly.p[i].u) < kMaxRepeatCoordinate) || !(std::fabs(poly.p[i].v) < kMaxRepeatCoordinate))
            return false;
    return true;
}

void EmitRepeated(Emitter& out, const Polygon& poly) {
    if (!CoordinatesSane(poly)) return;
    int u0, u1, v0, v1;
    CellRange(poly, false, &u0, &u1);
    CellRange(poly, true, &v0, &v1);
    if ((u1 - u0 + 1) * (v1 - v0 + 1) > kMaxRepeatCells) return;
    for (int cu = u0; cu <= u1; ++cu) {
        Polygon column = poly;
        if (cu > u0) column = Clip(column, false, static_cast<float>(cu), true);
        if (cu < u1) column = Clip(column, false, static_cast<float>(cu + 1), false);
        if (column.count < 3) continue;
        for (int cv = v0; cv <= v1; ++cv) {
            Polygon cell = column;
            if (cv > v0) cell = Clip(cell, true, static_cast<float>(cv), true);
            if (cv < v1) cell = Clip(cell, true, static_cast<float>(cv + 1), false);
            Emit(out, cell, static_cast<float>(cu), static_cast<float>(cv));
        }
    }
}

Polygon MakePolygon(const SpriteVertex* const* corners, int count) {
    Polygon poly;
    poly.count = count;
    for (int i = 0; i < count; ++i) poly.p[i] = FromVertex(*corners[i]);
    return poly;
}

bool QuadConvex(const SpriteVertex c[4]) {
    for (int i = 0; i < 4; ++i) {
        const SpriteVertex& a = c[i];
        const SpriteVertex& b = c[(i + 1) % 4];
        const SpriteVertex& d = c[(i + 2) % 4];
        if (Cross(a.x, a.y, b.x, b.y, d.x, d.y) < 0) return false;
    }
    return true;
}

// Whether the quad's texture coordinates lie in the first repeat of the picture, as a tile's or
// a figure's do: then it needs no cut and no shift.
bool WithinFirstRepeat(const SpriteVertex c[4], float SpriteVertex::*along) {
    bool belowOne = false;
    for (int i = 0; i < 4; ++i) {
        const float t = c[i].*along;
        if (!(t >= 0 && t <= 1)) return false;  // a broken (NaN) coordinate too
        belowOne = belowOne || t < 1;
    }
    return belowOne;  // all on 1 would be the next repeat's left edge
}

// The quad drawn whole as one piece: what cutting gives for it, without the round trip of its
// colours through numbers with fractions.
void EmitWhole(Emitter& out, const SpriteVertex c[4]) {
    FanPiece piece;
    piece.count = 4;
    for (int i = 0; i < 4; ++i)
        piece.v[i] = SpriteVertex{
            c[i].x, c[i].y, 0.0f, 1.0f, c[i].diffuse, std::clamp(c[i].u, 0.0f, 1.0f), std::clamp(c[i].v, 0.0f, 1.0f)};
    out.sink(out.context, piece);
    ++out.pieces;
}

}  // namespace

bool TriangleFacesViewer(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c) {
    return Cross(a.x, a.y, b.x, b.y, c.x, c.y) > 0;
}

int SplitFan(const SpriteVertex corners[4], bool textured, FanPieceSink sink, void* context) {
    Emitter out{sink, context};
    const bool first = TriangleFacesViewer(corners[0], corners[1], corners[2]);
    const bool second = TriangleFacesViewer(corners[0], corners[2], corners[3]);
    auto draw = [&](const Polygon& poly) {
        if (textured)
            EmitRepeated(out, poly);
        else
            Emit(out, poly, 0, 0);
    };
    if (first && second && QuadConvex(corners)) {
        if (!textured ||
            (WithinFirstRepeat(corners, &SpriteVertex::u) && WithinFirstRepeat(corners, &SpriteVertex::v))) {
            EmitWhole(out, corners);
            return out.pieces;
        }
        const SpriteVertex* all[4] = {&corners[0], &corners[1], &corners[2], &corners[3]};
        draw(MakePolygon(all, 4));
        return out.pieces;
    }
    if (first) {
        const SpriteVertex* tri[3] = {&corners[0], &corners[1], &corners[2]};
        draw(MakePolygon(tri, 3));
    }
    if (second) {
        const SpriteVertex* tri[3] = {&corners[0], &corners[2], &corners[3]};
        draw(MakePolygon(tri, 3));
    }
    return out.pieces;
}
