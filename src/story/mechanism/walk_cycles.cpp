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

// Her later look's row: first, second, first, third cell; facing left the cells are mirrored from
// just inside their right edge.
constexpr int kLaterRow = 6;
constexpr CellMirror kLeft = CellMirror::kInset;
constexpr WalkFrame kLaterRight[] = {
    {4, HeroineSheetCell(0, kLaterRow)},
    {10, HeroineSheetCell(1, kLaterRow)},
    {15, HeroineSheetCell(0, kLaterRow)},
    {20, HeroineSheetCell(2, kLaterRow)},
};
constexpr WalkFrame kLaterLeft[] = {
    {4, HeroineSheetCell(0, kLaterRow, kLeft)},
    {10, HeroineSheetCell(1, kLaterRow, kLeft)},
    {15, HeroineSheetCell(0, kLaterRow, kLeft)},
    {20, HeroineSheetCell(2, kLaterRow, kLeft)},
};
constexpr float kLaterTop = kLaterRight[0].cell.v0, kLaterBottom = kLaterRight[0].cell.v1;

// Her first look's row, the sheet's first: three cells each way, drawn as they face. The
// left-facing frames are one tick shorter from the second on, and the walk starts again a tick
// sooner.
constexpr int kEarlyRow = 0;
constexpr WalkFrame kEarlyRight[] = {
    {4, HeroineSheetCell(1, kEarlyRow)},
    {10, HeroineSheetCell(2, kEarlyRow)},
    {15, HeroineSheetCell(3, kEarlyRow)},
};
constexpr WalkFrame kEarlyLeft[] = {
    {4, HeroineSheetCell(4, kEarlyRow)},
    {9, HeroineSheetCell(5, kEarlyRow)},
    {14, HeroineSheetCell(6, kEarlyRow)},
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
