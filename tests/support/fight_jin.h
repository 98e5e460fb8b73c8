// 迅, the rival, at 白砂砦, as a player learns to fight him: every blow of his long combination
// reaches ahead of him, none behind. Once he winds up or swings at her she leaps over him and lands
// at his back, turns and strikes; her blows hold him and turn him to her, so when her combination
// ends she leaps over him again, to the back he turns on her then.
#pragma once

#include "support/playthrough_driver.h"

namespace fight_jin {

// The keys of a fight frame on the field (the lines and the medicine are the shared player's).
playthrough::Act Fight();

}  // namespace fight_jin
