// 刃鮫 on the deck, fought from what the screen shows of him: his pose, where he stands and which
// way he walks, the deck's edge behind her.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_hazame {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_hazame
