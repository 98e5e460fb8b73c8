// The villages' pictures: the shop window, the innkeeper, the prop sheet of villagers and statues.
#pragma once
#include <string_view>

#include "canvas.h"

namespace datagen {

bool PaintTownPicture(Canvas& c, std::string_view name);  // false when the picture is not one of these

}  // namespace datagen
