// 迅's last form on 霧降峠 (event 54): played from where she first comes within its reach, a line
// a press; his flickering appearance; the fight's window and its start again after she has left
// the pass in the middle of it.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_protocol.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_54_rival_last_form.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kPass = 68;
constexpr float kWithinReach = -6260;  // the first view at which the event runs

int OverlayAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }

class RivalLastForm : public EventPlay {
protected:
    static int Step() { return g_EventStep[54]; }
    static int ReadoutsShown() {
        int n = 0;
        for (const auto& l : headless::TextLines()) n += l.x == 365 && l.y == 455;
        return n;
    }
    static int RivalDrawn() { return DrawsWith(g_BossRec20.texture); }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(RivalLastForm, FromTheRoadToTheNextMapWithHisBladeOnceHisHitPointsAreEnded) {
    EnterMap(kPass, kFlagMarshSideFightWon, kWithinReach);
    std::vector<float> scrollAt(47, 0);
    std::vector<int> drawnAt(47, -1);
    int fightTicks = 0;
    const auto each = [&](int step) {
        if (scrollAt[step] == 0) {
            scrollAt[step] = g_ScrollX;
            drawnAt[step] = RivalDrawn();
        }
        if (step != 32) return;
        if (++fightTicks == 1) {
            EXPECT_EQ(g_BossBattle, 1);
            EXPECT_EQ(g_BgmId, 129);
            EXPECT_EQ(PrimaryTune(), kMusicFightJinLast);
            EXPECT_EQ(g_BossMaxHp, 300000);
        } else if (fightTicks == 2) {
            EXPECT_EQ(g_EventActive, 0) << "she fights";
            EXPECT_EQ(ReadoutsShown(), 1);
        } else {
            for (std::int32_t& f : g_BossRec20.partFlags) f = 1;
            g_BossRec20.stats.hp = 0;
        }
    };
    ASSERT_TRUE(PlayUntil(
        54, [] { return g_EventFlags[kFlagRivalLastFormBeaten] != 0; }, 20000, each))
        << "stuck in step " << Step();
    EXPECT_EQ(scrollAt[1], -7048.0f) << "she walked on past the spot";
    EXPECT_EQ(scrollAt[4], -6812.0f) << "and turned back";
    for (int step : {1, 2, 3}) EXPECT_EQ(drawnAt[step], 0) << "not there yet in step " << step;
    EXPECT_EQ(drawnAt[5], 1) << "he stands there";
    EXPECT_EQ(g_BossBattle, 0);
    for (std::int32_t f : g_BossRec20.partFlags) EXPECT_EQ(f, 0) << "his orbs and sword put out";
    EXPECT_EQ(g_EventScratch[kScratchRivalAppearTicks], 0);
    EXPECT_EQ(g_WeaponOwned[kWeaponRedEdge], 1);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_GameFrameNo, 70);
    EXPECT_EQ(g_ScrollX, -2340.0f);
    EXPECT_EQ(OverlayAlpha(), 255) << "the screen black";
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1) << "the fight's start; the end has no pause";
    std::vector<ExpectedLine> lines;
    Lines(lines, 1, {{0, 3}, {0, 3}});
    Lines(lines, 5, {{0, 35}, {0, 25}, {0, 35}, {0, 35}, {0, 3},  {0, 35}, {0, 3},  {0, 35}, {0, 3},
                     {0, 35}, {0, 3},  {0, 3},  {0, 3},  {0, 35}, {0, 35}, {0, 35}, {0, 3},  {0, 35},
                     {0, 23}, {0, 35}, {0, 3},  {0, 37}, {0, 3},  {0, 37}, {0, 37}, {0, 25}});
    // clang-format off
    Lines(lines, 33, {{0, 35}, {0, 25}, {0, 35}, {0, 3}, {0, 35}, {0, 3}, {0, 35}, {0, 35}, {2, 2}, {0, 3}, {0, 35},
                      {0, 3}, {0, 35}});
    // clang-format on
    ExpectLines(54, lines);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 71) << "the road beyond";
    EXPECT_EQ(OverlayAlpha(), 0) << "whose set-up clears the screen";
}

// He flickers between his two pictures two ticks each for 62 ticks, the key held locked; each
// time the count turns over his picture stays a tick.
TEST_F(RivalLastForm, HeFlickersIntoViewForSixtyTwoTicks) {
    EnterMap(kPass, kFlagMarshSideFightWon, -6812);
    g_EventStep[54] = 4;
    g_EventActive = 1;
    std::vector<float> tops;
    int ticks = 0;
    while (Step() == 4 && ticks < 200) {
        Tick({ticks % 2 ? vk::kX : vk::kC});
        ++ticks;
        tops.push_back(g_BossRec20.body.v[3].v);
        if (Step() == 4) {
            EXPECT_EQ(g_AdvanceLock, 1);
        }
    }
    EXPECT_EQ(ticks, 62);
    const std::vector<float> first = {0.375f, 0.375f, 0.5f, 0.5f, 0.5f, 0.375f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(std::vector<float>(tops.begin(), tops.begin() + 9), first);
    EXPECT_EQ(g_AdvanceLock, 0);
}

// The fight runs only while she stays within the pass's reach; walked away from, the fight stands
// still with nothing drawn. Left by the pass's far end, it starts again from its beginning when she
// comes back: his plate, his tune, his hit points as they are again.
TEST_F(RivalLastForm, TheFightStandsOutsideItsReachAndStartsAgainAfterTheMapIsLeft) {
    EnterMap(kPass, kFlagMarshSideFightWon, -6900);
    g_EventStep[54] = 32;
    g_BossMaxHp = 300000;
    g_BossRec20.stats.hp = 120000;
    g_ScrollX = -6000;
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(Step(), 32);
    EXPECT_EQ(ReadoutsShown(), 0);
    EXPECT_EQ(RivalDrawn(), 0);
    g_GameFrameNo = kPass;  // out by the far end and back
    g_ScrollX = -84;
    Tick();
    EXPECT_EQ(Step(), 31);
    EXPECT_EQ(g_BossRec20.stats.hp, 300000);
    g_ScrollX = kWithinReach;
    g_BossMaxHp = 7;
    Tick();
    EXPECT_EQ(Step(), 32);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BgmId, 129);
    EXPECT_EQ(g_BossMaxHp, 300000);
}

}  // namespace
