// 刃鮫 come back at the marsh, held off by 小夜, fought from what the screen shows: where he stands.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_hazame_returned {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_hazame_returned
