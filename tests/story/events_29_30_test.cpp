// 蛇ヶ淵: the ruined temple, where 小夜 becomes the monster that 鴇羽 must beat without killing
// her (event 29), and 蛇骨 further on, whose curse fells her: 小夜 then holds off 刃鮫, or, if she
// died in the temple, the story ends (event 30). Each is played from where a player comes upon it,
// on both of its paths; then the steps whose timing or movement a player sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bosses/boss_protocol.h"
#include "bosses/bosses05_17_hazame.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses08_22_jakotsu.h"
#include "engine/data_files.h"
#include "event_play.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tune.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::FlagsUpTo;
using testing_support::Joined;
using testing_support::RunsOfLines;
using testing_support::SoundLoadCall;

constexpr int kTemple = 92;
constexpr int kMarsh = 86;
constexpr float kFromTheForest = -84;  // the climb out of map 90 puts her here on map 92
constexpr float kFromTheRoad = -1492;  // map 88's left end puts her here on map 86

float Left(const Sprite& s) { return s.v[0].x; }
float Right(const Sprite& s) { return s.v[2].x; }
float Top(const Sprite& s) { return s.v[0].y; }
float Width(const Sprite& s) { return s.v[2].x - s.v[0].x; }

class HostageEvents : public EventPlay {
protected:
    static void EnterWith(int map, const std::vector<int>& flags, float scroll) {
        Enter(testing_support::MapStartAt(map, {}, flags, scroll, 320));
    }
    static std::vector<std::string> Readouts() {
        std::vector<std::string> r;
        for (const auto& l : headless::TextLines())
            if (l.x == 365 && l.y == 455) r.push_back(l.text);
        return r;
    }
};

// ---- event 29 ----------------------------------------------------------------------------------------

struct TempleCase {
    const char* name;
    std::int32_t hostageHp;  // the girl's hit points as the monster falls
    std::vector<ExpectedLine> lines;
};

const std::vector<ExpectedLine> kTempleBefore = RunsOfLines({
    {1, {{2, 15}, {1, 40}, {0, 7}}},
    {5, {{2, 8}, {0, 14}, {2, 8}, {1, 40}, {0, 14}, {1, 40}, {1, 40}, {0, 14}, {1, 40}}},
    {15, {{0, 9}, {1, 40}, {2, 8}, {2, 12}, {0, 9}, {1, 40}}},
    {22, {{2, 15}, {0, 17}, {2, 15}, {0, 17}, {2, 15}}},
});

TEST_F(HostageEvents, TheTempleEndsWithTheGirlSavedOrLost) {
    // clang-format off
    const TempleCase cases[] = {
        {"she lives", 1,
         Joined({kTempleBefore, RunsOfLines({{28, {{0, 17}, {2, 14}, {0, 17}, {2, 15}, {2, 8}, {0, 17}, {2, 22},
                                                   {0, 17}, {2, 12}, {2, 8}, {0, 17}}}})})},
        {"she dies", 0, Joined({kTempleBefore, {{40, 0, 17, 28}, {41, 0, 17}}})},
    };
    // clang-format on
    for (const TempleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetGameState();
        shown.clear();
        EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), kFromTheForest);
        int fightTicks = 0;
        float scrollAtFirstLine = 0;
        bool fought = false;
        ASSERT_TRUE(PlayUntil(
            29, [] { return g_EventFlags[kFlagTempleFought] == 1; }, 20000,
            [&](int step) {
                if (step == 1 && scrollAtFirstLine == 0) scrollAtFirstLine = g_ScrollX;
                if (step == 27 && ++fightTicks == 5) {
                    fought = g_BossBattle == 1 && g_EventActive == 0;
                    g_BossRec11.stats.hp = 0;
                    g_BossRec11.hostageStats.hp = c.hostageHp;
                }
            }))
            << "stuck in step " << g_EventStep[29];
        ExpectLines(29, c.lines);
        EXPECT_EQ(scrollAtFirstLine, -404.0f) << "she walked in to her place";
        EXPECT_TRUE(fought) << "the player fights the monster with the name plate up";
        EXPECT_EQ(g_EventFlags[kFlagHostageLived], c.hostageHp > 0 ? 1 : 0);
        EXPECT_EQ(g_BossBattle, 0);
        EXPECT_EQ(g_EventActive, 0);
        EXPECT_EQ(g_AdvanceLock, 1);
        EXPECT_EQ(g_GameFrameNo, 90) << "down into the forest";
        EXPECT_EQ(g_ScrollX, -7312.0f);
        EXPECT_EQ(Top(g_HeroineSprite), 64.0f);
        Tick();
        EXPECT_EQ(g_GameFrameNo, 91);
    }
}

// The fight's tune is loaded once as she walks in, not on every tick of the walk.
TEST_F(HostageEvents, TheTempleTuneIsLoadedOnceAsSheWalksIn) {
    headless::ClearCalls();
    EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), kFromTheForest);
    int ticks = 1;
    while (g_EventStep[29] == 0 && ticks < 200) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 81) << "80 strides of 4 px from -84 to -404, then the tick she stands";
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune), kMusicFightHostage), 1);
    EXPECT_EQ(g_BgmId, 12);
    EXPECT_EQ(g_HeroineSprite.v[0].u, 0.0f) << "she stands";
}

// 蛇骨's strike stops the music and sounds once; it holds until its counter is past 30 (32 ticks),
// or the key ends it.
TEST_F(HostageEvents, TheStrikeHoldsUntilItsCounterIsPastThirtyUnlessTheKeyEndsIt) {
    for (bool press : {false, true}) {
        SCOPED_TRACE(press ? "pressed" : "waited");
        ForgetGameState();
        EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), -404);
        g_EventStep[29] = 14;
        g_EventActive = 1;
        g_AdvanceTimer = 1;
        headless::ClearCalls();
        int ticks = 0;
        while (g_EventStep[29] == 14 && ticks < 100) {
            if (press && ticks == 3)
                Tick({vk::kX});
            else
                Tick();
            ++ticks;
            if (ticks == 1) {
                EXPECT_EQ(Right(g_BossRec08.attackBox), Left(g_BossRec08.body)) << "the blade is on his left";
                EXPECT_EQ(Width(g_BossRec08.attackBox), 64.0f);
            }
        }
        EXPECT_EQ(ticks, press ? 4 : 32);
        EXPECT_EQ(CallsStartingWith("SoundStopAll"), 1);
        EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotHit)), 1);
    }
}

// 頼綱 runs to her with his line up and the key locked; as he reaches her she becomes the monster,
// grown to the left over him, its arm sweeping out past him.
TEST_F(HostageEvents, TheLordReachesHerAndSheBecomesTheMonster) {
    EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), -404);
    g_EventStep[29] = 17;
    g_EventActive = 1;
    g_AdvanceLock = 0;
    g_EventScratch[kScratchTempleTicks] = 0;
    g_EventActorPos[0].x = 600;
    int ticks = 0;
    while (g_EventStep[29] == 17 && ticks < 200) {
        headless::ClearTextLines();
        Tick(ticks % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        ++ticks;
        if (g_EventStep[29] == 17) {
            EXPECT_EQ(WindowShown(17).text, Written(29, 17));
        }
    }
    // From 600 at 4 px a tick his right edge (632 + 4n) passes the girl's left edge (960) + 2.
    EXPECT_EQ(ticks, 83);
    const Boss11Record& m = g_BossRec11;
    EXPECT_EQ(Width(m.body), 64.0f);
    EXPECT_EQ(m.worldX, 928.0f);
    EXPECT_EQ(m.worldY, 288.0f);
    EXPECT_EQ(Left(m.body), 928.0f - 404);
    EXPECT_EQ(Right(m.attack), Left(m.body));
    EXPECT_EQ(Width(m.attack), 96.0f);
    EXPECT_EQ(Top(m.attack), 288.0f);
    EXPECT_EQ(m.attack.v[2].y, 320.0f);
    EXPECT_LT(Left(m.attack), Left(g_EventActorQuads[0])) << "its arm sweeps out past him";
}

// The fight ends only once the monster has no hit points and she stands on the floor or above it;
// the girl counts as saved with one hit point left.
TEST_F(HostageEvents, TheMonsterFightEndsOnItsHitPointsAndHerFooting) {
    struct Case {
        std::int32_t hp, hostage;
        float top;
        int step;
    };
    for (const Case& c : {Case{1, 5000, 320, 27}, Case{0, 5000, 352, 27}, Case{0, 1, 320, 28}, Case{0, 0, 320, 40},
                          Case{-50, 300, 256, 28}}) {
        SCOPED_TRACE(testing::Message() << c.hp << " " << c.hostage << " top " << c.top);
        ForgetGameState();
        EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), -404);
        g_EventStep[29] = 27;
        g_EventScratch[kScratchTempleFightBegun] = 1;  // the fight has begun
        g_BossRec11.stats.hp = c.hp;
        g_BossRec11.hostageStats.hp = c.hostage;
        g_BossRec11.state = kBoss11Strike;
        g_BossRec11.attackActive = 1;
        g_BossBattle = 1;
        SetSpritePos(g_HeroineSprite, 300, c.top);
        g_EventActive = 0;
        headless::ClearTextLines();
        Frame();
        EXPECT_EQ(g_EventStep[29], c.step);
        if (c.step == 27) {
            const auto r = Readouts();
            ASSERT_EQ(r.size(), 1u);
            EXPECT_EQ(r[0], std::to_string(c.hp) + "・" + std::to_string(c.hostage)) << "the monster's and the girl's";
            continue;
        }
        EXPECT_EQ(g_BossBattle, 0);
        EXPECT_EQ(g_EventActive, 1);
        EXPECT_EQ(g_BossRec11.state, kBoss11Walk);
        EXPECT_EQ(g_BossRec11.attackActive, 0);
    }
}

// Leaving the temple she walks into its way out from whichever side she stands.
TEST_F(HostageEvents, SheWalksIntoTheWayOutFromEitherSide) {
    struct Case {
        float from;
        int ticks;  // strides, then the tick that finds her inside
        std::int32_t facing;
    };
    for (const Case& c : {Case{-404, 101, 1}, Case{8, 1, 0}, Case{40, 8, 0}}) {
        SCOPED_TRACE(c.from);
        ForgetGameState();
        EnterWith(kTemple, FlagsUpTo(kFlagRivalOnTheRoad), -404);
        g_EventStep[29] = 42;
        g_EventActive = 1;
        g_ScrollX = c.from;
        int ticks = 0;
        while (g_EventFlags[kFlagTempleFought] == 0 && ticks < 400) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(g_Facing, c.facing);
        EXPECT_EQ(g_GameFrameNo, 90);
        EXPECT_EQ(g_EventFlags[kFlagHostageLived], 0);
    }
}

// ---- event 30 ----------------------------------------------------------------------------------------

// With 小夜 saved: 蛇骨's fight, the curse, 小夜 takes up the sword, 刃鮫 until he withdraws, the
// fade, and the temple next, with the scene still held for her watch there.
TEST_F(HostageEvents, TheMarshWithTheGirlSavedEndsWithHerWatch) {
    EnterWith(kMarsh, FlagsUpTo(kFlagTempleFought), kFromTheRoad);
    int sorcererTicks = 0, raiderTicks = 0;
    bool secondForm = false;
    std::int32_t maxHp = 0;
    std::string sorcererTune;
    ASSERT_TRUE(PlayUntil(
        30, [] { return g_EventFlags[kFlagMarshFought] == 1; }, 30000,
        [&](int step) {
            if (step == 12 && ++sorcererTicks == 5) {
                maxHp = g_BossMaxHp;
                sorcererTune = PrimaryTune();
                g_BossRec08.stats.hp = 0;
            }
            if (step == 22) secondForm = g_ControlMode == 1;
            if (step == 32 && ++raiderTicks == 5) g_BossRec05.stats.hp = 15000;
        }))
        << "stuck in step " << g_EventStep[30];
    ExpectLines(30, RunsOfLines({{1, {{1, 40}, {0, 17}, {1, 40}, {0, 17}, {0, 17}, {1, 40}}},
                                 {13, {{0, 17}, {1, 40}, {0, 17}}},
                                 {18, {{0, 9}}},
                                 {20, {{0, 9}}},
                                 {22, {{2, 12}, {2, 0}}},
                                 {25, {{1, 5}, {2, 12}, {1, 5}, {2, 12}, {1, 5}, {2, 12}}},
                                 {33, {{1, 5}, {2, 12}, {1, 5}, {2, 12}, {1, 5}}},
                                 {39, {{2, 15}}}}));
    EXPECT_EQ(maxHp, 50000);
    EXPECT_EQ(sorcererTune, kMusicFightJakotsu);
    EXPECT_TRUE(secondForm);
    EXPECT_EQ(g_BossMaxHp, 25000) << "刃鮫's readout counts from his full hit points";
    EXPECT_EQ(g_BgmId, 123);
    EXPECT_EQ(PrimaryTune(), kMusicFightHazame) << "刃鮫's tune plays on";
    EXPECT_EQ(g_ControlMode, 1);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_GameFrameNo, kTemple);
    EXPECT_EQ(g_ScrollX, -432.0f);
    EXPECT_LE(g_BossRec05.worldX, 320.0f) << "刃鮫 walked back";
}

// With the girl lost: 蛇骨's fight, the curse strikes four times, her last words, then the end
// screen, which nothing leaves.
TEST_F(HostageEvents, TheMarshWithTheGirlLostEndsTheStory) {
    EnterWith(kMarsh, FlagsUpTo(kFlagTempleFought, {kFlagHostageLived}), kFromTheRoad);
    g_BossMaxHp = 0;  // as after loading a game saved since the temple
    int fightTicks = 0;
    std::vector<std::string> readouts;
    ASSERT_TRUE(PlayUntil(
        30, [] { return g_EventStep[30] == 46; }, 30000,
        [&](int step) {
            if (step == 12 && ++fightTicks == 5) {
                readouts = Readouts();
                g_BossRec08.stats.hp = 0;
            }
        }))
        << "stuck in step " << g_EventStep[30];
    ExpectLines(
        30,
        Joined({{{8, 1, 40, 1}},
                RunsOfLines(
                    {{9, {{0, 17}, {1, 40}}}, {13, {{0, 17}, {1, 40}, {0, 17}}}, {43, {{0, 9}}}, {45, {{0, 9}}}})}));
    ASSERT_EQ(readouts.size(), 1u);
    EXPECT_EQ(readouts[0], "50000・50000") << "the readout counts from his hit points on this path too";
    EXPECT_EQ(g_EventFlags[kFlagMarshFought], 0);
    // The caption fades in one step of alpha a tick; the notice follows once it is whole.
    std::vector<std::uint32_t> alphas;
    bool noticeEarly = false;
    for (int t = 0; t < 300; ++t) {
        headless::ClearTextLines();
        Tick(t % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        for (const auto& l : headless::TextLines()) {
            if (l.x == 150 && l.y == 200) alphas.push_back(l.argb >> 24);
            if (l.x == 150 && l.y == 220 && alphas.size() < 256) noticeEarly = true;
        }
    }
    ASSERT_GE(alphas.size(), 256u);
    for (std::uint32_t a = 0; a < 256; ++a) EXPECT_EQ(alphas[a], a);
    EXPECT_FALSE(noticeEarly);
    bool notice = false;
    for (const auto& l : headless::TextLines())
        if (l.x == 150 && l.y == 220) notice = l.argb == 0xFFC8FF64 && l.text.rfind("\t\t\t\t\t ", 0) == 0;
    EXPECT_TRUE(notice) << "the closing notice, without its empty label's line";
    EXPECT_EQ(g_EventStep[30], 46) << "the end screen stays";
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_GameFrameNo, kMarsh + 1);
}

// 刃鮫 fights until he is down to 15000 with her standing on the floor: not before, not in a jump.
TEST_F(HostageEvents, TheRaiderWithdrawsAtFifteenThousandWithHerOnTheFloor) {
    struct Case {
        std::int32_t hp;
        float top;
        bool ends;
    };
    for (const Case& c :
         {Case{15001, 320, false}, Case{15000, 288, false}, Case{15000, 320, true}, Case{900, 320, true}}) {
        SCOPED_TRACE(testing::Message() << c.hp << " top " << c.top);
        ForgetGameState();
        EnterWith(kMarsh, FlagsUpTo(kFlagTempleFought), kFromTheRoad);
        g_ControlMode = 1;
        g_EventStep[30] = 32;
        g_BossRec05.stats.hp = c.hp;
        SetSpritePos(g_HeroineSprite, 300, c.top);
        g_VelocityY = 0;
        Frame();
        EXPECT_EQ(g_EventStep[30], c.ends ? 33 : 32);
        EXPECT_EQ(g_EventActive, c.ends ? 1 : 0);
    }
}

// In the dark 小夜 takes up the sword where 鴇羽 fell: the player is the second form, the fallen
// heroine lies at her place, and after a second, three more of stillness, the view steps on a tile.
TEST_F(HostageEvents, SayoTakesUpTheSwordInTheDark) {
    EnterWith(kMarsh, FlagsUpTo(kFlagTempleFought), -1300);
    g_EventStep[30] = 20;
    g_EventActive = 1;
    g_EventScratch[kScratchMarshTicks] = 0;
    int ticks = 0;
    while (g_EventStep[30] == 20 && ticks < 200) {
        Tick({vk::kX});
        ++ticks;
    }
    EXPECT_EQ(ticks, 62) << "her fall holds until the counter is past 60";
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse >> 24, 255u);
    headless::ClearCalls();
    ticks = 0;
    while (g_EventStep[30] == 21 && ticks < 200) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(CallsStartingWith("Sleep 3000"), 1);
    EXPECT_EQ(g_ControlMode, 1);
    EXPECT_EQ(g_EventActorPos[0].x, 1600.0f) << "the fallen heroine where she stood";
    EXPECT_EQ(g_ScrollX, -1332.0f);
    EXPECT_EQ(g_HeroineSprite.v[0].v, 0.3125f) << "the second form's row";
}

}  // namespace
