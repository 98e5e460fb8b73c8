// 蛇骨 at the marsh, fought from what the screen shows of him: his pose and where he stands.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_jakotsu {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_jakotsu
