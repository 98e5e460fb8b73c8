// 黒曜 walks at her and falls back while she strikes; then he stands with his gun raised, and
// after a quarter of a second lays a row of three bars along the floor, which fly at her, and holds
// the pose half a second more. Standing, he does not fall back: she closes in and strikes him,
// leaps straight up just before the row is laid so that it passes under her, and strikes on once
// she is down while he still holds the pose. A bar she sees flying at her while she stands she
// leaps too.
#include "support/fight_kokuyo.h"

#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/heroine_state.h"

namespace fight_kokuyo {

namespace {

using playthrough::Press;

// His raised gun: the fourth cell of his row, held from the wind-up through the firing.
bool GunRaised(const Sprite& body) { return playthrough::CellColumn(body) == 3 && playthrough::CellRow(body) == 3; }

constexpr int kLeapAfter = 12;  // frames of the raised gun before she leaps: up as the row is laid
constexpr float kBarNear = 96;  // a bar this near, flying at her, is leapt

class Fighter {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec25.body;
        const bool grounded = g_HeroineSprite.v[0].y == lastTop_;
        lastTop_ = g_HeroineSprite.v[0].y;
        // The frames he has shown the raised gun; a strike freezes him in it, and the count with him.
        if (GunRaised(body))
            ++raised_;
        else if (playthrough::CellColumn(body) < 3) {
            raised_ = 0;
            leapt_ = false;
        }
        if (g_HurtTimer >= 0) return;
        bool barNear = false;
        for (int i = 0; i < 3; ++i)
            barNear |= bars_[i].ComingAt(g_BossRec25.shot[i], kBarNear) && g_BossRec25.shotFlags[i] != 0;
        if (grounded && ((raised_ >= kLeapAfter && !leapt_) || barNear)) {
            leapt_ = raised_ >= kLeapAfter;
            return Press(vk::kC);
        }
        if (!grounded) Press(vk::kC);  // held for the whole height
        playthrough::Strike(frame, body);
    }

private:
    float lastTop_ = 0;
    int raised_ = 0;
    bool leapt_ = false;
    playthrough::Missile bars_[3];
};

}  // namespace

playthrough::Act Fight() {
    auto fighter = std::make_shared<Fighter>();
    return [fighter](int frame) { (*fighter)(frame); };
}

}  // namespace fight_kokuyo
