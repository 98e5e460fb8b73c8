// The headless picture's own quad drawing: which pixels a piece covers, which texel each shows,
// how it meets the frame in each drawing mode, and its order with the text drawn over the frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/soft_raster.h"
#include "engine/fatal.h"
#include "engine/text.h"

namespace {

struct Frame {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Frame(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    softraster::Target Target() { return {pixels.data(), width, height, width * 4}; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x] | 0xFF000000u; }
};

// The quad as SplitFan hands it over: clockwise from the top left, u and v across it.
FanPiece Rect(float left, float top, float right, float bottom, float u0 = 0, float u1 = 1, float v0 = 0,
              float v1 = 1, std::uint32_t argb = 0xFFFFFFFFu) {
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
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(f.At(x, y), kTwoByTwo.argb[(y / 2) * 2 + x / 2]) << x << "," << y;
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
