// 蒼月 and his two fox familiars in the far hall, fought from what the screen shows: where he and
// the hall's end wall stand, the familiars' shots as they are fired and fly.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_sogetsu {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_sogetsu
