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
void Cell(Record& r, SheetCell c) {
    Pose(r.body, c);
}

}  // namespace map_figures
