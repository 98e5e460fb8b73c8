// The pictures of the screens a cleared game opens: the bosses' portraits on the face sheets, drawn
// after their fighting figures, and the music room with its list strip and marks.
#pragma once
#include <string_view>

#include "canvas.h"
#include "figures.h"

namespace datagen {

// The portrait of the boss whose face cell this is (sheet 0 to 2, cell 0 to 63) in the size-pixel
// box at (x, y): the boss's figure in head and shoulders, its face as the face sheet draws it.
// False, drawing nothing, for a cell that is no boss's portrait.
bool DrawBossPortrait(Canvas& c, int x, int y, int size, int sheet, int cell, const FaceLook& face, Mood mood);

bool PaintExtrasPicture(Canvas& c, std::string_view name);  // false when the picture is not one of these

}  // namespace datagen
