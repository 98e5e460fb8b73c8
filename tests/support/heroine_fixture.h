// The heroine on a small test layer: a device, sound and font as the program has them, an open
// ground layer with a floor on row 11, and her standing on it at (300, 320) with the story begun.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "field/heroine.h"
#include "field/movement.h"
#include "platform/gfx.h"
#include "platform/headless/headless.h"
#include "shell/app.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "support/program.h"

namespace testing_support {

constexpr std::uint8_t kOpen = 4;
constexpr std::uint8_t kRock = 0;
constexpr int kFloorRow = 11;
constexpr float kStandingTop = 320.0f;

class HeroineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::StartShell());
        std::memset(g_GroundMap, kOpen, sizeof g_GroundMap);
        std::memset(g_ObjectMap, 0, sizeof g_ObjectMap);
        for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[kFloorRow][c] = kRock;
        g_ScrollX = -1600;  // world x 1900: far from both map ends
        g_EventFlags[kFlagPrologueDone] = 1;
        g_HurtTimer = -1;
        StandAt(kStandingTop);
    }

    static void StandAt(float top) {
        SetSpriteRect(g_HeroineSprite, 300, 332, top, top + 32);
        g_HeroineTickY = top;
        g_VelocityY = 0;
    }

    static void Hold(std::initializer_list<std::uint8_t> keys) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
    }

    // The ground column under a world x.
    static int ColumnAt(float worldX) { return static_cast<int>(worldX) / 32; }
    // The ground column of the heroine's left edge, and of the tile just past her right edge.
    static int HerColumn() { return ColumnAt(300 - g_ScrollX); }

    // One map tick of hers: her update, then the walking step of the ground layer.
    static void Tick() {
        UpdateHeroine(g_Window);
        WalkAndBlinkStep();
    }
    static float Top() { return g_HeroineSprite.v[0].y; }
};

}  // namespace testing_support
