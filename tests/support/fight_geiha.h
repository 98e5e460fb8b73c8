// 鯨波 in the cove, fought from what the screen shows of him: his pose, where he stands.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_geiha {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_geiha
