// The first two villages: each talk of 風見の里 from the Up press at its prop to its end, with one
// line per press of the advance key; its inn and shop doors through the game scene and back;
// 鳴瀬's pacing villager, its shop's stock and its signboard's Up latch; the prop sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/input.h"
#include "platform/headless/gfx_control.h"
#include "platform/headless/text_control.h"
#include "scene/game_scene.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/story_texts.h"
#include "state/tile_layers.h"
#include "story/areas/maps_06_16.h"
#include "story/overlays/inn.h"
#include "story/overlays/shop.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;

void Hold(std::initializer_list<std::uint8_t> keys) {
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    g_PadButtons = 0;
    for (std::uint8_t k : keys) g_KeyState[k] = kKeyHeld;
}

// The heroine's box at screen x 300 with this top, and the scroll that puts world x there.
void StandAt(float worldX, float top) {
    g_ScrollX = 300 - worldX;
    SetSpriteRect(g_HeroineSprite, 300, 332, top, top + 32);
}

std::vector<std::string> ShownLines() {
    std::vector<std::string> out;
    for (const auto& l : headless::TextLines()) out.push_back(l.text);
    return out;
}

class VillageProps : public FieldScene {};

struct TalkCase {
    int slot;
    std::vector<int> textSteps;  // the talk texts (event 506) it shows, one per line
    bool raisesOrb;
};
const TalkCase kTalkCases[] = {
    {0, {0, 1}, true}, {1, {100}, false}, {2, {200}, false}, {3, {100}, false},
    {4, {400}, false}, {5, {100}, false}, {6, {100}, false}, {7, {100}, false},
};

class Map6Talks : public FieldScene, public ::testing::WithParamInterface<TalkCase> {};

// One line per press of the advance key; a held key moves on once.
TEST_P(Map6Talks, UpAtThePropStartsItsTalkAndEachPressShowsTheNextLine) {
    const TalkCase& c = GetParam();
    SCOPED_TRACE("slot " + std::to_string(c.slot));
    InitMap6Props(g_Window);
    const ActorPos at = g_EventActorPos[c.slot];
    StandAt(at.x, at.y);
    Hold({vk::kUp});
    UpdateMap6Props(g_Window);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(g_Map6Talk.request[k], k == c.slot ? 1 : 0) << "slot " << k;
    const std::int32_t orb = g_SpiritOrbLevel;

    std::vector<std::string> seen;
    auto tick = [&](std::initializer_list<std::uint8_t> keys) {
        Hold(keys);
        headless::ClearTextLines();
        RunTalkSlots(g_Window, g_Map6Talk, RunMap6Talk, 0, 9);
        for (const std::string& line : ShownLines())
            if (seen.empty() || seen.back() != line) seen.push_back(line);
    };
    std::vector<std::string> expected;
    for (int step : c.textSteps) {
        const char* text = StoryTextOf(506, step);
        ASSERT_NE(text, nullptr);
        tick({});
        EXPECT_EQ(g_EventActive, 1);
        for (int i = 0; i < 3; ++i) tick({vk::kX});  // held: one advance
        // The last line of this text is what the window showed before the press.
        std::string whole = text;
        expected.push_back(whole.substr(whole.rfind('\n') + 1));
        EXPECT_NE(std::find(seen.begin(), seen.end(), expected.back()), seen.end()) << expected.back();
    }
    tick({});
    EXPECT_EQ(g_Map6Talk.request[c.slot], 0) << "the end step clears its request";
    EXPECT_EQ(g_Map6Talk.step, 0);
    EXPECT_EQ(g_EventActive, 0);
    EXPECT_EQ(g_AdvanceLock, 1);
    EXPECT_EQ(g_SpiritOrbLevel, orb + (c.raisesOrb ? 1 : 0));
    EXPECT_EQ(g_EventFlags[kFlagMap6Statue], c.raisesOrb ? 1 : 0);

    // Up again: a villager talks again from the start, the used statue does not.
    Hold({vk::kUp});
    UpdateMap6Props(g_Window);
    EXPECT_EQ(g_Map6Talk.request[c.slot], c.raisesOrb ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Map6Talks, ::testing::ValuesIn(kTalkCases));

TEST_F(VillageProps, ThePropsOfMap6StandWhereTheirWorldPutsThem) {
    InitMap6Props(g_Window);
    g_ScrollX = -1000;
    Hold({});
    UpdateMap6Props(g_Window);
    EXPECT_FLOAT_EQ(g_EventActorQuads[1].v[0].x, 344);
    EXPECT_FLOAT_EQ(g_EventActorQuads[1].v[0].y, 288);
    EXPECT_FLOAT_EQ(SpriteWidth(g_EventActorQuads[7]), 32);
    headless::ClearCalls();
    DrawMap6Props(g_Window);
    EXPECT_EQ(DrawsWith(g_EventActorTexture), 0) << "the frame is not presented yet";
}

struct DoorCase {
    const char* what;
    float scroll;
    std::uint8_t closeKey;
    std::uint8_t modeOpen;
};
const DoorCase kDoorCases[] = {
    {"the inn's door", -1556, vk::kX, kOverlayInn},
    {"the inn's door, its left end", -1564, vk::kX, kOverlayInn},
    {"the shop's door", -3380, vk::kC, kOverlayShop},
    {"the shop's door, its right end", -3376, vk::kC, kOverlayShop},
};

class Map6Doors : public FieldScene, public ::testing::WithParamInterface<DoorCase> {};

// Up at a door opens its screen over the village; leaving it gives the village back.
TEST_P(Map6Doors, UpAtTheDoorOpensItsScreenAndLeavingGivesTheVillageBack) {
    const DoorCase& c = GetParam();
    SCOPED_TRACE(c.what);
    FieldStart start;
    start.state = 6;
    start.flags = {kFlagPrologueDone, kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet, kFlagThrownOnTheRoad};
    start.setScroll = true;
    start.scrollX = c.scroll;
    start.setTop = true;
    start.heroineTop = 320;
    Enter(start);
    ASSERT_EQ(g_GameFrameNo, 7);
    Tick({vk::kUp});
    Tick({vk::kDown});  // the inn: no, so that X closes it
    EXPECT_EQ(g_OverlayMode, c.modeOpen);
    EXPECT_EQ(g_EventActive, 1);
    if (c.modeOpen == kOverlayShop) {
        const std::int32_t rows[kShopRows] = {0, 1, 2, 19, 19, 19, 19, 19, 19, 19};
        EXPECT_EQ(g_ShopCursor, 1);
        EXPECT_TRUE(std::equal(rows, rows + kShopRows, g_ShopStock));
        EXPECT_GT(DrawsWith(g_ShopTextures[0]), 0) << "the shop window is drawn";
    } else {
        EXPECT_GT(DrawsWith(g_InnTextures[0]), 0) << "the innkeeper is drawn";
    }
    const float scroll = g_ScrollX;
    Tick();  // the shop's keys act once a press: Down let go first
    Tick({c.closeKey});
    EXPECT_EQ(g_OverlayMode, kOverlayNone);
    EXPECT_EQ(g_EventActive, 0);
    Tick();
    EXPECT_EQ(g_GameFrameNo, 7) << "still in the village";
    EXPECT_EQ(g_ScrollX, scroll);
    EXPECT_EQ(g_OverlayMode, kOverlayNone);
}

INSTANTIATE_TEST_SUITE_P(Table, Map6Doors, ::testing::ValuesIn(kDoorCases));

TEST_F(VillageProps, NoDoorOpensBesideItsWindowOrWhileTheSceneIsHeld) {
    InitMap6Props(g_Window);
    Hold({vk::kUp});
    for (float scroll : {-1565.f, -1547.f, -3389.f, -3375.f}) {
        g_ScrollX = scroll;
        UpdateMap6Props(g_Window);
        EXPECT_EQ(g_OverlayMode, kOverlayNone) << scroll;
    }
    g_ScrollX = -1556;
    g_EventActive = 1;
    UpdateMap6Props(g_Window);
    EXPECT_EQ(g_OverlayMode, kOverlayNone);
}

// ---- 鳴瀬 ----------------------------------------------------------------------------------------

void Map16Tick() {
    if (g_EventActive == 0) UpdateMap16Props(g_Window);  // the map runs its props only while free
    DrawMap16Props(g_Window);
}

TEST_F(VillageProps, TheVillagerOfMap16PacesRightStandsWalksBackAndStands) {
    InitMap16Props(g_Window);
    g_ScrollX = 0;  // he is far to the right of the heroine
    Hold({});
    struct Mark {
        int ticks;
        float x;
        std::uint8_t phase;
        float u;
    };
    const Mark marks[] = {
        {1, 1651, 0, 0.375f},  {16, 1666, 0, 0.5f},   {31, 1681, 0, 0.375f},  {62, 1712, 1, 0.5f},
        {101, 1712, 1, 0.5f},  {102, 1712, 2, 0.5f},  {103, 1711, 2, 0.625f}, {118, 1696, 2, 0.75f},
        {163, 1651, 3, 0.75f}, {203, 1651, 0, 0.75f}, {204, 1652, 0, 0.375f},
    };
    int done = 0;
    for (const Mark& m : marks) {
        for (; done < m.ticks; ++done) Map16Tick();
        SCOPED_TRACE("after " + std::to_string(m.ticks) + " ticks");
        EXPECT_FLOAT_EQ(g_Map16Walker.x, m.x);
        EXPECT_EQ(g_Map16Walker.phase, m.phase);
        EXPECT_FLOAT_EQ(g_EventActorQuads[0].v[0].x, m.x);
        EXPECT_FLOAT_EQ(std::min(g_EventActorQuads[0].v[0].u, g_EventActorQuads[0].v[1].u), m.u);
    }
}

TEST_F(VillageProps, UpAtTheVillagerStopsHimForGoodAndAsksForTheEvent) {
    InitMap16Props(g_Window);
    Hold({});
    for (int i = 0; i < 20; ++i) Map16Tick();
    const float x = g_Map16Walker.x;
    StandAt(x, 320);
    Hold({vk::kUp});
    Map16Tick();
    EXPECT_FLOAT_EQ(g_Map16Walker.x, x) << "touched while walking he stops at once";
    EXPECT_EQ(g_Map16Walker.talked, 1);
    EXPECT_EQ(g_EventFlags[kFlagVillagerTalkedTo], 1);
    g_EventFlags[kFlagVillagerTalkedTo] = 0;
    g_ScrollX = 0;
    Hold({});
    for (int i = 0; i < 200; ++i) Map16Tick();
    EXPECT_FLOAT_EQ(g_Map16Walker.x, x) << "and never walks again";
    EXPECT_EQ(g_EventFlags[kFlagVillagerTalkedTo], 1);
}

TEST_F(VillageProps, TheShopOfMap16SellsMoreLaterInTheStory) {
    for (int later : {0, 1}) {
        g_EventFlags[kFlagLordWoken] = later;
        InitMap16Props(g_Window);
        g_EventActive = 0;
        g_ScrollX = -1104;
        Hold({vk::kUp});
        UpdateMap16Props(g_Window);
        EXPECT_EQ(g_OverlayMode, kOverlayShopOpening);
        for (int r = 0; r < kShopRows; ++r)
            EXPECT_EQ(g_ShopStock[r], later ? r : (r == 0 ? 0 : kShopEmptyRow)) << "later " << later << " row " << r;
        g_OverlayMode = kOverlayNone;
    }
    g_ScrollX = -212;
    UpdateMap16Props(g_Window);
    EXPECT_EQ(g_OverlayMode, kOverlayInn);
}

TEST_F(VillageProps, TheSignboardOfMap16OpensOnceAPressAndTheBackKeyClosesIt) {
    InitMap16Props(g_Window);
    StandAt(300 + 132, 320);  // scroll -132: just outside
    Hold({vk::kUp});
    Map16Tick();
    EXPECT_EQ(g_Map16Sign.open, 0);
    g_ScrollX = -104;
    Hold({});
    Map16Tick();
    Hold({vk::kUp});
    Map16Tick();
    EXPECT_EQ(g_Map16Sign.open, 1);
    EXPECT_EQ(g_EventActive, 1) << "the board holds the scene";
    Hold({vk::kUp, vk::kC});
    Map16Tick();
    EXPECT_EQ(g_Map16Sign.open, 0);
    EXPECT_EQ(g_EventActive, 0);
    Hold({vk::kUp});
    for (int i = 0; i < 3; ++i) Map16Tick();
    EXPECT_EQ(g_Map16Sign.open, 0) << "the Up that was held as it closed does not reopen it";
    Hold({});
    Map16Tick();
    Hold({vk::kUp});
    Map16Tick();
    EXPECT_EQ(g_Map16Sign.open, 1);
}

// Every entry reloads the prop sheet into its one slot; the sheet it replaces is let go, and the
// villager comes back at his own size whatever size a map before left his quad.
TEST_F(VillageProps, EnteringAgainKeepsOneSheetAndEveryPropItsOwnSize) {
    InitMap6Props(g_Window);
    const int live = headless::LiveTextures();
    for (int i = 0; i < 5; ++i) {
        InitMap6Props(g_Window);
        InitMap16Props(g_Window);
    }
    InitMap6Props(g_Window);
    EXPECT_EQ(headless::LiveTextures(), live);
    InitSprite(g_EventActorQuads[0], 64, 64);  // a door of the caves
    InitMap16Props(g_Window);
    EXPECT_FLOAT_EQ(SpriteWidth(g_EventActorQuads[0]), 32);
    EXPECT_FLOAT_EQ(SpriteHeight(g_EventActorQuads[0]), 32);
}

}  // namespace
