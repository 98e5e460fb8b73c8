#include "support/fight_gado.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "support/later_fights.h"

namespace fight_gado {

namespace {

using playthrough::Centre;
using playthrough::Left;
using playthrough::Press;
using playthrough::Right;

class Player {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec09.body;
        const float x = Left(body);
        if (!started_) lastX_ = x;
        started_ = true;
        const bool sprang = std::fabs(x - lastX_) >= kSpring;  // a lunging stride, four of his steps at once
        lastX_ = x;
        footing_.Read();
        // The boost held: her leap then goes high and long enough to clear the whole thrust.
        Press(vk::kA);
        if (sprang && footing_.Down()) return Press(vk::kC);
        if (g_AttackKind != kAttackNone) return later_fights::PressOnThroughTheCombination(frame);
        if (!footing_.Down()) {
            // Her stroke wound up on the way down comes as she lands, while he winds up afresh.
            if (footing_.Falling()) Press(vk::kZ);
            return;
        }
        const bool right = Centre(body) > Centre(g_HeroineSprite);
        if ((g_Facing == 0) != right) return Press(right ? vk::kRight : vk::kLeft);
        // Striking from farther off only makes him back away out of her reach.
        const float gap = right ? x - Right(g_HeroineSprite) : Left(g_HeroineSprite) - Right(body);
        if (gap <= kReach && frame % 2 == 0) Press(vk::kZ);
    }

private:
    static constexpr float kSpring = 12, kReach = 30;
    later_fights::Footing footing_;
    float lastX_ = 0;
    bool started_ = false;
};

}  // namespace

playthrough::Act Fight() {
    auto player = std::make_shared<Player>();
    return [player](int frame) { (*player)(frame); };
}

}  // namespace fight_gado
