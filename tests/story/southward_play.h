// The stretch from 宗玄's word at 岩屋の関 to the blast at 鎖の門 (events 42 to 47) on the headless
// game scene: the figures its events move, where a player comes upon each, and the rows that play
// an event from there to its flag or tick one of its steps.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/boss10_sogen.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses13_yoichi.h"
#include "engine/input.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/event_play.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "story/shown_text.h"

namespace southward {

using testing_support::EventPlay;
using testing_support::ExpectedLine;
using Scene = testing_support::SceneSteps;

inline float Left(const Sprite& s) { return s.v[0].x; }
inline float Right(const Sprite& s) { return s.v[2].x; }
inline float Top(const Sprite& s) { return s.v[0].y; }
inline int FadeAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }
// The heroine's picture faces left when its cell is drawn mirrored.
inline bool MirroredCell(const Sprite& s) { return s.v[0].u > s.v[1].u; }

inline BossRecord& Master() { return g_BossRec10; }
inline Boss11Record& Companion() { return g_BossRec11; }
inline BossRecord& Retainer() { return g_BossRec13; }
inline Sprite& DaughterProp() { return g_EventActorQuads[1]; }

using testing_support::Arrival;
using testing_support::PlayCase;
using testing_support::StepCase;

class SouthwardEvents : public EventPlay {
protected:
    void SetUp() override {
        EventPlay::SetUp();
        ResetStoryState();
    }
    // Every distinct text the window showed, in order, with the face beside it.
    std::vector<ExpectedLine> TextsShown(int event) const {
        std::vector<ExpectedLine> out;
        std::string last;
        for (const auto& l : shown) {
            if (l.text == last) continue;
            last = l.text;
            const std::string key = KeyOf(event, l.text);
            out.push_back(
                {key.find_first_not_of("0123456789") == std::string::npos ? std::stoi(key) : -1, l.sheet, l.cell});
        }
        return out;
    }
    void ExpectTexts(int event, const std::vector<ExpectedLine>& expected) const {
        const std::vector<ExpectedLine> got = TextsShown(event);
        std::string steps;
        for (const auto& l : got) steps += " " + std::to_string(l.step);
        ASSERT_EQ(got.size(), expected.size()) << "texts shown by event " << event << ":" << steps;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].step, expected[i].step) << "text " << i;
            EXPECT_EQ(got[i].sheet, expected[i].sheet) << "step " << expected[i].step;
            EXPECT_EQ(got[i].cell, expected[i].cell) << "step " << expected[i].step;
        }
    }

    void PlayThrough(const PlayCase& c) {
        Arrive(c.from);
        const PlayedToFlag p = PlayToFlag(c.event, c.endFlag, c.fight.step, [&](int fightTick) {
            if (fightTick != 3) return;
            EXPECT_EQ(g_BossBattle, 1) << "the name plate is up";
            EXPECT_EQ(g_EventActive, 0) << "she fights";
            if (c.fight.tune) {
                EXPECT_EQ(PrimaryTune(), c.fight.tune);
            }
            *c.fight.opponentHp = 0;
        });
        ASSERT_TRUE(p.done) << "held in step " << g_EventStep[c.event];
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_AdvanceLock, 1);
        ExpectTexts(c.event, testing_support::RunsOfLines(c.lineRuns));
        EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1) << "the closing pause";
        c.leaves(p.scrollAt);
        ExpectCalledNoMore(c.event);
    }

    void TickStep(const StepCase& c) {
        Arrive(c.at);
        TickAtStep(c.event, c.step, c.prepare);
        c.check();
    }

    // A press on the very tick 小夜 reaches the heroine cannot pass the closing pause: the end always
    // runs. The event stands at `step`, which ends once she is there.
    void PressAsSheReachesTheHeroine(int event, int step, int endFlag, const Arrival& at,
                                     const std::function<void()>& nearlyThere) {
        Arrive(at);
        g_EventStep[event] = step;
        g_EventActive = 1;
        nearlyThere();
        for (int i = 0; i < 40 && g_EventStep[event] == step; ++i) {
            g_AdvanceTimer = 1;  // the key was up: a press now would be taken if the lock let it
            Tick({vk::kX});
        }
        EXPECT_EQ(g_EventStep[event], step + 1) << "the press passed nothing";
        headless::ClearCalls();
        g_AdvanceTimer = 1;
        Tick({vk::kX});
        EXPECT_EQ(g_EventFlags[endFlag], 1);
        EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1);
    }
};

}  // namespace southward
