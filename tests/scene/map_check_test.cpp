#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <unordered_set>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "state/map_layers.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "scene/map_table.h"
#include "field/movement.h"
#include "state/tile_layers.h"
#include "engine/sprite.h"
#include "state/wall.h"
#include "engine/input.h"
#include "state/event_flags.h"
#include "state/story_state.h"

namespace {

namespace fs = std::filesystem;

// The codes the game's tile sheets give pictures to.
const std::set<int> kGroundCodes = [] {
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
    std::map<int, std::set<Cell>> spots = {
        {4, {{10, 20}, {10, 167}}}, {6, {{10, 20}, {10, 21}}},  {14, {{10, 15}, {10, 233}}}, {22, {{10, 17}}},
        {30, {{10, 25}}},           {36, {{10, 170}}},          {40, {{10, 233}}},           {42, {{10, 119}, {10, 233}}},
        {44, {{10, 54}}},           {52, {{10, 17}, {10, 224}}}, {62, {{10, 223}}},          {68, {{10, 15}}},
        {80, {{10, 72}}},           {84, {{3, 213}}},           {86, {{3, 213}}},            {88, {{7, 229}}},
        {106, {{10, 19}}},          {112, {{4, 31}}},           {114, {{9, 19}}},            {118, {{10, 237}}},
        {122, {{8, 229}}},          {128, {{8, 112}, {10, 13}}}, {130, {{10, 233}}},
    };
    for (int c = 192; c <= 206; c += 2) spots[72].insert({8, c});
    for (auto [from, to] : {std::pair{12, 24}, {33, 36}, {42, 44}, {50, 56}})
        for (int c = from; c <= to; ++c) spots[134].insert({10, c});
    return spots;
}

const std::set<int> kEmptyObjectLayers = {0,  2,  34, 38,  54,  56,  58,  60,  64,  66,  70,  74, 76,
                                          78, 82, 90, 94, 98, 100, 102, 110, 116, 120, 124, 126, 132};

struct LayerFile {
    std::string name;
    int map = -1;
    MapLayerKind kind = kMapLayerGround;
    std::vector<std::string> lines;
};

std::vector<LayerFile> ReadLayerFiles() {
    std::vector<LayerFile> files;
    const std::regex pattern(R"(^(arena|map(\d{3}))\.(ground|object)\.txt$)");
    for (const auto& entry : fs::directory_iterator(std::string(QUORRIN_SOURCE_DIR) + "/data/maps")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") continue;
        LayerFile f;
        f.name = name;
        std::smatch m;
        if (std::regex_match(name, m, pattern)) {
            f.map = m[1] == "arena" ? kArenaLayerMap : std::stoi(m[2]);
            f.kind = m[3] == "ground" ? kMapLayerGround : kMapLayerObject;
        }
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) f.lines.push_back(line);
        files.push_back(f);
    }
    return files;
}

int CodeAt(const LayerFile& f, int row, int column) { return LegendCode(f.lines[row][column], f.kind); }

TEST(MapCheck, EveryLayerHasTheShapeAndOnlyCodesWithPictures) {
    const auto files = ReadLayerFiles();
    ASSERT_FALSE(files.empty());
    for (const LayerFile& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_GE(f.map, 0) << "not a layer name";
        ASSERT_EQ(f.lines.size(), 12u);
        const std::set<int>& allowed = f.kind == kMapLayerGround ? kGroundCodes : kObjectCodes;
        for (int row = 0; row < kLayerRows; ++row) {
            ASSERT_EQ(f.lines[row].size(), 250u) << "line " << row + 1;
            for (int column = 0; column < kLayerWidth; ++column) {
                const int code = CodeAt(f, row, column);
                EXPECT_TRUE(allowed.count(code)) << "row " << row << " column " << column << " code " << code;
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
        auto it = spots.find(f.map);
        EXPECT_EQ(found, it == spots.end() ? std::set<Cell>{} : it->second);
    }
    for (const auto& entry : spots) {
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
    auto wall = [&](int row, int column) { return kind(row, column) < 4 || kind(row, column) > 7; };
    for (int column = 0; column < kLayerWidth; ++column) EXPECT_TRUE(wall(11, column)) << "floor, column " << column;
    int firstOpen = -1, lastOpen = -1;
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
            const bool inside = column >= firstOpen && column <= lastOpen;
            EXPECT_EQ(wall(row, column), !inside) << "row " << row << " column " << column;
            if (inside) {
                EXPECT_EQ(kind(row, column), 4) << "plain air, row " << row << " column " << column;
            }
        }
    }
    // The heroine's start and every boss's start lie in the room.
    for (int worldX : {812, 992, 1000, 1600, 1800}) {
        EXPECT_GE(worldX / 32, firstOpen) << worldX;
        EXPECT_LE((worldX + 31) / 32, lastOpen) << worldX;
    }
}

// ---- The field maps as the heroine walks them ------------------------------------------------

constexpr int kFirstMap = 2, kLastMap = 70;

// Where she arrives other than through an exit of maps 2 to 70: story events, talks, and the exits
// of the later maps. Scroll and how her height is set, as the exits give them.
struct OtherArrival {
    int map;
    float scroll;
    Arrival arrival;
    float y;
};
const OtherArrival kOtherArrivals[] = {
    {4, -128, Arrival::Place, 300},    // the prologue's end
    {14, -150, Arrival::Place, 320},   // the rival's push
    {22, -768, Arrival::KeepHeight, 0},  // the night of the fire
    {32, 0, Arrival::Place, 320},      // the captives freed
    {32, 236, Arrival::Top, 320},      // the gate guard lets her in
    {48, -638, Arrival::Place, 192},   // the run to the ship
    {50, -308, Arrival::Top, 320},     // landed on the island
    {6, -1298, Arrival::KeepHeight, 0}, {16, -862, Arrival::KeepHeight, 0}, {70, -2340, Arrival::KeepHeight, 0},
    {4, -128, Arrival::KeepHeight, 0}, {14, -212, Arrival::KeepHeight, 0}, {6, -7284, Arrival::Place, 320},
    {18, -1364, Arrival::KeepHeight, 0}, {52, -7244, Arrival::KeepHeight, 0}, {62, -6196, Arrival::Place, 288},
    {70, -7308, Arrival::KeepHeight, 0}, {68, -7204, Arrival::Place, 320},
};
// The set-ups that stand her on the floor whatever the arrival says.
const std::set<int> kPlacedBySetUp = {6};

struct Start {
    float scroll;
    Arrival arrival;
    float y;
};

std::map<int, std::vector<Start>> ArrivalsByMap() {
    std::map<int, std::vector<Start>> in;
    for (int i = 0; i < g_MapRows2To70Count; ++i) {
        const MapEntry& m = g_MapRows2To70[i];
        for (int k = 0; k < m.exitCount; ++k) {
            const MapExit& e = m.exits[k];
            const int to = e.target == kStayOnMap ? m.map : e.target;
            if (to >= kFirstMap && to <= kLastMap) in[to].push_back({e.arrivalScroll, e.arrival, e.arrivalY});
        }
    }
    for (const OtherArrival& a : kOtherArrivals) in[a.map].push_back({a.scroll, a.arrival, a.y});
    for (int map : kPlacedBySetUp)
        for (Start& s : in[map]) s = {s.scroll, Arrival::Place, 320};
    return in;
}

bool Solid(int row, int column) { return !GroundKindIsOpen(GroundCell(row, column)); }
int WorldX(float scroll) { return 300 - static_cast<int>(scroll); }

// One tick of her walking and jumping, by the game's own steps.
struct Pose {
    int scroll, top, vy, latch;
    bool operator==(const Pose&) const = default;
};
struct PoseHash {
    std::size_t operator()(const Pose& p) const {
        return std::hash<std::int64_t>()((std::int64_t(p.scroll) << 32) ^ (std::int64_t(p.top + 512) << 12) ^
                                         (std::int64_t(p.vy + 64) << 1) ^ p.latch);
    }
};

Pose Step(const Pose& p, int direction, bool jump) {
    SetSpriteRect(g_HeroineSprite, 300, 332, static_cast<float>(p.top), static_cast<float>(p.top + 32));
    g_ScrollX = static_cast<float>(p.scroll);
    g_VelocityY = static_cast<float>(p.vy);
    g_JumpLatch = p.latch;
    g_HeroineTickX = 300;
    g_HeroineTickY = static_cast<float>(p.top);
    std::memset(g_KeyState, 0, sizeof g_KeyState);
    if (direction < 0) g_KeyState[vk::kLeft] = kKeyHeld;
    if (direction > 0) g_KeyState[vk::kRight] = kKeyHeld;
    if (jump) g_KeyState[vk::kC] = kKeyHeld;
    if (HeroineHitsWall()) g_GravityPause = 0;
    UpdateHeroineGravity();
    WalkAndBlinkStep();
    return {static_cast<int>(g_ScrollX), static_cast<int>(g_HeroineSprite.v[0].y), static_cast<int>(g_VelocityY),
            g_JumpLatch};
}

void ReadyToWalk() {
    g_AttackKind = kAttackNone;
    g_EventActive = 0;
    g_HurtTimer = -1;
    g_BoostHeld = 0;
    g_GravityPause = 0;
    g_Gravity = 1;
    g_ScrollY = 0;
}

// Her pose once an arrival has set it and she has come to rest; nullopt when she cannot stand there.
std::optional<Pose> Arrive(const Start& s, std::string* why) {
    float top = 0;
    switch (s.arrival) {
        case Arrival::Place: top = std::floor(s.y / 32) * 32; break;
        case Arrival::Top: top = s.y; break;
        case Arrival::KeepHeight: top = 0; break;  // she may come in mid-jump: the column is open above her
    }
    const int wx = WorldX(s.scroll);
    for (int row = static_cast<int>(top) / 32; row <= (static_cast<int>(top) + 31) / 32; ++row)
        for (int column : {wx / 32, (wx + 31) / 32})
            if (Solid(row, column)) {
                *why = "her box overlaps a wall at row " + std::to_string(row) + " column " + std::to_string(column);
                return std::nullopt;
            }
    Pose p{static_cast<int>(s.scroll), static_cast<int>(top), 0, 0};
    for (int i = 0; i < 60; ++i) p = Step(p, 0, false);
    if (p.top >= 352 || p.vy != 0) {
        *why = "nothing to stand on below her";
        return std::nullopt;
    }
    return p;
}

bool Takes(const MapExit& e, const Pose& p) {
    return ExitScrollPasses(e, static_cast<float>(p.scroll)) && ExitHeightPasses(e.height, static_cast<float>(p.top));
}
// An exit that nothing but her position holds shut fires as soon as she is inside it.
bool AlwaysOpen(const MapExit& e) {
    return e.flags.set < 0 && e.flags.clear < 0 && !e.upKey && !e.condition && !e.request;
}
// Exits taken by a door request or a story flag alone: not a place she walks to.
bool WalkedTo(const MapExit& e) { return !e.request && !(e.test == ScrollTest::Anywhere && e.height == HeightTest::Any); }

// A search over every pose she can reach from `from` with the arrows and the jump key; `visit`
// sees each pose and ends the search by returning true. Exits that are always open end the walk
// where they fire.
void Search(const Pose& from, const MapEntry& m, const std::function<bool(const Pose&)>& visit) {
    std::unordered_set<Pose, PoseHash> seen{from};
    std::deque<Pose> queue{from};
    while (!queue.empty()) {
        const Pose p = queue.front();
        queue.pop_front();
        if (visit(p)) return;
        bool gone = p.top >= 352 || p.top < -96;
        for (int k = 0; k < m.exitCount; ++k)
            if (AlwaysOpen(m.exits[k]) && Takes(m.exits[k], p)) gone = true;
        if (gone) continue;
        for (int direction : {-1, 0, 1})
            for (bool jump : {false, true}) {
                const Pose n = Step(p, direction, jump);
                if (seen.insert(n).second) queue.push_back(n);
            }
    }
}

// The exits she takes on the way, added to `reached` until it holds every exit of `wanted`.
void ExitsReached(const Pose& from, const MapEntry& m, const std::set<int>& wanted, std::set<int>& reached) {
    Search(from, m, [&](const Pose& p) {
        for (int k = 0; k < m.exitCount; ++k)
            if (Takes(m.exits[k], p)) reached.insert(k);
        return std::includes(reached.begin(), reached.end(), wanted.begin(), wanted.end());
    });
}

// The live layers of a map as its set-up leaves them, with the story's opening of its passages
// where the map has one.
std::vector<std::function<void()>> LayerStates(const MapEntry& m) {
    std::vector<std::function<void()>> states{[&m] { CopyMapLayers(m.map); }};
    if (m.patchLayers)
        states.push_back([&m] {
            CopyMapLayers(m.map);
            std::memset(g_EventFlags, 0, sizeof g_EventFlags);
            g_EventFlags[27] = 1;
            m.patchLayers(nullptr);
            g_EventFlags[27] = 0;
        });
    return states;
}

TEST(MapCheck, EveryArrivalStandsOnFloorInTheOpen) {
    ReadyToWalk();
    for (const auto& [map, starts] : ArrivalsByMap()) {
        CopyMapLayers(map);
        for (const Start& s : starts) {
            SCOPED_TRACE("map " + std::to_string(map) + " arriving at scroll " + std::to_string(int(s.scroll)));
            std::string why;
            EXPECT_TRUE(Arrive(s, &why).has_value()) << why;
        }
    }
}

TEST(MapCheck, EveryExitIsReachedFromAnArrivalWalkingAndJumping) {
    ReadyToWalk();
    const auto arrivals = ArrivalsByMap();
    for (int i = 0; i < g_MapRows2To70Count; ++i) {
        const MapEntry& m = g_MapRows2To70[i];
        std::set<int> wanted, reached;
        for (int k = 0; k < m.exitCount; ++k)
            if (WalkedTo(m.exits[k])) wanted.insert(k);
        const auto in = arrivals.find(m.map);
        if (in == arrivals.end()) continue;  // the prologue stages her itself, and has no exits
        for (const auto& layers : LayerStates(m)) {
            layers();
            for (const Start& s : in->second) {
                std::string why;
                if (auto p = Arrive(s, &why)) ExitsReached(*p, m, wanted, reached);
            }
        }
        for (int k : wanted) EXPECT_TRUE(reached.count(k)) << "map " << m.map << " exit " << k + 1 << ": no arrival leads there";
    }
}

// Where the story's scenes start and the props, doors and talks answer: the heroine's world x
// (her box's left edge) and the tops of her box that the scene or the prop's overlap test take.
struct Spot {
    int map;
    int fromX, toX;
    int highestTop, lowestTop;
    const char* what;
};
const Spot kSpots[] = {
    {6, 1313, 1375, 0, 319, "first villager on his step"},   {6, 2157, 2219, 0, 319, "third villager"},
    {6, 1848, 1864, 320, 320, "inn door"},                    {6, 3676, 3688, 320, 320, "shop door"},
    {16, 504, 520, 320, 320, "inn door"},                     {16, 1396, 1412, 320, 320, "shop door"},
    {18, 805, 2000, -96, 351, "the fire starts"},             {22, 709, 1151, 320, 320, "the captives seen"},
    {24, 4060, 4154, 0, 224, "the gate guard"},               {24, 5656, 5668, 320, 320, "the rest door"},
    {32, 1745, 2200, 320, 351, "the newcomer"},               {36, 6700, 6976, 320, 320, "the spirit met"},
    {42, 3292, 3304, 320, 320, "inn door"},                   {42, 1048, 1056, 320, 320, "shop door"},
    {48, 609, 671, 161, 223, "the sword where the boss stood"}, {50, 929, 3000, -96, 351, "the companion"},
    {50, 1900, 2172, 320, 320, "the retainer"},               {52, 2292, 2316, 320, 320, "shop door"},
    {58, 3025, 3119, 289, 351, "first door"},                 {58, 1561, 1655, 289, 351, "second door"},
    {60, 2977, 3071, 289, 351, "first door"},                 {60, 2273, 2367, 289, 351, "second door"},
    {60, 1800, 2364, -96, 351, "the guardian"},               {60, 384, 1056, -96, 351, "the twins"},
    {62, 705, 767, 225, 287, "the sword on its ledge"},       {66, 1961, 2023, 225, 287, "the orb on its ledge"},
    {66, 789, 883, 289, 351, "the companions"},               {68, 6560, 7400, 320, 320, "the statue's fight"},
};

TEST(MapCheck, TheStorysPlacesCanBeReachedFromAnArrival) {
    ReadyToWalk();
    const auto arrivals = ArrivalsByMap();
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE("map " + std::to_string(spot.map) + ": " + spot.what);
        const MapEntry& m = *FindMapEntry(spot.map);
        CopyMapLayers(m.map);
        bool reached = false;
        for (const Start& s : arrivals.at(m.map)) {
            std::string why;
            if (auto p = Arrive(s, &why)) {
                Search(*p, m, [&](const Pose& q) {
                    const int wx = WorldX(static_cast<float>(q.scroll));
                    reached = wx >= spot.fromX && wx <= spot.toX && q.top >= spot.highestTop && q.top <= spot.lowestTop;
                    return reached;
                });
            }
            if (reached) break;
        }
        EXPECT_TRUE(reached);
    }
}

TEST(MapCheck, EveryFieldMapIsWalledAtBothEnds) {
    for (int i = 0; i < g_MapRows2To70Count; ++i) {
        const int map = g_MapRows2To70[i].map;
        CopyMapLayers(map);
        for (int row = 0; row < kMapRows; ++row) {
            EXPECT_TRUE(Solid(row, 0)) << "map " << map << " row " << row;
            EXPECT_TRUE(Solid(row, kLayerColumns - 1)) << "map " << map << " row " << row;
        }
    }
}

// Tiles the story's scenes rely on: map 22's pit, the walls events open on maps 46 and 60, the deck
// of map 48.
TEST(MapCheck, TheTilesTheScenesChangeOrStandOnAreWhereTheyAct) {
    struct Fixed {
        int map, row, column;
        std::uint8_t code;
    };
    std::vector<Fixed> fixed = {{22, 11, 36, 0}, {22, 11, 44, 0}, {48, 10, 39, 32}, {48, 11, 39, 40},
                                {60, 10, 34, 11}, {60, 10, 35, 12}};
    for (int c = 37; c <= 43; ++c) fixed.push_back({22, 11, c, 4});
    for (int r = 0; r <= 9; ++r) fixed.push_back({46, r, 36, 14}), fixed.push_back({60, r, 34, 14});
    for (const Fixed& f : fixed) {
        const MapLayer& ground = *CompiledGroundLayer(f.map);
        const std::uint8_t code = ground[f.row * kLayerWidth + f.column];
        SCOPED_TRACE("map " + std::to_string(f.map) + " row " + std::to_string(f.row) + " column " + std::to_string(f.column));
        if (f.code == 0) {
            EXPECT_FALSE(GroundKindIsOpen(code)) << "floor";
        } else {
            EXPECT_EQ(code, f.code);
        }
    }
}

// Where the enemies and the bosses of the fights stand when their maps set them up (x, y of the
// body's top left), and the stretches where enemies come back at random on the lowest floor.
const std::map<int, std::vector<std::pair<int, int>>> kSpawns = {
    {14, {{676, 256}, {700, 256}, {744, 256}, {1028, 192}, {1200, 160}, {1356, 128}, {1412, 128}, {1650, 224}, {1676, 224}, {2112, 320}, {2332, 320}, {2404, 288}, {2432, 288}, {2868, 192}, {2888, 192}, {3240, 320}, {3376, 320}, {3576, 320}, {3592, 320}, {3760, 320}, {3872, 320}, {4064, 320}, {4512, 320}, {4680, 256}, {4948, 320}, {5056, 320}, {5152, 320}, {5236, 288}, {5416, 288}, {6224, 256}}},
    {24, {{892, 288}, {1678, 288}, {2496, 288}, {2908, 320}, {3032, 320}, {3668, 256}, {3936, 192}, {4240, 192}, {4544, 288}, {5124, 320}}},
    {30, {{2048, 320}, {2560, 288}, {3232, 320}, {3712, 192}, {4768, 320}, {5248, 320}, {6016, 288}, {6532, 288}, {6644, 288}}},
    {34, {{1036, 224}, {1248, 224}, {1880, 256}, {2028, 288}, {2548, 320}, {3064, 320}, {3248, 320}, {3552, 320}, {4032, 192}, {4112, 320}, {4412, 224}, {4952, 128}, {4996, 128}, {5624, 256}, {5856, 320}, {6024, 288}, {6384, 288}, {6728, 192}}},
    {36, {{1928, 320}, {2612, 288}, {2644, 288}, {3492, 320}, {3804, 320}, {4088, 320}, {4832, 320}, {5288, 320}}},
    {38, {{572, 320}, {772, 288}, {824, 288}, {864, 288}, {876, 288}, {944, 288}, {1084, 320}, {1656, 320}, {1708, 320}, {2144, 320}, {3404, 320}, {3740, 320}, {3892, 320}, {4160, 320}, {4432, 288}, {4608, 288}, {5084, 160}, {5432, 160}, {5808, 192}, {5856, 320}}},
    {40, {{1504, 320}, {1668, 320}, {1772, 320}, {2696, 320}, {3416, 64}, {3956, 64}, {4112, 320}, {4156, 320}, {4184, 320}, {4372, 256}, {4776, 160}, {5236, 160}, {5352, 160}, {5496, 128}, {5640, 320}, {6468, 32}, {6488, 320}, {6576, 320}, {7352, 320}}},
    {44, {{1372, 320}, {1440, 320}, {1536, 320}, {1576, 320}, {1592, 320}, {1648, 320}, {1696, 320}, {1780, 320}, {1852, 320}, {1888, 320}, {2196, 320}, {2304, 320}, {2396, 320}, {2456, 320}, {2530, 320}, {2560, 320}, {2616, 320}, {2664, 320}, {2748, 320}, {2848, 320}}},
    {52, {{692, 320}, {784, 320}, {1632, 256}, {1816, 320}, {3120, 64}, {3232, 160}, {3384, 320}, {3488, 64}, {3940, 320}, {4124, 320}, {5332, 320}, {5772, 320}, {6716, 320}, {6928, 320}, {7328, 320}, {7424, 320}}},
    {54, {{836, 320}, {952, 320}, {1120, 320}, {1160, 320}, {1268, 320}, {1276, 320}, {1304, 320}, {1340, 320}, {1464, 320}, {1676, 320}, {1826, 320}, {1864, 320}, {2116, 320}, {2148, 320}, {2240, 320}, {2304, 320}, {2368, 320}, {2608, 224}, {2728, 224}}},
    {56, {{836, 320}, {952, 320}, {1120, 320}, {1160, 320}, {1268, 320}, {1276, 320}, {1304, 320}, {1340, 320}, {1372, 320}, {1464, 320}, {1676, 320}, {1826, 320}, {1864, 320}, {2116, 320}, {2148, 320}, {2240, 320}, {2304, 320}, {2368, 320}, {2608, 320}, {2728, 320}}},
    {62, {{644, 320}, {672, 320}, {952, 256}, {1008, 256}, {1084, 256}, {1600, 320}, {1736, 256}, {1796, 256}, {2152, 320}, {2240, 320}, {2284, 32}, {2724, 288}, {2816, 288}, {3120, 320}, {3464, 256}, {3836, 256}, {5036, 192}, {6024, 128}, {6524, 288}, {6676, 288}, {6692, 288}}},
    {64, {{1288, 320}, {1356, 192}, {1384, 320}, {1416, 32}, {1432, 192}, {1568, 320}, {1572, 32}, {2372, 192}, {3076, 128}, {3136, 160}, {3920, 320}, {4884, 224}, {4904, 128}, {5400, 224}, {5668, 224}, {6020, 224}, {6348, 256}, {6492, 256}, {7136, 320}, {7176, 320}, {7248, 320}, {7256, 320}, {7332, 320}, {7376, 320}, {7384, 320}, {7456, 320}, {7512, 320}, {7616, 320}, {7628, 320}}},
    {70, {{884, 320}, {1016, 288}, {1124, 288}, {1412, 320}, {1556, 320}, {1896, 288}, {2116, 288}, {2320, 320}, {2468, 320}, {2500, 320}, {2880, 160}, {3272, 160}, {3424, 192}, {3456, 192}, {3620, 192}, {3668, 192}, {3752, 224}, {3896, 224}, {4044, 224}, {4632, 320}, {4896, 320}, {5148, 320}, {5344, 320}, {5444, 192}, {6104, 160}, {6180, 160}, {6256, 160}, {6556, 96}, {7272, 160}, {7276, 160}}},
    {18, {{1200, 320}}}, {48, {{640, 192}}}, {50, {{1980, 320}}}, {60, {{1056, 320}, {2092, 320}}},
    {68, {{6860, 320}}},
};
const std::map<int, std::pair<int, int>> kRespawnStretches = {{46, {1141, 2072}}, {56, {661, 5016}}, {58, {705, 3700}}};

TEST(MapCheck, EnemiesAndBossesHaveGroundUnderTheirSpawns) {
    auto spawns = kSpawns;
    spawns[58] = spawns[56];  // map 58 sets up the enemies of map 56
    for (const auto& [map, points] : spawns) {
        CopyMapLayers(map);
        for (auto [x, y] : points) {
            SCOPED_TRACE("map " + std::to_string(map) + " at " + std::to_string(x) + "," + std::to_string(y));
            const int row = y / 32, left = x / 32, right = (x + 31) / 32;
            EXPECT_TRUE(!Solid(row, left) && !Solid(row, right)) << "the body stands in a wall";
            // Solid ground, not a ladder or vine: the kinds that fall by the common gravity step
            // (gunners, chargers, bosses) go through those.
            EXPECT_TRUE(Solid(row + 1, left) || Solid(row + 1, right)) << "nothing underfoot";
        }
    }
    for (const auto& [map, stretch] : kRespawnStretches) {
        CopyMapLayers(map);
        for (int c = stretch.first / 32; c <= (stretch.second + 31) / 32; ++c) {
            EXPECT_TRUE(Solid(11, c) && !Solid(10, c)) << "map " << map << " column " << c;
        }
    }
}

}  // namespace
