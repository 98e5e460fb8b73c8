// The twins of the caves, 朝霧 and 夕霧, fought together as a player fights them: she jumps the
// gunner's shot when its count runs out or it flies at her, slips behind the brawler while it winds
// up so that its blow falls on the air, and strikes it from behind; the gunner, alone, she follows
// and strikes. Only what the screen shows is read: the two bodies and the cells they show, the
// count drawn over the gunner, the shot, her own box.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_asagiri_yugiri {

// The keys of a fight frame on the field (the lines and the medicine are the shared player's).
playthrough::Act Fight();

}  // namespace fight_asagiri_yugiri
