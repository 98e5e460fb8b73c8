// 小夜 hangs in the low half of the monster on the side away from the heroine, so a stroke that
// reaches no further than the monster's near half spares her: she strikes only from outside it,
// with the tip of her blade. It walks at her two pixels a frame, so she swings as it comes within
// three lengths of her blade and the swing lands as it walks onto the tip; her second stroke,
// asked for while the first is swung, lands while it still reels, never her third, which reaches
// twice as far. While it reels she runs clear, and while it readies its blow (which reaches three
// lengths) she stays beyond it. She fights it from its right, where the temple's floor runs on.
#include "support/fight_sayo.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace fight_sayo {

namespace {

using playthrough::Centre;
using playthrough::Gap;
using playthrough::Press;

// What the monster's picture shows.
enum class Pose { kWalk, kReady, kBlow, kReel };

Pose PoseOf(const Sprite& body) {
    const float v = body.v[0].v, u = std::fmin(body.v[0].u, body.v[1].u);
    if (v > 0.3f) return Pose::kReel;
    if (u > 0.7f) return Pose::kBlow;
    if (u > 0.45f) return Pose::kReady;
    return Pose::kWalk;
}

constexpr float kSwingFrom = 64;  // 31 frames of its walk short of her stroke's tip, 32 px beyond her
constexpr float kSwingTill = 92;
constexpr float kClearOfItsBlow = 100;         // its blow reaches 96 px from its body
constexpr std::int32_t kFirstStrokeEnds = 22;  // the first stroke's window for asking the second

class Fighter {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec11.body;
        const Pose pose = PoseOf(body);
        const float gap = Gap(body, g_HeroineSprite);  // below 0 they overlap
        const std::uint8_t toward = Centre(body) > Centre(g_HeroineSprite) ? vk::kRight : vk::kLeft;
        const std::uint8_t away = playthrough::act::Opposite(toward);
        if (g_HurtTimer >= 0) return;
        if (g_AttackKind != kAttackNone) {
            // The second stroke only once the first has found the monster, and never a third.
            if (pose == Pose::kReel) landed_ = true;
            if (landed_ && g_AttackTick >= 1 && g_AttackTick <= kFirstStrokeEnds && frame % 2 == 0) Press(vk::kZ);
            return;
        }
        landed_ = false;
        // The temple's wall stands behind her as she comes in: she goes round to its open side first,
        // through the monster while it walks or reels (its body does not hurt, only its blow).
        if (toward == vk::kRight && (pose == Pose::kWalk || pose == Pose::kReel || gap > kClearOfItsBlow)) {
            return Run(vk::kRight);
        }
        if (pose != Pose::kWalk || gap < kSwingFrom) {
            // Out of its way while it reels or readies its blow, and back to where a swing begins.
            if (gap < kClearOfItsBlow) Run(away);
            return;
        }
        const bool facing = (g_Facing == 0) == (toward == vk::kRight);
        if (!facing || gap > kSwingTill) return Press(toward);
        Press(vk::kZ);
    }

private:
    static void Run(std::uint8_t way) {
        Press(vk::kA);
        Press(way);
    }

    bool landed_ = false;
};

}  // namespace

playthrough::Act Fight() {
    auto fighter = std::make_shared<Fighter>();
    return [fighter](int frame) { (*fighter)(frame); };
}

}  // namespace fight_sayo
