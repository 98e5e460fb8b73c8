// The walk of a figure or actor through a few frames on its own counter, as the later events
// script them.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "engine/sprite.h"
#include "story/mechanism/walk_cycles.h"

// One tick of a walk: each frame shows for frameTicks ticks in turn; once the counter has passed
// the last frame it starts again from 0 and the picture stays as it was for that tick.
inline void WalkFrames(Sprite& s, std::int32_t& counter, std::initializer_list<SheetCell> frames,
                       std::int32_t frameTicks) {
    const std::int32_t n = static_cast<std::int32_t>(frames.size());
    if (counter >= n * frameTicks) {
        counter = 0;
    } else {
        const SheetCell& c = frames.begin()[counter / frameTicks];
        SetSpriteUV(s, c.u0, c.u1, c.v0, c.v1);
    }
    counter += 1;
}
