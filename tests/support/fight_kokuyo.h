// 黒曜, the fourth guardian, fought from what the screen shows: his pose, where he stands and the
// bars he has fired.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_kokuyo {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_kokuyo
