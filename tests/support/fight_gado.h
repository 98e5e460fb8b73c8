// 牙堂, the overseer of 白砂砦, as a player learns to fight him: he winds up (his lance held back)
// whenever she is close, and lunges two strides with the lance thrust out once he has wound up
// long enough. She lets him come, leaps his lunge the moment she sees him spring, and strikes him
// as she lands, before he has wound up again; her blows hold him, so she keeps the stroke going.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_gado {

// The keys of a fight frame on the field (the lines and the medicine are the shared player's).
playthrough::Act Fight();

}  // namespace fight_gado
