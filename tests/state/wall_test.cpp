/*
 * Checks how a sprite meets the tile layer: which cells stop it, and how gravity moves it against
 * them. The cell tests plant walls in g_GroundMap and ask SpriteHitsWall about a body at chosen
 * pixels; the gravity tests carry a sprite, its y and a FallState through ApplyGravity and compare
 * the results. The map and the scroll are globals, so the fixture resets them before each test.
 */
#include "state/wall.h"

#include <gtest/gtest.h>

#include <cstring>

#include "state/tile_layers.h"

namespace {

constexpr std::uint8_t kWall = 1;

// A layer of open ground with a floor along row 10 (y 320 to 351).
class WallTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(g_GroundMap, kGroundOpen, sizeof g_GroundMap);
        for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[10][c] = kWall;
        g_ScrollX = 0;
        g_ScrollY = 0;
    }
    static Sprite Body(float x, float y, float w = 32, float h = 32) {
        Sprite s = StartingSprite();
        SetSpriteRect(s, x, x + w, y, y + h);
        return s;
    }
};

TEST_F(WallTest, OpenKindsAndWalls) {
    // A 32 by 32 body at (96, 96) covers cell [3][3] alone, so the planted kind decides the
    // answer: 4 to 7 are open.
    for (int kind = 0; kind < 16; ++kind) {
        g_GroundMap[3][3] = static_cast<std::uint8_t>(kind);
        EXPECT_EQ(SpriteHitsWall(Body(96, 96)), kind < 4 || kind > 7) << "kind " << kind;
    }
}

TEST_F(WallTest, TestPointsStayOnePixelInsideTheRightAndBottomEdges) {
    g_GroundMap[3][4] = kWall;  // x 128 to 159
    EXPECT_FALSE(SpriteHitsWall(Body(96, 96))) << "right edge at 128 touches the wall without entering it";
    // The right test point is 97 + 32 - 1 = 128, the first pixel of column 4; from 96 it was 127,
    // in column 3.
    EXPECT_TRUE(SpriteHitsWall(Body(97, 96)));
    EXPECT_FALSE(SpriteHitsWall(Body(0, 288))) << "standing on the floor row";
    EXPECT_TRUE(SpriteHitsWall(Body(0, 289)));
    // Only the top-left corner on a wall tile is enough.
    g_GroundMap[2][2] = kWall;  // x 64..95, y 64..95
    EXPECT_TRUE(SpriteHitsWall(Body(95, 95)));
}

TEST_F(WallTest, TheScrollMovesTheLayer) {
    g_GroundMap[3][10] = kWall;  // world x 320
    g_ScrollX = -224;            // world 320 shows at screen 96
    EXPECT_TRUE(SpriteHitsWall(Body(96, 96)));
    g_ScrollX = 0;
    EXPECT_FALSE(SpriteHitsWall(Body(96, 96)));
}

TEST_F(WallTest, PointsJustLeftOfTheOriginReadColumnZero) {
    g_GroundMap[3][0] = 9;  // a wall in column 0
    for (float x : {-1.0f, -5.0f, -31.0f}) EXPECT_TRUE(SpriteHitsWall(Body(x, 96, 1, 1))) << x;
    // An open answer proves that -1 to -31 read column 0: rounding down would give column -1, a
    // wall whatever the map holds.
    g_GroundMap[3][0] = kGroundOpen;
    for (float x : {-1.0f, -5.0f, -31.0f}) EXPECT_FALSE(SpriteHitsWall(Body(x, 96, 1, 1))) << x;
}

TEST_F(WallTest, OffTheLayerRowsAreOpenAndColumnsAreWall) {
    struct Case {
        float x, y;
        bool wall;
        const char* why;
    } cases[] = {
        {96, -64, false, "above the screen"},
        {96, -1000000, false, "far above"},
        {96, 480, false, "below the layer"},
        {96, 5000, false, "far below"},
        {-32, 96, true, "column -1: left of the map"},
        {-100000, 96, true, "far left"},
        {250 * 32, 96, true, "column 250: right of the map"},
        {1e12f, 96, true, "absurdly far right"},
        {-32, -64, true, "off both: the map end wins"},
        {249 * 32, 96, false, "last column"},
    };
    // A 1 by 1 body asks about a single cell. 1e12 does not fit a 32-bit int, and casting such a
    // float straight to int is undefined in C++.
    for (const Case& c : cases) EXPECT_EQ(SpriteHitsWall(Body(c.x, c.y, 1, 1)), c.wall) << c.why;
    // The row comes first, then the column.
    EXPECT_EQ(GroundCell(-1, 5), kGroundOpen);
    EXPECT_EQ(GroundCell(15, 5), kGroundOpen);
    EXPECT_EQ(GroundCell(5, -1), kGroundWall);
    EXPECT_EQ(GroundCell(5, 250), kGroundWall);
    EXPECT_EQ(ObjectCell(12, 5), 0);
    EXPECT_EQ(ObjectCell(-1, 5), 0);
    EXPECT_EQ(ObjectCell(3, 250), 0);
}

TEST_F(WallTest, ARestingBodyStaysPut) {
    Sprite s = Body(100, 288);
    float y = 288;
    FallState fall;
    fall.grounded = 1;
    for (int tick = 0; tick < 5; ++tick) {
        ApplyGravity(s, y, fall);
        EXPECT_EQ(y, 288) << "tick " << tick;
        EXPECT_EQ(fall.vy, 0);
        EXPECT_EQ(fall.grounded, 1);
        EXPECT_EQ(s.v[0].y, 288);
        EXPECT_EQ(s.v[2].y, 320);
        EXPECT_EQ(s.v[0].x, 100) << "only the vertical position changes";
    }
}

TEST_F(WallTest, AJumpRisesByOneLessThanItsSpeedFirst) {
    Sprite s = Body(100, 288);
    float y = 288;
    FallState fall{0, -16, 1, 1};
    ApplyGravity(s, y, fall);
    EXPECT_EQ(fall.vy, -15);
    EXPECT_EQ(y, 273);
    EXPECT_EQ(fall.grounded, 0);
    EXPECT_EQ(fall.jumpRequest, 1) << "never cleared by the step";
    // jumpRequest is still 1 but grounded is 0, so no new jump starts: y goes from 273 to 273 -
    // 14.
    ApplyGravity(s, y, fall);
    EXPECT_EQ(fall.vy, -14);
    EXPECT_EQ(y, 259);
}

TEST_F(WallTest, FallSpeedIsCappedAtTen) {
    Sprite s = Body(100, 0);
    float y = 0;
    FallState fall;
    // The speeds 1 to 9 add up to 45, and the bottom edge stays far above the floor at 320.
    for (int tick = 0; tick < 9; ++tick) ApplyGravity(s, y, fall);
    EXPECT_EQ(fall.vy, 9);
    EXPECT_EQ(y, 45);
    ApplyGravity(s, y, fall);
    ApplyGravity(s, y, fall);
    EXPECT_EQ(fall.vy, 10);
    EXPECT_EQ(y, 65) << "10 then 10 again";
}

TEST_F(WallTest, FractionalSpeedsMoveByTheirFloor) {
    Sprite s = Body(100, 100);
    float y = 100;
    FallState fall{-2.5f, 0, 0, 0};
    // Truncating -1.5 would move the body by -1 and leave y at 99.
    ApplyGravity(s, y, fall);  // -1.5: floor is -2
    EXPECT_EQ(y, 98);
}

TEST_F(WallTest, LandingSnapsToTheGrid) {
    struct Case {
        float top;
        float vy;
        float landed;
    } cases[] = {
        {280, 9, 288},  // 289 after the step: into the floor, back to 288
        {285, 3, 288},
        {279, 10, 288},
    };
    for (const Case& c : cases) {
        Sprite s = Body(100, c.top);
        float y = c.top;
        FallState fall{c.vy, 0, 0, 0};
        // The speed grows by 1, up to the cap, before the move: 285 + 4 and 279 + 10 both give
        // 289, whose bottom test point, 320, is in the floor. The top returns to 288, a multiple
        // of 32.
        ApplyGravity(s, y, fall);
        EXPECT_EQ(y, c.landed) << "from " << c.top;
        EXPECT_EQ(s.v[0].y, c.landed);
        EXPECT_EQ(fall.grounded, 1);
        EXPECT_EQ(fall.vy, 0);
    }
}

TEST_F(WallTest, ACeilingBumpSnapsBelowAndJumpsAgain) {
    for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[7][c] = kWall;  // ceiling y 224 to 255
    Sprite s = Body(100, 256);                                          // a body 32 high between 256 and 288
    float y = 256;
    FallState fall{0, -16, 1, 1};
    ApplyGravity(s, y, fall);  // would rise to 241, into the ceiling
    // Rounding 241 down, as a landing does, would give 224, inside the ceiling row.
    EXPECT_EQ(y, 256) << "the grid line at or below the top";
    EXPECT_EQ(fall.grounded, 1);
    EXPECT_EQ(fall.vy, 0);
    // The bump set grounded to 1 and the request still stands, so this step starts a new jump.
    ApplyGravity(s, y, fall);
    EXPECT_EQ(y, 256) << "jumps again at once and bumps again";
    EXPECT_EQ(fall.grounded, 1);
}

TEST_F(WallTest, ABodyFallingOutOfTheViewKeepsFalling) {
    std::memset(g_GroundMap, kGroundOpen, sizeof g_GroundMap);
    Sprite s = Body(100, 470);
    float y = 470;
    FallState fall{10, 0, 0, 0};
    // The speed is already at the cap, so three steps add 30; rows below the layer read as open
    // and stop nothing.
    for (int tick = 0; tick < 3; ++tick) ApplyGravity(s, y, fall);
    EXPECT_EQ(y, 500);
    EXPECT_EQ(fall.grounded, 0);
}

}  // namespace
