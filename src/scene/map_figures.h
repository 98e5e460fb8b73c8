#pragma once
// A boss record set up by its own operation, then placed as one of a map's figures.
#include "engine/sprite.h"

namespace map_figures {

constexpr float kSmallFigure = 32;

template <typename Record>
void Place(Record& r, float x, float y) {
    r.worldX = x;
    r.worldY = y;
}
template <typename Record>
void Cell(Record& r, float u0, float u1, float v0, float v1) {
    SetSpriteUV(r.body, u0, u1, v0, v1);
}

}  // namespace map_figures
