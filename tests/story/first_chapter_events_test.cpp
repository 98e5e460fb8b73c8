// The story from the village road to the gated village, each event played tick by tick on its own
// map with the advance key held: the lines it shows in order, where it moves the heroine, the
// flags and the map it leaves for; then the steps a player's choices or timing change.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bosses/bosses00_01.h"
#include "bosses/bosses02_12.h"
#include "platform/headless/sound_control.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_texts.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "support/field_scene.h"

namespace {

constexpr float kAny = NAN;  // a scroll the case does not check

// Where a step finds the view when it begins.
struct Checkpoint {
    int step;
    float scroll;
};

struct EventCase {
    const char* name;
    int event;
    int map;
    std::vector<int> flags;  // story flags already set
    float scroll;
    std::vector<int> shown;  // the steps whose texts show, in order
    int endFlag;
    int nextState;           // g_GameFrameNo on the tick the flag is set
    float endScroll;
    std::vector<Checkpoint> checkpoints;
};

std::vector<int> Steps(int from, int to) {
    std::vector<int> s;
    for (int i = from; i <= to; ++i) s.push_back(i);
    return s;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const std::vector<int> kDone1 = {0};
const std::vector<int> kDone6 = {0, 1, 2, 3, 4, 5};

// Each event from its first tick, the key held all through. Event 4's line of step 24 never
// shows with the key held: the key takes the step during the black pause before it. On the night
// of the fire the masked man's first two lines (steps 10 and 13) go by unseen the same way: the
// steps before them give the key back on the tick they end, with the timer long past its wait.
const EventCase kCases[] = {
    {"awake in the dark", 2, 4, {0}, -128, Steps(2, 6), 1, 5, -128, {}},
    {"turned out of the hamlet", 3, 6, {0, 1}, -128, Join({{2, 3}, Steps(5, 14)}), 2, 4, kAny, {{2, -128}}},
    {"thrown away on the road", 4, 4, {0, 1, 2}, -128, Join({Steps(2, 17), {19, 20, 22, 23, 25}}), 3, 14, -150,
     {{1, -150}, {2, -150}}},
    {"awake in strange fields", 5, 14, {0, 1, 2, 3}, -128, {1, 2, 4}, 4, 15, -156, {{1, -156}}},
    {"the plea in the post town", 6, 16, {0, 1, 2, 3, 4, 5}, -1400, Join({Steps(1, 20), {22, 23}}), 6, 17, -1400, {}},
    {"the night of the fire", 7, 18, kDone6, -520,
     Join({Steps(0, 4), {6, 8, 11}, Steps(14, 28), {32, 33, 35, 36, 37, 39, 40}, Steps(42, 57), Steps(59, 66),
           Steps(68, 75)}),
     7, 22, -768, {{32, -520}, {39, -656}, {42, -1128}}},
    {"awake by the road", 8, 24, {0, 1, 2, 3, 4, 5, 6, 7}, -5556, {0, 1, 3, 4}, 8, 25, -5556, {}},
    {"the gated village", 9, 32, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}, -300, Join({Steps(1, 17), {19, 20, 22}}), 12, 33,
     -300, {}},
};

class FirstChapterEvents : public testing_support::FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        ResetStoryState();
        headless::ClearTextLines();
    }

    // The text the window showed this tick: the label line and the lines under it at x 100.
    static std::string ShownText() {
        std::string text;
        for (const auto& l : headless::TextLines()) {
            if (l.x != 100 || l.y < 390) continue;
            if (!text.empty()) text += "\n";
            text += l.text;
        }
        return text;
    }

    // Which step's text (and variant, where there are several) a shown text is.
    static std::string KeyOf(int event, const std::string& text) {
        for (int step = 0; step < 100; ++step)
            for (int v = 0; v < 3; ++v)
                if (const StoryText* t = FindStoryText(event, step, v); t && text == t->text)
                    return std::to_string(step) + (FindStoryText(event, step, 1) ? "/" + std::to_string(v) : "");
        return "not a text of the event: " + text;
    }

    // What a player would do in the two fights of the night: beat the masked man, then lose to 迅.
    static void PlayTheFights(int event, int step, int ticksInStep) {
        if (event != 7) return;
        if (step == 30 && ticksInStep == 2) g_Boss01Stats.hp = 0;
        if (step == 58 && ticksInStep == 3) g_Hp = 0;
    }

    struct Played {
        std::vector<std::string> texts;
        std::map<int, float> scrollAt;  // step -> scroll on the first tick it began
        int ticks = 0;
    };

    static Played Play(const EventCase& c) {
        FieldStart start;
        start.state = c.map;
        start.flags = c.flags;
        start.setScroll = true;
        start.scrollX = c.scroll;
        start.setTop = true;
        start.heroineTop = 320;
        if (c.event == 9) {
            // The two of them stand in front of her (their map's props are drawn elsewhere).
            SetSpritePos(g_EventActorQuads[0], 360, 320);
            SetSpritePos(g_EventActorQuads[1], 400, 320);
        }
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
};

TEST_F(FirstChapterEvents, EachPlaysItsLinesInOrderAndLeavesWhereItSays) {
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Played p = Play(c);
        std::vector<std::string> expected;
        for (int step : c.shown) expected.push_back(std::to_string(step));
        // 迅's word after the fight follows how hard she pressed him; here she never touched him.
        if (c.event == 7)
            for (auto& t : expected)
                if (t == "60") t = "60/0";
        std::vector<std::string> shown;
        for (const std::string& t : p.texts) shown.push_back(KeyOf(c.event, t));
        EXPECT_EQ(shown, expected);
        // Pushed out of the hamlet she is still held until the road's set-up gives the scene back.
        EXPECT_EQ(g_EventActive, c.event == 3 ? 1 : 0);
        EXPECT_EQ(g_GameFrameNo, c.nextState);
        if (!std::isnan(c.endScroll)) {
            EXPECT_EQ(g_ScrollX, c.endScroll);
        }
        for (const Checkpoint& k : c.checkpoints) {
            ASSERT_TRUE(p.scrollAt.count(k.step)) << "step " << k.step << " never began";
            EXPECT_EQ(p.scrollAt.at(k.step), k.scroll) << "step " << k.step;
        }
    }
}

}  // namespace
