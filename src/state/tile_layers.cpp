#include "state/tile_layers.h"

#include <cstring>

#include "engine/reset.h"
#include "state/map_layers.h"

static_assert(kMapRows == kLayerRows && kLayerColumns == kLayerWidth);

namespace {

// Rows below the view hold open ground from the start, so a body falling out of the view reads air.
struct InitialGround {
    std::uint8_t cells[kGroundRows][kLayerColumns];
    constexpr InitialGround() : cells{} {
        for (int r = kMapRows; r < kGroundRows; ++r)
            for (int c = 0; c < kLayerColumns; ++c) cells[r][c] = kGroundOpen;
    }
};

bool ColumnOnLayer(int column) { return column >= 0 && column < kLayerColumns; }

void CopyLayers(const MapLayer& ground, const MapLayer& object) {
    std::memcpy(g_GroundMap, ground.data(), kLayerBytes);
    std::memcpy(g_ObjectMap, object.data(), kLayerBytes);
}

}  // namespace

std::uint8_t g_GroundMap[kGroundRows][kLayerColumns];
std::uint8_t g_ObjectMap[kObjectRows][kLayerColumns];
float g_ScrollX = -64;  // the prologue's first view
float g_ScrollY = 0;

namespace {
const bool kGroundReady = [] {
    constexpr InitialGround initial;
    std::memcpy(g_GroundMap, initial.cells, sizeof g_GroundMap);
    return true;
}();
}  // namespace

int TileOfPixel(double offset) {
    if (!(offset > -2147483648.0)) offset = -2147483648.0;  // NaN too
    if (offset > 2147483647.0) offset = 2147483647.0;
    return static_cast<std::int32_t>(offset) / kTileSize;
}

std::uint8_t GroundCell(int row, int column) {
    if (!ColumnOnLayer(column)) return kGroundWall;
    if (row < 0 || row >= kGroundRows) return kGroundOpen;
    return g_GroundMap[row][column];
}

std::uint8_t ObjectCell(int row, int column) {
    if (!ColumnOnLayer(column) || row < 0 || row >= kObjectRows) return 0;
    return g_ObjectMap[row][column];
}

void CopyMapLayers(int map) {
    const MapLayer* ground = CompiledGroundLayer(map);
    if (ground) CopyLayers(*ground, CompiledObjectLayer(map));
}

void CopyArenaLayers() { CopyMapLayers(kArenaLayerMap); }

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_GroundMap, g_ObjectMap, g_ScrollX, g_ScrollY);
