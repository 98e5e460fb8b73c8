// The props of the road from the gorge to the island through the game scene: who stands where
// and is drawn under which flags; the doors and where they lead; each talk from the Up press at
// its prop to its end, line by line, and what its end does; the sleep until nightfall in 柵の村
// and the rest of 潮見島 with their fades; the pacing villager and the turning guard of 中洲村.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "bosses/boss03_madara.h"
#include "bosses/bosses06_21_ai.h"
#include "engine/input.h"
#include "field/combat.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/areas/map22.h"
#include "story/areas/maps_24_30.h"
#include "story/areas/maps_32_36.h"
#include "story/areas/maps_42_52.h"
#include "story/overlays/shop.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;

// The story's events of these maps that would otherwise take the scene on entry: 8 (the road's
// waking), 20 (渡瀬's elder), 24 and 25 (the island's arrival and 小夜).
constexpr std::initializer_list<int> kEventsDone = {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagAwakeByTheRoad,
                                                    kFlagElderMet,     kFlagIslandReached,  kFlagDaughterMet};

FieldStart At(int map, std::vector<int> flags, float scroll, float top = 320) {
    return testing_support::MapStartAt(map, kEventsDone, flags, scroll, top);
}

void HoldOnly(std::initializer_list<std::uint8_t> keys) {
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    g_PadButtons = 0;
    for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
}

class RoadProps : public FieldScene {
protected:
    static bool DrewAt(GfxTexture texture, float x, float y) {
        const auto& d = Draws();
        return std::any_of(d.begin(), d.end(), [&](const headless::FanRecord& f) {
            return f.texture == texture && f.corners[0].x == x && f.corners[0].y == y;
        });
    }
    // Enters the map with Up held for its first tick, as a player arriving at a prop would.
    static void EnterPressingUp(const FieldStart& start) {
        HoldOnly({vk::kUp});
        Enter(start);
    }
};

// ---- who stands where ----------------------------------------------------------------------------

struct Figure {
    const Sprite* quad;
    const Texture* texture;
    float x, y;  // on screen after the first tick
    bool drawn;
    bool placed = false;  // placed there though not drawn
};
const Sprite* Actor(int i) { return &g_EventActorQuads[i]; }
const Texture* kActorSheet = &g_EventActorTexture;

struct StagingCase {
    const char* what;
    int map;
    std::vector<int> flags;
    float scroll;
    std::vector<Figure> figures;
};
// clang-format off
const StagingCase kStagingCases[] = {
    {"the gorge by day is empty", 22, {}, -700, {{Actor(0), kActorSheet, 388, 320, false}}},
    {"the gorge by night: two captives and the cat spirit", 22, {kFlagNightFallen, kFlagCaptivesFreed}, -700,
     {{Actor(0), kActorSheet, 388, 320, true}, {Actor(1), kActorSheet, 356, 320, true},
      {&g_BossRec03.body, &g_BossRec03.texture, 292, 320, true}}},
    {"中洲村: the villager a step into his walk, the guard on the wall", 24, {}, -5000,
     {{Actor(0), kActorSheet, 217, 320, true}, {Actor(1), kActorSheet, -877, 192, true}}},
    {"中洲村 after 猫ヶ崖: no guard", 24, {kFlagCatSpiritMet}, -5000,
     {{Actor(0), kActorSheet, 217, 320, true}, {Actor(1), kActorSheet, -877, 192, false}}},
    {"中洲村 overrun: nobody", 24, {kFlagRoadOverrun}, -5000, {{Actor(0), kActorSheet, 217, 320, false}}},
    {"中洲村 later: they walk on unseen", 24, {kFlagRoadOverrun, kFlagCatSpiritMet}, -5000,
     {{Actor(0), kActorSheet, 217, 320, false, true}}},
    {"the lookout at his post", 30, {}, -1100, {{Actor(0), kActorSheet, 228, 320, true}}},
    {"柵の村: the two at home", 32, {}, -100,
     {{Actor(0), kActorSheet, 284, 320, true}, {Actor(1), kActorSheet, 476, 320, true}}},
    {"柵の村: villagers near the screen drawn, farther ones not", 32, {}, -1200,
     {{Actor(7), kActorSheet, 452, 320, true}, {Actor(5), kActorSheet, 656, 320, true},
      {Actor(4), kActorSheet, 752, 320, false}, {Actor(0), kActorSheet, -816, 320, false}}},
    {"柵の村: the gathering's stranger waits above the view, not in its corner", 32, {}, -100,
     {{Actor(8), kActorSheet, 2900, -32, false, true}, {Actor(8), kActorSheet, 0, 0, false}}},
    {"柵の村 overrun: the two away", 32, {kFlagRoadOverrun}, -100, {{Actor(0), kActorSheet, 284, 320, false}}},
    {"柵の村 after 猫ヶ崖: the two home again", 32, {kFlagRoadOverrun, kFlagCatSpiritMet}, -100,
     {{Actor(1), kActorSheet, 476, 320, true}}},
    {"柵の村 by night: the two taken", 32,
     {kFlagRoadOverrun, kFlagCatSpiritMet, kFlagVillageTalked, kFlagNightFallen}, -100,
     {{Actor(0), kActorSheet, 284, 320, false, true}, {Actor(1), kActorSheet, 476, 320, false, true}}},
    {"柵の村 after the rescue", 32,
     {kFlagRoadOverrun, kFlagCatSpiritMet, kFlagVillageTalked, kFlagNightFallen, kFlagCaptivesFreed, kFlagLordRevealed},
     -100, {{Actor(0), kActorSheet, 284, 320, true}}},
    {"the hill road: the two arguing", 34, {kFlagRoadOverrun}, -300,
     {{Actor(0), kActorSheet, 372, 320, true}, {Actor(1), kActorSheet, 436, 320, true}}},
    {"the hill road after 猫ヶ崖", 34, {kFlagRoadOverrun, kFlagCatSpiritMet}, -300,
     {{Actor(0), kActorSheet, 372, 320, false, true}}},
    {"猫ヶ崖: the cat spirit on his ledge", 36, {}, -6300, {{&g_BossRec03.body, &g_BossRec03.texture, 436, 224, true}}},
    {"猫ヶ崖 after he left", 36, {kFlagCatSpiritMet}, -6300, {{&g_BossRec03.body, &g_BossRec03.texture, 436, 224, false}}},
    {"渡瀬: three villagers", 42, {}, -3400,
     {{Actor(0), kActorSheet, 280, 320, true}, {Actor(1), kActorSheet, 312, 320, true},
      {Actor(2), kActorSheet, 248, 320, true}}},
    {"渡瀬 after the party left", 42, {kFlagLeftForPort}, -3400, {{Actor(0), kActorSheet, 280, 320, false}}},
    {"the island village: 小夜 on screen, 頼綱 behind", 50, {}, -700,
     {{Actor(0), kActorSheet, 440, 320, true}, {Actor(1), kActorSheet, -152, 320, false}}},
    {"the island village: 頼綱 on screen, 小夜 ahead", 50, {}, -400,
     {{Actor(1), kActorSheet, 148, 320, true}, {Actor(0), kActorSheet, 740, 320, false}}},
    {"the island as 藍 waits: her figure placed, drawn only in the event", 50, {kFlagTwinsFought}, -1900,
     {{&g_BossRec06.body, &g_BossRec06.texture, 80, 320, false, true}}},
};
// clang-format on

void PrintTo(const StagingCase& c, std::ostream* os) { *os << c.what; }

class RoadStaging : public RoadProps, public ::testing::WithParamInterface<StagingCase> {};

TEST_P(RoadStaging, EachFigureStandsAndIsDrawnAsTheStoryHasIt) {
    const StagingCase& c = GetParam();
    SCOPED_TRACE(c.what);
    HoldOnly({});
    Enter(At(c.map, c.flags, c.scroll));
    ASSERT_EQ(g_GameFrameNo, c.map + 1);
    for (const Figure& f : c.figures) {
        if (f.drawn || f.placed) {
            EXPECT_FLOAT_EQ(f.quad->v[0].x, f.x);
            EXPECT_FLOAT_EQ(f.quad->v[0].y, f.y);
            EXPECT_FLOAT_EQ(SpriteWidth(*f.quad), 32);
        }
        EXPECT_EQ(DrewAt(*f.texture, f.x, f.y), f.drawn) << "the figure at " << f.x << ", " << f.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoadStaging, ::testing::ValuesIn(kStagingCases));

// 渡瀬's first villager is written one repeat of the sheet to the right; the device draws the
// cell it repeats, not nothing.
TEST_F(RoadProps, TheCellsOneRepeatToTheRightShowTheSheetsOwnCell) {
    HoldOnly({});
    Enter(At(42, {}, -3400));
    const auto& d = Draws();
    const auto fan = std::find_if(d.begin(), d.end(), [](const headless::FanRecord& f) {
        return f.texture == g_EventActorTexture && f.corners[0].x == 280 && f.corners[0].y == 320;
    });
    ASSERT_NE(fan, d.end());
    ASSERT_FALSE(fan->pieces.empty());
    for (const FanPiece& p : fan->pieces)
        for (int i = 0; i < p.count; ++i) {
            EXPECT_GE(p.v[i].u, 0.625f - 1e-4f);
            EXPECT_LE(p.v[i].u, 0.75f + 1e-4f);
        }
}

// Figures come back at their own size whatever a map before left their quads at.
TEST_F(RoadProps, EveryFigureIsSizedByItsOwnMap) {
    for (int map : {22, 30, 34}) {
        SCOPED_TRACE(map);
        HoldOnly({});
        Enter(At(map, {kFlagNightFallen, kFlagCaptivesFreed},
                 -300));  // not the first set-up of the run, which sizes every quad
        for (Sprite& q : g_EventActorQuads) InitSprite(q, 64, 64);  // the doors of the caves
        Enter(At(map, {kFlagNightFallen, kFlagCaptivesFreed}, -300));
        EXPECT_FLOAT_EQ(SpriteWidth(g_EventActorQuads[0]), 32);
        EXPECT_FLOAT_EQ(SpriteHeight(g_EventActorQuads[0]), 32);
    }
}

// ---- doors ---------------------------------------------------------------------------------------

struct DoorCase {
    const char* what;
    int map;
    std::vector<int> flags;
    float scroll;
    float top;
    std::uint8_t overlay;    // what the door opened, after the tick
    std::vector<int> stock;  // the shop's rows, when it opened
    std::int32_t state = 0;  // where the next frame stands, 0 for the map itself
    float arrivalScroll = 0;
};
const DoorCase kDoorCases[] = {
    {"中洲村's inn, left end", 24, {}, -5368, 320, kOverlayInn, {}},
    {"中洲村's inn, its open right end", 24, {}, -5356, 320, kOverlayNone, {}},
    {"中洲村's inn from the wall top", 24, {}, -5360, 288, kOverlayNone, {}},
    {"渡瀬's inn", 42, {}, -2992, 320, kOverlayInn, {}},
    {"渡瀬's inn, a step outside", 42, {}, -2988, 320, kOverlayNone, {}},
    {"渡瀬's inn once they left", 42, {kFlagLeftForPort}, -3000, 320, kOverlayNone, {}},
    {"渡瀬's shop", 42, {}, -756, 320, kOverlayShop, {0, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
    {"渡瀬's shop once they left", 42, {kFlagLeftForPort}, -750, 320, kOverlayNone, {}},
    {"the shore shop", 52, {}, -1992, 320, kOverlayShop, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"the shore shop, a step outside", 52, {}, -2020, 320, kOverlayNone, {}},
    {"the gate once all is done: straight into 柵の村",
     24,
     {kFlagMetLookout, kFlagHoldsPass, kFlagCatSpiritMet},
     300 - 4123,
     192,
     kOverlayNone,
     {},
     33,
     236},
};

void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }

class RoadDoors : public RoadProps, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(RoadDoors, UpAtADoorOpensWhatItLeadsTo) {
    const DoorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    EnterPressingUp(At(c.map, c.flags, c.scroll, c.top));
    EXPECT_EQ(g_OverlayMode, c.overlay);
    for (std::size_t r = 0; r < c.stock.size(); ++r) EXPECT_EQ(g_ShopStock[r], c.stock[r]) << "row " << r;
    if (c.state != 0) {
        HoldOnly({});
        Tick();
        EXPECT_EQ(g_GameFrameNo, c.state);
        EXPECT_FLOAT_EQ(g_ScrollX, c.arrivalScroll);
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].y, 320) << "she stands on the village's floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoadDoors, ::testing::ValuesIn(kDoorCases));

// The rest spot of 潮見島 asks for its talk wherever the story stands, but for the stretch of the
// event in which 藍 waits.
TEST_F(RoadProps, TheIslandsRestSpotAsksInsideItsWindow) {
    struct Case {
        std::vector<int> flags;
        float scroll;
        bool asks;
    };
    for (const Case& c : {Case{{}, -1372, true}, Case{{}, -1352, true}, Case{{}, -1376, false}, Case{{}, -1348, false},
                          Case{{kFlagTwinsFought, kFlagHerbalistBeaten}, -1360, true}}) {
        SCOPED_TRACE(c.scroll);
        ForgetGameState();
        EnterPressingUp(At(50, c.flags, c.scroll));
        EXPECT_EQ(g_Map50Talk.request[kMap50Rest], c.asks ? 1 : 0);
    }
}

// ---- talks ---------------------------------------------------------------------------------------

enum class Effect { None, Flag, IntoTheVillage, Refill };
struct TalkCase {
    const char* what;
    int map;
    std::vector<int> flags;
    float propWorldX;  // she stands with her box's left edge here
    float top;
    std::int32_t slot;
    std::vector<int> texts;  // the talk texts it shows, one line each
    Effect effect = Effect::None;
    int flag = -1;
    bool timed = false;
};
const float kGuardX = 4123;
// clang-format off
const TalkCase kTalkCases[] = {
    {"中洲村's villager", 24, {}, 5216, 320, 0, {0}},
    {"the guard sends her away", 24, {}, kGuardX, 192, 1, {100, 101, 102, 103}},
    {"the guard asks for the pass", 24, {kFlagMetLookout}, kGuardX, 192, 2, {200, 201, 202, 203, 204}},
    {"the guard lets her through", 24, {kFlagMetLookout, kFlagHoldsPass}, kGuardX, 192, 3, {300, 301, 302, 303, 304},
     Effect::IntoTheVillage},
    {"the free rest while the road is overrun", 24, {kFlagRoadOverrun}, 5660, 320, 4, {400, 401}, Effect::Refill},
    {"the lookout's first talk", 30, {}, 1328, 320, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     Effect::Flag, kFlagMetLookout},
    {"the lookout hands over the pass", 30, {kFlagMetLookout}, 1328, 320, 1, {100, 101, 102, 103}, Effect::Flag,
     kFlagHoldsPass},
    {"the lookout after the explosion", 30, {kFlagMetLookout, kFlagRoadOverrun}, 1328, 320, 2,
     {200, 201, 202, 203, 204, 205, 206, 207, 208, 209}},
    {"頼綱 before the meeting", 32, {}, 384, 320, 0, {0, 1}},
    {"the argument on the hill road", 34, {kFlagRoadOverrun}, 672, 320, 0,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, Effect::Flag, kFlagArgumentHeard, true},
    {"the argument heard again ends on her same word", 34, {kFlagRoadOverrun, kFlagArgumentHeard}, 736, 320, 1,
     {100, 101, 17}, Effect::None, -1,
     true},
    {"小夜 in the island village", 50, {}, 1140, 320, 0, {0}},
    {"頼綱 in the island village", 50, {}, 560, 320, 1, {100, 101, 102}},
};
// clang-format on

void PrintTo(const TalkCase& c, std::ostream* os) { *os << c.what; }

class RoadTalks : public RoadProps, public ::testing::WithParamInterface<TalkCase> {};

// One line per press (or per 21 ticks of a held key in the hill road's talk), in order; the end
// gives the scene back and does what the talk does.
TEST_P(RoadTalks, UpAtThePropShowsItsLinesInOrderAndTheEndDoesItsPart) {
    const TalkCase& c = GetParam();
    SCOPED_TRACE(c.what);
    const MapTalkState& talk = c.map == 24   ? g_Map24Talk
                               : c.map == 30 ? g_Map30Talk
                               : c.map == 32 ? g_Map32Talk
                               : c.map == 34 ? g_Map34Talk
                                             : g_Map50Talk;
    EnterPressingUp(At(c.map, c.flags, 300 - c.propWorldX, c.top));
    if (talk.request[c.slot] != 1) Tick({vk::kUp});  // props placed only after their touch test
    ASSERT_EQ(talk.request[c.slot], 1);
    g_Hp = 1;

    std::vector<std::string> seen;
    auto tick = [&](std::initializer_list<std::uint8_t> keys) {
        headless::ClearTextLines();
        Tick(keys);
        for (const auto& l : headless::TextLines())
            if (seen.empty() || seen.back() != l.text) seen.push_back(l.text);
    };
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
        if (c.timed) {
            for (int t = 0; t < 21; ++t) tick({vk::kX});
        } else {
            tick({});
            for (int t = 0; t < 3; ++t) tick({vk::kX});  // held: one advance
        }
    }
    tick({});  // the end step
    std::size_t at = 0;
    for (int step : c.texts) {
        const char* text = StoryTextOf(500 + c.map, step);
        ASSERT_NE(text, nullptr) << step;
        const std::string whole = text;
        const std::string last = whole.substr(whole.rfind('\n') + 1);
        const auto found = std::find(seen.begin() + static_cast<long>(at), seen.end(), last);
        EXPECT_NE(found, seen.end()) << "text " << step << " (" << last << ") in its turn";
        if (found != seen.end()) at = static_cast<std::size_t>(found - seen.begin());
    }
    if (c.effect != Effect::IntoTheVillage) {
        EXPECT_EQ(talk.request[c.slot], 0) << "the end step clears its request";
        EXPECT_EQ(talk.step, 0);
        EXPECT_EQ(g_EventActive, 0);
    }
    switch (c.effect) {
    case Effect::Flag: EXPECT_EQ(g_EventFlags[c.flag], 1); break;
    case Effect::Refill: EXPECT_EQ(g_Hp, g_MaxHp); break;
    case Effect::IntoTheVillage:
        EXPECT_EQ(g_GameFrameNo, 33) << "in 柵の村";
        EXPECT_FLOAT_EQ(g_ScrollX, 236);
        EXPECT_FLOAT_EQ(g_HeroineSprite.v[0].y, 320);
        EXPECT_EQ(g_Map24Talk.request[c.slot], 0);
        break;
    case Effect::None: EXPECT_EQ(g_Hp, 1) << "nothing else changes"; break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoadTalks, ::testing::ValuesIn(kTalkCases));

// Standing where she touches both arguing villagers at once, one request is raised.
TEST_F(RoadProps, TouchingBothArguingVillagersAsksOnce) {
    EnterPressingUp(At(34, {kFlagRoadOverrun}, 268 - 672));
    EXPECT_TRUE(RectsTouch(g_HeroineSprite, g_EventActorQuads[0]) && RectsTouch(g_HeroineSprite, g_EventActorQuads[1]));
    EXPECT_EQ(g_Map34Talk.request[kMap34Argument], 1);
    EXPECT_EQ(g_Map34Talk.request[kMap34Again], 0);
}

// ---- the sleep until nightfall -------------------------------------------------------------------

class MapSleep : public RoadProps {
protected:
    // Up at 頼綱 once the village trusts her: his question.
    static void Ask() {
        EnterPressingUp(At(32, {kFlagRoadOverrun, kFlagCatSpiritMet, kFlagVillageTalked}, 300 - 384));
        if (g_Map32Talk.request[kMap32SleepLord] != 1) Tick({vk::kUp});
        ASSERT_EQ(g_Map32Talk.request[kMap32SleepLord], 1);
    }
    // The advance key let go, then pressed: the talk moves on at the end of the press's tick.
    static void Press() {
        Tick();
        Tick({vk::kX});
    }
    static int OverlayAlpha() { return static_cast<int>(g_FadeOverlay.v[0].diffuse >> 24); }
    static int OverlayBlue() { return static_cast<int>(g_FadeOverlay.v[0].diffuse & 0xFF); }
    // Ticks until the talk reaches the step, at most `limit`; how many it took.
    static int TicksUntilStep(int step, int limit) {
        int n = 0;
        while (g_Map32Talk.step != step && n < limit) {
            Tick();
            ++n;
        }
        return n;
    }
};

TEST_F(MapSleep, YesFadesToBlackThenToANightBlueSetsTheNightAndFillsTheHerbs) {
    Ask();
    Press();  // to the choice
    ASSERT_EQ(g_Map32Talk.step, 1);
    Tick({vk::kDown, vk::kUp});
    EXPECT_EQ(g_Map32Sleep.choice, kInnYes) << "Down and Up together leave the cursor on yes";
    g_ItemCount[0] = 7;
    Press();  // yes
    Press();  // his promise
    ASSERT_EQ(g_Map32Talk.step, 3);
    EXPECT_EQ(TicksUntilStep(4, 400), 255) << "one step of alpha a tick, from clear to black";
    EXPECT_EQ(OverlayAlpha(), 255);
    for (int i = 0; i < 3; ++i) Press();  // her three lines in the dark
    EXPECT_EQ(g_EventFlags[kFlagNightFallen], 1);
    EXPECT_EQ(TicksUntilStep(8, 400), 182) << "the hours of the night";
    EXPECT_EQ(TicksUntilStep(9, 400), 105);
    EXPECT_EQ(OverlayAlpha(), 150);
    EXPECT_EQ(OverlayBlue(), 200);
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_EQ(g_ItemCount[0], kHerbsAfterSleep) << "set, not added to";
    Tick();
    EXPECT_EQ(g_Map32Talk.request[kMap32SleepLord], 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(OverlayAlpha(), 150) << "the night tint stays";

    // A second night of the same run: from the tint to black, no pause, and back.
    Ask();
    Press();
    Press();
    Press();
    ASSERT_EQ(g_Map32Talk.step, 3);
    EXPECT_EQ(TicksUntilStep(4, 400), 105);
    for (int i = 0; i < 3; ++i) Press();
    EXPECT_LE(TicksUntilStep(8, 400), 2) << "the pause was counted out by the first night";
}

TEST_F(MapSleep, NoEndsTheTalkWithoutAFadeAndTheQuestionCanBeAskedAgain) {
    Ask();
    Press();
    Tick({vk::kDown});
    EXPECT_EQ(g_Map32Sleep.choice, kInnNo);
    Press();
    Tick();
    EXPECT_EQ(g_Map32Talk.request[kMap32SleepLord], 0);
    EXPECT_EQ(g_Map32Talk.step, 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_Map32Sleep.fadeAlpha, 0);
    EXPECT_EQ(g_EventFlags[kFlagNightFallen], 0);
    HoldOnly({vk::kUp});
    Tick({vk::kUp});
    EXPECT_EQ(g_Map32Talk.request[kMap32SleepLord], 1);
}

// ---- the island's rest ---------------------------------------------------------------------------

TEST_F(RoadProps, TheIslandsRestFadesDownAndBackAndRefillsAtTheDarkestEveryTime) {
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        EnterPressingUp(At(50, {}, -1360));
        g_Hp = 1;
        HoldOnly({});
        Tick();
        Tick({vk::kX});
        int darkest = 0, ticks = 0;
        bool refilledInTheDark = false;
        while (g_Map50Talk.step != 3 && ticks < 600) {
            Tick();
            ++ticks;
            darkest = std::max(darkest, g_Map50RestFade);
            refilledInTheDark = refilledInTheDark || (g_Hp == g_MaxHp && g_Map50RestFade >= 250);
        }
        EXPECT_EQ(darkest, 255);
        EXPECT_EQ(g_Map50RestFade, 0);
        EXPECT_TRUE(refilledInTheDark);
        Tick({vk::kX});
        Tick();
        EXPECT_EQ(g_Map50Talk.request[kMap50Rest], 0);
        EXPECT_EQ(g_EventActive, 0);
    }
}

// ---- 中洲村's villager and guard ------------------------------------------------------------------

TEST_F(RoadProps, TheVillagerOf24WalksSixtyOneStepsAndStandsAHundredAndOneTicks) {
    InitMap24Props(g_Window);
    HoldOnly({});
    g_ScrollX = 0;  // far from the heroine
    auto run = [](int n) {
        for (int i = 0; i < n; ++i) UpdateMap24Props(g_Window);
    };
    run(62);
    EXPECT_FLOAT_EQ(g_Map24Walker.x, 5216 + 62) << "the first walk of the run starts at 0";
    EXPECT_EQ(g_Map24Walker.phase, 1);
    run(101);
    EXPECT_EQ(g_Map24Walker.phase, 2);
    EXPECT_FLOAT_EQ(g_Map24Walker.x, 5278);
    run(61);
    EXPECT_FLOAT_EQ(g_Map24Walker.x, 5217);
    EXPECT_EQ(g_Map24Walker.phase, 3);
    EXPECT_LT(g_EventActorQuads[0].v[1].u, g_EventActorQuads[0].v[0].u) << "walking left he is drawn mirrored";
}

TEST_F(RoadProps, TheGuardLooksEachWayFor120TicksUntilTheCatSpiritIsMet) {
    InitMap24Props(g_Window);
    HoldOnly({});
    auto mirrored = [] { return g_EventActorQuads[1].v[1].u < g_EventActorQuads[1].v[0].u; };
    for (int t = 0; t < 240; ++t) {
        UpdateMap24Props(g_Window);
        EXPECT_EQ(mirrored(), t >= 120) << t;
    }
    UpdateMap24Props(g_Window);
    EXPECT_TRUE(mirrored()) << "the tick the count starts again keeps the picture";
}

// The board of 中洲村 opens with Up and, pressed again once Up was let go, shuts.
TEST_F(RoadProps, TheBoardOf24OpensAndShutsOnceAPress) {
    InitMap24Props(g_Window);
    g_ScrollX = -5580;
    SetSpriteRect(g_HeroineSprite, 300, 332, 320, 352);
    struct Press {
        bool up;
        std::int32_t open;
    };
    for (const Press& p : {Press{true, 1}, Press{true, 1}, Press{false, 1}, Press{true, 0}, Press{true, 0},
                           Press{false, 0}, Press{true, 1}}) {
        if (p.up)
            HoldOnly({vk::kUp});
        else
            HoldOnly({});
        UpdateMap24Props(g_Window);
        EXPECT_EQ(g_Map24Sign.open, p.open);
    }
    g_ScrollX = -5575;  // the open end of its window
    HoldOnly({});
    g_Map24Sign.open = 0;
    UpdateMap24Props(g_Window);
    HoldOnly({vk::kUp});
    UpdateMap24Props(g_Window);
    EXPECT_EQ(g_Map24Sign.open, 0);
}

}  // namespace
