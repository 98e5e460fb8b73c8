#include "support/fight_ai.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace fight_ai {

namespace {

using playthrough::CellColumn;
using playthrough::CellRow;
using playthrough::Centre;
using playthrough::Gap;
using playthrough::Press;

// 藍's cells on the sheet's first row: walking, then winding up and the swing's poses.
constexpr int kWindingUp = 4;
// Frames from the first sight of the wind-up to the jump over the dash and swing, and how long
// the jump key is held.
constexpr int kJumpAt = 13, kJumpHeld = 14;
// 藍 winds up when she comes this close (after a while of walking): close enough for the blow.
constexpr float kClose = 60;
// The heroine keeps this near 藍.
constexpr float kStayWithin = 24;
// A stone this near and coming at her is jumped.
constexpr float kStoneNear = 40;

class AiFight {
public:
    void operator()(int frame) {
        const Boss06Record& r = g_BossRec06;
        const Sprite& me = g_HeroineSprite;
        const Sprite& her = r.body;
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        const bool windingUp = CellRow(her) == 0 && CellColumn(her) == kWindingUp;
        if (!windingUp)
            windUpSeen_ = -1;
        else if (windUpSeen_ < 0)
            windUpSeen_ = frame;
        const int seen = windUpSeen_ < 0 ? -1 : frame - windUpSeen_;
        const float gap = Gap(me, her);
        // Over the dash and the swing: up just before it, so that she is down again as it ends.
        if (seen >= kJumpAt && seen < kJumpAt + kJumpHeld) return Press(vk::kC);
        if (r.partLive[2] == 1 && stone_.ComingAt(r.partB, kStoneNear) && standing) {
            if (!jumpHeld_) Press(vk::kC);
            jumpHeld_ = !jumpHeld_;
            return;
        }
        jumpHeld_ = false;
        if (g_AttackKind != kAttackNone) return;
        const bool herRight = Centre(her) > Centre(me);
        const std::uint8_t toward = herRight ? vk::kRight : vk::kLeft;
        const bool facing = (g_Facing == 0) == herRight;
        // Seen winding up close by: the blow, to fall once the swing is over and 藍 comes on again.
        if (seen >= 0 && seen < kJumpAt && gap <= kClose) {
            if (!facing) return Press(toward);
            if (frame % 2 == 0) Press(vk::kZ);
            return;
        }
        const bool busy =
            (CellRow(her) == 0 && CellColumn(her) > kWindingUp) || r.partLive[0] == 1 || r.partLive[1] == 1;
        if (busy || seen >= 0) return;
        // Close to 藍, where her next swing comes when it is due.
        if (gap > kStayWithin || !facing) Press(toward);
    }

private:
    playthrough::Missile stone_;
    float lastVy_ = 0;
    int windUpSeen_ = -1;
    bool jumpHeld_ = false;
};

}  // namespace

playthrough::Act Fight() {
    auto fight = std::make_shared<AiFight>();
    return [fight](int frame) { (*fight)(frame); };
}

}  // namespace fight_ai
