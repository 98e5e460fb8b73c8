#include "platform/common/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#define QUORRIN_RASTER_AVX2 1  // eight pixels at a time where the processor has AVX2
#endif

namespace softraster {
namespace {

bool g_rectangles = true;  // the rectangle shortcut (tests compare it with the triangles)
long g_rectanglesDrawn = 0;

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

std::uint32_t Packed(const int src[4]) {
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= std::uint32_t(src[i]) << kChannelShifts[i];
    return out;
}

std::uint32_t Blend(GfxBlendMode mode, const int src[4], std::uint32_t frame) {
    const int sa = src[3];
    // Whole cover and (with alpha taken) none come out as the sums below give them, sooner.
    if (mode == kGfxBlendOff || sa == 255) return Packed(src);
    if (mode == kGfxBlendAlpha && sa == 0) return frame;
    std::uint32_t out = 0;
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

// Each channel of a texel as one colour tints it. Kept for the colour last asked for: quads come
// in runs of one colour (the tiles, untinted), so the tables are rarely worked out again.
struct TintTables {
    bool made = false;
    float colour[4] = {};
    std::uint8_t channel[4][256];
    bool untinted = false;   // every channel comes out as it went in
    bool alphaOnly = false;  // the colours come out as they went in (a picture fading)
};

const TintTables& TintsOf(const float colour[4]) {
    static TintTables tables;
    if (tables.made && std::equal(colour, colour + 4, tables.colour)) return tables;
    tables.made = true;
    tables.untinted = true;
    for (int i = 0; i < 4; ++i) {
        tables.colour[i] = colour[i];
        if (i == 3) tables.alphaOnly = tables.untinted;
        for (int t = 0; t < 256; ++t) {
            tables.channel[i][t] = std::uint8_t(TintedChannel(t, colour[i]));
            tables.untinted = tables.untinted && tables.channel[i][t] == t;
        }
    }
    return tables;
}

struct Shading {
    const Picture* texture;
    GfxBlendMode mode;
    Plane planes[kAttributes];
    // A piece of one colour (nearly every quad) looks its texels' channels up instead.
    bool flat;
    const std::uint8_t (*tinted)[256];
    bool untinted;
    bool alphaOnly;
    int flatColour[4];
};

void PrepareFlat(Shading* s, const Corner& c) {
    for (int i = 0; i < 4; ++i) s->flatColour[i] = ToByte(c.a[kRed + i]);
    if (!s->texture) return;
    const TintTables& tints = TintsOf(&c.a[kRed]);
    s->tinted = tints.channel;
    s->untinted = tints.untinted;
    s->alphaOnly = tints.alphaOnly;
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

// The pixels a rectangle of whole rows covers, as its two triangles cover them: centres from the
// top and left edges on, short of the bottom and right ones.
struct Span {
    int x0, x1, y0, y1;
};
constexpr int kMaxSpan = 2048;  // the widest frame the shortcut serves

int FirstCentreFrom(std::int64_t edge) { return int(FloorDiv(edge - kHalfPixel + kSubpixels - 1, kSubpixels)); }
int LastCentreBefore(std::int64_t edge) { return int(FloorDiv(edge - kHalfPixel - 1, kSubpixels)); }

bool PlanesEqual(const Plane a[kAttributes], const Plane b[kAttributes]) {
    for (int i = 0; i < kAttributes; ++i)
        if (a[i].a0 != b[i].a0 || a[i].dx != b[i].dx || a[i].dy != b[i].dy) return false;
    return true;
}

std::int64_t TwiceArea(const Corner& c0, const Corner& c1, const Corner& c2) {
    return (c1.fx - c0.fx) * (c2.fy - c0.fy) - (c1.fy - c0.fy) * (c2.fx - c0.fx);
}

// Tiles, figures, fills and fades: a piece of one colour whose snapped corners make a clockwise
// rectangle and whose two triangles carry the same planes, u running along rows only and v down
// columns only. Then every row shows the same run of texel columns, found once; the pixels come
// out as the triangles would give them. False for any other piece.
bool RectangleOf(const Corner c[4], const Shading& s, Span* span) {
    const bool sidesFirst = c[0].fy == c[1].fy && c[1].fx == c[2].fx && c[2].fy == c[3].fy && c[3].fx == c[0].fx;
    const bool topFirst = c[0].fx == c[1].fx && c[1].fy == c[2].fy && c[2].fx == c[3].fx && c[3].fy == c[0].fy;
    if (!(sidesFirst || topFirst) || TwiceArea(c[0], c[1], c[2]) <= 0 || TwiceArea(c[0], c[2], c[3]) <= 0) return false;
    Plane second[kAttributes];
    MakePlanes(c[0], c[2], c[3], second);
    if (!PlanesEqual(s.planes, second) || s.planes[kU].dy != 0.0f || s.planes[kV].dx != 0.0f) return false;
    const std::int64_t left = std::min(c[0].fx, c[2].fx), right = std::max(c[0].fx, c[2].fx);
    const std::int64_t top = std::min(c[0].fy, c[2].fy), bottom = std::max(c[0].fy, c[2].fy);
    *span = Span{FirstCentreFrom(left), LastCentreBefore(right), FirstCentreFrom(top), LastCentreBefore(bottom)};
    return true;
}

// The pixels a piece may touch: the frame's, within the clip.
int FirstColumn(const Target& t) { return std::max(0, t.clipLeft); }
int LastColumn(const Target& t) { return std::min(t.width, t.clipRight) - 1; }
int FirstRow(const Target& t) { return std::max(0, t.clipTop); }
int LastRow(const Target& t) { return std::min(t.height, t.clipBottom) - 1; }

std::uint32_t* RowOf(const Target& target, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                            std::size_t(y) * target.pitch);
}

// One pixel of a rectangle's row met with the frame. Whole cover and (with alpha taken) none are
// the common cases and are written or skipped at once, as Blend would give them.
void MeetPixel(GfxBlendMode mode, std::uint32_t src, std::uint32_t* pixel) {
    const std::uint32_t alpha = src >> 24;
    if (mode == kGfxBlendOff || alpha == 255) {
        *pixel = src;
    } else if (alpha != 0 || mode != kGfxBlendAlpha) {
        const int channels[4] = {int((src >> 16) & 0xFF), int((src >> 8) & 0xFF), int(src & 0xFF), int(alpha)};
        *pixel = Blend(mode, channels, *pixel);
    }
}

#if defined(__SSE2__)
// a * b / 255 in each 16-bit lane, rounded as MulNorm gives it (no lane passes 16 bits on the way).
__m128i MulNormLanes(__m128i a, __m128i b) {
    const __m128i t = _mm_mullo_epi16(a, b);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80)), 8);
}

// Two pixels a channel in each 16-bit lane, blue to alpha: the frame's met with the source's, as
// Blend meets them (the sums held to 255 when packed).
__m128i BlendTwo(GfxBlendMode mode, __m128i src, __m128i frame) {
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i alpha =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    // The source's colour by its alpha (or whole, adding); its alpha whole: a * 255 / 255 is a.
    const __m128i byAlpha = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
    const __m128i taken = MulNormLanes(src, mode == kGfxBlendSourceOne ? full : byAlpha);
    return _mm_add_epi16(taken, MulNormLanes(frame, _mm_sub_epi16(full, alpha)));
}

// Four source pixels met with four of the frame, each as Blend gives it. Whole cover and (with
// alpha taken) none come out of the sums as Blend's shortcuts give them.
__m128i BlendFour(GfxBlendMode mode, __m128i src, __m128i frame) {
    if (mode == kGfxBlendOff) return src;
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = BlendTwo(mode, _mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(frame, zero));
    const __m128i high = BlendTwo(mode, _mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(frame, zero));
    return _mm_packus_epi16(low, high);
}
#endif

#if defined(QUORRIN_RASTER_AVX2)
const bool g_avx2 = [] {
    __builtin_cpu_init();  // this may run before the runtime's own look at the processor
    return __builtin_cpu_supports("avx2") != 0;
}();

// As MulNormLanes and BlendTwo, over four pixels (two in each half of the register).
__attribute__((target("avx2"))) __m256i MulNormLanesWide(__m256i a, __m256i b) {
    const __m256i t = _mm256_mullo_epi16(a, b);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80)),
                             8);
}

__attribute__((target("avx2"))) __m256i BlendTwoWide(GfxBlendMode mode, __m256i src, __m256i frame) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    const __m256i alpha =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i byAlpha = _mm256_or_si256(_mm256_andnot_si256(alphaLanes, alpha), _mm256_and_si256(alphaLanes, full));
    const __m256i taken = MulNormLanesWide(src, mode == kGfxBlendSourceOne ? full : byAlpha);
    return _mm256_add_epi16(taken, MulNormLanesWide(frame, _mm256_sub_epi16(full, alpha)));
}

// Eight source pixels met with eight of the frame, as BlendFour meets four.
__attribute__((target("avx2"))) __m256i BlendEight(GfxBlendMode mode, __m256i src, __m256i frame) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = BlendTwoWide(mode, _mm256_unpacklo_epi8(src, zero), _mm256_unpacklo_epi8(frame, zero));
    const __m256i high = BlendTwoWide(mode, _mm256_unpackhi_epi8(src, zero), _mm256_unpackhi_epi8(frame, zero));
    return _mm256_packus_epi16(low, high);  // each half packs its own pixels back in order
}

// MeetRow's groups of four, eight at a time: the pixels done, a multiple of eight.
__attribute__((target("avx2"))) int MeetRowByEight(GfxBlendMode mode, const std::uint32_t* src, int width,
                                                   std::uint32_t* row) {
    const __m256i opaque = _mm256_set1_epi32(255);
    int i = 0;
    for (; i + 8 <= width; i += 8) {
        const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        auto* at = reinterpret_cast<__m256i*>(row + i);
        if (mode == kGfxBlendAlpha) {
            const __m256i alpha = _mm256_srli_epi32(texels, 24);
            const __m256i whole = _mm256_cmpeq_epi32(alpha, opaque);
            const __m256i none = _mm256_cmpeq_epi32(alpha, _mm256_setzero_si256());
            if (_mm256_movemask_epi8(_mm256_or_si256(whole, none)) == -1) {
                const int covered = _mm256_movemask_epi8(whole);
                if (covered == 0) continue;
                if (covered == -1) {
                    _mm256_storeu_si256(at, texels);
                    continue;
                }
                _mm256_storeu_si256(at, _mm256_blendv_epi8(_mm256_loadu_si256(at), texels, whole));
                continue;
            }
        }
        _mm256_storeu_si256(at, BlendEight(mode, texels, _mm256_loadu_si256(at)));
    }
    return i;
}

// FillRow's blended colour, eight pixels at a time: the pixels done.
__attribute__((target("avx2"))) int FillRowByEight(GfxBlendMode mode, std::uint32_t colour, int width,
                                                   std::uint32_t* row) {
    const __m256i source = _mm256_set1_epi32(int(colour));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + x);
        _mm256_storeu_si256(at, BlendEight(mode, source, _mm256_loadu_si256(at)));
    }
    return x;
}
#endif

// A row of source pixels (texels already tinted) met with the frame, four pixels at a time where
// the processor can (eight with AVX2). Drawing with alpha, the pictures the game loads are mostly whole cover or
// none: four such pixels are a choice between texel and frame, and the sums are left for runs that
// hold some other alpha (a picture fading in).
void MeetRow(GfxBlendMode mode, const std::uint32_t* src, int width, std::uint32_t* row) {
    if (mode == kGfxBlendOff) {
        std::memcpy(row, src, std::size_t(width) * sizeof *row);
        return;
    }
    int i = 0;
#if defined(QUORRIN_RASTER_AVX2)
    if (g_avx2) i = MeetRowByEight(mode, src, width, row);
#endif
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(255);
    for (; i + 4 <= width; i += 4) {
        const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        auto* at = reinterpret_cast<__m128i*>(row + i);
        if (mode == kGfxBlendAlpha) {
            const __m128i alpha = _mm_srli_epi32(texels, 24);
            const __m128i whole = _mm_cmpeq_epi32(alpha, opaque);
            const __m128i none = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
            if (_mm_movemask_epi8(_mm_or_si128(whole, none)) == 0xFFFF) {
                const int covered = _mm_movemask_epi8(whole);
                if (covered == 0) continue;
                if (covered == 0xFFFF) {
                    _mm_storeu_si128(at, texels);
                    continue;
                }
                const __m128i frame = _mm_loadu_si128(at);
                _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(whole, texels), _mm_andnot_si128(whole, frame)));
                continue;
            }
        }
        _mm_storeu_si128(at, BlendFour(mode, texels, _mm_loadu_si128(at)));
    }
#endif
    for (; i < width; ++i) MeetPixel(mode, src[i], &row[i]);
}

// A row of one colour (fills and fades). A colour that shows through is met with the frame by
// tables made once for the rectangle: what it adds of each channel, and what is kept of the frame's.
struct FlatBlend {
    std::uint32_t colour;
    bool blended;  // neither whole cover nor (with alpha taken) none
    int taken[4];
    std::uint8_t kept[256];
};

void MakeFlatBlend(GfxBlendMode mode, const int src[4], FlatBlend* out) {
    out->colour = Packed(src);
    const int sa = src[3];
    out->blended = !(mode == kGfxBlendOff || sa == 255) && !(mode == kGfxBlendAlpha && sa == 0);
    if (!out->blended) return;
    for (int i = 0; i < 4; ++i) out->taken[i] = (mode == kGfxBlendSourceOne || i == 3) ? src[i] : MulNorm(src[i], sa);
    for (int c = 0; c < 256; ++c) out->kept[c] = std::uint8_t(MulNorm(c, 255 - sa));
}

void FillRow(GfxBlendMode mode, const FlatBlend& flat, int width, std::uint32_t* row) {
    if (!flat.blended) {
        if (mode == kGfxBlendOff || (flat.colour >> 24) == 255) std::fill_n(row, width, flat.colour);
        return;
    }
    int x = 0;
#if defined(QUORRIN_RASTER_AVX2)
    if (g_avx2) x = FillRowByEight(mode, flat.colour, width, row);
#endif
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(int(flat.colour));
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, BlendFour(mode, colour, _mm_loadu_si128(at)));
    }
#endif
    for (; x < width; ++x) {
        std::uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const int kept = flat.kept[(row[x] >> kChannelShifts[i]) & 0xFF];
            out |= std::uint32_t(std::min(255, flat.taken[i] + kept)) << kChannelShifts[i];
        }
        row[x] = out;
    }
}

std::uint32_t Tinted(const Shading& s, std::uint32_t texel) {
    if (s.alphaOnly) return (texel & 0x00FFFFFFu) | std::uint32_t(s.tinted[3][texel >> 24]) << 24;
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
        out |= std::uint32_t(s.tinted[c][(texel >> kChannelShifts[c]) & 0xFF]) << kChannelShifts[c];
    return out;
}

// A row of texels with their alpha alone tinted (a picture fading in or out): four at a time where
// each is whole cover or none, as the pictures the game loads are.
void FadeRow(const std::uint8_t alphaTint[256], const std::uint32_t* texels, int width, std::uint32_t* out) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    const __m128i opaque = _mm_set1_epi32(255);
    const __m128i wholeAlpha = _mm_set1_epi32(int(std::uint32_t(alphaTint[255]) << 24));
    const __m128i noAlpha = _mm_set1_epi32(int(std::uint32_t(alphaTint[0]) << 24));
    for (; i + 4 <= width; i += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        const __m128i alpha = _mm_srli_epi32(t, 24);
        const __m128i whole = _mm_cmpeq_epi32(alpha, opaque);
        const __m128i none = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
        if (_mm_movemask_epi8(_mm_or_si128(whole, none)) != 0xFFFF) {
            for (int k = i; k < i + 4; ++k)
                out[k] = (texels[k] & 0x00FFFFFFu) | std::uint32_t(alphaTint[texels[k] >> 24]) << 24;
            continue;
        }
        const __m128i tinted = _mm_or_si128(_mm_and_si128(whole, wholeAlpha), _mm_andnot_si128(whole, noAlpha));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_and_si128(t, colours), tinted));
    }
#endif
    for (; i < width; ++i) out[i] = (texels[i] & 0x00FFFFFFu) | std::uint32_t(alphaTint[texels[i] >> 24]) << 24;
}

void DrawRectangle(const Target& target, const Shading& s, Span span) {
    span.x0 = std::max(span.x0, FirstColumn(target));
    span.x1 = std::min(span.x1, LastColumn(target));
    span.y0 = std::max(span.y0, FirstRow(target));
    span.y1 = std::min(span.y1, LastRow(target));
    if (span.x0 > span.x1 || span.y0 > span.y1) return;
    const int width = span.x1 - span.x0 + 1;
    if (!s.texture) {
        FlatBlend flat;
        MakeFlatBlend(s.mode, s.flatColour, &flat);
        for (int y = span.y0; y <= span.y1; ++y) FillRow(s.mode, flat, width, RowOf(target, y) + span.x0);
        return;
    }
    static int columns[kMaxSpan];  // of the texel row, per pixel of the span
    bool straight = true;          // a texel a pixel, left to right (tiles and backdrops as drawn)
    for (int i = 0; i < width; ++i) {
        columns[i] = TexelIndex(s.planes[kU].At(span.x0 + i, span.y0), s.texture->width);
        straight = straight && columns[i] == columns[0] + i;
    }
    // Otherwise each texel row's pixels are looked up and tinted once, for as many rows as show it.
    static std::uint32_t run[kMaxSpan];
    int runTexelRow = -1;
    for (int y = span.y0; y <= span.y1; ++y) {
        const int texelRow = TexelIndex(s.planes[kV].At(span.x0, y), s.texture->height);
        const std::uint32_t* texels = &s.texture->argb[std::size_t(texelRow) * s.texture->width];
        const std::uint32_t* src = texels + columns[0];
        if (!straight || !s.untinted) {
            if (texelRow != runTexelRow) {
                if (straight && s.alphaOnly)
                    FadeRow(s.tinted[3], src, width, run);
                else
                    for (int i = 0; i < width; ++i)
                        run[i] = s.untinted ? texels[columns[i]] : Tinted(s, texels[columns[i]]);
                runTexelRow = texelRow;
            }
            src = run;
        }
        MeetRow(s.mode, src, width, RowOf(target, y) + span.x0);
    }
}

void DrawTriangle(const Target& target, const Shading& shading, const Corner& c0, Corner c1, Corner c2) {
    std::int64_t twiceArea = TwiceArea(c0, c1, c2);
    if (twiceArea == 0) return;
    if (twiceArea < 0) std::swap(c1, c2);  // a sliver turned over by snapping still covers its pixels
    const std::int64_t minX = std::min({c0.fx, c1.fx, c2.fx}), maxX = std::max({c0.fx, c1.fx, c2.fx});
    const std::int64_t minY = std::min({c0.fy, c1.fy, c2.fy}), maxY = std::max({c0.fy, c1.fy, c2.fy});
    // Pixels whose centres (x + 1/2) can lie within the corners' span.
    auto first = [](std::int64_t lo) { return int((lo - kHalfPixel + kSubpixels - 1) >> kSubpixelBits); };
    auto last = [](std::int64_t hi) { return int((hi - kHalfPixel) >> kSubpixelBits); };
    const int x0 = std::max(FirstColumn(target), first(minX)), x1 = std::min(LastColumn(target), last(maxX));
    const int y0 = std::max(FirstRow(target), first(minY)), y1 = std::min(LastRow(target), last(maxY));
    if (x0 > x1 || y0 > y1) return;

    const std::int64_t cx = std::int64_t(x0) * kSubpixels + kHalfPixel, cy = std::int64_t(y0) * kSubpixels + kHalfPixel;
    Edge edges[3] = {MakeEdge(c0, c1, cx, cy), MakeEdge(c1, c2, cx, cy), MakeEdge(c2, c0, cx, cy)};
    for (int y = y0; y <= y1; ++y) {
        std::uint32_t* row = RowOf(target, y);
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
    Shading shading{};
    shading.texture = texture;
    shading.mode = mode;
    shading.flat = SameColour(corners, piece.count);
    if (shading.flat) PrepareFlat(&shading, corners[0]);
    Span span;
    MakePlanes(corners[0], corners[1], corners[2], shading.planes);
    if (g_rectangles && shading.flat && piece.count == 4 && target.width <= kMaxSpan &&
        RectangleOf(corners, shading, &span)) {
        DrawRectangle(target, shading, span);
        ++g_rectanglesDrawn;
        return;
    }
    for (int i = 1; i + 1 < piece.count; ++i) {
        MakePlanes(corners[0], corners[i], corners[i + 1], shading.planes);
        DrawTriangle(target, shading, corners[0], corners[i], corners[i + 1]);
    }
}

void UseRectangleShortcut(bool on) { g_rectangles = on; }
long RectanglesDrawn() { return g_rectanglesDrawn; }

}  // namespace softraster
