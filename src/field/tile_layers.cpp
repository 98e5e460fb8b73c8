/*
 * Bounds-checked reads of the ground and object maps, so callers may probe cells beyond the edges.
 */
#include "field/tile_layers.h"

std::uint8_t g_GroundMap[kGroundRows][kLayerColumns];
std::uint8_t g_ObjectMap[kObjectRows][kLayerColumns];
float g_ScrollX = 0;
float g_ScrollY = 0;

namespace {
bool ColumnOnLayer(int column) { return column >= 0 && column < kLayerColumns; }
}  // namespace

std::uint8_t GroundCell(int row, int column) {
    // Tested before the row, so a cell off both edges counts as wall.
    if (!ColumnOnLayer(column)) return kGroundWall;
    if (row < 0 || row >= kGroundRows) return kGroundOpen;
    return g_GroundMap[row][column];
}

std::uint8_t ObjectCell(int row, int column) {
    if (!ColumnOnLayer(column) || row < 0 || row >= kObjectRows) return 0;
    return g_ObjectMap[row][column];
}
