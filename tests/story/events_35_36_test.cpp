// 鳴瀬の外れ once more: 与市's bout for money, fought until she is worn down, and 宗玄 finding her on
// the ground. Played from the road in as a player comes; then the bout's end, the purse and her fall.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss10_sogen.h"
#include "bosses/bosses13_yoichi.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/events/events_35_36_sparring.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

constexpr int kOutskirts = 18;
constexpr float kFromTheTown = -352;  // where the road from 鳴瀬 puts her

float Top() { return g_HeroineSprite.v[0].y; }
bool Lying() { return g_HeroineSprite.v[0].u == 0.125f && g_HeroineSprite.v[0].v == 0.5625f; }

std::vector<std::string> Readouts() {
    std::vector<std::string> r;
    for (const auto& l : headless::TextLines())
        if (l.x == 365 && l.y == 455) r.push_back(l.text);
    return r;
}

class Sparring : public EventPlay {
protected:
    static int Step() { return g_EventStep[35]; }
    static void ComeIn() { EnterMap(kOutskirts, kFlagLordWoken, kFromTheTown); }
    // In the middle of the bout, the sell-sword far off so that nothing strikes her this tick.
    static void MidBout() {
        ComeIn();
        g_EventStep[35] = 10;
        g_BossMaxHp = g_BossRec13.stats.hp;
        g_BossRec13.worldX = 300 - g_ScrollX + 2000;
    }
};

// The fight in it is ended by its hit points, set here: that it is won by keys, from what the
// screen shows, is the whole-game playthrough's and the boss test's to show.
TEST_F(Sparring, FromTheRoadInToTheMedicineLeftBesideHerWithTheBoutEndedByHisHitPoints) {
    ComeIn();
    headless::ClearCalls();
    const std::int32_t money = g_Money, medicine = g_ItemCount[2];
    ASSERT_TRUE(PlayUntil(
        35, [] { return Step() == 1; }, 200));
    EXPECT_EQ(g_ScrollX, -724.0f) << "she walked up to him";
    EXPECT_EQ(Top(), 320.0f);
    ASSERT_TRUE(PlayUntil(
        35, [] { return Step() == 10; }, 200))
        << "stuck in step " << Step();
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BgmId, 129);
    EXPECT_EQ(PrimaryTune(), kMusicFightJinLast);
    EXPECT_EQ(g_BossMaxHp, 100000);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    headless::ClearCalls();
    Tick();
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(Readouts(), std::vector<std::string>{"…/…"}) << "his hit points stay hidden";
    g_BossRec13.stats.hp = 40000;
    g_BossRec13.worldX = 300 - g_ScrollX + 2000;  // far off, so nothing of his own moves this tick
    g_BossRec13.partLive[0] = 1;                  // his blade out as the bout ends
    g_Hp = 0;                                     // a blow that would have felled her
    Tick();
    EXPECT_EQ(g_BossRec13.partLive[0], 0) << "his blade is put up, not left hanging through the talk";
    EXPECT_EQ(g_Hp, 10);
    EXPECT_EQ(Step(), 11);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_GameFrameNo, kOutskirts + 1) << "no game over";
    ASSERT_TRUE(PlayUntil(
        35, [] { return g_EventFlags[kFlagBoutFought] == 1; }, 2000))
        << "stuck in step " << Step();
    EXPECT_EQ(g_Money, money + 50000);
    EXPECT_EQ(g_GameFrameNo, kOutskirts) << "the ground is set up afresh";
    EXPECT_EQ(g_EventActive, 1) << "the scene stays held for 宗玄";
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1) << "in the dark";
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1) << "as the ground is set up again";
    headless::ClearCalls();
    std::vector<ExpectedLine> bout;
    Lines(bout, 1, {{0, 48}, {0, 3}, {0, 48}, {0, 3}, {0, 48}, {0, 3}, {0, 48}, {0, 3}});
    Lines(bout, 12, {{0, 48}, {0, 48}, {0, 48}, {0, 48}});
    ExpectLines(35, bout);

    shown.clear();
    ASSERT_TRUE(PlayUntil(
        36, [] { return g_EventFlags[kFlagFoundByTheMaster] == 1; }, 2000))
        << "stuck in step " << g_EventStep[36];
    EXPECT_EQ(g_GameFrameNo, kOutskirts + 1);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_ItemCount[2], medicine + 5);
    EXPECT_LT(g_BossRec10.worldX, 576.0f) << "宗玄 walked off to the left";
    EXPECT_EQ(g_EventFadeCountdown[1], 0) << "the screen faded back in";
    EXPECT_EQ(g_Money, money + 50000);
    std::vector<ExpectedLine> found;
    Lines(found, 1, {{0, 58}, {0, 3}, {0, 56}, {0, 56}});
    Lines(found, 6, {{0, 3}, {0, 19}});
    ExpectLines(36, found);
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), 2) << "the ground's set-up and her waking";
}

// The bout ends once her hit points are at or below a tenth of the most she has, rounded down; a blow
// that takes her to nothing leaves her 10.
TEST_F(Sparring, TheBoutEndsWhenSheIsWornDownToATenth) {
    struct Case {
        std::int32_t maxHp, hp;
        std::int32_t hpAfter;
        bool over;
    } cases[] = {
        {1000, 101, 101, false}, {1000, 100, 100, true}, {95, 10, 10, false},    {95, 9, 9, true},
        {1000, 0, 10, true},     {95, 0, 10, false},     {1000, -250, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " of " << c.maxHp);
        ForgetGameState();
        MidBout();
        g_MaxHp = c.maxHp;
        g_Hp = c.hp;
        Tick();
        EXPECT_EQ(g_Hp, c.hpAfter);
        EXPECT_EQ(Step(), c.over ? 11 : 10);
        EXPECT_EQ(g_EventActive, c.over ? 1 : 0);
        EXPECT_EQ(g_GameFrameNo, kOutskirts + 1);
    }
}

// He pays by what is left of him, once in a game; untouched he pays nothing and the screen darkens at once.
TEST_F(Sparring, ThePurseFollowsWhatSheTookOutOfHim) {
    struct Case {
        const char* name;
        std::int32_t left;
        std::int32_t paidBefore;
        std::int32_t gain;
        int variant;  // -1: no line
    } cases[] = {
        {"half of him", 50000, 0, 50000, 0}, {"just short of half", 50001, 0, 10000, 1},
        {"a scratch", 99999, 0, 10000, 1},   {"untouched", 100000, 0, 0, -1},
        {"paid before", 20000, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        ComeIn();
        g_EventStep[35] = 15;
        g_EventActive = 1;
        g_BossMaxHp = 100000;
        g_BossRec13.stats.hp = c.left;
        g_EventScratch[kScratchBoutPursePaid] = c.paidBefore;
        const std::int32_t money = g_Money;
        headless::ClearTextLines();
        Tick();
        EXPECT_EQ(g_Money, money + c.gain);
        const testing_support::ShownLine line = WindowShown(15);
        if (c.variant < 0) {
            EXPECT_EQ(line.step, -1) << "no line";
            EXPECT_EQ(Step(), 16);
            EXPECT_EQ(g_AdvanceLock, 1);
            continue;
        }
        EXPECT_EQ(line.text, StoryTextOf(35, 15, c.variant));
        EXPECT_EQ(g_EventScratch[kScratchBoutPursePaid], 1);
        Tick();
        EXPECT_EQ(g_Money, money + c.gain) << "paid once";
    }
}

// After the bout she comes down wherever it left her and only then lies down; the key waits for it.
TEST_F(Sparring, SheLiesDownOnlyOnceSheHasLanded) {
    struct Case {
        const char* name;
        float top;
        bool ledge;  // a floor right under her above the usual row
        int ticks;   // at most, until she lies
    } cases[] = {{"on the ground", 320, false, 1}, {"in the air", 200, false, 40}, {"on a ledge", 256, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        ComeIn();
        g_EventStep[35] = 11;
        g_EventActive = 1;
        g_AdvanceLock = 1;
        const int column = static_cast<int>(std::floor((300 - g_ScrollX) / 32));
        if (c.ledge) g_GroundMap[9][column] = g_GroundMap[9][column + 1] = 1;
        SetSpritePos(g_HeroineSprite, 300, c.top);
        int ticks = 0;
        while (Step() == 11 && ticks < 100) {
            Tick();
            ++ticks;
            if (Step() != 11) break;
            EXPECT_FALSE(Lying());
            EXPECT_EQ(g_AdvanceLock, 1) << "the key waits while she falls";
        }
        EXPECT_LE(ticks, c.ticks);
        EXPECT_EQ(Step(), 12);
        EXPECT_TRUE(Lying());
        EXPECT_EQ(Top(), c.ledge ? 256.0f : 320.0f);
        EXPECT_EQ(g_AdvanceLock, 0);
    }
}

}  // namespace
