/*
 * Tests a quad's corners against the live ground layer and uses that test to move a body
 * vertically.
 */
#include "state/wall.h"

#include <cmath>

#include "engine/reset.h"
#include "state/tile_layers.h"

float g_Gravity = 1.0f;

namespace {

bool PointOnWall(float x, float y) {
    return !GroundKindIsOpen(GroundCell(TileOfScreen(y, g_ScrollY), TileOfScreen(x, g_ScrollX)));
}

}  // namespace

// Right and bottom edges are pulled in by one pixel: a 32-pixel quad at x 0 is tested at 0 and 31,
// both column 0.
bool SpriteHitsWall(const Sprite& s) {
    const SpriteVertex* c = s.v;
    return PointOnWall(c[0].x, c[0].y) || PointOnWall(c[1].x - 1, c[1].y) || PointOnWall(c[2].x - 1, c[2].y - 1) ||
           PointOnWall(c[3].x, c[3].y - 1);
}

void ApplyGravity(Sprite& s, float& y, FallState& fall) {
    if (fall.jumpRequest != 0 && fall.grounded == 1) {
        fall.vy = fall.jumpSpeed;
        fall.grounded = 0;
    }
    // Gravity also counts on the jump's own tick: a jumpSpeed of -12 first moves the body by -11.
    fall.vy = fall.vy + g_Gravity;
    if (fall.vy > kFallSpeedCap) fall.vy = kFallSpeedCap;
    y = y + std::floor(fall.vy);
    SetSpritePos(s, s.v[0].x, y);
    if (SpriteHitsWall(s)) {
        // Falling rounds the top up the screen (97 gives 96), rising rounds it down (120 gives
        // 128).
        if (fall.vy > 0)
            y = static_cast<float>(static_cast<std::int32_t>((y - 1) / kTileSize) * kTileSize);
        else
            y = static_cast<float>(static_cast<std::int32_t>(y + 31) / kTileSize * kTileSize);
        fall.grounded = 1;
        fall.vy = 0;
    }
    SetSpritePos(s, s.v[0].x, y);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_Gravity);
