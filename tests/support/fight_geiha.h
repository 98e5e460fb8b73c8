// 鯨波 in the cove, fought from what the screen shows of him: his pose, where he stands.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_geiha {

// The keys of one frame of his fight on the field (the fight's lines and medicine are the shared
// fight player's). She fights with a blade of the short wind-up in hand, 鍔無刃 (weapon 3, its three
// strokes) or the cat spirit's blade: the raider's heavy sword winds up too long to land a stroke
// between his dashes.
playthrough::Act Fight();

}  // namespace fight_geiha
