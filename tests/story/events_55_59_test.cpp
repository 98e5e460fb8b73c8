// From the shore town to the heart of 虚ろ城: 雷蔵's duel and her walk on along the shore, the chains
// of 鎖の門, and the guardians 青嵐, 紅蓮 and 白露. Each is played from where a player comes upon it,
// reading each line; then its steps one tick at a time, and the cases a player can bring about.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bosses/boss_protocol.h"
#include "bosses/bosses09_14_raizo_gado.h"
#include "bosses/bosses20_24_jin_seiran.h"
#include "bosses/bosses25_27_guren_hakuro_kokuyo.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "event_play.h"
#include "field/control_modes.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/weapons.h"
#include "story/events/events_55_59_beyond_the_gate.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "story/shown_text.h"
#include "support/call_record.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::EventPlay;
using testing_support::ExpectedLine;
using testing_support::SleepsOf;
using testing_support::SoundLoadCall;
using Scene = testing_support::SceneSteps;

int FadeAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }
// The shift picks the channel of the packed colour: 24 alpha, 16 red, 8 green, 0 blue. With
// 0xFF8080FF, a shift of 16 gives 128.
int Channel(const Sprite& s, int shift) { return static_cast<int>((s.v[0].diffuse >> shift) & 0xFF); }
// A cell is flipped by swapping its left and right texture edges, so the left corner then holds
// the larger u, as with 0.124 against 0.
bool MirroredCell(const Sprite& s) { return s.v[0].u > s.v[1].u; }

BossRecord& Challenger() { return g_BossRec09; }

using testing_support::Arrival;
using testing_support::PlayCase;
using testing_support::StepCase;

// Where a player comes upon each event: its map, the story flags set before it, her scroll and top,
// and the blade in her hand: 迅's in the shore town, the blood blade from the shore's shrine on.
const Arrival kShoreTown{108, kFlagRivalLastFormBeaten, -84, 320, kWeaponRedEdge};  // in at the town's left end
const Arrival kChainedGate{124, kFlagShoreDuelWon, -84, 288, kWeaponBloodDrinker};  // in from the castle's outer works
const Arrival kCastleHall{126, kFlagChainsCut, -84, 288,
                          kWeaponBloodDrinker};  // as the run through the gate leaves her
const Arrival kGuardiansHall{132, kFlagFirstGuardianBeaten, -84, 288, kWeaponBloodDrinker};  // in from the gallery
// Event 59 has its own arrival although it shares map 132 with event 58: the newest flag selects
// the event, and at -2444 she is already within its reach.
const Arrival kThirdGuardian{132, kFlagSecondGuardianBeaten, -2444, 288,
                             kWeaponBloodDrinker};  // walked up the hall past the wall

class BeyondTheGate : public EventPlay {
protected:
    // Event progress is held in globals, so what an earlier test left has to be put back before
    // the next arrival.
    void SetUp() override {
        EventPlay::SetUp();
        ResetStoryState();
    }
    // Hides the base's version to fix the control mode, so the arrivals in these tests all use the
    // later heroine.
    static void Arrive(const Arrival& a) { EventPlay::Arrive(a, kControlModeLater); }
};

// ---- each event from where a player comes upon it ----------------------------------------------------

// clang-format off
const PlayCase kPlays[] = {
    {"雷蔵's duel", 55, kShoreTown, kFlagShoreDuelWon,
     {{1, {{1, 49}, {0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}}},
      {11, {{0, 3}, {1, 49}, {0, 3}, {1, 49}, {0, 3}, {0, 3}, {0, 3}}}},
     {10, &g_BossRec09.stats.hp, 17, kMusicFightRival}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -816.0f) << "where she walked up to";
         EXPECT_EQ(g_GameFrameNo, 112) << "walked on to the town's far end and out onto the castle road";
         EXPECT_EQ(g_ScrollX, -128.0f) << "where the castle road begins";
         // Seven lines from step 11 end at 17; step 18 is the walk on, and the flag is set without
         // a further step.
         EXPECT_EQ(g_EventStep[55], 18);
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(BoxTop(g_HeroineSprite), 320.0f) << "on the ground all the way";
     }},
    {"the chains of 鎖の門", 56, kChainedGate, kFlagChainsCut, {{1, {{0, 3}}}, {3, {{0, 3}}}}, {}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -4020.0f) << "where she walked up to";
         EXPECT_EQ(g_GameFrameNo, 126) << "into 虚ろ城";
         EXPECT_EQ(g_ScrollX, -84.0f);
         EXPECT_EQ(FadeAlpha(), 255) << "a black screen";
         EXPECT_EQ(SleepsOf(2000), 1);
         EXPECT_EQ(Scene::CallsStartingWith(EffectPlayCall(kSoundSlotSlash)), 1) << "one swing";
         EXPECT_EQ(g_EventScratch[kScratchBeyondGateSwingTick], 0) << "the swing's count put back";
         // The castle's first hall is set up on the next tick, and 青嵐's scene begins in it at once,
         // fading in from the black the gate left.
         Scene::Tick();
         // An even number is a map still to be set up and the odd one after it the same map
         // running, so 126 becomes 127 here.
         EXPECT_EQ(g_GameFrameNo, 127);
         EXPECT_EQ(g_EventActive, 1);
         EXPECT_EQ(g_EventStep[57], 0);
         EXPECT_EQ(FadeAlpha(), 254);
     }},
    {"青嵐", 57, kCastleHall, kFlagFirstGuardianBeaten,
     {{1, {{0, 3}}},
      {3, {{1, 7}, {0, 19}, {1, 7}, {0, 19}, {1, 7}, {1, 7},  {1, 7}, {0, 19}, {1, 7},
           {0, 3}, {1, 7},  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {0, 3}, {1, 7},  {1, 7},
           {0, 3}, {1, 7},  {0, 3}, {1, 7},  {1, 7}, {0, 19}, {1, 7}, {0, 3},  {1, 7}}},
      {32, {{1, 7}, {1, 7}, {0, 3}}}},
     {31, &g_BossRec20.stats.hp, 12, kMusicFightHostage}, [](const std::map<int, float>& scrollAt) {
         // Read at step 3, not 1: in this event her first line comes before the walk.
         EXPECT_EQ(scrollAt.at(3), -648.0f) << "where she walked up to";
         EXPECT_EQ(FadeAlpha(), 0) << "the castle faded in";
         EXPECT_EQ(SleepsOf(1000), 1) << "the pause once it is clear";
         // The last line is step 34, the third of those from 32, and the step rests one past it.
         EXPECT_EQ(g_EventStep[57], 35);
         EXPECT_EQ(BoxTop(g_HeroineSprite), 320.0f) << "down on the hall's floor";
     }},
    {"紅蓮", 58, kGuardiansHall, kFlagSecondGuardianBeaten,
     {{1, {{0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3},
           {1, 16}}},
      {17, {{0, 3}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {1, 16}, {1, 16}, {0, 3}, {1, 16}, {0, 3}, {0, 3}}}},
     {16, &g_BossRec25.stats.hp, 19, kMusicFightGuren}, [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -460.0f) << "where she walked up to"; EXPECT_EQ(g_EventStep[58], 28); }},
    {"白露", 59, kThirdGuardian, kFlagThirdGuardianBeaten,
     {{1, {{0, 3}, {1, 17}, {1, 17}, {1, 17}, {0, 3}, {1, 17}, {0, 3}}},
      {10, {{1, 17}, {0, 3}, {1, 17}, {0, 3}, {1, 17}, {0, 3}, {1, 17}, {0, 3}}}},
     {9, &g_BossRec25.stats.hp, 16, kMusicFightHakuro}, [](const std::map<int, float>& scrollAt) {
         // Events 57 and 58 rest one past their last line, but this one goes back to 0, so its end
         // can't be told from its step.
         EXPECT_EQ(scrollAt.at(1), -3700.0f) << "where she walked up to"; EXPECT_EQ(g_EventStep[59], 0) << "its step back at its start"; }},
};
// clang-format on

class BeyondTheGatePlays : public BeyondTheGate, public ::testing::WithParamInterface<PlayCase> {};

// Shared course of the five events: arrive, read the lines until the flag is set, then compare
// what was shown and what is left behind. The callback runs on the ticks of the fight step; it
// checks the start on the first tick and ends the fight on the third.
TEST_P(BeyondTheGatePlays, PlaysFromWhereSheComesUponItToItsFlag) {
    const PlayCase& c = GetParam();
    Arrive(c.from);
    const PlayedToFlag p = PlayToFlag(c.event, c.endFlag, c.fight.step, [&](int fightTick) {
        if (fightTick == 1) {
            EXPECT_EQ(g_BossBattle, 1) << "the name plate is up";
            EXPECT_EQ(g_BgmId, c.fight.tuneId);
            EXPECT_EQ(PrimaryTune(), c.fight.tune);
            // The maximum is taken from the opponent's record at the start, so on this tick the
            // two are still equal.
            EXPECT_EQ(g_BossMaxHp, *c.fight.opponentHp);
            EXPECT_EQ(SleepsOf(3000), 1);
        } else if (fightTick == 3) {
            // By the third tick the control has gone back to her; setting the hit points to 0 now
            // must end the fight with no further fight tick, which the count of 3 below confirms.
            EXPECT_EQ(g_EventActive, 0) << "she fights";
            *c.fight.opponentHp = 0;
        }
    });
    ASSERT_TRUE(p.done) << "held in step " << g_EventStep[c.event];
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    ExpectLines(c.event, testing_support::RunsOfLines(c.lineRuns));
    // The chains have no opponent: their fight entry is empty and the pointer null, so these
    // checks are passed over.
    if (c.fight.opponentHp) {
        EXPECT_EQ(p.fightTicks, 3) << "the fight ended as the opponent fell";
        EXPECT_EQ(g_BossBattle, 0);
        EXPECT_EQ(g_BgmId, c.fight.tuneId) << "the fight's tune plays on";
    }
    // Comes after the shared checks because the case for event 56 runs one more tick, which starts
    // event 57 and makes g_EventActive 1 again.
    c.leaves(p.scrollAt);
    // Holds for the three guardians, who are beaten without her leaving the map. After event 55
    // the number is 112 and after 56 it is 127, against 109 and 125 here, so those two skip this.
    if (g_GameFrameNo == c.from.map + 1) {
        ExpectCalledNoMore(c.event);
        EXPECT_EQ(g_EventActive, 0);
    }
}
// Names must be unique within the suite; one play per event makes the event number enough, as in
// Event55.
INSTANTIATE_TEST_SUITE_P(BeyondTheGate, BeyondTheGatePlays, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// ---- the steps, one tick each ----------------------------------------------------------------------

const StepCase kSteps[] = {
    {"event 55: she walks right 4 px a tick and 雷蔵 turns to her", 55, kShoreTown, 0, [] { g_ScrollX = -400; },
     [] {
         // The view falls as she walks right, so 4 px on from -400 is -404.
         EXPECT_EQ(g_ScrollX, -404.0f);
         EXPECT_EQ(g_EventStep[55], 0);
         EXPECT_EQ(g_HeroineSprite.v[0].v, 0.375f) << "the later heroine's walk row";
         // Left edge 0.124 and right edge 0 make the cell mirrored. His place on screen is his
         // world place plus the view: 1228 - 404 = 824.
         EXPECT_EQ(Challenger().body.v[0].u, 0.124f) << "facing her";
         EXPECT_EQ(Challenger().body.v[1].u, 0.0f);
         EXPECT_EQ(BoxLeft(Challenger().body), 1228 - 404.0f) << "standing at his place in the world";
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 55: close to him he turns no more", 55, kShoreTown, 0,
     [] {
         g_ScrollX = -800;
         // The plain picture is put in first, so that a turn by the event would show as a mirrored
         // cell.
         SetSpriteUV(Challenger().body, 0, 0.125f, 0.25f, 0.375f);
     },
     [] {
         EXPECT_EQ(g_ScrollX, -804.0f);
         EXPECT_FALSE(MirroredCell(Challenger().body)) << "the set-up's picture";
     }},
    {"event 55: begun past the spot, the walk ends at once and he keeps his picture", 55, kShoreTown, 0,
     [] {
         // -900 is already beyond the -816 where the walk ends, so she must neither move on nor be
         // drawn back.
         g_ScrollX = -900;
         SetSpriteUV(Challenger().body, 0, 0.125f, 0.25f, 0.375f);
     },
     [] {
         EXPECT_EQ(g_ScrollX, -900.0f);
         EXPECT_EQ(g_EventStep[55], 1);
         EXPECT_EQ(g_AdvanceLock, 0);
         EXPECT_FALSE(MirroredCell(Challenger().body));
     }},
    {"event 55: the duel starts", 55, kShoreTown, 9, [] { g_ScrollX = -816; },
     [] {
         // The whole start happens in the one tick of step 9: plate, tune, maximum, pause and the
         // move to step 10.
         EXPECT_EQ(g_EventStep[55], 10);
         EXPECT_EQ(g_BossBattle, 1);
         EXPECT_EQ(g_BgmId, 17);
         EXPECT_EQ(g_BossMaxHp, 99999);
         EXPECT_EQ(Scene::CallsStartingWith(SoundLoadCall(kSoundSlotTune) + std::string(kMusicFightRival)), 1);
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 3000"), 1);
     }},
    {"event 55: a fight tick shows the readout and 雷蔵's face", 55, kShoreTown, 10,
     [] {
         g_ScrollX = -816;
         g_BossMaxHp = 99999;
         // Differs from the maximum so that the readout's two numbers can be told apart.
         Challenger().stats.hp = 1234;
     },
     [] {
         EXPECT_EQ(g_EventActive, 0);
         EXPECT_EQ(g_AdvanceLock, 1);
         bool readout = false;
         for (const auto& l : headless::TextLines()) readout |= l.x == 365 && l.y == 455 && l.text == "1234/99999";
         EXPECT_TRUE(readout);
         EXPECT_EQ(g_EventStep[55], 10);
     }},
    {"event 55: the duel ends as his hit points are gone", 55, kShoreTown, 10,
     [] {
         g_ScrollX = -816;
         g_BossBattle = 1;
         Challenger().stats.hp = 0;
         // The spear parts, her height and her attack are all set to what the ending must undo;
         // left at their rest values, the checks below would pass without it.
         for (std::int32_t& p : Challenger().partLive) p = 1;
         SetSpritePos(g_HeroineSprite, 300, 300);  // landing from a leap
         g_AttackHitActive = 1;
     },
     [] {
         EXPECT_EQ(g_EventStep[55], 11);
         EXPECT_EQ(g_EventActive, 1);
         EXPECT_EQ(g_AdvanceLock, 0);
         EXPECT_EQ(g_BossBattle, 0);
         for (std::int32_t p : Challenger().partLive) EXPECT_EQ(p, 0) << "his spear put away";
         EXPECT_EQ(g_AttackHitActive, 0) << "her attack put away";
         EXPECT_EQ(BoxTop(g_HeroineSprite), 320.0f) << "back on her row";
     }},
    {"event 55: the walk on ends at the town's far end", 55, kShoreTown, 18, [] { g_ScrollX = -7288; },
     [] {
         // The tick that reaches -7292 only moves her; the flag, the released control and the
         // road's map number all come in the next one.
         EXPECT_EQ(g_ScrollX, -7292.0f);
         EXPECT_EQ(g_EventFlags[kFlagShoreDuelWon], 0);
         EXPECT_EQ(BoxLeft(Challenger().body), 1228 - 7292.0f) << "雷蔵 still stands where he lost";
         Scene::Tick();
         EXPECT_EQ(g_EventFlags[kFlagShoreDuelWon], 1);
         EXPECT_EQ(g_EventActive, 0);
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(g_GameFrameNo, 112) << "on along the castle road";
     }},
    {"event 56: she stands once she is at the gate", 56, kChainedGate, 0, [] { g_ScrollX = -4020; },
     [] {
         EXPECT_EQ(g_EventStep[56], 1);
         EXPECT_EQ(g_HeroineSprite.v[0].u, 0.0f);
         EXPECT_EQ(g_HeroineSprite.v[1].u, 0.125f);
         EXPECT_EQ(g_HeroineSprite.v[0].v, 0.375f);
     }},
    {"event 56: the run goes 16 px a tick and ends in the dark", 56, kChainedGate, 4, [] { g_ScrollX = -4020; },
     [] {
         // Two moves of 16 px take -4020 to -4052, and the third tick turns the screen black at
         // once, with no fade between.
         EXPECT_EQ(g_ScrollX, -4036.0f);
         EXPECT_EQ(g_EventStep[56], 4);
         Scene::Tick();
         EXPECT_EQ(g_ScrollX, -4052.0f);
         EXPECT_EQ(FadeAlpha(), 0);
         Scene::Tick({vk::kX});
         EXPECT_EQ(FadeAlpha(), 255);
         EXPECT_EQ(g_EventStep[56], 5) << "a press as the run ends does nothing";
         EXPECT_EQ(g_GameFrameNo, 125) << "the gate's own way is still shut";
     }},
    {"event 56: into the castle after two seconds", 56, kChainedGate, 5, [] { g_ScrollX = -4052; },
     [] {
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 2000"), 1);
         EXPECT_EQ(g_EventFlags[kFlagChainsCut], 1);
         EXPECT_EQ(g_ScrollX, -84.0f);
         EXPECT_EQ(g_GameFrameNo, 126);
         EXPECT_EQ(g_EventActive, 0);
     }},
    {"event 57: the castle fades in one step a tick", 57, kCastleHall, 0, [] {},
     [] {
         // 255 when filled, 254 after arriving, 253 after the tick under test; the overlay's alpha
         // follows the count.
         EXPECT_EQ(g_EventFadeCountdown[3], 253) << "the set-up's tick and this one";
         EXPECT_EQ(FadeAlpha(), 253);
         EXPECT_EQ(g_EventStep[57], 0);
     }},
    {"event 57: clear, the pause, then her first line", 57, kCastleHall, 0, [] { g_EventFadeCountdown[3] = 0; },
     [] {
         // At count 0 the pause and the move to step 1 happen in the same tick, and the key is
         // released for the line.
         EXPECT_EQ(g_EventStep[57], 1);
         EXPECT_EQ(FadeAlpha(), 0);
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 1000"), 1);
         EXPECT_EQ(g_AdvanceLock, 0);
     }},
    {"event 57: 青嵐's last word arms the fade again", 57, kCastleHall, 32, [] { g_EventFadeCountdown[3] = 0; },
     [] {
         // The countdown that brought the castle into view also serves 青嵐's fading, so it has to
         // be filled again in step 32, before step 33 counts it down.
         EXPECT_EQ(g_EventFadeCountdown[3], 255);
         EXPECT_EQ(ShownText(), StoryTextOf(57, 32));
     }},
    {"event 59: it runs on once begun, wherever she stands", 59, kThirdGuardian, 3, [] { g_ScrollX = -2000; },
     [] { EXPECT_EQ(ShownText(), StoryTextOf(59, 3)); }},
};

class BeyondTheGateSteps : public BeyondTheGate, public ::testing::WithParamInterface<StepCase> {};

// The arrival's set-up runs first, then the step and the case's own changes go in on top, so that
// the set-up can't overwrite them.
TEST_P(BeyondTheGateSteps, OneTickOfTheStep) {
    const StepCase& c = GetParam();
    Arrive(c.at);
    TickAtStep(c.event, c.step, c.prepare);
    c.check();
}
// No name generator here: several cases share an event number, so the default running numbers keep
// the names apart.
INSTANTIATE_TEST_SUITE_P(BeyondTheGate, BeyondTheGateSteps, ::testing::ValuesIn(kSteps));

// ---- what a player can bring about ------------------------------------------------------------------

// The long swing at the chains stands 62 ticks with its cut beside her and one sound; presses during
// it, on its last tick included, pass nothing: the line after the cut is always shown.
TEST_F(BeyondTheGate, TheSwingStandsItsTicksAndNoPressPassesIt) {
    Arrive(kChainedGate);
    g_ScrollX = -4020;
    g_EventStep[56] = 2;
    g_EventActive = 1;
    // Drops what the arrival recorded, so the single sound counted below belongs to the swing.
    headless::ClearCalls();
    int ticks = 0;
    bool press = false;  // a fresh press on every second tick, the last one included
    while (g_EventStep[56] == 2 && ticks < 100) {
        // press starts false, so the keys fall on even ticks; tick 62 is one of them, which puts a
        // press on the last tick.
        Tick(press ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
        press = !press;
        ++ticks;
        // On the tick that leaves the step the pose is no longer promised, so it is not checked.
        if (g_EventStep[56] != 2) break;
        EXPECT_EQ(g_HeroineSprite.v[0].v, 0.5f) << "the swing pose, tick " << ticks;
        EXPECT_EQ(BoxLeft(g_AttackSprite), BoxLeft(g_HeroineSprite));
        EXPECT_EQ(BoxRight(g_AttackSprite), BoxRight(g_HeroineSprite) + 32);
        EXPECT_EQ(BoxTop(g_AttackSprite), BoxTop(g_HeroineSprite));
        EXPECT_EQ(BoxBottom(g_AttackSprite), BoxBottom(g_HeroineSprite));
        EXPECT_EQ(g_AttackSprite.v[0].v, 0.4375f);
        EXPECT_EQ(DrawsWith(g_AttackEffectTexture), 1) << "the cut drawn, tick " << ticks;
    }
    EXPECT_EQ(ticks, 62);
    EXPECT_EQ(CallsStartingWith(EffectPlayCall(kSoundSlotSlash)), 1);
    EXPECT_EQ(g_EventStep[56], 3) << "the line after the cut is not passed";
    // The count has to be back at 0, or a later swing would begin part way through.
    EXPECT_EQ(g_EventScratch[kScratchBeyondGateSwingTick], 0);
    headless::ClearTextLines();
    Tick();
    EXPECT_EQ(ShownText(), StoryTextOf(56, 3));
    EXPECT_EQ(g_AdvanceLock, 0) << "the line gives the key back";
}

// Each beaten guardian fades on its own countdown while its last word stays up: pale blue to white,
// 0.2 px up a tick, alpha down to 1 over 255 ticks; the talk goes on the tick after, and the key is
// locked until then. After a game over (or a load) a second run of the story fades them again.
struct FadeCase {
    int event;
    Arrival at;
    // The step whose words stay up during the fade; the step before it fills the countdown and the
    // step after it is her line.
    int fadeStep;
    int countdown;
    BossRecord* record;
};
TEST_F(BeyondTheGate, EachGuardianFadesAwayOnItsOwnCountdownEveryRun) {
    const FadeCase cases[] = {
        {57, kCastleHall, 33, 3, &g_BossRec20},
        {58, kGuardiansHall, 25, 4, &g_BossRec25},
        {59, kThirdGuardian, 16, 5, &g_BossRec25},
    };
    for (const FadeCase& c : cases) {
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(testing::Message() << "event " << c.event << " run " << run);
            // Without this the second run would start from the event state the first one left
            // behind.
            if (run == 1) ResetStoryState();  // what the game over and every load do
            Arrive(c.at);
            g_EventActive = 1;
            // One tick in the step before is needed because that step fills the countdown, as the
            // step case for event 57 shows; jumping straight to the fade would miss it.
            g_EventStep[c.event] = c.fadeStep - 1;  // the last word before the fade
            Tick();
            g_EventStep[c.event] = c.fadeStep;
            const float y = c.record->worldY;
            headless::ClearTextLines();
            Tick();
            EXPECT_EQ(Channel(c.record->body, 24), 255);
            EXPECT_EQ(Channel(c.record->body, 16), 128) << "pale blue at first";
            EXPECT_EQ(Channel(c.record->body, 8), 128);
            EXPECT_EQ(Channel(c.record->body, 0), 255);
            int ticks = 1;
            bool press = true;
            while (g_EventStep[c.event] == c.fadeStep && ticks < 400) {
                EXPECT_EQ(ShownText(), StoryTextOf(c.event, c.fadeStep));
                EXPECT_EQ(g_AdvanceLock, 1);
                headless::ClearTextLines();
                Tick(press ? std::initializer_list<std::uint8_t>{vk::kX} : std::initializer_list<std::uint8_t>{});
                press = !press;
                ++ticks;
            }
            // 255 ticks carry the alpha from 255 to 1, one step each, and the 256th moves the step
            // on.
            EXPECT_EQ(ticks, 256);
            EXPECT_EQ(g_EventStep[c.event], c.fadeStep + 1) << "no press passed the last word";
            EXPECT_EQ(Channel(c.record->body, 24), 1);
            EXPECT_EQ(Channel(c.record->body, 16), 255) << "white at the end";
            // 255 ticks of 0.2 px make 51; the tolerance takes up the rounding of repeated float
            // additions.
            EXPECT_NEAR(c.record->worldY, y - 51, 0.05);
            // Locked for this tick as well, so a press made as the fade ends can't carry her past
            // the next line.
            EXPECT_EQ(g_AdvanceLock, 1) << "not even on the tick the fade ends";
            headless::ClearTextLines();
            Tick();
            EXPECT_EQ(ShownText(), StoryTextOf(c.event, c.fadeStep + 1));
            EXPECT_EQ(g_AdvanceLock, 0) << "her line after it gives the key back";
        }
    }
}

// 白露's event waits for her at -2444; until then the hall is hers to walk.
TEST_F(BeyondTheGate, TheThirdGuardianWaitsUntilSheComesFarEnough) {
    // 44 px short of the start, the arrival leaves the event asleep.
    Arrive({132, kFlagSecondGuardianBeaten, -2400, 288, kWeaponBloodDrinker});
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_EventStep[59], 0);
    g_ScrollX = -2444;
    Tick();
    EXPECT_EQ(g_EventActive, 1);
    // The walk takes its first 4 px in the same tick the event begins.
    EXPECT_EQ(g_ScrollX, -2448.0f) << "she walks up to 白露";
}

}  // namespace
