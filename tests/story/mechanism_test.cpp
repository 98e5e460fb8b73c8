// The story's mechanism: the advance key's three rules, the walk cycles frame by frame, the
// dialogue boxes and the fade overlay, the fight start and readout, and the story's reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bosses/bosses00_01_kageboshi_hozuki.h"
#include "enemies/roamers.h"
#include "engine/data_files.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "field/status_hud.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/headless.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "shell/app.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "story/mechanism/advance.h"
#include "story/mechanism/dialogue.h"
#include "story/mechanism/event_scratch.h"
#include "story/mechanism/event_state.h"
#include "story/mechanism/steps.h"
#include "story/mechanism/story_reset.h"
#include "story/mechanism/walk_cycles.h"
#include "support/call_record.h"
#include "support/program.h"

namespace {

using testing_support::EffectPlayCall;
using testing_support::SoundLoadCall;
using testing_support::TunePlayCall;

// Fixture for the cases below. The story lives in global state that outlasts a case, so SetUp
// builds the same start before each one: platform slots cleared, shell started, story reset, then
// the inputs and walk values set by hand.
class StoryMechanism : public ::testing::Test {
protected:
    void SetUp() override {
        // The slots of a platform an earlier case started point at nothing in this one.
        std::memset(g_Segments, 0, sizeof g_Segments);
        std::memset(g_EventTextures, 0, sizeof g_EventTextures);
        // A failed start is fatal here, and googletest then skips the body of the case, so no case
        // runs without a shell.
        ASSERT_TRUE(testing_support::StartShell());
        ResetStoryState();
        // Keys, pad, walk counter, facing and tune are zeroed by hand so that a case does not
        // depend on the story reset covering them.
        std::memset(g_KeyState, 0, sizeof g_KeyState);
        g_PadButtons = 0;
        g_WalkTick = 0;
        g_Facing = 0;
        g_BgmId = 0;
    }

    static void HoldAdvance(bool held) { g_KeyState[vk::kX] = held ? kKeyHeld : 0; }

    // Counts recorded calls by the start of their text: an effect played from the advance slot on
    // the current g_SoundPath. It counts whatever the record holds at that moment, so ask before a
    // further run adds to it.
    static int AdvanceSounds() {
        return testing_support::CallsStartingWith(EffectPlayCall(kSoundSlotAdvance),
                                                  "path=" + std::to_string(g_SoundPath));
    }
};

using Rule = void (*)(std::int32_t&);

// The ticks, counted from 1, on which a step moved on.
std::vector<int> AdvanceTicks(Rule rule, const std::vector<bool>& keyDown) {
    std::vector<int> ticks;
    // The step starts at 0 for each run, but the timer, the lock and the active flag are globals
    // that carry over, so the caller sets those before calling.
    std::int32_t step = 0;
    for (std::size_t t = 0; t < keyDown.size(); ++t) {
        g_KeyState[vk::kX] = keyDown[t] ? kKeyHeld : 0;
        std::int32_t before = step;
        rule(step);
        // Any change of the step counts once, by whatever amount. The index starts at 0 and the
        // reported tick at 1, hence the added one.
        if (step != before) ticks.push_back(static_cast<int>(t) + 1);
    }
    return ticks;
}

// The parentheses matter: they ask for that many true values, where braces would be read as a list
// of elements.
std::vector<bool> Held(int ticks) { return std::vector<bool>(ticks, true); }

TEST_F(StoryMechanism, ATimedDialogueHeldThroughMovesOnEvery21Ticks) {
    g_EventActive = 1;
    g_AdvanceTimer = 1;  // as an advance leaves it
    // The gap is 21 ticks throughout, so 90 held ticks hold four advances; a fifth would fall on
    // tick 105.
    EXPECT_EQ(AdvanceTicks(AdvanceTimed, Held(90)), (std::vector<int>{21, 42, 63, 84}));
    EXPECT_EQ(AdvanceSounds(), 4) << "each advance plays the advance sound on the sound path";

    // The prologue sets the timer to 0 on an advance and its runner counts it after the tick.
    g_AdvanceTimer = 1;
    // The wrapper plays the runner's part. Starting from 1 and adding one after each call, the
    // rule sees 21 in tick 21. An advance leaves 0 and the added count makes it 1, the value the
    // run began with, so the spacing equals that of the timed rule.
    EXPECT_EQ(AdvanceTicks(
                  [](std::int32_t& step) {
                      AdvancePrologue(step);
                      g_AdvanceTimer += 1;
                  },
                  Held(90)),
              (std::vector<int>{21, 42, 63, 84}));
}

TEST_F(StoryMechanism, PressEdgeRulesMoveOnOncePerPressAndDifferOnlyOnALeftoverTimer) {
    g_EventActive = 1;
    // A fresh latch: one advance per press, a held key does not repeat.
    std::vector<bool> presses = {false, true, true, true, false, true, false};
    for (Rule rule : {Rule(AdvanceStrict), Rule(AdvanceLoose)}) {
        // Set again for each rule, because the timer is shared and the rule before has already run
        // on it.
        g_AdvanceTimer = 1;
        EXPECT_EQ(AdvanceTicks(rule, presses), (std::vector<int>{2, 6}));
    }
    // A timed event left a large count: the loose rule takes the key at once, the strict one waits
    // for a release.
    std::vector<bool> heldThenPressed = {true, true, false, true};
    g_AdvanceTimer = 400;
    EXPECT_EQ(AdvanceTicks(AdvanceLoose, heldThenPressed), (std::vector<int>{1, 4}));
    // The loose run has used up the leftover count, so the strict rule gets its own 400.
    g_AdvanceTimer = 400;
    EXPECT_EQ(AdvanceTicks(AdvanceStrict, heldThenPressed), (std::vector<int>{4}));
}

TEST_F(StoryMechanism, NoRuleMovesOnWhileLockedOrInATickThatGaveTheSceneBack) {
    struct Case {
        const char* what;
        std::int32_t active;
        std::int32_t lock;
    };
    // In each case just one condition stands in the way: the first is active but locked, the
    // second is unlocked but inactive. So either one must be enough to hold the step.
    for (Case c : {Case{"locked by an action step", 1, 1}, Case{"a fight or end step gave the scene back", 0, 0}}) {
        for (Rule rule : {Rule(AdvanceTimed), Rule(AdvanceStrict), Rule(AdvanceLoose)}) {
            g_EventActive = c.active;
            g_AdvanceLock = c.lock;
            // A count of 100 together with fresh presses at ticks 2 and 4 gives the rules cause to
            // move on, so an unchanged step is down to the lock or the inactive event.
            g_AdvanceTimer = 100;
            std::vector<bool> keys = {false, true, false, true, true};
            EXPECT_TRUE(AdvanceTicks(rule, keys).empty()) << c.what;
        }
    }
    // The pad's confirm button is the same key.
    g_EventActive = 1;
    g_AdvanceLock = 0;
    g_AdvanceTimer = 1;
    g_PadButtons = 0x20;
    std::int32_t step = 0;
    AdvanceStrict(step);
    EXPECT_EQ(step, 1);
}

// The u range the heroine's picture shows, tick by tick, and what the walk counter reads after.
struct WalkTrace {
    // One entry per tick, indexed from 0, unlike the ticks of AdvanceTicks, which start at 1. The
    // two u values belong to the top left and top right corners, so u0 above u1 means a mirrored
    // picture.
    std::vector<float> u0, u1;
    std::vector<std::int32_t> counter;
};

// Runs the walk once per tick and notes the picture and the counter after it. The counter comes by
// reference because the walk itself changes it, so entry i is the value that tick i left behind.
template <typename Walk>
WalkTrace TraceWalk(Sprite& s, std::int32_t& counter, int ticks, Walk walk) {
    WalkTrace t;
    // If the walk set no picture in its first tick, the trace would read 9 there and fail, instead
    // of passing on coordinates left by an earlier run.
    SetSpriteUV(s, 9, 9, 9, 9);  // a picture no frame has
    for (int i = 0; i < ticks; ++i) {
        walk();
        t.u0.push_back(s.v[0].u);
        t.u1.push_back(s.v[1].u);
        t.counter.push_back(counter);
    }
    return t;
}

// Ranges [from, to] of ticks showing u0..u1.
struct Span {
    // Both ends are included, so {0, 4} covers five ticks.
    int from, to;
    float u0, u1;
};

// Only ticks inside a span are compared, and the trace is indexed without a bounds check: the last
// `to` must stay below the number of ticks traced, such as 23 for a trace of 24.
void ExpectFrames(const WalkTrace& t, std::initializer_list<Span> spans, const char* what) {
    for (const Span& s : spans)
        for (int i = s.from; i <= s.to; ++i) {
            EXPECT_FLOAT_EQ(t.u0[i], s.u0) << what << " tick " << i;
            EXPECT_FLOAT_EQ(t.u1[i], s.u1) << what << " tick " << i;
        }
}

TEST_F(StoryMechanism, TheHeroinesWalksShowTheirFramesTickByTick) {
    // Ticks 0 to 20 pick frames; tick 21 finds the counter above 20, starts it again and keeps the
    // picture; the count goes on from 1.
    WalkTrace right = TraceWalk(g_HeroineSprite, g_WalkTick, 24, [] { WalkHeroine(kFacingRight); });
    // The first frame comes back between the second and the third. Tick 21 still shows the third
    // frame because the restart picks none; tick 22 then sees a count of 1 and shows the first.
    ExpectFrames(
        right,
        {{0, 4, 0, 0.125f}, {5, 10, 0.125f, 0.25f}, {11, 15, 0, 0.125f}, {16, 21, 0.25f, 0.375f}, {22, 23, 0, 0.125f}},
        "right");
    // The counter is read after the tick, so tick 20, which picked its frame at 20, leaves 21.
    // Tick 21 finds that, starts again and leaves 1.
    EXPECT_EQ(right.counter[20], 21);
    EXPECT_EQ(right.counter[21], 1);
    EXPECT_EQ(g_Facing, kFacingRight);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].v, 0.375f);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[2].v, 0.4375f);

    // The 24 ticks to the right left the counter at 3; without this the frames to the left would
    // change three ticks early.
    g_WalkTick = 0;
    WalkTrace left = TraceWalk(g_HeroineSprite, g_WalkTick, 22, [] { WalkHeroine(kFacingLeft); });
    // The frames change on the same ticks as to the right, but with u0 above u1, which turns the
    // same cells round.
    ExpectFrames(left, {{0, 4, 0.124f, 0}, {5, 10, 0.249f, 0.125f}, {11, 15, 0.124f, 0}, {16, 21, 0.374f, 0.25f}},
                 "left, mirrored from just inside each cell");
    EXPECT_EQ(g_Facing, kFacingLeft);

    // The early look: three frames; to the left they are shorter and the walk restarts at 15.
    g_WalkTick = 0;
    WalkTrace early = TraceWalk(g_HeroineSprite, g_WalkTick, 18, [] { WalkEarlyHeroine(kFacingRight); });
    ExpectFrames(early,
                 {{0, 4, 0.125f, 0.25f}, {5, 10, 0.25f, 0.375f}, {11, 16, 0.375f, 0.5f}, {17, 17, 0.125f, 0.25f}},
                 "early right");
    // This walk restarts at tick 16, five ticks sooner than the later look, and the third frame
    // stays up for that tick as well.
    EXPECT_EQ(early.counter[16], 1);
    EXPECT_FLOAT_EQ(g_HeroineSprite.v[2].v, 0.0625f);
    g_WalkTick = 0;
    WalkTrace earlyLeft = TraceWalk(g_HeroineSprite, g_WalkTick, 17, [] { WalkEarlyHeroine(kFacingLeft); });
    // Here u0 stays below u1: the early look has cells of its own for the left and is not
    // mirrored. The second frame lasts five ticks instead of six, which brings the restart forward
    // to tick 15.
    ExpectFrames(earlyLeft,
                 {{0, 4, 0.5f, 0.625f}, {5, 9, 0.625f, 0.75f}, {10, 15, 0.75f, 0.875f}, {16, 16, 0.5f, 0.625f}},
                 "early left");
    EXPECT_EQ(earlyLeft.counter[15], 1);
}

TEST_F(StoryMechanism, AnActorWalksFirstSecondFirstThirdOnItsOwnCounter) {
    Sprite actor = StartingSprite();
    std::int32_t counter = 0;
    // The third cell lies one row lower than the other two, so the rows can be checked along with
    // the columns.
    const SheetCell a{0, 0.125f, 0, 0.125f}, b{0.125f, 0.25f, 0, 0.125f}, c{0.25f, 0.375f, 0.125f, 0.25f};
    // 42 ticks cover the four stretches of ten, the restart at tick 40, which keeps the third
    // picture, and one tick of the next round.
    WalkTrace t = TraceWalk(actor, counter, 42, [&] { WalkActor(actor, counter, a, b, c); });
    ExpectFrames(
        t,
        {{0, 9, 0, 0.125f}, {10, 19, 0.125f, 0.25f}, {20, 29, 0, 0.125f}, {30, 40, 0.25f, 0.375f}, {41, 41, 0, 0.125f}},
        "actor");
    EXPECT_EQ(t.counter[40], 1) << "at 40 the counter starts again and goes on from 1";
    // The last tick shows the first cell again, whose bottom is 0.125. Rows left over from the
    // third cell would read 0.25.
    EXPECT_FLOAT_EQ(actor.v[2].v, 0.125f) << "each frame brings its own rows";
}

TEST_F(StoryMechanism, TheFadeOverlayStartsAsABlackScreenAndKeepsItsColourWhenDrawn) {
    auto expectBlackScreen = [](const Sprite& s, const char* when) {
        // The corners run clockwise from the top left, the order the other position and texture
        // checks rely on too: v[0] is top left and v[2] bottom right.
        const float x[] = {0, 640, 640, 0}, y[] = {0, 0, 480, 480};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(s.v[i].x, x[i]) << when;
            EXPECT_EQ(s.v[i].y, y[i]) << when;
            EXPECT_EQ(s.v[i].diffuse, 0xFF000000u) << when;
            EXPECT_EQ(s.v[i].rhw, 1.0f) << when;
        }
    };
    expectBlackScreen(g_FadeOverlay, "after the reset, as at program start");

    LoadEventResources(g_Window);
    // The overlay is put out of place and made half transparent first, so the checks can tell what
    // drawing restores, the corners, from what it leaves alone, the colour. Alpha 128 is 0x80 in
    // the top byte.
    MoveSprite(g_FadeOverlay, 30, -12);
    SetFadeAlpha(128);
    headless::ClearCalls();
    DrawFadeOverlay(g_Window);
    const auto& fans = headless::Fans();
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(fans.empty());
    EXPECT_EQ(fans.back().texture, g_EventTextures[kEventTextureOverlay]);
    EXPECT_EQ(fans.back().corners[2].x, 640.0f) << "drawing puts the corners back over the screen";
    EXPECT_EQ(fans.back().corners[0].diffuse, 0x80000000u) << "and keeps the colour the event gave";
}

TEST_F(StoryMechanism, FacesDrawFromSheetsZeroToTwoAndAnyOtherSheetDrawsNothing) {
    LoadEventResources(g_Window);
    struct Case {
        int sheet;
        bool drawn;
    };
    // 3 and -1 lie just outside the valid sheets on either side; they must draw nothing rather
    // than index a neighbouring texture.
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{-1, false}}) {
        for (bool opponent : {false, true}) {
            // Drawn fans pile up over the loop, so the check compares the growth of the list and
            // not its size.
            std::size_t before = headless::Fans().size();
            if (opponent)
                DrawOpponentFace(g_Window, c.sheet, 41);
            else
                DrawDialogueFace(g_Window, c.sheet, 41);
            const Sprite& box = opponent ? g_OpponentFaceQuad : g_DialogueFaceQuad;
            // Cell 41: column 1, row 5, set even when nothing is drawn.
            EXPECT_FLOAT_EQ(box.v[0].u, 0.125f) << "sheet " << c.sheet;
            // With eight cells to a row, 41 is 5 * 8 + 1: the left edge is 1/8 and the bottom edge
            // 6/8.
            EXPECT_FLOAT_EQ(box.v[2].v, 0.75f) << "sheet " << c.sheet;
            ASSERT_EQ(headless::Fans().size(), before + (c.drawn ? 1 : 0)) << "sheet " << c.sheet;
            if (c.drawn) {
                EXPECT_EQ(headless::Fans().back().texture, g_EventTextures[kEventTextureFaceSheet0 + c.sheet]);
                // The opponent's face stands at the right, 96 short of the 640 wide screen, and
                // the heroine's side starts at 0.
                EXPECT_EQ(headless::Fans().back().corners[0].x, opponent ? 544.0f : 0.0f);
            }
        }
    }
}

TEST_F(StoryMechanism, ALineShowsTheWindowTheWrittenTextAndTheFace) {
    LoadEventResources(g_Window);
    headless::ClearTextLines();
    std::size_t before = headless::Fans().size();
    ShowLine(g_Window, 1, 1, 1, 56);
    const auto& fans = headless::Fans();
    // The order matters as well as the number: the window is drawn first, so the face lies on top
    // of it.
    ASSERT_EQ(fans.size(), before + 2);
    EXPECT_EQ(fans[before].texture, g_EventTextures[kEventTextureWindow]);
    EXPECT_EQ(fans[before].corners[0].y, 384.0f);
    EXPECT_EQ(fans[before + 1].texture, g_EventTextures[kEventTextureFaceSheet0 + 1]);
    const auto& lines = headless::TextLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "牙堂：");
    EXPECT_EQ(lines[0].x, 100);
    EXPECT_EQ(lines[0].y, 390);
    EXPECT_EQ(lines[0].argb, 0xFF000000u);
    // The speaker's label takes the first line and the words follow 18 lower, one line height.
    EXPECT_EQ(lines[1].y, 408);
}

TEST_F(StoryMechanism, StoryTextsAreCopiedAsWrittenAndCutWholeCharactersShort) {
    struct Case {
        const char* text;
        // The size is the whole buffer in bytes, with the terminator included: size 4 leaves room
        // for "abc". In UTF-8 "あい" needs 6 bytes and a terminator, so size 6 holds only the first
        // character.
        std::size_t size;
        const char* copied;
    };
    const Case cases[] = {
        {"影法師：\n…　…", 200, "影法師：\n…　…"},
        {"100%の%dと%s", 200, "100%の%dと%s"},  // never a format
        {"abcdef", 4, "abc"},
        {"あい", 6, "あ"},  // "い" would not fit whole
        {nullptr, 8, ""},
    };
    for (const Case& c : cases) {
        char buffer[200];
        // Filled with a visible letter so that a terminator the copy did not write cannot be
        // mistaken for one that was already there.
        std::memset(buffer, 'x', sizeof buffer);
        CopyStoryText(buffer, c.size, c.text);
        EXPECT_STREQ(buffer, c.copied);
    }
}

TEST_F(StoryMechanism, TheFightReadoutWritesItsNumbersInEachForm) {
    struct Case {
        Readout form;
        std::int32_t hp, max;
        const char* shown;
    };
    // The column form pads each number to five places, while the others write it bare. Health
    // above the maximum or below zero is written as it is, not clamped.
    const Case cases[] = {
        {Readout::kColumns, 750, 2000, "  750/ 2000"},
        {Readout::kPlain, 750, 2000, "750/2000"},
        {Readout::kDot, 40000, 5000, "40000・5000"},
        {Readout::kPlain, -12, 99999, "-12/99999"},
    };
    for (const Case& c : cases) {
        headless::ClearTextLines();
        DrawFightReadout(c.hp, c.max, c.form);
        ASSERT_EQ(headless::TextLines().size(), 1u);
        EXPECT_EQ(headless::TextLines()[0].text, c.shown);
        EXPECT_EQ(headless::TextLines()[0].x, 365);
        EXPECT_EQ(headless::TextLines()[0].y, 455);
    }
    LoadEventResources(g_Window);
    // Set to the opposite of what is expected below, so the fight tick itself must have handed the
    // scene over. Inactive and locked is also a state in which the advance key moves nothing on.
    g_EventActive = 1;
    g_AdvanceLock = 0;
    // One point of health is the last value at which the fight goes on; at 0 the same call,
    // further down, reports it over.
    EXPECT_FALSE(FightTick(g_Window, 1, 2000, Readout::kPlain, 0, 40));
    EXPECT_EQ(g_EventActive, 0) << "the player fights";
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(headless::Fans().back().texture, g_EventTextures[kEventTextureFaceSheet0]);
    EXPECT_EQ(headless::Fans().back().corners[0].x, 544.0f);
    EXPECT_TRUE(FightTick(g_Window, 0, 2000, Readout::kPlain, 0, 40));
}

// The last fight's seven-figure readout is set closer, character by character, so that all of it
// stays inside the panel beside the name plate (x 365 to 524) and still reads in order.
TEST_F(StoryMechanism, TheLargestReadoutStaysInsideItsPanel) {
    headless::ClearTextLines();
    DrawFightReadout(1000000, 1000000, Readout::kPlain);
    std::string read;
    int lastX = 0;
    // The readout arrives as several text entries. Joining them in drawing order while x must
    // strictly grow shows that the number reads correctly from left to right.
    for (const auto& l : headless::TextLines()) {
        EXPECT_EQ(l.y, 455);
        EXPECT_GT(l.x, lastX) << "in order";
        lastX = l.x;
        read += l.text;
    }
    EXPECT_EQ(read, "1000000/1000000");
    EXPECT_GE(headless::TextLines().front().x, 364);
    // Allows 11 for the width of the last figure, so it may start at 513 at the latest.
    EXPECT_LE(lastX + 11, 524) << "the last figure ends inside the panel";
}

// A gift tops her count up to 100 of the kind at most; what will not fit is left behind and the
// field says how many, for a few seconds, whatever else holds the scene.
TEST_F(StoryMechanism, AGiftStopsAtAHundredOfAKindAndSaysWhatWasLeft) {
    struct Case {
        std::int32_t before, given, after;
        const char* notice;  // empty: none
    };
    // With 90 held and 20 given, 10 fit and 10 are left. At 120 nothing fits, so all 5 are left
    // and the count stays above the limit.
    const Case cases[] = {
        {5, 20, 25, ""},
        {80, 20, 100, ""},
        {90, 20, 100, "これ以上は持てないので、10個は置いていった。"},
        {100, 5, 100, "これ以上は持てないので、5個は置いていった。"},
        {120, 5, 120, "これ以上は持てないので、5個は置いていった。"},  // a count from elsewhere is not cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        g_ItemCount[1] = c.before;
        GiveItems(1, c.given);
        EXPECT_EQ(g_ItemCount[1], c.after);
        // The notice stands for ticks 0 to 149. The ten ticks after that show that it goes away,
        // and they keep it from running into the next case.
        for (int tick = 0; tick < 160; ++tick) {
            // Cleared each tick, so a notice counts only if this tick drew it.
            headless::ClearTextLines();
            UpdateStatusAndDrawHud(g_Window);
            const auto& lines = headless::TextLines();
            const bool shown = std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                // An empty notice never counts as shown. The text, 18 high, must end at or above
                // 384, where the dialogue window begins, so that a dialogue does not cover it.
                return *c.notice && l.text == c.notice && l.y + 18 <= 384;
            });
            ASSERT_EQ(shown, *c.notice != 0 && tick < 150) << "tick " << tick;
        }
    }
}

TEST_F(StoryMechanism, AFightStartRestartsItsTunePausesThreeSecondsAndForgetsTheMapsTune) {
    std::int32_t step = 38, maxHp = 0;
    g_BgmId = 7;
    // Drops what the shell's start recorded, so only calls made by the fight start can satisfy the
    // order below.
    headless::ClearCalls();
    FightStart(step, kMusicEvent, 2000, maxHp);
    EXPECT_EQ(step, 39);
    EXPECT_EQ(maxHp, 2000);
    EXPECT_EQ(g_BossBattle, 1);
    EXPECT_EQ(g_BgmId, kEventTune) << "the next map set-up brings its own tune back";
    // The tune is played, all sound is stopped and the tune is played again before the pause of
    // 3000 milliseconds. Stopping after the last play would leave the pause silent.
    EXPECT_TRUE(testing_support::InOrder(
        headless::Calls(), {SoundLoadCall(kSoundSlotTune) + std::string(kMusicEvent) + " music",
                            TunePlayCall(kSoundSlotTune) + std::string(kMusicEvent) + " music", "SoundStopAll",
                            TunePlayCall(kSoundSlotTune) + std::string(kMusicEvent) + " music", "Sleep 3000"}));
    // The optional last argument replaces the tune number that is otherwise noted as kEventTune.
    FightStart(step, kMusicEvent, 2000, maxHp, 129);
    EXPECT_EQ(g_BgmId, 129);
}

TEST_F(StoryMechanism, WaitsFadesAndPansEndOnTheirTicks) {
    // "until the counter is above 2": three ticks go by, the fourth ends it, every tick counts.
    std::int32_t counter = 0;
    std::vector<bool> done;
    // The counter is compared before it is counted up: the calls see 0, 1, 2 and 3, and only 3 is
    // above 2. The call that ends the wait counts too, which leaves 4.
    for (int i = 0; i < 4; ++i) done.push_back(CountPast(counter, 2));
    EXPECT_EQ(done, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(counter, 4);

    std::int32_t alpha = 250;
    // 250 + 3 is 253, or 0xFD in the overlay's alpha byte. The next step would give 256 and is
    // held at 255.
    EXPECT_FALSE(StepFade(alpha, 3, 255));
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFD000000u);
    EXPECT_TRUE(StepFade(alpha, 3, 255)) << "lands on the target, never beyond";
    EXPECT_EQ(alpha, 255);
    EXPECT_TRUE(StepFade(alpha, 5, 255));
    alpha = 4;
    // The step size is positive here as well; the target below the value makes the fade run
    // downwards, and 4 - 10 stops at 0.
    EXPECT_TRUE(StepFade(alpha, 10, 0));
    EXPECT_EQ(g_FadeOverlay.v[3].diffuse, 0x00000000u);

    // Growing by 10 to 250: 25 ticks of growth, then the tick that sets it and ends.
    g_CameraPanX = 0;
    int ticks = 0;
    while (!StepCameraPan(250, 10)) ++ticks;
    // Only calls that returned false are counted. The 25th brings the pan to 250, and the 26th,
    // which ends the loop, is left out.
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ(g_CameraPanX, 250.0f);
    g_CameraPanX = -300;
    ticks = 0;
    while (!StepCameraPan(0, 10)) ++ticks;
    EXPECT_EQ(ticks, 30);
}

TEST_F(StoryMechanism, AnEndStepSetsTheFlagAndGivesTheSceneBack) {
    // Both values start opposite to what the end step must leave, so neither check can pass on a
    // leftover.
    g_EventActive = 1;
    g_AdvanceLock = 0;
    EndEvent(kFlagTempleFought);
    EXPECT_EQ(g_EventFlags[kFlagTempleFought], 1);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
}

TEST_F(StoryMechanism, TheResetBringsBackEverythingAFinishedGameLeft) {
    g_EventFlags[kFlagPrologueDone] = 1;
    // The last entry of an array is dirtied along with an early one, to catch a reset that stops
    // short of the end.
    g_EventFlags[kEventCount - 1] = 1;
    g_EventStep[1] = 74;
    g_EventScratch[kScratchPrologueStrikeSound] = 1;
    g_EventScratch[kEventScratchCount - 1] = -5;
    g_EventFadeAlpha[0] = 0;
    g_EventFadeCountdown[5] = 3;
    g_BossMaxHpEarly = 2000;
    g_BossMaxHp = 40000;
    g_BossBattle = 1;
    g_EventActive = 1;
    g_CameraPanX = 250;
    g_AdvanceTimer = 400;
    g_AdvanceLock = 1;
    g_HeroineHomeRequest = 1;
    SetFadeAlpha(0);
    MoveSprite(g_PrologueActorQuad, 300, 0);
    SetSpriteRect(g_EventEffectQuad, 0, 32, 0, 32);
    g_RoamerKills = 7;
    g_Boss00Stats.hp = -40;  // the prologue's intruder fell
    g_Boss01Stats.hp = 0;

    // The state above was made unlike a fresh start on purpose. What follows checks whole arrays,
    // not just the entries touched.
    ResetStoryState();

    EXPECT_TRUE(std::all_of(std::begin(g_EventFlags), std::end(g_EventFlags), [](std::int32_t f) { return f == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(g_EventStep), std::end(g_EventStep), [](std::int32_t s) { return s == 0; }));
    EXPECT_TRUE(
        std::all_of(std::begin(g_EventScratch), std::end(g_EventScratch), [](std::int32_t s) { return s == 0; }));
    // Fades start at 255, not 0, so clearing these arrays like the others would be wrong.
    for (int i = 0; i < kEventFadeCount; ++i) {
        EXPECT_EQ(g_EventFadeAlpha[i], 255);
        EXPECT_EQ(g_EventFadeCountdown[i], 255);
    }
    EXPECT_EQ(g_BossMaxHpEarly, 0);
    EXPECT_EQ(g_BossMaxHp, 0);
    EXPECT_EQ(g_BossBattle, 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_CameraPanX, 0.0f);
    EXPECT_EQ(g_AdvanceTimer, 0);
    // A fresh story starts unlocked, unlike the state an end step leaves, which is locked.
    EXPECT_EQ(g_AdvanceLock, 0);
    EXPECT_EQ(g_HeroineHomeRequest, 0);
    EXPECT_EQ(g_FadeOverlay.v[0].diffuse, 0xFF000000u);
    EXPECT_EQ(g_PrologueActorQuad.v[0].x, -32.0f);
    EXPECT_EQ(g_PrologueActorQuad.v[2].y, 352.0f);
    EXPECT_EQ(g_EventEffectQuad.v[0].x, 2.0f);
    EXPECT_EQ(g_EventEffectQuad.v[2].y, 478.0f);
    EXPECT_EQ(g_Boss00Stats.hp, 2000) << "the next prologue's intruder fights again";
    EXPECT_EQ(g_Boss00Stats.expReward, 1000);
    EXPECT_EQ(g_Boss01Stats.hp, 4000);
    EXPECT_EQ(g_Boss01Stats.moneyReward, 1500);
    EXPECT_EQ(g_RoamerKills, 7) << "the saved count stays";
    // The kill count survives the reset, so the prologue needs this base: its own kills are those
    // above 7.
    EXPECT_EQ(g_PrologueRoamerBase, 7) << "the prologue counts its roamers from here";
    // Put back by hand, because the story reset in SetUp keeps this count and would carry the 7
    // into later cases.
    g_RoamerKills = 0;
    ResetEventState();
}

}  // namespace
