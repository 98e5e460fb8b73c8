// The road to the last fight: 黒曜 in the entrance hall, 蒼月's gift, 迅 come back in the shore town
// and the 虚 on 終の原. Each is played from where a player comes upon it, reading each line; then the
// cases a player can bring about.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bosses/boss15_sogetsu.h"
#include "bosses/boss28_utsuro.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "event_play.h"
#include "platform/headless/headless.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/events/events_61_64_last_road.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "support/call_record.h"

namespace {

using testing_support::CallsStartingWith;
using testing_support::EffectPlayCall;
using testing_support::EventPlay;
using testing_support::ExpectedLine;

using testing_support::Arrival;
using testing_support::PlayCase;

const Arrival kEntranceHall{126, kFlagFoxMaskFreed, -7252};         // back from the market
const Arrival kHallsLeftEnd{126, kFlagFourthGuardianBeaten, -800};  // walked back to the hall's left part
const Arrival kShoreTown{108, kFlagFoxGiftTaken, -7244};            // down the castle road
const Arrival kLastPlain{136, kFlagMap68Statue, -4396};             // walked out onto the plain

bool Overlap(const Sprite& a, const Sprite& b) { return SpritesOverlap(a, b); }

// clang-format off
const PlayCase kPlays[] = {
    {"黒曜 in the entrance hall", 61, kEntranceHall, kFlagFourthGuardianBeaten,
     {{1, {{1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3},
           {1, 18}, {0, 3}, {1, 18}, {0, 3}}},
      {19, {{1, 18}, {0, 3}, {1, 18}, {0, 3}, {1, 18}, {0, 3}}}},
     {18, &g_BossRec25.stats.hp, 0, kMusicFightKokuyo}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -6000.0f) << "she walked left up to it";
         EXPECT_EQ(g_EventFadeAlpha[0], 0) << "it faded away";
         for (std::int32_t f : g_BossRec25.shotFlags) EXPECT_EQ(f, 0);
         EXPECT_EQ(g_BgmId, 30);
     }},
    {"蒼月's gift", 62, kHallsLeftEnd, kFlagFoxGiftTaken,
     {{2, {{0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3}, {0, 53}, {0, 3},
           {0, 53}, {0, 3}, {0, 53}, {2, 2}}}},
     {}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -196.0f);
         EXPECT_EQ(g_WeaponOwned[kWeaponTwinBloodDrinkers], 1) << "the pair of blades";
         EXPECT_LE(g_BossRec15.worldX, 320.0f) << "he walked off";
         EXPECT_GT(g_BossRec15.worldX, 316.0f);
     }},
    {"迅 in the shore town", 63, kShoreTown, kFlagRivalAtPeace,
     {{0, {{2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 25}}},
      {11, {{0, 38}, {0, 25}, {0, 38}, {0, 3},  {2, 10}, {0, 38}, {0, 3},  {2, 10}, {0, 38},
            {0, 3},  {0, 38}, {0, 3},  {0, 38}, {2, 10}, {0, 3},  {2, 10}, {0, 3},  {0, 38},
            {2, 10}, {0, 38}, {0, 3},  {0, 38}, {2, 10}, {0, 3},  {0, 38}, {0, 3},  {0, 38}}},
      {39, {{0, 3},  {2, 10}, {0, 3},  {2, 10}, {0, 3},  {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}, {2, 10},
            {2, 10}, {0, 3},  {2, 10}, {0, 3},  {2, 10}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}}}},
     {}, [](const std::map<int, float>&) {
         EXPECT_TRUE(Overlap(g_BossRec11.body, g_HeroineSprite)) << "小夜 came up to her";
         EXPECT_LE(g_BossRec20.body.v[2].x, -64.0f) << "迅 walked out of view";
     }},
    {"the 虚 on 終の原", 64, kLastPlain, kFlagLastFightWon,
     {{2, {{1, 13}, {0, 3},  {1, 13}, {2, 10}, {1, 13}, {0, 3},  {1, 13}, {1, 13}, {1, 13},
           {1, 13}, {1, 13}, {0, 3},  {1, 13}, {0, 3},  {1, 13}, {1, 13}, {0, 3},  {1, 13},
           {1, 13}, {0, 3},  {1, 13}, {0, 3},  {2, 10}, {1, 13}, {0, 3},  {2, 10}}},
      {29, {{1, 13}, {0, 3}, {1, 13}}},
      {34, {{0, 18}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}, {1, 13}, {0, 3}}}},
     {33, &g_BossRec28.stats.hp}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -5240.0f);
         EXPECT_EQ(g_EventStep[64], 46) << "the step stays at its end, keeping the plain's exits shut";
         EXPECT_EQ(g_ScrollX, -2292.0f + 4) << "woken at -2292, and the epilogue's first stride taken";
         EXPECT_EQ(g_LastSilenceTicks, 61);
         for (std::int32_t f : g_BossRec28.partLive) EXPECT_EQ(f, 0);
         EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotHit)), 1) << "the last stroke";
         EXPECT_EQ(CallsStartingWith("Sleep 3000"), 2) << "the fight start and the silence";
         EXPECT_EQ(g_EventActive, 1) << "the epilogue holds the scene from the same tick";
     }},
};
// clang-format on

class LastRoad : public EventPlay {
protected:
    void SetUp() override {
        EventPlay::SetUp();
        ResetStoryState();
    }
};

class LastRoadPlays : public LastRoad, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(LastRoadPlays, PlaysFromWhereSheComesUponItToItsFlag) {
    const PlayCase& c = GetParam();
    Arrive(c.from);
    const PlayedToFlag p = PlayToFlag(c.event, c.endFlag, c.fight.step, [&](int fightTick) {
        if (fightTick != 3) return;
        EXPECT_EQ(g_BossBattle, 1);
        EXPECT_EQ(g_EventActive, 0) << "she fights";
        if (c.fight.tune) {
            EXPECT_EQ(PrimaryTune(), c.fight.tune);
        }
        *c.fight.opponentHp = 0;
    });
    ASSERT_TRUE(p.done) << "held in step " << g_EventStep[c.event];
    const std::vector<ExpectedLine> lines = testing_support::RunsOfLines(c.lineRuns);
    if (c.event != 64) {
        EXPECT_EQ(g_EventActive, 0);
    } else {
        // The epilogue's first line may follow in the same run; the final fight's lines come first.
        shown.resize(lines.size());
    }
    ExpectLines(c.event, lines);
    EXPECT_EQ(g_BossBattle, 0);
    c.leaves(p.scrollAt);
}
INSTANTIATE_TEST_SUITE_P(LastRoad, LastRoadPlays, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// Presses through his walk up and his walk off do nothing, and the blades come only once he has
// gone.
TEST_F(LastRoad, TheGiftComesOnlyAtTheEndOfHisWalkOff) {
    Arrive(kHallsLeftEnd);
    for (int t = 0; t < 400 && g_EventStep[62] < 2; ++t)
        Tick(t % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
    ASSERT_EQ(g_EventStep[62], 2) << "his walk up held through the presses";
    g_EventStep[62] = 18;
    int ticks = 0;
    while (g_EventStep[62] == 18 && ticks < 400) {
        EXPECT_EQ(g_WeaponOwned[kWeaponTwinBloodDrinkers], 0);
        Tick(ticks % 2 ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        ++ticks;
    }
    EXPECT_GE(g_EventStep[62], 19);
    EXPECT_EQ(g_WeaponOwned[kWeaponTwinBloodDrinkers], 1);
    EXPECT_LE(g_BossRec15.worldX, 320.0f) << "the whole walk off";
}

// Entering the town from its other side puts her left of 小夜; the last walk still reaches her.
TEST_F(LastRoad, TheCompanionReachesHerFromEitherSide) {
    for (float scroll : {-7244.0f, -6900.0f}) {
        SCOPED_TRACE(scroll);
        StartAfresh();
        ResetStoryState();
        Arrive({108, kFlagFoxGiftTaken, scroll});
        g_EventStep[63] = 60;
        int ticks = 0;
        while (g_EventStep[63] == 60 && ticks < 2000) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(g_EventStep[63], 61);
        EXPECT_TRUE(SpritesOverlap(g_BossRec11.body, g_HeroineSprite));
    }
}

// The last fight leaves her the scene from its start tick on.
TEST_F(LastRoad, TheLastFightGivesHerControlFromItsStart) {
    Arrive(kLastPlain);
    g_EventStep[64] = 32;
    g_EventActive = 1;
    Tick();
    EXPECT_EQ(g_EventStep[64], 33);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_BgmId, 33);
    EXPECT_EQ(PrimaryTune(), kMusicFightLast);
}

// A second run of 黒曜's event after its fade has run passes the fade on its first tick.
TEST_F(LastRoad, TheGuardiansFadeRunsOncePerProgramRun) {
    Arrive(kEntranceHall);
    g_EventStep[61] = 23;
    g_EventActive = 1;
    int ticks = 0;
    while (g_EventStep[61] == 23 && ticks < 400) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 256);
    g_EventStep[61] = 23;
    Tick();
    EXPECT_EQ(g_EventStep[61], 24);
}

}  // namespace
