/*
 * Runs the field scene on the headless platform and checks what a tick leaves behind: the state
 * number, scroll, flags, draws, sounds and waits. A test usually builds a FieldStart with Map4,
 * hands it to Enter, overwrites some globals and calls Tick, then reads the globals and the
 * headless records. The table test of the scene tail instead sets the globals by hand and calls
 * RunSceneTail directly. An even state such as 4 sets a map up and the odd one after it plays it,
 * both within one tick. Call records build up until ClearCalls, so a test that wants only the
 * latest work clears them first.
 */
#include "scene/game_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bosses/bosses.h"
#include "enemies/roamers.h"
#include "engine/data_files.h"
#include "engine/sound.h"
#include "field/background.h"
#include "field/layers.h"
#include "field/status_hud.h"
#include "menus/boss_test.h"
#include "platform/headless/sound_control.h"
#include "scene/field_resources.h"
#include "scene/game_over.h"
#include "scene/map_table.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "story/overlays/signboard.h"
#include "support/call_record.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;
using testing_support::SoundDropCall;
using testing_support::SoundLoadCall;

// The common starting point. Her top at 320 puts the bottom of her 32-pixel box at 352, clear of
// the 384 at which the scene tail ends the game. The default flags count the story as begun; a
// test that needs another point in the story passes its own list.
FieldStart Map4(std::initializer_list<int> flags = {kFlagPrologueDone, kFlagAwakeInTheDark}) {
    FieldStart s;
    s.state = 4;
    s.flags = flags;
    s.setScroll = true;
    s.scrollX = -128;
    s.setTop = true;
    s.heroineTop = 320;
    return s;
}

// Moves the whole 32 by 32 box, not just its lower edge: a bottom of 384 gives a top of 352, with
// x kept at 300 to 332.
void SetHeroineBottom(float bottom) { SetSpriteRect(g_HeroineSprite, 300, 332, bottom - 32, bottom); }

// The file counts only when a sound marked primary is playing it; with nothing playing the answer
// is false.
bool PrimaryPlays(const std::string& file) {
    for (const auto& s : headless::PlayingSounds())
        if (s.primary && s.file == file) return true;
    return false;
}

// A set-up state and the number of one-second waits its set-up must make.
struct SetUpCase {
    std::int32_t state;
    int sleeps;
};

class FieldSetUps : public FieldScene, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(FieldSetUps, EverySetUpWaitsASecondPerFieldLoadAndOnlyTheGameEntryLoads) {
    const SetUpCase& c = GetParam();
    // Cleared so that the 1 expected below is the load made by this entry.
    g_FieldInitCount = 0;
    FieldStart start = Map4();
    start.state = c.state;
    Enter(start);
    EXPECT_EQ(g_FieldInitCount, 1) << "the game entry loaded the field pictures";
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), c.sleeps);
    EXPECT_EQ(g_GameFrameNo, c.state + 1) << "the first tick ran in the frame of the set-up";
    EXPECT_EQ(g_ReturnFrameNo, c.state + 1);

    // The handles are kept for comparison: a second load could give new ones, and a reload would
    // also raise the count. The calls are cleared so that the waits of the second set-up are
    // counted from zero.
    const Texture atlas = g_GroundAtlas, soldier = g_FootSoldiers[19].bodyTexture;
    headless::ClearCalls();
    g_GameFrameNo = c.state;  // the same map built again, as an exit into it would
    Tick();
    EXPECT_EQ(CallsStartingWith("Sleep 1000"), c.sleeps);
    EXPECT_EQ(g_FieldInitCount, 1);
    EXPECT_EQ(g_GroundAtlas, atlas) << "a set-up after the first loads no field picture";
    EXPECT_EQ(g_FootSoldiers[19].bodyTexture, soldier);
}

INSTANTIATE_TEST_SUITE_P(Prologue, FieldSetUps, ::testing::Values(SetUpCase{2, 1}, SetUpCase{4, 2}));

TEST_F(FieldScene, TheFieldLoadResetsThePerMapStateAtEveryCall) {
    Enter(Map4());
    EXPECT_NE(g_FootSoldiers[0].bodyTexture, 0u);
    EXPECT_NE(g_BossRec28.texture, 0u);
    EXPECT_NE(g_BackgroundTextures[23], 0u);
    // Values a played map could leave behind. They are spoilt after Enter, so only the direct call
    // of InitFieldResources below can put them back.
    g_Patrollers[7].state = kEnemyAlive;
    g_BossBattle = 1;
    g_GameFrameNo = 12;  // not a map of the prologue: the fade is cleared
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 200);
    InitFieldResources(g_Window);
    EXPECT_EQ(g_Patrollers[7].state, kEnemyAbsent);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0u);
    g_EventFlags[kFlagLastFightWon] = 1;  // the last fight keeps its fade
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 200);
    InitFieldResources(g_Window);
    EXPECT_NE(g_FadeOverlay.v[0].diffuse, 0u);
}

// The flags given here leave out F1, so the set-up does all its placing and copying while the
// village stays undrawn. Setting F1 afterwards and ticking once must show it, without a new
// set-up.
TEST_F(FieldScene, Map4SetUpPlacesItsRoamersAndFigureAndShowsItsLayersOnceTheStoryBegins) {
    // Both are made nonzero before the entry, so the zeros checked below have to be written during
    // it.
    g_Roamers[3].dead = 1;
    g_EventActive = 1;
    Enter(Map4({kFlagPrologueDone, kFlagTurnedOutOfTheHamlet}));
    EXPECT_EQ(g_EventActive, 0);
    for (const Roamer& r : g_Roamers) {
        EXPECT_EQ(r.stats.hp, 500);
        EXPECT_EQ(r.dead, 0);
        EXPECT_EQ(r.body.v[0].x, 640);
    }
    EXPECT_EQ(g_Roamers[5].body.v[0].y, 224);
    EXPECT_EQ(g_BossRec02.worldX, 410);
    EXPECT_EQ(g_BossRec02.worldY, 320);
    EXPECT_FLOAT_EQ(g_BossRec02.body.v[1].u, 0.125f) << "the figure faces right";
    EXPECT_EQ(g_BossRec02.stats.hp, 40000);
    EXPECT_EQ(g_BossRec02.stats.attack, 100 * g_Level);
    EXPECT_FLOAT_EQ(g_BossNamePlate.v[0].v, 13 / 16.0f) << "boss 2's name plate";
    EXPECT_EQ(g_BackgroundIndex, 2);
    EXPECT_EQ(g_ObjectMap[10][20], 1) << "map 4's layers were copied";
    EXPECT_EQ(DrawsWith(g_GroundAtlas), 0) << "before F1 the village is not shown";

    g_EventFlags[kFlagAwakeInTheDark] = 1;
    Tick();
    EXPECT_GT(DrawsWith(g_GroundAtlas), 0);
    EXPECT_GT(DrawsWith(g_ObjectAtlas), 0);
    EXPECT_EQ(DrawsWith(g_BackgroundTextures[2]), 1);
}

// The start of one tick and what it must leave. Where no exit is taken, state stays 5 and arrival
// is simply the scroll it began with.
struct ExitCase {
    float scroll;
    bool lowerRoad;  // F4
    float pan;
    std::int32_t state;
    float arrival;
};

// In the panned row, -5151 + 10 = -5141 lies past -5140, so the exit is taken, and the arrival
// -128 - 10 gives -138. The expected 6 and 96 are set-up states: the tick that takes an exit stops
// there and leaves the set-up to the next one.
const ExitCase kMap4ExitsCases[] = {
    {-5141, false, 0, 6, -128},                            // past the east end
    {-5140, false, 0, 5, -5140},                           // the east test is strict
    {-100, true, 0, 96, -7316},                            // the lower road's window, both ends included
    {-84, true, 0, 96, -7316},   {-92, false, 0, 5, -92},  // closed until F4
    {-83, true, 0, 5, -83},      {-101, true, 0, 5, -101},
    {-5151, false, 10, 6, -138},  // tested on the panned scroll; the arrival loses the pan again
};

class Map4Exits : public FieldScene, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(Map4Exits, Map4ExitsInTheirOrderWithTheLoadingPicture) {
    const ExitCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " pan " << c.pan);
    Enter(Map4(c.lowerRoad
                   ? std::initializer_list<int>{kFlagPrologueDone, kFlagAwakeInTheDark, kFlagAwakeInStrangeFields}
                   : std::initializer_list<int>{kFlagPrologueDone, kFlagAwakeInTheDark}));
    // Written after Enter, because the entry places her at Map4's own scroll and would overwrite
    // them.
    g_ScrollX = c.scroll;
    g_CameraPanX = c.pan;
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, 0);  // the story's first event has faded in
    Tick();
    EXPECT_EQ(g_GameFrameNo, c.state);
    EXPECT_FLOAT_EQ(g_ScrollX, c.arrival);
    if (c.state == 5) {
        EXPECT_EQ(g_LoadingPictures[1], 0u) << "no loading picture";
        return;
    }
    // A hard stop, since the draw checks below find the picture by this handle.
    ASSERT_NE(g_LoadingPictures[1], 0u);
    EXPECT_EQ(DrawsWith(g_LoadingPictures[1]), 1) << "with F1 alone the first loading picture";
    EXPECT_EQ(Draws().back().texture, g_LoadingPictures[1]) << "the loading picture covers the frame";
    EXPECT_EQ(Draws().back().corners[2].x, 680);
}

INSTANTIATE_TEST_SUITE_P(Table, Map4Exits, ::testing::ValuesIn(kMap4ExitsCases));

TEST_F(FieldScene, TheMusicRuleLoadsAndStartsATuneOnlyWhenSlotZeroHoldsAnother) {
    Enter(Map4());
    g_BgmId = 5;
    headless::ClearCalls();
    ApplyMusicRule(5, kMusicWilds);
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune)), 0) << "the same tune plays on";

    // With 3 held, a request for 5 is a change: slot 0 is dropped, loaded and started, and 5 is
    // remembered. The calls need no clearing here, as the load count is still zero.
    g_BgmId = 3;
    ApplyMusicRule(5, kMusicEvent);
    EXPECT_EQ(CallsStartingWith(SoundDropCall(kSoundSlotTune)), 1);
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune)), 1);
    EXPECT_TRUE(PrimaryPlays(kMusicEvent));
    EXPECT_EQ(g_BgmId, 5);

    // Slot 0 reloaded without a start: the tune that plays keeps playing.
    LoadTune(kMusicWilds);
    EXPECT_TRUE(PrimaryPlays(kMusicEvent));
    EXPECT_EQ(g_BgmId, 5);
}

class Map4Tune : public FieldScene, public ::testing::WithParamInterface<bool> {};

// The parameter says whether F1 is set. The tune is loaded either way; starting it, and with that
// changing g_BgmId, waits for the flag.
TEST_P(Map4Tune, Map4ReloadsItsTuneAtEverySetUpAndPlaysItOnlyOnceTheStoryBegins) {
    const bool begun = GetParam();
    Enter(Map4(begun ? std::initializer_list<int>{kFlagPrologueDone, kFlagAwakeInTheDark}
                     : std::initializer_list<int>{kFlagPrologueDone}));
    EXPECT_EQ(PrimaryPlays(kMusicWilds), begun);
    // A marker: it turns to 0 if the set-up starts map 4's tune and stays 7 if the tune is only
    // loaded.
    g_BgmId = 7;
    headless::ClearCalls();
    g_GameFrameNo = 4;
    Tick();
    EXPECT_EQ(CallsStartingWith(SoundLoadCall(kSoundSlotTune)), 1) << "no comparison with the tune held";
    EXPECT_EQ(g_BgmId, begun ? 0 : 7);
}

INSTANTIATE_TEST_SUITE_P(StoryBegun, Map4Tune, ::testing::Bool());

// One call of the scene tail: the inputs come first, then the values expected after it.
struct TailCase {
    const char* what;
    bool space;
    std::uint32_t pad;
    std::int32_t delay;
    std::int32_t state;
    std::uint8_t overlay;
    float bottom;
    std::int32_t hp;
    // expected
    bool pauses;
    std::uint8_t overlayAfter;
    std::int32_t delayAfter;
    bool gameOver;
};

// A delay of 3 falls to 2 and still blocks Space, a delay of 0 stays 0, and opening the pause
// leaves 29. An opening overlay moves on by one per call, 20 to 21 or 1 to 2. Several rows hold
// Space while an overlay is up, she has fallen or her hit points are gone, to show that each of
// these keeps the pause shut. The fall counts from 384 exactly; 383.9 is still play.
const TailCase kSceneTailCases[] = {
    {"space opens the pause", true, 0, 0, 5, 0, 352, 10, true, 0, 29, false},
    {"the pad's pause button", false, 0x1000, 0, 5, 0, 352, 10, true, 0, 29, false},
    {"the delay holds it", true, 0, 3, 5, 0, 352, 10, false, 0, 2, false},
    {"not over the save screen", true, 0, 0, 9, 0, 352, 10, false, 0, 0, false},
    {"not over the load screen", true, 0, 0, 11, 0, 352, 10, false, 0, 0, false},
    {"not over the music room", true, 0, 0, 13, 0, 352, 10, false, 0, 0, false},
    {"in the boss selection", true, 0, 0, 27, 0, 352, 10, true, 0, 29, false},
    {"in a boss test fight", true, 0, 0, 29, 0, 352, 10, true, 0, 29, false},
    {"the inn opening loads", true, 0, 0, 5, 20, 352, 10, false, 21, 0, false},
    {"the inn runs and closes", true, 0, 0, 5, 21, 352, 10, false, 0, 0, false},
    {"the shop opening loads", false, 0, 0, 5, 1, 352, 10, false, 2, 0, false},
    {"the shop runs and closes", false, 0, 0, 5, 2, 352, 10, false, 0, 0, false},
    {"fallen to the view's bottom", true, 0, 0, 5, 0, 384, 10, false, 0, 0, true},
    {"out of hit points", true, 0, 0, 5, 0, 352, 0, false, 0, 0, true},
    {"just above the bottom", false, 0, 0, 5, 0, 383.9f, 1, false, 0, 0, false},
};

class SceneTail : public FieldScene, public ::testing::WithParamInterface<TailCase> {};

TEST_P(SceneTail, TheSceneTailDecidesPauseOverlaysAndGameOver) {
    const TailCase& c = GetParam();
    SCOPED_TRACE(c.what);
    g_KeyState[vk::kSpace] = c.space ? kKeyHeld : 0;
    g_PadButtons = c.pad;
    g_PauseKeyDelay = c.delay;
    g_GameFrameNo = c.state;
    // A marker: only opening the pause replaces it, with the state to come back to.
    g_ReturnFrameNo = 77;
    g_OverlayMode = c.overlay;
    // An open overlay holds the scene through this flag, so it has to be set for the closing rows
    // to show that it is released.
    g_EventActive = c.overlay != 0;
    // The player closes an open inn (no) or shop (back) in this tick.
    if (c.overlay == kOverlayInn) {
        g_InnChoice = kInnNo;
        g_KeyState[vk::kX] = kKeyHeld;
    }
    if (c.overlay == kOverlayShop) g_KeyState[vk::kC] = kKeyHeld;
    SetHeroineBottom(c.bottom);
    g_Hp = c.hp;
    g_HpFilled = 1;  // as in play, once the game's first status step has filled them
    // Starts at zero, so a positive value afterwards means that this call began the game over.
    g_GameOverTimer = 0;
    RunSceneTail(g_Window);
    EXPECT_EQ(g_GameFrameNo, c.pauses ? 0 : c.state);
    EXPECT_EQ(g_ReturnFrameNo, c.pauses ? c.state : 77);
    EXPECT_EQ(g_PauseKeyDelay, c.delayAfter);
    EXPECT_EQ(g_OverlayMode, c.overlayAfter);
    if (c.overlay == 21 || c.overlay == 2) {
        EXPECT_EQ(g_EventActive, 0) << "the closing overlay frees the scene";
    }
    EXPECT_EQ(g_GameOverTimer > 0, c.gameOver);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneTail, ::testing::ValuesIn(kSceneTailCases));

struct FadeCase {
    std::int32_t state;
    int alpha;
    bool drawn;
};

class TailFade : public FieldScene, public ::testing::WithParamInterface<FadeCase> {};

// The fade needs both a state that draws it and an alpha above zero: state 51 draws it at 100 but
// not at 0, while 50 and 87 leave it out even at 100.
TEST_P(TailFade, TheTailDrawsTheFadeOnTheLaterMapsWhileItShows) {
    const FadeCase& c = GetParam();
    Enter(Map4());
    // Changed only after Enter has loaded the pictures, and used without a Tick, so no map is set
    // up for this state.
    g_GameFrameNo = c.state;
    SetSpriteARGB(g_FadeOverlay, 0, 0, 0, c.alpha);
    SetHeroineBottom(352);
    // RunSceneTail is called outside Tick here, so the test opens and closes the drawing scene
    // itself.
    GfxBeginScene();
    RunSceneTail(g_Window);
    EXPECT_EQ(static_cast<int>(std::count_if(headless::Fans().begin(), headless::Fans().end(),
                                             [](const auto& f) { return f.texture == g_EventTextures[0]; })),
              c.drawn ? 1 : 0);
    GfxEndScene();
}

INSTANTIATE_TEST_SUITE_P(States, TailFade,
                         ::testing::Values(FadeCase{51, 100, true}, FadeCase{50, 100, false}, FadeCase{87, 100, false},
                                           FadeCase{89, 100, true}, FadeCase{51, 0, false}));

// The Space that opens the pause menu does not close it, nor the one that closes it open it again:
// each acts once it has been let go and pressed anew, and then only once the delay has run out.
TEST_F(FieldScene, SpaceHeldThroughThePauseNeitherClosesNorReopensIt) {
    Enter(Map4());
    g_PauseKeyDelay = 0;
    Tick({vk::kSpace});
    ASSERT_EQ(g_GameFrameNo, 0);
    // Sixty ticks outlast the delay of 30, so what keeps the menu up is the held key and not the
    // delay.
    for (int i = 0; i < 60; ++i) Tick({vk::kSpace});
    EXPECT_EQ(g_GameFrameNo, 1) << "held, the opening Space leaves the menu up";
    Tick();
    int ticks = 0;
    // The cap of 100 ends the loop if the menu does not close; the count then fails the check
    // below.
    while (g_GameFrameNo != 5 && ticks < 100) {
        Tick({vk::kSpace});
        ++ticks;
    }
    EXPECT_EQ(ticks, 1) << "a fresh press closes it, its delay long run out";
    EXPECT_EQ(g_PauseKeyDelay, 29) << "closed at 30, counted once by the tail";
    // Again longer than the 29 left of the delay, so only the missing release can keep the pause
    // from opening.
    for (int i = 0; i < 60; ++i) Tick({vk::kSpace});
    EXPECT_EQ(g_GameFrameNo, 5) << "held, the closing Space does not open it again";
    Tick();
    Tick({vk::kSpace});
    EXPECT_EQ(g_GameFrameNo, 0) << "a fresh press does";
}

// Such a tick writes one debug line and leaves the state, the scroll and the picture alone; the
// number is not brought back into range.
TEST_F(FieldScene, StatesOutsideTheTableOnlyWriteTheMessage) {
    Enter(Map4());
    for (std::int32_t state : {20, 21, 138, 139, -2}) {
        SCOPED_TRACE(state);
        g_GameFrameNo = state;
        const float scroll = g_ScrollX;
        const auto before = headless::DebugLines().size();
        Tick();
        ASSERT_EQ(headless::DebugLines().size(), before + 1);
        EXPECT_EQ(headless::DebugLines().back(), "g_GameFrameNoの値が例外です。\n");
        EXPECT_EQ(g_GameFrameNo, state);
        EXPECT_EQ(g_ScrollX, scroll);
        EXPECT_EQ(DrawsWith(g_GroundAtlas), 0);
    }
}

// The latch is the proof of a release: it stays 0 while X is held from the entry, turns 1 in a
// tick without X, and only then does X confirm. Confirming clears it again, ready for the next
// visit.
TEST_F(FieldScene, TheBossSelectionIgnoresAConfirmKeyHeldSinceItsEntry) {
    Enter(Map4());
    g_GameFrameNo = 27;
    g_BossTestLatch = 0;
    Tick({vk::kX});
    Tick({vk::kX});
    EXPECT_EQ(g_GameFrameNo, 27);
    Tick();
    EXPECT_EQ(g_BossTestLatch, 1);
    Tick({vk::kX});
    EXPECT_EQ(g_GameFrameNo, 28);
    EXPECT_EQ(g_BossTestLatch, 0);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 29) << "the arena is set up and the fight's first tick runs";
    EXPECT_EQ(g_BackgroundIndex, 0);
    // The compiled layer is one flat array stored row by row, so row 11, column 120 lies at 11 *
    // kLayerWidth + 120.
    EXPECT_EQ(g_GroundMap[11][120], (*CompiledGroundLayer(kArenaLayerMap))[11 * kLayerWidth + 120]);
}

}  // namespace
