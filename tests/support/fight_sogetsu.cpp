#include "support/fight_sogetsu.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "support/later_fights.h"

namespace fight_sogetsu {

namespace {

using playthrough::Left;
using playthrough::Press;
using playthrough::Right;
using playthrough::Top;

// The far hall ends in the castle's wall here (world x).
constexpr float kHallEnd = 242 * 32;

// His combo comes only after a dash that takes him past her. With her back to the hall's end
// wall there is no way past her: his dash stops against her and her next stroke ends it. So she
// runs to the wall first and fights him from there, facing the hall. What is left are the
// familiars' shots: pressed against the wall beside her, a familiar fires at her point-blank. The
// two fire together, a volley every 242 ticks; once she has seen one fired she keeps the beat and
// is in the air as the next comes, and she leaps any shot she sees flying at her. Her gauge
// special keeps her on the ground, so she looses it just after a volley, and it is over before
// the next.
class Player {
public:
    void operator()(int frame) {
        const Boss15Record& r = g_BossRec15;
        const Sprite& me = g_HeroineSprite;
        footing_.Read();
        ++tick_;
        bool shotComing = false;
        for (int k = 0; k < kBoss15Familiars; ++k) {
            if (r.flags[kBoss15FirstShotLive + k] != 1) continue;  // no shot of this familiar's in sight
            const Sprite& shot = r.familiarShot[k];
            const Sprite& familiar = r.familiar[k];
            // A shot shows first where its familiar is.
            const bool fired = std::fabs(Left(shot) - Left(familiar)) < 0.5f && Top(shot) == Top(familiar);
            if (fired && (volley_ < 0 || tick_ - volley_ > kVolleyTicks / 2)) volley_ = tick_;
            if (AtHerHeight(shot) && Arriving(k, shot)) shotComing = true;
        }
        const int sinceVolley = volley_ < 0 ? -1 : (tick_ - volley_) % kVolleyTicks;
        const bool volleyDue = sinceVolley >= kVolleyTicks - kVolleyLead;
        if ((shotComing || volleyDue) && footing_.Down()) Press(vk::kC);
        if (g_AttackKind != kAttackNone) {
            if (g_AttackKind == kAttackNormal) later_fights::PressOnThroughTheCombination(frame);
            return;
        }
        // To the wall: running, and the last steps walked (a running stride may stop short of it).
        const float toTheWall = kHallEnd + g_ScrollX - Right(me);
        if (toTheWall > kRunTo) Press(vk::kA);
        if (toTheWall > kSnug) return Press(vk::kRight);
        if (!footing_.Down()) return;
        if (g_Facing != 1) return Press(vk::kLeft);
        if (Left(me) - Right(r.body) > kReach) return;  // she waits for him at the wall
        const bool special = GaugeFull() && sinceVolley >= 0 && sinceVolley < kSpecialAfterVolley;
        if (frame % 2 == 0) Press(special ? vk::kX : vk::kZ);
    }

private:
    static bool AtHerHeight(const Sprite& s) {
        const Sprite& me = g_HeroineSprite;
        return Top(s) < Top(me) + kHerHeight && Top(s) + kShotSize > Top(me);
    }
    // A shot that will be on her within a few ticks at the speed it closes in.
    bool Arriving(int k, const Sprite& shot) {
        const float gap = playthrough::Gap(shot, g_HeroineSprite) + kHurtInset;
        const float closing = lastGap_[k] - gap;
        lastGap_[k] = gap;
        return closing > 0 && gap < closing * kLeadTicks + kHurtInset / 3;
    }

    static constexpr float kHerHeight = 32, kShotSize = 16, kHurtInset = 12;  // her hurt box lies 12 px inside
    // Closer to the wall than a body's width less a step, there is no room for him behind her.
    static constexpr float kReach = 56, kLeadTicks = 4, kSnug = 16, kRunTo = 32;
    static constexpr int kVolleyTicks = 242, kVolleyLead = 3, kSpecialAfterVolley = 24;
    later_fights::Footing footing_;
    float lastGap_[kBoss15Familiars] = {};
    int tick_ = 0, volley_ = -1;
};

}  // namespace

playthrough::Act Fight() {
    auto player = std::make_shared<Player>();
    return [player](int frame) { (*player)(frame); };
}

}  // namespace fight_sogetsu
