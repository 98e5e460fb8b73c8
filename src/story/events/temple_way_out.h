// The way out of the ruined temple of 蛇ヶ淵 that events 29 and 31 walk to: the view scrolls until
// the walker stands in the window where the wall on its left stops her, then the forest below.
#pragma once
#include <cstdint>

#include "field/heroine.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/mechanism/steps.h"

namespace temple_way_out {

constexpr float kLow = -4, kHigh = 12;
constexpr float kForestScroll = -7312;  // the forest below, at its right end
constexpr float kForestTop = 64;
constexpr std::int32_t kForest = 90;
constexpr float kSpeed = 4;

// One tick of the walk, toward the window from whichever side; `walk` shows the stride's picture
// for its facing. True once there, with the forest's set-up next.
inline bool WalkOut(void (*walk)(std::int32_t facing)) {
    g_AdvanceLock = 1;
    const std::int32_t facing = StrideIntoScrollWindow(kLow, kHigh, kSpeed);
    if (facing != kNoStride) {
        walk(facing);
        return false;
    }
    g_ScrollX = kForestScroll;
    PlaceHeroine(kForestTop);
    g_GameFrameNo = kForest;
    return true;
}

}  // namespace temple_way_out
