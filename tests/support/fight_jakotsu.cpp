// 蛇骨 backs off from a heroine who swings at him while he walks; close by he crouches for about
// thirty frames and lunges, and only a lunge that finds her goes on through her and back. So she
// runs onto him as he crouches and, with the boost held, leaps straight up as the crouch ends: the
// lunge passes under her and he crouches again at once, with her standing on him. A stroke begun in
// that crouch's first frames lands before he lunges, and her combo keeps him reeling through all
// three of its strokes; she leaps again as the crouch he comes back to runs out.
#include "support/fight_jakotsu.h"

#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace fight_jakotsu {

namespace {

using playthrough::CellColumn;
using playthrough::CellRow;
using playthrough::Centre;
using playthrough::Gap;
using playthrough::Press;

// What his picture shows.
enum class Pose { kWalk, kCrouch, kReel, kLunge };

Pose PoseOf(const Sprite& body) {
    const int column = CellColumn(body), row = CellRow(body);
    if (g_BossRec08.partLive[0] != 0 || row >= 2) return Pose::kLunge;
    if (row == 0 && column >= 6) return Pose::kCrouch;
    if (row == 1 && column == 6) return Pose::kReel;
    return Pose::kWalk;
}

constexpr float kMeet = 56;    // walking up to her he crouches within 50: from here she runs at him
constexpr float kOnHim = 0;    // the stroke's first blow lands on whatever her own box touches
constexpr float kClear = 110;  // beyond his lunge, its leap and the blow back
constexpr int kStrikeBy = 2;   // a stroke begun in the crouch's first frames lands before his lunge
constexpr int kJumpAt = 24;    // his crouch lasts thirty frames or so: she leaps as it ends

class Fighter {
public:
    void operator()(int frame) {
        const Sprite& body = g_BossRec08.body;
        const Pose pose = PoseOf(body);
        if (pose == Pose::kCrouch)
            ++crouched_;
        else if (pose != Pose::kReel) {
            crouched_ = 0;
            leapt_ = false;
        }
        const float gap = Gap(body, g_HeroineSprite);  // below 0 they overlap
        const bool grounded = g_HeroineSprite.v[0].y == lastTop_;
        lastTop_ = g_HeroineSprite.v[0].y;
        const std::uint8_t toward = Centre(body) > Centre(g_HeroineSprite) ? vk::kRight : vk::kLeft;
        const std::uint8_t away = playthrough::act::Opposite(toward);
        // She keeps the boost held: she runs, and leaps high enough to stay over his whole lunge.
        Press(vk::kA);
        if (g_HurtTimer >= 0) return;
        if (g_AttackKind != kAttackNone) {
            // Her combo: each press in a stroke's window asks for the next stroke.
            if (frame % 2 == 0) Press(vk::kZ);
            return;
        }
        switch (pose) {
        case Pose::kCrouch:
            if (crouched_ <= kStrikeBy && gap <= kOnHim) return Press(vk::kZ);
            if (crouched_ >= kJumpAt && !leapt_ && gap <= kOnHim) {
                leapt_ = true;
                return Press(vk::kC);
            }
            if (crouched_ < kJumpAt && gap > kOnHim) return Press(toward);
            if (crouched_ > kJumpAt && gap > kOnHim && gap < kClear) return Press(away);
            return;
        case Pose::kReel: return;
        case Pose::kLunge:
            if (gap < kClear && grounded) Press(away);
            return;
        case Pose::kWalk:
            if (gap > kClear) return Press(toward);
            if (gap <= kMeet) return Press(toward);
            return;
        }
    }

private:
    int crouched_ = 0;
    bool leapt_ = false;
    float lastTop_ = 0;
};

}  // namespace

playthrough::Act Fight() {
    auto fighter = std::make_shared<Fighter>();
    return [fighter](int frame) { (*fighter)(frame); };
}

}  // namespace fight_jakotsu
