// A story event played on the headless game scene as a reader plays it: X pressed once a line is
// on screen and let go on the next tick, so each line moves on as soon as it has been seen, and
// what each step's message window showed (its text and the speaker's face).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/story_texts.h"
#include "story/event_case.h"
#include "story/mechanism/dialogue.h"
#include "support/field_scene.h"

namespace testing_support {

// A line as the window showed it; sheet -1 when no face was drawn.
struct ShownLine {
    int step = -1;
    std::string text;  // the label's line and the lines after it, joined by line breaks
    int sheet = -1;
    int cell = -1;
};

// The story flags 0 to `last`, but for those left out.
inline std::vector<int> FlagsUpTo(int last, std::initializer_list<int> without = {}) {
    std::vector<int> f;
    for (int i = 0; i <= last; ++i)
        if (std::find(without.begin(), without.end(), i) == without.end()) f.push_back(i);
    return f;
}

// The scene's own steps for the checks of a table's rows, which stand outside the fixture.
struct SceneSteps : FieldScene {
    using FieldScene::CallsStartingWith;
    using FieldScene::DrawsWith;
    using FieldScene::Tick;
};

class EventPlay : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        headless::ClearTextLines();
    }

    // A map entered as a player reaches it: the story flags 0 to lastFlag done.
    static void EnterMap(int map, int lastFlag, float scroll, float top = 320) {
        EnterMap(map, FlagsUpTo(lastFlag), scroll, top);
    }
    // The same with these story flags done.
    static void EnterMap(int map, const std::vector<int>& flags, float scroll, float top = 320) {
        Enter(MapStartAt(map, {}, flags, scroll, top));
    }
    // The same where an arrival says, with its weapon in her hand; a control mode of -1 keeps the
    // first chapters' one.
    static void Arrive(const Arrival& a, int controlMode = -1) {
        FieldStart start = MapStartAt(a.map, {}, FlagsUpTo(a.lastFlag), a.scroll, a.top);
        start.weapon = a.weapon;
        start.controlMode = controlMode;
        Enter(start);
    }

    // The message window of the last frame: its text and face, or nothing (step -1).
    static ShownLine WindowShown(int step) {
        ShownLine shown;
        bool window = false;
        for (const auto& f : Draws()) {
            if (f.texture == g_EventTextures[kEventTextureWindow] && f.corners[0].y == 384) window = true;
            for (int s = 0; s < kFaceSheetCount; ++s)
                if (f.texture == g_EventTextures[kEventTextureFaceSheet0 + s] && f.corners[0].x == 0 &&
                    f.corners[0].y == 384) {
                    shown.sheet = s;
                    shown.cell = static_cast<int>(std::lround(f.corners[0].u * 8)) +
                                 8 * static_cast<int>(std::lround(f.corners[0].v * 8));
                }
        }
        if (!window) return {};
        for (const auto& l : headless::TextLines())
            if (l.x == kTextX && l.y >= kTextY && l.y < 480) shown.text += (shown.text.empty() ? "" : "\n") + l.text;
        shown.step = step;
        return shown;
    }

    // Ticks as the reader plays until `done` holds; each step's line as its first tick showed it
    // (a step with no window shows none). False when the tick limit runs out.
    bool PlayUntil(int event, const std::function<bool()>& done, int limit = 20000,
                   const std::function<void(int step)>& each = nullptr) {
        bool pressed = false;
        int readStep = -1;  // the step whose line the last tick showed
        for (int tick = 0; tick < limit; ++tick) {
            if (done()) return true;
            const int step = g_EventStep[event];
            if (each) each(step);
            headless::ClearTextLines();
            std::memset(g_KeyState, 0, sizeof g_KeyState);
            for (std::uint8_t k : held) g_KeyState[k] = kKeyHeld;
            // The reader presses once the line is on screen, and lets go in between.
            pressed = reading && !pressed && readStep == step;
            if (pressed) g_KeyState[vk::kX] = kKeyHeld;
            Frame();
            const ShownLine s = WindowShown(step);
            readStep = s.step;
            if (s.step >= 0 && (shown.empty() || shown.back().step != step)) shown.push_back(s);
        }
        return done();
    }

    // An event played as the reader plays it from where a player comes upon it until its flag is
    // set: the scroll as each step began, and how many ticks the fight's step ran.
    struct PlayedToFlag {
        bool done = false;  // the flag came within the tick limit
        std::map<int, float> scrollAt;
        int fightTicks = 0;
    };
    // `fight` runs on each tick of `fightStep` before it is played, given that tick's count from 1.
    PlayedToFlag PlayToFlag(int event, int endFlag, int fightStep = -1,
                            const std::function<void(int fightTick)>& fight = nullptr) {
        PlayedToFlag p;
        if (g_EventFlags[endFlag] != 0) {
            ADD_FAILURE() << "flag " << endFlag << " is set before event " << event << " begins";
            return p;
        }
        headless::ClearCalls();
        p.done = PlayUntil(
            event, [&] { return g_EventFlags[endFlag] == 1; }, 20000,
            [&](int step) {
                p.scrollAt.emplace(step, g_ScrollX);
                if (step == fightStep && fight) fight(++p.fightTicks);
            });
        return p;
    }

    // One tick of the event at `step`, the scene held and the key locked as the step finds them;
    // `prepare` sets up the rest after the map's set-up. The tick's calls and texts alone are kept.
    static void TickAtStep(int event, int step, const std::function<void()>& prepare) {
        g_EventStep[event] = step;
        g_EventActive = 1;
        g_AdvanceLock = 1;
        prepare();
        headless::ClearCalls();
        headless::ClearTextLines();
        Tick();
    }

    // Once its flag is set the map calls the event no more: a further tick leaves its step as it is.
    static void ExpectCalledNoMore(int event) {
        const std::int32_t step = g_EventStep[event];
        Tick();
        EXPECT_EQ(g_EventStep[event], step) << "event " << event << " called again";
    }

    // The written text of a step as the window draws it, line by line.
    static std::string Written(int event, int step) {
        const char* t = StoryTextOf(event, step);
        return t ? t : "";
    }

    // Every expected line was shown in this order, each with its own text and face.
    void ExpectLines(int event, const std::vector<ExpectedLine>& expected) const {
        std::string steps;
        for (const ShownLine& l : shown) steps += " " + std::to_string(l.step);
        ASSERT_EQ(shown.size(), expected.size()) << "lines shown by event " << event << ":" << steps;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const ExpectedLine& e = expected[i];
            EXPECT_EQ(shown[i].step, e.step) << "line " << i;
            EXPECT_EQ(shown[i].text, Written(event, e.text >= 0 ? e.text : e.step)) << "step " << e.step;
            EXPECT_EQ(shown[i].sheet, e.sheet) << "step " << e.step;
            EXPECT_EQ(shown[i].cell, e.cell) << "step " << e.step;
        }
    }

    // A case of a table starts from a fresh run, with nothing shown or held yet.
    void StartAfresh() {
        SetUp();
        shown.clear();
        held.clear();
        reading = true;
    }

    // Consecutive line steps from `from`, one face each.
    static void Lines(std::vector<ExpectedLine>& out, int from, std::initializer_list<std::pair<int, int>> faces) {
        for (auto [sheet, cell] : faces) out.push_back({from++, sheet, cell});
    }

    std::vector<ShownLine> shown;
    std::vector<std::uint8_t> held;  // keys held on every tick beside the reader's X
    bool reading = true;             // X pressed for each line shown
};

}  // namespace testing_support
