// The ending's large pictures: the opponents of the journey one by one, each in the place where she
// met them, and the two of them on the way home.
#pragma once
#include <string_view>

#include "canvas.h"

namespace datagen {

bool PaintEndingPicture(Canvas& c, std::string_view name);  // false when the picture is not one of these

}  // namespace datagen
