// The monster at the temple with 小夜 held in it, fought so that no blow finds her: from what the
// screen shows of it, its pose and where it stands, and of the girl, the low half of it away from
// the heroine.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_sayo {

// The keys of one frame of its fight on the field (the fight's lines and medicine are the shared
// fight player's).
playthrough::Act Fight();

}  // namespace fight_sayo
