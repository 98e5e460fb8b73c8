#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bosses/bosses.h"
#include "enemies/field_enemies.h"
#include "enemies/sets/sets_114_to_130.h"
#include "enemies/sets/sets_14_to_58.h"
#include "enemies/sets/sets_62_to_112.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/window.h"
#include "field/movement.h"
#include "scene/map_table.h"
#include "state/attack_state.h"
#include "state/event_flags.h"
#include "state/heroine_state.h"
#include "state/map_layers.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"
#include "support/program.h"
#include "support/walk_ready.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadyToWalk;

// The codes the game's tile sheets give pictures to.
const std::set<int> kGroundCodes = [] {
    std::set<int> s{4, 38, 39, 40, 41, 42};
    for (int c = 0; c <= 37; ++c)
        if (c != 24) s.insert(c);
    return s;
}();
const std::set<int> kObjectCodes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                    21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 36, 37, 38, 39, 40, 44, 45, 46, 47};

using Cell = std::pair<int, int>;  // row, column

// Where the save spots stand, map by map; no other map has one.
std::map<int, std::set<Cell>> SaveSpots() {
    std::map<int, std::set<Cell>> spots = {
        {4, {{10, 20}, {10, 167}}},
        {6, {{10, 20}, {10, 21}}},
        {14, {{10, 15}, {10, 233}}},
        {22, {{10, 17}}},
        {30, {{10, 25}}},
        {36, {{10, 170}}},
        {40, {{10, 233}}},
        {42, {{10, 119}, {10, 233}}},
        {44, {{10, 54}}},
        {52, {{10, 17}, {10, 224}}},
        {62, {{10, 223}}},
        {68, {{10, 15}}},
        {80, {{10, 72}}},
        {84, {{3, 213}}},
        {86, {{3, 213}}},
        {88, {{7, 229}}},
        {106, {{10, 19}}},
        {112, {{4, 31}}},
        {114, {{9, 19}}},
        {118, {{10, 237}}},
        {122, {{8, 229}}},
        {128, {{8, 112}, {10, 13}}},
        {130, {{10, 233}}},
    };
    for (int c = 192; c <= 206; c += 2) spots[72].insert({8, c});
    for (auto [from, to] : {std::pair{12, 24}, {33, 36}, {42, 44}, {50, 56}})
        for (int c = from; c <= to; ++c) spots[134].insert({10, c});
    return spots;
}

const std::set<int> kEmptyObjectLayers = {0,  34, 38, 54, 56, 58,  60,  64,  66,  70,  76,
                                          78, 82, 90, 94, 98, 100, 102, 110, 120, 126, 132};

struct LayerFile {
    std::string name;
    int map = -1;
    MapLayerKind kind = kMapLayerGround;
    std::vector<std::string> lines;
};

// The map and layer a file's name gives, arena.KIND.txt or mapNNN.KIND.txt with KIND ground or
// object; false for any other name.
bool ReadLayerName(const std::string& name, LayerFile& f) {
    const std::size_t dot = name.find('.');
    const std::string stem = name.substr(0, dot), kind = dot == std::string::npos ? "" : name.substr(dot);
    const bool numbered = stem.size() == 6 && stem.compare(0, 3, "map") == 0 &&
                          std::all_of(stem.begin() + 3, stem.end(), [](char c) { return c >= '0' && c <= '9'; });
    if ((kind != ".ground.txt" && kind != ".object.txt") || (stem != "arena" && !numbered)) return false;
    f.kind = kind == ".ground.txt" ? kMapLayerGround : kMapLayerObject;
    f.map = numbered ? std::stoi(stem.substr(3)) : kArenaLayerMap;
    return true;
}

std::vector<LayerFile> ReadLayerFiles() {
    std::vector<LayerFile> files;
    for (const auto& entry : fs::directory_iterator(std::string(QUORRIN_SOURCE_DIR) + "/data/maps")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") continue;
        LayerFile f;
        f.name = name;
        ReadLayerName(name, f);  // else the map stays -1: the shape test names the file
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

constexpr int kFirstMap = 2, kLastMap = 136;

// Every row of the map table, both halves.
std::vector<const MapEntry*> AllRows() {
    std::vector<const MapEntry*> rows;
    for (int i = 0; i < g_MapRows2To70Count; ++i) rows.push_back(&g_MapRows2To70[i]);
    for (int i = 0; i < g_MapRows72To136Count; ++i) rows.push_back(&g_MapRows72To136[i]);
    return rows;
}

// Where she arrives other than through an exit: story events, talks, and the tower's upper hall.
// Scroll and how her height is set, as the exits give them.
struct OtherArrival {
    int map;
    float scroll;
    Arrival arrival;
    float y;
};
const OtherArrival kOtherArrivals[] = {
    {4, -128, Arrival::Place, 300},      // the prologue's end
    {38, -7252, Arrival::Top, 224},      // the cliff path, once the story opens it
    {14, -150, Arrival::Place, 320},     // the rival's push
    {22, -768, Arrival::KeepHeight, 0},  // the night of the fire
    {32, 0, Arrival::Place, 320},        // the captives freed
    {32, 236, Arrival::Top, 320},        // the gate guard lets her in
    {48, -638, Arrival::Place, 192},     // the run to the ship
    {50, -308, Arrival::Top, 320},       // landed on the island
    {6, -1298, Arrival::KeepHeight, 0},  {16, -862, Arrival::KeepHeight, 0},
    {70, -2340, Arrival::KeepHeight, 0}, {4, -128, Arrival::KeepHeight, 0},
    {14, -212, Arrival::KeepHeight, 0},  {6, -7284, Arrival::Place, 320},
    {18, -1364, Arrival::KeepHeight, 0}, {52, -7244, Arrival::KeepHeight, 0},
    {62, -6196, Arrival::Place, 288},    {70, -7308, Arrival::KeepHeight, 0},
    {68, -7204, Arrival::Place, 320},    {80, -856, Arrival::Place, 320},  // back from the fallen hall
    {80, -84, Arrival::Place, 320},                                        // the last gathering
    {90, -7312, Arrival::Place, 64},                                       // down from the clearing after its scenes
    {92, -432, Arrival::Place, 320},                                       // the rescue in the clearing
    {102, -7284, Arrival::Place, 32},   // sent back down from the top of the northern tower
    {110, -2804, Arrival::Place, 320},  // the tower's upper hall above its eighteenth floor
    {110, -4008, Arrival::Place, 320},  // the master's hall
    {126, -84, Arrival::Place, 320},    // carried into the castle by the orb
    {136, -2292, Arrival::Place, 320},  // the end of the statue's road
};
// The set-ups that stand her on one floor whatever the arrival says, and the top they give her.
const std::map<int, float> kPlacedBySetUp = {{6, 320},  {82, 256},  {92, 320},  {94, 320},
                                             {96, 320}, {104, 320}, {106, 320}, {108, 320}};

struct Start {
    float scroll;
    Arrival arrival;
    float y;
};

std::map<int, std::vector<Start>> ArrivalsByMap() {
    std::map<int, std::vector<Start>> in;
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        for (int k = 0; k < m.exitCount; ++k) {
            const MapExit& e = m.exits[k];
            const int to = e.target == kStayOnMap ? m.map : e.target;
            if (to >= kFirstMap && to <= kLastMap) in[to].push_back({e.arrivalScroll, e.arrival, e.arrivalY});
        }
    }
    for (const OtherArrival& a : kOtherArrivals) in[a.map].push_back({a.scroll, a.arrival, a.y});
    for (auto [map, top] : kPlacedBySetUp)
        for (Start& s : in[map]) s = {s.scroll, Arrival::Place, top};
    return in;
}

bool Solid(int row, int column) { return !GroundKindIsOpen(GroundCell(row, column)); }
int WorldX(float scroll) { return 300 - static_cast<int>(scroll); }

// One tick of her walking and jumping, by the game's own steps.
struct Pose {
    int scroll, top, vy, latch;
    bool operator==(const Pose&) const = default;
};

// The poses a search has met. The searches below meet millions of them, so they are kept as bits:
// a page of bits for each scroll she reaches, by her top, speed and jump latch, where the steps from
// one pose land on the pages beside it. A pose outside those ranges goes into a plain set.
class PoseSet {
public:
    PoseSet() = default;
    PoseSet(const PoseSet&) = delete;
    PoseSet& operator=(const PoseSet&) = delete;
    ~PoseSet() {
        for (std::unique_ptr<Page>& page : pages_)
            if (page) Spare().push_back(std::move(page));
    }
    // True when `p` was not in the set yet.
    bool Insert(const Pose& p) {
        const unsigned column = static_cast<unsigned>(p.scroll + kScrollBias);
        const unsigned top = static_cast<unsigned>(p.top + kTopBias), vy = static_cast<unsigned>(p.vy + kSpeedBias);
        const unsigned latch = static_cast<unsigned>(p.latch);
        if (column >= kColumns || top >= kTops || vy >= kSpeeds || latch > 1) return others_.insert(Key(p)).second;
        if (pages_.empty()) pages_.resize(kColumns);
        std::unique_ptr<Page>& page = pages_[column];
        if (!page) page = NewPage();
        const unsigned bit = (top * kSpeeds + vy) * 2 + latch;
        std::uint64_t& word = (*page)[bit / 64];
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (word & mask) return false;
        word |= mask;
        return true;
    }

private:
    static constexpr int kScrollBias = 8192, kTopBias = 128, kSpeedBias = 16;
    static constexpr unsigned kColumns = 16384, kTops = 512, kSpeeds = 32;
    using Page = std::array<std::uint64_t, kTops * kSpeeds * 2 / 64>;
    static std::tuple<int, int, int, int> Key(const Pose& p) { return {p.scroll, p.top, p.vy, p.latch}; }
    // The pages of the searches before, kept for the next: fresh memory for every search took longer
    // than the small searches themselves.
    static std::vector<std::unique_ptr<Page>>& Spare() {
        static std::vector<std::unique_ptr<Page>> spare;
        return spare;
    }
    static std::unique_ptr<Page> NewPage() {
        if (Spare().empty()) return std::make_unique<Page>();
        std::unique_ptr<Page> page = std::move(Spare().back());
        Spare().pop_back();
        page->fill(0);
        return page;
    }
    std::vector<std::unique_ptr<Page>> pages_;
    std::set<std::tuple<int, int, int, int>> others_;
};

// Every other key is let go (LetGoOfTheKeys) before a walk or an arrival takes its steps.
void LetGoOfTheKeys() { std::memset(g_KeyState, 0, sizeof g_KeyState); }
Pose Step(const Pose& p, int direction, bool jump) {
    SetSpriteRect(g_HeroineSprite, 300, 332, static_cast<float>(p.top), static_cast<float>(p.top + 32));
    g_ScrollX = static_cast<float>(p.scroll);
    g_VelocityY = static_cast<float>(p.vy);
    g_JumpLatch = p.latch;
    g_HeroineTickX = 300;
    g_HeroineTickY = static_cast<float>(p.top);
    g_KeyState[vk::kLeft] = direction < 0 ? kKeyHeld : 0;
    g_KeyState[vk::kRight] = direction > 0 ? kKeyHeld : 0;
    g_KeyState[vk::kC] = jump ? kKeyHeld : 0;
    if (HeroineHitsWall()) g_GravityPause = 0;
    UpdateHeroineGravity();
    WalkAndBlinkStep();
    return {static_cast<int>(g_ScrollX), static_cast<int>(g_HeroineSprite.v[0].y), static_cast<int>(g_VelocityY),
            g_JumpLatch};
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
    LetGoOfTheKeys();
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
bool WalkedTo(const MapExit& e) {
    return !e.request && !(e.test == ScrollTest::Anywhere && e.height == HeightTest::Any);
}

// A search over every pose she can reach from the poses added to it with the arrows and the jump
// key. Exits that are always open end the walk where they fire. Without a guide it goes breadth
// first; a guide rates how far a pose is from what the search looks for, and the nearest go first:
// the same poses are reached either way, only sooner.
class Walk {
public:
    using Guide = std::function<int(const Pose&)>;
    explicit Walk(const MapEntry& m, Guide guide = {}) : m_(m), guide_(std::move(guide)) {}
    void Add(const Pose& p) {
        if (!seen_.Insert(p)) return;
        waiting_.push_back({guide_ ? guide_(p) : 0, added_++, p});
        if (guide_) std::push_heap(waiting_.begin(), waiting_.end(), Later);
    }
    // The waiting poses rated again, when what the search looks for has changed.
    void Regrade() {
        if (!guide_) return;
        for (Waiting& w : waiting_) w.distance = guide_(w.pose);
        std::make_heap(waiting_.begin(), waiting_.end(), Later);
    }
    // `visit` sees each pose, may add more starts, and ends the search by returning true.
    template <typename Visit>
    void Run(Visit&& visit) {
        LetGoOfTheKeys();
        while (next_ < waiting_.size()) {
            const Pose p = Next();
            if (visit(p)) return;
            bool gone = p.top >= 352 || p.top < -96;
            for (int k = 0; k < m_.exitCount; ++k)
                if (AlwaysOpen(m_.exits[k]) && Takes(m_.exits[k], p)) gone = true;
            if (gone) continue;
            for (int direction : {-1, 0, 1})
                for (bool jump : {false, true}) Add(Step(p, direction, jump));
        }
    }

private:
    struct Waiting {
        int distance;
        long order;
        Pose pose;
    };
    static bool Later(const Waiting& a, const Waiting& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order > b.order;
    }
    Pose Next() {
        if (!guide_) return waiting_[next_++].pose;
        std::pop_heap(waiting_.begin(), waiting_.end(), Later);
        const Pose p = waiting_.back().pose;
        waiting_.pop_back();
        return p;
    }
    const MapEntry& m_;
    Guide guide_;
    PoseSet seen_;
    std::vector<Waiting> waiting_;  // a queue by `order` without a guide, else a heap
    std::size_t next_ = 0;          // the queue's head (the heap's stays 0)
    long added_ = 0;
};

template <typename Visit>
void Search(const std::vector<Pose>& from, const MapEntry& m, Visit&& visit, Walk::Guide guide = {}) {
    Walk walk(m, std::move(guide));
    for (const Pose& p : from) walk.Add(p);
    walk.Run(visit);
}

// A search for the exits of `wanted`: those she takes on the way go into `reached`, and the guide
// leads toward the nearest one still to be reached.
struct ExitHunt {
    const MapEntry& m;
    const std::set<int>& wanted;
    std::set<int>& reached;

    // The scroll's distance to the nearest of those exits' windows, 1 in a window at another height.
    int Distance(const Pose& p) const {
        int nearest = std::numeric_limits<int>::max();
        for (int k : wanted) {
            if (reached.count(k)) continue;
            const MapExit& e = m.exits[k];
            int d = std::abs(p.scroll - static_cast<int>(e.a));
            if (e.test == ScrollTest::Window || e.test == ScrollTest::WindowOpen)
                d = std::min(d, std::abs(p.scroll - static_cast<int>(e.b)));
            if (ExitScrollPasses(e, static_cast<float>(p.scroll))) d = Takes(e, p) ? 0 : 1;
            nearest = std::min(nearest, d);
        }
        return nearest;
    }
    // The exits she takes at `p`; true when one of them is new.
    bool Take(const Pose& p) {
        bool added = false;
        for (int k = 0; k < m.exitCount; ++k)
            if (Takes(m.exits[k], p)) added |= reached.insert(k).second;
        return added;
    }
    bool Done() const { return std::includes(reached.begin(), reached.end(), wanted.begin(), wanted.end()); }
};

// Walks toward the exits of the hunt until she has taken them all; `onNewExit` runs each time she
// reaches one more (it may add starts).
void Hunt(Walk& walk, ExitHunt& hunt, const std::function<void()>& onNewExit = [] {}) {
    walk.Run([&](const Pose& p) {
        if (hunt.Take(p)) {
            onNewExit();
            walk.Regrade();
        }
        return hunt.Done();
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
            g_EventFlags[kFlagTwinsFought] = 1;
            m.patchLayers(nullptr);
            g_EventFlags[kFlagTwinsFought] = 0;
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
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        std::set<int> wanted, reached;
        for (int k = 0; k < m.exitCount; ++k)
            if (WalkedTo(m.exits[k])) wanted.insert(k);
        const auto in = arrivals.find(m.map);
        if (in == arrivals.end()) continue;  // the prologue stages her itself, and has no exits
        for (const auto& layers : LayerStates(m)) {
            layers();
            // One search from every arrival at once finds what any of them leads to.
            ExitHunt hunt{m, wanted, reached};
            Walk walk(m, [&](const Pose& p) { return hunt.Distance(p); });
            for (const Start& s : in->second) {
                std::string why;
                if (auto p = Arrive(s, &why)) walk.Add(*p);
            }
            Hunt(walk, hunt);
        }
        for (int k : wanted)
            EXPECT_TRUE(reached.count(k)) << "map " << m.map << " exit " << k + 1 << ": no arrival leads there";
    }
}

// Where the story first brings her onto each map, by the scrolls of those arrivals: one, or
// the tower's two halves on map 110. The house interiors (map 74) are seven rooms, each reached
// from its own door, and maps 46 and 48 have no exits: the tests above walk those.
const std::map<int, std::vector<float>> kFirstArrivals = {
    {4, {-128}},   {6, {-128}},  {14, {-150}},        {16, {-128}},  {18, {-352}},  {22, {-768}},  {24, {-5556}},
    {30, {-7252}}, {32, {236}},  {34, {-7092}},       {36, {-5236}}, {38, {-7252}}, {40, {-7252}}, {42, {-3604}},
    {44, {-3316}}, {50, {-308}}, {52, {-84}},         {54, {-84}},   {56, {-56}},   {58, {-3668}}, {60, {-156}},
    {62, {-84}},   {64, {-52}},  {66, {-52}},         {68, {-84}},   {70, {-84}},   {72, {-116}},  {76, {-84}},
    {78, {-52}},   {80, {-52}},  {82, {-308}},        {84, {-52}},   {86, {-52}},   {88, {-52}},   {90, {-84}},
    {92, {-84}},   {94, {-84}},  {96, {-84}},         {98, {-84}},   {100, {-84}},  {102, {236}},  {104, {-52}},
    {106, {-84}},  {108, {-84}}, {110, {236, -2804}}, {112, {-128}}, {114, {-84}},  {116, {-84}},  {118, {-84}},
    {120, {-84}},  {122, {-84}}, {124, {-84}},        {126, {-128}}, {128, {-84}},  {130, {-84}},  {132, {-84}},
    {134, {-84}},  {136, {-84}},
};

// The boost's higher jumps come only with orb skills that optional talks give: from where she
// first comes onto a map, her plain jump must take her to every exit she walks to, through the
// map's own warps where it has them.
TEST(MapCheck, EveryExitIsReachedFromTheMapsFirstArrivalWithAPlainJump) {
    ReadyToWalk();
    const auto arrivals = ArrivalsByMap();
    for (const auto& [map, scrolls] : kFirstArrivals) {
        const MapEntry& m = *FindMapEntry(map);
        std::set<int> wanted, reached;
        for (int k = 0; k < m.exitCount; ++k)
            if (WalkedTo(m.exits[k])) wanted.insert(k);
        for (const auto& layers : LayerStates(m)) {
            layers();
            std::vector<Start> starts;
            for (const Start& s : arrivals.at(map))
                if (std::count(scrolls.begin(), scrolls.end(), s.scroll)) starts.push_back(s);
            ASSERT_FALSE(starts.empty()) << "map " << map << ": no such arrival";
            // A warp of the map's own, once she has reached it, starts her again where it lands her;
            // so do those she reached before the story opened the map's passages.
            ExitHunt hunt{m, wanted, reached};
            Walk walk(m, [&](const Pose& p) { return hunt.Distance(p); });
            auto start = [&](const Start& s) {
                std::string why;
                if (auto p = Arrive(s, &why)) walk.Add(*p);
            };
            std::set<int> warped;
            auto warp = [&](int k) {
                const MapExit& e = m.exits[k];
                if ((e.target == kStayOnMap || e.target == m.map) && warped.insert(k).second)
                    start({e.arrivalScroll, e.arrival, e.arrivalY});
            };
            for (const Start& s : starts) start(s);
            for (int k : reached) warp(k);
            Hunt(walk, hunt, [&] {
                for (int k : reached) warp(k);
            });
        }
        for (int k : wanted) {
            EXPECT_TRUE(reached.count(k)) << "map " << map << " exit " << k + 1 << ": out of a plain jump's reach";
        }
    }
}

// An exit that keeps her height lets her in at whatever top she left by, standing or in the air:
// at each of those tops the new map has open cells for her box and a floor below.
TEST(MapCheck, ArrivalsThatKeepHerHeightAreOpenAtEveryTopSheLeavesAt) {
    ReadyToWalk();
    const auto arrivals = ArrivalsByMap();
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        const auto in = arrivals.find(m.map);
        if (in == arrivals.end()) continue;
        std::map<int, std::set<int>> tops;  // by exit, the tops she takes it at
        auto keepsHeight = [&](int k) { return m.exits[k].arrival == Arrival::KeepHeight && WalkedTo(m.exits[k]); };
        for (const auto& layers : LayerStates(m)) {
            layers();
            std::vector<Pose> from;
            for (const Start& s : in->second) {
                std::string why;
                if (auto p = Arrive(s, &why)) from.push_back(*p);
            }
            Search(from, m, [&](const Pose& p) {
                for (int k = 0; k < m.exitCount; ++k)
                    if (keepsHeight(k) && Takes(m.exits[k], p)) tops[k].insert(p.top);
                return false;
            });
        }
        for (const auto& [k, leaving] : tops) {
            const MapExit& e = m.exits[k];
            const int to = e.target == kStayOnMap ? m.map : e.target;
            if (e.target != kStayOnMap && kPlacedBySetUp.count(to)) continue;  // stood on its floor by the set-up
            CopyMapLayers(to);
            for (int top : leaving) {
                SCOPED_TRACE("map " + std::to_string(m.map) + " exit " + std::to_string(k + 1) + " to map " +
                             std::to_string(to) + " at scroll " + std::to_string(int(e.arrivalScroll)) + " top " +
                             std::to_string(top));
                std::string why;
                EXPECT_TRUE(Arrive({e.arrivalScroll, Arrival::Top, static_cast<float>(top)}, &why).has_value()) << why;
            }
        }
    }
}

// The exits of a tick are tested in their order, each against the scroll the ones before it may
// have written: an arrival inside a later exit's window would carry her on at once to where that
// exit leads. An exit marked last ends the tests when it fires.
TEST(MapCheck, NoArrivalLiesInALaterExitOfTheSameTick) {
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        for (int i = 0; i < m.exitCount; ++i) {
            const MapExit& e = m.exits[i];
            if (e.last) continue;
            std::optional<float> top;  // unknown where she keeps her height
            if (e.arrival == Arrival::Place) top = std::floor(e.arrivalY / 32) * 32;
            if (e.arrival == Arrival::Top) top = e.arrivalY;
            for (int j = i + 1; j < m.exitCount; ++j) {
                const MapExit& later = m.exits[j];
                if (later.test == ScrollTest::Anywhere) continue;  // door requests and the story's moves
                if (top && !ExitHeightPasses(later.height, *top)) continue;
                EXPECT_FALSE(ExitScrollPasses(later, e.arrivalScroll))
                    << "map " << m.map << ": exit " << i + 1 << "'s arrival at " << e.arrivalScroll << " takes exit "
                    << j + 1 << " in the same tick";
            }
        }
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
    {6, 1313, 1375, 0, 319, "first villager on his step"},
    {6, 2157, 2219, 0, 319, "third villager"},
    {6, 1848, 1864, 320, 320, "inn door"},
    {6, 3676, 3688, 320, 320, "shop door"},
    {16, 504, 520, 320, 320, "inn door"},
    {16, 1396, 1412, 320, 320, "shop door"},
    {18, 805, 2000, -96, 351, "the fire starts"},
    {22, 709, 1151, 320, 320, "the captives seen"},
    {24, 4060, 4154, 0, 224, "the gate guard"},
    {24, 5656, 5668, 320, 320, "the rest door"},
    {32, 1745, 2200, 320, 351, "the newcomer"},
    {36, 6700, 6976, 320, 320, "the spirit met"},
    {42, 3292, 3304, 320, 320, "inn door"},
    {42, 1048, 1056, 320, 320, "shop door"},
    {48, 609, 671, 161, 223, "the sword where the boss stood"},
    {50, 929, 3000, -96, 351, "the companion"},
    {50, 1900, 2172, 320, 320, "the retainer"},
    {52, 2292, 2316, 320, 320, "shop door"},
    {58, 3025, 3119, 289, 351, "first door"},
    {58, 1561, 1655, 289, 351, "second door"},
    {60, 2977, 3071, 289, 351, "first door"},
    {60, 2273, 2367, 289, 351, "second door"},
    {60, 1800, 2364, -96, 351, "the guardian"},
    {60, 384, 1056, -96, 351, "the twins"},
    {62, 705, 767, 225, 287, "the sword on its ledge"},
    {66, 1961, 2023, 225, 287, "the orb on its ledge"},
    {66, 789, 883, 289, 351, "the companions"},
    {68, 6560, 7400, 320, 320, "the statue's fight"},
    {72, 547, 605, 67, 125, "the statue on its ledge"},
    {84, 6339, 6397, 3, 61, "the statue on the high planks"},
    {108, 7587, 7645, 131, 189, "the statue on its ledge"},
    {120, 7619, 7677, 35, 93, "the statue by the end wall"},
};

// The inn's and the shop's doors: the world x of her box's left edge that each door answers, and
// the sign that must hang over its door (code 23 the inn's, 32 the shop's).
struct SignedDoor {
    int map;
    int fromX, toX;
    int sign;
};
constexpr int kInnSign = 23, kShopSign = 32, kHouseDoor = 37, kSignRow = 9, kDoorRow = 10;
const SignedDoor kSignedDoors[] = {
    {6, 1848, 1864, kInnSign},   {6, 3676, 3688, kShopSign},   {16, 504, 520, kInnSign},   {16, 1396, 1412, kShopSign},
    {24, 5656, 5668, kInnSign},  {42, 3292, 3304, kInnSign},   {42, 1048, 1056, kShopSign}, {52, 2292, 2316, kShopSign},
    {72, 2204, 2216, kInnSign},  {72, 4376, 4396, kShopSign},  {108, 6264, 6280, kInnSign}, {108, 2872, 2888, kShopSign},
    {128, 884, 908, kInnSign},   {128, 1464, 1480, kShopSign}, {128, 1624, 1640, kShopSign},
};

// Each inn and shop door has its sign over it, and no other place has one, so a sign never sends
// her to a door that does nothing.
TEST(MapCheck, TheInnsAndShopsDoorsAndOnlyTheyHangTheirSigns) {
    std::set<std::tuple<int, int, int>> expected;  // map, column, sign
    for (const SignedDoor& d : kSignedDoors) {
        SCOPED_TRACE("map " + std::to_string(d.map) + " x " + std::to_string(d.fromX));
        const MapLayer& objects = CompiledObjectLayer(d.map);
        int doors = 0;
        for (int c = d.fromX / kTileSize; c <= (d.toX + kTileSize - 1) / kTileSize; ++c) {
            if (objects[kDoorRow * kLayerWidth + c] != kHouseDoor) continue;
            ++doors;
            EXPECT_EQ(objects[kSignRow * kLayerWidth + c], d.sign) << "column " << c;
            expected.insert({d.map, c, d.sign});
        }
        EXPECT_EQ(doors, 1);
    }
    std::set<std::tuple<int, int, int>> found;
    for (const LayerFile& f : ReadLayerFiles()) {
        if (f.kind != kMapLayerObject) continue;
        for (int row = 0; row < kLayerRows; ++row)
            for (int c = 0; c < kLayerColumns; ++c) {
                const int code = CodeAt(f, row, c);
                if (code != kInnSign && code != kShopSign) continue;
                EXPECT_EQ(row, kSignRow) << f.name << " column " << c;
                found.insert({f.map, c, code});
            }
    }
    EXPECT_EQ(found, expected);
}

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
                // Led by how far her box is from the place, across and up or down.
                auto away = [&](const Pose& q) {
                    const int wx = WorldX(static_cast<float>(q.scroll));
                    return std::max({spot.fromX - wx, wx - spot.toX, 0}) +
                           std::max({spot.highestTop - q.top, q.top - spot.lowestTop, 0});
                };
                Search({*p}, m, [&](const Pose& q) { return reached = away(q) == 0; }, away);
            }
            if (reached) break;
        }
        EXPECT_TRUE(reached);
    }
}

// The maps whose left exit lies at the layer's very edge: their first column is open where she walks,
// and the edge of the layer itself walls her in.
const std::set<int> kOpenAtTheLeftEdge = {74, 102, 110};

TEST(MapCheck, EveryFieldMapIsWalledAtBothEnds) {
    for (const MapEntry* entry : AllRows()) {
        const int map = entry->map;
        CopyMapLayers(map);
        for (int row = 0; row < kMapRows; ++row) {
            if (!(kOpenAtTheLeftEdge.count(map) && row == 10)) {
                EXPECT_TRUE(Solid(row, 0)) << "map " << map << " row " << row;
            }
            EXPECT_TRUE(Solid(row, kLayerColumns - 1)) << "map " << map << " row " << row;
        }
    }
}

// A column she cannot pass at any height she walks at: a wall from the top of the view to the floor.
bool WallColumn(int column) {
    for (int row = 0; row + 1 < kMapRows; ++row)
        if (!Solid(row, column)) return false;
    return true;
}

// Where the way on of an exit she walks into is shown: the tile of the row she stands in, the row
// above holding the opening's upper tile; or, before a wall one tile thick (a house's wall between
// two rooms, whose other face is a dead end), a house door on the object layer in front of it.
struct WayOnCell {
    int row, column;
    bool doorInFront;
};
constexpr int kWallSearch = 6;  // how far past an exit's cells a wall still closes it off

// The wall an exit leads through, when one rises beside it. None where the way is open, the gate
// stands in the wall, or the layer's own edge is the way out.
std::optional<WayOnCell> WayOnOf(const MapExit& e) {
    if (!WalkedTo(e) || e.upKey || e.test == ScrollTest::Anywhere || e.height == HeightTest::OutOfTheTop)
        return std::nullopt;
    const bool window = e.test == ScrollTest::Window || e.test == ScrollTest::WindowOpen;
    const int first = TileOfPixel(WorldX(window ? e.b : e.a)), last = TileOfPixel(WorldX(e.a) + 31);
    int side = 0, face = 0;
    for (int d = 1; d <= kWallSearch && !side; ++d) {
        if (WallColumn(first - d)) {
            side = -1;
            face = first - d;
        } else if (WallColumn(last + d)) {
            side = 1;
            face = last + d;
        }
    }
    if (!side || face < 0 || face >= kLayerColumns) return std::nullopt;
    const int at = side < 0 ? first : last;
    int stand = kMapRows - 2;
    while (stand > 0 && !(!Solid(stand, at) && Solid(stand + 1, at))) --stand;
    constexpr std::uint8_t kGate = 14;
    if (!Solid(stand, face) || GroundCell(stand, face) == kGate) return std::nullopt;
    if (WallColumn(face + side)) return WayOnCell{stand, face, false};
    return WayOnCell{stand, face - side, true};
}

bool WayOnTile(std::uint8_t code) {
    return code == kGroundWayArchTop || code == kGroundWayArchFoot || code == kGroundWayDoorTop ||
           code == kGroundWayDoorFoot;
}

// A player tells a way on from a dead end by its look: every exit she walks into at a wall shows an
// arch or an open door there, and those tiles stand beside exits only.
TEST(MapCheck, EveryExitAtAWallShowsItsWayOnAndNothingElseDoes) {
    constexpr std::uint8_t kHouseDoor = 37;
    int shown = 0;
    for (const MapEntry* entry : AllRows()) {
        const int map = entry->map;
        CopyMapLayers(map);
        std::set<Cell> ways;
        for (int k = 0; k < entry->exitCount; ++k) {
            const std::optional<WayOnCell> way = WayOnOf(entry->exits[k]);
            if (!way) continue;
            SCOPED_TRACE("map " + std::to_string(map) + " exit " + std::to_string(k + 1) + " column " +
                         std::to_string(way->column));
            ++shown;
            if (way->doorInFront) {
                EXPECT_EQ(ObjectCell(way->row, way->column), kHouseDoor);
                continue;
            }
            const std::uint8_t foot = GroundCell(way->row, way->column), top = GroundCell(way->row - 1, way->column);
            const bool arch = foot == kGroundWayArchFoot && top == kGroundWayArchTop;
            const bool door = foot == kGroundWayDoorFoot && top == kGroundWayDoorTop;
            EXPECT_TRUE(arch || door) << "tiles " << int(top) << " over " << int(foot);
            ways.insert({way->row, way->column});
            ways.insert({way->row - 1, way->column});
        }
        for (int row = 0; row < kMapRows; ++row)
            for (int column = 0; column < kLayerColumns; ++column) {
                if (WayOnTile(GroundCell(row, column))) {
                    EXPECT_TRUE(ways.count({row, column}))
                        << "map " << map << ": a way on at row " << row << " column " << column << " where no exit is";
                }
            }
    }
    EXPECT_GT(shown, 70);
}

// Tiles the story's scenes rely on: map 22's pit, the walls events open on maps 46 and 60, the deck
// of map 48.
TEST(MapCheck, TheTilesTheScenesChangeOrStandOnAreWhereTheyAct) {
    struct Fixed {
        int map, row, column;
        std::uint8_t code;
    };
    std::vector<Fixed> fixed = {{22, 11, 36, 0},  {22, 11, 44, 0},  {48, 10, 39, 32},
                                {48, 11, 39, 40}, {60, 10, 34, 11}, {60, 10, 35, 12}};
    for (int c = 37; c <= 43; ++c) fixed.push_back({22, 11, c, 4});
    for (int r = 0; r <= 9; ++r) {
        fixed.push_back({46, r, 36, 14});
        fixed.push_back({60, r, 34, 14});
    }
    for (const Fixed& f : fixed) {
        const MapLayer& ground = *CompiledGroundLayer(f.map);
        const std::uint8_t code = ground[f.row * kLayerWidth + f.column];
        SCOPED_TRACE("map " + std::to_string(f.map) + " row " + std::to_string(f.row) + " column " +
                     std::to_string(f.column));
        if (f.code == 0) {
            EXPECT_FALSE(GroundKindIsOpen(code)) << "floor";
        } else {
            EXPECT_EQ(code, f.code);
        }
    }
}

// Where the bosses of the fights stand when their maps set them up (x, y of the body's top left).
const std::map<int, std::vector<std::pair<int, int>>> kBossSpawns = {
    {18, {{1200, 320}}}, {48, {{640, 192}}}, {50, {{1980, 320}}}, {60, {{1056, 320}, {2092, 320}}}, {68, {{6860, 320}}},
};

// Every map's enemy set-up with each value of the story flag that changes its set.
struct SetVariant {
    int map;
    void (*setUp)(PlatformWindow*);
    int flag;
    std::int32_t value;
};
const SetVariant kSetVariants[] = {
    {14, SetupEnemies14, kFlagLordWoken, 0},          {14, SetupEnemies14, kFlagLordWoken, 1},
    {24, SetupEnemies24, kFlagPrologueDone, 1},       {30, SetupEnemies30, kFlagPrologueDone, 1},
    {34, SetupEnemies34, kFlagPrologueDone, 1},       {36, SetupEnemies36, kFlagPrologueDone, 1},
    {38, SetupEnemies38, kFlagPrologueDone, 1},       {40, SetupEnemies40, kFlagPrologueDone, 1},
    {44, SetupEnemies44, kFlagPrologueDone, 1},       {46, SetupEnemies46, kFlagPrologueDone, 1},
    {52, SetupEnemies52, kFlagPrologueDone, 1},       {54, SetupEnemies54, kFlagPrologueDone, 1},
    {56, SetupEnemies56, kFlagPrologueDone, 1},       {58, SetupEnemies56, kFlagPrologueDone, 1},
    {62, SetupEnemies62, kFlagCurseCut, 0},           {62, SetupEnemies62, kFlagCurseCut, 1},
    {64, SetupEnemies64, kFlagCurseCut, 0},           {64, SetupEnemies64, kFlagCurseCut, 1},
    {70, SetupEnemies70, kFlagCurseCut, 0},           {70, SetupEnemies70, kFlagCurseCut, 1},
    {78, SetupEnemies78, kFlagPrologueDone, 1},       {84, SetupEnemies84, kFlagCurseCut, 0},
    {84, SetupEnemies84, kFlagCurseCut, 1},           {90, SetupEnemies90, kFlagPrologueDone, 1},
    {94, SetupEnemies94, kFlagCurseCut, 0},           {94, SetupEnemies94, kFlagCurseCut, 1},
    {96, SetupEnemies96, kFlagCurseCut, 0},           {96, SetupEnemies96, kFlagCurseCut, 1},
    {98, SetupEnemies98, kFlagGeneralInTheStreet, 0}, {98, SetupEnemies98, kFlagGeneralInTheStreet, 1},
    {100, SetupEnemies100, kFlagPrologueDone, 1},     {106, SetupEnemies106, kFlagPrologueDone, 1},
    {112, SetupEnemies112, kFlagPrologueDone, 1},     {114, SetupEnemies114, kFlagPrologueDone, 1},
    {116, SetupEnemies116, kFlagPrologueDone, 1},     {118, SetupEnemies118, kFlagPrologueDone, 1},
    {120, SetupEnemies120, kFlagPrologueDone, 1},     {122, SetupEnemies122, kFlagPrologueDone, 1},
    {130, SetupEnemies130, kFlagPrologueDone, 1},
};

// The stretches of the lowest floor where enemies stand or come back at random (world x of the
// body's left edge, both ends in).
const std::map<int, std::pair<int, int>> kRandomStretches = {
    {46, {1141, 2040}}, {56, {661, 4984}}, {58, {705, 3668}}, {78, {357, 7256}}};

struct Spawn {
    float x, y;
};
template <typename Record>
void AliveSpawns(const Record (&records)[kEnemyRecords], std::vector<Spawn>& out) {
    for (const Record& r : records)
        if (r.state == kEnemyAlive) out.push_back({r.worldX, r.worldY});
}

// The body at its spawn keeps out of walls and, one fall step lower, meets the enemies' floor;
// and it stands on solid ground, not a ladder or vine, as the kinds that fall by the common
// gravity step (gunners, chargers, bosses) go through those.
void ExpectGroundUnder(float x, float y) {
    const int row = static_cast<int>(y) / 32, left = static_cast<int>(x) / 32, right = (static_cast<int>(x) + 31) / 32;
    EXPECT_TRUE(!Solid(row, left) && !Solid(row, right)) << "the body stands in a wall";
    EXPECT_TRUE(Solid(row + 1, left) || Solid(row + 1, right)) << "nothing underfoot";
    Sprite body;
    InitSprite(body, 32, 32);
    SetSpritePos(body, x, y);
    EXPECT_FALSE(EnemyHitsSolidTile(body)) << "inside the enemies' ground";
    SetSpritePos(body, x, y + 4);
    EXPECT_TRUE(EnemyHitsSolidTile(body)) << "no floor for the enemies";
}

class MapSpawns : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing_support::StartShell()); }
};

TEST_F(MapSpawns, EveryPlacedEnemyAndBossHasGroundUnderItsSpawn) {
    g_ScrollX = g_ScrollY = 0;
    for (const SetVariant& v : kSetVariants) {
        if (!CompiledGroundLayer(v.map)) continue;  // maps still to be drawn
        SCOPED_TRACE("map " + std::to_string(v.map) + " flag " + std::to_string(v.flag) + " = " +
                     std::to_string(v.value));
        ResetEnemyState();
        for (int i = 0; i < kEnemyRecords; ++i) {
            g_FootSoldiers[i].state = g_Patrollers[i].state = g_SlowGuards[i].state = kEnemyAbsent;
        }
        g_EventFlags[v.flag] = v.value;
        v.setUp(g_Window);
        g_EventFlags[v.flag] = 0;
        std::vector<Spawn> spawns;
        AliveSpawns(g_FootSoldiers, spawns);
        AliveSpawns(g_Patrollers, spawns);
        AliveSpawns(g_SlowGuards, spawns);
        EXPECT_FALSE(spawns.empty());
        CopyMapLayers(v.map);
        for (const Spawn& s : spawns) {
            SCOPED_TRACE("at " + std::to_string(static_cast<int>(s.x)) + "," + std::to_string(static_cast<int>(s.y)));
            ExpectGroundUnder(s.x, s.y);
        }
    }
    for (const auto& [map, points] : kBossSpawns) {
        CopyMapLayers(map);
        for (auto [x, y] : points) {
            SCOPED_TRACE("boss on map " + std::to_string(map) + " at " + std::to_string(x) + "," + std::to_string(y));
            ExpectGroundUnder(static_cast<float>(x), static_cast<float>(y));
        }
    }
    // Random places and comebacks: the whole stretch one unbroken floor in the open.
    for (const auto& [map, stretch] : kRandomStretches) {
        if (!CompiledGroundLayer(map)) continue;
        CopyMapLayers(map);
        for (int c = stretch.first / 32; c <= (stretch.second + 31) / 32; ++c) {
            EXPECT_TRUE(Solid(11, c) && !Solid(10, c)) << "map " << map << " column " << c;
        }
    }
}

// The figures a map's set-up may pose, by their records: where it stands them and their bodies.
struct Figure {
    const char* name;
    float* worldX;
    float* worldY;
    const Sprite* body;
};
template <typename Record>
Figure FigureOf(const char* name, Record& r) {
    return {name, &r.worldX, &r.worldY, &r.body};
}
std::vector<Figure> Figures() {
    return {FigureOf("boss 2", g_BossRec02),  FigureOf("boss 3", g_BossRec03),  FigureOf("boss 4", g_BossRec04),
            FigureOf("boss 5", g_BossRec05),  FigureOf("boss 6", g_BossRec06),  FigureOf("boss 7", g_BossRec07),
            FigureOf("boss 8", g_BossRec08),  FigureOf("boss 9", g_BossRec09),  FigureOf("boss 10", g_BossRec10),
            FigureOf("boss 11", g_BossRec11), FigureOf("boss 13", g_BossRec13), FigureOf("boss 15", g_BossRec15),
            FigureOf("boss 18", g_BossRec18), FigureOf("boss 19", g_BossRec19), FigureOf("boss 20", g_BossRec20),
            FigureOf("boss 25", g_BossRec25), FigureOf("boss 28", g_BossRec28)};
}

// What stands somewhere on a map: its box in world pixels.
struct Standing {
    int map;
    std::string what;
    int x, y, w, h;
    bool operator<(const Standing& o) const {
        return std::tie(map, what, x, y, w, h) < std::tie(o.map, o.what, o.x, o.y, o.w, o.h);
    }
};

constexpr std::uint8_t kGroundFenceKind = 5;  // drawn, but open like the air

// Why a box does not stand on the ground of the live layers; empty when it does.
std::string GroundFault(const Standing& s) {
    const int left = s.x / 32, right = (s.x + s.w - 1) / 32, bottom = s.y + s.h;
    for (int row = s.y / 32; row <= (bottom - 1) / 32; ++row)
        for (int c = left; c <= right; ++c)
            if (Solid(row, c))
                return "it stands in a wall at row " + std::to_string(row) + " column " + std::to_string(c);
    if (bottom % 32 != 0) return "its feet are off the tile rows";
    for (int c = left; c <= right; ++c) {
        const std::uint8_t under = GroundCell(bottom / 32, c);
        if (under != kGroundOpen && under != kGroundFenceKind) return "";
    }
    return "nothing under its feet on row " + std::to_string(bottom / 32);
}

// What a set-up puts where it is never seen: the story's scene moves it before it shows.
const std::set<std::pair<int, std::string>> kPlacedBeforeShown = {
    {32, "prop 8"},    // the stranger of the gathering waits above the view
    {48, "boss 5"},    // the raider, stood on the deck by the voyage's first step
    {80, "boss 11"},   // the companion, who steps out beside the heroine in the last scenes
    {136, "boss 11"},  // likewise
};
constexpr float kNowhere = -100000;
constexpr int kStoryFlagsInPlay = 80;

// Props and posed figures never fall: they stand where the set-up puts them, so there must be a
// ledge, a roof or a floor under their feet, at every point of the story.
// The object layer is decoration (save spots and inn doors are looked up, never stood on): a house
// front, the temple or the gate's smoke stops no body and holds none up, the heroine's included.
TEST_F(MapSpawns, DecorationOnTheObjectLayersStopsAndHoldsUpNoBody) {
    g_ScrollX = g_ScrollY = 0;
    auto meets = [](int row, int column) {
        Sprite box;
        InitSprite(box, 16, 16);
        SetSpritePos(box, column * 32.0f + 8, row * 32.0f + 8);
        SetSpritePos(g_HeroineSprite, column * 32.0f + 8, row * 32.0f + 8);
        return std::array<bool, 3>{SpriteHitsWall(box), EnemyHitsSolidTile(box), HeroineHitsWall()};
    };
    InitSprite(g_HeroineSprite, 16, 16);
    int decorated = 0;
    for (const LayerFile& f : ReadLayerFiles()) {
        if (f.kind != kMapLayerObject) continue;
        SCOPED_TRACE(f.name);
        CopyMapLayers(f.map);
        std::vector<std::array<bool, 3>> with;
        for (int row = 0; row < kLayerRows; ++row)
            for (int column = 0; column < kLayerWidth; ++column) {
                with.push_back(meets(row, column));
                decorated += g_ObjectMap[row][column] > 1;
            }
        std::memset(g_ObjectMap, 0, sizeof g_ObjectMap);
        for (int row = 0, i = 0; row < kLayerRows; ++row)
            for (int column = 0; column < kLayerWidth; ++column, ++i)
                ASSERT_EQ(with[i], meets(row, column)) << "row " << row << " column " << column;
    }
    EXPECT_GT(decorated, 1000);
}

TEST_F(MapSpawns, EveryPropAndFigureHasGroundUnderItsFeet) {
    g_ScrollX = g_ScrollY = 0;
    std::set<Standing> seen;
    for (const MapEntry* row : AllRows()) {
        const MapEntry& m = *row;
        if (!m.setUp) continue;
        for (int stage = 0; stage <= kStoryFlagsInPlay; ++stage) {  // flags 0 to stage - 1 set, as the story goes
            std::memset(g_EventFlags, 0, sizeof g_EventFlags);
            for (int f = 0; f < stage; ++f) g_EventFlags[f] = 1;
            for (ActorPos& p : g_EventActorPos) p = {kNowhere, kNowhere};
            for (const Figure& f : Figures()) *f.worldX = kNowhere;
            m.setUp(g_Window);
            for (int i = 0; i < kEventActorCount; ++i) {
                const Sprite& q = g_EventActorQuads[i];
                if (g_EventActorPos[i].x == kNowhere) continue;
                seen.insert({m.map, "prop " + std::to_string(i), int(g_EventActorPos[i].x), int(g_EventActorPos[i].y),
                             int(q.v[2].x - q.v[0].x), int(q.v[2].y - q.v[0].y)});
            }
            for (const Figure& f : Figures()) {
                if (*f.worldX == kNowhere) continue;
                seen.insert({m.map, f.name, int(*f.worldX), int(*f.worldY), int(f.body->v[2].x - f.body->v[0].x),
                             int(f.body->v[2].y - f.body->v[0].y)});
            }
        }
    }
    std::memset(g_EventFlags, 0, sizeof g_EventFlags);
    ASSERT_FALSE(seen.empty());
    for (const Standing& s : seen) {
        if (kPlacedBeforeShown.count({s.map, s.what})) continue;
        CopyMapLayers(s.map);
        EXPECT_EQ(GroundFault(s), "") << "map " << s.map << ": " << s.what << " at (" << s.x << ", " << s.y << ")";
    }
}

}  // namespace

namespace {

// The field maps the game has, by their set-up states.
const std::set<int> kFieldMaps = [] {
    std::set<int> maps{2, 4, 6, 14, 16, 18, 22, 24};
    for (int m = 30; m <= 136; m += 2) maps.insert(m);
    return maps;
}();

// The whole table: every field map has its row, every exit leads to a map with a row, and no exit
// puts her inside a window of her new map that sends her straight on.
TEST(MapCheck, TheTableHasEveryMapAndEveryExitLandsOnOne) {
    std::set<int> rows;
    for (const MapEntry* m : AllRows()) {
        EXPECT_TRUE(rows.insert(m->map).second) << "map " << m->map << " has two rows";
        EXPECT_EQ(FindMapEntry(m->map), m);
    }
    EXPECT_EQ(rows, kFieldMaps);
    for (const MapEntry* m : AllRows()) {
        for (int k = 0; k < m->exitCount; ++k) {
            const MapExit& e = m->exits[k];
            const int to = e.target == kStayOnMap ? m->map : e.target;
            SCOPED_TRACE("map " + std::to_string(m->map) + " exit " + std::to_string(k + 1) + " to " +
                         std::to_string(to));
            const MapEntry* target = FindMapEntry(to);
            ASSERT_NE(target, nullptr);
            // The hill road's cliff warp hands her on to its other end until the story opens the path.
            if (m->map == 36 && e.target == kStayOnMap) continue;
            for (int j = 0; j < target->exitCount; ++j) {
                const MapExit& next = target->exits[j];
                if (AlwaysOpen(next) && next.height == HeightTest::Any) {
                    EXPECT_FALSE(ExitScrollPasses(next, e.arrivalScroll)) << "bounced on by exit " << j + 1;
                }
            }
        }
    }
}

}  // namespace
