// Frames of the story's scenes saved to be looked at, from the events' own tests: with
// QUORRIN_STORY_SHOTS naming a folder, the frames a replay cannot reach (after fights its heroine
// would have to win) are drawn with the build's pictures and saved there.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/headless/gfx_control.h"

namespace testing_support {

inline const char* StoryShotFolder() { return std::getenv("QUORRIN_STORY_SHOTS"); }

// Before the map is entered: frames drawn with the build's pictures when shots are asked for.
inline void DrawStoryShotsIfAsked() {
    if (!StoryShotFolder()) return;
    headless::EnableSoftRender(true);
    FileSetRoot(QUORRIN_BINARY_DIR);
}

// For EventPlay's PlayUntil: the frame last shown, saved once for each of these steps.
inline std::function<void(int)> ShootSteps(const char* name, std::set<int> steps) {
    return [name, steps, taken = std::set<int>{}](int step) mutable {
        if (!StoryShotFolder() || !steps.count(step) || !taken.insert(step).second) return;
        const std::string path = std::string(StoryShotFolder()) + "/" + name + "_step" + std::to_string(step) + ".png";
        EXPECT_TRUE(headless::SavePicturePng(headless::PresentedFrame(), path)) << path;
    };
}

}  // namespace testing_support
