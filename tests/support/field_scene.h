// The game scene on the headless backend: enter any map's set-up state with chosen story flags,
// heroine and scroll, run ticks with chosen keys, read the state and what each tick drew.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "enemies/field_enemies.h"
#include "enemies/roamers.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "field_start.h"
#include "menus/pause_menu.h"
#include "menus/save_load.h"
#include "platform/gfx.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "scene/field_resources.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/story_state.h"
#include "support/program.h"

namespace testing_support {

// A start at a map's set-up state with the story's flags so far and these further ones set, the
// scroll, and her box at x 300 with this top.
inline FieldStart MapStartAt(int map, std::initializer_list<int> storySoFar, const std::vector<int>& flags,
                             float scroll, float top) {
    FieldStart s;
    s.state = map;
    s.flags = storySoFar;
    s.flags.insert(s.flags.end(), flags.begin(), flags.end());
    s.setScroll = true;
    s.scrollX = scroll;
    s.setTop = true;
    s.heroineTop = top;
    return s;
}

class FieldScene : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::StartShell()); }

    // A case of a table starts from a fresh run: the program as it starts, with the shell up.
    static void ForgetGameState() { ASSERT_TRUE(testing_support::StartShell()); }

    // The scene switch's game entry (the field pictures' first load) into the start's state, and
    // the frame of that state's set-up and first tick.
    static void Enter(FieldStart start) {
        start.enabled = true;
        ApplyFieldStart(start);
        Frame();
    }

    // One frame of the scene switch with these keys held.
    static void Tick(std::initializer_list<std::uint8_t> keys = {}) {
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
        Frame();
    }

    static void Frame() {
        GfxClear(0xFFFFFFFF);
        GfxBeginScene();
        RunSceneStep(g_Window);
        GfxEndScene();
        GfxPresent();
    }

    // What the last frame drew.
    static const std::vector<headless::FanRecord>& Draws() { return headless::PresentedFans(); }
    static int DrawsWith(GfxTexture texture) {
        const auto& d = Draws();
        return static_cast<int>(std::count_if(d.begin(), d.end(), [&](const auto& f) { return f.texture == texture; }));
    }
    static int CallsStartingWith(const std::string& prefix, const std::string& holding = "") {
        return testing_support::CallsStartingWith(prefix, holding);
    }
    static std::string PrimaryTune() { return testing_support::PrimaryTune(); }
};

}  // namespace testing_support
