#include "support/fight_jin.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "support/later_fights.h"

namespace fight_jin {

namespace {

using playthrough::Centre;
using playthrough::Press;

// His sheet's rows: walking, winding up and striking on the one, reeling on the other.
constexpr int kWalkRow = 4, kLastWalkColumn = 1;

class Player {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec02.body;
        footing_.Read();
        const float dx = Centre(body) - Centre(g_HeroineSprite);  // above 0: he stands to her right
        const bool facesLeft = body.v[0].u > body.v[1].u;         // his picture mirrored
        const bool facesHer = facesLeft == (dx > 0);
        const float gap = std::fabs(dx) - kBody;
        Press(vk::kA);  // the boost held: her leap carries her over him
        if (!footing_.Down()) return Leap(body);
        if (g_AttackKind != kAttackNone) return later_fights::PressOnThroughTheCombination(frame);
        // Walking at her he still turns with her; winding up, swinging or reeling he does not.
        if (gap < kLeapRange && facesHer && !Walking(body)) {
            side_ = dx > 0 ? 1 : -1;
            return Press(vk::kC);
        }
        const std::uint8_t toHim = dx > 0 ? vk::kRight : vk::kLeft;
        if ((g_Facing == 0) != (dx > 0)) return Press(toHim);
        if (facesHer) return;  // she lets him come
        if (gap > kReach) return Press(toHim);
        if (frame % 2 == 0) Press(vk::kZ);
    }

private:
    // Up clear of his body first, then over him until she is a stride past him, turned round to
    // face his back as she comes down.
    void Leap(const Sprite& body) {
        if (side_ == 0) return;
        const float beyond = (Centre(g_HeroineSprite) - Centre(body)) * static_cast<float>(side_);
        if (playthrough::Top(g_HeroineSprite) > playthrough::Top(body) - kClearOfHim) return;
        if (beyond < kLandBeyond) return Press(side_ > 0 ? vk::kRight : vk::kLeft);
        if ((g_Facing == 0) != (side_ < 0)) Press(side_ > 0 ? vk::kLeft : vk::kRight);
        side_ = 0;
    }
    static bool Walking(const Sprite& body) {
        return playthrough::CellRow(body) == kWalkRow && playthrough::CellColumn(body) <= kLastWalkColumn;
    }

    static constexpr float kBody = 32, kLeapRange = 48, kReach = 24, kClearOfHim = 34, kLandBeyond = 56;
    later_fights::Footing footing_;
    int side_ = 0;  // while she leaps: the way she goes over him (1 right, -1 left)
};

}  // namespace

playthrough::Act Fight() {
    auto player = std::make_shared<Player>();
    return [player](int frame) { (*player)(frame); };
}

}  // namespace fight_jin
