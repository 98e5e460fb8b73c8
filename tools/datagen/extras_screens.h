// The pictures of the music room a cleared game opens: the room, its list strip and its marks.
#pragma once
#include <string_view>

#include "canvas.h"

namespace datagen {

bool PaintExtrasPicture(Canvas& c, std::string_view name);  // false when the picture is not one of these

}  // namespace datagen
