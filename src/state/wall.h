// Bodies against the ground layer: the wall test of a quad and one tick of jumping and falling.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "state/tile_layers.h"

// The vertical motion of one body.
struct FallState {
    float vy = 0;                  // pixels per tick, positive downwards
    float jumpSpeed = 0;           // what a jump starts with (negative, upwards)
    std::int32_t jumpRequest = 0;  // set by the body's behaviour; never cleared here
    std::int32_t grounded = 0;     // 1 after a step that ended against a floor or ceiling
};

extern float g_Gravity;  // 1.0: speed added per tick
constexpr float kFallSpeedCap = 10.0f;

// True when one of the quad's four test points lies on a wall tile of the ground layer.
bool SpriteHitsWall(const Sprite& s);
// One tick: jump start, gravity, fall cap, move by the floor of the speed, snap to the 32-pixel
// grid on a wall. Only the vertical position changes; y is the body's top.
void ApplyGravity(Sprite& s, float& y, FallState& fall);
