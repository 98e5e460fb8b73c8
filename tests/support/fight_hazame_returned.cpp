// 刃鮫 walks up to 小夜 and, once close, holds his spear out before he sweeps; a blow throws him out
// of it, though he goes on from where he was held the next time. Her stroke takes half a second to
// swing. So she swings as he walks up, from well beyond his reach, and it lands as he stands
// readying his spear; she has the next one asked for while the first is swung. When the spear
// comes round at last, or a dart flies at her, she leaps straight up over it.
#include "support/fight_hazame_returned.h"

#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace fight_hazame_returned {

namespace {

using playthrough::Centre;
using playthrough::Gap;
using playthrough::Press;

// His sweep: the spear swung out from his body.
bool Sweeping(const Sprite& body) { return playthrough::CellColumn(body) == 4 && playthrough::CellRow(body) == 4; }

constexpr float kSwingFrom = 90;  // her swing lands half a second on: he walks 2 px a frame till 32 px off
constexpr float kDartLeap = 56;   // three frames off, the boosted leap is over the dart's height

class Fighter {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec05.body;
        const float gap = Gap(body, g_HeroineSprite);  // below 0 they overlap
        const bool right = Centre(body) > Centre(g_HeroineSprite);
        const std::uint8_t toward = right ? vk::kRight : vk::kLeft;
        const bool sweeping = Sweeping(body);
        const bool grounded = g_HeroineSprite.v[0].y == lastTop_;
        lastTop_ = g_HeroineSprite.v[0].y;
        const bool dart = dart_.ComingAt(g_BossRec05.dart, kDartLeap) && g_BossRec05.dartActive != 0;
        if (g_HurtTimer >= 0) return;
        // Out of the way of his sweep and of his dart: straight up, the boost held for the height.
        if (sweeping && !leapt_ && grounded) {
            leapt_ = true;
            Press(vk::kA);
            return Press(vk::kC);
        }
        if (!sweeping) leapt_ = false;
        if (dart && grounded) {
            Press(vk::kA);
            return Press(vk::kC);
        }
        if (g_AttackKind != kAttackNone) {
            Press(vk::kA);
            if (frame % 2 == 0) Press(vk::kZ);  // the next stroke asked for while this one swings
            return;
        }
        const bool facing = (g_Facing == 0) == right;
        if (!facing || gap > kSwingFrom) return Press(toward);
        Press(vk::kA);
        if (frame % 2 == 0) Press(vk::kZ);
    }

private:
    float lastTop_ = 0;
    bool leapt_ = false;
    playthrough::Missile dart_;
};

}  // namespace

playthrough::Act Fight() {
    auto fighter = std::make_shared<Fighter>();
    return [fighter](int frame) { (*fighter)(frame); };
}

}  // namespace fight_hazame_returned
