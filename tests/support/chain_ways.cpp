#include "support/chain_ways.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input.h"
#include "menus/pause_menu.h"
#include "scene/game_over.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "state/tile_layers.h"
#include "story/overlays/shop.h"
#include "support/later_fights.h"

namespace chain_ways {

using playthrough::Goal;
using playthrough::Press;

namespace {

constexpr float kTile = 32;
constexpr float kGap = 4;     // between her box and the ledge's side as she jumps
constexpr float kKeepOn = 8;  // of her box that stays on the ledge she jumps from
constexpr float kLevel = 4;   // a top this close to a ledge's is at its height

float StandTop(const Ledge& l) { return l.row * kTile - kTile; }
float LeftPx(const Ledge& l) { return l.first * kTile; }
float RightPx(const Ledge& l) { return (l.last + 1) * kTile; }
float HerX() { return playthrough::Left(g_HeroineSprite) - g_ScrollX; }  // her box's left edge in the world

// Her box over the ledge with her top at its height.
bool On(const Ledge& l, float top) {
    const float x = HerX();
    return std::fabs(StandTop(l) - top) <= kLevel && x + kTile > LeftPx(l) && x < RightPx(l);
}

class Climber {
public:
    Climber(std::vector<Ledge> ledges, bool out) : ledges_(std::move(ledges)), out_(out) {}

    void operator()(int frame) {
        const float top = playthrough::Top(g_HeroineSprite);
        // Still for two frames: at the top of a jump she is still for one.
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        if (standing) {
            // The ledge after the last one of the way she stands on; off the way, the lowest above her.
            next_ = 0;
            while (next_ < ledges_.size() && StandTop(ledges_[next_]) >= top - kLevel) ++next_;
            for (std::size_t i = 0; i < ledges_.size(); ++i)
                if (On(ledges_[i], top)) next_ = i + 1;
        }
        if (next_ == ledges_.size()) {
            if (out_ && (!standing || frame % 2 == 0)) Press(vk::kC);  // up through the top
            return;
        }
        const Ledge& l = ledges_[next_];
        const float x = HerX();
        const bool fromLeft = l.from < 0 || (l.from == 0 && x + kTile / 2 < (LeftPx(l) + RightPx(l)) / 2);
        if (!standing) {
            // In the air she steers over the ledge; against its side she is held until she clears it.
            Press(vk::kC);
            const float centre = x + kTile / 2;
            if (centre < LeftPx(l) + 8)
                Press(vk::kRight);
            else if (centre > RightPx(l) - 8)
                Press(vk::kLeft);
            return;
        }
        float want = fromLeft ? LeftPx(l) - kTile - kGap : RightPx(l) + kGap;
        // From a ledge she keeps a foot on it.
        for (const Ledge& on : ledges_) {
            if (!On(on, top)) continue;
            want = fromLeft ? std::fmin(want, RightPx(on) - kKeepOn) : std::fmax(want, LeftPx(on) - kTile + kKeepOn);
        }
        if (x < want - 3) return Press(vk::kRight);
        if (x > want + 3) return Press(vk::kLeft);
        if (frame % 2 == 0) {
            Press(vk::kC);
            Press(fromLeft ? vk::kRight : vk::kLeft);
        }
    }

private:
    std::vector<Ledge> ledges_;
    bool out_;
    std::size_t next_ = 0;
    float lastVy_ = 0;
};

bool InShop() { return g_OverlayMode == kOverlayShop || g_OverlayMode == kOverlayShopOpening; }

}  // namespace

playthrough::Act Climb(std::vector<Ledge> ledges, bool outAtTheTop) {
    auto c = std::make_shared<Climber>(std::move(ledges), outAtTheTop);
    return [c](int frame) { (*c)(frame); };
}

playthrough::Act HopAlong(std::uint8_t way) {
    auto lastVy = std::make_shared<float>(0);
    return [way, lastVy](int frame) {
        const bool standing = g_VelocityY == 0 && *lastVy == 0;
        *lastVy = g_VelocityY;
        Press(way);
        Press(vk::kA);
        if (!standing || frame % 2 == 0) Press(vk::kC);
    };
}

playthrough::Act Healing(playthrough::Act onField) {
    return [onField](int frame) {
        if (g_FrameNo != kGameRunScene || g_GameOverTimer > 0) return;
        if (g_GameFrameNo == kPauseMenuRunState) return later_fights::TakeMedicine(frame);
        const bool mapTick = g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState;
        if (!mapTick) return;
        if (g_EventActive == 1 || g_OverlayMode != 0) {
            if (frame % 2 == 0) Press(vk::kX);
            return;
        }
        if (later_fights::Hurt() && later_fights::Medicine() >= 0 && g_PauseKeyDelay == 0) return Press(vk::kSpace);
        onField(frame);
    };
}

bool StandsOn(const Ledge& l) { return g_VelocityY == 0 && On(l, playthrough::Top(g_HeroineSprite)); }

std::vector<Goal> Shop(const std::string& where, float door, std::vector<Purchase> buys) {
    std::vector<Goal> goals;
    auto had = std::make_shared<std::vector<std::int32_t>>();
    goals.push_back({"the shop at " + where,
                     [had, buys] {
                         if (!InShop()) return false;
                         had->clear();
                         for (const Purchase& b : buys) had->push_back(g_ItemCount[b.item]);
                         return true;
                     },
                     playthrough::act::UpAt(door)});
    for (std::size_t i = 0; i < buys.size(); ++i) {
        const Purchase b = buys[i];
        // The shop takes one step or one purchase a press: every key is let go between presses. A
        // bag that holds all it can of the item ends the buying, as it ends a player's.
        goals.push_back(
            {std::to_string(b.count) + " of item " + std::to_string(b.item) + " bought",
             [had, b, i] { return g_ItemCount[b.item] >= std::min((*had)[i] + b.count, kMostOfAnItemCarried); },
             [b](int frame) {
                 if (g_OverlayMode != kOverlayShop || frame % 4 != 0) return;
                 if (g_ShopCursor != b.row) return Press(g_ShopCursor < b.row ? vk::kDown : vk::kUp);
                 Press(vk::kX);
             },
             true});
    }
    goals.push_back({"out of the shop", [] { return !InShop() && g_EventActive == 0; },
                     [](int frame) {
                         if (g_OverlayMode == kOverlayShop && frame % 4 == 0) Press(vk::kC);
                     },
                     true});
    return goals;
}

}  // namespace chain_ways
