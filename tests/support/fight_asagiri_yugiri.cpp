#include "support/fight_asagiri_yugiri.h"

#include <cmath>
#include <memory>

#include "bosses/bosses.h"
#include "engine/input.h"
#include "state/attack_state.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"

namespace fight_asagiri_yugiri {

namespace {

using playthrough::CellColumn;
using playthrough::CellRow;
using playthrough::Centre;
using playthrough::Gap;
using playthrough::Left;
using playthrough::Press;
using playthrough::Right;

// The brawler's cells on the sheet's second row: walking, winding up, striking, reeling.
constexpr int kBrawlerRow = 1, kBrawlerWindingUp = 2, kBrawlerStriking = 3;
// The count over the gunner reads this or less: the shot is about to fly.
constexpr int kShotComing = 3;
// A shot this near and coming at her is jumped.
constexpr float kShotNear = 80;
// Closer than this the brawler's walk will bring it onto her before her blow falls; farther, the
// blow falls short of it.
constexpr float kMeetTheBrawler = 100;
constexpr float kSize = 32;
// Behind its back she turns to it from this far, and strikes from no farther than the reach.
constexpr float kBehindFrom = 8, kBehindReach = 20;
// In front of it and this close, its blow would reach her.
constexpr float kInItsReach = 44;
constexpr float kRoomBehind = 48;   // what she needs between its back and a wall
constexpr float kOnTheGunner = 12;  // her centre this near its centre: she stands on it

bool Mirrored(const Sprite& s) { return s.v[0].u > s.v[1].u; }

// No wall at screen x `x` in the row she walks in.
bool OpenAt(float x) {
    return GroundKindIsOpen(
        GroundCell(TileOfPixel(playthrough::Top(g_HeroineSprite) + 16), TileOfScreen(x, g_ScrollX)));
}

class TwinsFight {
public:
    void operator()(int frame) {
        const Boss16Record& r = g_BossRec16;
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        const bool striking = g_AttackKind != kAttackNone;
        if (ShotComing(r) && standing) {
            if (!jumpHeld_) Press(vk::kC);
            jumpHeld_ = !jumpHeld_;
            return;
        }
        jumpHeld_ = false;
        if (striking) return;
        if (r.brawlerDefeated == 0) return FightBrawler(frame, r.brawlerBody);
        if (r.gunnerDefeated == 0) FightGunner(frame, r.gunnerBody);
    }

private:
    // The count drawn over the gunner (200 less its countdown) falls to 0 before it fires; or a
    // shot is drawn flying at her.
    bool ShotComing(const Boss16Record& r) {
        if (r.gunnerDefeated != 0) return false;
        if (r.countdown > 0 && kBoss16CountdownTicks - r.countdown <= kShotComing) return true;
        return r.shotActive == 1 && shot_.ComingAt(r.shot, kShotNear);
    }

    void FightBrawler(int frame, const Sprite& b) {
        const Sprite& me = g_HeroineSprite;
        const int cell = CellRow(b) == kBrawlerRow ? CellColumn(b) : -1;
        const bool readying = cell == kBrawlerWindingUp || cell == kBrawlerStriking;
        const bool facesLeft = Mirrored(b);
        // Where she stands along the way it faces: above 0 in front of it, below behind its back.
        const float ahead = (Centre(me) - Centre(b)) * (facesLeft ? -1.0f : 1.0f);
        const bool herRight = Centre(me) > Centre(b);
        const std::uint8_t toward = herRight ? vk::kLeft : vk::kRight;
        const std::uint8_t behindWay = facesLeft ? vk::kRight : vk::kLeft;
        const bool facing = (g_Facing == 0) == !herRight;
        const float gap = Gap(me, b);
        if (readying) {
            if (ahead >= kSize + kInItsReach) return;  // out of its reach: it strikes the air
            if (ahead > -(kSize + kBehindFrom)) {
                // Round to its back while it still winds up, if there is room there; else out of reach.
                const float back = facesLeft ? Right(b) : Left(b);
                const bool room = OpenAt(facesLeft ? back + kRoomBehind : back - kRoomBehind);
                if (cell == kBrawlerWindingUp && room)
                    Press(behindWay);
                else
                    Press(facesLeft ? vk::kLeft : vk::kRight);
                Press(vk::kA);
                boosted_ = true;
                return;
            }
            // At its back: turn to it, close in and strike. The boost lasts a frame after its key:
            // she lets it go first, so that the turn is one short step.
            if (boosted_) {
                boosted_ = false;
                return;
            }
            if (!facing || gap > kBehindReach) return Press(toward);
            if (frame % 2 == 0) Press(vk::kZ);
            return;
        }
        if (!facing) return Press(toward);
        if (gap < kMeetTheBrawler && frame % 2 == 0) Press(vk::kZ);
    }

    // It backs away from her slowly and stands to count once she is on it: she walks onto it and
    // strikes, her blow falling on her own box first whichever way she faces.
    static void FightGunner(int frame, const Sprite& g) {
        const float dx = Centre(g) - Centre(g_HeroineSprite);
        if (std::fabs(dx) > kOnTheGunner) return Press(dx > 0 ? vk::kRight : vk::kLeft);
        if (frame % 2 == 0) Press(vk::kZ);
    }

    playthrough::Missile shot_;
    float lastVy_ = 0;
    bool jumpHeld_ = false, boosted_ = false;
};

}  // namespace

playthrough::Act Fight() {
    auto fight = std::make_shared<TwinsFight>();
    return [fight](int frame) { (*fight)(frame); };
}

}  // namespace fight_asagiri_yugiri
