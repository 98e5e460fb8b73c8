#include "story/mechanism/walk_cycles.h"

#include "state/heroine_state.h"

namespace {

// A frame shows while the counter is at most `last`; past the last frame the counter starts
// again from 0 and the picture stays as it was for that tick.
struct WalkFrame {
    std::int32_t last;
    SheetCell cell;
};

// The frame's rows are moved by rowV, or replaced by v0 to v1 when those are given.
template <int N>
void StepWalk(Sprite& s, std::int32_t& counter, const WalkFrame (&frames)[N], float rowV = 0.0f, float v0 = -1,
              float v1 = -1) {
    if (counter > frames[N - 1].last) {
        counter = 0;
    } else {
        for (const WalkFrame& f : frames) {
            if (counter <= f.last) {
                if (v0 >= 0)
                    SetSpriteUV(s, f.cell.u0, f.cell.u1, v0, v1);
                else
                    SetSpriteUV(s, f.cell.u0, f.cell.u1, f.cell.v0 + rowV, f.cell.v1 + rowV);
                break;
            }
        }
    }
    counter += 1;
}

constexpr float kLaterTop = 0.375f, kLaterBottom = 0.4375f;
// Facing left the cells are mirrored from just inside their right edge.
constexpr WalkFrame kLaterRight[] = {
    {4, {0.0f, 0.125f, kLaterTop, kLaterBottom}},
    {10, {0.125f, 0.25f, kLaterTop, kLaterBottom}},
    {15, {0.0f, 0.125f, kLaterTop, kLaterBottom}},
    {20, {0.25f, 0.375f, kLaterTop, kLaterBottom}},
};
constexpr WalkFrame kLaterLeft[] = {
    {4, {0.124f, 0.0f, kLaterTop, kLaterBottom}},
    {10, {0.249f, 0.125f, kLaterTop, kLaterBottom}},
    {15, {0.124f, 0.0f, kLaterTop, kLaterBottom}},
    {20, {0.374f, 0.25f, kLaterTop, kLaterBottom}},
};

constexpr float kEarlyTop = 0.0f, kEarlyBottom = 0.0625f;
// The left-facing frames are one tick shorter from the second on, and the walk starts again a
// tick sooner.
constexpr WalkFrame kEarlyRight[] = {
    {4, {0.125f, 0.25f, kEarlyTop, kEarlyBottom}},
    {10, {0.25f, 0.375f, kEarlyTop, kEarlyBottom}},
    {15, {0.375f, 0.5f, kEarlyTop, kEarlyBottom}},
};
constexpr WalkFrame kEarlyLeft[] = {
    {4, {0.5f, 0.625f, kEarlyTop, kEarlyBottom}},
    {9, {0.625f, 0.75f, kEarlyTop, kEarlyBottom}},
    {14, {0.75f, 0.875f, kEarlyTop, kEarlyBottom}},
};

}  // namespace

void WalkHeroine(std::int32_t facing) {
    WalkHeroineFrames(g_HeroineSprite, facing, kLaterTop, kLaterBottom);
    g_Facing = facing;
}

void WalkHeroineFrames(Sprite& s, std::int32_t facing, float v0, float v1) {
    if (facing == kFacingLeft)
        StepWalk(s, g_WalkTick, kLaterLeft, 0, v0, v1);
    else
        StepWalk(s, g_WalkTick, kLaterRight, 0, v0, v1);
}

void WalkEarlyHeroine(std::int32_t facing, float rowV) {
    if (facing == kFacingLeft)
        StepWalk(g_HeroineSprite, g_WalkTick, kEarlyLeft, rowV);
    else
        StepWalk(g_HeroineSprite, g_WalkTick, kEarlyRight, rowV);
    g_Facing = facing;
}

void WalkActor(Sprite& actor, std::int32_t& counter, SheetCell first, SheetCell second, SheetCell third,
               std::int32_t frameTicks) {
    const std::int32_t n = frameTicks;
    const WalkFrame frames[] = {{n - 1, first}, {2 * n - 1, second}, {3 * n - 1, first}, {4 * n - 1, third}};
    StepWalk(actor, counter, frames);
}
