// What the device draws of a quad: culling, repeated texture coordinates, blending, sampling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "platform/common/fan_geometry.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "support/picture_fixtures.h"
#include "support/test_frame.h"

namespace {

// Checks what becomes of a quad at two levels. The SplitFan tests feed sprites from Quad straight
// to the splitter and look at the pieces it hands back: where they are cut, how their coordinates
// are shifted and which are culled. The SoftFrame tests send quads through the Gfx calls to the
// headless device and read single pixels of the picture it drew. Corners run top left, top right,
// bottom right, bottom left, which is the order the expected windings and colours rely on.
Sprite Quad(float left, float top, float right, float bottom, float u0, float u1, float v0 = 0, float v1 = 1) {
    Sprite s = StartingSprite();
    SetSpriteRect(s, left, right, top, bottom);
    SetSpriteUV4(s, u0, u1, u1, u0, v0, v0, v1, v1);
    return s;
}

std::vector<FanPiece> Split(const Sprite& s, bool textured = true) {
    std::vector<FanPiece> pieces;
    // The lambda captures nothing; the vector reaches it through the void pointer, and pieces are
    // kept in the order SplitFan hands them over.
    SplitFan(
        s.v, textured, [](void* c, const FanPiece& p) { static_cast<std::vector<FanPiece>*>(c)->push_back(p); },
        &pieces);
    return pieces;
}

struct Range {
    float lo, hi;
};
// Starts from corner 0 and widens over the rest, so a piece needs at least one corner. Only the
// lowest and highest value survive: a mirrored piece gives the same range as an unmirrored one.
Range Extent(const FanPiece& p, float SpriteVertex::*field) {
    Range r{p.v[0].*field, p.v[0].*field};
    for (int i = 1; i < p.count; ++i) r = {std::min(r.lo, p.v[i].*field), std::max(r.hi, p.v[i].*field)};
    return r;
}

// Worked case "mirrored across u = 2": u falls from 2.5 to 1.5 over 40 px and meets 2 at x = 20.
// The left piece, 2.5 to 2, is shifted down by 2 to 0.5 to 0; the right one, 2 to 1.5, by 1 to 1
// to 0.5.
TEST(SplitFan, RepeatedCoordinatesAreShiftedAndCutAtRepeatEdges) {
    struct Piece {
        float x0, x1, u0, u1, v0, v1;
    };
    struct Case {
        const char* name;
        Sprite quad;
        std::vector<Piece> pieces;
    } cases[] = {
        {"inside the picture", Quad(0, 0, 32, 32, 0.25f, 0.5f), {{0, 32, 0.25f, 0.5f, 0, 1}}},
        {"whole picture", Quad(0, 0, 32, 32, 0, 1), {{0, 32, 0, 1, 0, 1}}},
        {"one repeat on", Quad(0, 0, 32, 32, 1.625f, 1.75f), {{0, 32, 0.625f, 0.75f, 0, 1}}},
        {"ends on a repeat edge", Quad(0, 0, 32, 32, 1, 2), {{0, 32, 0, 1, 0, 1}}},
        {"across u = 1", Quad(0, 0, 32, 32, 0.5f, 1.5f), {{0, 16, 0.5f, 1, 0, 1}, {16, 32, 0, 0.5f, 0, 1}}},
        {"below zero", Quad(0, 0, 32, 32, -0.75f, -0.5f), {{0, 32, 0.25f, 0.5f, 0, 1}}},
        {"mirrored across u = 2", Quad(0, 0, 40, 8, 2.5f, 1.5f), {{0, 20, 0, 0.5f, 0, 1}, {20, 40, 0.5f, 1, 0, 1}}},
        {"down across v = 1", Quad(0, 0, 8, 40, 0, 1, 0.75f, 1.25f), {{0, 8, 0, 1, 0.75f, 1}, {0, 8, 0, 1, 0, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = Split(c.quad);
        ASSERT_EQ(pieces.size(), c.pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            Range x = Extent(pieces[i], &SpriteVertex::x), u = Extent(pieces[i], &SpriteVertex::u),
                  v = Extent(pieces[i], &SpriteVertex::v);
            // Order of pieces follows the cut; find the matching one by its left edge.
            const Piece* want = nullptr;
            // Two pieces cut across v share their left edge (both start at x = 0), so the lowest v
            // must match as well: 0.75 for one, 0 for the other.
            for (const Piece& p : c.pieces)
                if (std::abs(p.x0 - x.lo) < 1e-3f && std::abs(p.v0 - v.lo) < 1e-4f) want = &p;
            // Fatal, because the checks below read through the pointer.
            ASSERT_NE(want, nullptr) << "piece " << i << " at x " << x.lo;
            EXPECT_NEAR(x.hi, want->x1, 1e-3f);
            EXPECT_NEAR(u.lo, want->u0, 1e-5f);
            EXPECT_NEAR(u.hi, want->u1, 1e-5f);
            EXPECT_NEAR(v.hi, want->v1, 1e-5f);
            EXPECT_EQ(pieces[i].count, 4) << "a quad cut along one edge gives quads";
        }
    }
}

TEST(SplitFan, CutsAcrossBothDirectionsGiveFourAndColoursFollowTheCut) {
    // Both directions cross 1 halfway, so the cuts fall at x = 32 and y = 32, values a float holds
    // exactly.
    Sprite s = Quad(0, 0, 64, 64, 0.5f, 1.5f, 0.5f, 1.5f);
    s.v[0].diffuse = s.v[3].diffuse = 0xFF000000;
    s.v[1].diffuse = s.v[2].diffuse = 0xFFFFFFFF;
    auto pieces = Split(s);
    ASSERT_EQ(pieces.size(), 4u);
    for (const FanPiece& p : pieces)
        for (int i = 0; i < p.count; ++i)
            if (p.v[i].x == 32) {
                // Black on the left and white on the right meet at 255 / 2 = 127.5, which has to
                // round up to 128.
                EXPECT_EQ(p.v[i].diffuse & 0xFF, 128u) << "midway colour at the cut";
            }
}

TEST(SplitFan, FacingAwayIsNotDrawn) {
    EXPECT_TRUE(Split(Quad(32, 0, 0, 32, 0, 1)).empty()) << "negative width";
    EXPECT_TRUE(Split(Quad(0, 32, 32, 0, 0, 1)).empty()) << "negative height";
    // Each swapped pair of edges reverses the winding once; two reversals restore it.
    EXPECT_EQ(Split(Quad(32, 32, 0, 0, 0, 1)).size(), 1u) << "both negative: turned half round, faces again";
    EXPECT_TRUE(Split(Quad(0, 0, 0, 32, 0, 1)).empty()) << "no width";
    EXPECT_TRUE(Split(Quad(32, 0, 0, 32, 0, 1), false).empty()) << "untextured too";
    // Corner 3 moved across: the second triangle turns away, the first still draws.
    Sprite bent = Quad(0, 0, 32, 32, 0, 1);
    // The fan's triangles are corners 0-1-2 and 0-2-3. With corner 3 at (64, 0) the second has
    // cross product 32 * 0 - 32 * 64 = -2048, against +1024 for the first, so it winds the other
    // way.
    bent.v[3].x = 64;
    bent.v[3].y = 0;
    auto pieces = Split(bent);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].count, 3);
}

TEST(SplitFan, UntexturedQuadsAreNotCut) {
    // With a texture, u from 3.5 to 7.25 would be cut at 4, 5, 6 and 7; without one the
    // coordinates play no part.
    auto pieces = Split(Quad(0, 0, 32, 32, 3.5f, 7.25f), false);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].count, 4);
}

TEST(SplitFan, BrokenCoordinatesDrawNothingRatherThanForever) {
    // A piece for each repeat would mean a thousand million of them.
    EXPECT_TRUE(Split(Quad(0, 0, 32, 32, 0, 1e9f)).empty());
    // NaN compares false with everything, so an ordinary range test alone would not stop it.
    EXPECT_TRUE(Split(Quad(0, 0, 32, 32, 0, std::nanf(""))).empty());
}

// Tiles and figures lie in the picture's first repeat: they come through whole, one piece with
// their own corners and colours; coordinates on the far edge still count as the next repeat's start.
TEST(SplitFan, QuadsWithinOneRepeatComeThroughWhole) {
    struct Case {
        Sprite quad;
        // Going from 1 down to 0.5 the quad lies in the first repeat and its corner keeps u = 1.
        // With both ends at 1 it has no extent to place it there, so it counts as the next repeat
        // and is shifted to 0.
        float u0;  // of the piece's first corner
    };
    Sprite tinted = Quad(10.25f, 20, 42.25f, 52, 0.125f, 0.25f, 0.5f, 0.625f);
    tinted.v[2].diffuse = 0x80112233u;
    const Case cases[] = {
        {Quad(0, 0, 32, 32, 0, 1), 0},
        {tinted, 0.125f},
        {Quad(0, 0, 32, 32, 1, 0.5f), 1},
        {Quad(0, 0, 32, 32, 1, 1), 0},
    };
    for (const Case& c : cases) {
        const auto pieces = Split(c.quad);
        ASSERT_EQ(pieces.size(), 1u);
        ASSERT_EQ(pieces[0].count, 4);
        EXPECT_FLOAT_EQ(pieces[0].v[0].u, c.u0);
        // Positions are compared exactly: an uncut quad's corners must come through unchanged,
        // even at 10.25.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pieces[0].v[i].x, c.quad.v[i].x);
            EXPECT_EQ(pieces[0].v[i].y, c.quad.v[i].y);
            EXPECT_EQ(pieces[0].v[i].diffuse, c.quad.v[i].diffuse);
            EXPECT_EQ(pieces[0].v[i].rhw, 1.0f);
        }
    }
}

// The headless software picture of the frame.
class SoftFrame : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test reads a frame from a device
    // that was not set up.
    void SetUp() override {
        headless::Reset();
        headless::ResetGraphics();
        ASSERT_TRUE(GfxCreateDevice(nullptr, kGfxTierAccelerated));
        ASSERT_TRUE(headless::EnableSoftRender(true));
    }
    void TearDown() override { headless::ResetGraphics(); }
    // Rows lie one after another, so x and y must be inside the picture. Alpha is forced to opaque
    // on this side, and expected colours need the same.
    static std::uint32_t At(const Picture& p, int x, int y) {
        return p.argb[std::size_t(y) * p.width + x] | 0xFF000000u;
    }
};

TEST_F(SoftFrame, BlendModesDecideWhatKeyedAndFadedPixelsShow) {
    GfxTexture keyed = GfxTextureCreate(testing_support::TestFramePicture(1));
    Sprite s = Quad(0, 0, 80, 80, 0, 1);
    // The 128 is the alpha, about half, which only kGfxBlendAlpha should turn into a fade.
    SetSpriteARGB(s, 255, 255, 255, 128);
    struct Case {
        GfxBlendMode mode;
        std::uint32_t border;  // the magenta border, keyed out
        bool faded;            // the orange inside mixed with the white clear
    } cases[] = {
        {kGfxBlendOff, 0xFF000000, false},
        {kGfxBlendSourceOne, 0xFFFFFFFF, false},
        {kGfxBlendAlpha, 0xFFFFFFFF, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        // Cleared for each mode, or the border would show what the mode before left there.
        GfxClear(0xFFFFFFFF);
        GfxSetBlendMode(c.mode);
        GfxDrawFan(keyed, s.v);
        Picture frame = headless::CurrentFrame();
        EXPECT_EQ(At(frame, 4, 4), c.border);
        const std::uint32_t inside = At(frame, 40, 40);
        const std::uint32_t orange = testing_support::TestFramePicture(1).argb[9 * 1] | 0xFF000000u;
        if (c.faded) {
            // A green of 128 would give about 128 * 128 / 255 + 255 * 127 / 255 = 191, as does the
            // plain average; the 3 allows for rounding and for 128 not being exactly half.
            EXPECT_NEAR(int((inside >> 8) & 0xFF), (int((orange >> 8) & 0xFF) + 255) / 2, 3);
        } else {
            EXPECT_EQ(inside, orange);
        }
    }
}

TEST_F(SoftFrame, NearestSamplingMirroringAndRepeats) {
    GfxTexture sheet = GfxTextureCreate(testing_support::TestFramePicture(2));
    const Picture pic = testing_support::TestFramePicture(2);
    GfxSetBlendMode(kGfxBlendAlpha);
    GfxClear(0xFFFFFFFF);
    Sprite mirrored = Quad(0, 0, 64, 64, 0, 1);
    // The left cell mirrored, 4 texels 16 px each, every column kept.
    SetSpriteUV(mirrored, 0.5f - 0.001f, 0, 0, 1);
    GfxDrawFan(sheet, mirrored.v);
    Sprite repeated = Quad(100, 0, 164, 64, 2.0f, 2.5f);  // the left cell again, one repeat on
    GfxDrawFan(sheet, repeated.v);
    Picture frame = headless::CurrentFrame();
    for (int texel = 0; texel < 4; ++texel) {
        // Samples the middle of each 16 px block. At x = 8, u is about 0.499 * 56 / 64 = 0.437,
        // which is texel 3 of the sheet's 8.
        EXPECT_EQ(At(frame, 8 + 16 * texel, 32), pic.argb[3 - texel] | 0xFF000000u) << "mirrored texel " << texel;
        EXPECT_EQ(At(frame, 108 + 16 * texel, 32), pic.argb[texel] | 0xFF000000u) << "repeated texel " << texel;
    }
    // Both pixels lie in the first block, but 15 is beside the next texel, where a linear filter
    // would already mix the two.
    EXPECT_EQ(At(frame, 15, 32), At(frame, 1, 32)) << "nearest: no blend between texels";
}

TEST_F(SoftFrame, PresentKeepsTheFrameAndItsFans) {
    testing_support::TestFrameTextures t;
    ASSERT_TRUE(testing_support::MakeTestFrameTextures(&t));
    testing_support::DrawTestFrame(t);
    EXPECT_EQ(headless::Fans().size(), 6u);
    ASSERT_TRUE(GfxPresent());
    // Presenting moves the fans from the current list to the presented one.
    EXPECT_TRUE(headless::Fans().empty());
    ASSERT_EQ(headless::PresentedFans().size(), 6u);
    // A culled quad still counts among the six fans; it just has no pieces.
    EXPECT_TRUE(headless::PresentedFans().back().pieces.empty()) << "the reversed quad is culled";
    EXPECT_EQ(headless::PresentedFans()[0].pieces.size(), 20u) << "5 by 4 repeats of the background";
    const Picture& shown = headless::PresentedFrame();
    ASSERT_EQ(shown.width, kFrameWidth);
    EXPECT_EQ(At(shown, 100, 300), 0xFFC828A0u) << "the untextured quad in its vertex colour";
    // The background repeats every 640 / 5 = 128 px, so pixels that far apart show the same texel.
    EXPECT_EQ(At(shown, 320, 320), At(shown, 320 + 128, 320)) << "background where the reversed quad would be";
    if (const char* out = std::getenv("QUORRIN_TEST_FRAME_PNG")) headless::SavePicturePng(shown, out);
}

// A long run without records keeps nothing frame after frame, yet its pictures are the same.
TEST_F(SoftFrame, WithoutRecordsNothingPilesUpAndTheFrameIsTheSame) {
    testing_support::TestFrameTextures t;
    ASSERT_TRUE(testing_support::MakeTestFrameTextures(&t));
    testing_support::DrawTestFrame(t);
    ASSERT_TRUE(GfxPresent());
    // Held as a copy, since later presents replace the presented frame.
    const Picture recorded = headless::PresentedFrame();
    // Drops the calls recorded so far; otherwise the check for an empty list would find those of
    // the first frame.
    headless::ClearCalls();
    headless::KeepRecords(false);
    for (int frame = 0; frame < 3; ++frame) {
        GfxClear(0xFF000000);
        testing_support::DrawTestFrame(t);
        ASSERT_TRUE(GfxPresent());
    }
    EXPECT_TRUE(headless::Calls().empty());
    EXPECT_TRUE(headless::Fans().empty());
    EXPECT_TRUE(headless::PresentedFans().empty());
    EXPECT_EQ(testing_support::DifferingPixels(headless::PresentedFrame(), recorded, 0), 0);
}

}  // namespace
