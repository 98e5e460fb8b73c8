// A figure walking at the heroine's own pace on a counter of its own: its first picture for ticks
// 0-4, the second for 5-10, the first again for 11-15 and the third for 16-20; past that the count
// starts again and the picture stays as it was for that tick.
#pragma once
#include <cstdint>

#include "engine/sprite.h"
#include "story/mechanism/walk_cycles.h"

// The three pictures of one walk by their columns on the figure sheet's row, facing right (each
// mirrored from just inside its right edge when the figure walks left).
struct FigureWalk {
    int column[3];
    int row;
};

inline void StrideFigure(Sprite& s, std::int32_t& counter, const FigureWalk& walk, std::int32_t facing) {
    constexpr std::int32_t kLast[4] = {4, 10, 15, 20};
    constexpr int kPicture[4] = {0, 1, 0, 2};
    if (counter > kLast[3]) {
        counter = 0;
    } else {
        int frame = 0;
        while (counter > kLast[frame]) ++frame;
        const CellMirror mirror = facing == kFacingLeft ? CellMirror::kInset : CellMirror::kNone;
        Pose(s, FigureCell(walk.column[kPicture[frame]], walk.row, mirror));
    }
    counter += 1;
}
