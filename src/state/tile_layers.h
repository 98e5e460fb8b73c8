// The live tile layers of the map being played.
#pragma once
#include <cstdint>

constexpr int kGroundRows = 15;  // rows 12 to 14 are always open
constexpr int kObjectRows = 12;
constexpr int kLayerColumns = 250;
constexpr int kMapRows = 12;   // the rows a map's layers fill
constexpr int kTileSize = 32;  // pixels a side

// Ground tile kinds 4 to 7 are open to the wall tests; every other kind is a wall.
constexpr std::uint8_t kGroundOpen = 4;
constexpr std::uint8_t kGroundWall = 0;

extern std::uint8_t g_GroundMap[kGroundRows][kLayerColumns];
extern std::uint8_t g_ObjectMap[kObjectRows][kLayerColumns];

// Screen position = world position + scroll. Walking moves g_ScrollX; g_ScrollY stays 0 in play.
extern float g_ScrollX;
extern float g_ScrollY;

// The one way to read a layer cell. Off the layer, rows above and below read open ground and
// columns past either map end read as wall, so nothing walks or flies out of the map.
std::uint8_t GroundCell(int row, int column);
// Off the layer the object layer is empty (0).
std::uint8_t ObjectCell(int row, int column);

// The cell of a pixel offset from the world origin: the offset truncated toward zero, then divided
// by the tile size toward zero, so offsets up to 31 pixels left of the origin read column 0.
// Far-off offsets are held to the 32-bit range first: they read as off the layer either way.
int TileOfPixel(double offset);
// The cell under a screen point at this scroll.
inline int TileOfScreen(float screen, float scroll) {
    return TileOfPixel(static_cast<double>(screen) - static_cast<double>(scroll));
}

inline bool GroundKindIsOpen(std::uint8_t kind) { return kind >= 4 && kind <= 7; }

// The map's compiled-in layers into the live ones (rows 0 to 11 of the ground; rows 12 to 14 stay
// open). A map without a ground layer of its own leaves the live layers as they were.
void CopyMapLayers(int map);
// The arena's ground and an empty object layer: the music room and the boss test.
void CopyArenaLayers();
