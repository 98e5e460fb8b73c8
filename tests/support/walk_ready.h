// Her state as a walk over the compiled maps starts it: no attack, no event, no hurt, no boost, the
// gravity running, the view level.
#pragma once

#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "state/wall.h"

namespace testing_support {

inline void ReadyToWalk() {
    g_AttackKind = kAttackNone;
    g_EventActive = 0;
    g_HurtTimer = -1;
    g_BoostHeld = 0;
    g_GravityPause = 0;
    g_Gravity = 1;
    g_ScrollY = 0;
}

}  // namespace testing_support
