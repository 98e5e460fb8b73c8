// Quads: everything on screen is one, and the same quad is the collision box of what it shows.
#pragma once
#include <cstdint>

#include "platform/gfx.h"

// A quad's corners: top-left, top-right, bottom-right, bottom-left, drawn as a two-triangle fan.
// Its box runs from corner 0 to corner 2.
struct Sprite {
    SpriteVertex v[4];
};
static_assert(sizeof(Sprite) == 4 * sizeof(SpriteVertex));

// The colours every global quad of the game starts with: opaque white from these three
// (each 255, taken by their low 8 bits).
extern std::int32_t g_BaseColorR;
extern std::int32_t g_BaseColorG;
extern std::int32_t g_BaseColorB;
// A global quad at the origin with no size, in the base colours at the given alpha (the HP plate
// starts at 100). Owners initialise their global quads with it.
Sprite StartingSprite(std::uint8_t alpha = 255);
constexpr std::uint8_t kHpPlateStartAlpha = 100;
// A starting quad over the box (left, top)-(right, bottom) showing the whole picture, texture
// coordinates exactly 0 to 1 wherever the box lies.
Sprite PictureBox(float left, float top, float right, float bottom);

void MoveSprite(Sprite& s, float dx, float dy);
// True when the boxes overlap after each is shrunk by one pixel on every side.
bool SpritesOverlap(const Sprite& a, const Sprite& b);
// Texture rectangle; right < left mirrors, bottom < top flips. A quad that sticks out of the
// screen on the left or right gets its top v nudged by 0.001.
void SetSpriteUV(Sprite& s, float leftU, float rightU, float topV, float bottomV);
// One picture of a sheet: texture u from u0 to u1 (u0 > u1 draws it mirrored), v from v0 to v1.
struct SheetCell {
    float u0, u1, v0, v1;
};
// A sprite shows one cell of its sheet.
inline void Pose(Sprite& s, SheetCell c) { SetSpriteUV(s, c.u0, c.u1, c.v0, c.v1); }
// Columns u0 to u1 of a sheet, whatever its row.
struct SheetColumns {
    float u0, u1;
};
constexpr SheetCell OnRow(SheetColumns c, float v0, float v1) { return {c.u0, c.u1, v0, v1}; }
// A strip's band: the sheet's whole width.
constexpr SheetColumns kWholeWidth{0, 1};
// The columns on the row the sprite shows now.
inline void PoseColumns(Sprite& s, SheetColumns c) { SetSpriteUV(s, c.u0, c.u1, s.v[0].v, s.v[2].v); }
// The block of cells (c0, r0) to (c1, r1) of a figure sheet of 8 cells across and `rows` down (8,
// or 16 for the heroine's own sheet), as drawn facing right. Mirrored, it runs back from just inside
// its right edge (Inset, the way most figures turn to face left), from the edge itself (Exact) or
// from just beyond it (Overreach).
enum class CellMirror : std::uint8_t { kNone, kInset, kExact, kOverreach };
constexpr int kFigureSheetColumns = 8;
constexpr float kFigureMirrorInset = 0.001f;
constexpr SheetCell FigureCells(int c0, int r0, int c1, int r1, CellMirror mirror = CellMirror::kNone, int rows = 8) {
    const float left = static_cast<float>(c0) / kFigureSheetColumns;
    const float right = static_cast<float>(c1 + 1) / kFigureSheetColumns;
    const float top = static_cast<float>(r0) / static_cast<float>(rows);
    const float bottom = static_cast<float>(r1 + 1) / static_cast<float>(rows);
    switch (mirror) {
    case CellMirror::kInset: return {right - kFigureMirrorInset, left, top, bottom};
    case CellMirror::kExact: return {right, left, top, bottom};
    case CellMirror::kOverreach: return {right + kFigureMirrorInset, left, top, bottom};
    default: return {left, right, top, bottom};
    }
}
constexpr SheetCell FigureCell(int column, int row, CellMirror mirror = CellMirror::kNone) {
    return FigureCells(column, row, column, row, mirror);
}
// The same on the heroine's sheet, 16 rows down.
constexpr SheetCell HeroineSheetCell(int column, int row, CellMirror mirror = CellMirror::kNone) {
    return FigureCells(column, row, column, row, mirror, 16);
}
// The cell du further along its row: the frames of a walk or a flicker laid side by side.
constexpr SheetCell ShiftedCell(SheetCell c, float du) { return {c.u0 + du, c.u1 + du, c.v0, c.v1}; }
// Each corner's (u, v) exactly as given.
void SetSpriteUV4(Sprite& s, float u0, float u1, float u2, float u3, float v0, float v1, float v2, float v3);
// Moves corner 0 to (x, y) keeping the box's width and height.
void SetSpritePos(Sprite& s, float x, float y);
void SetSpriteRect(Sprite& s, float left, float right, float top, float bottom);
void SetSpriteRGB(Sprite& s, int r, int g, int b);
void SetSpriteARGB(Sprite& s, int r, int g, int b, int a);
// Copies the corners' x and y; everything else of the destination stays.
void CopySpritePos(Sprite& dst, const Sprite& src);
// Cell n (0 to 63, row by row) of a sheet of 8 by 8 cells; any other n changes nothing.
void SetSpriteCell8x8(Sprite& s, std::int32_t n);
// Box (0, 0)-(w, h), opaque white, the whole picture; writes "InitSelect OK!\n".
void InitSprite(Sprite& s, float w, float h);

inline float SpriteWidth(const Sprite& s) { return s.v[2].x - s.v[0].x; }
inline float SpriteHeight(const Sprite& s) { return s.v[2].y - s.v[0].y; }
