#include "support/fight_geiha.h"

#include <memory>

#include "bosses/bosses.h"
#include "platform/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"

namespace fight_geiha {

namespace {

using playthrough::CellColumn;
using playthrough::CellRow;
using playthrough::Left;
using playthrough::Press;
using playthrough::Right;

// 鯨波 walks at her and, once she is within two cells of him, readies his blade (the raised pose)
// for half a second; then he dashes three cells on, and his chain of blows goes on only if the dash
// passed through her. So while he readies it she backs off until the dash must end just short of
// her, and she strikes as he lands there: her blade's three strokes keep him reeling. A strike
// halts his readying where it stood, so he is quick to dash once he comes to himself: while he
// reels she slips past him, and he readies and dashes the way he faced, away from her.
class GeihaFight {
public:
    void operator()(int) {
        const Sprite& him = g_BossRec04.body;
        const Sprite& me = g_HeroineSprite;
        const bool right = Left(him) > Left(me);
        const float gap = right ? Left(him) - Right(me) : Left(me) - Right(him);
        const bool facing = (g_Facing == 0) == right;
        const std::uint8_t toward = right ? vk::kRight : vk::kLeft, away = right ? vk::kLeft : vk::kRight;
        const int col = CellColumn(him), row = CellRow(him);
        const bool readying = row == 0 && col == 3, dashing = row == 0 && col == 4;
        const bool reeling = row == 2 && col == 4;
        const bool walking = row == 0 && col <= 2;
        const bool chain = !readying && !reeling && !walking;  // the dash and what follows it
        // Which way he faces shows in his picture: mirrored, he looks to the left.
        const bool looksLeft = him.v[0].u > him.v[1].u;
        const bool facesHer = looksLeft == right;  // he stands to her right looking left, or the other way
        if (chain) readied_ = 0;
        if (readying) ++readied_;
        if (g_AttackKind != 0) {
            // Each further stroke while he is in its reach or reels.
            if ((reeling || gap <= kReach) && (press_ = !press_)) Press(vk::kZ);
            return;
        }
        if (reeling) {
            // Past him while he reels: he comes to himself readying his blade the way he faced.
            if (facesHer) return Press(toward);
            if (gap < kClear) return Press(away);  // clear of his back
            if (!facing) Press(toward);
            return;
        }
        if (readying) {
            if (!facesHer) {
                if (gap < kClear) return Press(away);
                if (!facing) Press(toward);
                return;
            }
            const int left = kReadyTicks - readied_;
            if (gap < kShortOfTheDash && (kShortOfTheDash - gap) / kStep <= left) return Press(away);
            if (gap < kShortOfTheDash) return Press(toward);  // no time to back off: past him
            if (!facing) Press(toward);
            return;
        }
        if (dashing && facesHer) {
            if (gap > kReach - 4 || !facing) return Press(toward);
            if ((press_ = !press_)) Press(vk::kZ);
            return;
        }
        if (walking) return Press(toward);
        // The rest of his chain: out of its way.
        if (facesHer) Press(away);
    }

private:
    static constexpr float kReach = 32;            // her first stroke, a cell ahead of her
    static constexpr float kShortOfTheDash = 100;  // his dash carries his front 96 px on
    static constexpr float kClear = 4;             // behind him, a step clear of his back
    static constexpr float kStep = 4;              // her walk, a frame
    static constexpr int kReadyTicks = 30;         // he readies his blade this long in all
    int readied_ = 0;
    bool press_ = false;
};

}  // namespace

playthrough::Act Fight() {
    auto fight = std::make_shared<GeihaFight>();
    return [fight](int frame) { (*fight)(frame); };
}

}  // namespace fight_geiha
