// The climbs the story needs are passed by the jumps a player makes: Right held all the way and
// C pressed at some frame of the walk toward each step. For every step of the way a random frame
// of that walk passes in at least three timings of four. A check of the steps' shape: each timing
// starts her at the step from a set place; the from-start playthrough climbs them by keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>

#include "engine/input.h"
#include "engine/reset.h"
#include "engine/sprite.h"
#include "field/movement.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"
#include "support/walk_ready.h"

namespace {

constexpr int kNearSteps = 24;  // three tiles of walking

struct Pose {
    float scroll, top;
    bool standing;
};

int WorldX(float scroll) { return 300 - static_cast<int>(scroll); }

// One tick of her own walking and jumping steps with these keys.
Pose Step(bool right, bool jump) {
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    if (right) g_KeyState[vk::kRight] = kKeyHeld;
    if (jump) g_KeyState[vk::kC] = kKeyHeld;
    g_HeroineTickX = 300;
    g_HeroineTickY = g_HeroineSprite.v[0].y;
    const float before = g_HeroineSprite.v[0].y;
    UpdateHeroineGravity();
    WalkAndBlinkStep();
    const float top = g_HeroineSprite.v[0].y;
    return {g_ScrollX, top, top == before && g_VelocityY == 0};
}

void StandAt(float scroll, float top) {
    testing_support::ReadyToWalk();
    g_VelocityY = 0;
    g_JumpLatch = 0;
    g_ScrollX = scroll;
    SetSpriteRect(g_HeroineSprite, 300, 332, top, top + 32);
    for (int i = 0; i < 40; ++i) Step(false, false);
}

struct Climb {
    int map;
    float scroll, top;                    // where she comes onto the map
    const char* goal;                     // what she climbs to
    std::function<bool(const Pose&)> at;  // she is there
};

// The walk toward the next step from a standing pose: the frames until a wall stops her or she
// walks off an edge, without jumping; -1 when she reaches the goal on the way.
int WalkFrames(const Climb& c, bool* wall) {
    const float scroll = g_ScrollX, top = g_HeroineSprite.v[0].y;
    int frames = 0;
    *wall = false;
    for (; frames < 400; ++frames) {
        const Pose p = Step(true, false);
        if (c.at(p)) {
            frames = -1;
            break;
        }
        if (g_ScrollBlocked == 1) {
            *wall = true;
            break;
        }
        if (!p.standing) break;
    }
    StandAt(scroll, top);
    return frames;
}

TEST(Climbs, EachStepOfTheStorysClimbsPassesAtThreeTimingsOfFour) {
    const Climb climbs[] = {
        {118, -84, 320, "the far end's exit", [](const Pose& p) { return p.scroll <= -7332; }},
        {118, -84, 320, "the door up to the ramparts", [](const Pose& p) { return p.scroll <= -6924; }},
        {120, -84, 320, "the statue by the end wall",
         [](const Pose& p) { return WorldX(p.scroll) >= 7619 - 31 && p.top >= 35 && p.top <= 93 && p.standing; }},
        {122, -84, 320, "the way out of the top", [](const Pose& p) { return p.scroll <= -7252 && p.top <= 0; }},
    };
    ResetGameState();
    std::mt19937 random(46);
    for (const Climb& c : climbs) {
        SCOPED_TRACE("map " + std::to_string(c.map) + " to " + c.goal);
        CopyMapLayers(c.map);
        // By the step (the wall's world x and her top below it): tries and passes.
        std::map<std::pair<int, int>, std::pair<int, int>> steps;
        for (int trial = 0; trial < 100; ++trial) {
            StandAt(c.scroll, c.top);
            bool reached = false;
            for (int leg = 0; leg < 200 && !reached; ++leg) {
                bool wall = false;
                const int frames = WalkFrames(c, &wall);
                if (frames < 0) {
                    reached = true;
                    break;
                }
                const float fromTop = g_HeroineSprite.v[0].y;
                const int wallX = WorldX(g_ScrollX) + frames * 4 + 32;
                // A player jumps as the step comes near: within its last three tiles of walk.
                const int press = std::uniform_int_distribution<int>(std::max(0, frames - kNearSteps), frames)(random);
                Pose p{g_ScrollX, fromTop, true};
                int tick = 0;
                for (; tick < press; ++tick) p = Step(true, false);
                for (int k = 0; k < 3 && !reached; ++k, ++tick) reached = c.at(p = Step(true, true));
                bool left = false;  // off the ground since the press
                int still = 0;      // ticks in a row on the same top: on the ground again
                for (; tick < press + 120 && !reached; ++tick) {
                    left |= !p.standing;
                    still = p.standing ? still + 1 : 0;
                    if (left && still >= 2) break;
                    p = Step(true, false);
                    reached = c.at(p);
                }
                if (reached) break;
                if (wall) {
                    auto& [tries, passes] = steps[{wallX / 32, static_cast<int>(fromTop)}];
                    ++tries;
                    if (p.top < fromTop || WorldX(p.scroll) + 32 > wallX) ++passes;
                }
                if (p.top >= 352) break;  // fell out of the map
            }
            EXPECT_TRUE(reached) << "trial " << trial << " stopped at world x " << WorldX(g_ScrollX) << " top "
                                 << g_HeroineSprite.v[0].y;
        }
        for (const auto& [step, count] : steps) {
            const auto [tries, passes] = count;
            std::printf("map %d, %s: the step at column %d from top %d passes %d of %d\n", c.map, c.goal, step.first,
                        step.second, passes, tries);
            EXPECT_GE(passes * 4, tries * 3) << "the step at column " << step.first << " from top " << step.second;
        }
    }
    ResetGameState();
}

}  // namespace
