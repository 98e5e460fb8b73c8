// 蒼月 deep in 虚ろ城: played from where she walks into the hall to her walk back out of it, then
// its actions a tick at a time: the 虚's flicker, the thrown shard, the foxes' coming, and what a
// second run after a game over finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/boss15_sogetsu.h"
#include "bosses/boss28_utsuro.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "event_play.h"
#include "platform/headless/headless.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/events_60_fox_mask.h"
#include "story/mechanism/story_reset.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventPlay;

constexpr int kEvent = 60;
constexpr int kMap = 134;

int Alpha(const Sprite& s) { return static_cast<int>(s.v[0].diffuse >> 24); }
bool Mirrored(const Sprite& s) { return s.v[0].u > s.v[1].u; }
Boss15Record& Fox() { return g_BossRec15; }
Boss28Record& Hollow() { return g_BossRec28; }
Sprite& Shard() { return Hollow().part[kBoss28Beam]; }

class FoxMask : public EventPlay {
protected:
    void SetUp() override {
        EventPlay::SetUp();
        ResetStoryState();
    }
    // In the hall where she stops before him, at the given step.
    static void AtStep(int step) {
        EnterMap(kMap, kFlagThirdGuardianBeaten, -6988);
        g_EventStep[kEvent] = step;
        g_EventActive = 1;
    }
    static int ShardStrikes() { return CallsStartingWith(EffectPlayCall(kSoundSlotHit)); }
    // Ticks until the step moves on, X pressed on every other tick; -1 past the limit.
    static int TicksThrough(int step, int limit, const std::function<void(int)>& each = nullptr) {
        for (int t = 1; t <= limit; ++t) {
            Tick(t % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
            if (each) each(t);
            if (g_EventStep[kEvent] != step) return t;
        }
        return -1;
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(FoxMask, FromTheHallToHerWalkBackOutWithTheFightEndedByItsHitPoints) {
    EnterMap(kMap, kFlagThirdGuardianBeaten, -6500);
    ASSERT_EQ(Alpha(Hollow().body), 0) << "the 虚 waits unseen";
    headless::ClearCalls();
    int fightTicks = 0;
    float scrollAtFirstLine = 0, lastWalkScroll = 0;
    const bool done = PlayUntil(
        kEvent, [] { return g_EventFlags[kFlagFoxMaskFreed] == 1; }, 20000,
        [&](int step) {
            if (step == 1 && scrollAtFirstLine == 0) scrollAtFirstLine = g_ScrollX;
            if (step == 57) lastWalkScroll = g_ScrollX;
            if (step != 34 || ++fightTicks != 3) return;
            EXPECT_EQ(g_BossBattle, 1);
            EXPECT_EQ(g_EventActive, 0) << "she fights";
            EXPECT_EQ(g_BgmId, 13);
            EXPECT_EQ(PrimaryTune(), kMusicFightSogetsu);
            Fox().stats.hp = 0;
        });
    ASSERT_TRUE(done) << "held in step " << g_EventStep[kEvent];
    std::vector<testing_support::ExpectedLine> lines;
    Lines(lines, 1, {{0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 19}, {0, 19}, {0, 53}, {0, 3}, {0, 53}, {0, 3}});
    Lines(lines, 12, {{1, 13}, {0, 18}, {1, 13}, {0, 53}, {1, 13}, {0, 53}, {0, 18}, {1, 13}, {0, 3},  {0, 53}, {1, 13},
                      {1, 13}, {0, 18}, {1, 13}, {0, 25}, {0, 53}, {0, 25}, {0, 53}, {0, 3},  {0, 53}, {0, 3}});
    Lines(lines, 35, {{0, 3}});
    Lines(lines, 37, {{1, 13}, {0, 3},  {1, 13}, {0, 3}, {1, 13}, {0, 3},  {1, 13}, {1, 13}, {0, 3}, {1, 13},
                      {0, 3},  {1, 13}, {0, 18}, {0, 3}, {0, 3},  {0, 53}, {0, 3},  {0, 53}, {0, 3}, {0, 53}});
    ExpectLines(kEvent, lines);
    EXPECT_EQ(scrollAtFirstLine, -6988.0f) << "she walked up to him";
    EXPECT_GE(lastWalkScroll, -1988.0f) << "she walked back to the far door";
    EXPECT_LE(lastWalkScroll, -1972.0f);
    EXPECT_EQ(g_ScrollX, -1524.0f) << "which opened with the flag and took her through";
    EXPECT_EQ(g_EventStep[kEvent], 0) << "the event puts its own step back";
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(ShardStrikes(), 1);
    EXPECT_EQ(g_FoxMaskTicks, 0);
    EXPECT_EQ(g_FoxMaskAlpha, 0) << "the 虚 flickered out at the end";
    for (std::int32_t f : Fox().flags) EXPECT_EQ(f, 0);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1) << "the fight start's pause";
    // With the flag set the map calls it no more.
    Tick();
    EXPECT_EQ(g_EventStep[kEvent], 0);
}

// The 虚 comes in over 51 ticks, shown only while its alpha is a multiple of ten, and goes out
// over 255; a press does nothing meanwhile.
struct FlickerCase {
    int step;
    int alphaFrom;
    int ticks;
    int shownTicks;
    int alphaAfter;
};
TEST_F(FoxMask, TheHollowFlickersInAndOutWithTheKeyLocked) {
    const FlickerCase cases[] = {
        {8, 0, 52, 25, 255},   // the in-flicker shows on every second tick, 10 more each time
        {36, 0, 52, 25, 255},  // again after the fight, with no window
        {25, 255, 256, 25, 0},
        {49, 255, 256, 25, 0},
    };
    for (const FlickerCase& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        StartAfresh();
        ResetStoryState();
        AtStep(c.step);
        g_FoxMaskAlpha = c.alphaFrom;
        int shown = 0, lastShown = c.alphaFrom == 0 ? 0 : 256;
        const int ticks = TicksThrough(c.step, 400, [&](int t) {
            const int a = Alpha(Hollow().body);
            if (g_EventStep[kEvent] != c.step || a == 0) return;
            ++shown;
            EXPECT_EQ(a % 10, 0) << "tick " << t;
            EXPECT_NE(a, lastShown);
            lastShown = a;
        });
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(shown, c.shownTicks);
        EXPECT_EQ(g_EventStep[kEvent], c.step + 1) << "one step on, not two";
        EXPECT_EQ(Alpha(Hollow().body), c.alphaAfter);
    }
}

TEST_F(FoxMask, TheShardFliesUnderHerLeapAndStrikesHimOnce) {
    AtStep(23);
    Tick();  // it raises its hand; the shard is on it
    ASSERT_EQ(g_EventStep[kEvent], 23);
    EXPECT_EQ(Hollow().partX[kBoss28Beam], Hollow().worldX);
    g_EventStep[kEvent] = 24;
    headless::ClearCalls();
    int leaps = 0, firstOverlap = -1;
    const int ticks = TicksThrough(24, 100, [&](int t) {
        if (g_VelocityY <= -9) ++leaps;
        if (firstOverlap < 0 && SpritesOverlap(Shard(), Fox().body)) firstOverlap = t;
    });
    ASSERT_GT(ticks, 0);
    EXPECT_EQ(ticks, firstOverlap + 1) << "the strike comes the tick after the shard was put on him";
    EXPECT_GT(leaps, 5) << "thrown up on every tick the shard was near";
    EXPECT_LT(leaps, ticks);
    EXPECT_EQ(ShardStrikes(), 1);
    EXPECT_EQ(g_FoxMaskAlpha, 255);
    EXPECT_EQ(Fox().body.v[0].u, 0.874f) << "struck";
    EXPECT_EQ(g_AdvanceLock, 1) << "the 虚's word after it keeps the key locked";
    // After the fight the shard is shown again where it struck.
    const float struckAt = Hollow().partX[kBoss28Beam];
    g_EventStep[kEvent] = 40;
    Tick();
    EXPECT_EQ(Shard().v[0].x, struckAt + g_ScrollX);
    EXPECT_GT(DrawsWith(Hollow().texture), 1) << "the 虚 and its shard";
}

TEST_F(FoxMask, TheFoxesDriftApartAndUpAsTheyComeIn) {
    AtStep(31);
    g_FoxMaskAlpha = 0;
    const float x = Fox().worldX, y = Fox().worldY;
    EXPECT_EQ(TicksThrough(31, 400), 256);
    EXPECT_EQ(Fox().partX[kBoss15FirstFamiliar], x - 25);
    EXPECT_EQ(Fox().partX[kBoss15FirstFamiliar + 1], x + 25);
    EXPECT_EQ(Fox().partY[kBoss15FirstFamiliar], y - 25);
    for (const Sprite& f : Fox().familiar) {
        EXPECT_EQ(Alpha(f), 255);
        EXPECT_TRUE(Mirrored(f));
    }
    EXPECT_EQ(g_AdvanceLock, 1) << "the key comes back with the next line";
}

// A press on the tick an action ends does not also pass the line after it.
TEST_F(FoxMask, APressAsAnActionEndsLeavesTheNextLineUp) {
    for (int step : {8, 25, 31, 36, 49}) {
        SCOPED_TRACE("step " + std::to_string(step));
        StartAfresh();
        ResetStoryState();
        AtStep(step);
        g_FoxMaskAlpha = step == 25 || step == 49 ? 0 : 255;
        Tick({vk::kX});
        ASSERT_EQ(g_EventStep[kEvent], step + 1);
        Tick({vk::kX});
        EXPECT_EQ(g_EventStep[kEvent], step + 1) << "still held";
        EXPECT_EQ(g_AdvanceLock, 0);
        Tick();
        Tick({vk::kX});
        EXPECT_EQ(g_EventStep[kEvent], step + 2);
    }
}

TEST_F(FoxMask, SheTurnsToTheHollowForThirtyTicks) {
    AtStep(11);
    EXPECT_EQ(TicksThrough(11, 100), 31);
    EXPECT_TRUE(Mirrored(g_HeroineSprite));
    EXPECT_EQ(g_FoxMaskTicks, 0);
}

// A game over in the fight leaves the alpha up and the shard where it struck: the next run passes
// the flicker at once and the throw on its first tick, and goes on to the fight as before.
TEST_F(FoxMask, ARunAfterAGameOverPassesTheFlickerAndTheThrowAtOnce) {
    AtStep(24);
    Hollow().partX[kBoss28Beam] = Fox().worldX;
    Hollow().partY[kBoss28Beam] = Fox().worldY;
    Tick();  // placed on him
    Tick();
    ASSERT_EQ(g_EventStep[kEvent], 25);
    g_FoxMaskAlpha = 255;
    g_EventStep[kEvent] = 8;
    EXPECT_EQ(TicksThrough(8, 10), 1);
    EXPECT_EQ(Alpha(Hollow().body), 255);
    g_EventStep[kEvent] = 24;
    EXPECT_EQ(TicksThrough(24, 10), 1);
}

TEST_F(FoxMask, TheWalkBackEndsInsideTheFarDoorsWindow) {
    AtStep(57);
    g_ScrollX = -2000;
    Tick({vk::kX});
    EXPECT_EQ(g_ScrollX, -1996.0f);
    EXPECT_EQ(g_EventFlags[kFlagFoxMaskFreed], 0);
    Tick();
    Tick();
    EXPECT_EQ(g_ScrollX, -1988.0f);
    EXPECT_EQ(g_EventFlags[kFlagFoxMaskFreed], 0) << "the window is tested before the stride";
    Tick();
    EXPECT_EQ(g_EventFlags[kFlagFoxMaskFreed], 1);
    EXPECT_EQ(g_EventStep[kEvent], 0);
}

}  // namespace
