#include "support/fight_hazame.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "platform/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace fight_hazame {

namespace {

using playthrough::CellColumn;
using playthrough::CellRow;
using playthrough::Centre;
using playthrough::FloorAhead;
using playthrough::Press;
using playthrough::Top;

// The sea raider walks on the way he faces, and within 20 px of her turns to her and winds his spear
// up for 31 frames before he thrusts and strikes rising, 32 px past him. Her own stroke takes 30
// frames to swing. So she swings while he walks up to her, from about 60 px, and it lands as he
// comes within reach, which throws him back; while he readies his spear, strikes or reels she
// keeps out of reach. Walking away from her, he is followed till he turns. With the deck's edge
// close behind her she leaps over him.
class SeaRaiderFight {
public:
    void operator()(int frame) {
        const Sprite& him = g_BossRec05.body;
        const Sprite& me = g_HeroineSprite;
        const auto shows = [&](int col) { return CellRow(him) == 0 && CellColumn(him) == col; };
        const bool walking = shows(0) || shows(1);
        const bool right = Centre(him) > Centre(me);
        const float gap = std::fabs(Centre(him) - Centre(me)) - 32;
        const bool facing = (g_Facing == 0) == right;
        const std::uint8_t toward = right ? vk::kRight : vk::kLeft, away = right ? vk::kLeft : vk::kRight;
        // Where he stands on the deck, whatever she does: he comes on if it nears her.
        const float at = Centre(him) - g_ScrollX, step = at - last_;
        last_ = at;
        if (walking && step != 0) coming_ = (step > 0) == !right;
        const bool roomBehind = FloorAhead(right ? -80.0f : 80.0f);
        const bool cornered = !FloorAhead(right ? -160.0f : 160.0f);
        if (g_AttackKind != 0) return;  // her stroke runs its course
        // Over him she holds the way she leapt, or she would turn back above his head.
        const bool aloft = Top(me) < Top(him) - 4;
        if (!aloft) leapWay_ = 0;
        if ((cornered && walking) || aloft) {
            if (leapWay_ == 0) leapWay_ = toward;
            Press(leapWay_);
            Press(vk::kA);
            Press(vk::kC);
            return;
        }
        if (!walking) {
            if (gap < 66 && roomBehind) Press(away);
            return;
        }
        if (!coming_) return Press(toward);
        if (gap < 20 && roomBehind) return Press(away);
        if (!facing || gap > 120) return Press(toward);
        if (gap < 60 && frame % 2 == 0) Press(vk::kZ);
    }

private:
    float last_ = 0;
    bool coming_ = true;
    std::uint8_t leapWay_ = 0;
};

}  // namespace

playthrough::Act Fight() {
    auto fight = std::make_shared<SeaRaiderFight>();
    return [fight](int frame) { (*fight)(frame); };
}

}  // namespace fight_hazame
