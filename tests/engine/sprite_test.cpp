/*
 * Checks the arithmetic on the textured quads the game draws: where the corners lie, which part of
 * the picture they show, their colour, and whether two quads overlap. Corners run from the top
 * left through top right and bottom right to bottom left, and the expected tables follow that
 * order. Most tests build a quad with Box, change one group of vertex fields and read the corners
 * back. The groups are independent with one exception: SetSpriteUV also looks at the corner
 * positions, so a quad must be placed before its texture range is set.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "platform/headless/headless.h"

namespace {

// Takes left, top, right, bottom, while SetSpriteRect takes left, right, top, bottom; the swap in
// the call is intended.
Sprite Box(float left, float top, float right, float bottom) {
    Sprite s = StartingSprite();
    SetSpriteRect(s, left, right, top, bottom);
    return s;
}

// Four floats for the position fill bytes 0 to 15, the colour takes 16 to 19, and u and v end at
// 28. A sprite is four such vertices, 4 * 28 = 112, with nothing between or after them, which also
// lets a test below compare whole sprites with memcmp.
TEST(SpriteVertexLayout, MatchesTheDeviceFormat) {
    EXPECT_EQ(sizeof(SpriteVertex), 28u);
    EXPECT_EQ(offsetof(SpriteVertex, diffuse), 16u);
    EXPECT_EQ(offsetof(SpriteVertex, u), 20u);
    EXPECT_EQ(sizeof(Sprite), 112u);
}

TEST(SpritesOverlap, ShrinksEachBoxByOnePixel) {
    // Box a shrinks to 1..31. A neighbour starting at 30 shrinks to start at 31, which is not
    // below 31, so there is no overlap; one starting at 29 gives 30 and overlaps. The empty box at
    // 16 becomes left 17, right 15, yet still counts: 17 is below 31 and 15 is above 1.
    const Sprite a = Box(0, 0, 32, 32);
    struct Case {
        Sprite b;
        bool overlap;
        const char* why;
    } cases[] = {
        {Box(32, 0, 64, 32), false, "side by side: touching"},
        {Box(30, 0, 62, 32), false, "two pixels into each other"},
        {Box(29, 29, 61, 61), true, "three pixels in both directions"},
        {Box(29, 30, 61, 62), false, "three across but two down"},
        {Box(8, 8, 24, 24), true, "inside"},
        {Box(15, 15, 17, 17), true, "a small box well inside still overlaps (edges compared crosswise)"},
        {Box(16, 16, 16, 16), true, "even an empty box well inside"},
        {Box(30, 15, 32, 17), false, "a small box on the inner side of the edge"},
        {Box(29, 15, 31, 17), true, "one pixel further in"},
        {Box(-40, 0, -8, 32), false, "apart"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpritesOverlap(a, c.b), c.overlap) << c.why;
        // The answer must not depend on which sprite is passed first.
        EXPECT_EQ(SpritesOverlap(c.b, a), c.overlap) << c.why << " (swapped)";
    }
}

TEST(SetSpriteUV, NudgesTheTopOnlyForQuadsOffTheScreenSides) {
    struct Case {
        float left, right;
        float offset;
    } cases[] = {
        {-10, 22, 0.001f},                      // sticks out on the left
        {0, 32, 0.0f},       {608, 640, 0.0f},  // corner 2 exactly at the right edge
        {620, 652, 0.001f},                     // past the right edge
        {-100, 740, 0.001f},
    };
    for (const Case& c : cases) {
        // The position has to come before SetSpriteUV, which picks the offset from it: a left edge
        // below 0 or a right edge above 640 adds 0.001, while edges exactly at 0 or 640 add
        // nothing. Only the top v moves; the bottom v and both u values stay as given.
        Sprite s = Box(c.left, 100, c.right, 132);
        SetSpriteUV(s, 0.25f, 0.5f, 0.125f, 0.25f);
        const float top = 0.125f + c.offset;
        EXPECT_FLOAT_EQ(s.v[0].v, top) << "x " << c.left;
        EXPECT_FLOAT_EQ(s.v[1].v, top) << "x " << c.left;
        EXPECT_FLOAT_EQ(s.v[2].v, 0.25f) << "x " << c.left;
        EXPECT_FLOAT_EQ(s.v[3].v, 0.25f) << "x " << c.left;
        EXPECT_EQ(s.v[0].u, 0.25f);
        EXPECT_EQ(s.v[1].u, 0.5f);
        EXPECT_EQ(s.v[2].u, 0.5f);
        EXPECT_EQ(s.v[3].u, 0.25f);
    }
}

TEST(SetSpriteUV, MirroredAndFlippedRangesGoToTheCornersAsGiven) {
    Sprite s = Box(100, 100, 132, 132);
    // A left-facing figure: the right-facing cell drawn mirrored, left u at the cell's right edge less 0.001.
    SetSpriteUV(s, 0.25f - 0.001f, 0.125f, 0.5f, 0.375f);
    // The left u, 0.25 - 0.001 = 0.249, is larger than the right one, and the top v is larger than
    // the bottom one. Neither pair may be sorted, or the mirroring and flipping would be lost.
    EXPECT_FLOAT_EQ(s.v[0].u, 0.249f);
    EXPECT_FLOAT_EQ(s.v[1].u, 0.125f);
    EXPECT_FLOAT_EQ(s.v[2].u, 0.125f);
    EXPECT_FLOAT_EQ(s.v[3].u, 0.249f);
    EXPECT_FLOAT_EQ(s.v[0].v, 0.5f);
    EXPECT_FLOAT_EQ(s.v[2].v, 0.375f);
}

TEST(SetSpriteCell8x8, CellsRowByRowAndNothingOutsideTheSheet) {
    // Cells are an eighth of the sheet on each side and count along the rows. Cell 9 is 1 * 8 + 1,
    // so row 1, column 1: both u and v run from 0.125 to 0.25. Cell 63 is the last one, and 64 is
    // already outside.
    struct Case {
        std::int32_t n;
        float u0, u1, v0, v1;
    } cells[] = {
        {0, 0, 0.125f, 0, 0.125f},
        {9, 0.125f, 0.25f, 0.125f, 0.25f},
        {63, 0.875f, 1.0f, 0.875f, 1.0f},
    };
    for (const Case& c : cells) {
        Sprite s = Box(10, 10, 42, 42);
        SetSpriteCell8x8(s, c.n);
        EXPECT_EQ(s.v[0].u, c.u0) << c.n;
        EXPECT_EQ(s.v[2].u, c.u1) << c.n;
        EXPECT_EQ(s.v[0].v, c.v0) << c.n;
        EXPECT_EQ(s.v[2].v, c.v1) << c.n;
    }
    for (std::int32_t n : {64, -1, -64, 1000}) {
        Sprite s = Box(10, 10, 42, 42);
        // Eight different values are set first, so a stray write to any texture coordinate shows
        // in the memcmp.
        SetSpriteUV4(s, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f);
        const Sprite before = s;
        SetSpriteCell8x8(s, n);
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << "cell " << n << " must leave the quad as it was";
    }
}

TEST(SetSpritePos, KeepsTheBoxSize) {
    Sprite s = Box(3, 4, 67, 36);  // 64 by 32
    SetSpritePos(s, 100, 50);
    const float expected[4][2] = {{100, 50}, {164, 50}, {164, 82}, {100, 82}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.v[i].x, expected[i][0]) << "corner " << i;
        EXPECT_EQ(s.v[i].y, expected[i][1]) << "corner " << i;
    }
    // A quad bent out of shape becomes the rectangle of corners 0 and 2.
    s.v[1].x = 500;
    s.v[3].y = -7;
    SetSpritePos(s, 0, 0);
    // The size comes from corners 0 and 2 alone: 164 - 100 = 64 and 82 - 50 = 32. The bent values
    // in corners 1 and 3 are overwritten.
    EXPECT_EQ(s.v[1].x, 64);
    EXPECT_EQ(s.v[3].y, 32);
}

TEST(SpriteColours, ComponentsByTheirLow8Bits) {
    Sprite s = Box(0, 0, 1, 1);
    // 0x112 keeps only its low byte 0x12, so the excess does not spill into the alpha above it. In
    // the same way the alpha 0x180 further down becomes 0x80. SetSpriteARGB takes alpha last
    // although it ends up in the top byte.
    SetSpriteRGB(s, 0x112, 0x34, 0x56);
    for (const SpriteVertex& v : s.v) EXPECT_EQ(v.diffuse, 0xFF123456u);
    SetSpriteARGB(s, 1, 2, 3, 0);
    for (const SpriteVertex& v : s.v) EXPECT_EQ(v.diffuse, 0x00010203u) << "alpha 0: fully transparent";
    SetSpriteARGB(s, 255, 255, 255, 0x180);
    EXPECT_EQ(s.v[0].diffuse, 0x80FFFFFFu);
}

TEST(CopySpritePos, CopiesOnlyPositions) {
    Sprite src = Box(5, 6, 7, 8);
    Sprite dst = Box(0, 0, 1, 1);
    SetSpriteARGB(dst, 1, 2, 3, 4);
    // SetSpriteUV4 takes the four u values first and then the four v values, so corner 2 holds u
    // 0.3 and v 0.7. These, the colour and rhw must survive the copy.
    SetSpriteUV4(dst, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f);
    dst.v[2].rhw = 0.5f;
    CopySpritePos(dst, src);
    EXPECT_EQ(dst.v[2].x, 7);
    EXPECT_EQ(dst.v[2].y, 8);
    EXPECT_EQ(dst.v[2].rhw, 0.5f);
    EXPECT_EQ(dst.v[2].diffuse, 0x04010203u);
    EXPECT_EQ(dst.v[2].u, 0.3f);
    EXPECT_EQ(dst.v[2].v, 0.7f);
}

TEST(InitSprite, WholePictureInOpaqueWhiteAndItsDebugLine) {
    Sprite s;
    // Filling the sprite with junk first makes any field InitSprite forgets to set show up in the
    // checks.
    std::memset(&s, 0x7F, sizeof s);
    InitSprite(s, 64, 32);
    const float xy[4][2] = {{0, 0}, {64, 0}, {64, 32}, {0, 32}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.v[i].x, xy[i][0]);
        EXPECT_EQ(s.v[i].y, xy[i][1]);
        EXPECT_EQ(s.v[i].z, 0);
        EXPECT_EQ(s.v[i].rhw, 1);
        EXPECT_EQ(s.v[i].diffuse, 0xFFFFFFFFu);
        EXPECT_EQ(s.v[i].u, uv[i][0]);
        EXPECT_EQ(s.v[i].v, uv[i][1]);
    }
    InitSprite(s, 1, 1);
    int lines = 0;
    for (const std::string& line : headless::DebugLines()) lines += line == "InitSelect OK!\n";
    EXPECT_EQ(lines, 2) << "every call writes the line";
}

TEST(StartingSprite, OpaqueWhiteOrTheHpPlateAlpha) {
    EXPECT_EQ(StartingSprite().v[3].diffuse, 0xFFFFFFFFu);
    // Only the alpha differs from the plain starting quad: 0x64 is 100 of 255, and the colour
    // stays white.
    EXPECT_EQ(StartingSprite(kHpPlateStartAlpha).v[0].diffuse, 0x64FFFFFFu);
    EXPECT_EQ(StartingSprite().v[2].x, 0);
}

TEST(PictureBox, ShowsTheWholePictureEvenWhereItSticksOutOfTheScreen) {
    // The starting quads take their texture rectangle as given: no offset for a quad wider than
    // the screen (the loading picture) or one starting left of it.
    const float boxes[][4] = {{0, 0, 640, 480}, {0, 0, 680, 480}, {-20, 10, 100, 50}, {600, 0, 660, 32}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& b : boxes) {
        // Through SetSpriteUV the second, third and fourth boxes would get 0.001 added to their
        // top v. Here corner 0 must keep a v of exactly 0.
        Sprite s = PictureBox(b[0], b[1], b[2], b[3]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.v[i].u, uv[i][0]) << b[0] << "," << b[1] << " corner " << i;
            EXPECT_EQ(s.v[i].v, uv[i][1]) << b[0] << "," << b[1] << " corner " << i;
        }
        EXPECT_EQ(s.v[2].x, b[2]);
        EXPECT_EQ(s.v[2].y, b[3]);
        EXPECT_EQ(s.v[1].diffuse, 0xFFFFFFFFu);
    }
}

TEST(MoveSprite, MovesAllCorners) {
    Sprite s = Box(0, 0, 10, 20);
    // The offsets are added to each corner, so the size stays: x runs from 2.5 to 12.5 and y from
    // -4 to 16.
    MoveSprite(s, 2.5f, -4);
    EXPECT_EQ(s.v[0].x, 2.5f);
    EXPECT_EQ(s.v[2].x, 12.5f);
    EXPECT_EQ(s.v[1].y, -4);
    EXPECT_EQ(s.v[3].y, 16);
}

}  // namespace
