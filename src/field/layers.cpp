#include "field/layers.h"

#include <cstdint>

#include "engine/reset.h"
#include "field/movement.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

Texture g_GroundAtlas = 0;
Texture g_ObjectAtlas = 0;
Sprite g_GroundTileQuad = StartingSprite();
Sprite g_ObjectTileQuad = StartingSprite();

namespace {

const bool kListed = ListTextureSlots(kReleaseBackgroundAndAtlases, 1, &g_GroundAtlas, 1) &&
                     ListTextureSlots(kReleaseBackgroundAndAtlases, 2, &g_ObjectAtlas, 1);

constexpr float kTile = 32;
constexpr float kDrawLeftLimit = -32;            // a tile is drawn only when its left edge is right of this
constexpr float kDrawRightLimit = 672;           // and its right edge left of this
constexpr std::uint8_t kGroundAir = 4;           // empty space: the background shows through
constexpr std::uint8_t kGroundSameAsAbove = 40;  // drawn with the picture of the tile before it
constexpr std::uint8_t kLastGroundCell = 48;
constexpr std::uint8_t kLastObjectCell = 47;
constexpr float kCellsAcross = 8;
constexpr float kGroundCellsDown = 8;
constexpr float kObjectCellsDown = 16;

struct LayerWalk {
    Sprite* quad;
    Texture texture;
    int rows;
    std::uint8_t (*cell)(int row, int column);
    bool (*setsCell)(std::uint8_t code);
    float cellsDown;
    std::uint8_t blank;  // the code that is never drawn
};

bool GroundCodeSetsCell(std::uint8_t n) { return n <= kLastGroundCell && n != kGroundSameAsAbove; }
bool ObjectCodeSetsCell(std::uint8_t n) { return n <= kLastObjectCell; }

// Column by column from the map's left end, each column top to bottom, with one reused quad:
// columns wholly off the left of the view are passed over, and the walk ends with the first
// column past the right edge. A code without a cell of its own keeps the picture of the tile
// before it.
void WalkLayer(PlatformWindow* window, const LayerWalk& w) {
    const float origin = g_CameraPanX + g_ScrollX;
    for (int column = 0; column < kLayerColumns; ++column) {
        const float left = column * kTile + origin;
        const float right = left + kTile;
        if (right <= kDrawLeftLimit) continue;
        for (int row = 0; row < w.rows; ++row) {
            const float top = row * kTile;
            SetSpriteRect(*w.quad, left, right, top, top + kTile);
            const std::uint8_t n = w.cell(row, column);
            if (w.setsCell(n)) {
                const float u = (n % 8) / kCellsAcross;
                const float v = (n / 8) / w.cellsDown;
                SetSpriteUV(*w.quad, u, u + 1 / kCellsAcross, v, v + 1 / w.cellsDown);
            }
            if (left > kDrawLeftLimit && right < kDrawRightLimit && n != w.blank)
                DrawSprite(window, w.texture, *w.quad);
        }
        if (right > kDrawRightLimit) break;
    }
}

}  // namespace

void ScrollAndDrawGroundLayer(PlatformWindow* window) {
    WalkAndBlinkStep();
    DrawGroundLayer(window);
}

void DrawGroundLayer(PlatformWindow* window) {
    WalkLayer(window, {&g_GroundTileQuad, g_GroundAtlas, kGroundRows, GroundCell, GroundCodeSetsCell, kGroundCellsDown,
                       kGroundAir});
}

void DrawObjectLayer(PlatformWindow* window) {
    WalkLayer(window,
              {&g_ObjectTileQuad, g_ObjectAtlas, kObjectRows, ObjectCell, ObjectCodeSetsCell, kObjectCellsDown, 0});
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_GroundAtlas, g_ObjectAtlas, g_GroundTileQuad, g_ObjectTileQuad);
