// The first chapter's events (2 to 9) played tick by tick on their own maps with the advance key
// held: the lines each shows in order, where it moves the heroine, the flags and the map it leaves
// for; and a fixture that starts an event at one step with the scene as that step finds it.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "bosses/bosses02_12_jin.h"
#include "platform/headless/sound_control.h"
#include "platform/headless/text_control.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_texts.h"
#include "story/event_case.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "story/shown_text.h"
#include "support/field_scene.h"

namespace first_chapter {

using testing_support::EventCase;
using testing_support::FlagsBelow;
using testing_support::Join;
using testing_support::kAnyScroll;
using testing_support::Steps;
using testing_support::StepScroll;

class FirstChapterEvents : public testing_support::FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        ResetStoryState();
        headless::ClearTextLines();
    }

    // What a player does in the event's fights, and what its start needs that its map does not give.
    virtual void PlayTheFights(int /*event*/, int /*step*/, int /*ticksInStep*/) {}
    virtual void BeforeEntering(int /*event*/) {}

    struct Played {
        std::vector<std::string> texts;
        std::map<int, float> scrollAt;  // step -> scroll on the first tick it began
        int ticks = 0;
    };

    Played Play(const EventCase& c) {
        const FieldStart start = testing_support::MapStartAt(c.map, {}, c.flags, c.scroll, 320);
        BeforeEntering(c.event);
        Played p;
        std::map<int, int> ticksIn;
        headless::ClearTextLines();
        Enter(start);
        for (;;) {
            std::string text = ShownText();
            if (!text.empty() && (p.texts.empty() || p.texts.back() != text)) p.texts.push_back(text);
            if (g_EventFlags[c.endFlag] == 1) break;
            const int step = g_EventStep[c.event];
            if (ticksIn[step]++ == 0) p.scrollAt.emplace(step, g_ScrollX);
            PlayTheFights(c.event, step, ticksIn[step]);
            headless::ClearTextLines();
            Tick({vk::kX});
            if (++p.ticks > 20000) {
                ADD_FAILURE() << c.name << ": stuck in step " << g_EventStep[c.event];
                break;
            }
        }
        return p;
    }

    // Plays the case from a fresh start: the texts shown are those of `shown` (a step, or a step and
    // the variant it shows), and the event leaves as its row says, the scene held when `held`.
    void ExpectPlaysAsItSays(const EventCase& c, const std::vector<std::string>& expected, bool held = false) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Played p = Play(c);
        std::vector<std::string> shown;
        for (const std::string& t : p.texts) shown.push_back(KeyOf(c.event, t));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(g_EventActive, held ? 1 : 0);
        EXPECT_EQ(g_GameFrameNo, c.nextState);
        if (!std::isnan(c.endScroll)) {
            EXPECT_EQ(g_ScrollX, c.endScroll);
        }
        for (const StepScroll& k : c.checkpoints) {
            ASSERT_TRUE(p.scrollAt.count(k.step)) << "step " << k.step << " never began";
            EXPECT_EQ(p.scrollAt.at(k.step), k.scroll) << "step " << k.step;
        }
    }
    static std::vector<std::string> StepKeys(const EventCase& c) {
        std::vector<std::string> keys;
        for (int step : c.shown) keys.push_back(std::to_string(step));
        return keys;
    }
};

// Each case starts an event at one step with the scene as that step finds it.
class FirstChapterSteps : public FirstChapterEvents {
protected:
    static void EnterAt(int map, const std::vector<int>& flags, float scroll, float top = 320) {
        Enter(testing_support::MapStartAt(map, {}, flags, scroll, top));
    }
    static float Left(const Sprite& s) { return s.v[0].x; }
    static float Top(const Sprite& s) { return s.v[0].y; }
};

}  // namespace first_chapter
