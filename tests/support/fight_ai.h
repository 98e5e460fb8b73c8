// 藍, the island's herbalist, fought as a player fights her: she walks at the heroine and, once
// close, winds up, dashes into a wide swing and throws a stone along the ground. The heroine swings
// as 藍 walks up so that her blow falls first, runs out of reach of a swing she sees readied, and
// jumps the stone. Only what the screen shows is read: 藍's body and the cell it shows, the swing
// and the stone drawn, her own box.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_ai {

// The keys of a fight frame on the field (the lines and the medicine are the shared player's).
playthrough::Act Fight();

}  // namespace fight_ai
