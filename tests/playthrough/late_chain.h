// The later chapters played in a row, as a player plays them after 小夜's watch: each chapter starts
// from what the one before left, with the ways between them walked (exits, towers, doors), the
// levels the next fight asks earned on field enemies, nights at inns, goods bought in a shop,
// the story's new weapons taken in hand and a save at a save spot in each chapter. The events'
// own goals come from the later chapters' routes (later_chapters_routes.h); what lies between
// them is here.
//
// The fight at 白砂砦 (牙堂, then 迅) is not won yet by the scripted player: the row is played in
// two stretches, up to that fight and on from just after it.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "menus/pause_menu.h"
#include "later_chapters_routes.h"
#include "scene/game_over.h"
#include "scene/game_scene.h"
#include "state/heroine_state.h"
#include "state/scene_state.h"
#include "state/story_state.h"
#include "story/overlays/shop.h"
#include "support/playthrough_driver.h"

namespace late_chain {

using playthrough::Act;
using playthrough::Chapter;
using playthrough::Goal;

inline Goal G(std::string name, std::function<bool()> reached, Act act = nullptr) {
    return Goal{std::move(name), std::move(reached), std::move(act)};
}

inline std::vector<Goal> Then(std::vector<Goal> a, const std::vector<Goal>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A later chapter's own goals, by its id; `upTo` keeps them only up to the goal of that name.
inline std::vector<Goal> EventGoals(const std::string& id, const std::string& upTo = "") {
    for (const later_chapters::LaterChapter& c : later_chapters::LaterChapters()) {
        if (c.id != id) continue;
        std::vector<Goal> goals;
        for (const Goal& g : c.route.goals) {
            goals.push_back(g);
            if (g.name == upTo) break;
        }
        return goals;
    }
    return {};
}

inline later_chapters::Start StartOf(const std::string& id) {
    for (const later_chapters::LaterChapter& c : later_chapters::LaterChapters())
        if (c.id == id) return c.start;
    return {};
}

// Save spots: the scroll at which her box stands on the spot's column.
constexpr float SaveSpot(int column) { return 300.0f - column * 32.0f - 8.0f; }
// The scroll at which her box's left edge stands at world x `x`.
constexpr float ScrollAt(float x) { return 300.0f - x; }

inline bool OnMap(int m) { return playthrough::OnMap(m); }
inline std::function<bool()> On(int m) {
    return [m] { return OnMap(m); };
}

// ---- On the road ----
// Walks on the way given, leaping the foes ahead (or fighting those she meets, with `fight`); held
// up (a crate, a step) while she closes in on one, she jumps.
inline Act WalkOn(std::uint8_t way, bool fight = false) {
    auto walk = std::make_shared<Act>(playthrough::act::Walk(way, fight));
    auto last = std::make_shared<float>(0.0f);
    auto since = std::make_shared<int>(0);
    return [walk, last, since, way](int frame) {
        (*walk)(frame);
        if (g_ScrollX != *last) *last = g_ScrollX, *since = frame;
        if (frame - *since > 40 && (frame - *since) % 40 < 20) playthrough::Press(vk::kC), playthrough::Press(way);
    };
}

// ---- Medicine from the pause menu ----
constexpr int kHurtTenths = 4;  // below four tenths of her hit points she takes medicine

inline bool CarriesMedicine() {
    return g_ItemCount[later_fights::kBlueHerb] > 0 || g_ItemCount[later_fights::kMedicine] > 0;
}
inline bool InPauseMenu() { return g_FrameNo == kGameRunScene && g_GameFrameNo == kPauseMenuRunState; }
inline bool OnFieldTick() {
    return g_FrameNo == kGameRunScene && g_GameFrameNo % 2 == 1 && g_GameFrameNo > kPauseMenuRunState;
}

// The keys of taking medicine until her hit points stand at `tenths` of the full: the pause menu
// opened, the item page, the blue herb while she has it (else the plain one), and the menu closed.
// False when there is nothing to do.
inline bool HealKeys(int frame, int tenths) {
    const bool healed = g_Hp * 10 >= g_MaxHp * tenths || !CarriesMedicine();
    if (!InPauseMenu()) {
        if (healed || !OnFieldTick() || g_EventActive != 0 || g_OverlayMode != kOverlayNone) return false;
        if (g_PauseKeyDelay == 0 && frame % 4 == 0) playthrough::Press(vk::kSpace);
        return true;
    }
    if (frame % 2 == 1) return true;  // a press, then let go
    if (g_MenuPage == kTopList) {
        playthrough::Press(healed ? vk::kSpace : g_MenuCursor != 0 ? vk::kUp : vk::kX);
        return true;
    }
    if (healed) {
        playthrough::Press(vk::kC);
        return true;
    }
    const int item = g_ItemCount[later_fights::kBlueHerb] > 0 ? later_fights::kBlueHerb : later_fights::kMedicine;
    playthrough::Press(g_ItemCursor != item ? (g_ItemCursor < item ? vk::kRight : vk::kLeft) : vk::kX);
    return true;
}

// Hurt, she takes medicine until her hit points stand at `tenths` of the full.
inline Goal Medicine(std::string name, int tenths = 9) {
    auto reached = [tenths] { return OnFieldTick() && (g_Hp * 10 >= g_MaxHp * tenths || !CarriesMedicine()); };
    return Goal{std::move(name), reached, [tenths](int frame) { HealKeys(frame, tenths); }, true};
}

// The goal played as before, and whenever she falls below four tenths of her hit points on the
// way, medicine first (to eight tenths). The goal's act takes every frame then: the lines and the
// inn's question are read on as the driver does.
inline Goal Careful(Goal g) {
    Act act = g.act;
    auto healing = std::make_shared<bool>(false);
    g.act = [act, healing](int frame) {
        const bool hurt = g_Hp * 10 < g_MaxHp * kHurtTenths && CarriesMedicine();
        if (hurt || *healing || InPauseMenu()) {
            *healing = HealKeys(frame, 8);
            if (*healing) return;
        }
        if (!OnFieldTick() || g_GameOverTimer > 0) return;
        if (g_OverlayMode != kOverlayNone || g_EventActive == 1) {
            if (frame % 2 == 0) playthrough::Press(vk::kX);
            return;
        }
        if (act) act(frame);
    };
    g.takesOver = true;
    return g;
}
inline std::vector<Goal> Careful(std::vector<Goal> goals) {
    for (Goal& g : goals) g = Careful(std::move(g));
    return goals;
}

// ---- Climbing a tower's stair of ledges ----
// The towers end in a stair of ledges rising to the right, each `rise` rows above the one below and
// `apart` columns from it, the first on row `firstRow` at `firstColumn`; above the last, the way
// up is open. She jumps at each from just short of it, steers over it in the air and drops onto it;
// from the last she walks to `exitScroll` and jumps up out of the map.
struct Stair {
    int firstColumn, firstRow, count, apart, rise;
    float exitScroll;
};

class Climb {
public:
    explicit Climb(Stair s) : s_(s) {}
    void operator()(int frame) {
        const Sprite& me = g_HeroineSprite;
        const float left = playthrough::Left(me) - g_ScrollX, right = playthrough::Right(me) - g_ScrollX;
        // Still for two frames: at the top of a jump she is still for one.
        const bool standing = g_VelocityY == 0 && lastVy_ == 0;
        lastVy_ = g_VelocityY;
        if (standing) {
            next_ = 0;
            while (next_ < s_.count && playthrough::Top(me) <= RowOf(next_) * 32 - 32 + 4) ++next_;
        }
        if (next_ == s_.count) {
            if (!standing) return Press(vk::kC);
            if (std::fabs(g_ScrollX - s_.exitScroll) > 4) return Press(g_ScrollX > s_.exitScroll ? vk::kRight : vk::kLeft);
            if (frame % 2 == 0) Press(vk::kC);  // up and out
            return;
        }
        const float edge = static_cast<float>((s_.firstColumn + next_ * s_.apart) * 32);
        if (standing) {
            const float from = edge - kTakeOff;
            if (right < from) Press(vk::kRight);
            else if (right > from + 8) Press(vk::kLeft);  // back to where she can jump from
            else if (frame % 2 == 0) Press(vk::kC), Press(vk::kRight);
            return;
        }
        Press(vk::kC);
        if (left < edge + 8) Press(vk::kRight);
    }

private:
    static void Press(std::uint8_t k) { playthrough::Press(k); }
    int RowOf(int i) const { return s_.firstRow - i * s_.rise; }
    static constexpr float kTakeOff = 48;
    Stair s_;
    int next_ = 0;
    float lastVy_ = 0;
};

// The stair at the right end of the towers on the way up to 白砂砦 (maps 100 and 102).
constexpr Stair kFortTowerStair = {224, 9, 4, 4, 2, -7300};

// Walks right to the stair and climbs it.
inline Act ClimbAtTheEnd(Stair s) {
    auto climb = std::make_shared<Climb>(s);
    auto walk = std::make_shared<Act>(WalkOn(vk::kRight));
    return [climb, walk, s](int frame) {
        const float stairFoot = ScrollAt(static_cast<float>(s.firstColumn * 32 - 160));
        if (g_ScrollX > stairFoot) return (*walk)(frame);
        (*climb)(frame);
    };
}

// ---- The shop, by its keys ----
// At the shop door at `door`: Up opens it; the cursor is brought to each row in turn and X pressed
// (one press a purchase, the key let go between) until she carries `count` of its goods; C leaves.
struct Purchase {
    int row;
    int item;
    std::int32_t count;
};

inline Goal Shop(std::string name, float door, std::vector<Purchase> list) {
    auto bought = [list] {
        for (const Purchase& p : list)
            if (g_ItemCount[p.item] < p.count) return false;
        return true;
    };
    auto reached = [bought] {
        return bought() && g_OverlayMode == kOverlayNone && g_FrameNo == kGameRunScene && g_EventActive == 0;
    };
    Act upAt = playthrough::act::UpAt(door);
    auto keys = [list, bought, upAt](int frame) {
        if (g_OverlayMode == kOverlayNone) {
            if (!bought() && g_EventActive == 0) upAt(frame);
            return;
        }
        if (g_OverlayMode != kOverlayShop || frame % 2 != 0) return;  // one press, then let go
        for (const Purchase& p : list) {
            if (g_ItemCount[p.item] >= p.count) continue;
            if (g_ShopCursor != p.row) return playthrough::Press(g_ShopCursor < p.row ? vk::kDown : vk::kUp);
            return playthrough::Press(vk::kX);
        }
        playthrough::Press(vk::kC);
    };
    return Goal{std::move(name), reached, keys, true};
}

// ---- The stretches ----
constexpr std::uint8_t kRight = vk::kRight, kLeft = vk::kLeft;

// Map 6, 岩屋の関's village below the road: its shop and inn.
constexpr float kMap6ShopDoor = -3382, kMap6InnDoor = -1556;
constexpr int kFood = 1;  // おにぎり

// No inn next to the grinding ground: she never leaves it to rest, and takes medicine instead.
constexpr int kNoInn = 1 << 30;

// From 宗玄's care on 鳴瀬の外れ up the towers to 白砂砦's yard, where the overseer waits.
inline std::vector<Chapter> ToTheFort() {
    const Act right = WalkOn(kRight);
    std::vector<Goal> road = {
        Medicine("worn down from the bout, she takes medicine"),
        G("the road to the hills", On(96), right),
        G("the fortress road", On(4), right),
    };
    road = Then(road, playthrough::SaveQuitAndLoad("the fortress road", SaveSpot(167), 0));
    // The fort's overseer asks for more than she has: she fights the soldiers at the hill road's
    // end, just over the fortress road's edge, and goes out and back in for the next lot.
    road = Then(road, Careful(playthrough::GrindUntil({.map = 96, .fromLevel = StartOf("Ev35_TheBout").gear.level,
                                                       .level = 45, .farScroll = -6700, .outWay = kLeft, .nextMap = 4,
                                                       .innPrice = kNoInn})));
    road = Then(road, {
                          G("the village below the pass", On(6), right),
                          Shop("medicine and food bought", kMap6ShopDoor,
                               {{2, later_fights::kMedicine, 25}, {kFood, kFood, 5}}),
                          G("the road to the towers", On(98), right),
                          G("the first tower", On(100), right),
                          G("up the first tower", On(102), ClimbAtTheEnd(kFortTowerStair)),
                          G("the tower's next floor", [] { return OnMap(102) && g_TowerFloor == 3; },
                            ClimbAtTheEnd(kFortTowerStair)),
                          G("the tower's last floor", [] { return OnMap(102) && g_TowerFloor == 4; },
                            ClimbAtTheEnd(kFortTowerStair)),
                          G("白砂砦's yard", On(104), ClimbAtTheEnd(kFortTowerStair)),
                      });
    return {
        {"the bout and 宗玄", EventGoals("Ev35_TheBout")},
        {"the way to 白砂砦", Then(road, EventGoals("Ev37_TheOverseerAndTheRival", "牙堂's fight"))},
    };
}

}  // namespace late_chain
