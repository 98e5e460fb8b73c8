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
    const std::uint8_t* cells;  // the live layer, row by row of kLayerColumns
    std::uint8_t blank;         // the code that is never drawn
};

bool GroundCodeSetsCell(std::uint8_t n) { return n <= kLastGroundCell && n != kGroundSameAsAbove; }
bool ObjectCodeSetsCell(std::uint8_t n) { return n <= kLastObjectCell; }

// The atlas cell of every code, worked out once: a code without a cell of its own has none.
struct CellUV {
    bool sets = false;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
};
struct CodeCells {
    CellUV of[256];
};
CodeCells MakeCodeCells(bool (*setsCell)(std::uint8_t), float cellsDown) {
    CodeCells t;
    for (int code = 0; code < 256; ++code) {
        const auto n = static_cast<std::uint8_t>(code);
        if (!setsCell(n)) continue;
        const float u = (n % 8) / kCellsAcross;
        const float v = (n / 8) / cellsDown;
        t.of[code] = CellUV{true, u, u + 1 / kCellsAcross, v, v + 1 / cellsDown};
    }
    return t;
}
const CodeCells kGroundCells = MakeCodeCells(GroundCodeSetsCell, kGroundCellsDown);
const CodeCells kObjectCells = MakeCodeCells(ObjectCodeSetsCell, kObjectCellsDown);

void SetCell(Sprite& quad, const CellUV& c) { SetSpriteUV(quad, c.u0, c.u1, c.v0, c.v1); }

// The last cell, in the walk's order from `first` to the end of column `last`, whose code sets a
// picture; false when none does.
bool LastSettingCell(const LayerWalk& w, const CodeCells& table, int first, int last, int* column, int* row) {
    for (int c = last; c >= first; --c)
        for (int r = w.rows - 1; r >= 0; --r)
            if (table.of[w.cells[r * kLayerColumns + c]].sets) {
                *column = c;
                *row = r;
                return true;
            }
    return false;
}

// The first column not wholly off the left of the view: worked out from the origin, then held to
// the very test the walk makes of each column.
int FirstColumnInView(float origin) {
    const auto offLeft = [origin](int column) { return column * kTile + origin + kTile <= kDrawLeftLimit; };
    int first = 0;
    const float estimate = (kDrawLeftLimit - kTile - origin) / kTile;
    if (estimate > 0) first = estimate < kLayerColumns ? static_cast<int>(estimate) : kLayerColumns;
    while (first > 0 && !offLeft(first - 1)) --first;
    while (first < kLayerColumns && offLeft(first)) ++first;
    return first;
}

// Column by column from the map's left end, each column top to bottom, with one reused quad:
// columns wholly off the left of the view are passed over, and the walk ends with the first
// column past the right edge. A code without a cell of its own keeps the picture of the tile
// before it. When nothing can see the draws, only what the walk leaves in the quad is worked out:
// the last cell's place and the picture of the last code that set one.
void WalkLayer(PlatformWindow* window, const LayerWalk& w, const CodeCells& table) {
    const float origin = g_CameraPanX + g_ScrollX;
    const int first = FirstColumnInView(origin);
    if (first == kLayerColumns) return;
    const bool seen = DrawsSeen();
    int last = first;
    for (int column = first; column < kLayerColumns; ++column) {
        last = column;
        const float left = column * kTile + origin;
        const float right = left + kTile;
        if (seen) {
            const bool drawn = left > kDrawLeftLimit && right < kDrawRightLimit;
            for (int row = 0; row < w.rows; ++row) {
                const float top = row * kTile;
                SetSpriteRect(*w.quad, left, right, top, top + kTile);
                const std::uint8_t n = w.cells[row * kLayerColumns + column];
                if (table.of[n].sets) SetCell(*w.quad, table.of[n]);
                if (drawn && n != w.blank) DrawSprite(window, w.texture, *w.quad);
            }
        }
        if (right > kDrawRightLimit) break;
    }
    if (seen) return;
    // The picture is set with the quad at its own cell (its offset depends on where the quad is).
    int column = 0, row = 0;
    if (LastSettingCell(w, table, first, last, &column, &row)) {
        const float left = column * kTile + origin;
        SetSpriteRect(*w.quad, left, left + kTile, row * kTile, row * kTile + kTile);
        SetCell(*w.quad, table.of[w.cells[row * kLayerColumns + column]]);
    }
    const float left = last * kTile + origin;
    const float top = (w.rows - 1) * kTile;
    SetSpriteRect(*w.quad, left, left + kTile, top, top + kTile);
}

}  // namespace

void ScrollAndDrawGroundLayer(PlatformWindow* window) {
    WalkAndBlinkStep();
    DrawGroundLayer(window);
}

void DrawGroundLayer(PlatformWindow* window) {
    WalkLayer(window, {&g_GroundTileQuad, g_GroundAtlas, kGroundRows, &g_GroundMap[0][0], kGroundAir}, kGroundCells);
}

void DrawObjectLayer(PlatformWindow* window) {
    WalkLayer(window, {&g_ObjectTileQuad, g_ObjectAtlas, kObjectRows, &g_ObjectMap[0][0], 0}, kObjectCells);
}

// What this module's state holds when the program starts, for ResetGameState().
const StartValues kStartValues(g_GroundAtlas, g_ObjectAtlas, g_GroundTileQuad, g_ObjectTileQuad);
