// From 宗玄's word at 岩屋の関 to the road below the tower (events 42 to 44): 宗玄 waiting at the
// checkpoint, 小夜 joining her, and the road below 物見の塔. Each is played from where a player comes
// upon it, reading each line; then its steps one at a time, and the cases a player can bring about.
#include <gtest/gtest.h>

#include "state/event_flags.h"
#include "story/mechanism/event_scratch.h"
#include "story/southward_play.h"

namespace {

using namespace southward;

// Where a player comes upon each event: its map, the flags set before it, her scroll and top.
const Arrival kMasterAtTheCheckpoint{80, kFlagMap6Statue, -52};        // up from the tower's top floor
const Arrival kDaughterAtTheCheckpoint{80, kFlagMasterWaited, -1620};  // through the passage past the wall
const Arrival kFootOfTheTower{76, kFlagDaughterJoined, -2292, 224};    // out of the tower's lowest floor

class Events42To44 : public SouthwardEvents {};

// ---- each event from where a player comes upon it ----------------------------------------------------

const PlayCase kPlays[] = {
    {"宗玄 at the checkpoint",
     42,
     kMasterAtTheCheckpoint,
     kFlagMasterWaited,
     {{1, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}}}, {12, {{0, 3}}}},
     {},
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -804.0f) << "she walked up to him";
         EXPECT_LE(Master().worldX, 320.0f) << "he walked off to the left";
         EXPECT_GT(Master().worldX, 316.0f);
         EXPECT_TRUE(MirroredCell(Master().body)) << "walking left";
     }},
    {"小夜 joins her",
     43,
     kDaughterAtTheCheckpoint,
     kFlagDaughterJoined,
     {{1,
       {{2, 8},  {0, 3}, {2, 10}, {0, 3},  {2, 10}, {2, 8}, {0, 3},  {2, 10}, {2, 8}, {0, 3}, {2, 8},  {0, 3},  {0, 3},
        {2, 8},  {0, 3}, {2, 8},  {2, 22}, {2, 10}, {2, 8}, {2, 10}, {0, 3},  {2, 8}, {0, 3}, {2, 10}, {2, 10}, {0, 3},
        {2, 10}, {0, 3}, {2, 10}, {0, 3},  {2, 10}, {2, 8}, {0, 3},  {0, 3},  {2, 8}, {0, 3}, {2, 10}, {2, 8}}}},
     {},
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -2188.0f) << "she walked up to the two";
         EXPECT_TRUE(SpritesOverlap(g_HeroineSprite, DaughterProp())) << "小夜 came over to her";
         EXPECT_LT(g_EventActorPos[1].x, 2556.0f);
         EXPECT_EQ(g_EventStep[43], 40);
     }},
    {"at the foot of the tower",
     44,
     kFootOfTheTower,
     kFlagSetOffSouth,
     {{0, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}}}},
     {},
     [](const std::map<int, float>&) {
         // The tower lets her out above the road: she comes down as they talk, not after.
         EXPECT_GT(Top(g_HeroineSprite), 288.0f) << "held in the air where the tower put her out";
         EXPECT_EQ(g_EventStep[44], 5);
     }},
};

class Events42To44Plays : public Events42To44, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(Events42To44Plays, PlaysFromWhereSheComesUponItToItsFlag) { PlayThrough(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Southward, Events42To44Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// ---- the steps, one tick each ----------------------------------------------------------------------

const StepCase kSteps[] = {
    {"event 42: she walks right 4 px a tick with her walk", 42, kMasterAtTheCheckpoint, 0, [] { g_ScrollX = -700; },
     [] {
         EXPECT_EQ(g_ScrollX, -704.0f);
         EXPECT_EQ(g_EventStep[42], 0);
         EXPECT_EQ(g_HeroineSprite.v[0].v, 0.375f) << "the later heroine's walk row";
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 42: 宗玄 walks off 4 px a tick, mirrored", 42, kMasterAtTheCheckpoint, 11,
     [] {
         g_ScrollX = -804;
         Master().worldX = 1000;
         Master().animCounter = 12;
     },
     [] {
         EXPECT_EQ(Master().worldX, 996.0f);
         EXPECT_EQ(Master().body.v[0].u, 0.249f) << "his second frame, mirrored";
         EXPECT_EQ(Master().body.v[1].u, 0.125f);
         EXPECT_EQ(Master().body.v[2].v, 0.625f) << "his row of the sheet";
         EXPECT_EQ(Master().animCounter, 13);
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 42: the end gives the scene back and 宗玄 is gone at once", 42, kMasterAtTheCheckpoint, 13,
     [] { g_ScrollX = -804; },
     [] {
         EXPECT_EQ(g_EventFlags[kFlagMasterWaited], 1);
         EXPECT_EQ(g_EventStep[42], 13) << "the step stays";
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 1000"), 1);
         EXPECT_EQ(Scene::DrawsWith(Master().texture), 0);
     }},
    {"event 43: 小夜 walks 2 px a tick to her, mirrored on her row", 43, kDaughterAtTheCheckpoint, 39,
     [] {
         g_ScrollX = -2188;
         g_EventScratch[kScratchCheckpointDaughterWalk] = 6;
     },
     [] {
         EXPECT_EQ(g_EventActorPos[1].x, 2554.0f);
         EXPECT_EQ(DaughterProp().v[0].u, 0.249f);
         EXPECT_EQ(DaughterProp().v[0].v, 0.25f);
         EXPECT_EQ(g_EventScratch[kScratchCheckpointDaughterWalk], 7);
         EXPECT_EQ(g_EventStep[43], 39);
     }},
};

class Events42To44Steps : public Events42To44, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Events42To44Steps, OneTickOfTheStep) { TickStep(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Southward, Events42To44Steps, ::testing::ValuesIn(kSteps));

// ---- what a player can bring about ------------------------------------------------------------------

TEST_F(Events42To44, APressAsSheReachesTheHeroineStillEndsTheScene) {
    PressAsSheReachesTheHeroine(43, 39, kFlagDaughterJoined, kDaughterAtTheCheckpoint, [] {
        g_ScrollX = -2188;
        g_EventActorPos[1].x = 2520;
    });
}

}  // namespace
