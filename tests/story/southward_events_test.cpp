// From 宗玄's word at 岩屋の関 to the blast at 鎖の門: 宗玄 waiting at the checkpoint, 小夜 joining
// her, the road below the tower, 宗玄 in the shore town, his test at the top of 潮鳴りの塔, and 与市
// at the chained gate. Each is played from where a player comes upon it, reading each line; then
// its steps one at a time, and the cases a player can bring about.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bosses/boss10_sogen.h"
#include "engine/input.h"
#include "bosses/boss_protocol.h"
#include "bosses/bosses07_11_gantetsu_sayo.h"
#include "bosses/bosses13_yoichi.h"
#include "platform/headless/headless.h"
#include "platform/headless/sound_control.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/tile_layers.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/story_reset.h"
#include "story/shown_text.h"
#include "event_play.h"

namespace {

using testing_support::EventPlay;
using testing_support::ExpectedLine;

// The scene's own steps for the tables' checks, which stand outside the fixture.
struct Scene : testing_support::FieldScene {
    using FieldScene::CallsStartingWith;
    using FieldScene::DrawsWith;
    using FieldScene::Tick;
};

// These helpers rely on the quad's corner order: corner 0 carries the left and top edges and
// corner 2 the right edge, all in screen pixels. A figure's world x is its screen x minus
// g_ScrollX.
float Left(const Sprite& s) { return s.v[0].x; }
float Right(const Sprite& s) { return s.v[2].x; }
float Top(const Sprite& s) { return s.v[0].y; }
// The alpha is the top byte of the packed colour, so a diffuse of 0xFF000000 gives 255, full
// cover.
int FadeAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }
// The heroine's picture faces left when its cell is drawn mirrored.
bool MirroredCell(const Sprite& s) { return s.v[0].u > s.v[1].u; }

// These accessors return references to the game's own globals, so a case can both place a figure
// through them before a tick and read it back afterwards.
BossRecord& Master() { return g_BossRec10; }
Boss11Record& Companion() { return g_BossRec11; }
BossRecord& Retainer() { return g_BossRec13; }
Sprite& DaughterProp() { return g_EventActorQuads[1]; }

// Where a player comes upon each event: its map, the flags set before it, her scroll and top.
struct Arrival {
    int map;
    // In the table of plays this is one below the flag the event sets, so the event is still due
    // on arrival: event 42 starts with flags 0 to 53 and ends by setting 54.
    int lastFlag;  // flags 0 to this one are set
    // The heroine's left edge is kept at screen x 300, so her world x is 300 minus the scroll. A
    // scroll of -52 puts her at 352, and a more negative value puts her further right.
    float scroll;
    float top = 320;
};
const Arrival kMasterAtTheCheckpoint{80, 53, -52};     // up from the tower's top floor
const Arrival kDaughterAtTheCheckpoint{80, 54, -1620};  // through the passage past the wall
// Her top is 96 px above the usual 320 here, so this arrival starts in the air and the play has to
// bring her down.
const Arrival kFootOfTheTower{76, 55, -2292, 224};      // out of the tower's lowest floor
const Arrival kShoreTown{108, 56, -6696};               // walked up to where 宗玄 catches them
const Arrival kTopOfTheTower{110, 57, -2804};           // the climb coming out in the upper hall
const Arrival kChainedGate{124, 59, -84, 288};          // in from the castle's outer works

class SouthwardEvents : public EventPlay {
protected:
    // The tests that loop over several cases also call this by hand, because the framework sets
    // the fixture up just once per test and the flags, steps and scratch slots of one case would
    // leak into the next.
    void SetUp() override {
        EventPlay::SetUp();
        ResetStoryState();
    }
    static void Arrive(const Arrival& a) { EnterMap(a.map, a.lastFlag, a.scroll, a.top); }

    // Every distinct text the window showed, in order, with the face beside it.
    std::vector<ExpectedLine> TextsShown(int event) const {
        std::vector<ExpectedLine> out;
        std::string last;
        for (const auto& l : shown) {
            // A line stays on the window for many ticks, so a run of equal records counts as one
            // text, with the face of its first record. Only neighbours are compared: a text that
            // returns after a different one is listed again.
            if (l.text == last) continue;
            last = l.text;
            // KeyOf answers with the lowest step holding this text, so two steps of an event with
            // the same wording would both be reported as the first of them.
            const std::string key = KeyOf(event, l.text);
            // Only a key made wholly of digits becomes a step number: "12" gives 12, while "12/0"
            // (a step with variants) or the message for an unknown text gives -1, which matches no
            // expected step.
            out.push_back({key.find_first_not_of("0123456789") == std::string::npos ? std::stoi(key) : -1, l.sheet,
                           l.cell});
        }
        return out;
    }
    void ExpectTexts(int event, const std::vector<ExpectedLine>& expected) const {
        const std::vector<ExpectedLine> got = TextsShown(event);
        // The steps are gathered so that a wrong count prints the whole sequence, which shows
        // where a line was skipped or added.
        std::string steps;
        for (const auto& l : got) steps += " " + std::to_string(l.step);
        // The sizes must agree before the loop indexes both lists. A fatal failure leaves only
        // this function, so the calling test still runs its remaining checks.
        ASSERT_EQ(got.size(), expected.size()) << "texts shown by event " << event << ":" << steps;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].step, expected[i].step) << "text " << i;
            EXPECT_EQ(got[i].sheet, expected[i].sheet) << "step " << expected[i].step;
            EXPECT_EQ(got[i].cell, expected[i].cell) << "step " << expected[i].step;
        }
    }
    static int Plays(int slot) { return CallsStartingWith("SoundPlay secondary slot=" + std::to_string(slot) + " "); }
};

// ---- each event from where a player comes upon it ----------------------------------------------------

struct PlayCase {
    const char* name;
    int event;
    Arrival from;
    int endFlag;
    // Lines within a run belong to consecutive steps, and a gap between runs is a step without
    // text. Event 42 has ten faces from step 1, so steps 1 to 10, then one at 12; step 11 is the
    // walk off.
    std::vector<std::pair<int, std::vector<std::pair<int, int>>>> lineRuns;  // first step, faces
    // The default of -1 matches no step, so an event without a fight plays through untouched.
    int fightStep = -1;  // the opponent's hit points are struck to 0 three ticks into this step
    // Checks of the scene as the event leaves it. The argument maps a step to the scroll seen when
    // that step was first reached.
    std::function<void(const std::map<int, float>& scrollAt)> leaves;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

// When an event gains or loses a step, the run starts, the fight step and the final step must move
// together. In event 43 the 38 faces fill steps 1 to 38, the walk is step 39, and the scene ends
// in step 40.
const PlayCase kPlays[] = {
    {"宗玄 at the checkpoint", 42, kMasterAtTheCheckpoint, 54,
     {{1, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}}}, {12, {{0, 3}}}},
     -1,
     [](const std::map<int, float>& scrollAt) {
         // The scroll at the first sight of step 1 is where the walk of step 0 stopped; here it
         // puts her at world x 1104.
         EXPECT_EQ(scrollAt.at(1), -804.0f) << "she walked up to him";
         EXPECT_LE(Master().worldX, 320.0f) << "he walked off to the left";
         // Together the two bounds are one stride wide: at 4 px a tick, the first position at or
         // below 320 must still lie above 316, so a larger value means he stopped early and a
         // smaller one that he walked on too long.
         EXPECT_GT(Master().worldX, 316.0f);
         EXPECT_TRUE(MirroredCell(Master().body)) << "walking left";
     }},
    {"小夜 joins her", 43, kDaughterAtTheCheckpoint, 55,
     {{1, {{2, 8},  {0, 3}, {2, 10}, {0, 3},  {2, 10}, {2, 8},  {0, 3},  {2, 10}, {2, 8}, {0, 3},  {2, 8}, {0, 3},  {0, 3},
           {2, 8},  {0, 3}, {2, 8},  {2, 10}, {2, 10}, {2, 8},  {2, 10}, {0, 3},  {2, 8}, {0, 3},  {2, 10}, {2, 10},
           {0, 3},  {2, 10}, {0, 3}, {2, 10}, {0, 3},  {2, 10}, {2, 8},  {0, 3},  {0, 3}, {2, 8},  {0, 3}, {2, 10},
           {2, 8}}}},
     -1,
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -2188.0f) << "she walked up to the two";
         EXPECT_TRUE(SpritesOverlap(g_HeroineSprite, DaughterProp())) << "小夜 came over to her";
         // She starts the walk at world x 2556, so anything below that shows she moved left
         // towards the heroine.
         EXPECT_LT(g_EventActorPos[1].x, 2556.0f);
         EXPECT_EQ(g_EventStep[43], 40);
     }},
    {"at the foot of the tower", 44, kFootOfTheTower, 56, {{0, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}}}}, -1,
     [](const std::map<int, float>&) {
         // The tower lets her out above the road: she comes down as they talk, not after.
         EXPECT_GT(Top(g_HeroineSprite), 288.0f) << "held in the air where the tower put her out";
         EXPECT_EQ(g_EventStep[44], 5);
     }},
    {"宗玄 in the shore town", 45, kShoreTown, 57,
     {{1, {{0, 3}, {2, 10}, {0, 3}, {2, 10}, {0, 3}, {2, 10}}},
      {8, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {2, 10}, {0, 56}, {0, 56}, {2, 10}, {0, 3}, {0, 56}}},
      {22, {{0, 3}, {2, 10}, {0, 3}}}},
     -1,
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -7208.0f);
         // The gap of 16 px is where her step out ends: the heroine's right edge is at screen x
         // 332, so 小夜's left edge comes to 348, world x 7556.
         EXPECT_GE(Left(Companion().body), Right(g_HeroineSprite) + 16) << "小夜 stepped out ahead of her";
         EXPECT_LE(Right(Master().body), 0.0f) << "宗玄 walked out of view to the left";
         EXPECT_TRUE(MirroredCell(g_HeroineSprite)) << "she turned to him";
         EXPECT_EQ(g_EventScratch[41], 1);
     }},
    {"宗玄's test", 46, kTopOfTheTower, 58,
     {{2, {{0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 56}, {0, 3}, {0, 56}, {0, 3}, {0, 56}, {0, 3},
           {0, 56}, {0, 56}, {0, 3}, {0, 56}, {2, 10}}},
      {21, {{0, 56}}}, {24, {{0, 56}, {0, 3}}}, {27, {{2, 10}, {0, 3}}}},
     23,
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -3732.0f);
         EXPECT_EQ(g_EventStep[46], 30);
         EXPECT_TRUE(SpritesOverlap(Companion().body, g_HeroineSprite)) << "小夜 came back to her";
         EXPECT_EQ(g_BossBattle, 0);
         EXPECT_EQ(g_BgmId, 126) << "the fight's tune";
         EXPECT_EQ(Master().partLive[0], 0);
         EXPECT_EQ(Master().partLive[1], 0);
     }},
    {"与市 at the chained gate", 47, kChainedGate, 60,
     {{2, {{0, 3}, {0, 48}, {0, 3}, {0, 48}}},
      {7, {{2, 12}, {0, 3}, {0, 48}, {2, 12}, {0, 48}, {0, 48}, {0, 3}, {0, 48}}},
      {17, {{0, 48}, {0, 3}, {0, 48}, {0, 3}}},
      {23, {{0, 48}, {0, 3}, {0, 48}, {0, 18}, {0, 48}, {0, 3}, {0, 48}, {0, 48}, {0, 3}, {0, 19}}},
      {34, {{0, 18}}}},
     16,
     [](const std::map<int, float>& scrollAt) {
         EXPECT_EQ(scrollAt.at(1), -3796.0f);
         EXPECT_EQ(g_GameFrameNo, 80) << "on to 岩屋の関";
         // The new map has its own scroll; -856 sets the heroine down at world x 1156.
         EXPECT_EQ(g_ScrollX, -856.0f);
         EXPECT_EQ(Top(g_HeroineSprite), 320.0f);
         EXPECT_EQ(FadeAlpha(), 255) << "a black screen";
         EXPECT_EQ(g_BgmId, 129);
         EXPECT_EQ(g_BossBattle, 0);
         // This slot holds the fade level, so it has to agree with the overlay's alpha checked
         // above.
         EXPECT_EQ(g_EventScratch[43], 255);
         EXPECT_EQ(g_EventStep[47], 35);
     }},
};

class SouthwardPlays : public SouthwardEvents, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SouthwardPlays, PlaysFromWhereSheComesUponItToItsFlag) {
    const PlayCase& c = GetParam();
    Arrive(c.from);
    ASSERT_EQ(g_EventFlags[c.endFlag], 0);
    // Clearing here keeps calls made while the map was being set up out of the count of closing
    // pauses below.
    headless::ClearCalls();
    std::map<int, float> scrollAt;
    int fightTicks = 0;
    const bool done = PlayUntil(
        c.event, [&] { return g_EventFlags[c.endFlag] == 1; }, 20000,
        [&](int step) {
            // emplace keeps the first value for a key, so the map records the scroll on entry to a
            // step; plain assignment would leave the scroll of its last tick.
            scrollAt.emplace(step, g_ScrollX);
            // The counter goes up only in the fight step, thanks to the short circuit, and passes
            // 3 once, so the opponent is struck a single time after the fight has visibly begun.
            if (step != c.fightStep || ++fightTicks != 3) return;
            EXPECT_EQ(g_BossBattle, 1) << "the name plate is up";
            EXPECT_EQ(g_EventActive, 0) << "she fights";
            if (c.event == 46) Master().stats.hp = 0;
            else Retainer().stats.hp = 0;
        });
    ASSERT_TRUE(done) << "held in step " << g_EventStep[c.event];
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    std::vector<ExpectedLine> lines;
    for (const auto& [from, faces] : c.lineRuns) {
        // A run is unrolled into step numbers: a first step of 22 with three faces expects steps
        // 22, 23 and 24.
        int step = from;
        for (auto [sheet, cell] : faces) lines.push_back({step++, sheet, cell});
    }
    ExpectTexts(c.event, lines);
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1) << "the closing pause";
    // These checks read the live scene, so they must come before the extra tick below, which could
    // move or redraw the figures.
    c.leaves(scrollAt);
    // Once its flag is set the map calls it no more.
    const std::int32_t step = g_EventStep[c.event];
    Tick();
    EXPECT_EQ(g_EventStep[c.event], step);
}
// Test names may hold only letters, digits and underscores, which rules out the case names. The
// event number serves instead and must stay unique within the table.
INSTANTIATE_TEST_SUITE_P(Southward, SouthwardPlays, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "Event" + std::to_string(info.param.event); });

// ---- the steps, one tick each ----------------------------------------------------------------------

struct StepCase {
    const char* name;
    int event;
    Arrival at;
    int step;
    std::function<void()> prepare;  // after the map's set-up, before the tick
    // Runs after exactly one tick; a check that needs to see the step end ticks further by itself.
    std::function<void()> check;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Event 45's figures where its talk has them: 小夜 stepped out ahead, 宗玄 come in.
void ShoreTalk() {
    // With this scroll the heroine stands at world x 7508. 小夜 at 7556 is 16 px clear of her right
    // edge, and 宗玄 at 7240 is at screen x 32, inside the left edge.
    g_ScrollX = -7208;
    Companion().worldX = 7556;
    Master().worldX = 7240;
    g_EventScratch[41] = 1;
}
// Event 47's figures after the fight: 小夜 beside where 与市 stood, 与市 beaten to her left.
void AfterTheGateFight() {
    // The heroine is at world x 4096 with this scroll, so 与市 is at screen x 404 and 小夜 at 504.
    // Slot 45 at 1 means 小夜 is on the scene; it goes back to 0 when she is swept away.
    g_ScrollX = -3796;
    g_EventScratch[45] = 1;
    Companion().worldX = 4300;
    Retainer().worldX = 4200;
}

// Distances are written as one stride from a chosen start, so a changed speed shows up directly.
// Where a start is already at its goal, the tick tests how the step ends instead.
const StepCase kSteps[] = {
    {"event 42: she walks right 4 px a tick with her walk", 42, kMasterAtTheCheckpoint, 0, [] { g_ScrollX = -700; },
     [] {
         // The world scrolls left as she walks right: from -700 to -704 her world x goes from 1000
         // to 1004. That is well short of the stop at -804, so the step does not change.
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
         // A mirrored cell has its u edges swapped: corner 0 takes the right edge, 0.249, and
         // corner 1 the left edge, 0.125. An unmirrored one would have them the other way round.
         EXPECT_EQ(Master().body.v[0].u, 0.249f) << "his second frame, mirrored";
         EXPECT_EQ(Master().body.v[1].u, 0.125f);
         EXPECT_EQ(Master().body.v[2].v, 0.625f) << "his row of the sheet";
         EXPECT_EQ(Master().animCounter, 13);
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 42: the end gives the scene back and 宗玄 is gone at once", 42, kMasterAtTheCheckpoint, 13,
     [] { g_ScrollX = -804; },
     [] {
         EXPECT_EQ(g_EventFlags[54], 1);
         // It is the flag, not a later step number, that stops the event from running again.
         EXPECT_EQ(g_EventStep[42], 13) << "the step stays";
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 1000"), 1);
         EXPECT_EQ(Scene::DrawsWith(Master().texture), 0);
     }},
    {"event 43: 小夜 walks 2 px a tick to her, mirrored on her row", 43, kDaughterAtTheCheckpoint, 39,
     [] {
         g_ScrollX = -2188;
         g_EventScratch[40] = 6;
     },
     [] {
         EXPECT_EQ(g_EventActorPos[1].x, 2554.0f);
         EXPECT_EQ(DaughterProp().v[0].u, 0.249f);
         EXPECT_EQ(DaughterProp().v[0].v, 0.25f);
         // Slot 40 counts her walking ticks; at this count her second frame is drawn.
         EXPECT_EQ(g_EventScratch[40], 7);
         EXPECT_EQ(g_EventStep[43], 39);
     }},
    {"event 45: 小夜 keeps behind her while she walks, 宗玄 off the left edge", 45, kShoreTown, 0,
     [] { g_ScrollX = -7000; },
     [] {
         EXPECT_EQ(g_ScrollX, -7004.0f);
         // Her place is taken from the scroll after this tick's move: 300 + 7004 = 7304. Using the
         // scroll from before the move would leave her 4 px behind.
         EXPECT_EQ(Companion().worldX, 7304.0f) << "at screen x 300";
         // 6972 - 7004 = -32, so a figure 32 px wide is just out of view and will enter without a
         // jump.
         EXPECT_EQ(Master().worldX, 6972.0f) << "at screen x -32";
         EXPECT_EQ(g_EventScratch[41], 0) << "not shown yet";
     }},
    {"event 45: 小夜 steps out 2 px a tick once the walk is over", 45, kShoreTown, 0,
     [] {
         g_ScrollX = -7208;
         // This is the heroine's own world x, 300 + 7208, so 小夜 starts exactly behind her.
         Companion().worldX = 7508;
     },
     [] {
         EXPECT_EQ(g_ScrollX, -7208.0f);
         EXPECT_EQ(Companion().worldX, 7510.0f);
         EXPECT_EQ(g_EventScratch[41], 1);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 1);
     }},
    {"event 45: 宗玄 walks in 2 px a tick from the left edge", 45, kShoreTown, 7,
     [] {
         ShoreTalk();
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
         EXPECT_EQ(Companion().body.v[0].u, 0.124f);
     }},
    {"event 46: she arrives and 小夜 stands on her", 46, kTopOfTheTower, 0, [] { g_ScrollX = -3732; },
     [] {
         EXPECT_EQ(Companion().worldX, 4032.0f);
         EXPECT_EQ(g_EventStep[46], 1);
         EXPECT_EQ(g_AdvanceLock, 1);
     }},
    {"event 46: 小夜 withdraws 2 px a tick to the wall", 46, kTopOfTheTower, 20,
     [] {
         g_ScrollX = -3732;
         // One stride short of the wall: this tick brings her to 3040 with the step unchanged, and
         // only the next tick finds her there and moves on.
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
         EXPECT_EQ(Scene::CallsStartingWith("SoundLoad slot=0 DATA/A03.html"), 1);
         // The count covers this one tick, in which the step also loads the sound, raises the
         // battle flag and moves on to the fight.
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 3000"), 1);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 0) << "小夜 is out of the fight";
     }},
    {"event 46: the fight ends when his hit points are gone", 46, kTopOfTheTower, 23,
     [] {
         g_ScrollX = -3732;
         g_BossMaxHp = 82000;
         g_BossBattle = 1;
         // With his hit points already at 0, the first tick of the fight step has to end the
         // fight. Both blades are set live so that the check can see both being put away.
         Master().stats.hp = 0;
         Master().partLive[0] = Master().partLive[1] = 1;
     },
     [] {
         EXPECT_EQ(g_EventStep[46], 24);
         EXPECT_EQ(g_EventActive, 1);
         EXPECT_EQ(g_BossBattle, 0);
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(Master().partLive[0], 0);
         EXPECT_EQ(Master().partLive[1], 0) << "his second blade is put away too";
     }},
    {"event 46: his word waits until both stand at y 320", 46, kTopOfTheTower, 24,
     [] {
         g_ScrollX = -3732;
         g_EventActive = 1;
         Master().worldY = 200;
         // Clearing the fall state makes him drop from rest, so the 120 px down to y 320 do not
         // depend on earlier motion.
         Master().fall = {};
     },
     [] {
         EXPECT_EQ(g_AdvanceLock, 1) << "he is still coming down";
         // The limit of 60 ticks turns a word that is never released into a failed check instead
         // of an endless loop.
         for (int i = 0; i < 60 && g_AdvanceLock == 1; ++i) Scene::Tick();
         EXPECT_EQ(Master().worldY, 320.0f);
         EXPECT_EQ(g_AdvanceLock, 0);
     }},
    {"event 46: his word goes on once both stand, though the fight left them on a raised floor", 46,
     kTopOfTheTower, 24,
     [] {
         g_ScrollX = -3732;
         g_EventActive = 1;
         const float herLeft = 300 - g_ScrollX;
         // Both edges of each 32 px figure are covered, since one may straddle two columns. The
         // right edge is x + 31: for her, 4032 and 4063 both fall in column 126, while x + 32
         // would reach column 127.
         for (float x : {Master().worldX, Master().worldX + 31, herLeft, herLeft + 31})
             g_GroundMap[10][static_cast<int>(x) / 32] = kGroundWall;
         Master().worldY = 200;
         Master().fall = {};
         // She is placed already standing: row 10 begins at y 320, so a figure 32 px tall resting
         // on it has its top at 288. Only 宗玄 has to fall.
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
         g_EventScratch[45] = 1;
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
         EXPECT_EQ(Scene::CallsStartingWith("SoundLoad slot=0 DATA/A06.html"), 1);
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 3000"), 1);
     }},
    {"event 47: the charges go off ten times at once", 47, kChainedGate, 21, AfterTheGateFight,
     [] {
         // The space after the number ends the match there, so a slot such as 260 could not be
         // counted as 26.
         EXPECT_EQ(Scene::CallsStartingWith("SoundPlay secondary slot=26 "), 10);
         EXPECT_EQ(g_EventStep[47], 22);
     }},
    {"event 47: 小夜 is swept 16 px a tick into where he stood and is gone", 47, kChainedGate, 22,
     AfterTheGateFight,
     [] {
         EXPECT_EQ(Companion().worldX, 4316.0f);
         for (int i = 0; i < 10 && g_EventStep[47] == 22; ++i) Scene::Tick();
         EXPECT_EQ(g_EventStep[47], 23);
         EXPECT_EQ(g_EventScratch[45], 0);
         EXPECT_EQ(Scene::DrawsWith(Companion().texture), 0);
         EXPECT_EQ(Retainer().body.v[0].v, 0.125f);
     }},
    {"event 47: the smoke hangs five seconds once", 47, kChainedGate, 23, AfterTheGateFight,
     [] {
         Scene::Tick();
         // Two ticks have run by now and the pause is still counted once; slot 44 at 1 records
         // that it has been made.
         EXPECT_EQ(Scene::CallsStartingWith("Sleep 5000"), 1);
         EXPECT_EQ(g_EventScratch[44], 1);
     }},
    {"event 47: 与市 runs back 16 px a tick as she calls", 47, kChainedGate, 31, AfterTheGateFight,
     [] {
         EXPECT_EQ(Retainer().worldX, 4216.0f);
         EXPECT_EQ(g_AdvanceLock, 1);
         EXPECT_EQ(ShownText(), StoryTextOf(47, 31));
     }},
    {"event 47: 小夜 flies back 8 px a tick", 47, kChainedGate, 33,
     [] {
         AfterTheGateFight();
         Companion().worldX = 4352;
     },
     [] {
         EXPECT_EQ(Companion().worldX, 4344.0f);
         EXPECT_EQ(Companion().body.v[0].u, 0.875f);
         EXPECT_EQ(g_EventScratch[45], 1);
     }},
    {"event 47: the view slides 16 px a tick as the screen darkens", 47, kChainedGate, 34,
     [] {
         AfterTheGateFight();
         Companion().worldX = 4090;
         g_EventScratch[43] = 10;
     },
     [] {
         EXPECT_EQ(g_ScrollX, -3780.0f);
         // She moves back by as much as the view: 4090 - 3796 and 4074 - 3780 are both 294, so she
         // does not appear to slide.
         EXPECT_EQ(Companion().worldX, 4074.0f) << "she keeps her place on the screen";
         // The fade level rises by 2 a tick, and the overlay takes its alpha from it in the same
         // tick.
         EXPECT_EQ(g_EventScratch[43], 12);
         EXPECT_EQ(FadeAlpha(), 12);
         EXPECT_EQ(ShownText(), StoryTextOf(47, 34));
     }},
};

class SouthwardSteps : public SouthwardEvents, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SouthwardSteps, OneTickOfTheStep) {
    const StepCase& c = GetParam();
    Arrive(c.at);
    // The step is forced rather than played up to, so anything the earlier steps would have left
    // behind must be supplied by the case's prepare.
    g_EventStep[c.event] = c.step;
    g_EventActive = 1;
    g_AdvanceLock = 1;
    // Runs after the defaults above so that a case can override them, and before the records are
    // cleared so that only the tick itself is counted.
    c.prepare();
    headless::ClearCalls();
    headless::ClearTextLines();
    Tick();
    c.check();
}
INSTANTIATE_TEST_SUITE_P(Southward, SouthwardSteps, ::testing::ValuesIn(kSteps));

// ---- what a player can bring about ------------------------------------------------------------------

// A press on the very tick 小夜 reaches the heroine cannot pass the closing pause: the end always runs.
TEST_F(SouthwardEvents, APressAsSheReachesTheHeroineStillEndsTheScene) {
    struct Case {
        int event, step, endFlag;
        Arrival at;
        std::function<void()> nearlyThere;
    };
    // Both start a stride or less from contact. With the heroine at 2488 to 2520, x 2520 just
    // touches her right edge; with her left edge at 4032, x 3998 leaves a gap of 2 px.
    const Case cases[] = {
        {43, 39, 55, kDaughterAtTheCheckpoint, [] { g_ScrollX = -2188, g_EventActorPos[1].x = 2520; }},
        {46, 29, 58, kTopOfTheTower, [] { g_ScrollX = -3732, Companion().worldX = 3998; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        SetUp();
        Arrive(c.at);
        g_EventStep[c.event] = c.step;
        g_EventActive = 1;
        c.nearlyThere();
        for (int i = 0; i < 40 && g_EventStep[c.event] == c.step; ++i) {
            // Set again before each tick because the press has to be acceptable on the very tick
            // they meet, whichever that is.
            g_AdvanceTimer = 1;  // the key was up: a press now would be taken if the lock let it
            Tick({vk::kX});
        }
        EXPECT_EQ(g_EventStep[c.event], c.step + 1) << "the press passed nothing";
        // From here only the closing tick is recorded, so the single pause must come from it.
        headless::ClearCalls();
        g_AdvanceTimer = 1;
        Tick({vk::kX});
        EXPECT_EQ(g_EventFlags[c.endFlag], 1);
        EXPECT_EQ(CallsStartingWith("Sleep 1000"), 1);
    }
}

// Ending 宗玄's fight close to where 小夜 waits by the wall no longer holds the scene: she is beside
// the heroine already and the talk goes on to her walk back. (Right at the wall the hall's stairs
// take the heroine down a floor once the scene is over, so the cases stand just clear of them.)
TEST_F(SouthwardEvents, AFightEndingBesideTheWaitingCompanionGoesOn) {
    // 小夜 covers 3040 to 3072 while she waits. At 3058 and 3060 the heroine already overlaps her,
    // at 3103 she is 31 px clear of her, and 3500 leaves a real walk.
    for (float heroineX : {3058.0f, 3060.0f, 3103.0f, 3500.0f}) {
        SCOPED_TRACE(heroineX);
        SetUp();
        Arrive(kTopOfTheTower);
        // The scroll is worked back from the wanted world x: 3058 needs -2758.
        g_ScrollX = 300 - heroineX;
        Companion().worldX = 3040;
        g_EventStep[46] = 26;
        g_EventActive = 1;
        Tick();
        EXPECT_EQ(g_EventStep[46], 27);
        EXPECT_EQ(g_AdvanceLock, 0);
        ASSERT_TRUE(PlayUntil(46, [] { return g_EventFlags[58] == 1; }, 400)) << "held in step " << g_EventStep[46];
        EXPECT_TRUE(SpritesOverlap(Companion().body, g_HeroineSprite));
        // Overlap alone would not show that she stopped in time, so her left edge is also held to
        // the heroine's right edge.
        EXPECT_LE(Companion().worldX, heroineX + 32) << "she came no further than the heroine";
    }
}

// The blow that beats 与市 cannot also pass his first word; that line gives the key back.
TEST_F(SouthwardEvents, TheWinningPressDoesNotPassTheBeatenRetainersWord) {
    Arrive(kChainedGate);
    g_ScrollX = -3796;
    g_EventStep[47] = 16;
    g_BossBattle = 1;
    Retainer().stats.hp = 0;
    // The timer is set as if the key had been up, so this press would count if the step took it;
    // the lock is what has to hold it back.
    g_AdvanceTimer = 1;
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[47], 17);
    EXPECT_EQ(g_EventActive, 1);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_EventScratch[44], 0);
    headless::ClearTextLines();
    // A tick without the key lets the line appear and open the lock; only the press after it may
    // pass the line.
    Tick();
    EXPECT_EQ(ShownText(), StoryTextOf(47, 17));
    EXPECT_EQ(g_AdvanceLock, 0);
    Tick({vk::kX});
    EXPECT_EQ(g_EventStep[47], 18);
}

// Steps of the chained gate that end at once or on whichever of two ends comes first.
TEST_F(SouthwardEvents, TheGatesMovesEndWhereTheyFindThemselvesDone) {
    struct Case {
        const char* name;
        int step;
        std::function<void()> prepare;
        // Includes the tick on which the step changes. 与市 at 4340 strides to 4356 on the first
        // tick and is found past 4352 on the second, so 2; starting at or beyond his place takes
        // 1.
        int ticksToEnd;  // ticks until the next step
    };
    const Case cases[] = {
        {"与市 already back at his place", 31, [] { Retainer().worldX = 4352; }, 1},
        {"与市 beaten right of his place", 31, [] { Retainer().worldX = 4500; }, 1},
        {"与市 one stride short", 31, [] { Retainer().worldX = 4340; }, 2},
        {"the heroine far right of where 小夜 comes out", 33, [] { g_ScrollX = -4100; }, 1},
        {"the fade one step from black", 34, [] { g_EventScratch[43] = 254; }, 2},
        {"the fade already black (a second run)", 34, [] { g_EventScratch[43] = 255; }, 1},
        {"the view at the slide's end", 34, [] { g_ScrollX = 30; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Arrive(kChainedGate);
        g_ScrollX = -3796;
        g_EventScratch[45] = 1;
        Companion().worldX = 4352;
        Retainer().worldX = 4200;
        g_EventStep[47] = c.step;
        g_EventActive = 1;
        // Runs last so that it replaces just the one value the case is about.
        c.prepare();
        int ticks = 0;
        while (g_EventStep[47] == c.step && ticks < 10) Tick(), ++ticks;
        EXPECT_EQ(ticks, c.ticksToEnd);
        if (c.step == 33) {
            EXPECT_EQ(g_HeroineSprite.v[2].v, 0.625f) << "she falls to her knees";
            EXPECT_EQ(g_AdvanceLock, 1);
        }
        if (c.step == 34) {
            // The alpha fits in a byte, so equality also proves the level stops at 255: from 254,
            // a rise of 2 without a cap would give 256 and no longer match.
            EXPECT_EQ(FadeAlpha(), g_EventScratch[43]);
        }
    }
}

}  // namespace
