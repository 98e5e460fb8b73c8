/*
 * Holds the level maps, kept as text grids, against both the layer data built into the program and
 * the rules the game relies on. ReadLayerFiles loads each grid from data/maps afresh for each test
 * that needs it, and CodeAt turns one character into a tile code by way of LegendCode. One test
 * checks shape and permitted codes, the next compares the grids cell by cell with the compiled
 * layers, and the third compares save spots with a fixed table. The arena test reads the compiled
 * ground alone, so it depends on the comparison test to tie that data to the text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/map_layers.h"

namespace {

namespace fs = std::filesystem;

// The codes the game's tile sheets give pictures to.
const std::set<int> kGroundCodes = [] {
    // Codes 0 to 37 without 24 and 31, plus 40.
    std::set<int> s{4, 40};
    for (int c = 0; c <= 37; ++c)
        if (c != 24 && c != 31) s.insert(c);
    return s;
}();
const std::set<int> kObjectCodes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18,
                                    19, 20, 21, 22, 23, 25, 26, 27, 29, 32, 36, 37, 40, 44};

using Cell = std::pair<int, int>;  // row, column

// Where the save spots stand, map by map; no other map has one.
std::map<int, std::set<Cell>> SaveSpots() {
    // Cells are {row, column}, so {10, 167} is row 10, column 167. The two longer runs, for maps
    // 72 and 134, are added by the loops below.
    std::map<int, std::set<Cell>> spots = {
        {4, {{10, 20}, {10, 167}}}, {6, {{10, 20}, {10, 21}}},  {14, {{10, 15}, {10, 233}}}, {22, {{10, 17}}},
        {30, {{10, 25}}},           {36, {{10, 170}}},          {40, {{10, 233}}},           {42, {{10, 119}, {10, 233}}},
        {44, {{10, 54}}},           {52, {{10, 17}, {10, 224}}}, {62, {{10, 223}}},          {68, {{10, 15}}},
        {80, {{10, 72}}},           {84, {{3, 213}}},           {86, {{3, 213}}},            {88, {{7, 229}}},
        {106, {{10, 19}}},          {112, {{4, 31}}},           {114, {{9, 19}}},            {118, {{10, 237}}},
        {122, {{8, 229}}},          {128, {{8, 112}, {10, 13}}}, {130, {{10, 233}}},
    };
    // Every second column from 192 to 206, which makes eight cells on row 8.
    for (int c = 192; c <= 206; c += 2) spots[72].insert({8, c});
    // Both ends of each range are included: 12 to 24 gives 13 cells, and the four ranges give 27
    // in all.
    for (auto [from, to] : {std::pair{12, 24}, {33, 36}, {42, 44}, {50, 56}})
        for (int c = from; c <= to; ++c) spots[134].insert({10, c});
    return spots;
}

// Maps whose object layer must be compiled as all zeros and must have no object file. None of them
// may have an entry in SaveSpots.
const std::set<int> kEmptyObjectLayers = {0,  2,  34, 38,  54,  56,  58,  60,  64,  66,  70,  74, 76,
                                          78, 82, 90, 94, 98, 100, 102, 110, 116, 120, 124, 126, 132};

struct LayerFile {
    std::string name;
    // Stays -1 when the file name doesn't fit the pattern, which the shape test reports.
    int map = -1;
    MapLayerKind kind = kMapLayerGround;
    std::vector<std::string> lines;
};

std::vector<LayerFile> ReadLayerFiles() {
    std::vector<LayerFile> files;
    const std::regex pattern(R"(^(arena|map(\d{3}))\.(ground|object)\.txt$)");
    for (const auto& entry : fs::directory_iterator(std::string(QUORRIN_SOURCE_DIR) + "/data/maps")) {
        const std::string name = entry.path().filename().string();
        // Other extensions are skipped, but a .txt file with a wrong name is still returned, so a
        // misspelt layer fails a test instead of going unnoticed.
        if (entry.path().extension() != ".txt") continue;
        LayerFile f;
        f.name = name;
        std::smatch m;
        if (std::regex_match(name, m, pattern)) {
            // The digits group is empty for the arena, and std::stoi throws on empty text, so the
            // arena is told apart first. For map072.object.txt the group is "072", giving 72.
            f.map = m[1] == "arena" ? kArenaLayerMap : std::stoi(m[2]);
            f.kind = m[3] == "ground" ? kMapLayerGround : kMapLayerObject;
        }
        std::ifstream in(entry.path());
        // A newline at the end of the file adds no extra line, but trailing blanks count toward a
        // row's length.
        for (std::string line; std::getline(in, line);) f.lines.push_back(line);
        files.push_back(f);
    }
    return files;
}

// Indexes without a bounds check: row and column must lie within the lines read.
int CodeAt(const LayerFile& f, int row, int column) { return LegendCode(f.lines[row][column], f.kind); }

TEST(MapCheck, EveryLayerHasTheShapeAndOnlyCodesWithPictures) {
    const auto files = ReadLayerFiles();
    ASSERT_FALSE(files.empty());
    for (const LayerFile& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_GE(f.map, 0) << "not a layer name";
        // Must come before the loop, which indexes the lines by row.
        ASSERT_EQ(f.lines.size(), 12u);
        const std::set<int>& allowed = f.kind == kMapLayerGround ? kGroundCodes : kObjectCodes;
        for (int row = 0; row < kLayerRows; ++row) {
            ASSERT_EQ(f.lines[row].size(), 250u) << "line " << row + 1;
            for (int column = 0; column < kLayerWidth; ++column) {
                const int code = CodeAt(f, row, column);
                EXPECT_TRUE(allowed.count(code)) << "row " << row << " column " << column << " code " << code;
                // The top row has no tile above it to repeat.
                if (f.kind == kMapLayerGround && row == 0) {
                    EXPECT_NE(code, 40) << "40 repeats the tile above it";
                }
            }
        }
    }
}

TEST(MapCheck, TheCompiledBlockHoldsEveryGridAsWritten) {
    for (const LayerFile& f : ReadLayerFiles()) {
        SCOPED_TRACE(f.name);
        // The ground lookup gives a pointer that may be null, the object lookup a reference, hence
        // the address taken here.
        const MapLayer* compiled = f.kind == kMapLayerGround ? CompiledGroundLayer(f.map) : &CompiledObjectLayer(f.map);
        ASSERT_NE(compiled, nullptr);
        for (int row = 0; row < kLayerRows; ++row)
            for (int column = 0; column < kLayerWidth; ++column)
                ASSERT_EQ((*compiled)[row * kLayerWidth + column], CodeAt(f, row, column)) << row << "," << column;
    }
    EXPECT_NE(CompiledGroundLayer(kArenaLayerMap), nullptr) << "the arena's ground";
    for (int map : kEmptyObjectLayers)
        for (std::uint8_t b : CompiledObjectLayer(map)) ASSERT_EQ(b, 0) << "map " << map;
}

TEST(MapCheck, SaveSpotsStandExactlyWhereTheGameExpectsThem) {
    const auto spots = SaveSpots();
    std::set<int> mapsWithGround, mapsWithObjects;
    for (const LayerFile& f : ReadLayerFiles()) {
        (f.kind == kMapLayerGround ? mapsWithGround : mapsWithObjects).insert(f.map);
        if (f.kind != kMapLayerObject) continue;
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(kEmptyObjectLayers.count(f.map)) << "this map's object layer is empty: it has no file";
        std::set<Cell> found;
        for (int row = 0; row < kLayerRows; ++row)
            for (int column = 0; column < kLayerWidth; ++column)
                if (CodeAt(f, row, column) == 1) found.insert({row, column});
        // A map without an entry must hold no object code 1 at all.
        auto it = spots.find(f.map);
        EXPECT_EQ(found, it == spots.end() ? std::set<Cell>{} : it->second);
    }
    for (const auto& entry : spots) {
        // Without an object file the loop above never compares a map's save spots, so a map with a
        // ground file and an entry here must have one.
        if (mapsWithGround.count(entry.first)) {
            EXPECT_TRUE(mapsWithObjects.count(entry.first)) << "map " << entry.first << " has save spots";
        }
    }
}

// The boss fights' room: a floor without pits under every boss's reach and thick walls on both
// sides, so no body falls out of a fight and no dash, shot or push leaves it.
TEST(MapCheck, TheArenaIsOneRoomBetweenThickWalls) {
    const MapLayer& arena = *CompiledGroundLayer(kArenaLayerMap);
    auto kind = [&](int row, int column) { return arena[row * kLayerWidth + column]; };
    // Codes 4 to 7 count as open, everything else as wall.
    auto wall = [&](int row, int column) { return kind(row, column) < 4 || kind(row, column) > 7; };
    for (int column = 0; column < kLayerWidth; ++column) EXPECT_TRUE(wall(11, column)) << "floor, column " << column;
    int firstOpen = -1, lastOpen = -1;
    // Row 10, just above the floor, gives the room's width. If it has no open cell both bounds
    // stay -1 and the next assertion stops the test.
    for (int column = 0; column < kLayerWidth; ++column) {
        if (!wall(10, column)) {
            if (firstOpen < 0) firstOpen = column;
            lastOpen = column;
        }
    }
    ASSERT_GE(firstOpen, 2) << "the left wall is at least two tiles thick";
    ASSERT_LE(lastOpen, kLayerWidth - 3) << "so is the right wall";
    // A boss pushed out of a wall goes left beyond world x 672: the room's left wall must lie
    // at or before it so the push drives the boss back into the room.
    EXPECT_LE(firstOpen * 32, 672);
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < kLayerWidth; ++column) {
            // Also catches a pillar between the two bounds, which the scan of row 10 passes over.
            const bool inside = column >= firstOpen && column <= lastOpen;
            EXPECT_EQ(wall(row, column), !inside) << "row " << row << " column " << column;
            if (inside) {
                EXPECT_EQ(kind(row, column), 4) << "plain air, row " << row << " column " << column;
            }
        }
    }
    // The heroine's start and every boss's start lie in the room.
    for (int worldX : {812, 992, 1000, 1600, 1800}) {
        // Tiles are 32 units wide, and a start may straddle two: 1000 covers columns 31 and 32,
        // while 992 fits column 31 exactly.
        EXPECT_GE(worldX / 32, firstOpen) << worldX;
        EXPECT_LE((worldX + 31) / 32, lastOpen) << worldX;
    }
}

}  // namespace
