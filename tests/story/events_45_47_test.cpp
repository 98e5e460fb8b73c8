// From the shore town to the blast at 鎖の門 (events 45 to 47): 宗玄 in the shore town, his test at
// the top of 潮鳴りの塔, and 与市 at the chained gate. Each is played from where a player comes upon
// it, reading each line; then its steps one at a time, and the cases a player can bring about.
#include <gtest/gtest.h>

#include "engine/data_files.h"
#include "platform/headless/text_control.h"
#include "state/event_flags.h"
#include "story/mechanism/event_scratch.h"
#include "story/southward_play.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::SoundLoadCall;

using namespace southward;

// Where a player comes upon each event: its map, the flags set before it, her scroll and top.
const Arrival kShoreTown{108, kFlagSetOffSouth, -6696};           // walked up to where 宗玄 catches them
// This is the flag event 45 ends on, so the two events chain directly. No top is given here,
// unlike the gate below, where the heroine comes in at 288.
const Arrival kTopOfTheTower{110, kFlagMasterOnTheShore, -2804};  // the climb coming out in the upper hall
// The gate does not open on the flag event 46 leaves, kFlagMasterTested, but on
// kFlagTowerGateOpen, so the play starts from a later point in the story than the end of the test
// above.
const Arrival kChainedGate{124, kFlagTowerGateOpen, -84, 288};    // in from the castle's outer works

// The plain fixture serves the TEST_F cases at the end; the two classes derived from it add a
// parameter type each, since one fixture cannot take both PlayCase and StepCase from GetParam.
class Events45To47 : public SouthwardEvents {};

// ---- each event from where a player comes upon it ----------------------------------------------------

// clang-format off
const PlayCase kPlays[] = {
    {"宗玄 in the shore town", 45, kShoreTown, kFlagMasterOnTheShore,
     {{1, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}}},
      {8, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {2, 10}, {0, 56}, {0, 56}, {2, 10}, {0, 3},
           {0, 56}}},
      {22, {{0, 3}, {2, 10}, {0, 3}}}},
     {}, [](const std::map<int, float>& scrollAt) {
         // World x is screen x minus the scroll, and the heroine stands at screen x 300. The walk
         // covers 512 px from the arrival's -6696 and leaves her at world x 300 + 7208 = 7508.
         EXPECT_EQ(scrollAt.at(1), -7208.0f);
         // The talk has 小夜 at world x 7556, which is screen x 348; the heroine's right edge is at
         // 332, so the gap is exactly 16 and a single stride less would fail.
         EXPECT_GE(Left(Companion().body), Right(g_HeroineSprite) + 16) << "小夜 stepped out ahead of her";
         EXPECT_LE(Right(Master().body), 0.0f) << "宗玄 walked out of view to the left";
         EXPECT_TRUE(MirroredCell(g_HeroineSprite)) << "she turned to him";
         EXPECT_EQ(g_EventScratch[kScratchShoreCompanionShown], 1);
     }},
    {"宗玄's test", 46, kTopOfTheTower, kFlagMasterTested,
     {{2, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56},
           {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {2, 10}}},
      {21, {{0, 56}}},
      {24, {{0, 56}, {0, 3}}},
      {27, {{2, 10}, {0, 3}}}},
     {23, &Master().stats.hp, 0, kMusicFightSogen}, [](const std::map<int, float>& scrollAt) {
         // 928 px on from the arrival's -2804, which puts the heroine at world x 300 + 3732 =
         // 4032.
         EXPECT_EQ(scrollAt.at(1), -3732.0f);
         // The flag marks the end of the event; the step is left where it was and does not go back
         // to 0.
         EXPECT_EQ(g_EventStep[46], 30);
         EXPECT_TRUE(SpritesOverlap(Companion().body, g_HeroineSprite)) << "小夜 came back to her";
         EXPECT_EQ(g_BossBattle, 0);
         // The same number the start of the fight sets: the talk after it does not change the
         // tune.
         EXPECT_EQ(g_BgmId, 126) << "the fight's tune";
         EXPECT_EQ(Master().partLive[0], 0);
         EXPECT_EQ(Master().partLive[1], 0);
     }},
    {"与市 at the chained gate", 47, kChainedGate, kFlagChainedGatePassed,
     {{2, {{0, 3}, {0, 48}, {0, 3}, {0, 48}}},
      {7, {{2, 12}, {0, 3}, {0, 48}, {2, 12}, {0, 48}, {0, 49}, {0, 3}, {0, 48}}},
      {17, {{0, 48}, {0, 3}, {0, 48}, {0, 25}}},
      {23, {{0, 50}, {0, 25}, {0, 51}, {0, 18}, {0, 51}, {0, 3}, {0, 49}, {0, 51}, {0, 25}, {0, 19}}},
      {34, {{0, 18}}}},
     {16, &Retainer().stats.hp, 0, kMusicFightJinLast}, [](const std::map<int, float>& scrollAt) {
         // The heroine is now at world x 300 + 3796 = 4096, to the left of 与市.
         EXPECT_EQ(scrollAt.at(1), -3796.0f);
         // The event itself changes the map, so the scroll and top below are her place on the new
         // map and not where she stood at the gate.
         EXPECT_EQ(g_GameFrameNo, 80) << "on to 岩屋の関";
         EXPECT_EQ(g_ScrollX, -856.0f);
         EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
         EXPECT_EQ(FadeAlpha(), 255) << "a black screen";
         EXPECT_EQ(g_BgmId, 129);
         EXPECT_EQ(g_BossBattle, 0);
         // The counter and the drawn alpha both end at 255, so the new map is entered with the
         // black still up.
         EXPECT_EQ(g_EventScratch[kScratchGateFade], 255);
         EXPECT_EQ(g_EventStep[47], 35);
     }},
};
// clang-format on

class Events45To47Plays : public Events45To47, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(Events45To47Plays, PlaysFromWhereSheComesUponItToItsFlag) { PlayThrough(GetParam()); }
// The tests are named by event number because the case names hold spaces and Japanese text, which
// gtest does not take in a test name. Names must also be unique, so a second play of the same
// event in kPlays would need another scheme.
INSTANTIATE_TEST_SUITE_P(Southward, Events45To47Plays, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// ---- the steps, one tick each ----------------------------------------------------------------------

// Event 45's figures where its talk has them: 小夜 stepped out ahead, 宗玄 come in.
void ShoreTalk() {
    // On the screen this puts 小夜 at x 348 and 宗玄 at x 32, on either side of the heroine at 300.
    g_ScrollX = -7208;
    Companion().worldX = 7556;
    Master().worldX = 7240;
    // Step 0 would have set this; a case that jumps into a later step has to set it by hand.
    g_EventScratch[kScratchShoreCompanionShown] = 1;
}
// Event 47's figures after the fight: 小夜 beside where 与市 stood, 与市 beaten to her left.
void AfterTheGateFight() {
    // With this scroll the heroine is at world x 4096, 与市 at screen x 404 and 小夜 at 504.
    g_ScrollX = -3796;
    g_EventScratch[kScratchGateCompanionShown] = 1;
    Companion().worldX = 4300;
    Retainer().worldX = 4200;
}

// In each case the first function sets up what the skipped steps would have left behind, and the
// second looks at the state after one tick. Some checks tick on themselves where the effect needs
// more than one tick.
const StepCase kSteps[] = {
    {"event 45: 小夜 keeps behind her while she walks, 宗玄 off the left edge", 45, kShoreTown, 0,
     [] { g_ScrollX = -7000; },
     [] {
         EXPECT_EQ(g_ScrollX, -7004.0f);
         // 300 + 7004, not 300 + 7000: she is placed from the scroll as it is after this tick's
         // stride. 宗玄 is placed the same way, at -32 + 7004 = 6972.
         EXPECT_EQ(Companion().worldX, 7304.0f) << "at screen x 300";
         EXPECT_EQ(Master().worldX, 6972.0f) << "at screen x -32";
         EXPECT_EQ(g_EventScratch[kScratchShoreCompanionShown], 0) << "not shown yet";
     }},
    {"event 45: 小夜 steps out 2 px a tick once the walk is over", 45, kShoreTown, 0,
     [] {
         // This scroll is where the walk ends, and 7508 is the place that following at screen x
         // 300 leaves 小夜 in, so the tick shows her first stride out.
         g_ScrollX = -7208;
         Companion().worldX = 7508;
     },
     [] {
         EXPECT_EQ(g_ScrollX, -7208.0f);
         EXPECT_EQ(Companion().worldX, 7510.0f);
         EXPECT_EQ(g_EventScratch[kScratchShoreCompanionShown], 1);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 1);
     }},
    {"event 45: 宗玄 walks in 2 px a tick from the left edge", 45, kShoreTown, 7,
     [] {
         ShoreTalk();
         // Screen x -32, just out of view. It has to come after ShoreTalk, which puts him at 7240.
         Master().worldX = 7176;
     },
     [] {
         EXPECT_EQ(Master().worldX, 7178.0f);
         EXPECT_FALSE(MirroredCell(Master().body));
         EXPECT_EQ(Master().body.v[2].v, 0.625f);
         EXPECT_EQ(Scene::DrawsWith(Master().texture), 1);
     }},
    {"event 45: both turn to him on her line", 45, kShoreTown, 9, ShoreTalk,
     [] {
         EXPECT_TRUE(MirroredCell(g_HeroineSprite));
         EXPECT_TRUE(MirroredCell(Companion().body));
         // The first frame's mirrored value, as 0.249 is the second's: she stands still while she
         // turns.
         EXPECT_EQ(Companion().body.v[0].u, 0.124f);
     }},
    {"event 46: she arrives and 小夜 stands on her", 46, kTopOfTheTower, 0, [] { g_ScrollX = -3732; },
     [] {
         // The heroine's own world x, 300 + 3732. The scroll is already at the walk's end, so this
         // one tick also moves the step on.
         EXPECT_EQ(Companion().worldX, 4032.0f);
         EXPECT_EQ(g_EventStep[46], 1);
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 46: 小夜 withdraws 2 px a tick to the wall", 46, kTopOfTheTower, 20,
     [] {
         g_ScrollX = -3732;
         // One stride short of the wall. Arriving and leaving the step take separate ticks: the
         // first brings her to 3040 with the step still 20, the second finds her there, goes to 21
         // and gives the key back.
         Companion().worldX = 3042;
     },
     [] {
         EXPECT_EQ(Companion().worldX, 3040.0f);
         EXPECT_EQ(g_EventStep[46], 20);
         Scene::Tick();
         EXPECT_EQ(g_EventStep[46], 21) << "at world x 3040 she waits";
         EXPECT_EQ(g_AdvanceLock, 0);
     }},
    {"event 46: the fight starts", 46, kTopOfTheTower, 22, [] { g_ScrollX = -3732; },
     [] {
         EXPECT_EQ(g_EventStep[46], 23);
         EXPECT_EQ(g_BossBattle, 1);
         EXPECT_EQ(g_BgmId, 126);
         EXPECT_EQ(g_BossMaxHp, 82000);
         // Exactly one load and one pause, both in the tick that starts the fight.
         EXPECT_EQ(Scene::CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicFightSogen)), 1);
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 3000"), 1);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 0) << "小夜 is out of the fight";
     }},
    {"event 46: the fight ends when his hit points are gone", 46, kTopOfTheTower, 23,
     [] {
         g_ScrollX = -3732;
         // Jumping into step 23 skips the step that starts the fight, so its hit points and battle
         // flag are set here. Both parts are made live so that the check can see each of them
         // cleared.
         g_BossMaxHp = 82000;
         g_BossBattle = 1;
         Master().stats.hp = 0;
         Master().partLive[0] = Master().partLive[1] = 1;
     },
     [] {
         EXPECT_EQ(g_EventStep[46], 24);
         EXPECT_EQ(g_EventActive, 1);
         EXPECT_EQ(g_BossBattle, 0);
         // The key is held from the tick the fight ends, so a press meant as a blow does not pass
         // his word in step 24.
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(Master().partLive[0], 0);
         EXPECT_EQ(Master().partLive[1], 0) << "his second blade is put away too";
     }},
    {"event 46: his word waits until both stand at y 320", 46, kTopOfTheTower, 24,
     [] {
         g_ScrollX = -3732;
         g_EventActive = 1;
         // He starts 120 px above the floor at 320 and at rest, so one tick cannot bring him down.
         Master().worldY = 200;
         Master().fall = {};
     },
     [] {
         EXPECT_EQ(g_AdvanceLock, 1) << "he is still coming down";
         // The limit of 60 ticks makes a step that never lets go fail in the checks below instead
         // of hanging the test.
         for (int i = 0; i < 60 && g_AdvanceLock == 1; ++i) Scene::Tick();
         EXPECT_EQ(Master().worldY, 320.0f);
         EXPECT_EQ(g_AdvanceLock, 0);
     }},
    {"event 46: his word goes on once both stand, though the fight left them on a raised floor", 46, kTopOfTheTower, 24,
     [] {
         g_ScrollX = -3732;
         g_EventActive = 1;
         // The heroine's world x, 300 + 3732 = 4032.
         const float herLeft = 300 - g_ScrollX;
         // A body 32 px wide can stand across two columns, so the floor goes under both the left
         // edge and the last pixel, x + 31, of each of the two. Row 10 begins at y 320, so whoever
         // stands on it has a top of 288.
         for (float x : {Master().worldX, Master().worldX + 31, herLeft, herLeft + 31})
             g_GroundMap[10][static_cast<int>(x) / 32] = kGroundWall;
         Master().worldY = 200;
         Master().fall = {};
         // She is put on the raised floor already standing, so only his fall is waited for.
         SetSpriteRect(g_HeroineSprite, 300, 332, 288, 320);
         g_VelocityY = 0;
     },
     [] {
         for (int i = 0; i < 60 && g_AdvanceLock == 1; ++i) Scene::Tick();
         EXPECT_EQ(Master().worldY, 288.0f);
         EXPECT_EQ(g_HeroineSprite.v[0].y, 288.0f);
         EXPECT_EQ(g_AdvanceLock, 0) << "the word is not held for the lowest row";
     }},
    {"event 47: 小夜 runs at 与市 4 px a tick", 47, kChainedGate, 6,
     [] {
         g_ScrollX = -3796;
         g_EventScratch[kScratchGateCompanionShown] = 1;
         Companion().worldX = 4100;
     },
     [] {
         EXPECT_EQ(Companion().worldX, 4104.0f);
         EXPECT_FALSE(MirroredCell(Companion().body));
     }},
    {"event 47: the fight starts", 47, kChainedGate, 15, [] { g_ScrollX = -3796; },
     [] {
         EXPECT_EQ(g_EventStep[47], 16);
         EXPECT_EQ(g_BossBattle, 1);
         EXPECT_EQ(g_BgmId, 129);
         EXPECT_EQ(g_BossMaxHp, 100000);
         EXPECT_EQ(Scene::CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicFightJinLast)), 1);
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 3000"), 1);
     }},
    {"event 47: the charges go off ten times at once", 47, kChainedGate, 21, AfterTheGateFight,
     [] {
         // All ten are played within a single tick, and the step moves on in that same tick.
         EXPECT_EQ(Scene::CallsStartingWith(EffectPlayCall(kSoundSlotBlast)), 10);
         EXPECT_EQ(g_EventStep[47], 22);
     }},
    {"event 47: 小夜 is swept 16 px a tick into where he stood and is gone", 47, kChainedGate, 22, AfterTheGateFight,
     [] {
         // 4300 + 16. How many more strides it takes is left open, up to ten ticks; what matters
         // is that she is hidden once step 23 begins.
         EXPECT_EQ(Companion().worldX, 4316.0f);
         for (int i = 0; i < 10 && g_EventStep[47] == 22; ++i) Scene::Tick();
         EXPECT_EQ(g_EventStep[47], 23);
         EXPECT_EQ(g_EventScratch[kScratchGateCompanionShown], 0);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 0);
         EXPECT_EQ(Retainer().body.v[0].v, 0.125f);
     }},
    {"event 47: the smoke hangs five seconds once", 47, kChainedGate, 23, AfterTheGateFight,
     [] {
         // Step 23 stays while its line is read, so it runs again in this second tick. The count
         // must still be one: the scratch value records that the pause has been made.
         Scene::Tick();
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 5000"), 1);
         EXPECT_EQ(g_EventScratch[kScratchGateSmokePaused], 1);
     }},
    {"event 47: 与市 runs back 16 px a tick as she calls", 47, kChainedGate, 31, AfterTheGateFight,
     [] {
         // 4200 + 16. He runs while the line is on the screen, and the key stays held so that the
         // line cannot be passed before he arrives.
         EXPECT_EQ(Retainer().worldX, 4216.0f);
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(ShownText(), StoryTextOf(47, 31));
     }},
    {"event 47: 小夜 flies back 8 px a tick", 47, kChainedGate, 33,
     [] {
         AfterTheGateFight();
         // 小夜 comes out at 4352, the same x that 与市 runs back to in step 31.
         Companion().worldX = 4352;
     },
     [] {
         EXPECT_EQ(Companion().worldX, 4344.0f);
         EXPECT_EQ(Companion().body.v[0].u, 0.875f);
         EXPECT_EQ(g_EventScratch[kScratchGateCompanionShown], 1);
     }},
    {"event 47: the view slides 16 px a tick as the screen darkens", 47, kChainedGate, 34,
     [] {
         AfterTheGateFight();
         // Her screen x is 4090 - 3796 = 294 before the tick and 4074 - 3780 = 294 after it: her
         // world x has to drop by the 16 px the view slides, or she would drift across the screen.
         Companion().worldX = 4090;
         g_EventScratch[kScratchGateFade] = 10;
     },
     [] {
         EXPECT_EQ(g_ScrollX, -3780.0f);
         EXPECT_EQ(Companion().worldX, 4074.0f) << "she keeps her place on the screen";
         // The fade grows by 2 a tick, and the alpha drawn in this tick is already the new value.
         EXPECT_EQ(g_EventScratch[kScratchGateFade], 12);
         EXPECT_EQ(FadeAlpha(), 12);
         EXPECT_EQ(ShownText(), StoryTextOf(47, 34));
     }},
};

class Events45To47Steps : public Events45To47, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Events45To47Steps, OneTickOfTheStep) { TickStep(GetParam()); }
// No name function is given, so gtest numbers these tests by their place in kSteps; a case put in
// the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Southward, Events45To47Steps, ::testing::ValuesIn(kSteps));

// ---- what a player can bring about ------------------------------------------------------------------

TEST_F(Events45To47, APressAsSheReachesTheHeroineStillEndsTheScene) {
    PressAsSheReachesTheHeroine(46, 29, kFlagMasterTested, kTopOfTheTower, [] {
        g_ScrollX = -3732;
        // 34 px left of the heroine at world x 4032, so 小夜 is about to reach her when the key is
        // pressed.
        Companion().worldX = 3998;
    });
}

// Ending 宗玄's fight close to where 小夜 waits by the wall no longer holds the scene: she is beside
// the heroine already and the talk goes on to her walk back. (Right at the wall the hall's stairs
// take the heroine down a floor once the scene is over, so the cases stand just clear of them.)
TEST_F(Events45To47, AFightEndingBesideTheWaitingCompanionGoesOn) {
    // These are 18, 20, 63 and 460 px to the right of 小夜 at 3040: two starts close upon her, one a
    // little way off and one with a real walk back.
    for (float heroineX : {3058.0f, 3060.0f, 3103.0f, 3500.0f}) {
        SCOPED_TRACE(heroineX);
        // gtest runs SetUp once for the whole test, so each pass calls it again to begin from a
        // fresh state.
        SetUp();
        Arrive(kTopOfTheTower);
        // The walk's formula turned round: for 3058 the scroll is -2758, which shows the heroine
        // at screen x 300.
        g_ScrollX = 300 - heroineX;
        Companion().worldX = 3040;
        g_EventStep[46] = 26;
        g_EventActive = 1;
        Tick();
        EXPECT_EQ(g_EventStep[46], 27);
        EXPECT_EQ(g_AdvanceLock, 0);
        // Played on to the flag, because a scene that is held would show only in a later step than
        // the one just checked.
        ASSERT_TRUE(PlayUntil(
            46, [] { return g_EventFlags[kFlagMasterTested] == 1; }, 400))
            << "held in step " << g_EventStep[46];
        EXPECT_TRUE(SpritesOverlap(Companion().body, g_HeroineSprite));
        EXPECT_LE(Companion().worldX, heroineX + 32) << "she came no further than the heroine";
    }
}

// The blow that beats 与市 cannot also pass his first word; that line gives the key back.
TEST_F(Events45To47, TheWinningPressDoesNotPassTheBeatenRetainersWord) {
    Arrive(kChainedGate);
    g_ScrollX = -3796;
    g_EventStep[47] = 16;
    g_BossBattle = 1;
    Retainer().stats.hp = 0;
    g_AdvanceTimer = 1;
    // The key is down in the very tick that finds his hit points gone. The step may go from 16 to
    // 17 but not on to 18.
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[47], 17);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_EventScratch[kScratchGateSmokePaused], 0);
    // Text drawn so far is dropped, so that what is read next was shown by the following tick
    // alone.
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(ShownText(), StoryTextOf(47, 17));
    EXPECT_EQ(g_AdvanceLock, 0);
    // A new press, after a tick without the key, does pass the line.
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[47], 18);
}

// Steps of the chained gate that end at once or on whichever of two ends comes first.
TEST_F(Events45To47, TheGatesMovesEndWhereTheyFindThemselvesDone) {
    struct Case {
        const char* name;
        int step;
        std::function<void()> prepare;
        // The tick that moves the step on is counted too, so 1 means the step was done as soon as
        // it ran.
        int ticksToEnd;  // ticks until the next step
    };
    // 与市's place is 4352, and being past it counts as being there: 4500 ends in one tick, while
    // 4340 needs one stride of 16 and a tick to notice. Likewise 254 takes one tick to reach 255
    // and a second to move on. For step 33, a scroll of -4100 puts the heroine at 4400, already
    // right of where 小夜 comes out. The last case ends by the view and not by the fade.
    const Case cases[] = {
        {"与市 already back at his place", 31, [] { Retainer().worldX = 4352; }, 1},
        {"与市 beaten right of his place", 31, [] { Retainer().worldX = 4500; }, 1},
        {"与市 one stride short", 31, [] { Retainer().worldX = 4340; }, 2},
        {"the heroine far right of where 小夜 comes out", 33, [] { g_ScrollX = -4100; }, 1},
        {"the fade one step from black", 34, [] { g_EventScratch[kScratchGateFade] = 254; }, 2},
        {"the fade already black (a second run)", 34, [] { g_EventScratch[kScratchGateFade] = 255; }, 1},
        {"the view at the slide's end", 34, [] { g_ScrollX = 30; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Arrive(kChainedGate);
        g_ScrollX = -3796;
        g_EventScratch[kScratchGateCompanionShown] = 1;
        Companion().worldX = 4352;
        Retainer().worldX = 4200;
        g_EventStep[47] = c.step;
        g_EventActive = 1;
        // This runs last because it overrides the common values above, such as the scroll or 与市's
        // place.
        c.prepare();
        int ticks = 0;
        // Ten ticks are more than any case here needs, so a step that does not end shows up as a
        // wrong count.
        while (g_EventStep[47] == c.step && ticks < 10) {
            Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticksToEnd);
        if (c.step == 33) {
            EXPECT_EQ(g_HeroineSprite.v[2].v, 0.625f) << "she falls to her knees";
            // The key is held again as the step ends, so a press cannot cut into the slide and
            // fade of step 34.
            EXPECT_EQ(g_AdvanceLock, 1);
        }
        if (c.step == 34) {
            // This holds whichever end came first: the alpha on the screen matches the counter
            // even in the tick that leaves the step.
            EXPECT_EQ(FadeAlpha(), g_EventScratch[kScratchGateFade]);
        }
    }
}

}  // namespace
