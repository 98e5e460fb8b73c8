#include "scene/map_table.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "menus/save_record.h"
#include "state/event_flags.h"
#include "state/map_layers.h"
#include "state/tile_layers.h"

bool FlagGateHolds(const FlagGate& gate) {
    if (gate.set >= 0 && g_EventFlags[gate.set] == 0) return false;
    if (gate.clear >= 0 && g_EventFlags[gate.clear] != 0) return false;
    return true;
}

bool ExitScrollPassedOver(const MapExit& e, float from, float to) {
    const float low = std::min(from, to), high = std::max(from, to);
    switch (e.test) {
    case ScrollTest::Anywhere: return true;
    case ScrollTest::Below: return low < e.a;
    case ScrollTest::AtOrBelow: return low <= e.a;
    case ScrollTest::Above: return high > e.a;
    case ScrollTest::AtOrAbove: return high >= e.a;
    case ScrollTest::Window: return low <= e.b && e.a <= high;
    case ScrollTest::WindowOpen: return low < e.b && e.a <= high;
    case ScrollTest::Exact: return low <= e.a && e.a <= high;
    }
    return false;
}

bool ExitHeightPasses(HeightTest test, float top) {
    switch (test) {
    case HeightTest::Any: return true;
    case HeightTest::OutOfTheTop: return top <= 0;
    case HeightTest::Exactly320: return top == 320;
    case HeightTest::AtLeast320: return top >= 320;
    }
    return false;
}

const MapEntry* FindMapEntry(std::int32_t map) {
    for (int i = 0; i < g_MapRows2To70Count; ++i)
        if (g_MapRows2To70[i].map == map) return &g_MapRows2To70[i];
    for (int i = 0; i < g_MapRows72To136Count; ++i)
        if (g_MapRows72To136[i].map == map) return &g_MapRows72To136[i];
    return nullptr;
}

// ---- Where a loaded game puts her ---------------------------------------------------------------

namespace {

constexpr std::int32_t kHeroineScreenLeft = 300;  // her box's left edge on the screen
constexpr std::int32_t kMapWidth = kLayerWidth * kTileSize;
constexpr std::uint8_t kSaveSpotCode = 1;

struct Place {
    std::int32_t scroll, top;
};

bool Wall(const MapLayer& ground, int row, int column) {
    if (column < 0 || column >= kLayerWidth) return true;
    if (row < 0 || row >= kLayerRows) return false;
    return !GroundKindIsOpen(ground[row * kLayerWidth + column]);
}

bool FlagsHold(const FlagGate& gate, const std::int32_t* flags) {
    if (gate.set >= 0 && gate.set < kSavedFlags && flags[gate.set] == 0) return false;
    if (gate.clear >= 0 && gate.clear < kSavedFlags && flags[gate.clear] != 0) return false;
    return true;
}

// The exits that take her on by where she stands alone, no key pressed and no request made.
bool TakenUnasked(const MapExit& e, const std::int32_t* flags) {
    return !e.upKey && !e.request && e.test != ScrollTest::Anywhere && FlagsHold(e.flags, flags);
}

// An exit she passes on her row on the way from one scroll to another.
bool ExitOnTheWay(const MapEntry& m, const std::int32_t* flags, const Place& from, std::int32_t to) {
    for (int k = 0; k < m.exitCount; ++k) {
        const MapExit& e = m.exits[k];
        if (TakenUnasked(e, flags) &&
            ExitScrollPassedOver(e, static_cast<float>(from.scroll), static_cast<float>(to)) &&
            ExitHeightPasses(e.height, static_cast<float>(from.top)))
            return true;
    }
    return false;
}

// An exit that would take her on at once, with no key pressed: she would never see the map.
bool CarriesHerOn(const MapEntry& m, const std::int32_t* flags, const Place& p) {
    return ExitOnTheWay(m, flags, p, p.scroll);
}

// A story event of the map that begins on its first tick whatever she does: its gate holds on the
// saved flags and it waits for no place of hers.
bool EventBeginsAtOnce(const MapEntry& m, const std::int32_t* flags) {
    for (int i = 0; i < m.eventCount; ++i)
        if (!m.events[i].condition && FlagsHold(m.events[i].flags, flags)) return true;
    return false;
}

// A scene that begins at once walks her from where she stands the way the story has her come in:
// with an exit between her and every place she comes in at, it carries her off the map before the
// keys are hers.
bool SceneWalksHerOff(const MapEntry& m, const std::int32_t* flags, const Place& p,
                      const std::vector<Place>& arrivals) {
    if (arrivals.empty() || !EventBeginsAtOnce(m, flags)) return false;
    for (const Place& a : arrivals)
        if (!ExitOnTheWay(m, flags, p, a.scroll)) return false;
    return true;
}

// Her box in the open on the map, with a floor somewhere under it before the view's bottom.
bool StandsInTheOpen(const MapLayer& ground, const Place& p) {
    const std::int64_t worldX = std::int64_t{kHeroineScreenLeft} - p.scroll;
    if (worldX < 0 || worldX + kTileSize > kMapWidth || p.top < 0) return false;
    const int left = static_cast<int>(worldX / kTileSize),
              right = static_cast<int>((worldX + kTileSize - 1) / kTileSize);
    const int topRow = p.top / kTileSize, bottomRow = (p.top + kTileSize - 1) / kTileSize;
    for (int row = topRow; row <= bottomRow; ++row)
        if (Wall(ground, row, left) || Wall(ground, row, right)) return false;
    for (int row = bottomRow + 1; row < kLayerRows; ++row)
        if (Wall(ground, row, left) || Wall(ground, row, right)) return true;
    return false;
}

// Where the loaded top puts her: the row a standing heroine is placed on.
std::int32_t PlacedTop(std::int32_t top) { return (top + kTileSize - 1) / kTileSize * kTileSize; }

// The top she comes to rest at, dropped in from the top of the view at this scroll: the first open
// row, then down to the floor below it; -1 where the column has no open row over a floor.
std::int32_t DroppedTop(const MapLayer& ground, std::int32_t scroll) {
    const std::int64_t worldX = std::int64_t{kHeroineScreenLeft} - scroll;
    if (worldX < 0 || worldX + kTileSize > kMapWidth) return -1;
    const int left = static_cast<int>(worldX / kTileSize),
              right = static_cast<int>((worldX + kTileSize - 1) / kTileSize);
    auto open = [&](int row) { return !Wall(ground, row, left) && !Wall(ground, row, right); };
    int row = 0;
    while (row < kLayerRows && !open(row)) ++row;
    while (row < kLayerRows && open(row + 1)) ++row;
    return row < kLayerRows - 1 ? row * kTileSize : -1;
}

// The map's save spots, nearest to `near` first.
std::vector<Place> SaveSpots(std::int32_t map, std::int32_t near) {
    std::vector<Place> spots;
    const MapLayer& objects = CompiledObjectLayer(map);
    for (int row = 0; row < kLayerRows; ++row)
        for (int column = 0; column < kLayerWidth; ++column)
            if (objects[row * kLayerWidth + column] == kSaveSpotCode)
                spots.push_back({kHeroineScreenLeft - column * kTileSize, row * kTileSize});
    std::stable_sort(spots.begin(), spots.end(), [near](const Place& a, const Place& b) {
        return std::abs(std::int64_t{a.scroll} - near) < std::abs(std::int64_t{b.scroll} - near);
    });
    return spots;
}

// Where the exits of every map bring her in.
std::vector<Place> Arrivals(const MapLayer& ground, std::int32_t map) {
    std::vector<Place> spots;
    for (const MapEntry* rows : {g_MapRows2To70, g_MapRows72To136}) {
        const int count = rows == g_MapRows2To70 ? g_MapRows2To70Count : g_MapRows72To136Count;
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < rows[i].exitCount; ++k) {
                const MapExit& e = rows[i].exits[k];
                const std::int32_t to = e.target == kStayOnMap ? rows[i].map : e.target;
                if (to != map) continue;
                const auto scroll = static_cast<std::int32_t>(e.arrivalScroll);
                const auto y = static_cast<std::int32_t>(e.arrivalY);
                // An arrival that keeps her height comes in at any: she stands where she lands.
                const std::int32_t top = e.arrival == Arrival::Place ? PlacedTop(y)
                                         : e.arrival == Arrival::Top ? y
                                                                     : DroppedTop(ground, scroll);
                spots.push_back({scroll, top});
            }
    }
    return spots;
}

PlaceCheck CheckLoadedPlace(std::int32_t map, const std::int32_t* flags, std::int32_t& scroll, std::int32_t& top) {
    const MapEntry* m = FindMapEntry(map);
    const MapLayer* ground = CompiledGroundLayer(map);
    if (!m || !ground) return PlaceCheck::kSound;
    // The prologue stages her itself, but only until it is over.
    if (m->stagedUntil >= 0 && m->stagedUntil < kSavedFlags && flags[m->stagedUntil] == 0) return PlaceCheck::kSound;
    // A set-up that stands her on its floor decides her top itself.
    auto setUpTop = [m](std::int32_t t) { return m->placedTop >= 0 ? static_cast<std::int32_t>(m->placedTop) : t; };
    const std::vector<Place> arrivals = Arrivals(*ground, map);
    auto sound = [&](const Place& p) {
        const Place placed{p.scroll, setUpTop(p.top)};
        return StandsInTheOpen(*ground, placed) && !CarriesHerOn(*m, flags, placed) &&
               !SceneWalksHerOff(*m, flags, placed, arrivals);
    };
    auto moveTo = [&](const Place& p) {
        scroll = p.scroll;
        top = p.top;
        return PlaceCheck::kMoved;
    };
    if (sound({scroll, PlacedTop(top)})) return PlaceCheck::kSound;
    for (const Place& p : SaveSpots(map, scroll))
        if (sound(p)) return moveTo(p);
    for (const Place& p : arrivals)
        if (sound(p)) return moveTo(p);
    // A map only the story brings her to: where she lands, dropped in nearest the saved scroll.
    const std::int32_t column =
        std::clamp<std::int64_t>((std::int64_t{kHeroineScreenLeft} - scroll) / kTileSize, 0, kLayerWidth - 1);
    for (int d = 0; d < kLayerWidth; ++d)
        for (int c : {column - d, column + d}) {
            const Place p{kHeroineScreenLeft - c * kTileSize, DroppedTop(*ground, kHeroineScreenLeft - c * kTileSize)};
            if (c >= 0 && c < kLayerWidth && p.top >= 0 && sound(p)) return moveTo(p);
        }
    return PlaceCheck::kNowhere;
}

const bool kPlaceCheckSet = [] {
    g_LoadedPlaceCheck = CheckLoadedPlace;
    return true;
}();

}  // namespace
