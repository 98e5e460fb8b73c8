// The tile layers of every map as the build compiled them from the text grids of data/maps.
#pragma once
#include <array>
#include <cstdint>

constexpr int kLayerRows = 12;
constexpr int kLayerWidth = 250;
constexpr int kLayerBytes = kLayerRows * kLayerWidth;
using MapLayer = std::array<std::uint8_t, kLayerBytes>;  // row-major: row x 250 + column

enum MapLayerKind : std::uint8_t {
    kMapLayerGround = 0,
    kMapLayerObject = 1,
};

// The arena (the music room's and the boss test's ground) is filed under this map number.
constexpr int kArenaLayerMap = 0;

struct CompiledLayer {
    std::int16_t map;
    MapLayerKind kind;
    const MapLayer* layer;
};
extern const CompiledLayer g_CompiledLayers[];
extern const int g_CompiledLayerCount;

// The grid legend: '.' is open air in a ground layer (kind 4) and nothing in an object layer
// (code 0); otherwise 0-9 are codes 0 to 9, a-z 10 to 35 and A-Z 36 to 61.
constexpr std::uint8_t kGroundDot = 4;
constexpr std::uint8_t kObjectDot = 0;
constexpr int kLegendNone = -1;

// The ground tiles that show a way on in the face of a wall (`C` over `D`, `F` over `G`): a stone
// arch into a passage and an open doorway, each an upper and a lower tile, solid like the wall they
// stand in, where an exit leads on and nowhere else.
constexpr std::uint8_t kGroundWayArchTop = 38;
constexpr std::uint8_t kGroundWayArchFoot = 39;
constexpr std::uint8_t kGroundWayDoorTop = 41;
constexpr std::uint8_t kGroundWayDoorFoot = 42;
constexpr int LegendCode(char c, MapLayerKind kind) {
    if (c == '.') return kind == kMapLayerGround ? kGroundDot : kObjectDot;
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 36;
    return kLegendNone;
}

// Not constexpr on purpose: reaching it while compiling a grid stops the build.
int BadLegendCharacter();

constexpr MapLayer DecodeMapLayer(const char (&text)[kLayerBytes + 1], MapLayerKind kind) {
    MapLayer layer{};
    for (int i = 0; i < kLayerBytes; ++i) {
        int code = LegendCode(text[i], kind);
        layer[i] = static_cast<std::uint8_t>(code == kLegendNone ? BadLegendCharacter() : code);
    }
    return layer;
}

// The map's compiled ground layer; null when the map has none.
const MapLayer* CompiledGroundLayer(int map);
// The map's compiled object layer; the all-zero layer when it has none.
const MapLayer& CompiledObjectLayer(int map);
