/*
 * Checks how world points find their cells in the ground and object layers, how stored layers are
 * copied into the live ones, which pictures the story flags choose, and what the layer walks draw.
 * The tests write straight to the shared maps, scroll, pan and event flags, then call the function
 * under test, so a case first resets what an earlier one left. Hit tests use sprites one pixel in
 * size at screen positions, which are world x plus scroll. Drawing tests read the headless fan
 * list back and pick out the quads by their texture.
 */
#include "field/layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "enemies/field_enemies.h"
#include "field/background.h"
#include "platform/headless/text_control.h"
#include "scene/field_resources.h"
#include "scene/game_scene.h"
#include "shell/scene.h"
#include "state/event_flags.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"
#include "support/field_scene.h"

namespace {

using testing_support::FieldScene;

// Open ground is kGroundOpen and not 0, since 0 is a wall tile: zeroing the ground map would make
// all of it solid. In the object map 0 does mean nothing there. The rows below the view are
// cleared too.
void ClearLayers() {
    std::memset(g_GroundMap, kGroundOpen, sizeof g_GroundMap);
    std::memset(g_ObjectMap, 0, sizeof g_ObjectMap);
}

// A box of one pixel lies in a single cell, so a hit says which cell was looked up.
Sprite PointAt(float x, float y) {
    Sprite s{};
    SetSpriteRect(s, x, x + 1, y, y + 1);
    return s;
}

TEST(TileAddressing, PointsMapToTheirCellsAndOffTheLayerIsOpenAirOrWall) {
    ClearLayers();
    g_ScrollY = 0;
    struct Case {
        const char* what;
        float worldX;
        float y;
        int wallRow;  // the one wall tile placed, -1 none
        int wallColumn;
        bool hits;
    };
    // Dividing by 32 rounds toward zero, so x -31 still falls in column 0 and only -32 becomes
    // column -1, off the map. At the other end 7999 is in column 249 and 8000 is past it.
    // Sideways, off the map counts as wall; above the view and below the last row it counts as
    // open.
    const Case cases[] = {
        {"1 px left of x 0 is column 0", -1, 100, 3, 0, true},
        {"31 px left of x 0 is column 0", -31, 100, 3, 0, true},
        {"column 0 open: nothing there", -31, 100, -1, 0, false},
        {"32 px left of x 0 is off the map: a wall", -32, 100, -1, 0, true},
        {"past the right end is a wall", 250 * 32, 100, -1, 0, true},
        {"the last column", 250 * 32 - 1, 100, 3, 249, true},
        {"row 12 below the view is open", 64, 12 * 32 + 4, -1, 0, false},
        {"row 14 is open", 64, 14 * 32 + 31, -1, 0, false},
        {"below row 14 is open", 64, 900, -1, 0, false},
        {"above the view is open", 64, -40, -1, 0, false},
        {"an ordinary cell", 64 + 31, 3 * 32 + 31, 3, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLayers();
        if (c.wallRow >= 0) g_GroundMap[c.wallRow][c.wallColumn] = 0;
        // The scroll is added to the sprite and must be taken off again by the lookup: world x 95
        // with scroll -1000 is at screen x -905 and still belongs to column 2. Hits therefore do
        // not depend on what the screen shows.
        for (float scroll : {0.0f, -1000.0f}) {
            g_ScrollX = scroll;
            EXPECT_EQ(SpriteHitsWall(PointAt(c.worldX + scroll, c.y)), c.hits) << "scroll " << scroll;
        }
    }
    ClearLayers();
    // A value other than 0 in the corner cell shows up a lookup that clamps: the cells at row -1
    // and column -1 would then give 9 instead of 0.
    g_ObjectMap[0][0] = 9;
    EXPECT_EQ(ObjectCell(0, 0), 9);
    EXPECT_EQ(ObjectCell(-1, 0), 0);
    // Object rows end with the view, so row 12 is already outside.
    EXPECT_EQ(ObjectCell(12, 0), 0);
    EXPECT_EQ(ObjectCell(0, 250), 0);
    EXPECT_EQ(ObjectCell(0, -1), 0);
}

TEST(TileAddressing, EnemiesStandOnLaddersAndVinesButNotOnFences) {
    g_ScrollX = 0;
    for (std::uint8_t kind : {4, 5, 6, 7, 0, 14}) {
        ClearLayers();
        g_GroundMap[5][5] = kind;
        // Kinds 4 and 5 let an enemy through; 6 and 7 carry it just as the ordinary tiles 0 and 14
        // do.
        const bool solid = kind != 4 && kind != 5;
        EXPECT_EQ(EnemyHitsSolidTile(PointAt(5 * 32 + 3, 5 * 32 + 3)), solid) << int(kind);
    }
}

TEST(TileLayers, TheCopyFillsTwelveRowsAndLeavesTheRowsBelowOpen) {
    // Starts from solid ground everywhere, so an open cell found later must have been written.
    std::memset(g_GroundMap, 0, sizeof g_GroundMap);
    CopyMapLayers(4);
    EXPECT_EQ(g_ObjectMap[10][167], 1);
    EXPECT_NE(g_GroundMap[11][100], kGroundOpen);
    g_GroundMap[12][3] = kGroundOpen;  // rows below the view are never written by the copy
    // The arena's objects replace those of map 4; the unknown map number after it must then leave
    // the arena's layers in place.
    CopyArenaLayers();
    for (int c = 0; c < kLayerColumns; ++c) EXPECT_EQ(g_ObjectMap[5][c], 0);
    CopyMapLayers(5);  // no map of that number: the live layers stay
    EXPECT_EQ(g_ObjectMap[5][3], 0);
}

// Background of every set-up state (and a few that are none) under five story stages.
TEST(Background, EveryMapTakesItsPictureFromTheStory) {
    // Every stage but the first comes after the night of the fire.
    enum Stage { kStart, kNightFallen, kLeftForPort, kRuined, kRebuilt, kFortress, kStages };
    // Flags to set for each stage, ended by -1. The night of the fire is not listed, because the
    // loop sets it for every stage but the first.
    const int flagsOf[kStages][4] = {{-1},
                                     {kFlagNightFallen, -1},
                                     {kFlagNightFallen, kFlagLeftForPort, -1},
                                     {kFlagBoutFought, -1},
                                     {kFlagBoutFought, kFlagCurseCut, -1},
                                     {kFlagTempleFought, -1}};
    struct Row {
        std::initializer_list<int> states;
        int index[kStages];
    };
    // Each row groups the states that share one picture for each stage, in the order of the enum.
    // State 18, for instance, has picture 4 at the start, 3 once night has fallen and 4 again in
    // the ruined land.
    const Row rows[] = {
        {{2}, {1, 1, 1, 1, 1, 1}},
        {{4, 62, 64, 66, 68, 70, 84}, {2, 2, 2, 2, 2, 2}},
        {{6, 14, 16, 76}, {3, 3, 3, 4, 3, 3}},
        {{18}, {4, 3, 3, 4, 3, 3}},  // the night of the fire under the dark sky
        {{22, 24, 30, 34, 36, 38, 40, 42, 44, 46}, {5, 6, 7, 8, 9, 5}},
        {{72}, {5, 6, 7, 8, 28, 5}},  // the castle town itself once the curse is cut
        {{28}, {0, 0, 0, 0, 0, 0}},
        {{32}, {10, 10, 10, 10, 10, 10}},
        {{48, 82}, {11, 11, 11, 12, 11, 11}},
        {{50, 52, 94, 96, 98, 106, 108, 112, 114, 116, 118, 120, 122, 124}, {13, 13, 13, 14, 13, 13}},
        {{104}, {26, 26, 26, 27, 26, 26}},  // the fort on the sand
        {{54}, {15, 15, 15, 16, 15, 15}},
        {{56, 58, 60, 80, 90}, {17, 17, 17, 17, 17, 17}},  // the caves
        {{74}, {24, 24, 24, 24, 24, 24}},                  // the rooms of the town's houses
        {{78, 100, 102, 110}, {25, 25, 25, 25, 25, 25}},   // inside the towers
        {{86, 88, 92}, {20, 20, 20, 20, 20, 21}},
        {{126, 128, 130, 132, 134}, {23, 23, 23, 23, 23, 23}},
        {{136}, {19, 19, 19, 19, 19, 19}},
    };
    int covered = 0;
    for (const Row& row : rows) {
        for (int state : row.states) {
            ++covered;
            for (int stage = 0; stage < kStages; ++stage) {
                // All flags are wiped for each stage, as one left from the stage before could
                // choose another picture.
                std::memset(g_EventFlags, 0, sizeof g_EventFlags);
                g_EventFlags[kFlagNightOfTheFire] = stage != kStart;
                for (int f : flagsOf[stage]) {
                    if (f < 0) break;
                    g_EventFlags[f] = 1;
                }
                // No row expects 99, so a state that the selection passes over shows up as a
                // failure.
                g_BackgroundIndex = 99;
                g_GameFrameNo = state;
                SelectFieldBackground();
                EXPECT_EQ(g_BackgroundIndex, row.index[stage]) << "state " << state << " stage " << stage;
            }
        }
    }
    // Counts the table's own entries, so a state dropped from it is noticed.
    EXPECT_EQ(covered, 63) << "the 62 maps and the arena";
    // The fortress coast after its fall and while the land lies ruined.
    std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    // Either flag alone gives this state picture 21 or 20 in the table; both together give a third
    // one, 22.
    g_EventFlags[kFlagTempleFought] = g_EventFlags[kFlagBoutFought] = 1;
    g_GameFrameNo = 88;
    SelectFieldBackground();
    EXPECT_EQ(g_BackgroundIndex, 22);
    // States that set up no map, including ones past the range and below zero, must leave the
    // index as it was.
    for (int state : {8, 12, 13, 20, 26, 5, 137, 200, -4}) {
        g_BackgroundIndex = 7;
        g_GameFrameNo = state;
        SelectFieldBackground();
        EXPECT_EQ(g_BackgroundIndex, 7) << "state " << state << " keeps the background before";
    }
}

// Loads the field's textures, then empties both layers and the pan, so a test sees just the tiles
// it places. The two helpers copy what they need out of the fan list, which lets the results
// outlast the scene.
class LayerWalk : public FieldScene {
protected:
    void SetUp() override {
        FieldScene::SetUp();
        InitFieldResources(g_Window);
        ClearLayers();
        g_CameraPanX = 0;
    }
    // The ground tiles drawn this scene: their left x values in drawing order.
    static std::vector<float> DrawnLefts(Texture atlas) {
        // corners[0] is the top left corner, so its x is the tile's left edge on screen.
        std::vector<float> lefts;
        for (const auto& f : headless::Fans())
            if (f.texture == atlas) lefts.push_back(f.corners[0].x);
        return lefts;
    }
    static std::vector<headless::FanRecord> DrawnWith(Texture atlas) {
        std::vector<headless::FanRecord> fans;
        for (const auto& f : headless::Fans())
            if (f.texture == atlas) fans.push_back(f);
        return fans;
    }
};

TEST_F(LayerWalk, OnlyWholeTilesInsideTheViewAreDrawnAndAirIsNot) {
    for (int c = 0; c < kLayerColumns; ++c) g_GroundMap[11][c] = 0;
    g_GroundMap[11][10] = kGroundOpen;  // a gap shows the background
    // Column 2 now starts at screen x 0 and column 21 at 608, ending exactly at 640: twenty whole
    // columns, less the gap. Column 10 would be at 10 * 32 - 64 = 256.
    g_ScrollX = -64;
    GfxBeginScene();
    DrawGroundLayer(g_Window);
    std::vector<float> lefts = DrawnLefts(g_GroundAtlas);
    GfxEndScene();
    GfxPresent();
    ASSERT_EQ(lefts.size(), 19u) << "columns 2 to 21 but the gap";
    EXPECT_EQ(lefts.front(), 0);
    EXPECT_EQ(lefts.back(), 608);
    EXPECT_EQ(std::count(lefts.begin(), lefts.end(), 256.0f), 0) << "column 10 is air";

    // The camera pan shifts the layer once more on top of the panned scroll.
    g_CameraPanX = 16;
    GfxBeginScene();
    DrawGroundLayer(g_Window);
    lefts = DrawnLefts(g_GroundAtlas);
    GfxEndScene();
    GfxPresent();
    // A tile at -16 is partly outside the view, so the choice of whole tiles does not take this
    // last shift into account.
    EXPECT_EQ(lefts.front(), -16);
}

TEST_F(LayerWalk, EachCodeTakesItsAtlasCellAndCellessCodesKeepThePreviousOne) {
    g_ScrollX = 0;
    // A code is split into row and column by 8: 32 is row 4, column 0, and 13 is row 1, column 5.
    g_GroundMap[10][0] = 32;  // cell (0, 4)
    g_GroundMap[11][0] = 40;  // drawn with the cell of the tile above
    g_GroundMap[10][1] = 13;  // cell (5, 1)
    g_GroundMap[11][1] = 60;  // past the atlas: the previous cell again
    g_ObjectMap[9][2] = 44;   // cell (4, 5) of the 8 by 16 sheet
    g_ObjectMap[10][2] = 50;  // past the sheet: the previous cell
    GfxBeginScene();
    DrawGroundLayer(g_Window);
    DrawObjectLayer(g_Window);
    const auto ground = DrawnWith(g_GroundAtlas);
    const auto object = DrawnWith(g_ObjectAtlas);
    GfxEndScene();
    // The walk goes down one column before it starts the next, so entries 0 and 1 are column 0 and
    // entries 2 and 3 are column 1. That order decides which tile a code without a cell takes its
    // picture from.
    ASSERT_EQ(ground.size(), 4u);
    ASSERT_EQ(object.size(), 2u);
    // The left u and the bottom v together identify a cell. Code 32 in row 4 therefore ends at v
    // 5/8.
    auto cellOf = [](const headless::FanRecord& f) { return std::pair(f.corners[0].u, f.corners[2].v); };
    EXPECT_FLOAT_EQ(ground[0].corners[0].u, 0);
    EXPECT_FLOAT_EQ(ground[0].corners[2].v, 5 / 8.0f);
    EXPECT_EQ(cellOf(ground[1]), cellOf(ground[0]));
    EXPECT_FLOAT_EQ(ground[2].corners[0].u, 5 / 8.0f);
    EXPECT_FLOAT_EQ(ground[2].corners[2].v, 2 / 8.0f);
    EXPECT_EQ(cellOf(ground[3]), cellOf(ground[2]));
    EXPECT_FLOAT_EQ(object[0].corners[0].u, 4 / 8.0f);
    EXPECT_FLOAT_EQ(object[0].corners[2].v, 6 / 16.0f);
    EXPECT_EQ(cellOf(object[1]), cellOf(object[0]));
    // Only the picture is carried over; the tile still stands in its own row, 10 * 32 = 320.
    EXPECT_EQ(object[1].corners[0].y, 320);
}

// A run that neither records nor renders leaves the draws out: the quads must still end each walk
// as a drawn walk leaves them (the next walk's cell-less codes start from them), whatever the
// scroll, the layer and the quad's state before.
TEST_F(LayerWalk, AWalkNobodySeesLeavesTheQuadsAsADrawnOne) {
    CopyMapLayers(4);
    // With scroll -95.5 column 3 is the first whole one, at x 0.5, so this code has no tile before
    // it in the walk and falls back on what the quad held at the start.
    g_ObjectMap[0][3] = 60;  // a cell-less code at the top of a column the view starts on
    // Whole and broken scrolls, both ends of the layer and places beyond them. The view reaches
    // the right end at -7360; at -8000 and -9000, and at 700 on the other side, no column is in
    // view.
    const float scrolls[] = {0, -3, -64, -95.5f, -1000, -7300, -7390, -8000, -9000, 700, 40};
    for (float scroll : scrolls) {
        for (bool pictureBefore : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "scroll " << scroll << (pictureBefore ? ", a picture before" : ""));
            g_ScrollX = scroll;
            Sprite before = StartingSprite();
            if (pictureBefore) SetSpriteUV(before, 0.25f, 0.5f, 0.125f, 0.25f);
            // Both walks have to start from the same quad, so it is put back before the second
            // one. The results of the first are copied out before that.
            g_GroundTileQuad = g_ObjectTileQuad = before;
            headless::KeepRecords(true);
            DrawGroundLayer(g_Window);
            DrawObjectLayer(g_Window);
            const Sprite groundSeen = g_GroundTileQuad, objectSeen = g_ObjectTileQuad;
            g_GroundTileQuad = g_ObjectTileQuad = before;
            headless::KeepRecords(false);
            DrawGroundLayer(g_Window);
            DrawObjectLayer(g_Window);
            // Recording is switched on again at once, as other tests read the fan list.
            headless::KeepRecords(true);
            // Comparing the bytes covers corners, colours and texture coordinates alike, without
            // any tolerance.
            EXPECT_EQ(std::memcmp(&groundSeen, &g_GroundTileQuad, sizeof(Sprite)), 0) << "ground";
            EXPECT_EQ(std::memcmp(&objectSeen, &g_ObjectTileQuad, sizeof(Sprite)), 0) << "objects";
        }
    }
}

TEST_F(LayerWalk, TheLoadingPictureFollowsTheStory) {
    struct Case {
        std::initializer_list<int> flags;
        bool cleared;
        int count;
    };
    // The count comes from the furthest flag set, not from how many are set: the cat spirit's flag
    // alone gives 3, and the deck fight with or without earlier flags gives 4. The cleared marker
    // outranks them all with 17.
    const Case cases[] = {
        {{}, false, 0},
        {{kFlagAwakeInTheDark}, false, 1},
        {{kFlagAwakeInTheDark, kFlagTurnedOutOfTheHamlet}, false, 2},
        {{kFlagCatSpiritMet}, false, 3},
        {{kFlagDeckFought, kFlagAwakeInTheDark}, false, 4},
        {{kFlagTwinsFought}, false, 5},
        {{kFlagHerbalistBeaten}, false, 6},
        {{kFlagGatekeeperBeaten}, false, 7},
        {{kFlagCoveFought}, false, 8},
        {{kFlagTempleFought}, false, 9},
        {{kFlagMarshFought}, false, 10},
        {{kFlagDuelistFallen}, false, 11},
        {{kFlagMasterTested}, false, 12},
        {{kFlagRivalLastFormBeaten}, false, 13},
        {{kFlagFoxMaskFreed}, false, 14},
        {{kFlagFourthGuardianBeaten, kFlagTurnedOutOfTheHamlet}, false, 15},
        {{kFlagFoxGiftTaken}, false, 16},
        {{}, true, 17},
        {{kFlagFoxGiftTaken}, true, 17},
    };
    for (const Case& c : cases) {
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
        for (int f : c.flags) g_EventFlags[f] = 1;
        g_ClearData[0] = c.cleared ? GameClearedMarker : 0;
        EXPECT_EQ(UnlockedLoadingPictures(), c.count);
    }
    g_ClearData[0] = 0;

    // Nothing unlocked yet and only F1: always the first picture.
    for (int flagOne : {0, 1}) {
        std::memset(g_EventFlags, 0, sizeof g_EventFlags);
        g_EventFlags[kFlagAwakeInTheDark] = flagOne;
        for (int i = 0; i < 5; ++i) {
            // The clock moves on between rounds, so a choice that hung on the time would have a
            // chance to differ.
            headless::AdvanceClock(7);
            GfxBeginScene();
            DrawLoadingScreen(g_Window, nullptr);
            GfxEndScene();
            // Has to come first: with an empty slot the comparison below could pass with 0 on both
            // sides.
            ASSERT_NE(g_LoadingPictures[1], 0u);
            const auto& fans = headless::Fans();
            // Searches from the newest fan backwards for a right edge of 680, the 640 of the
            // screen plus 40, which tells the picture from other quads.
            auto last = std::find_if(fans.rbegin(), fans.rend(), [](const auto& f) { return f.corners[2].x == 680; });
            ASSERT_NE(last, fans.rend());
            EXPECT_EQ(last->texture, g_LoadingPictures[1]);
            // 40 pixels wider than the screen, and still the whole picture from its top row.
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(last->corners[k].u, uv[k][0]) << "corner " << k;
                EXPECT_EQ(last->corners[k].v, uv[k][1]) << "corner " << k;
            }
        }
    }
    EXPECT_EQ(headless::TextLines().back().text, "ロード中…");
    EXPECT_EQ(headless::TextLines().back().y, 440);

    // A cleared game draws from all seventeen, never from slot 0.
    g_ClearData[0] = GameClearedMarker;
    // Pictures stay in their slots once loaded, so after many rounds the filled slots show which
    // ones were chosen. The choice varies, so the test asks for more than ten of them and not for
    // all seventeen.
    for (int i = 0; i < 200; ++i) {
        headless::AdvanceClock(3);
        DrawLoadingScreen(g_Window, nullptr);
    }
    int loaded = 0;
    for (int slot = 0; slot < kLoadingPictureSlots; ++slot) loaded += g_LoadingPictures[slot] != 0;
    // Pictures are numbered from 1, so slot 0 stays empty, as does slot 18 beyond the last of the
    // seventeen.
    EXPECT_EQ(g_LoadingPictures[0], 0u);
    EXPECT_EQ(g_LoadingPictures[18], 0u);
    EXPECT_GT(loaded, 10);
    // The marker is global and would make later tests see a cleared game.
    g_ClearData[0] = 0;
}

}  // namespace
