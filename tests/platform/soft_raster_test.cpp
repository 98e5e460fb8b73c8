// The headless picture's own quad drawing: which pixels a piece covers, which texel each shows,
// how it meets the frame in each drawing mode, and its order with the text drawn over the frame.
#include "platform/common/soft_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/fatal.h"
#include "engine/text.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"

namespace {

struct Frame {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Frame(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    softraster::Target Target() { return {pixels.data(), width, height, width * 4}; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x] | 0xFF000000u; }
};

// The quad as SplitFan hands it over: clockwise from the top left, u and v across it.
FanPiece Rect(float left, float top, float right, float bottom, float u0 = 0, float u1 = 1, float v0 = 0, float v1 = 1,
              std::uint32_t argb = 0xFFFFFFFFu) {
    FanPiece p;
    p.count = 4;
    p.v[0] = {left, top, 0, 1, argb, u0, v0};
    p.v[1] = {right, top, 0, 1, argb, u1, v0};
    p.v[2] = {right, bottom, 0, 1, argb, u1, v1};
    p.v[3] = {left, bottom, 0, 1, argb, u0, v1};
    return p;
}

const Picture kTwoByTwo{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}};

TEST(SoftRaster, NearestTexelsOfATwoByTwoPicture) {
    Frame f(4, 4, 0);
    softraster::DrawPiece(f.Target(), &kTwoByTwo, kGfxBlendOff, Rect(0, 0, 4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(f.At(x, y), kTwoByTwo.argb[(y / 2) * 2 + x / 2]) << x << "," << y;
}

TEST(SoftRaster, MirroredCellShowsEveryColumnReversed) {
    // The left cell of a two-cell strip, mirrored with its edge held just inside the cell: each
    // of its four columns two pixels wide, none lost, none of the next cell.
    Picture strip{8, 1, {}};
    for (std::uint32_t i = 0; i < 8; ++i) strip.argb.push_back(0xFF000000u | 0x10u * (i + 1));
    Frame f(8, 1, 0);
    softraster::DrawPiece(f.Target(), &strip, kGfxBlendOff, Rect(0, 0, 8, 1, 0.5f - 0.001f, 0.0f));
    for (int x = 0; x < 8; ++x) EXPECT_EQ(f.At(x, 0), strip.argb[3 - x / 2]) << x;
}

TEST(SoftRaster, EdgesThroughPixelCentresKeepTopAndLeft) {
    // Half-faded white over black: a pixel drawn twice would show brighter, one missed black.
    const std::uint32_t once = 0xFF808080u;
    Frame f(8, 8, 0xFF000000u);
    const softraster::Target t = f.Target();
    // Two quads meeting at x = 3.5, each cut along its diagonal through pixel centres.
    softraster::DrawPiece(t, nullptr, kGfxBlendAlpha, Rect(0.5f, 0.5f, 3.5f, 6.5f, 0, 1, 0, 1, 0x80FFFFFFu));
    softraster::DrawPiece(t, nullptr, kGfxBlendAlpha, Rect(3.5f, 0.5f, 6.5f, 6.5f, 0, 1, 0, 1, 0x80FFFFFFu));
    FanPiece square = Rect(0, 7, 1, 8);  // corners on whole pixels, the diagonal through (0.5, 7.5)
    for (int i = 0; i < 4; ++i) square.v[i].diffuse = 0x80FFFFFFu;
    softraster::DrawPiece(t, nullptr, kGfxBlendAlpha, square);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool covered = (x <= 5 && y <= 5) || (x == 0 && y == 7);
            EXPECT_EQ(f.At(x, y), covered ? once : 0xFF000000u) << x << "," << y;
        }
    // A quad reaching past the frame draws its part inside; one with broken corners draws nothing.
    softraster::DrawPiece(t, nullptr, kGfxBlendOff, Rect(-100, -100, 2.5f, 1.5f, 0, 1, 0, 1, 0xFF00FF00u));
    EXPECT_EQ(f.At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(f.At(1, 0), 0xFF00FF00u);
    EXPECT_EQ(f.At(2, 0), once);
    softraster::DrawPiece(t, nullptr, kGfxBlendOff, Rect(0, 0, 1e30f, 8, 0, 1, 0, 1, 0xFF0000FFu));
    EXPECT_EQ(f.At(4, 4), once);
}

TEST(SoftRaster, DrawingModesMeetTheFrame) {
    struct Case {
        const char* what;
        GfxBlendMode mode;
        bool textured;
        std::uint32_t texel;
        std::uint32_t vertex;
        std::uint32_t frame;
        std::uint32_t shown;
    } cases[] = {
        {"off: keyed texel shows black", kGfxBlendOff, true, 0x00000000u, 0xFFFFFFFFu, 0xFF123456u, 0xFF000000u},
        {"off: vertex alpha does nothing", kGfxBlendOff, true, 0xFFC86432u, 0x00FFFFFFu, 0xFF123456u, 0xFFC86432u},
        {"off: vertex colour tints", kGfxBlendOff, true, 0xFFC86432u, 0xFF80FFFFu, 0xFF123456u, 0xFF646432u},
        {"source one: keyed texel shows the frame", kGfxBlendSourceOne, true, 0x00000000u, 0xFFFFFFFFu, 0xFF123456u,
         0xFF123456u},
        {"source one: a clear texel with colour adds it", kGfxBlendSourceOne, true, 0x00282828u, 0xFFFFFFFFu,
         0xFF0A141Eu, 0xFF323C46u},
        {"source one: vertex alpha does nothing", kGfxBlendSourceOne, true, 0xFFC86432u, 0x00FFFFFFu, 0xFF123456u,
         0xFFC86432u},
        {"alpha: half faded over blue", kGfxBlendAlpha, true, 0xFFC86432u, 0x80FFFFFFu, 0xFF0000FFu, 0xFF643298u},
        {"alpha: keyed texel shows the frame", kGfxBlendAlpha, true, 0x00C86432u, 0xFFFFFFFFu, 0xFF123456u,
         0xFF123456u},
        {"alpha: untextured in its vertex colour", kGfxBlendAlpha, false, 0, 0xFFC828A0u, 0xFF123456u, 0xFFC828A0u},
    };
    for (const Case& c : cases) {
        Frame f(1, 1, c.frame);
        const Picture texel{1, 1, {c.texel}};
        const FanPiece quad = Rect(0, 0, 1, 1, 0, 1, 0, 1, c.vertex);
        softraster::DrawPiece(f.Target(), c.textured ? &texel : nullptr, c.mode, quad);
        EXPECT_EQ(f.At(0, 0), c.shown) << c.what;
    }
}

// The rectangle shortcut against the triangles on the quads the game draws: tiles and figures on
// whole and half pixels and anywhere between, scaled, mirrored, tinted, faded, partly off the frame,
// corners listed from any of the four, in every drawing mode over a busy frame.
TEST(SoftRaster, RectangleShortcutGivesTheTrianglesPixels) {
    std::mt19937 random(1234);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    auto coordinate = [&](float lo, float hi) {
        const float steps[] = {1.0f, 0.5f, 1.0f / 256, 0.0f};
        const float step = steps[pick(4)];
        const float raw = lo + (hi - lo) * float(random()) / float(random.max());
        return step > 0 ? std::round(raw / step) * step : raw;
    };
    // Any alpha, and alpha cut to one bit as every loaded picture has it, in runs as cells have.
    Picture sheet{16, 8, {}}, keyed{16, 8, {}};
    const std::uint32_t alphas[] = {0x00u, 0xFFu, 0x80u, 0x01u};
    for (int i = 0; i < 16 * 8; ++i) sheet.argb.push_back((alphas[pick(4)] << 24) | (random() & 0xFFFFFFu));
    for (int i = 0; i < 16 * 8; ++i)
        keyed.argb.push_back(((i % 16 < 6 ? i : i / 16) % 3 == 0 ? 0u : 0xFF000000u) | (random() & 0xFFFFFFu));
    const std::uint32_t tints[] = {0xFFFFFFFFu, 0xFF808080u, 0x80FFFFFFu, 0x00FFFFFFu, 0xC0FF4020u};
    const GfxBlendMode modes[] = {kGfxBlendOff, kGfxBlendSourceOne, kGfxBlendAlpha};
    const long shortcutsBefore = softraster::RectanglesDrawn();
    for (int round = 0; round < 4000; ++round) {
        float left = coordinate(-20, 60), top = coordinate(-20, 40);
        float right = left + coordinate(0, 50), bottom = top + coordinate(0, 30);
        float u0 = coordinate(0, 1), u1 = coordinate(0, 1), v0 = coordinate(0, 1), v1 = coordinate(0, 1);
        if (pick(3) == 0) {
            u0 = 0;
            u1 = 0.25f;
            v0 = 0.5f;
            v1 = 1;
        }  // one cell of the sheet
        if (pick(3) == 0) {
            // A texel a pixel, from a whole pixel on, as tiles and backdrops are drawn.
            left = std::round(left);
            top = std::round(top);
            const int columns = 1 + pick(16), rows = 1 + pick(8);
            right = left + float(columns);
            bottom = top + float(rows);
            u0 = float(pick(17 - columns)) / 16;
            u1 = u0 + float(columns) / 16;
            v0 = float(pick(9 - rows)) / 8;
            v1 = v0 + float(rows) / 8;
        }
        FanPiece quad = Rect(left, top, right, bottom, u0, u1, v0, v1, tints[pick(5)]);
        FanPiece turned = quad;
        const int first = pick(4);
        for (int i = 0; i < 4; ++i) turned.v[i] = quad.v[(i + first) % 4];
        const bool textured = pick(5) != 0;
        const Picture* picture = pick(2) ? &keyed : &sheet;
        const GfxBlendMode mode = modes[pick(3)];
        Frame quick(48, 32, 0), slow(48, 32, 0);
        for (std::size_t i = 0; i < quick.pixels.size(); ++i) quick.pixels[i] = slow.pixels[i] = random();
        softraster::UseRectangleShortcut(false);
        softraster::DrawPiece(slow.Target(), textured ? picture : nullptr, mode, turned);
        softraster::UseRectangleShortcut(true);
        softraster::DrawPiece(quick.Target(), textured ? picture : nullptr, mode, turned);
        ASSERT_EQ(quick.pixels, slow.pixels)
            << "round " << round << ": " << left << "," << top << " to " << right << "," << bottom << " u " << u0 << "-"
            << u1 << " v " << v0 << "-" << v1 << " from corner " << first << " mode " << int(mode)
            << (picture == &keyed ? " one-bit alpha" : "");
    }
    EXPECT_GT(softraster::RectanglesDrawn() - shortcutsBefore, 2000) << "the shortcut serves nearly every rectangle";
}

// Rows met with the frame several pixels at a time against the same pixels drawn one at a time
// (the triangles), at every alpha a source pixel can have: pictures with any alpha, pictures
// fading by their vertex alpha, tinted pictures and fills, rows that end short of a whole group.
TEST(SoftRaster, RowsBlendedInGroupsMatchPixelByPixel) {
    std::mt19937 random(58);
    struct Kind {
        const char* what;
        bool textured;
        bool texelAlpha;  // the alpha in the picture, else in the vertex colour
        std::uint32_t tint;
    } kinds[] = {
        {"picture alpha", true, true, 0xFFFFFFFFu},   {"picture alpha, fading", true, true, 0x80FFFFFFu},
        {"picture fading", true, false, 0x00FFFFFFu}, {"tinted picture fading", true, false, 0x00C08040u},
        {"fill", false, false, 0x00336699u},
    };
    const GfxBlendMode modes[] = {kGfxBlendSourceOne, kGfxBlendAlpha};
    for (const Kind& k : kinds)
        for (GfxBlendMode mode : modes)
            for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
                for (int width : {4, 13}) {
                    Picture row{width, 1, {}};
                    for (int x = 0; x < width; ++x) {
                        const std::uint32_t a = k.texelAlpha ? alpha : (x % 3 == 0 ? 0x00u : 0xFFu);
                        row.argb.push_back((a << 24) | (random() & 0xFFFFFFu));
                    }
                    const std::uint32_t vertex = k.texelAlpha ? k.tint : (alpha << 24) | k.tint;
                    const FanPiece quad = Rect(1, 0, float(1 + width), 1, 0, 1, 0, 1, vertex);
                    Frame quick(width + 3, 1, 0), slow(width + 3, 1, 0);
                    for (std::size_t i = 0; i < quick.pixels.size(); ++i) quick.pixels[i] = slow.pixels[i] = random();
                    softraster::UseRectangleShortcut(false);
                    softraster::DrawPiece(slow.Target(), k.textured ? &row : nullptr, mode, quad);
                    softraster::UseRectangleShortcut(true);
                    softraster::DrawPiece(quick.Target(), k.textured ? &row : nullptr, mode, quad);
                    ASSERT_EQ(quick.pixels, slow.pixels)
                        << k.what << ", mode " << int(mode) << ", alpha " << alpha << ", width " << width;
                }
}

bool FaceInstalled() {
    std::FILE* f = std::fopen("/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf", "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

TEST(SoftPicture, TextAndQuadsShowInDrawOrder) {
    headless::Reset();
    ResetFatalError();  // a fatal error of a test before would leave every draw a no-op
    if (!FaceInstalled()) GTEST_SKIP() << "IPA P Mincho is not installed";
    ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
    ASSERT_TRUE(headless::EnableSoftRender(true));
    ASSERT_EQ(CreateTextFont(), 0);
    auto black = [](const Picture& p) {  // pixels of ink: dark in every channel
        int n = 0;
        for (std::uint32_t px : p.argb) n += ((px >> 16) & 0xFF) < 96 && ((px >> 8) & 0xFF) < 96 && (px & 0xFF) < 96;
        return n;
    };
    const std::uint32_t green = 0xFF00FF00u;
    const SpriteVertex cover[4] = {
        {0, 0, 0, 1, green, 0, 0}, {64, 0, 0, 1, green, 0, 0}, {64, 64, 0, 1, green, 0, 0}, {0, 64, 0, 1, green, 0, 0}};
    GfxClear(0xFFFFFFFFu);
    GfxSetBlendMode(kGfxBlendAlpha);
    DrawString("文字", 8, 8, 0xFF000000u);
    ASSERT_GT(black(headless::CurrentFrame()), 10) << "the text shows";
    GfxDrawFan(0, cover);
    EXPECT_EQ(black(headless::CurrentFrame()), 0) << "the quad drawn after the text covers it";
    DrawString("文字", 8, 8, 0xFF000000u);
    EXPECT_GT(black(headless::CurrentFrame()), 10) << "text drawn after the quad shows over it";
    ReleaseTextFont();
    headless::ResetGraphics();
}

}  // namespace
