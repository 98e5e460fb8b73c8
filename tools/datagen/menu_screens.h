// The menus' pictures: pause menu, item icons, save and load screen, signboard.
#pragma once
#include <string_view>

#include "canvas.h"

namespace datagen {

bool PaintMenuPicture(Canvas& c, std::string_view name);  // false when the picture is not one of these

}  // namespace datagen
